#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/zoriru/GameModeZoriru.h"

#include <array>

class SymbolSpriteUnit;

/// Zoriru's screen. A spin that wins free spins opens the roulette of the chosen symbol (102), whose unit
/// lands on the middle reel's top cell; through the free spins a fixed unit of that symbol stands over every
/// cell that fixed (38), until the round ends.
class ZoriruGameLayer : public OwnEffectsScreenWith<ZoriruGameLayer, GameModeZoriru> {
public:
    static constexpr int kUnitReels = 6;
    static constexpr int kUnitRows = 7;

    /// Its own effects.
    static std::vector<OwnEffect> ownEffects();

    void clearFixUnitFreeSpinOver() override;
    /// The lines show as the reels stop, under the roulette too: neither of its effects holds them back.
    void setDisplayVaildLine() override { displayValidLine(); }

    /// The layout of a fixed unit: "Socre_<machine>_<number - type>.ccbi".
    static std::string getChoiceSymbolFileName(int number, int type);
    /// Where the symbol of the first fixed cell stands, in the world.
    engine::Vec2 getFirstFixUnitPos();
    /// The roulette's unit lands: the first fixed cell gets its unit, unless it has one.
    void addMiddleChoiceUnit();

    /// The fixed unit over a cell, or null.
    SymbolSpriteUnit* fixUnit(const MatrixPos& cell) const;
    int fixUnitCount() const;

private:
    // 102: the roulette.
    void addChoiceSymbolLayer();
    // 38: the cells fixed on this spin.
    void getNewFixSymbolVec();
    void playFixSymbolAni();

    /// Lays a unit of the chosen symbol over the cell and plays its timeline.
    void addFixUnit(const MatrixPos& cell, int timeline);
    static std::size_t unitIndex(const MatrixPos& cell) {
        return static_cast<std::size_t>(cell.y * kUnitRows + cell.x);
    }
    static bool inTable(const MatrixPos& cell) {
        return cell.x >= 0 && cell.x < kUnitRows && cell.y >= 0 && cell.y < kUnitReels;
    }

    std::array<engine::RefPtr<SymbolSpriteUnit>, kUnitReels * kUnitRows> m_fixUnits{};
    std::vector<MatrixPos> m_vecNewFixSymbolPos;
};

using CCbLoaderZoriruGameLayer = engine::Loader<ZoriruGameLayer>;
