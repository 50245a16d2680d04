#pragma once

#include "Network/GameLogic.h"
#include "Prelude.h"
#include "utils/Singleton.h"

/// Sends requests to the game server and hands the text of each good reply to the dispatcher. Failures are silent.
class NetWork : public CSingleton<NetWork> {
public:
    explicit NetWork(GameLogic* gameLogic) : m_pGameLogic(gameLogic) {}

    /// False, and nothing is sent, if the address is empty.
    bool SendData(const std::string& url, int requestId, int flag);
    bool PostData(const std::string& url, const std::string& body, int requestId, int flag);

    /// Requests still awaiting their reply. Answered and failed ones have both left.
    std::size_t pendingCount() const { return m_PendingQueue.size(); }

private:
    bool send(HttpRequest request, _tagUserdata tag);
    void onHttpRequestCompleted(const HttpResponse& response, const std::shared_ptr<_tagUserdata>& tag);

    GameLogic* m_pGameLogic;
    std::deque<std::shared_ptr<_tagUserdata>> m_PendingQueue;
};
