/*
 * Combines a stored answer with the configured outcome of an update. The constructor reads the
 * file once, and from then on _answer is what the queries use. A successful update sets _updated
 * and, if no form is required, fills a missing answer from the outcome. Otherwise
 * IsConsentFormRequired turns true until StoreAnswer records a choice in memory and on disk.
 */
#include "services/Consent/ConsentService.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"

#include <algorithm>
#include <fstream>

namespace Services::Consent {
namespace {

constexpr const char* AcceptedText = "accepted";
constexpr const char* DeclinedText = "declined";

std::optional<ConsentService::Answer> ReadAnswer(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    // A missing or empty file fails the extraction and counts as unanswered, as does an unknown
    // word further down.
    if (!(in >> text)) return std::nullopt;
    if (text == AcceptedText) return ConsentService::Answer::Accepted;
    if (text == DeclinedText) return ConsentService::Answer::Declined;
    return std::nullopt;
}

bool Reachable() {
    const auto& reachability = Engine::DeviceServices::Current().reachability;
    return reachability && reachability->IsReachable();
}

} // namespace

ConsentService::Options ConsentService::Options::FromSettings(const Engine::Settings& settings) {
    Options options;
    options.formRequired = settings.Bool("consent_form_required", options.formRequired);
    // A negative latency is raised to 0.
    options.latencySeconds = std::max(0.0, settings.Double("consent_latency", options.latencySeconds));
    options.outcome = ParseOutcome(settings.String("consent_outcome", "enabled")).value_or(Outcome::Enabled);
    return options;
}

std::optional<ConsentService::Outcome> ConsentService::ParseOutcome(const std::string& text) {
    if (text == "enabled") return Outcome::Enabled;
    if (text == "disabled") return Outcome::Disabled;
    if (text == "error") return Outcome::Error;
    if (text == "silent") return Outcome::Silent;
    return std::nullopt;
}

// _file is declared before _answer and so is initialised first; ReadAnswer depends on that order.
ConsentService::ConsentService(std::filesystem::path file, Options options)
    : _file(std::move(file)), _options(options), _answer(ReadAnswer(_file)) {}

ConsentService::~ConsentService() = default;

std::filesystem::path ConsentService::DefaultFile() { return Engine::Files::DataDir() / "consent.txt"; }

void ConsentService::RequestConsentInfoUpdate(std::function<void(const std::string& error)> onDone) {
    // No timer is started here, so onDone is not called and a caller that needs to go on must keep
    // its own time limit.
    if (_options.outcome == Outcome::Silent) return;
    Engine::Timer::After(*this, _options.latencySeconds, [this, onDone = std::move(onDone)] {
        // Reachability and outcome are examined when the timer fires, so a change made during the
        // wait counts; the latency was fixed at the start.
        if (!Reachable()) return onDone("network unavailable");
        if (_options.outcome == Outcome::Error) return onDone("consent information could not be updated");
        _updated = true;
        // An existing answer wins over the outcome. One filled in here stays in memory and is not
        // written to the file, so the next start derives it anew.
        if (!_answer && !_options.formRequired)
            _answer = _options.outcome == Outcome::Disabled ? Answer::Declined : Answer::Accepted;
        onDone({});
    });
}

bool ConsentService::IsConsentFormRequired() const { return _updated && !_answer && _options.formRequired; }

std::optional<ConsentService::Answer> ConsentService::ConsentAnswer() const { return _answer; }

void ConsentService::StoreAnswer(Answer answer) {
    // Set before writing, so the choice holds for this run even if the file cannot be written.
    _answer = answer;
    std::ofstream out(_file, std::ios::trunc);
    out << (answer == Answer::Accepted ? AcceptedText : DeclinedText) << '\n';
    if (!out) Engine::Log::Error("consent answer cannot be stored in " + _file.string());
}

void ConsentService::Reset() {
    _answer.reset();
    _updated = false;
    std::error_code ec;
    // The error-code overload keeps a file that cannot be removed from raising an exception.
    std::filesystem::remove(_file, ec);
}

} // namespace Services::Consent
