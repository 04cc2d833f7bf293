// Remote values: every remote-field parser and the remote-config document reader take any text
// without crashing, and an accepted value written back as JSON is accepted again.
#include "core/RemoteConfigs/Attributes/Firebase/RemoteBoolField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteEnumField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteFloatField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntListField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteStringField.h"
#include "engine/Core/Log.h"
#include "services/Cloud/RemoteConfigClient.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
using namespace Modules::Core::Scripts::RemoteConfigs;
using namespace Modules::Core::Scripts::RemoteConfigs::Attributes;

// Gives the enum field below two names to map to values.
enum class Side { Top = 1, Bottom = 2 };

// One field of each parser kind, built on the first call and reused by every later run.
const std::vector<std::unique_ptr<RemoteField>>& Fields() {
    static const auto fields = [] {
        std::vector<std::unique_ptr<RemoteField>> all;
        all.push_back(std::make_unique<Firebase::RemoteBoolField>("b"));
        all.push_back(std::make_unique<Firebase::RemoteIntField>("i"));
        all.push_back(std::make_unique<Firebase::RemoteFloatField>("f"));
        all.push_back(std::make_unique<Firebase::RemoteStringField>("s"));
        all.push_back(std::make_unique<Firebase::RemoteIntListField>("l"));
        all.push_back(std::make_unique<Firebase::RemoteEnumField>(
            "e", EnumType::Of<Side>({{"Top", Side::Top}, {"Bottom", Side::Bottom}})));
        return all;
    }();
    return fields;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression sets the silent sink and yields true; being static, it does so once per
    // process.
    static const bool quiet = (Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {}), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    for (const auto& field : Fields()) {
        std::any value;
        // Refusing the text is a valid result, so the field is just skipped.
        if (!field->TryParse(text, value)) continue;
        std::any again;
        // Only acceptance is checked here: the two values are not compared.
        if (!field->TryParse(field->ToJson(value), again)) std::abort();
    }

    // The client gets a request function that answers at once with the input as a successful
    // response, so no network is involved. It captures text by reference, which works because text
    // is declared before the client and outlives it.
    Services::Cloud::RemoteConfigClient client([&text](auto done) {
        Engine::Http::HttpResponse response;
        response.result = Engine::Http::HttpResult::Success;
        response.body = text;
        done(response);
    });
    const auto fetch = client.FetchAsync(0);
    // The answer arrives inside the call, so a fetch still pending here is an error.
    if (!fetch.IsCompleted()) std::abort();
    // A faulted fetch is an accepted way to refuse a document. Otherwise the values are activated
    // and then read as a number and as a flag; the results do not matter, only that reading them
    // does not crash.
    if (!fetch.IsFaulted()) {
        client.ActivateAsync();
        (void)client.GetLong("levels_count");
        (void)client.GetBoolean("flag");
    }
    return 0;
}
