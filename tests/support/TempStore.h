#pragma once
#include "engine/Io/Prefs.h"
#include "tests/support/TempDir.h"

#include <memory>

// A fresh preference store in a temporary folder of its own, the current store while it lives;
// the folder goes with it.
class TempStore {
public:
    TempStore() { Open(); }
    ~TempStore() { Engine::Prefs::SetCurrent(nullptr); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // Closes the store (unflushed changes are dropped, as on a crash) and opens the file again.
    void Reopen() {
        Engine::Prefs::SetCurrent(nullptr);
        _prefs.reset();
        Open();
    }
    Engine::Prefs* operator->() const { return _prefs.get(); }

private:
    void Open() {
        _prefs = std::make_unique<Engine::Prefs>(_dir / "prefs.db");
        Engine::Prefs::SetCurrent(_prefs.get());
    }

    TempDir _dir;
    std::unique_ptr<Engine::Prefs> _prefs;
};
