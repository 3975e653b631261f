#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/taobao/GameModeTaobao.h"

#include <vector>

/// Taobao's screen: a landed scatter sends flying wilds to every cell of its reel or its row, which turn
/// into wilds showing their scores; the lines wait for them.
class TaobaoGameLayer : public OwnEffectsScreenWith<TaobaoGameLayer, GameModeTaobao> {
public:
    /// The wilds that a sweep flies at least; a longer line makes more.
    static constexpr int kFlyingWilds = 5;
    /// The wild that a sweep flies and leaves, with its score in the label of this tag.
    static constexpr const char* kSpecialLayout = "Socre_Taobao_Special.ccbi";
    static constexpr int kScoreLabelTag = 2;

    /// Its own effects, each holding the spin's lines back until it has played: the sweep.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    /// The wilds' scores are part of the spin's win, credited with its lines: to the balance, or in free
    /// spins to the round, once either way.
    std::int64_t winBeforeLines() const override { return rules().rules().sweepWin(); }

    const std::vector<engine::WeakPtr<SymbolSpriteUnit>>& flyingWilds() const { return m_flyingWilds; }

private:
    void playSweep();
    void copyFromRules();

    void playScatterAni();
    void moveScatterAni();
    void runMoveAni(SymbolSpriteUnit* flying, const MatrixPos& target);
    void playChangeToWildAni();
    /// The n-th flying wild, made when the line is longer than any before.
    SymbolSpriteUnit* flyingWild(std::size_t index);

    std::vector<MatrixPos> m_changeWildPos;
    MatrixPos m_scatterPos = TaobaoRules::kNoCell;
    TaobaoChangeWildDir m_dir = TAOBAO_DIR_NONE;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_flyingWilds;
    std::vector<float> m_wildScores;
};

using CCbLoaderTaobaoGameLayer = engine::Loader<TaobaoGameLayer>;
