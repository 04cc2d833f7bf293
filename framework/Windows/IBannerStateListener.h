#pragma once

namespace VxCore::Windows {

// Told by every opening window whether the banner advert may show while it is on screen.
class IBannerStateListener {
public:
    virtual ~IBannerStateListener() = default;
    virtual void UpdateBannerState(bool bannerEnabled) = 0;
};

} // namespace VxCore::Windows
