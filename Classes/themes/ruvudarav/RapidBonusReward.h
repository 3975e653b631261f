#pragma once

#include "themes/ruvudarav/RapidButtonPopup.h"
#include "themes/ruvudarav/RuvudAravRules.h"

#include <vector>

class RuvudAravGameLayer;

/// What the pepper pick won: the free spins, and whether the wins are doubled and scatters shown, each seen
/// or not by the timeline "idle%d" of its content (`RapidBonusRewardProm`). Its button, which answers half a
/// second after it opens, starts the free spins.
class RapidBonusReward : public Popup<RapidBonusReward, RapidButtonPopup> {
public:
    static constexpr PopupLayout kLayout{"RapidBonusReward", "RapidBonusReward"};

    void setMainLayer(RuvudAravGameLayer* screen);
    /// The third number is the screen's rapid count, which the popup does not show.
    void initWinInfo(std::vector<REPIDFIRE_CHOICE_ITEM> kinds, int extraSpins, int rapidCount, bool doubling);

    void bind(engine::LayoutBinder& layout) override;

private:
    void close() override;

    engine::RefPtr<engine::Node> m_first;
    engine::WeakPtr<RuvudAravGameLayer> m_screen;
    std::vector<REPIDFIRE_CHOICE_ITEM> m_kinds;
};
