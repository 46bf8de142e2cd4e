/*
 * Checks blocking and frame-driven HTTP GETs against a loopback server that replies with a fixed
 * response, or stays silent when that response is empty. The blocking tests call straight through
 * and read ok, status, body and error from the returned result. The asynchronous and probe tests
 * first create an engine runtime, because a request turns done while frames are stepped, and they
 * read its result after that. Some tests also set the static network mode or probe limits to steer
 * a request before it starts.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "engine/engine.h"
#include "platform/net/network.h"
#include "support/loopback_server.h"
#include "support/step_until.h"

namespace {

using lastwall::testing::LoopbackServer;
using platform::HttpLimits;
using platform::HttpResult;

constexpr HttpLimits kFive{0, 5};

TEST(HttpGet, DownloadsTheBodyWhenAsked) {
    LoopbackServer server(LoopbackServer::Response("200 OK", "pong"));
    const HttpResult result = platform::HttpGet(server.Url("/probe"), kFive, true);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "pong");
    EXPECT_TRUE(result.error.empty());
    ASSERT_EQ(server.Requests().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so 0 means that the request
    // begins with this line; a match further in would give npos.
    EXPECT_EQ(server.Requests()[0].rfind("GET /probe HTTP/1.1\r\n", 0), 0u);
}

TEST(HttpGet, DropsTheBodyWhenNotAsked) {
    LoopbackServer server(LoopbackServer::Response("200 OK", "pong"));
    const HttpResult result = platform::HttpGet(server.Url("/"), kFive, false);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.body.empty());
}

TEST(HttpGet, ErrorStatusesFail) {
    for (const char* statusLine : {"404 Not Found", "500 Internal Server Error"}) {
        LoopbackServer server(LoopbackServer::Response(statusLine, "nope"));
        const HttpResult result = platform::HttpGet(server.Url("/"), kFive, true);
        EXPECT_FALSE(result.ok) << statusLine;
        // stol reads the leading digits and stops at the space, so "404 Not Found" gives 404.
        EXPECT_EQ(result.status, std::stol(statusLine)) << statusLine;
        // The error text must carry the status number, so a log line alone tells a 404 from a 500.
        EXPECT_NE(result.error.find(std::to_string(result.status)), std::string::npos)
            << result.error;
    }
}

TEST(HttpGet, AClosedPortFails) {
    const HttpResult result = platform::HttpGet(LoopbackServer::ClosedUrl(), kFive, true);
    EXPECT_FALSE(result.ok);
    // No reply came, so the status stays 0, which tells a failed connection from a reply with an
    // error status such as 404.
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.error.empty());
}

TEST(HttpGet, ReachesThisMachineWithoutTheEnvironmentsProxy) {
    LoopbackServer server(LoopbackServer::Response("200 OK", "pong"));
    const std::string deadProxy = LoopbackServer::ClosedUrl();
    // A proxy at a closed port makes the request fail if it is used for a loopback address, so
    // success shows that it was bypassed. The variable belongs to the whole process and is removed
    // right after the call, before any check.
    setenv("http_proxy", deadProxy.c_str(), 1);
    const HttpResult result = platform::HttpGet(server.Url("/"), kFive, true);
    unsetenv("http_proxy");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "pong");
}

TEST(HttpGet, ASilentServerFailsAfterTheTotalLimit) {
    LoopbackServer server("");
    // The second limit is the total one and is far shorter than the first, so it is what ends the
    // wait for a reply.
    const HttpResult result = platform::HttpGet(server.Url("/"), {5, 0.2}, true);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

TEST(HttpGet, RefusesOtherProtocols) {
    const HttpResult result = platform::HttpGet("file:///etc/hostname", {0, 1}, true);
    EXPECT_FALSE(result.ok);
    // The body was asked for, so an empty one shows that no file content came through.
    EXPECT_TRUE(result.body.empty());
    EXPECT_FALSE(result.error.empty());
}

TEST(HttpGetAsync, TheResultComesOnALaterFrame) {
    engine::Runtime runtime;
    LoopbackServer server(LoopbackServer::Response("200 OK", "pong"));
    const auto request = platform::HttpGetAsync(server.Url("/a"), kFive, true);
    // No frame has been stepped yet, so the request must still be open even if the server has
    // already answered.
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(lastwall::testing::StepUntil(runtime, [&] { return request.IsDone(); }));
    EXPECT_TRUE(request.Result().ok) << request.Result().error;
    EXPECT_EQ(request.Result().body, "pong");
}

TEST(HttpGetAsync, SeveralRequestsReachTheServer) {
    engine::Runtime runtime;
    // A 204 reply has no body and is not 200, so this also shows that success is not tied to
    // status 200.
    LoopbackServer server(LoopbackServer::Response("204 No Content", ""));
    const auto first = platform::HttpGetAsync(server.Url("/1"), kFive, false);
    // Both requests start before the first step, so they are open at the same time.
    const auto second = platform::HttpGetAsync(server.Url("/2"), kFive, false);
    ASSERT_TRUE(
        lastwall::testing::StepUntil(runtime, [&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_TRUE(first.Result().ok && second.Result().ok);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(HttpGetAsync, OfflineFailsWithoutARequestButNotInsideTheCall) {
    engine::Runtime runtime;
    LoopbackServer server(LoopbackServer::Response("200 OK", "pong"));
    platform::Network::mode = platform::NetworkMode::offline;
    const auto request = platform::HttpGetAsync(server.Url("/"), kFive, true);
    EXPECT_FALSE(request.IsDone());
    // One step is enough because nothing waits for the network; the failure is still held back
    // until a frame runs, as with a real request.
    runtime.Step();
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Result().ok);
    EXPECT_FALSE(request.Result().error.empty());
    EXPECT_TRUE(server.Requests().empty());
}

// The threads of this process.
std::size_t ThreadCount() {
    // Linux lists each thread of the process as one entry in this folder. A default-made iterator
    // is the end mark, so the distance is the number of entries, at least 1 for the calling
    // thread.
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                      std::filesystem::directory_iterator()));
}

TEST(HttpGetAsync, TheGamesEndStopsARequestASilentServerHolds) {
    LoopbackServer server("");
    // Taken after the server is made, so threads it already runs are part of the baseline and do
    // not blur the later comparisons.
    const std::size_t threads = ThreadCount();
    {
        // The inner block ends the runtime while the server still holds the request; the count
        // after the block shows that its thread is gone too.
        engine::Runtime runtime;
        // The returned handle is dropped, yet the request still reaches the server, so its life
        // does not depend on the caller keeping the handle.
        platform::HttpGetAsync(server.Url("/held"), {0, 0}, true);
        ASSERT_TRUE(
            lastwall::testing::StepUntil(runtime, [&] { return !server.Requests().empty(); }));
        EXPECT_GT(ThreadCount(), threads);
    }
    EXPECT_EQ(ThreadCount(), threads);
}

TEST(ProbeGet, OnlineSucceedsWithoutARequest) {
    engine::Runtime runtime;
    // The server would answer with an error, so a successful probe can only come from not asking
    // it.
    LoopbackServer server(LoopbackServer::Response("500 Internal Server Error", ""));
    platform::Network::mode = platform::NetworkMode::online;
    const auto probe = platform::ProbeGet(server.Url("/"));
    runtime.Step();
    ASSERT_TRUE(probe.IsDone());
    EXPECT_TRUE(probe.Result().ok);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(ProbeGet, ASilentServerFailsAfterTheProbesTotalLimit) {
    engine::Runtime runtime;
    LoopbackServer server("");
    platform::Network::probeLimits = {5, 0.3};
    const auto probe = platform::ProbeGet(server.Url("/"));
    ASSERT_TRUE(lastwall::testing::StepUntil(runtime, [&] { return probe.IsDone(); }));
    EXPECT_FALSE(probe.Result().ok);
    // Looking for this text tells a reached limit from another failure, such as a refused
    // connection.
    EXPECT_NE(probe.Result().error.find("timed out"), std::string::npos) << probe.Result().error;
}

}  // namespace
