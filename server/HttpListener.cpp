/*
 * Serves GET requests on a Unix-domain socket through libmicrohttpd. The constructor checks the
 * path, clears away a dead socket, binds and restricts a new one, and only then starts the daemon,
 * whose thread passes each target to the answer function and queues the result as JSON. The
 * destructor stops that thread before the members it uses are destroyed.
 */
#include "server/HttpListener.h"

#include <microhttpd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace server {
namespace {

/// Far more than the game ever has open at once.
constexpr unsigned kMostConnections = 128;
constexpr int kBacklog = 16;

/// The signature covers the target as it was sent, so nothing is decoded.
std::size_t keepAsSent(void*, MHD_Connection*, char* text)
{
    // The library takes the result as the length of the unescaped text, so the full length means
    // nothing changed.
    return std::strlen(text);
}

MHD_Result reply(MHD_Connection* connection, unsigned status, const std::string& body)
{
    // The body is copied because it may be a temporary that is gone before the library sends it.
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    // This gives up only our own reference; a queued response is kept alive by the connection.
    MHD_destroy_response(response);
    return queued;
}

sockaddr_un addressOf(const std::filesystem::path& socket)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    // A path as long as the array is refused too, since it would leave no room for the terminating
    // zero. The copy below writes no zero itself and relies on the initializer having cleared the
    // rest.
    if (socket.native().size() >= sizeof address.sun_path)
        throw std::runtime_error("the socket's path is too long: " + socket.string());
    socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

/// A killed game leaves its socket behind, which nobody answers.
void removeIfStale(const sockaddr_un& address)
{
    struct stat status {};
    // lstat does not follow links, so a symbolic link in this place counts as something other than
    // a socket and is left alone.
    if (lstat(address.sun_path, &status) != 0 && errno == ENOENT)
        return;
    if (!S_ISSOCK(status.st_mode))
        throw std::runtime_error(std::string("something other than a socket is in the way: ") + address.sun_path);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The file alone does not tell whether its server still runs, but a connection succeeds only
    // while somebody listens.
    const bool answered = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (answered)
        throw std::runtime_error(std::string("another server listens on ") + address.sun_path);
    // bind fails on a path that exists, even if nobody listens there.
    unlink(address.sun_path);
}

/// Nobody can connect before `listen`, and by then only the owner may.
int listenPrivately(const sockaddr_un& address)
{
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The steps stop at the first failure, so errno below belongs to that step. It is turned into
    // text before close, which could overwrite it.
    if (listening >= 0 && bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0 && listen(listening, kBacklog) == 0)
        return listening;
    const std::string failure = std::strerror(errno);
    if (listening >= 0)
        close(listening);
    throw std::runtime_error("cannot listen on " + std::string(address.sun_path) + ": " + failure);
}

} // namespace

HttpListener::HttpListener(std::filesystem::path socket, Answer answer)
    : m_socket(std::move(socket)), m_answer(std::move(answer))
{
    // The lambda captures nothing, as it has to convert to a plain C callback; the listener comes
    // back as the first argument. Its address is thus held by the daemon, so the object must stay
    // where it is.
    const auto respond = [](void* listener, MHD_Connection* connection, const char* target, const char* method,
                            const char*, const char*, std::size_t*, void**) {
        if (std::strcmp(method, MHD_HTTP_METHOD_GET) != 0)
            return reply(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "");
        return reply(connection, MHD_HTTP_OK, static_cast<HttpListener*>(listener)->m_answer(target));
    };
    const sockaddr_un address = addressOf(m_socket);
    removeIfStale(address);
    const int listening = listenPrivately(address);
    // The options are variadic, so each value must have exactly the type that the library reads,
    // hence the cast to unsigned. The unescape option takes two values, the function and the null
    // passed to it.
    m_daemon =
        MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD, 0, nullptr, nullptr, respond, this, MHD_OPTION_LISTEN_SOCKET,
                         listening, MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(kIdleLimit.count()),
                         MHD_OPTION_CONNECTION_LIMIT, kMostConnections, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                         2 * kLongestHead, MHD_OPTION_UNESCAPE_CALLBACK, keepAsSent, nullptr, MHD_OPTION_END);
    // The destructor does not run when the constructor throws, so the socket and its file are
    // removed here.
    if (!m_daemon) {
        close(listening);
        unlink(address.sun_path);
        throw std::runtime_error("cannot serve on " + m_socket.string());
    }
}

HttpListener::~HttpListener()
{
    // It closes the socket too.
    MHD_stop_daemon(m_daemon);
    unlink(m_socket.c_str());
}

} // namespace server
