#pragma once

#include "themes/fixedreel/FixedReelRules.h"

#include <vector>

/// Reriredu's rules: an election between two candidates over a round of free spins. The spin that awards the
/// round asks the player to back Quennel or Borsk (101). Through the round the fixed reel is wild on every
/// spin (the screen holds one big wild over it), and scatters or bonus symbols that it would cover are moved
/// onto a line that wins nothing; every free spin holds a vote round (62), in which the votes of the spin fly
/// into the vote box, and the last free spin holds the election (63). On the last free spin the backed
/// candidate may overtake with a few votes of its own symbol; an owed big win is written once, around the
/// backed candidate's symbol, on a free spin two to four from the end.
class RerireduRules : public FixedReelRules {
public:
    static constexpr auto kVoteRound = EFFECT_THEME_62;
    static constexpr auto kElection = EFFECT_THEME_63;
    static constexpr auto kCandidateChoice = EFFECT_THEME_101;
    /// The symbols of the two candidates' votes.
    static constexpr TAG_SYMBOL_TYPE kQuennelVote = SYMBOL_SCORE_8;
    static constexpr TAG_SYMBOL_TYPE kBorskVote = SYMBOL_SCORE_9;
    /// The most votes that the backed candidate gains to overtake.
    static constexpr int kMostOvertakingVotes = 6;
    /// The earliest and latest count of free spins left at which an owed big win is written.
    static constexpr int kEarliestBigWin = 4;
    static constexpr int kLatestBigWin = 2;

    /// What the rules read of the round around them, which the game sets before each step.
    struct Round {
        /// Borsk is backed (the game's choice flag); Quennel otherwise.
        bool borskBacked = false;
        /// The player has answered the choice of this round.
        bool choiceMade = false;
        /// The outcome control has given this round its one guaranteed line.
        bool guaranteedLineGiven = false;
    };
    void setRound(const Round& round) { m_round = round; }
    const Round& round() const { return m_round; }

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    int getQuennelVoteCount() const { return m_quennelVoteCount; }
    int getBorskVoteCount() const { return m_borskVoteCount; }
    /// Both counts back to 0, as the election's result closes.
    void resetVoteCount();
    /// The type of the backed candidate's votes, and of the other's.
    TAG_SYMBOL_TYPE backedType() const { return m_round.borskBacked ? kBorskVote : kQuennelVote; }
    TAG_SYMBOL_TYPE otherType() const { return m_round.borskBacked ? kQuennelVote : kBorskVote; }

    /// The big-win step and the vote step of a free spin; publishes the spin's vote cells (`voteCells`).
    void setInfoToMapByLevel(Spin& spin);
    /// First thing each spin: drops an armed big win outside free spins, and arms one while the outcome
    /// control owes it, drawing the count of free spins left at which it is written.
    void getIsInBigWin(const Spin& spin);
    void setBigWinInfo(Spin& spin);
    /// Writes one of the two big-win grids around the backed candidate's symbol and prices it.
    void addBigWinOneTimes(Spin& spin);
    /// Moves the scatters (on a spin that awards free spins) and bonus symbols (on one that starts the bonus)
    /// off the fixed reel onto lines that win nothing, and gives the cells on which a vote may land.
    std::vector<MatrixPos> resetScatterAndBonusPos(Spin& spin);
    /// Moves `count` cells, drawn, from the throw cells to the cells that turn wild at the stop.
    void setChangeSymbol(engine::Random& random, int count);
    /// A tie on the last free spin, which awards no more.
    bool isAddCandidate(const Spin& spin) const;
    /// A tie adds no vote.
    void changeAddCandidatePosInfo(std::vector<MatrixPos>& votes) const;
    /// On the last free spin, seven times in ten, lets a trailing backed candidate overtake.
    void setChoiceTypeWin(Spin& spin, std::vector<MatrixPos>& votes);
    /// Writes the votes that put the backed candidate one ahead, when they are few enough and have room.
    void changeAddChoiceTypeSetWin(Spin& spin, std::vector<MatrixPos>& votes);
    /// The cells on which overtaking votes may be written: those off the fixed reel that hold no scatter,
    /// bonus, wild or vote already, so that a new vote is seen and takes no award away.
    std::vector<MatrixPos> allowAddPosVec(const Spin& spin) const;
    std::vector<MatrixPos> getChangeToWildVec() const { return m_changeToWildVec; }
    int getChangeWildNumByLevel(const Spin& spin) const { return getChangeWildNum(spin); }
    /// A count drawn from the level table's "rand_change_to_wild_prob"; the spin itself turns none.
    int getChangeWildNum(const Spin& spin) const;

    /// The vote cells published by the last vote step (the game's list "choiceSymbolPosVec"); empty after a
    /// base spin.
    const std::vector<MatrixPos>& voteCells() const { return m_voteCells; }
    /// Whether the list was written since the game last took it.
    bool takeVoteCellsChanged();
    const std::vector<MatrixPos>& throwPosVec() const { return m_throwPosVec; }
    bool bigWinArmed() const { return m_isInBigWin; }
    int bigWinFreeSpin() const { return m_bigWinFreeSpin; }
    /// Sets the counts as a round in progress left them (the developer tools and tests).
    void setVoteCounts(int quennel, int borsk) {
        m_quennelVoteCount = quennel;
        m_borskVoteCount = borsk;
    }

private:
    void publish(std::vector<MatrixPos> votes);
    /// Takes every `type` off the grid and sets as many on one of the lines left, off the fixed reel.
    void relocate(Spin& spin, std::vector<std::vector<MatrixPos>>& lines, TAG_SYMBOL_TYPE type);

    Round m_round;
    std::vector<MatrixPos> m_changeSymbolPosVec;
    std::vector<MatrixPos> m_changeToWildVec;
    std::vector<MatrixPos> m_throwPosVec;
    std::vector<MatrixPos> m_voteCells;
    bool m_voteCellsChanged = false;
    int m_quennelVoteCount = 0;
    int m_borskVoteCount = 0;
    int m_bigWinFreeSpin = 0;
    bool m_isInBigWin = false;
};
