/*
 * Runs the HTTP client against a local server, or against file URLs, and checks the outcome each
 * request reports. A request is only started by Get or Post; ticking the runtime moves it forward,
 * and its callbacks fire from there. The tests therefore start a request, tick until it is done
 * and then read the response. Outcomes fall into success, a protocol error for an unwanted status,
 * and a connection error when no usable answer came. The network gate is global, so the test that
 * sets it also clears it.
 */
#include "engine/Io/Http.h"

#include "engine/Core/Runtime.h"
#include "engine/Io/Files.h"

#include "LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Http::HttpResult;

namespace {

// Real-time frames until the request is done; the bound only guards against a
// hang, nothing is timed.
void TickUntilDone(Runtime& runtime, const Http::RequestPtr& request) {
    // If every round sleeps 1 ms, the bound gives a request at least 20 seconds, well above the
    // time-outs used here.
    for (int i = 0; i < 20000 && !request->Done(); ++i) {
        runtime.Tick();
        // Gives the server thread time to answer, and skips the wait once the request is done.
        if (!request->Done()) usleep(1000);
    }
    ASSERT_TRUE(request->Done()) << request->Url();
}

class HttpTest : public ::testing::Test {
protected:
    // Built anew for each test, and needed even where a test never names it in its checks, since
    // requests only advance while it ticks.
    Runtime runtime{std::make_unique<SystemClock>()};
};

} // namespace

TEST_F(HttpTest, SuccessDeliversStatusAndBodyThroughTheCallbackOnTheFrameLoop) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, "{\"ok\":1}"); });
    auto request = Http::Get(server.Url("/pack/1.json"), 5);
    std::optional<Http::HttpResponse> seen;
    int calls = 0;
    // The response is copied out, and the counter proves that the callback ran exactly once.
    request->OnComplete([&](const Http::HttpResponse& r) {
        seen = r;
        ++calls;
    });
    EXPECT_FALSE(request->Done()); // nothing happens outside the frame loop
    TickUntilDone(runtime, request);
    ASSERT_TRUE(seen);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen->result, HttpResult::Success);
    EXPECT_EQ(seen->status, 200);
    EXPECT_EQ(seen->body, "{\"ok\":1}");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(server.Requests().at(0).rfind("GET /pack/1.json HTTP/1.1\r\n", 0), 0u);
    // A late listener hears the outcome at once.
    bool late = false;
    request->OnComplete([&](const Http::HttpResponse& r) { late = r.Ok(); });
    EXPECT_TRUE(late);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, ServerErrorIsAProtocolErrorWithItsBody) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(500, "boom"); });
    auto request = Http::Get(server.Url(), 5);
    TickUntilDone(runtime, request);
    EXPECT_EQ(request->Response().result, HttpResult::ProtocolError);
    EXPECT_EQ(request->Response().status, 500);
    EXPECT_EQ(request->Response().body, "boom");
}

// Redirects are not followed, so their bodies are no content: every caller sees a failure.
TEST_F(HttpTest, RedirectsAndErrorStatusesAreProtocolErrors) {
    // 304 has no redirect target to follow, yet it is treated like the others: the body is not
    // taken as content.
    for (const int status : {301, 302, 304, 307, 404, 500}) {
        LoopbackServer server([status](const std::string&) {
            // Written by hand because Response can't add a Location header. Following it would
            // lead away from this server, and the status checked below would be lost.
            return "HTTP/1.1 " + std::to_string(status) +
                   " X\r\nLocation: http://127.0.0.1:9/elsewhere\r\nContent-Length: 2\r\n\r\n{}";
        });
        auto get = Http::Get(server.Url(), 5);
        auto post = Http::Post(server.Url(), "{}", {}, 5);
        TickUntilDone(runtime, get);
        TickUntilDone(runtime, post);
        for (const auto& request : {get, post}) {
            EXPECT_EQ(request->Response().result, HttpResult::ProtocolError) << status;
            EXPECT_EQ(request->Response().status, status);
            EXPECT_EQ(request->Response().error, "HTTP status " + std::to_string(status));
        }
    }
}

TEST_F(HttpTest, PostSendsBodyAndHeaders) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(202, ""); });
    // The text is 11 characters with a NUL in the middle, where a plain C string would end. The
    // length 12 also takes in the literal's closing NUL, so the body carries two of them.
    auto request = Http::Post(server.Url("/events"), std::string("{\"e\":\"a\0b\"}", 12),
                              {{"Content-Type", "application/json"}, {"X-Batch", "7"}}, 5);
    TickUntilDone(runtime, request);
    EXPECT_EQ(request->Response().result, HttpResult::Success);
    const std::string sent = server.Requests().at(0);
    EXPECT_EQ(sent.rfind("POST /events HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(sent.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(sent.find("X-Batch: 7\r\n"), std::string::npos);
    // The body comes last in the request, so its 12 bytes are the tail of what the server read.
    EXPECT_EQ(sent.substr(sent.size() - 12), std::string("{\"e\":\"a\0b\"}", 12));
}

TEST_F(HttpTest, SilentPeerIsCutAtTheTimeOut) {
    // Returning nothing keeps the connection open without an answer, so only the time-out can end
    // the request.
    LoopbackServer server([](const std::string&) { return std::nullopt; });
    auto request = Http::Get(server.Url(), 0.3);
    TickUntilDone(runtime, request);
    EXPECT_EQ(request->Response().result, HttpResult::ConnectionError);
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(request->Response().status, 0);
}

TEST_F(HttpTest, ClosedPortIsAConnectionError) {
    int port = 0;
    {
        // Started only to learn a free port; its destructor closes the listener, after which
        // connections to that port are refused.
        LoopbackServer server([](const std::string&) { return std::nullopt; });
        port = server.Port();
    }
    auto request = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/", 5);
    TickUntilDone(runtime, request);
    EXPECT_EQ(request->Response().result, HttpResult::ConnectionError);
    EXPECT_FALSE(request->Response().error.empty());
}

TEST_F(HttpTest, GarbageFromThePeerIsReportedNotSuccess) {
    // In order: bytes that are no HTTP at all, 5 body bytes where 100 are announced, a gzip label
    // on plain text, and a status that is no number. The first needs its length of 14 given
    // because it begins with a NUL.
    const std::string answers[] = {
        std::string("\x00\xff\x13garbage\r\n\r\n", 14),
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nnope",
        "HTTP/1.1 abc\r\n\r\n",
    };
    for (const auto& answer : answers) {
        LoopbackServer server([&](const std::string&) { return answer; });
        auto request = Http::Get(server.Url(), 5);
        TickUntilDone(runtime, request);
        // Which kind of failure is reported is left open; it just must not be a success.
        EXPECT_NE(request->Response().result, HttpResult::Success) << answer;
    }
}

TEST_F(HttpTest, FileUrlsCompleteOnTheNextPoll) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteText(dir / "pack 1.json", "[1,2]"));
    // The %20 has to be decoded to the space in the file name.
    auto request = Http::Get("file://" + (dir / "pack%201.json").string(), 5);
    EXPECT_FALSE(request->Done());
    TickUntilDone(runtime, request);
    EXPECT_EQ(request->Response().result, HttpResult::Success);
    EXPECT_EQ(request->Response().body, "[1,2]");

    auto missing = Http::Get("file://" + (dir / "absent.json").string(), 5);
    TickUntilDone(runtime, missing);
    // No status exists for a file, so a missing one counts as a connection error, not a protocol
    // error.
    EXPECT_EQ(missing->Response().result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, WithoutANetworkOnlyFileReadsGoOut) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, "up"); });
    TempDir dir;
    ASSERT_TRUE(Files::WriteText(dir / "built-in.json", "[]"));
    bool network = false;
    // The gate reads the local flag by reference, so it must be cleared before this test returns.
    Http::SetNetworkGate([&] { return network; });
    // A shared_ptr runs its deleter even for a null pointer, so this clears the gate on every way
    // out, including a failed assertion. Being declared after the flag, it is destroyed before it.
    const std::shared_ptr<void> ungate(nullptr, [](void*) { Http::SetNetworkGate({}); });
    auto refused = Http::Get(server.Url("/pack/1.json"), 5);
    auto local = Http::Get("file://" + (dir / "built-in.json").string(), 5);
    EXPECT_FALSE(refused->Done()) << "failures arrive from the frame loop too";
    // A refused request is pending as well until the loop delivers its failure.
    EXPECT_EQ(Http::PendingCount(), 2u);
    TickUntilDone(runtime, refused);
    TickUntilDone(runtime, local);
    EXPECT_EQ(refused->Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(local->Response().result, HttpResult::Success);
    // The refused request never reached the server, not even as a connection that was dropped
    // later.
    EXPECT_TRUE(server.Requests().empty());

    // Flipping the flag is enough: the gate is asked again, not remembered from the earlier
    // request.
    network = true;
    auto allowed = Http::Get(server.Url("/pack/1.json"), 5);
    TickUntilDone(runtime, allowed);
    EXPECT_EQ(allowed->Response().body, "up");
}

TEST_F(HttpTest, OtherSchemesAreRefused) {
    auto request = Http::Get("ftp://127.0.0.1/", 5);
    TickUntilDone(runtime, request);
    EXPECT_EQ(request->Response().result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, CallbackMayStartTheNextRequestAndAThrowingOneIsContained) {
    LoopbackServer server([](const std::string& req) {
        return LoopbackServer::Response(200, req.find("/second") != std::string::npos ? "2" : "1");
    });
    Http::RequestPtr second;
    auto first = Http::Get(server.Url("/first"), 5);
    // Registered first, so the listener below only runs if this exception is caught in between.
    first->OnComplete([&](const Http::HttpResponse&) { throw std::runtime_error("listener fault"); });
    first->OnComplete([&](const Http::HttpResponse&) { second = Http::Get(server.Url("/second"), 5); });
    TickUntilDone(runtime, first);
    // Stops here if the callback never ran, as the helper would dereference a null pointer.
    ASSERT_TRUE(second);
    TickUntilDone(runtime, second);
    EXPECT_EQ(second->Response().body, "2");
}

// A plain test, because the fixture would keep a second runtime alive through both rounds. Here
// the first runtime is destroyed before the next one is made, while the server outlives both.
TEST(HttpRuntime, ANewRuntimeKeepsPollingAfterTheOldOneIsGone) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, "x"); });
    for (int round = 0; round < 2; ++round) {
        Runtime runtime(std::make_unique<SystemClock>());
        auto request = Http::Get(server.Url(), 5);
        TickUntilDone(runtime, request);
        EXPECT_TRUE(request->Response().Ok());
    }
}

namespace {
// The addresses are taken by value so that they live in the coroutine frame; references to the
// caller's temporaries would dangle once the task suspends. The second request starts only after
// the first has answered, and the result packs the first body with the second outcome and status.
Task<std::string> FetchBoth(std::string first, std::string second) {
    const auto a = co_await Http::GetAsync(first, 5);
    const auto b = co_await Http::PostAsync(second, "x", {}, 5);
    co_return a.body + "+" + std::to_string(static_cast<int>(b.result)) + ":" + std::to_string(b.status);
}
} // namespace

TEST_F(HttpTest, AwaitedRequestsResumeTheTaskWithTheirResponses) {
    LoopbackServer server([](const std::string& req) {
        return req.rfind("POST", 0) == 0 ? LoopbackServer::Response(404, "")
                                         : LoopbackServer::Response(200, "a");
    });
    auto task = FetchBoth(server.Url("/a"), server.Url("/b"));
    // Ticks by hand because the helper waits for a single request, while this task spans two.
    for (int i = 0; i < 20000 && !task.IsCompleted(); ++i) {
        runtime.Tick();
        usleep(1000);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "a+" + std::to_string(static_cast<int>(HttpResult::ProtocolError)) + ":404");
}
