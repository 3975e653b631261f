#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/rapid/RapidJackpotPanel.h"

/// RuvudArav's jackpot ladder: one ladder of five rows, "lab_jp_range_5" to "_9", each its tier of the
/// machine's pool at the bet in play, under the title in "node_title"; "mask1" to "mask5" cover the rows the
/// bet cannot win, and a raised bet that opens rows says so with a sound.
class RuvudAravJackPotLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static RuvudAravJackPotLayer* create();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// A ladder row was won: n is its tier + 1, and the row's timeline is "jackPot%d" with 6 - n.
    void playJackPotAnima(int n);
    /// The panel's own idle show.
    void playAnima() { playTimeline("actionframe"); }

    const RapidJackpotPanel& ladder() const { return m_ladder; }

private:
    void createTitle();

    RapidJackpotPanel m_ladder{*this, {{"", ""}}, {.unlockSound = "ruvudarav_jp_unlock.mp3"}};
    engine::RefPtr<engine::Node> m_titleNode;
    bool m_titled = false;
};
