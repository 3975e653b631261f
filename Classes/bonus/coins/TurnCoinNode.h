#pragma once

#include "bonus/BonusItem.h"
#include "bonus/rules/CoinRounds.h"

namespace engine {
class Sprite;
}

/// A coin that is tossed when touched, comes down gold or stone, and posts which.
class TurnCoinNode : public BonusItem {
public:
    static constexpr const char* kTurned = "get_coin_type";

    struct Row {
        BonusLayout layout;
        const char* goldFace;
        const char* stoneFace;
        const char* goldBackground = nullptr;
    };

    explicit TurnCoinNode(const Row* row) : m_row(*row) {}

    void bind(engine::LayoutBinder& layout) override;

private:
    void open() override;
    void turnCoin();
    void showFace(const char* picture);

    const Row& m_row;
    engine::RefPtr<engine::Sprite> m_face;
    engine::RefPtr<engine::Sprite> m_background;
};
