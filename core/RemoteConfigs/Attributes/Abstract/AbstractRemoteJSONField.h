#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

// A non-blank JSON text that reads as ObjectType (through its from_json); the JSON null gives no
// object. Value: std::optional<ObjectType>. Included only by assets that have such a field.
template <typename ObjectType> class AbstractRemoteJSONField : public RemoteField {
public:
    using Value = std::optional<ObjectType>;

    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override {
        const auto document = nlohmann::json::parse(stringValue, nullptr, false);
        if (document.is_discarded()) return false; // also empty and blank texts
        if (document.is_null()) {
            convertedValue = Value();
            return true;
        }
        try {
            convertedValue = Value(document.template get<ObjectType>());
        } catch (const nlohmann::json::exception&) {
            return false;
        }
        return true;
    }

    std::string ToJson(const std::any& value) const override {
        const auto& object = std::any_cast<const Value&>(value);
        return object ? nlohmann::json(*object).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                      : "null";
    }

protected:
    AbstractRemoteJSONField(std::string name, bool applySuffix) : RemoteField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
