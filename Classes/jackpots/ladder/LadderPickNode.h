#pragma once

#include "engine/layout/Layout.h"
#include "jackpots/ladder/LadderRules.h"

namespace engine {
class Sprite;
}

/// One face-down pick of the jackpot ladder. It turns once; only when it was picked does it post its value.
class LadderPickNode : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kMsgPicked = "jacapot_return_node_data";

    static LadderPickNode* create(const ladder::NodeLook& look, int row);

    int value() const { return m_value; }
    /// Whether its layout gave it the picture that takes its touch.
    bool hasTouchArea() const { return m_clickSprite != nullptr; }
    void setZerodType(int value) { m_value = value; }
    /// Takes a touch at a world point, if it is still face down and was hit.
    bool checkPoint(engine::Vec2 point);
    /// Turns without being picked.
    void runFadeOut();
    /// Leaves its row; the game removes whole rows instead.
    void removeSelf();
    /// The pick makes no sound of its own as it bursts, and shows no grade: both stay empty hooks.
    void playBarrelExplosionSound() {}
    void setGrade(int /*grade*/) {}

    void bind(engine::LayoutBinder& layout) override;

private:
    struct Digits {
        engine::RefPtr<engine::Node> node;
        std::vector<engine::RefPtr<engine::Sprite>> places; ///< The units first.

        void bind(engine::LayoutBinder& layout, std::string_view prefix, std::size_t count);
        void show(int number) const;
    };

    void turn(float faceDelay);
    void turnCoin();
    void switchNodeData();

    const ladder::NodeLook* m_look = nullptr;
    engine::RefPtr<engine::Sprite> m_clickSprite;
    engine::RefPtr<engine::Sprite> m_faceSprite;
    Digits m_twoDigits;
    Digits m_threeDigits;
    int m_value = ladder::kOver;
    bool m_touchable = true;
};
