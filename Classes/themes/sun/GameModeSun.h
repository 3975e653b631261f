#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/sun/SunRules.h"

/// Sun's rules in play, with the travelling wilds that its screen moves.
class GameModeSun : public GameModeWith<SunRules> {
public:
    /// The travelling wilds have no effect of their own to set: the screen plays them through effect 41.
    void setSpecialSymbolEffect() {}
    /// A fixed big-wild reel that the machine keeps for its callers; nothing of its own reads it.
    virtual int getFixBigWildCol() const { return m_fixBigWildCol; }
    virtual void setFixBigWildCol(int reel) { m_fixBigWildCol = reel; }

private:
    int m_fixBigWildCol = 0;
};
