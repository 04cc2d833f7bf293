/*
 * Runs the content server on a temporary folder and talks to it over real local connections. The
 * fixture writes the files first, then starts the server on a free port, and each Get opens a
 * client of its own. The tests cover the addresses served, those refused, behaviour while many
 * clients stall, and release of the port on stop.
 */
#include "tools/content-server/ContentServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("QX/EN/1.0/3.json", R"({"a":{"complexity":0,"field":"ab","size":1,"words":[]}})");
        Write("QX/ru/localization.json", R"({"play":"Играть"})");
        Write("storage/images/cat_1.png", std::string("\x89PNG\r\n\x1a\n", 8));
        Write("remote-config.json", R"({"levels_count":"300"})");
        // Lies beside the served root but still inside the temporary folder. Paths that climb out
        // of the root have a real file to aim at, so a 404 does not come merely from there being
        // nothing to find.
        std::ofstream(_root.parent_path() / "qx-secret.json") << "secret";
        // Port 0 asks the system for any free port, so test runs do not collide; Start returns the
        // one it got.
        _port = _server->Start(0);
        ASSERT_GT(_port, 0);
    }
    void TearDown() override { _server->Stop(); }
    void Write(const std::string& relative, const std::string& body) {
        fs::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative, std::ios::binary) << body;
    }
    httplib::Result Get(const std::string& path) {
        httplib::Client client("127.0.0.1", _port);
        return client.Get(path);
    }

    // The served root, with a file beside it that must stay out of reach.
    TempDir _temp;
    // Members are initialised in the order declared: the root needs the temporary folder, and the
    // server needs the root.
    fs::path _root = _temp / "root";
    std::unique_ptr<Tools::ContentServer> _server = std::make_unique<Tools::ContentServer>(_root);
    int _port = 0;
};

struct Served {
    const char* path;
    const char* body;
};

TEST_F(ContentServerTest, ServesEveryContentAddress) {
    // The second address is the first with doubled slashes, and it must lead to the same file.
    const Served cases[] = {
        {"/QX/EN/1.0/3.json", R"({"a":{"complexity":0,"field":"ab","size":1,"words":[]}})"},
        {"//QX//EN/1.0/3.json", R"({"a":{"complexity":0,"field":"ab","size":1,"words":[]}})"},
        {"/QX/ru/localization.json", R"({"play":"Играть"})"},
        {"/remote-config.json", R"({"levels_count":"300"})"},
    };
    for (const auto& c : cases) {
        auto res = Get(c.path);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, 200) << c.path;
        EXPECT_EQ(res->body, c.body) << c.path;
    }
    auto image = Get("/storage/images/cat_1.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200);
    EXPECT_EQ(image->body.size(), 8u);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/png");
}

TEST_F(ContentServerTest, RefusesMissingFilesAndPathsOutsideTheRoot) {
    // The list mixes a file that does not exist, plain and percent-encoded climbs out of the root,
    // the outside file asked for by name, and a path that goes on past a regular file.
    for (const char* path :
         {"/QX/EN/1.0/4.json", "/QX/../qx-secret.json", "/QX/EN/../../qx-secret/1.json",
          "/QX/%2e%2e/localization.json", "/QX/EN/..%2f..%2fqx-secret/1.json",
          "/storage/images/..%2f..%2fqx-secret.png", "/qx-secret.json", "/remote-config.json/x"}) {
        auto res = Get(path);
        // There must be an HTTP answer at all: a dropped connection would fail here, before the
        // status is looked at.
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

// Clients that open a connection and then trickle or fall silent hold a worker each until their
// read times out; more of them than a machine has cores must not keep a normal request waiting.
TEST_F(ContentServerTest, SlowClientsDoNotBlockNormalRequests) {
    std::vector<int> slow;
    for (int i = 0; i < 24; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The blank line that ends the headers is left out, so the server has to go on waiting for
        // the rest of the request.
        const std::string partial = "GET /QX/EN/1.0/3.json HTTP/1.1\r\nHost: x\r\n";
        ASSERT_EQ(::send(fd, partial.data(), partial.size(), 0), static_cast<ssize_t>(partial.size()));
        slow.push_back(fd);
    }
    httplib::Client client("127.0.0.1", _port);
    // Well inside the server's read time-out, so only free workers can answer in time.
    client.set_connection_timeout(2);
    client.set_read_timeout(2);
    auto res = client.Get("/QX/ru/localization.json");
    // Closed before the assertions, because a failed ASSERT returns at once and would leak all 24
    // sockets.
    for (const int fd : slow)
        ::close(fd);
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
}

TEST(ContentServer, StopsAndFreesItsPort) {
    TempDir root;
    Tools::ContentServer server(root.Path());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    server.Stop();
    // The first server object is still alive here, so the port must have been released by Stop and
    // not by the destructor.
    Tools::ContentServer again(root.Path());
    EXPECT_EQ(again.Start(port), port);
}

} // namespace
