#pragma once
#include "engine/Core/Log.h"

#include <string>
#include <vector>

// Collects the errors logged while it lives; nothing logged reaches stderr.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error) errors.push_back(text);
        });
    }
    ~LogCapture() { Engine::Log::ResetSink(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
};
