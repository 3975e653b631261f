#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

class Rovivazad2018GameLayer;

/// Santa beside Rovivazad2018's reels, whose look follows the bet ("actionframe" and the step), and the hint
/// that shows the bet his sled needs, with a button that raises the bet to it.
class Rovivazad2018SantaClaus : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr int kHintTag = 1000;

    static Rovivazad2018SantaClaus* createNode(Rovivazad2018GameLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onExit() override;

    void setParentNode(Rovivazad2018GameLayer* owner) { m_parentLayer = owner; }
    /// The hint, showing `amount` as the bet needed; null without its layout.
    engine::Node* addDialogBox(std::int64_t amount);
    void unlockCallback();

private:
    engine::RefPtr<engine::Node> m_dialogPos;
    engine::WeakPtr<Rovivazad2018GameLayer> m_parentLayer;
};
