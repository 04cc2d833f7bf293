/*
 * Tells a caller whether a page can be fetched, either through a callback or as an awaitable built
 * on top of it. The awaitable clears a file-level flag, starts the request and polls that flag
 * until the callback has stored its outcome.
 */
#include "framework/Tools/NetworkExtension.h"

#include "engine/Core/TaskHelpers.h"
#include "engine/Io/Http.h"
#include "engine/Io/Settings.h"

namespace Ostrel::Core::Utils {
namespace {
bool m_hasResult = false;
bool m_result = false;
} // namespace

std::string NetworkExtension::GoogleUrl() { return Engine::Settings::Current().String("probe_url"); }

void NetworkExtension::CheckInternetConnection(std::function<void(bool)> action, std::string url) {
    if (url.empty()) {
        if (action) action(false);
        return;
    }
    Engine::Http::Get(std::move(url), TimeoutSeconds)
        ->OnComplete([action = std::move(action)](const auto& response) {
            if (action) action(response.Ok());
        });
}

Engine::Task<bool> NetworkExtension::CheckInternetConnectionAsync(std::string url) {
    // Cleared before the request starts, because an empty url answers inside the call itself; a
    // later reset would wipe that answer and the wait below would not end.
    m_hasResult = false;
    CheckInternetConnection(
        [](bool ok) {
            m_hasResult = true;
            m_result = ok;
        },
        std::move(url));
    // Awaited through a named local: GCC 12 mishandles temporaries with destructors in co_await.
    const auto answered = Engine::WaitWhileAsync([] { return !m_hasResult; });
    co_await answered;
    co_return m_result;
}

} // namespace Ostrel::Core::Utils
