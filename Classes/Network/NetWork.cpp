#include "Network/NetWork.h"

namespace {

constexpr int kStatusOk = 200;

/// The server may follow its JSON with HTML. A byte that breaks a partial match does not start a new one.
std::string textBeforeMarker(const std::string& body)
{
    constexpr std::string_view marker = "<div";
    std::size_t matched = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        matched = body[i] == marker[matched] ? matched + 1 : 0;
        if (matched == marker.size())
            return body.substr(0, i + 1 - marker.size());
    }
    return body;
}

} // namespace

bool NetWork::SendData(const std::string& url, int requestId, int flag)
{
    return send({.url = url, .headers = {"Content-Type: application/json; charset=utf-8"}}, {flag, requestId});
}

bool NetWork::PostData(const std::string& url, const std::string& body, int requestId, int flag)
{
    return send({.method = HttpRequest::Method::Post, .url = url, .body = body}, {flag, requestId});
}

bool NetWork::send(HttpRequest request, _tagUserdata tag)
{
    if (request.url.empty())
        return false;
    const std::weak_ptr pending = m_PendingQueue.emplace_back(std::make_shared<_tagUserdata>(tag));
    request.completed = [this, pending](const HttpResponse& response) {
        // The queue goes with the transport, so a reply that outlives it finds no context.
        if (const auto context = pending.lock())
            onHttpRequestCompleted(response, context);
    };
    http().send(std::move(request));
    return true;
}

void NetWork::onHttpRequestCompleted(const HttpResponse& response, const std::shared_ptr<_tagUserdata>& tag)
{
    // A failed request leaves the queue as well: nothing would ever take it out later.
    std::erase(m_PendingQueue, tag);
    if (!response.succeeded || response.status != kStatusOk || response.body.empty())
        return;
    const std::string text = textBeforeMarker(response.body);
    m_pGameLogic->ParseData(text.c_str(), static_cast<int>(text.size()), *tag);
}
