#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zizedarora/GameModeZizedArora.h"

/// ZizedArora's screen: the 9s of a reel full of them rouse, and a big wild stands over the reel (87). The
/// lines wait for it.
class ZizedAroraGameLayer : public ThemeScreenWith<GameModeZizedArora> {
public:
    static constexpr float kBigWildAfter = 1.2f;
    static constexpr float kLinesAfter = 2;

    ZizedAroraGameLayer();
    /// The big wilds, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

private:
    void playNineReels();
    void playSmallTigerAni();
    void symbol9ChangeBigWild();

    std::vector<int> m_vecBigWildCol;
};

using CCbLoaderZizedAroraGameLayer = engine::Loader<ZizedAroraGameLayer>;
