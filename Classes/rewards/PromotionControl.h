#pragma once

#include "engine/scene/Layer.h"

/// Opens the lobby's promotions, each only when it is on offer. Add it to the lobby; it draws nothing.
class PromotionControl : public engine::Layer {
public:
    /// Settings key: the timed offer has been bought, and is never made again.
    static constexpr const char* kTimedOfferBoughtKey = "buy_saled_success";

    /// The popups are added to `owner`.
    static PromotionControl* create(engine::Node* owner);

    void showFirstPurchase();
    void showLimitPromotion();
    void showNormalPromotion();
    /// The first-purchase offer after a moment, unless there has just been an ad.
    void showAllPromotion();

private:
    engine::WeakPtr<engine::Node> m_owner;
};
