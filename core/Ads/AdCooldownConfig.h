/*
 * Holds the id, advert type and length of one cooldown rule and answers the base's getters from
 * them. The id is also the remote key's suffix, so rules that share an id share a key.
 */
#pragma once
#include "core/Ads/AbstractAdCooldownConfig.h"

namespace Ostrel::Core::Ads {

// One cooldown rule; its remote key is "ad_cooldown_value_" + its id.
class AdCooldownConfig : public AbstractAdCooldownConfig {
public:
    AdCooldownConfig() = default;
    AdCooldownConfig(std::string id, Modules::Core::Platform::Enum::AdType type, float cooldown)
        : m_id(std::move(id)), m_adsType(type), m_cooldown(cooldown) {}

    std::string RemoteFieldSuffix() const override { return m_id; }
    std::string Id() const override { return m_id; }
    Modules::Core::Platform::Enum::AdType AdsType() const override { return m_adsType; }
    float Cooldown() const override { return m_cooldown; }

    std::string m_id;
    Modules::Core::Platform::Enum::AdType m_adsType = Modules::Core::Platform::Enum::AdType::Inter;
    // In seconds, as AdCooldown passes it to Timer::After; zero or less completes at once.
    float m_cooldown = 60.0f;

protected:
    void AppendInstanceMembers(
        std::vector<Modules::Core::Scripts::RemoteConfigs::InstanceMember>& members) override;
};

} // namespace Ostrel::Core::Ads
