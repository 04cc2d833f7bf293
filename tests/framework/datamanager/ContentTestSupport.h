#pragma once
// Shared by the content cache tests: temporary data and assets folders, the
// shipped cipher values, a real-time runtime and log capture.
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Files.h"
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

protected:
    void SetUp() override {
        Engine::Files::SetDataDir(_data.Path());
        Engine::Files::SetAssetsDir(_assets.Path());
        VxCore::Tools::CryptoTool::SetParameters(Cipher());
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error) _errors.push_back(text);
            if (level == Engine::Log::Level::Warning) _warnings.push_back(text);
        });
    }
    void TearDown() override {
        Engine::Log::ResetSink();
        VxCore::Tools::CryptoTool::ResetParameters();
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

    TempDir _data;
    TempDir _assets;
    Engine::Runtime _runtime{std::make_unique<Engine::SystemClock>()};
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};
