/*
 * Sends HTTP requests through libcurl, one at a time, on a worker thread. send picks the route on
 * the caller's thread, hands the exchange to the worker and queues its future beside the callback.
 * poll takes finished ones from the front of that queue, so callbacks run in the order of sending.
 * The routes and m_pending have no lock: they belong to the thread that calls send and poll, and
 * the worker gets copies.
 */
#include "engine/network/HttpClient.h"

#include "engine/base/Strings.h"

#include <curl/curl.h>

#include <atomic>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kGraceAtQuit{200};

// The release function is part of the type, so an owner needs no stored function pointer.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;
using TextList = Owned<curl_slist, curl_slist_free_all>;

TextList toList(const std::vector<std::string>& lines)
{
    curl_slist* list = nullptr;
    // curl_slist_append copies the line. No lines give a null list, which libcurl takes as none.
    for (const std::string& line : lines)
        list = curl_slist_append(list, line.c_str());
    return TextList(list);
}

int portOf(const std::string& url)
{
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
    curl_url_get(parsed.get(), CURLUPART_PORT, &text, CURLU_DEFAULT_PORT);
    const Owned<char, curl_free> port(text);
    return port ? toInt(port.get()) : 0;
}

std::size_t appendToBody(const char* bytes, std::size_t, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl fail the transfer, so too large a body ends as
    // a failed response and not as a shortened one.
    if (body.size() + count > HttpClient::kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

void describe(CURL* transfer, const HttpRequest& request)
{
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http");
    // Otherwise libcurl would squash "/../" and "/./" in the path.
    curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
    // An empty proxy also overrules the proxy variables of the environment.
    curl_easy_setopt(transfer, CURLOPT_PROXY, "");
    // Signals would reach the whole process, and this runs beside other threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs is left behind rather than waited for.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    // A kept connection that has gone stale would be retried, and could pay an award twice.
    curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    if (request.method == HttpRequest::Method::Post) {
        // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so the
        // request must outlive the transfer.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

} // namespace

/// Carries out one exchange at a time on the worker's thread.
class HttpClient::Connection {
public:
    Connection() : m_transfers(curl_multi_init()) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { curl_multi_cleanup(m_transfers); }

    HttpResponse exchange(const HttpRequest& request, const std::vector<std::string>& connectTo,
                          const std::string& socket, std::chrono::milliseconds timeout)
    {
        HttpResponse response;
        const TextList headers = toList(request.headers);
        const TextList routes = toList(connectTo);
        // Declared after the lists so that it is released before them; the transfer refers to both
        // without copying.
        const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
        describe(transfer.get(), request);
        curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_TO, routes.get());
        if (!socket.empty())
            curl_easy_setopt(transfer.get(), CURLOPT_UNIX_SOCKET_PATH, socket.c_str());
        curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);
        // Drops a partly received body along with the failure.
        if (!perform(transfer.get()))
            return {};

        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A 404 is a completed exchange: it did not succeed, but its status and body are still
        // delivered.
        response.succeeded = status / 100 == 2;
        return response;
    }

    /// May be called from any thread.
    void abandon()
    {
        // The flag must be set before the wake-up, or the worker could wake, find it clear and go
        // back to sleep. It stays set, so exchanges still to come end at once too.
        m_abandoned = true;
        curl_multi_wakeup(m_transfers);
    }

private:
    bool perform(CURL* transfer)
    {
        curl_multi_add_handle(m_transfers, transfer);
        int count = 0;
        // The count is of transfers still running. The poll sleeps until there is traffic, a
        // wake-up or a second has passed.
        while (!m_abandoned && curl_multi_perform(m_transfers, &count) == CURLM_OK && count > 0)
            curl_multi_poll(m_transfers, nullptr, 0, 1000, nullptr);
        // There is no message if the transfer was abandoned before it ended. The result is read
        // before the handle is removed, since the message does not outlive that.
        const CURLMsg* outcome = curl_multi_info_read(m_transfers, &count);
        const bool complete = outcome && outcome->data.result == CURLE_OK;
        curl_multi_remove_handle(m_transfers, transfer);
        return complete;
    }

    CURLM* m_transfers;
    std::atomic<bool> m_abandoned = false;
};

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_connection = std::make_unique<Connection>();
}

HttpClient::~HttpClient()
{
    // The worker keeps the order, so once the last request is done the earlier ones are too.
    if (!m_pending.empty())
        m_pending.back().response.wait_for(kGraceAtQuit);
    // Ends the exchange in hand, so that the worker can be joined soon. m_worker is declared after
    // m_connection and therefore goes first, while the connection its job uses still exists.
    m_connection->abandon();
}

void HttpClient::redirectPort(int port, int loopbackPort)
{
    // Erasing the other kind of route keeps a port in one map at most, which is how the latest
    // call wins.
    m_socketRoutes.erase(port);
    m_redirects[port] = loopbackPort;
}

void HttpClient::routeToSocket(int port, const std::filesystem::path& socket)
{
    m_redirects.erase(port);
    m_socketRoutes[port] = socket.string();
}

void HttpClient::send(HttpRequest request)
{
    std::vector<std::string> connectTo;
    std::string socket;
    bool reachable = true;
    const int port = portOf(request.url);
    if (const auto redirect = m_redirects.find(port); redirect != m_redirects.end()) {
        connectTo.push_back(formatText("::127.0.0.1:%d", redirect->second));
        reachable = redirect->second != 0;
    } else if (const auto route = m_socketRoutes.find(port); route != m_socketRoutes.end()) {
        socket = route->second;
        reachable = !socket.empty();
    }
    // The callback may hold nodes, which belong to this thread.
    auto completed = std::exchange(request.completed, nullptr);
    auto response =
        m_worker.run([this, request = std::move(request), connectTo, socket, reachable, timeout = m_timeout] {
            // An unreachable request still takes its turn on the worker, so its failure arrives
            // through poll like other results. Route and time-out are those at the time of
            // sending.
            return reachable ? m_connection->exchange(request, connectTo, socket, timeout) : HttpResponse{};
        });
    m_pending.push_back({std::move(response), std::move(completed)});
}

void HttpClient::poll()
{
    // What a callback sends waits for the next poll, however quickly it is answered.
    for (auto due = m_pending.size(); due > 0 && isReady(m_pending.front().response); --due) {
        // Taken off the queue before the callback runs, since the callback may call send and so
        // change the queue.
        Pending finished = std::move(m_pending.front());
        m_pending.pop_front();
        if (finished.completed)
            finished.completed(finished.response.get());
    }
}

void HttpClient::waitForRequests()
{
    if (!m_pending.empty())
        m_pending.back().response.wait();
}

} // namespace engine
