/*
 * Relays statistics and device queries to the current shell and holds the user id. The id may be
 * written on one thread and read on another, so both accessors take the same mutex.
 */
#include "Bridge/Pay_SDK.h"

#include "Bridge/CurrentShell.h"
#include "GameData/GameData.h"
#include "utils/Singleton.h"

#include <mutex>

namespace {

std::mutex g_userIdMutex;

} // namespace

std::string Pay_SDK::m_szUserId;

Pay_SDK* Pay_SDK::getInstance()
{
    static std::unique_ptr<Pay_SDK> instance;
    return madeOnFirstUse(instance);
}

void Pay_SDK::addStatistics(int event)
{
    // The flag is set before the event goes out, whatever the shell does with it.
    GameData::getInstance()->SetIsExistStatistics(true);
    currentShell().addStatistics(event);
}

std::string Pay_SDK::getDeviceId()
{
    return currentShell().deviceId();
}

std::string Pay_SDK::getSimSerialNumber()
{
    return currentShell().simSerialNumber();
}

std::string Pay_SDK::userId()
{
    const std::scoped_lock lock(g_userIdMutex);
    // The copy is made while the lock is still held, so a caller never sees a half-written id.
    return m_szUserId;
}

void Pay_SDK::setUserId(std::string_view id)
{
    const std::scoped_lock lock(g_userIdMutex);
    m_szUserId = id;
}
