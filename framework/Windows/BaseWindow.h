#pragma once
#include "engine/Scene/Component.h"

#include <functional>
#include <string>

namespace VxCore::Windows {

using WindowCallback = std::function<void()>;

// A screen: the component at the root of a screen-sized subtree, created from the
// template named after its class and driven by the WindowManager.
class BaseWindow : public Engine::Component {
public:
    // Whether the banner advert may show while this window is open.
    virtual bool BannerEnabled() const { return false; }
    // The opening presentation; runs openCallback when it has finished.
    virtual void OpenInternal(WindowCallback openCallback);
    // This window is the top of the stack again because the one above was closed.
    virtual void Activate() {}
    // Deactivates the window's object, then runs closeCallback.
    virtual void Hide(WindowCallback closeCallback);
    // What the back key does while this window is on top.
    virtual void BackButtonActionHandler() = 0;

    // Activates the object, runs the opening presentation and tells the ad placements whether
    // the banner may show.
    void Open(WindowCallback openCallback);
    // The simple class name ("MainWindow"), also the name of its template.
    std::string TypeName() const;
};

} // namespace VxCore::Windows
