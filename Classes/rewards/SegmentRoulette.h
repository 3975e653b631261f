#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"
#include "rewards/WheelMotion.h"

#include <array>

namespace engine {
class Random;
}

struct RouletteSegment {
    const char* iNum; ///< An amount or a factor.
    int weight;
};

/// The light on the segment that has won.
class BonusRouletteChooseAni : public engine::Layer {
public:
    enum class Kind { Plain, Jackpot };

    static BonusRouletteChooseAni* create(Kind kind);

    void playBonusAni() { playTimeline("bonus"); }
    void playDailyBonusAni() { playTimeline("daily_bonus"); }
};

/// A wheel of twenty segments inside a popup. It spins once, leaves its result in
/// `WheelFields::rouletteResult` and credits nothing. It swallows touches, so its host gives its own menus
/// their priorities after adding it.
class SegmentRoulette : public CustomerLayer {
public:
    static constexpr int kSegments = 20;
    using Segments = std::array<RouletteSegment, kSegments>;

    /// Settings keys: the time of the day's first spin, and the segment that it drew.
    static constexpr const char* kSpinTimeKey = "spin_rotary_time";
    static constexpr const char* kSpinIndexKey = "spin_rotary_dix";
    static constexpr int kDrawAfresh = -1;

    /// The segment that the day of `now` drew, or `kDrawAfresh` when it drew none, or when what is stored is
    /// no segment (a damaged settings file): the next spin then draws and stores its result, so that every
    /// later opening that day stands on it.
    static int todaysIndex(std::int64_t now);

    /// The whole part of the result.
    int getReultNum() const;

    void bind(engine::LayoutBinder& layout) override;
    void onExit() override { unobserveAll(); }

protected:
    enum class Kind { Coins = 1, Multiplier = 4 };

    SegmentRoulette(const Segments& segments, Kind kind, const WheelTuning& tuning);

    virtual void onSpinMenuCall() = 0;
    /// The wheel stands on its result: puts the light on it. Null when the light has no layout.
    virtual void showChoice(BonusRouletteChooseAni* light) = 0;
    /// Then publishes the result.
    virtual void rollingActionEnd() = 0;

    /// Draws from `from`, unless `pinned` is a segment. True when this is the day's first sound result, which
    /// is stored.
    bool setRollingResult(int pinned, engine::Random& from);
    void rollingStart();

    const Segments& m_segments;
    bool m_isBusy = false;
    int m_resultIndex = 0;
    rewards::NodeRef m_pointer;

private:
    void resetRoulette();

    Kind m_kind;
    WheelMotion m_motion;
    rewards::NodeRef m_wheel;
    rewards::MenuRef m_menu;
};
