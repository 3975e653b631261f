#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {
class Slider;
}

/// The player's experience bar. It books a spin's experience at once, levels included, and then grows to it.
class ProgressBar : public engine::Node {
public:
    ProgressBar();
    ~ProgressBar() override;
    bool init() override;

    /// Adds the experience that a bet earns; true when the level rose.
    bool updateProgress(std::int64_t bet);
    /// 0 to 1.
    double getPercent() const;
    /// Shows the new level's experience.
    void updataLeveUpProgBar();
    void showDoubleProgress(bool shown);
    void setProScale(float scale);
    engine::Size getproBarSize() const;

private:
    engine::Slider* addBar(const char* suffix);
    void levelUp();
    void showProgressBarEffect();
    void playProgMoveAnima();
    void addPorgStar();
    void showValue(std::int64_t experience);

    engine::RefPtr<engine::Slider> m_expBar;
    engine::RefPtr<engine::Slider> m_doubleExpBar;
    float m_barScale = 1;
    std::int64_t m_currExper = 0;
    std::int64_t m_lastExper = 0;
    std::int64_t m_needExper = 0;
    std::int64_t m_stepExper = 0;
    int m_tickCount = 0;
    bool m_isLevelUp = false;
};
