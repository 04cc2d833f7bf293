/*
 * Gives windows their basic opening and closing, without animation unless a subclass overrides the
 * virtual steps.
 */
#include "framework/Windows/BaseWindow.h"

#include "engine/Scene/GameObject.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Windows/WindowManager.h"

#include <typeinfo>

namespace VxCore::Windows {

void BaseWindow::OpenInternal(WindowCallback openCallback) {
    if (openCallback) openCallback();
}

void BaseWindow::Hide(WindowCallback closeCallback) {
    gameObject().SetActive(false);
    if (closeCallback) closeCallback();
}

void BaseWindow::Open(WindowCallback openCallback) {
    gameObject().SetActive(true);
    OpenInternal(std::move(openCallback));
    // Runs as soon as the presentation has been started; an animated window may still be opening
    // at this point.
    Ads::VxAdsManager::UpdateBannerState(BannerEnabled());
}

// typeid on the dereferenced object gives the most derived class, so a subclass gets its own name.
std::string BaseWindow::TypeName() const { return WindowManager::SimpleTypeName(typeid(*this)); }

} // namespace VxCore::Windows
