/*
 * Gathers a request's address and, beside it, the text to be signed. A signed value goes into
 * both, in the order of the calls: with("score", 50) adds "/score/50" to the address and "50" to
 * the text. A signed send puts the MD5 last, under "enc".
 */
#include "User/Request.h"

#include "Bridge/Pay_SDK.h"
#include "Network/NetWork.h"
#include "Network/Protocol/BaseVariable.h"
#include "Network/Protocol/MD5.h"

// An empty base gets no path either, so the address stays empty and append() adds nothing to it.
Request::Request(int id, std::string baseUrl, std::string_view path)
    : m_id(id), m_url(baseUrl.empty() ? baseUrl : std::move(baseUrl.append(path)))
{
}

Request& Request::with(std::string_view key, const std::string& value)
{
    append(key, value);
    m_signedValues += value;
    return *this;
}

Request& Request::with(std::string_view key, int value)
{
    return with(key, ConvertToStr(value));
}

Request& Request::withPlayer(std::string_view key)
{
    return with(key, Pay_SDK::getInstance()->getDeviceId());
}

Request& Request::withUnsigned(std::string_view key, int value)
{
    append(key, ConvertToStr(value));
    return *this;
}

void Request::send()
{
    sendSigned("");
}

void Request::sendSignedWithId()
{
    sendSigned(ConvertToStr(m_id));
}

void Request::sendUnsigned()
{
    NetWork::getInstance()->SendData(m_url, m_id, 1);
}

void Request::sendSigned(const std::string& suffix)
{
    append("enc", MD5(m_signedValues + signingText() + suffix).toString());
    sendUnsigned();
}

void Request::append(std::string_view key, const std::string& value)
{
    if (!m_url.empty())
        m_url.append("/").append(key).append("/").append(value);
}
