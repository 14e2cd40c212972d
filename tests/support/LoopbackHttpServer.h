#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 with a port of its own, for tests of code that talks to the
// maker's services. One thread per connection; the handler (called from those threads, so it must be
// thread-safe) decides every answer, including broken ones.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;             // path and query, as sent
        std::string userAgent;          // the User-Agent header's value, "" without one
    };
    struct Reply {
        std::string bytes;              // sent as they are, then the connection is closed
        bool silent = false;            // nothing is ever sent; the connection stays open until the end

        static Reply status(int code, const std::string& body) {
            return raw("HTTP/1.1 " + std::to_string(code) + " " + reason(code) +
                       "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        }
        static Reply raw(std::string bytes) { return Reply{std::move(bytes), false}; }
        static Reply never() { return Reply{"", true}; }
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        if (::pipe(stop_) != 0) return;
        listener_ = listenOnLoopback(port_);
        if (listener_ >= 0) acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackHttpServer() {
        if (stop_[1] >= 0) (void)!::write(stop_[1], "x", 1);   // wakes every thread, for good
        if (acceptor_.joinable()) acceptor_.join();
        std::vector<std::thread> connections;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            connections.swap(connections_);
        }
        for (std::thread& connection : connections) connection.join();
        if (listener_ >= 0) ::close(listener_);
        for (int fd : stop_) {
            if (fd >= 0) ::close(fd);
        }
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool listening() const { return listener_ >= 0; }
    uint16_t port() const { return port_; }
    std::string url(const std::string& target = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + target;
    }
    std::vector<Request> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // A loopback port on which nothing listens: bound, then closed again.
    static uint16_t closedPort() {
        uint16_t port = 0;
        int fd = listenOnLoopback(port);
        if (fd >= 0) ::close(fd);
        return port;
    }

private:
    static const char* reason(int code) {
        switch (code) {
            case 200: return "OK";
            case 201: return "Created";
            case 204: return "No Content";
            case 302: return "Found";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            default: return "Status";
        }
    }

    static int listenOnLoopback(uint16_t& port) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(fd);
            return -1;
        }
        port = ntohs(address.sin_port);
        return fd;
    }

    // Waits for `fd` to be readable; false once the server stops.
    bool waitReadable(int fd, int timeoutMs = -1) const {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        int ready = ::poll(fds, 2, timeoutMs);
        return ready > 0 && !(fds[1].revents & POLLIN) && (fds[0].revents & (POLLIN | POLLHUP | POLLERR));
    }

    // The value of the first header called `lowerName` (any case), trimmed; "" when there is none.
    static std::string headerValue(const std::string& head, const std::string& lowerName) {
        size_t start = head.find("\r\n");
        while (start != std::string::npos && start + 2 < head.size()) {
            size_t end = head.find("\r\n", start + 2);
            std::string line = head.substr(start + 2, end - start - 2);
            size_t colon = line.find(':');
            std::string name = line.substr(0, colon);
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (colon != std::string::npos && name == lowerName) {
                size_t first = line.find_first_not_of(' ', colon + 1);
                return first == std::string::npos ? "" : line.substr(first);
            }
            start = end;
        }
        return "";
    }

    void acceptLoop() {
        while (waitReadable(listener_)) {
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            connections_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && waitReadable(client)) {
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<size_t>(got));
        }
        if (head.find("\r\n\r\n") == std::string::npos) {
            ::close(client);
            return;
        }
        Request request;
        size_t space = head.find(' ');
        size_t second = head.find(' ', space + 1);
        request.method = head.substr(0, space);
        request.target = head.substr(space + 1, second - space - 1);
        request.userAgent = headerValue(head, "user-agent");
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        Reply reply = handler_(request);
        if (reply.silent) {
            waitReadable(stop_[0]);
            ::close(client);
            return;
        }
        size_t sent = 0;
        while (sent < reply.bytes.size()) {
            ssize_t n = ::send(client, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;          // the client gave up (a body it refuses)
            sent += static_cast<size_t>(n);
        }
        // Close gently: wait for the client to finish reading, so no reset cuts the reply short.
        ::shutdown(client, SHUT_WR);
        while (waitReadable(client, 2000) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        ::close(client);
    }

    Handler handler_;
    int stop_[2] = {-1, -1};
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<Request> requests_;
};
