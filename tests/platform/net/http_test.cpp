#include "platform/net/http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Answers one connection on 127.0.0.1 with a canned response, or, with an empty response, holds
// the connection silent until the client gives up.
class OneShotServer {
public:
    explicit OneShotServer(std::string response) : response_(std::move(response)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "could not open a local test server";
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The request as received; complete once the client call has returned.
    std::string Request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    void Serve() {
        // Never wait forever: a client that does not come fails the test instead of hanging it.
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 10000) != 1) return;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        while (request_.find("\r\n\r\n") == std::string::npos) {
            const ssize_t received = recv(client, buffer, sizeof buffer, 0);
            if (received <= 0) break;
            request_.append(buffer, static_cast<std::size_t>(received));
        }
        if (!response_.empty()) {
            send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
        } else {
            while (recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        }
        close(client);
    }

    std::string response_;
    std::string request_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::string Response(const std::string& statusLine, const std::string& body) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A local address where nothing listens: a port the system handed out and that was closed again.
std::string ClosedLocalUrl() {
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

TEST(HttpGet, DownloadsTheBodyWhenAsked) {
    OneShotServer server(Response("200 OK", "pong"));
    const platform::HttpResult result = platform::HttpGet(server.Url("/probe"), 5, true);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "pong");
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(server.Request().rfind("GET /probe HTTP/1.1\r\n", 0), 0u);
}

TEST(HttpGet, DropsTheBodyWhenNotAsked) {
    OneShotServer server(Response("200 OK", "pong"));
    const platform::HttpResult result = platform::HttpGet(server.Url("/"), 5, false);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.body.empty());
}

TEST(HttpGet, ErrorStatusesFail) {
    for (const char* statusLine : {"404 Not Found", "500 Internal Server Error"}) {
        OneShotServer server(Response(statusLine, "nope"));
        const platform::HttpResult result = platform::HttpGet(server.Url("/"), 5, true);
        EXPECT_FALSE(result.ok) << statusLine;
        EXPECT_EQ(result.status, std::stol(statusLine)) << statusLine;
        EXPECT_NE(result.error.find(std::to_string(result.status)), std::string::npos)
            << result.error;
    }
}

TEST(HttpGet, AClosedPortFails) {
    const platform::HttpResult result = platform::HttpGet(ClosedLocalUrl(), 5, true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.error.empty());
}

TEST(HttpGet, ReachesThisMachineWithoutTheEnvironmentsProxy) {
    OneShotServer server(Response("200 OK", "pong"));
    const std::string deadProxy = ClosedLocalUrl();
    setenv("http_proxy", deadProxy.c_str(), 1);
    const platform::HttpResult result = platform::HttpGet(server.Url("/"), 5, true);
    unsetenv("http_proxy");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "pong");
}

TEST(HttpGet, ASilentServerFailsAfterTheTimeout) {
    OneShotServer server("");
    const platform::HttpResult result = platform::HttpGet(server.Url("/"), 0.2, true);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

TEST(HttpGet, RefusesOtherProtocols) {
    const platform::HttpResult result = platform::HttpGet("file:///etc/hostname", 1, true);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
