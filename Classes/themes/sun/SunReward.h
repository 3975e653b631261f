#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// What a box of the Sun bonus game holds.
enum class REWARDTYPE {
    End = 0,    ///< Ends the game.
    Reveal = 1, ///< Pays, and shows what the rest of its row held.
    Coin = 2,   ///< Pays.
};

/// A closed box of the Sun bonus game: it rests in the look of its kind and shows its value once revealed.
class SunReward : public engine::Layer, public engine::LayoutOwner {
public:
    /// Null when the layout cannot be read.
    static SunReward* create(REWARDTYPE kind, int value);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    int getRewardScore() const { return m_value; }
    void setRewardScore(int value) { m_value = value; }
    REWARDTYPE getRewardType() const { return m_kind; }
    void setRewardType(REWARDTYPE kind) { m_kind = kind; }

    /// Plays the reveal of its kind.
    void playAni();

private:
    int m_value = 0;
    REWARDTYPE m_kind = REWARDTYPE::Coin;
    engine::RefPtr<engine::Label> m_valueLabel;
};
