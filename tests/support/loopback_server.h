/*
 * Opens a listening socket and serves it from one background thread, one client at a time. The
 * constructor learns the port before it starts the thread, so Url works as soon as the object
 * exists. The thread shares the request list with the test under a mutex, and an atomic flag tells
 * its loops to end.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lastwall::testing {

// An HTTP server on 127.0.0.1 for tests: it answers every connection, one after the other, with
// one canned response, or, with an empty response, holds each connection silent until the client
// gives up. It stops when destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string response) : response_(std::move(response)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port was left at 0, so bind lets the system pick a free one and getsockname reads it
        // back. If a step fails, the test is marked as failed and no thread starts.
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "could not open a local test server";
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The flag comes first, or join would wait forever. The listener is closed last because
        // the thread polls it until it ends.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The requests received so far (headers only), in order.
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    static std::string Response(const std::string& statusLine, const std::string& body) {
        // The length counts the bytes of the body: "hello" gives 5.
        return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // A local address where nothing listens: a port the system handed out and closed again.
    static std::string ClosedUrl() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

private:
    // Waits up to 50 ms for `fd`; false when it stayed quiet.
    static bool Readable(int fd) {
        // A closed connection also counts as readable; the recv that follows then returns 0 or
        // less and ends the caller's loop.
        pollfd waiting{fd, POLLIN, 0};
        return poll(&waiting, 1, 50) == 1;
    }

    void Serve() {
        while (!stop_) {
            if (!Readable(listener_)) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        // The whole text is searched each time, since the blank line may arrive split over two
        // reads. A client that leaves early still has its partial request recorded.
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            if (!Readable(client)) continue;
            const ssize_t received = recv(client, buffer, sizeof buffer, 0);
            if (received <= 0) break;
            request.append(buffer, static_cast<std::size_t>(received));
        }
        {
            // Recorded before the answer goes out, so a client holding its response can already
            // find its request in the list.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (!response_.empty()) {
            // Without MSG_NOSIGNAL, a client that has already gone could end the test program with
            // SIGPIPE.
            send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
            return;
        }
        while (!stop_) {
            if (Readable(client) && recv(client, buffer, sizeof buffer, 0) <= 0) return;
        }
    }

    std::string response_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::atomic<bool> stop_ = false;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace lastwall::testing
