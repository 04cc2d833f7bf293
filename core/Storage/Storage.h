#pragma once
#include "core/Storage/IStorage.h"

namespace Ostrel::Storage {

// IStorage over the application's preference store; stateless, one shared instance.
class Storage final : public IStorage {
public:
    Engine::Rx::Observable<bool> HasProperty(const std::string& propertyName) override;
    Engine::Rx::Observable<bool> Load(IPersistence& loadingObject, const std::string& keyName) override;
    void Save(const IPersistence& savingObject, const std::string& keyName) override;
};

} // namespace Ostrel::Storage
