#pragma once
#include "core/Storage/IPersistenceExtensions.h"
#include "core/Storage/IStorage.h"
#include "engine/Core/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Modules::Core::Scripts::Model {

// A T persisted under the full name of T. T needs a parameterless constructor and to_json /
// from_json usable with nlohmann::ordered_json.
template <typename T> class DataModel : public Ostrel::Storage::IPersistence {
public:
    DataModel() : SavePath(Ostrel::Storage::IPersistenceExtensions::FullTypeName(typeid(T))) {}

    bool JustCreate() const override { return _justCreate; }
    void SetJustCreate(bool value) override { _justCreate = value; }
    bool Loaded() const { return _loaded; }

    const std::shared_ptr<Ostrel::Storage::IStorage>& Storage() const { return _storage; }
    void SetStorage(std::shared_ptr<Ostrel::Storage::IStorage> storage) { _storage = std::move(storage); }

    nlohmann::ordered_json Persistence() const override { return nlohmann::ordered_json(Data); }
    void SetPersistence(const nlohmann::ordered_json& value) override { Data = value.template get<T>(); }

    // Reads the stored data, or writes the defaults when nothing is stored; Loaded either way.
    void Load() {
        if (!RequireStorage()) return;
        _storage->HasProperty(SavePath).Subscribe([this](bool stored) {
            if (stored)
                _storage->Load(*this, SavePath);
            else
                Save();
            _loaded = true;
        });
    }

    void Save() {
        if (RequireStorage()) _storage->Save(*this, SavePath);
    }

    std::string SavePath;
    T Data{};

private:
    bool RequireStorage() const {
        if (!_storage) Engine::Log::Error("DataModel " + SavePath + " has no storage");
        return _storage != nullptr;
    }

    bool _justCreate = false;
    bool _loaded = false;
    std::shared_ptr<Ostrel::Storage::IStorage> _storage;
};

} // namespace Modules::Core::Scripts::Model
