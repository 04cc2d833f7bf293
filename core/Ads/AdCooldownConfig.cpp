/*
 * Lists the rule's length as an instance member, pairing m_cooldown with a field built on
 * "ad_cooldown_value"; entries already in the list stay.
 */
#include "core/Ads/AdCooldownConfig.h"

#include "core/Ads/CooldownRemoteField.h"
#include "core/RemoteConfigs/InstanceMember.h"

namespace Ostrel::Core::Ads {

void AdCooldownConfig::AppendInstanceMembers(
    std::vector<Modules::Core::Scripts::RemoteConfigs::InstanceMember>& members) {
    members.push_back(Modules::Core::Scripts::RemoteConfigs::Member(
        "m_cooldown", m_cooldown, std::make_shared<CooldownRemoteField>("ad_cooldown_value", true)));
}

} // namespace Ostrel::Core::Ads
