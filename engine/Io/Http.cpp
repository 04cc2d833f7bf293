#include "engine/Io/Http.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/TaskCompletionSource.h"

#include <curl/curl.h>

#include <map>
#include <utility>

namespace Engine::Http {
namespace {

// A larger answer is refused rather than let a broken peer exhaust memory.
constexpr std::size_t MaxBodyBytes = 64u << 20;

struct Transfer {
    RequestPtr request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    bool tooLarge = false;

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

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

HttpResult Classify(CURLcode code, long status, bool tooLarge) {
    if (tooLarge) return HttpResult::DataProcessingError;
    switch (code) {
    case CURLE_OK:
        return status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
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
    std::size_t Pending() const { return _transfers.size() + _offline.size(); }
    void SetNetworkGate(std::function<bool()> gate) { _networkGate = std::move(gate); }

private:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    ~Client() {
        for (auto& [easy, transfer] : _transfers)
            curl_multi_remove_handle(_multi, easy);
        _transfers.clear();
        curl_multi_cleanup(_multi);
    }

    void EnsureHook();
    static void Configure(Transfer& transfer, const std::string& url, double timeoutSeconds);

    CURLM* _multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
    // Refused for want of a network; completed at the next poll, like any failure.
    std::vector<RequestPtr> _offline;
    std::function<bool()> _networkGate;
    // The hook's lambda owns a token; an expired token means its runtime is gone.
    std::weak_ptr<void> _hookToken;
    Runtime* _hookRuntime = nullptr;
};

void Client::Configure(Transfer& t, const std::string& url, double timeoutSeconds) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Only the configured address is ever contacted: no redirects, and no proxy
    // taken from the environment.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000 + 0.5));
}

RequestPtr Client::Start(std::string url, const std::string* postBody, const Headers& headers,
                         double timeoutSeconds) {
    auto request = std::make_shared<Request>(std::move(url));
    if (_networkGate && !request->Url().starts_with("file:") && !_networkGate()) {
        _offline.push_back(request);
        EnsureHook();
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        request->Complete({HttpResult::ConnectionError, 0, {}, "cannot create a transfer"});
        return request;
    }
    Configure(*transfer, request->Url(), timeoutSeconds);
    for (const auto& [name, value] : headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (postBody) {
        curl_easy_setopt(transfer->easy, CURLOPT_POST, 1L);
        curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, postBody->data());
    }
    if (curl_multi_add_handle(_multi, transfer->easy) != CURLM_OK) {
        request->Complete({HttpResult::ConnectionError, 0, {}, "cannot queue the transfer"});
        return request;
    }
    CURL* key = transfer->easy;
    _transfers.emplace(key, std::move(transfer));
    EnsureHook();
    return request;
}

void Client::EnsureHook() {
    if (!Runtime::HasCurrent()) return;
    Runtime& runtime = Runtime::Current();
    if (!_hookToken.expired() && _hookRuntime == &runtime) return;
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    _hookRuntime = &runtime;
    runtime.AddHook(Stage::Input, [token] { Client::Instance().Poll(); });
}

void Client::Poll() {
    for (auto& request : std::exchange(_offline, {}))
        request->Complete({HttpResult::ConnectionError, 0, {}, "no network"});
    if (_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(_multi, &running);

    std::vector<std::pair<RequestPtr, HttpResponse>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = _transfers.find(message->easy_handle);
        if (it == _transfers.end()) continue;
        Transfer& t = *it->second;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        const CURLcode code = message->data.result;
        HttpResponse response;
        response.result = Classify(code, status, t.tooLarge);
        response.status = status;
        response.body = std::move(t.received);
        if (t.tooLarge)
            response.error = "response larger than " + std::to_string(MaxBodyBytes) + " bytes";
        else if (code != CURLE_OK)
            response.error = curl_easy_strerror(code);
        else if (status >= 400)
            response.error = "HTTP status " + std::to_string(status);
        finished.emplace_back(std::move(t.request), std::move(response));
        curl_multi_remove_handle(_multi, t.easy);
        _transfers.erase(it);
    }
    // Callbacks run after the bookkeeping so they may start new requests.
    for (auto& [request, response] : finished)
        request->Complete(std::move(response));
}

void Request::OnComplete(Callback callback) {
    if (Done())
        callback(_response);
    else
        _callbacks.push_back(std::move(callback));
}

void Request::Complete(HttpResponse response) {
    _response = std::move(response);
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
    return Client::Instance().Start(std::move(url), nullptr, {}, timeoutSeconds);
}

RequestPtr Post(std::string url, std::string body, Headers headers, double timeoutSeconds) {
    return Client::Instance().Start(std::move(url), &body, headers, timeoutSeconds);
}

namespace {
Task<HttpResponse> AsTask(const RequestPtr& request) {
    TaskCompletionSource<HttpResponse> completion;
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

void SetNetworkGate(std::function<bool()> gate) { Client::Instance().SetNetworkGate(std::move(gate)); }

void Poll() { Client::Instance().Poll(); }

std::size_t PendingCount() { return Client::Instance().Pending(); }

} // namespace Engine::Http
