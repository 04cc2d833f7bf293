/*
 * Runs HTTP requests on the frame loop through one libcurl multi handle. Get and Post only queue a
 * request; the next Poll passes it to Begin, which sets up a curl handle, and then advances the
 * running transfers, collects the finished ones and calls their callbacks. Starting a request also
 * installs an Input-stage hook on the current runtime that does the polling; without a runtime,
 * Poll must be called directly. The async functions wrap the same requests in tasks. The queue and
 * the transfer map have no lock, so start and poll requests on one thread.
 */
#include "engine/Io/Http.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/TaskCompletionSource.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine::Http {
namespace {

// A larger answer is refused rather than let a broken peer exhaust memory.
constexpr std::size_t MaxBodyBytes = 64u << 20;

// libcurl is loaded on the first poll rather than linked: it brings two dozen libraries (TLS,
// Kerberos, LDAP) whose loading would otherwise delay the first frame of every start.
struct CurlApi {
    // The types come from curl's own declarations, so calls are still checked by the compiler
    // although the addresses are looked up at run time. A new entry here also needs its bind line
    // in Curl.
    decltype(&curl_global_init) global_init;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// The loaded library, or null (logged once) when it cannot be loaded.
const CurlApi* Curl() {
    // The initializer runs once, so a failed load is remembered too and not tried again.
    static const CurlApi* api = []() -> const CurlApi* {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        static CurlApi loaded{};
        bool complete = lib != nullptr;
        // One missing symbol makes the whole library count as unavailable. Code that holds a
        // non-null CurlApi can therefore call its members without testing them.
        const auto bind = [&](auto& fn, const char* name) {
            fn = lib ? reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name)) : nullptr;
            complete = complete && fn;
        };
        bind(loaded.global_init, "curl_global_init");
        bind(loaded.multi_init, "curl_multi_init");
        bind(loaded.multi_cleanup, "curl_multi_cleanup");
        bind(loaded.multi_add_handle, "curl_multi_add_handle");
        bind(loaded.multi_remove_handle, "curl_multi_remove_handle");
        bind(loaded.multi_perform, "curl_multi_perform");
        bind(loaded.multi_info_read, "curl_multi_info_read");
        bind(loaded.multi_poll, "curl_multi_poll");
        bind(loaded.multi_wakeup, "curl_multi_wakeup");
        bind(loaded.easy_init, "curl_easy_init");
        bind(loaded.easy_cleanup, "curl_easy_cleanup");
        bind(loaded.easy_setopt, "curl_easy_setopt");
        bind(loaded.easy_getinfo, "curl_easy_getinfo");
        bind(loaded.easy_strerror, "curl_easy_strerror");
        bind(loaded.slist_append, "curl_slist_append");
        bind(loaded.slist_free_all, "curl_slist_free_all");
        if (!complete) {
            Log::Error(std::string("HTTP is not available: cannot load libcurl.so.4") +
                       (lib ? "" : std::string(": ") + dlerror()));
            return nullptr;
        }
        // curl requires its global setup before other calls, so it happens before the table is
        // handed out.
        loaded.global_init(CURL_GLOBAL_DEFAULT);
        return &loaded;
    }();
    return api;
}

// A request waiting for the next poll to start.
struct Queued {
    RequestPtr request;
    // None means GET; an empty string is still a POST, with an empty body.
    std::optional<std::string> postBody;
    Headers headers;
    // Zero or less sets no time limit on the transfer.
    double timeoutSeconds;
};

// One running transfer and what curl uses while it runs. Curl keeps the object's address for
// Receive, so the object must not move; the map holds it through a unique_ptr for that reason. It
// must be taken off the multi handle before it is destroyed.
struct Transfer {
    RequestPtr request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    bool tooLarge = false;

    ~Transfer() {
        // Curl() can't be null here, since Begin creates transfers only once the library is
        // loaded. Both calls accept null, so a partly set up transfer is cleaned up as well.
        Curl()->slist_free_all(headers);
        Curl()->easy_cleanup(easy);
    }
};

// Called by curl for each piece of the body, after any decompression. The limit is checked before
// appending, so received holds at most MaxBodyBytes: exactly 67108864 bytes pass, one more ends
// the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->received.size() + bytes > MaxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // aborts the transfer with CURLE_WRITE_ERROR
    }
    transfer->received.append(data, bytes);
    return bytes;
}

// Redirects are never followed, so a 3xx carries no content either.
bool IsFailureStatus(long status) { return status >= 300; }

HttpResult Classify(CURLcode code, long status, bool tooLarge) {
    if (tooLarge) return HttpResult::DataProcessingError;
    switch (code) {
    case CURLE_OK:
        return IsFailureStatus(status) ? HttpResult::ProtocolError : HttpResult::Success;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_OUT_OF_MEMORY:
        return HttpResult::DataProcessingError;
    default:
        return HttpResult::ConnectionError;
    }
}

} // namespace

// The process-wide transfer engine: one curl multi handle, polled by a hook of
// the current runtime.
class Client {
public:
    static Client& Instance() {
        static Client client;
        return client;
    }

    RequestPtr Start(std::string url, const std::string* postBody, const Headers& headers,
                     double timeoutSeconds);
    void Poll();
    std::size_t Pending() const { return _transfers.size() + _queued.size(); }
    void Wait(double timeoutSeconds) {
        // With requests still queued, waiting would hold up their start, so the caller gets
        // control back to poll first. Running transfers also imply that _multi exists.
        if (_transfers.empty() || !_queued.empty()) return;
        // Rounding up keeps a short wait from turning into none: 0.0004 s is 0.4 ms and becomes 1.
        // The cap of one hour keeps the value within int.
        const double ms = std::clamp(timeoutSeconds * 1000, 0.0, 3600e3);
        Curl()->multi_poll(_multi, nullptr, 0, static_cast<int>(std::ceil(ms)), nullptr);
    }
    // Ends a wait in progress, or makes the next one return at once. Before the first transfer
    // there is no handle and nothing to wake.
    void Interrupt() {
        if (_multi) Curl()->multi_wakeup(_multi);
    }
    void SetNetworkGate(std::function<bool()> gate) { _networkGate = std::move(gate); }

private:
    Client() = default;
    // Curl wants handles removed from the multi handle before either is cleaned up, hence the
    // three steps in this order. Requests still running are dropped without a completion.
    ~Client() {
        if (!_multi) return;
        for (auto& [easy, transfer] : _transfers)
            Curl()->multi_remove_handle(_multi, easy);
        _transfers.clear();
        Curl()->multi_cleanup(_multi);
    }

    void EnsureHook();
    void Begin(Queued queued);
    static void Configure(Transfer& transfer, const std::string& url, double timeoutSeconds);

    std::vector<Queued> _queued;
    // Created by the first Begin that finds the library loaded; null until then.
    CURLM* _multi = nullptr;
    // Keyed by the curl handle, because that is what a completion message identifies.
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
    std::function<bool()> _networkGate;
    // The hook's lambda owns a token; an expired token means its runtime is gone.
    std::weak_ptr<void> _hookToken;
    // Used for comparison only and not dereferenced, so it may outlive its runtime.
    Runtime* _hookRuntime = nullptr;
};

void Client::Configure(Transfer& t, const std::string& url, double timeoutSeconds) {
    CURL* e = t.easy;
    Curl()->easy_setopt(e, CURLOPT_URL, url.c_str());
    Curl()->easy_setopt(e, CURLOPT_PRIVATE, &t);
    Curl()->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Receive);
    Curl()->easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    Curl()->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl()->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Only the configured address is ever contacted: no redirects, and no proxy
    // taken from the environment.
    Curl()->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    Curl()->easy_setopt(e, CURLOPT_PROXY, "");
    Curl()->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Adding 0.5 rounds to the nearest millisecond: 0.0126 s gives 13.1, cut to 13.
    if (timeoutSeconds > 0)
        Curl()->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000 + 0.5));
}

RequestPtr Client::Start(std::string url, const std::string* postBody, const Headers& headers,
                         double timeoutSeconds) {
    auto request = std::make_shared<Request>(std::move(url));
    // The body is copied because the caller's string may be gone by the time the next poll sends
    // it.
    Queued queued{request, postBody ? std::optional<std::string>(*postBody) : std::nullopt, headers,
                  timeoutSeconds};
    _queued.push_back(std::move(queued));
    EnsureHook();
    // The transfer starts at the next poll, and file:// ones complete there.
    if (Runtime::HasCurrent()) Runtime::Current().RequestFrame();
    return request;
}

void Client::Begin(Queued queued) {
    const RequestPtr& request = queued.request;
    // The gate is asked when a request starts, not when it is queued. file: URLs need no network
    // and pass without asking.
    if (_networkGate && !request->Url().starts_with("file:") && !_networkGate()) {
        request->Complete({HttpResult::ConnectionError, 0, {}, "no network"});
        return;
    }
    const CurlApi* curl = Curl();
    // If creating the handle fails, the next request tries again, unlike a failed library load.
    if (curl && !_multi) _multi = curl->multi_init();
    if (!curl || !_multi) {
        request->Complete({HttpResult::ConnectionError, 0, {}, "HTTP is not available"});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = curl->easy_init();
    // Like the other early exits, this one completes the request, so listeners and waiting tasks
    // still get an answer.
    if (!transfer->easy) {
        request->Complete({HttpResult::ConnectionError, 0, {}, "cannot create a transfer"});
        return;
    }
    Configure(*transfer, request->Url(), queued.timeoutSeconds);
    for (const auto& [name, value] : queued.headers)
        transfer->headers = curl->slist_append(transfer->headers, (name + ": " + value).c_str());
    // Curl does not copy the list, so the Transfer owns it until the handle is cleaned up.
    if (transfer->headers) curl->easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (queued.postBody) {
        curl->easy_setopt(transfer->easy, CURLOPT_POST, 1L);
        // The size must be set before the body. Curl copies as many bytes as it was told, and
        // without a size it would stop at the first zero byte.
        curl->easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE,
                          static_cast<curl_off_t>(queued.postBody->size()));
        // The copying variant is needed because queued is destroyed when this function returns.
        curl->easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, queued.postBody->data());
    }
    if (curl->multi_add_handle(_multi, transfer->easy) != CURLM_OK) {
        request->Complete({HttpResult::ConnectionError, 0, {}, "cannot queue the transfer"});
        return;
    }
    // Read before the move leaves transfer empty.
    CURL* key = transfer->easy;
    _transfers.emplace(key, std::move(transfer));
}

void Client::EnsureHook() {
    if (!Runtime::HasCurrent()) return;
    Runtime& runtime = Runtime::Current();
    // The address alone is not enough, since a new runtime can be created where an old one was;
    // the expired token shows that the old hook is gone. A live token with another address means a
    // different runtime is current, which needs its own hook.
    if (!_hookToken.expired() && _hookRuntime == &runtime) return;
    // The number is irrelevant; only the token's lifetime counts. After this function the lambda
    // holds the last owner, so the weak pointer expires together with the hook.
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    _hookRuntime = &runtime;
    runtime.AddHook(Stage::Input, [token] { Client::Instance().Poll(); });
}

void Client::Poll() {
    // Completions of requests that cannot start run after the queue is taken, so they may queue more.
    for (auto& queued : std::exchange(_queued, {}))
        Begin(std::move(queued));
    // Past this point at least one transfer exists, which means that the library is loaded and
    // _multi is set.
    if (_transfers.empty()) return;
    const CurlApi& curl = *Curl();
    int running = 0;
    // Does the work that is possible now and returns without waiting for the network.
    curl.multi_perform(_multi, &running);

    std::vector<std::pair<RequestPtr, HttpResponse>> finished;
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = _transfers.find(message->easy_handle);
        if (it == _transfers.end()) continue;
        Transfer& t = *it->second;
        long status = 0;
        curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Read now, because removing the handle below invalidates the message.
        const CURLcode code = message->data.result;
        HttpResponse response;
        // A failure keeps its status and the body received so far, so a listener can still read
        // the text of an error page.
        response.result = Classify(code, status, t.tooLarge);
        response.status = status;
        response.body = std::move(t.received);
        if (t.tooLarge)
            response.error = "response larger than " + std::to_string(MaxBodyBytes) + " bytes";
        else if (code != CURLE_OK)
            response.error = curl.easy_strerror(code);
        else if (IsFailureStatus(status))
            response.error = "HTTP status " + std::to_string(status);
        finished.emplace_back(std::move(t.request), std::move(response));
        // The handle has to leave _multi first, since erase destroys the Transfer and with it the
        // handle.
        curl.multi_remove_handle(_multi, t.easy);
        _transfers.erase(it);
    }
    if (!finished.empty() && Runtime::HasCurrent()) Runtime::Current().RequestFrame();
    // Callbacks run after the bookkeeping so they may start new requests.
    for (auto& [request, response] : finished)
        request->Complete(std::move(response));
}

// On a finished request the callback runs inside this call, and an exception from it reaches the
// caller; otherwise it waits for Complete.
void Request::OnComplete(Callback callback) {
    if (Done())
        callback(_response);
    else
        _callbacks.push_back(std::move(callback));
}

void Request::Complete(HttpResponse response) {
    _response = std::move(response);
    // Taking the list out first lets a callback register further callbacks without disturbing the
    // loop.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) {
        try {
            callback(_response);
        } catch (const std::exception& e) {
            // One faulty listener must not stop the frame loop or the other listeners.
            Log::Error("HTTP " + _url + ": completion callback failed: " + e.what());
        }
    }
}

RequestPtr Get(std::string url, double timeoutSeconds) {
    // The null body is what makes this a GET.
    return Client::Instance().Start(std::move(url), nullptr, {}, timeoutSeconds);
}

RequestPtr Post(std::string url, std::string body, Headers headers, double timeoutSeconds) {
    return Client::Instance().Start(std::move(url), &body, headers, timeoutSeconds);
}

namespace {
Task<HttpResponse> AsTask(const RequestPtr& request) {
    TaskCompletionSource<HttpResponse> completion;
    // The lambda's copy of completion keeps the source alive until the answer comes. Failures are
    // also delivered as a normal result, so the awaiting code has to check response.result.
    request->OnComplete([completion](const HttpResponse& response) { completion.SetResult(response); });
    return completion.Task();
}
} // namespace

Task<HttpResponse> GetAsync(std::string url, double timeoutSeconds) {
    return AsTask(Get(std::move(url), timeoutSeconds));
}

Task<HttpResponse> PostAsync(std::string url, std::string body, Headers headers, double timeoutSeconds) {
    return AsTask(Post(std::move(url), std::move(body), std::move(headers), timeoutSeconds));
}

// Affects requests that have not begun, including those already queued; an empty function removes
// the gate.
void SetNetworkGate(std::function<bool()> gate) { Client::Instance().SetNetworkGate(std::move(gate)); }

void Poll() { Client::Instance().Poll(); }

// Counts queued requests as well as running ones, so a request shows up here before its first
// poll.
std::size_t PendingCount() { return Client::Instance().Pending(); }

// Only waits; the progress and the callbacks come with the next Poll.
void WaitForActivity(double timeoutSeconds) { Client::Instance().Wait(timeoutSeconds); }

void InterruptWait() { Client::Instance().Interrupt(); }

} // namespace Engine::Http
