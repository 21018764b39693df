// A small HTTP server on 127.0.0.1 for the tests: each request path (with its
// query) gets a fixed raw reply, status line and headers included, and the
// connection is closed after it. Any other path gets a 404.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    LoopbackServer();  // listens on a port the system picks
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path) const;
    // The bytes sent back for `path`; "" drops the connection without a word.
    void Serve(const std::string& path, std::string raw);
    // Sends `raw` for `path`, then keeps the connection open without sending
    // more until the client gives up.
    void ServeThenStall(const std::string& path, std::string raw);
    // Sends the head of `raw` for `path` (up to its empty line) at once and its
    // body `bytes` at a time every `milliseconds`, then keeps the connection
    // open like ServeThenStall; stops when the client closes the connection.
    void ServeDripping(const std::string& path, std::string raw, std::size_t bytes, int milliseconds);
    // The request heads received so far, in order.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Answer(int fd);

    int listen_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, bool> stalls_;
    struct Drip {
        std::size_t bytes;
        int milliseconds;
    };
    std::map<std::string, Drip> drips_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on (bound and freed again).
int UnusedLoopbackPort();

// A whole reply with Content-Length and "Connection: close"; `headers` are
// further header lines, each ending in CR LF.
std::string HttpReply(int status, std::string_view body, std::string_view headers = "");
// A redirect with the given Location line (name and value as they are to be sent).
std::string RedirectReply(int status, std::string_view locationLine);
