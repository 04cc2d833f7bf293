/*
 * Checks how texts from the remote configuration become typed values: a text within the value's
 * rules is parsed, and one outside them gives the default and a warning. A table of readings runs
 * through one parameterised test, whose log sink counts the warnings. The defaults of the
 * addresses and the list of accepted hosts come from the current settings, so these must be in
 * place before Parse is called. Settings and log sink are global and are put back after use.
 */
#include "framework/RemoteConfig/RemoteValues.h"

#include "engine/Core/Log.h"
#include "engine/Io/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using namespace VxCore;

struct Reading {
    const RemoteValue* value;
    std::string remote;
    RemoteValue::Default expected;
    bool refused;
    // GoogleTest finds this function through the argument's type and names the failing reading
    // with it, instead of dumping the struct's bytes.
    friend void PrintTo(const Reading& r, std::ostream* os) {
        *os << r.value->Key() << " = \"" << r.remote << '"';
    }
};

// The pointer cast gives null for a value that is not a whole number, which leads on to the text
// branch; there the reference cast throws if the value is of neither kind.
RemoteValue::Default Read(const Reading& r) {
    if (const auto* number = dynamic_cast<const RemoteInt*>(r.value)) return number->Parse(r.remote);
    return dynamic_cast<const RemoteText&>(*r.value).Parse(r.remote);
}

// Limits differ by value: 0 is a valid hint count but not a valid number of lives. Surrounding
// spaces and quotes are dropped. For addresses the host is compared whole and without regard to
// case, and the port is ignored: 8090 passes although the settings say 8080, while a listed host
// that is only the beginning of a longer name, or stands before an @, gives the default.
const std::vector<Reading> Readings = {
    {&RemoteValues::CountLives, "4", 4, false},
    {&RemoteValues::CountLives, "0", 3, true},
    {&RemoteValues::CountLives, "-3", 3, true},
    {&RemoteValues::CountLives, "2.5", 3, true},
    {&RemoteValues::CountHint, "0", 0, false},
    {&RemoteValues::CountHint, "-100", 5, true},
    {&RemoteValues::CountHintForReward, "0", 1, true},
    {&RemoteValues::LevelsCount, "0", 300, true},
    {&RemoteValues::LevelsCount, "450", 450, false},
    {&RemoteValues::AdsInterDelay, " 90 ", 90, false},
    {&RemoteValues::LevelsVersion, "", std::string("1.0"), true},
    {&RemoteValues::LevelsVersion, "\"2.0\"", std::string("2.0"), false},
    {&RemoteValues::AdsInterIgnore, "", std::string(), false},
    {&RemoteValues::LevelsUrl, "http://127.0.0.1:8090/QX/", std::string("http://127.0.0.1:8090/QX/"), false},
    {&RemoteValues::LevelsUrl, "HTTPS://CDN.QUADRIX.TEST/QX/", std::string("HTTPS://CDN.QUADRIX.TEST/QX/"),
     false},
    {&RemoteValues::LevelsUrl, "http://elsewhere.example/QX/", std::string("http://127.0.0.1:8080/QX/"),
     true},
    {&RemoteValues::LevelsUrl, "http://127.0.0.1.elsewhere.example/",
     std::string("http://127.0.0.1:8080/QX/"), true},
    {&RemoteValues::LevelsUrl, "http://127.0.0.1@elsewhere.example/",
     std::string("http://127.0.0.1:8080/QX/"), true},
    {&RemoteValues::LevelsUrl, "file:///etc/passwd", std::string("http://127.0.0.1:8080/QX/"), true},
    {&RemoteValues::TermsLink, "javascript:alert(1)", std::string("http://127.0.0.1:8080/terms.html"), true},
};

class RemoteValueReadings : public ::testing::TestWithParam<Reading> {
protected:
    void SetUp() override {
        Engine::Settings::SetCurrent(Engine::Settings::FromText(
            R"({"content_server_url": "http://127.0.0.1:8080/", "terms_url": "http://127.0.0.1:8080/terms.html",
                "remote_url_hosts": "127.0.0.1, cdn.quadrix.test"})",
            "test"));
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string&) {
            if (level == Engine::Log::Level::Warning) ++warnings;
        });
    }
    void TearDown() override {
        Engine::Log::ResetSink();
        Engine::Settings::SetCurrent(Engine::Settings());
    }
    int warnings = 0;
};

TEST_P(RemoteValueReadings, OutOfRangeOrForeignValuesGiveTheDefaultWithAWarning) {
    const auto& reading = GetParam();
    EXPECT_EQ(Read(reading), reading.expected);
    EXPECT_EQ(warnings, reading.refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(RemoteValues, RemoteValueReadings, ::testing::ValuesIn(Readings));

TEST(RemoteValues, ARefusedTextIsReportedOnceNotOnEveryRead) {
    int warnings = 0;
    Engine::Log::SetSink([&](Engine::Log::Level, const std::string&) { ++warnings; });
    // No row of the table uses -7 for this value, so its single report cannot have been used up by
    // another test.
    RemoteValues::CountLives.Parse("-7");
    RemoteValues::CountLives.Parse("-7");
    EXPECT_EQ(warnings, 1);
    Engine::Log::ResetSink();
}

TEST(RemoteValues, WithoutAHostListOnlyTheDefaultsHostIsAccepted) {
    // With no host list in the settings, the host of the default address is the only one accepted;
    // port 9000 still passes because ports are not compared.
    Engine::Settings::SetCurrent(
        Engine::Settings::FromText(R"({"content_server_url": "http://127.0.0.1:8080/"})", "test"));
    Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
    EXPECT_EQ(RemoteValues::ContentUrl.Parse("http://127.0.0.1:9000/img/"), "http://127.0.0.1:9000/img/");
    EXPECT_EQ(RemoteValues::ContentUrl.Parse("http://cdn.quadrix.test/img/"),
              "http://127.0.0.1:8080/storage/images/");
    Engine::Log::ResetSink();
    Engine::Settings::SetCurrent(Engine::Settings());
}

} // namespace
