#pragma once
#include "engine/Core/Task.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// HTTP over libcurl's multi interface, polled once per frame by a hook of the
// current Engine::Runtime (Stage::Input): nothing here blocks a frame, and
// completion callbacks run on the main thread from the frame loop.
// file:// URLs go through the same path and complete on the next poll.
namespace Engine::Http {

class Client; // the process-wide transfer engine (Http.cpp)

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,     // unreachable, refused, time-out, missing file
    ProtocolError,       // the peer answered with an HTTP status >= 300 (redirects are not followed)
    DataProcessingError, // the answer could not be read (malformed, too large)
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    long status = 0;   // HTTP status; 0 when there was none
    std::string body;  // raw bytes, also for error statuses
    std::string error; // human-readable cause when not Success
    bool Ok() const { return result == HttpResult::Success; }
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// One transfer. Kept alive by the HTTP client until it completes, so callers
// may drop their handle.
class Request {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    const std::string& Url() const { return _url; }
    bool Done() const { return _response.result != HttpResult::InProgress; }
    const HttpResponse& Response() const { return _response; }
    // Called once when the transfer completes, from the frame loop; a callback
    // added after completion is called at once.
    void OnComplete(Callback callback);

    explicit Request(std::string url) : _url(std::move(url)) {}

private:
    friend class Client;
    void Complete(HttpResponse response);

    std::string _url;
    HttpResponse _response;
    std::vector<Callback> _callbacks;
};

using RequestPtr = std::shared_ptr<Request>;

// timeoutSeconds bounds the whole transfer; 0 means no limit. When it runs
// out the transfer is cut and reports ConnectionError.
RequestPtr Get(std::string url, double timeoutSeconds);
RequestPtr Post(std::string url, std::string body, Headers headers, double timeoutSeconds);

// The same requests as tasks; awaiting code resumes at the Stage::Routines
// after completion. The task never faults: failures are in the response.
Task<HttpResponse> GetAsync(std::string url, double timeoutSeconds);
Task<HttpResponse> PostAsync(std::string url, std::string body, Headers headers, double timeoutSeconds);

// Whether the device has a network now. While the gate says no, every transfer but a
// file:// read fails at the next poll as a ConnectionError, as in flight mode. Empty (the
// default): always. The headless harness ties it to its scripted network ("online on|off").
void SetNetworkGate(std::function<bool()> gate);

// Advances transfers and completes finished ones. The frame loop calls it;
// code without a runtime (tools) may call it directly.
void Poll();
std::size_t PendingCount();

// For a frame loop with nothing else to do: blocks until a transfer has news (data on its
// sockets, one of its time-outs) or timeoutSeconds pass; returns at once without transfers.
// Nothing else of this module may run meanwhile, except InterruptWait, which any thread may
// call to end the wait early (a wait that has not begun yet then returns at once).
void WaitForActivity(double timeoutSeconds);
void InterruptWait();

} // namespace Engine::Http
