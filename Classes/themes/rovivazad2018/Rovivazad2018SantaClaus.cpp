/*
 * Loads the Santa node from its layout, hangs a hint with the needed bet on a layout anchor, and
 * passes the hint button's tap to the screen's sled. The owner must be set before a tap can reach
 * the sled, which createNode does as soon as the layout loads.
 */
#include "themes/rovivazad2018/Rovivazad2018SantaClaus.h"

#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"

using namespace machine;

namespace {

/// The hint's label is the child tagged 8 of the child tagged 8 of the child tagged 8.
constexpr int kLabelPath = 8;

} // namespace

Rovivazad2018SantaClaus* Rovivazad2018SantaClaus::createNode(Rovivazad2018GameLayer* owner) {
    auto* santa = engine::loadLayoutAs<Rovivazad2018SantaClaus>("Rovivazad2018SantaClaus",
                                                                "Socre_Rovivazad2018_symbols_SantaClaus");
    if (santa) {
        santa->setParentNode(owner);
    }
    return santa;
}

void Rovivazad2018SantaClaus::bind(engine::LayoutBinder& layout) {
    layout.member("dialogPos", m_dialogPos);
    layout.callback("unlockCallback", this, &Rovivazad2018SantaClaus::unlockCallback);
}

void Rovivazad2018SantaClaus::onExit() {
    onTimelineEnd(nullptr);
    engine::Node::onExit();
}

engine::Node* Rovivazad2018SantaClaus::addDialogBox(std::int64_t amount) {
    engine::Node* hint = engine::loadLayout("Socre_UNLOCK", this);
    // Without the anchor the hint comes back with no parent and its label as laid out.
    if (!hint || !m_dialogPos) {
        return hint;
    }
    m_dialogPos->addChild(hint, 1, kHintTag);
    // Goes down three levels and stops at the first missing one; the cast below then gives null
    // and the text stays as it was.
    engine::Node* found = hint;
    for (int depth = 0; depth < 3 && found; ++depth) {
        found = found->child<engine::Node>(kLabelPath);
    }
    if (auto* label = dynamic_cast<engine::Label*>(found)) {
        label->setText(gameState().getStarLevelCoin(amount, 1));
    }
    return hint;
}

void Rovivazad2018SantaClaus::unlockCallback() {
    sound().playEffectMusic(fmt::format("{}_buttonclicked_effect.mp3", levelKey()));
    // The screen is held weakly, so once it is gone a tap still sounds but unlocks nothing.
    if (Rovivazad2018GameLayer* screen = m_parentLayer.get()) {
        screen->sled().unLockSantaClausCallback();
    }
}
