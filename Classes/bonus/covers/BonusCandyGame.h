#pragma once

#include "bonus/covers/CoverPickGame.h"

/// The cover pick whose top cover collects the rest of its row, and which marks a pick at once.
class BonusCandyGame : public NamedBonusGame<BonusCandyGame, CoverPickGame> {
public:
    static const Row kRow;

    /// Scales a row's covers with the window's width.
    static void setScaleImageNode(engine::Node& menu);

private:
    bool setUp() override;
    void showPick(int row, int cover) override;
    void playEndSound() override {}

    void enableCovers(int row, bool enabled);
    /// Lights up everything that the top cover has collected.
    void reloadSprType(int row);
    /// Greys the numbers that were missed.
    void reloadScoreColor(int row, int pickedCover);
};
