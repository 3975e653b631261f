#pragma once

#include "jackpots/popups/JackpotPopup.h"

/// The grand jackpot. It counts once it is up, and then a touch closes it. It posts `kMsgGrandClosed`.
class JackpotGrandWinLayer : public Popup<JackpotGrandWinLayer, JackpotPopup> {
public:
    static constexpr PopupLayout kLayout{"JackpotGrandWinLayer", "Orchard_JackpotGrandWinLayer"};

    void setGrandCoinNum(std::int64_t amount) { m_amount = amount; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch&) override;
    void remove() override;

private:
    void setLabCoin(std::int64_t coins) override;
    void onCounted() override { playTimeline("stop"); }
    /// Plays "back", and leaves when it ends.
    void playEndAni();

    bool m_closing = false;
};
