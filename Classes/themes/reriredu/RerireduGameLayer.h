#pragma once

#include "machine/screen/ScreenHooks.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/ThemeScreen.h"
#include "themes/fixedreel/FixedBigWild.h"
#include "themes/reriredu/GameModeReriredu.h"
#include "themes/reriredu/RerireduPopups.h"

#include <vector>

/// Reriredu's screen, the election machine. The spin that awards free spins asks the player to back a
/// candidate (101) and shows the vote box on the machine; the round's first vote round (62) stands the backed
/// candidate's big wild over the fixed reel, and every vote round flies the spin's votes from their cells
/// into the box, beside its count; the last free spin opens the election's result (63), which pays the
/// round's win once more when the backed candidate won.
class RerireduGameLayer : public ThemeScreenWith<GameModeReriredu> {
public:
    static constexpr float kFirstFlightAfter = 1.0f;
    static constexpr float kFlightSeconds = 1.2f;
    static constexpr float kQueueAfterFlights = 1.5f;
    static constexpr float kCollectAfter = 0.7f;
    static constexpr float kCountAfter = 1.2f;
    static constexpr int kCountZOrder = 1010;
    static constexpr int kTopCollectLevel = 2;

    RerireduGameLayer();
    ~RerireduGameLayer() override;

    /// The candidate choice, the vote rounds and the election, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void showGameAnima() override;
    void playGameAnima() override {}
    void setDisplayVaildLine() override;
    void actionDoneSetGameBgAnima() override { m_bigWild.reelsStopped(); }
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;
    /// The big wild rests while a free spin's effects play.
    virtual void hideGameAnima();

    const FixedBigWild& bigWild() const { return m_bigWild; }
    RerireduVoteCountLayer* voteCountLayer() const { return m_voteCountLayer.get(); }
    const std::vector<MatrixPos>& votePosVec() const { return m_votePosVec; }
    int collectLevel() const { return m_collectLevel; }
    int collectTimes() const { return m_collectTimes; }
    void playCarmerSound() {}

private:
    void beginEffect();
    void showChoice();
    void showVoteRound();
    void showElection();

    void showChoiceCandidateLayer();
    void createVoteNumLayer();
    void showVoteNumLayer();
    void showCandidateWinLayer();
    void playToFixBigWildInElection();
    void playVoteFlyAnima();
    void playCollectAnima();
    void flyVote(const MatrixPos& cell, engine::Vec2 target);

    FixedBigWild m_bigWild{*this};
    engine::RefPtr<engine::Node> m_voteFlyNode;
    std::vector<MatrixPos> m_votePosVec;
    engine::RefPtr<engine::Node> m_voteNumNode;
    engine::RefPtr<RerireduVoteCountLayer> m_voteCountLayer;
    int m_shownQuennelVotes = 0;
    int m_shownBorskVotes = 0;
    int m_collectLevel = 0;
    int m_collectTimes = 0;
};

using CCbLoaderRerireduGameLayer = engine::Loader<RerireduGameLayer>;
