#include "tools/content-server/ContentServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() / ("qx-content-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        Write("QX/EN/1.0/3.json", R"({"a":{"complexity":0,"field":"ab","size":1,"words":[]}})");
        Write("QX/ru/localization.json", R"({"play":"Играть"})");
        Write("storage/images/cat_1.png", std::string("\x89PNG\r\n\x1a\n", 8));
        Write("remote-config.json", R"({"levels_count":"300"})");
        fs::create_directories(_root.parent_path());
        std::ofstream(_root.parent_path() / "qx-secret.json") << "secret";
        _port = _server->Start(0);
        ASSERT_GT(_port, 0);
    }
    void TearDown() override {
        _server->Stop();
        fs::remove_all(_root);
        fs::remove(_root.parent_path() / "qx-secret.json");
    }
    void Write(const std::string& relative, const std::string& body) {
        fs::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative, std::ios::binary) << body;
    }
    httplib::Result Get(const std::string& path) {
        httplib::Client client("127.0.0.1", _port);
        return client.Get(path);
    }

    fs::path _root = fs::temp_directory_path() / ("qx-content-" + std::to_string(::getpid()));
    std::unique_ptr<Tools::ContentServer> _server = std::make_unique<Tools::ContentServer>(_root);
    int _port = 0;
};

struct Served {
    const char* path;
    const char* body;
};

TEST_F(ContentServerTest, ServesEveryContentAddress) {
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
    for (const char* path :
         {"/QX/EN/1.0/4.json", "/QX/../qx-secret.json", "/QX/EN/../../qx-secret/1.json",
          "/QX/%2e%2e/localization.json", "/QX/EN/..%2f..%2fqx-secret/1.json",
          "/storage/images/..%2f..%2fqx-secret.png", "/qx-secret.json", "/remote-config.json/x"}) {
        auto res = Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

TEST(ContentServer, StopsAndFreesItsPort) {
    Tools::ContentServer server(fs::temp_directory_path());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    server.Stop();
    Tools::ContentServer again(fs::temp_directory_path());
    EXPECT_EQ(again.Start(port), port);
}

} // namespace
