#pragma once

#include "rewards/RewardNodes.h"

#include <functional>

namespace engine {
class Object;
}

/// The VIP bar of the holiday slot. It keeps its own copy of the level and points, which only its runs
/// advance: a run fills the bar by the points added, starts again from empty after each level gained, and
/// ends with a sparkling star. The stored standing is changed at once by `saveVipInfoToDb`.
class HolidayVipBar {
public:
    struct Hooks {
        std::function<void()> done;    ///< A run ended.
        std::function<void()> leveled; ///< A level was gained during the run.
    };

    explicit HolidayVipBar(engine::Object& owner) : m_owner(owner) {}

    void initProgress(engine::Node* holder, engine::Label* levelLabel, int level, int points, Hooks hooks);
    /// Fills the bar by `points`; the screen has counted the run as an animation.
    void run(int points);
    /// Adds the points to the player's stored standing.
    static void saveVipInfoToDb(int points);

    int level() const { return m_level; }
    int points() const { return m_points; }
    float percent() const;

private:
    void updateProgress();
    void updateProgressData();
    void finishRun();
    void addPorgStar();
    int need(int level) const;
    int levelCount() const;
    void showPercent(float percent);

    engine::Object& m_owner;
    engine::WeakPtr<engine::Node> m_holder;
    engine::WeakPtr<engine::Label> m_levelLabel;
    engine::RefPtr<engine::Progress> m_bar;
    Hooks m_hooks;
    int m_level = 1;
    int m_points = 0;
    int m_iAddVipPoint = 0;
    int m_iNeedPoint = 0;
    int m_barStart = 0;
    int m_barStep = 0;
    int m_ticks = 0;
    bool m_levelUpPending = false;
};
