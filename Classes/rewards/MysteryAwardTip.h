#pragma once

#include "rewards/MysteryAward.h"
#include "rewards/Privileges.h"

/// Grants the mystery award of the player's level as it loads, and shows it. Its opener decides that one is
/// due; on a machine the opener must be the machine screen, whose effects it resumes.
class MysteryAwardTip : public Popup<MysteryAwardTip, MysteryPopup> {
public:
    static constexpr PopupLayout kLayout{"mysteryawardtip_layer", "MysteryAwardTip"};
    /// Settings key: the award level that was granted last.
    static constexpr const char* kGrantedLevelKey = "get_mysteryaward_level";

    /// The one that is on stage, or null.
    static MysteryAwardTip* Instance();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void grant(int row);
    void onPress(engine::Node* button) override;
    void funcCallback() override;

    rewards::SpriteRef m_picture;
    rewards::LabelRef m_amountLabel;
    PrizeKind m_kind = PrizeKind::Coins;
};
