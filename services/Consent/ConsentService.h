#pragma once
#include "engine/Core/Object.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Settings;
}

namespace Services::Consent {

// Stand-in for the advertising-consent service: an update of the consent information answers
// after a latency with the configured outcome, says whether a consent form is required, and keeps
// the player's answer in a file of the data folder so that a later start does not ask again.
// Callbacks run on the frame loop, never inside the call that caused them.
class ConsentService final : public Engine::Object {
public:
    // What the next update reports: consent given or refused without a form (Enabled, Disabled),
    // an error, or no answer at all (Silent).
    enum class Outcome { Enabled, Disabled, Error, Silent };
    enum class Answer { Accepted, Declined };

    struct Options {
        bool formRequired = false;
        double latencySeconds = 0.5;
        Outcome outcome = Outcome::Enabled;
        // consent_form_required, consent_latency, consent_outcome ("enabled", "disabled", "error",
        // "silent").
        static Options FromSettings(const Engine::Settings& settings);
    };

    ConsentService(std::filesystem::path file, Options options);
    ~ConsentService() override;
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;

    static std::filesystem::path DefaultFile();
    static std::optional<Outcome> ParseOutcome(const std::string& text);

    // onDone with an empty text on success, the error otherwise; offline updates fail.
    void RequestConsentInfoUpdate(std::function<void(const std::string& error)> onDone);
    // After a successful update: a form must be shown (none answered on this device yet).
    bool IsConsentFormRequired() const;
    // The stored answer of the form, or the outcome of an update that needed no form.
    std::optional<Answer> ConsentAnswer() const;
    void StoreAnswer(Answer answer);
    // Forgets the stored answer: the next update asks again.
    void Reset();

    void SetOptions(Options options) { _options = options; }
    const Options& GetOptions() const { return _options; }

private:
    std::filesystem::path _file;
    Options _options;
    bool _updated = false;
    std::optional<Answer> _answer;
};

} // namespace Services::Consent
