#pragma once
#include "core/Storage/IPersistence.h"
#include "engine/Rx/Observable.h"

#include <string>

namespace Ostrel::Storage {

// Whole objects as JSON under one key each. The observables are one-shot: the value is
// delivered during the subscription.
class IStorage {
public:
    virtual ~IStorage() = default;
    // True when the store holds a non-empty text under the key.
    virtual Engine::Rx::Observable<bool> HasProperty(const std::string& propertyName) = 0;
    // Replaces the object's graph with the one stored under the key; false after a logged failure,
    // the object keeping its data.
    virtual Engine::Rx::Observable<bool> Load(IPersistence& loadingObject, const std::string& keyName) = 0;
    // Writes the object's graph under the key, without a flush.
    virtual void Save(const IPersistence& savingObject, const std::string& keyName) = 0;
};

} // namespace Ostrel::Storage
