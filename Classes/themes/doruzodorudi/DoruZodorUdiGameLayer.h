#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/doruzodorudi/GameModeDoruZodorUdi.h"

/// DoruZodorUdi's screen: the small wilds on winning lines turn into the wilds of their multipliers (87), and
/// in free spins the big wild column shows its multiplier while the 7, 8 and 9 that raised it animate (88).
/// The lines wait for both. Free spins have no look of their own.
class DoruZodorUdiGameLayer : public ThemeScreenWith<GameModeDoruZodorUdi> {
public:
    /// After the small wilds: the big wild follows, or the lines and the next effect.
    static constexpr float kBigWildAfterSmallWilds = 1.0f;
    static constexpr float kLinesAfterSmallWilds = 1.5f;
    static constexpr float kLinesAfterBigWild = 1.0f;

    DoruZodorUdiGameLayer();
    /// The two multiplier effects, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

private:
    void playSmallWilds();
    void playBigWild();
    void play789Ani();
    void playSmallWildMultyAni();
    void playBigWildMultyAni();

    int m_fixCol = -1;
    int m_multy = 1;
    std::vector<MatrixPos> m_wildPos;
    std::vector<MatrixPos> m_789Pos;
    std::vector<int> m_wildMulty;
};

using CCbLoaderDoruZodorUdiGameLayer = engine::Loader<DoruZodorUdiGameLayer>;
