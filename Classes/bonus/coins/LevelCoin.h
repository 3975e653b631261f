#pragma once

#include "bonus/BonusItem.h"

namespace engine {
class Sprite;
}

/// A spinning coin of the coin-level games. When touched it draws a level, shows it and posts it.
class LevelCoin : public BonusItem {
public:
    static constexpr const char* kTurned = "get_level_type";

    struct Row {
        BonusLayout layout;
        const char* pictures; ///< With {} for the level.
        const char* selectSound = "sound_india_select.mp3";
        /// From the touch to the turn; without one, the coin turns when it has disappeared.
        std::optional<float> turnDelay;
        float fadeInSeconds = 0.8f;

        std::string pictureOf(int level) const { return fmt::format(fmt::runtime(pictures), level); }
    };

    explicit LevelCoin(const Row* row) : m_row(*row) {}

    void bind(engine::LayoutBinder& layout) override;
    void runactinRotate();
    /// 0 until it has turned.
    int level() const { return m_level; }

private:
    void open() override;
    void turnCoin();

    const Row& m_row;
    int m_level = 0;
    engine::RefPtr<engine::Sprite> m_face;
};
