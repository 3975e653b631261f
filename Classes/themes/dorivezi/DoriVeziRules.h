#pragma once

#include "outcome/SpinRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The values of the level table that DoriVezi's free-spin options switch: two pay-symbol weights and the
/// big-symbol schedules.
struct DoriVeziProbs {
    int symbolProb8 = 0; ///< "comm_symbol_prob_8"
    int symbolProb1 = 0; ///< "comm_symbol_prob_1"
    std::vector<BigSymbolProb> bigSymbolProb;

    /// The table's own values.
    static DoriVeziProbs base(const CsvLevelsInfo& level);
    /// Those of free-spin kind 0, 1 or 2 ("fs0_", "fs1_", "fs2_"); another kind gives the base values.
    static DoriVeziProbs freeSpins(const CsvLevelsInfo& level, int kind);
    void writeTo(CsvLevelsInfo& level) const;
};

/// One of the three free-spin options of the level data's "freespinwildframe_num".
struct DoriVeziFreeSpinOption {
    int spins = 0;    ///< Free spins it starts.
    int frames = 0;   ///< Wild frames each free spin.
    int addSpins = 0; ///< Free spins a retrigger adds.

    /// Option n (from 0) of "spins,frames,retrigger;..."; none when it is missing or not three numbers of
    /// at least 0.
    static std::optional<DoriVeziFreeSpinOption> fromLevelData(const engine::Json& levelData, int n);
    bool operator==(const DoriVeziFreeSpinOption&) const = default;
};

/// Keeps the frames with the bet they were collected at: a bet press that would leave that bet while frames
/// are held and unsettled asks the player first. Bet indices run from 0 to `betCount` - 1.
class DoriVeziBetGuard {
public:
    enum class Press { Up = 1, Down = 2, Maximum = 10 };
    enum class Answer { Allow, Warn };

    /// The bet the shown frames belong to, and the bet in play: at entry and after every spin.
    void follow(int betIdx) { m_frameBetIdx = m_targetBetIdx = betIdx; }
    /// Whether the press may change the bet; `Warn` refuses it and asks the player.
    Answer ask(Press press, int currentIdx, int betCount, bool framesShown, bool cycleOver);
    /// The player gives the frames up: the bet goes to `targetBetIdx`, and further presses pass until the
    /// next spin starts.
    void confirm() { m_resetAccepted = true; }
    /// The player keeps the frames, and their bet.
    void cancel() { m_targetBetIdx = m_frameBetIdx; }
    /// After every bet change.
    void betChanged(int currentIdx) { m_targetBetIdx = currentIdx; }
    void spinStarted() { m_resetAccepted = false; }
    /// At the spin's start: the frames belong to a bet that is no longer in play, so they go.
    bool givesFramesUp() const { return m_frameBetIdx != m_targetBetIdx; }

    int frameBetIdx() const { return m_frameBetIdx; }
    int targetBetIdx() const { return m_targetBetIdx; }
    Press lastPress() const { return m_lastPress; }

private:
    int m_frameBetIdx = 0;
    int m_targetBetIdx = 0;
    Press m_lastPress = Press::Up;
    bool m_resetAccepted = false;
};

/// DoriVezi's rules: wild frames. In base play bonus symbols land at random; each that lands where no frame
/// stands leaves a frame on its cell. The frames stay from spin to spin (and are stored with the bet they
/// were collected at) until the base spin whose count reaches the settlement threshold, which pays every
/// frame as a wild; the next spin starts a new cycle. In free spins the chosen option's frames land on new
/// cells each spin and are wild for it. Bonus symbols never pay and never start a bonus game here.
class DoriVeziRules : public SpinRules {
public:
    // Its effects, in the order they play.
    static constexpr auto kFramesAppear = EFFECT_THEME_59;   ///< New frames, one by one.
    static constexpr auto kFreeSpinFrames = EFFECT_THEME_64; ///< The free spin's frames turn wild.
    static constexpr auto kFramesSettle = EFFECT_THEME_69;   ///< Every frame bursts into a wild.
    static constexpr auto kScatterCelebration = EFFECT_THEME_88;
    static constexpr auto kReelsSlideAway = EFFECT_THEME_89; ///< Before the free-spin choice.

    /// The level data's settlement threshold ("wildsettlement_spinnum"); a missing one settles every spin.
    static int settlementSpins(const engine::Json& levelData);

    /// Takes the store's frames and count back at start-up, for a window of `rows` by `reels`. Entries that
    /// are not two integers naming a cell of the window are skipped. A count already at the threshold ended
    /// its cycle on a settlement: the frames go and the count starts again.
    void readWildData(std::string_view frames, int count, int threshold, int rows, int reels);
    /// The stored form of the base-play frames: "row,reel" joined by ";", in the order they were added.
    std::string wildDataText() const;

    /// Draws bonus symbols onto the base grid, or the free spin's frame cells, and prices the grid again.
    void drawn(Spin& spin) override;
    /// Settles, collects the new frames and queues the effects.
    void stopped(Spin& spin) override;

    /// Whether the cycle is over: the count has reached the threshold, so the next spin clears the frames.
    /// With a lowered threshold a count beyond it is over too, so frames never pile up past a settlement.
    bool cycleOver(int threshold) const { return m_currSpinNum >= threshold && m_currSpinNum > 0; }
    /// Ends the cycle: no frames and a count of 0.
    void removeNormalAllWildFrame();

    /// The option chosen for free spins: its frames each spin and the spins a retrigger adds.
    void setFreeSpinOption(int frames, int addSpins);
    /// Free spins that a retrigger adds; 0 after every base-play trigger.
    int getAddFreeSpinNum() const { return m_fsAddSpinNum; }
    int fsWildFrameNum() const { return m_fsWildFrameNum; }
    int currSpinNum() const { return m_currSpinNum; }
    /// Whether the spin that stopped last was a free spin, which leaves the frame cycle as it was.
    bool lastStopWasFree() const { return m_lastStopWasFree; }
    /// Whether the spin that stopped last ended free spins, so that the base values go back to the table.
    bool endedFreeSpins() const { return m_endedFreeSpins; }

    const std::vector<MatrixPos>& getVecNormalAllWildFramePos() const { return m_normalAll; }
    /// The frames of the spin that stopped last, left to right and top to bottom.
    const std::vector<MatrixPos>& getVecNormalAddWildFramePos() const { return m_normalAdd; }
    const std::vector<MatrixPos>& getVecFreespinAllWildFramePos() const { return m_freeSpinFrames; }
    /// The scatters of the spin that stopped last, reel by reel, taken before any frame turned wild.
    const std::vector<MatrixPos>& getScatterPos() const { return m_scatters; }

    /// The order of new frames: reel by reel, and within a reel the top row first.
    static bool sortByPos(const MatrixPos& a, const MatrixPos& b);

private:
    void stoppedInFreeSpins(Spin& spin);
    void stoppedInBasePlay(Spin& spin);
    bool framed(const MatrixPos& cell) const;

    int m_fsWildFrameNum = 0;
    int m_fsAddSpinNum = 0;
    int m_currSpinNum = 0;
    bool m_endedFreeSpins = false;
    bool m_lastStopWasFree = false;
    std::vector<MatrixPos> m_normalAll;
    std::vector<MatrixPos> m_normalAdd;
    std::vector<MatrixPos> m_freeSpinFrames;
    std::vector<MatrixPos> m_scatters;
};
