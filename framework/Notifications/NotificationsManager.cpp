#include "framework/Notifications/NotificationsManager.h"

namespace VxCore {

void NotificationsManager::Init() { _initialized = true; }

} // namespace VxCore
