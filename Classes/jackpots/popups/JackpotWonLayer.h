#pragma once

#include "jackpots/popups/JackpotPopup.h"

/// The jackpot popup of most link machines; put it in the middle of the window. Its button works from the
/// start, and cuts the count short. It posts `kMsgWonClosed`.
class JackpotWonLayer : public JackpotPopup {
public:
    /// With this source type it posts `kMsgRouletteOver` instead.
    static constexpr int kFromRoulette = 1;
    static constexpr const char* kMsgRouletteOver = "lightingroulette_over";

    /// Reads the layout of the machine in play.
    static JackpotWonLayer* create(engine::Node* owner, JACKPOT_TYPE tier);

    void setWinAndType(std::int64_t win, JACKPOT_TYPE tier);
    int getSourceType() const { return m_sourceType; }
    void setSourceType(int type) { m_sourceType = type; }

    void bind(engine::LayoutBinder& layout) override;

private:
    /// Two machines name their timelines differently, and fit the amount into a box.
    static bool getIsAnimationNewNameLevel();

    void setLabCoin(std::int64_t coins) override;
    void onCountStep() override;
    void playEntry(JACKPOT_TYPE tier);
    void buttonClick();
    void overAni();
    void overEnd();

    engine::RefPtr<engine::Node> m_range;
    JACKPOT_TYPE m_tier = JACKPOT_MINI;
    int m_sourceType = 0;
    bool m_pressed = false;
};
