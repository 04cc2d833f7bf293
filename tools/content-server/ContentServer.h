#pragma once
#include "tools/content-server/PackGenerator.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace Tools {

class EventIngest;

// Serves the content server's addresses from files under a root folder, on
// 127.0.0.1 only:
//   /QX/{LANG}/{version}/{n}.json   -> ROOT/QX/{LANG}/{version}/{n}.json
//   /QX/{lang}/localization.json    -> ROOT/QX/{lang}/localization.json
//   /storage/images/{id}.png        -> ROOT/storage/images/{id}.png
//   remote values path              -> ROOT/remote-config.json
// Anything else, or any name outside [A-Za-z0-9_-] (versions may hold dots),
// is answered 404 without touching the disk. In generate mode a missing pack is
// made on request (PackGenerator), packs past the served count are 404, and the
// remote values document hands out that count as levels_count.
class ContentServer {
public:
    static constexpr const char* DefaultRemoteConfigPath = "/remote-config.json";
    // A few slow or silent clients must not hold every worker: each read waits at most this long,
    // and there are workers enough for many such clients at once.
    static constexpr int ReadTimeoutSeconds = 3;
    static constexpr std::size_t Workers = 48;

    explicit ContentServer(std::filesystem::path root,
                           std::string remoteConfigPath = DefaultRemoteConfigPath);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Generate mode; call before Start or Run.
    void EnableGeneration(PackGenerator::Options options);
    // Null unless in generate mode.
    const PackGenerator* Generator() const { return _generator.get(); }

    // Binds 127.0.0.1:port (0 picks a free one) and serves on a thread; gives
    // the bound port, or -1 when binding failed.
    int Start(int port);
    // Serves on the calling thread until Stop() is called from elsewhere.
    bool Run(int port);
    void Stop();
    int Port() const { return _port; }
    // Also receives analytics batches at POST /events and shows what they say at GET /dashboard
    // and /dashboard.json (before Start).
    void ServeEvents(std::shared_ptr<EventIngest> ingest);

private:
    void Route();
    int Bind(int port);
    void ServeGenerated(const std::string& lang, const std::string& version, int pack,
                        httplib::Response& res);
    void ServeRemoteValues(httplib::Response& res);

    std::filesystem::path _root;
    std::string _remoteConfigPath;
    std::unique_ptr<httplib::Server> _server;
    std::unique_ptr<PackGenerator> _generator;
    std::thread _thread;
    int _port = -1;
};

} // namespace Tools
