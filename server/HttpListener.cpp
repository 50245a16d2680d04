#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <cstring>
#include <stdexcept>

namespace server {
namespace {

/// Far more than the game ever has open at once.
constexpr unsigned kMostConnections = 128;

/// The signature covers the target as it was sent, so nothing is decoded.
std::size_t keepAsSent(void*, MHD_Connection*, char* text)
{
    return std::strlen(text);
}

MHD_Result reply(MHD_Connection* connection, unsigned status, const std::string& body)
{
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

} // namespace

HttpListener::HttpListener(Answer answer) : m_answer(std::move(answer))
{
    const auto respond = [](void* listener, MHD_Connection* connection, const char* target, const char* method,
                            const char*, const char*, std::size_t*, void**) {
        if (std::strcmp(method, MHD_HTTP_METHOD_GET) != 0)
            return reply(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "");
        return reply(connection, MHD_HTTP_OK, static_cast<HttpListener*>(listener)->m_answer(target));
    };
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    m_daemon = MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD, 0, nullptr, nullptr, respond, this, MHD_OPTION_SOCK_ADDR,
                                reinterpret_cast<sockaddr*>(&address), MHD_OPTION_CONNECTION_TIMEOUT,
                                static_cast<unsigned>(kIdleLimit.count()), MHD_OPTION_CONNECTION_LIMIT,
                                kMostConnections, MHD_OPTION_CONNECTION_MEMORY_LIMIT, 2 * kLongestHead,
                                MHD_OPTION_UNESCAPE_CALLBACK, keepAsSent, nullptr, MHD_OPTION_END);
    const MHD_DaemonInfo* bound = m_daemon ? MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT) : nullptr;
    if (!bound || bound->port == 0) {
        if (m_daemon)
            MHD_stop_daemon(m_daemon);
        throw std::runtime_error("no free port");
    }
    m_port = bound->port;
}

HttpListener::~HttpListener()
{
    MHD_stop_daemon(m_daemon);
}

} // namespace server
