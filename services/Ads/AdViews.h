#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/WithParts.h"
#include "services/Ads/AdFormat.h"

#include <functional>

namespace Services::Ads {

struct AdOverlayParts {
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::CanvasGroup> closeGroup;
    Engine::Ref<Engine::Button> skipButton;
};

// The full-screen advert of the stand-in mediation service: drawn above the whole scene, it takes
// every tap. A countdown runs for the advert's length; the close button works once it reaches 0;
// a rewarded advert also has a skip button that closes it without a reward.
class AdOverlay final : public Engine::WithParts<Engine::Component, AdOverlayParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AdOverlay>(*this); }

    static constexpr int SortingOrder = 30000;

    // Builds the overlay under the scene root.
    static AdOverlay& Create(AdFormat format, double seconds);

    // The countdown reached 0 (the advert was watched to its end).
    std::function<void()> Completed;
    // The player closed it: skipped is true for the skip button before the end.
    std::function<void(bool skipped)> Closed;

    AdFormat Format() const { return _format; }
    double Remaining() const { return _remaining; }
    bool CanClose() const { return _remaining <= 0; }
    // The back key: closes once allowed, like the close button.
    void BackPressed();

protected:
    void Update() override;

private:
    // The buttons' handlers, once the parts exist.
    void Wire();
    void ShowRemaining();

    AdFormat _format = AdFormat::Interstitial;
    double _length = 5;
    double _remaining = 5;
    int _shownSeconds = -1;
};

// The banner advert strip, across the top or the bottom of the screen above the scene.
class AdBanner final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AdBanner>(*this); }

    static constexpr float Height = 50;
    static AdBanner& Create(bool top);
};

} // namespace Services::Ads
