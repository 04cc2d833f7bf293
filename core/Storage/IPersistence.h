#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Ostrel::Storage {

// An object persisted whole, as JSON, under one key of the preference store.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    virtual bool JustCreate() const = 0;
    virtual void SetJustCreate(bool value) = 0;

    // The object graph that is written.
    virtual nlohmann::ordered_json Persistence() const = 0;
    // Replaces the object graph with one read as this object's own type; throws, changing
    // nothing, when the JSON does not read as that type.
    virtual void SetPersistence(const nlohmann::ordered_json& value) = 0;

    // Text form in log messages: the full type name.
    virtual std::string ToString() const;
};

} // namespace Ostrel::Storage
