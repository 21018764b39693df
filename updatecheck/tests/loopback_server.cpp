#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace {

void SetReceiveTimeout(int fd, int milliseconds) {
    // Whole seconds and the rest in microseconds: 1500 ms becomes 1 s and 500,000 µs.
    timeval tv{milliseconds / 1000, (milliseconds % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

std::string StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        default: return "Status";
    }
}

// Binds `fd` to 127.0.0.1 on a port the system picks and returns the port.
int BindLoopback(int fd) {
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then overwrites it with the port chosen. A failed socket() is caught here too, so callers
    // pass its result unchecked.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("cannot bind to 127.0.0.1");
    return ntohs(addr.sin_port);
}

}  // namespace

// The port was bound but never listened on, so once it is closed a connection to it is refused as
// long as no other program takes it.
int UnusedLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = BindLoopback(fd);
    close(fd);
    return port;
}

LoopbackServer::LoopbackServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    port_ = BindLoopback(listen_);
    if (listen(listen_, 16) != 0) throw std::runtime_error("loopback server cannot listen");
    thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    // Must come before the join, as the thread may be blocked in accept. The descriptor is closed
    // only after the join, while nothing uses it any more.
    shutdown(listen_, SHUT_RDWR);  // wakes the accept
    thread_.join();
    close(listen_);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Serve(const std::string& path, std::string raw) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(raw);
    stalls_.erase(path);
    drips_.erase(path);
}

void LoopbackServer::ServeThenStall(const std::string& path, std::string raw) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(raw);
    stalls_[path] = true;
    drips_.erase(path);
}

void LoopbackServer::ServeDripping(const std::string& path, std::string raw, std::size_t bytes, int milliseconds) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(raw);
    stalls_[path] = true;
    // A step of 0 bytes would end the send loop at once, so it is raised to 1.
    drips_[path] = {bytes > 0 ? bytes : 1, milliseconds};
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Run() {
    for (;;) {
        int fd = accept(listen_, nullptr, nullptr);
        if (fd < 0) return;
        // A stalled client holds up the next connection until Answer returns.
        Answer(fd);
        close(fd);
    }
}

void LoopbackServer::Answer(int fd) {
    SetReceiveTimeout(fd, 2000);
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        head.append(buf, static_cast<std::size_t>(n));
    }
    // "GET <path> HTTP/1.1"
    std::size_t start = head.find(' ') + 1;
    // For "GET /b HTTP/1.1" the path runs from index 4 to the blank at 6. A query string is part
    // of it, so it must be registered with the path, escapes included.
    std::string path = head.substr(start, head.find(' ', start) - start);
    std::string raw;
    bool stall = false;
    Drip drip{0, 0};
    {
        // The reply is copied under the lock and sent after it is released, so a slow transfer
        // does not block Serve or Requests.
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
        auto it = replies_.find(path);
        raw = it != replies_.end() ? it->second : HttpReply(404, "no such page");
        stall = stalls_.count(path) != 0;
        auto d = drips_.find(path);
        drip = d != drips_.end() ? d->second : Drip{raw.size(), 0};
    }
    const std::size_t headEnd = raw.find("\r\n\r\n");
    // When dripping, the headers go out in one step and only the body is slowed.
    const std::size_t headLength = drip.milliseconds > 0 && headEnd != std::string::npos ? headEnd + 4 : 0;
    for (std::size_t sent = 0; sent < raw.size();) {
        // The first body step follows the headers without a pause; the delay applies from the
        // second one on.
        if (sent > headLength && drip.milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(drip.milliseconds));
        const std::size_t step = sent < headLength ? headLength - sent : std::min(raw.size() - sent, drip.bytes);
        // A client that cancels closes early. MSG_NOSIGNAL turns that into a failed send, which
        // ends the loop, instead of a signal that would end the test program.
        ssize_t n = send(fd, raw.data() + sent, step, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    if (stall) {
        // Silent, with the connection open, until the client closes it (at
        // most a minute, so that a client without a limit cannot hold the tests).
        SetReceiveTimeout(fd, 1000);
        for (int waited = 0; waited < 60; ++waited) {
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            // A timeout counts as one second of waiting; an orderly close or another error ends
            // the wait.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return;
        }
        return;
    }
    // Let the client read all and close first, so that nothing is reset.
    shutdown(fd, SHUT_WR);
    SetReceiveTimeout(fd, 1000);
    while (recv(fd, buf, sizeof buf, 0) > 0) {
    }
}

std::string HttpReply(int status, std::string_view body, std::string_view headers) {
    // Extra headers stand directly before the blank line, so each must bring its own line end, as
    // RedirectReply adds it.
    return "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           std::string(headers) + "\r\n" + std::string(body);
}

std::string RedirectReply(int status, std::string_view locationLine) {
    return HttpReply(status, "moved", std::string(locationLine) + "\r\n");
}
