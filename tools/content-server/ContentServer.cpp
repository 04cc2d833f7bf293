/*
 * Serves level packs, localization, images and the remote config over HTTP on the loopback
 * address. The constructor sets the limits and registers the routes; each pack or config request
 * then goes to the generator if there is one, and to files under the root if not. Generation and
 * event routes are to be switched on before the server starts, since worker threads read that
 * state without a lock. Start runs the loop on a thread of its own and Run on the caller's, while
 * Stop, which the destructor also calls, ends the loop and joins the thread.
 */
#include "tools/content-server/ContentServer.h"
#include "tools/content-server/Dashboard.h"

#include "tools/content-server/EventIngest.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

namespace Tools {
namespace {

// The parentheses make each use a capture group, so the handlers find the parts by number. Neither
// a dot nor a slash is accepted, so a name is a single path part.
constexpr const char* Name = "([A-Za-z0-9_-]{1,64})";
// A version is a name that may hold dots but never starts with one, so ".." can't pass.
constexpr const char* Version = "([A-Za-z0-9_-][A-Za-z0-9._-]{0,63})";

// Tells whether the file lies under the root once links and ".." are resolved. The weak form of
// canonical also accepts paths that do not exist yet. For the root /srv, /srv/QX/a gives "QX/a"
// and passes, while /srv2/a gives "../srv2/a" and fails, because whole path parts are compared. An
// error counts as outside.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::error_code ec;
    const auto canonicalRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    const auto canonicalFile = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    const auto rel = canonicalFile.lexically_relative(canonicalRoot);
    return !rel.empty() && *rel.begin() != "..";
}

void ServeFile(const std::filesystem::path& root, const std::filesystem::path& relative, const char* type,
               httplib::Response& res) {
    const auto file = root / relative;
    std::error_code ec;
    // A path outside the root gets the same answer as a missing file. With the error code passed
    // in, a failed lookup gives false instead of throwing.
    if (!Inside(root, file) || !std::filesystem::is_regular_file(file, ec)) {
        res.status = 404;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    res.set_content(body.str(), type);
}

} // namespace

ContentServer::ContentServer(std::filesystem::path root, std::string remoteConfigPath)
    : _root(std::move(root)), _remoteConfigPath(std::move(remoteConfigPath)),
      _server(std::make_unique<httplib::Server>()) {
    // Idle keep-alive connections would hold Stop() back; one request a connection is plenty here.
    _server->set_keep_alive_timeout(1);
    _server->set_keep_alive_max_count(1);
    _server->set_read_timeout(ReadTimeoutSeconds);
    _server->set_write_timeout(ReadTimeoutSeconds);
    // The server owns the queue it is handed.
    _server->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    Route();
}

// The loop's thread uses this object, and destroying a std::thread that is still joinable ends the
// program, so it is joined before the members go.
ContentServer::~ContentServer() { Stop(); }

void ContentServer::Route() {
    const std::string name = Name;
    const std::string version = Version;
    // Addresses are joined from bases that may end in "/" and parts that start
    // with one ("/QX//EN/1.0/3.json"), so runs of slashes are accepted.
    _server->Get("/+QX/+" + name + "/+" + version + "/+([0-9]{1,6})\\.json",
                 [this](const httplib::Request& req, httplib::Response& res) {
                     // Asked on each request, as generation is enabled only after the routes
                     // exist. The groups are language, version and pack number; at most six digits
                     // keep std::stoi in range.
                     if (_generator)
                         return ServeGenerated(req.matches[1].str(), req.matches[2].str(),
                                               std::stoi(req.matches[3].str()), res);
                     // The digits are used as typed: "03" looks for 03.json, while the generator
                     // would be given 3.
                     ServeFile(_root,
                               std::filesystem::path("QX") / req.matches[1].str() / req.matches[2].str() /
                                   (req.matches[3].str() + ".json"),
                               "application/json", res);
                 });
    _server->Get("/+QX/+" + name + "/+localization\\.json", [this](const httplib::Request& req,
                                                                   httplib::Response& res) {
        ServeFile(_root, std::filesystem::path("QX") / req.matches[1].str() / "localization.json",
                  "application/json", res);
    });
    _server->Get(
        "/+storage/+images/+" + name + "\\.png", [this](const httplib::Request& req, httplib::Response& res) {
            ServeFile(_root, std::filesystem::path("storage/images") / (req.matches[1].str() + ".png"),
                      "image/png", res);
        });
    _server->Get(_remoteConfigPath, [this](const httplib::Request&, httplib::Response& res) {
        if (_generator) return ServeRemoteValues(res);
        ServeFile(_root, "remote-config.json", "application/json", res);
    });
}

void ContentServer::ServeEvents(std::shared_ptr<EventIngest> ingest) {
    // Must come before the next line, which moves the pointer away and leaves it empty.
    AddDashboardRoutes(*_server, ingest->File());
    AddEventRoute(*_server, std::move(ingest));
}

void ContentServer::EnableGeneration(PackGenerator::Options options) {
    _generator = std::make_unique<PackGenerator>(_root, std::move(options));
}

void ContentServer::ServeGenerated(const std::string& lang, const std::string& version, int pack,
                                   httplib::Response& res) {
    const auto file = _root / "QX" / lang / version / (std::to_string(pack) + ".json");
    // The path of the pack is held to the same root rule as a served file, before the generator is
    // asked. No text, for either reason, becomes a 404.
    auto text = Inside(_root, file) ? _generator->Pack(lang, version, pack) : std::nullopt;
    if (!text) {
        res.status = 404;
        return;
    }
    res.set_content(std::move(*text), "application/json");
}

void ContentServer::ServeRemoteValues(httplib::Response& res) {
    // The root's document, if any, with the served count as levels_count.
    std::ifstream in(_root / "remote-config.json", std::ios::binary);
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so
    // the next line replaces it with an empty one, as it does for a document that is an array or a
    // plain value.
    auto values = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json::object();
    if (!values.is_object()) values = nlohmann::json::object();
    // Written as a string, not a number, and it replaces any count in the file.
    values["levels_count"] = std::to_string(_generator->GetOptions().levelsCount);
    res.set_content(values.dump(), "application/json");
}

// Port 0 asks the system for a free port and returns the one chosen. The result is the bound port,
// or -1 on failure.
int ContentServer::Bind(int port) {
    if (port == 0) return _server->bind_to_any_port("127.0.0.1");
    return _server->bind_to_port("127.0.0.1", port) ? port : -1;
}

// Binds on the calling thread, so a port that is taken is reported before any thread exists and
// the caller learns the real port number.
int ContentServer::Start(int port) {
    _port = Bind(port);
    if (_port < 0) return -1;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop() that comes before the loop runs would be lost, so return only once it does.
    while (!_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return _port;
}

// Blocks the caller until the loop is stopped; returns false at once if the port cannot be bound.
bool ContentServer::Run(int port) {
    _port = Bind(port);
    return _port >= 0 && _server->listen_after_bind();
}

// Stopping makes the listening call return, and only then can the join finish. There is no thread
// to join after Run or on a second call, so the destructor can follow an explicit Stop.
void ContentServer::Stop() {
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

} // namespace Tools
