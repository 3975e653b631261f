#pragma once

#include "dialogs/CustomerLayer.h"
#include "tables/JackpotType.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Shows the jackpot that the tree's game has paid. After two seconds a touch closes it, which posts
/// `FeatureMessage::kBonusOver`.
class OrchardBonusGameJiesuan : public Popup<OrchardBonusGameJiesuan> {
public:
    static constexpr PopupLayout kLayout{"OrchardNewJackpotOver", "OrchardNewJackpotOver"};

    void setJackpotWinData(std::int64_t win, JACKPOT_TYPE tier);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch&) override;
    void remove() override;

private:
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Sprite> m_tierSprite;
    bool m_canTouch = false;
};
