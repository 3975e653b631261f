#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/sun/GameModeSun.h"

#include <array>

/// Sun's screen: the three travelling wilds of the free spins are units of their own over the reels, one a
/// row. After each free spin (41) a unit whose wild won stays and plays in the lines as its cell; the others
/// roll one reel to the left. When the free spins end the units go back to the last reel, hidden.
class SunGameLayer : public ThemeScreenWith<GameModeSun> {
public:
    static constexpr int kUnitZOrder = 10000;
    static constexpr float kStayingNext = 0.3f;
    static constexpr float kRollSeconds = 1.8f;

    /// The travelling wilds, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void hideUnitAndReset() override;
    /// The measuring tools move the wilds as the effect would.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    /// The unit of a row, or null.
    SymbolSpriteUnit* unit(int row) const { return m_units.at(static_cast<std::size_t>(row)).get(); }
    const std::vector<int>& movingUnits() const { return m_moving; }
    const std::vector<int>& heldUnits() const { return m_held; }

private:
    void createSpecialUnit();
    void playTravel();
    void addUnitToLineAni();
    void fixSpecialUnit();
    void replaceUnitSpecial();
    /// The stopped cell of a row on a reel, in the npc layer's space.
    engine::Vec2 placeOnNpc(int row, int reel) const;

    std::array<MatrixPos, SunRules::kTravellers> m_positions{};
    std::vector<int> m_moving;
    std::vector<int> m_held;
    std::array<engine::RefPtr<SymbolSpriteUnit>, SunRules::kTravellers> m_units;
};

using CCbLoaderSunGameLayer = engine::Loader<SunGameLayer>;
