#pragma once

#include "themes/ruvudarav/RapidCountedWin.h"

class GameMainLayer;

/// A result for the end of RuvudArav's free spins: counts the round's win up from 0 beside the spins played,
/// and on collect pays it, lets the screen leave its free-spin look and goes on with its effects. The machine
/// ends its rounds with the common result, so nothing in play opens this one; `./dev open` does.
class RuvudAravFreeSpinOver : public Popup<RuvudAravFreeSpinOver, RapidCountedWin> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravFreeSpinOver", "RuvudAravFreeSpinOver"};

    /// Opens it in the middle of the machine's screen for a round's win and its spins.
    static RuvudAravFreeSpinOver* show(GameMainLayer* screen, std::int64_t totalWin, int freeSpins);

    void setMainLayer(GameMainLayer* screen) { m_screen = screen; }

    void onEnter() override;

private:
    std::string_view closingTimeline() const override { return "end"; }
    void close() override;

    engine::WeakPtr<GameMainLayer> m_screen;
};
