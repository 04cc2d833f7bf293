#pragma once
// Shared by the content cache tests: temporary data and assets folders, the
// shipped cipher values in the settings, a real-time runtime and log capture.
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"
#include "framework/Tools/CryptoTool.h"
#include "framework/Tools/CryptoToolInternal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

class ContentTest : public ::testing::Test {
public:
    static VxCore::Tools::CipherParameters Cipher() {
        return {"qtrnw@pv_47", "movkedu215673b94", "5162tw97bex28pmd"};
    }
    // The given settings with the shipped cipher added: the content cache reads its cipher from there.
    static Engine::Settings WithCipher(const Engine::Settings& settings) {
        const auto cipher = Cipher();
        const auto quoted = [](const std::string& value) { return '"' + value + '"'; };
        return settings.With("cache_password", quoted(cipher.password))
            .With("cache_salt", quoted(cipher.salt))
            .With("cache_iv", quoted(cipher.vector));
    }
    // Replaces the current settings in the middle of a test, keeping the cipher.
    static void SetSettings(const Engine::Settings& settings) {
        Engine::Settings::SetCurrent(WithCipher(settings));
    }

protected:
    void SetUp() override {
        Engine::Files::SetDataDir(_data.Path());
        Engine::Files::SetAssetsDir(_assets.Path());
        _settings = Engine::Settings::Current();
        Engine::Settings::SetCurrent(WithCipher(_settings));
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error) _errors.push_back(text);
            if (level == Engine::Log::Level::Warning) _warnings.push_back(text);
        });
    }
    void TearDown() override {
        Engine::Log::ResetSink();
        Engine::Settings::SetCurrent(_settings);
    }

    // Real-time frames until done; the bound only guards against a hang.
    bool TickUntil(const std::function<bool()>& done, double seconds = 10) {
        const double end = _runtime.RealTime() + seconds;
        while (!done() && _runtime.RealTime() < end) {
            _runtime.Tick();
            usleep(1000);
        }
        return done();
    }
    // Frames for a while, for things that must not happen.
    void TickFor(double seconds) {
        TickUntil([] { return false; }, seconds);
    }

    static std::string Read(const std::filesystem::path& file) {
        return Engine::Files::ReadText(file).value_or("");
    }
    static std::string Deciphered(const std::filesystem::path& file) {
        return VxCore::Tools::CryptoTool::Decrypt(Read(file));
    }
    static void WriteEnciphered(const std::filesystem::path& file, const std::string& text) {
        Engine::Files::WriteText(file, VxCore::Tools::CryptoTool::Encrypt(text));
    }

    Engine::Settings _settings; // as the test found them, given back at its end
    TempDir _data;
    TempDir _assets;
    Engine::Runtime _runtime{std::make_unique<Engine::SystemClock>()};
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};
