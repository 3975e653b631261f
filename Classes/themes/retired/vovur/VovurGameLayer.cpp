/*
 * Builds a clipped fruit reel and plays its change of fruits. The fruits at rest are fixed nodes
 * in the frame, while a strip of random fruits waits above the window. For a rise, the old fruits
 * are copied onto the strip's lower end and the drawn ones onto its upper end, the fixed ones are
 * hidden, and the strip slides down. Afterwards the strip returns to its start, the fixed fruits
 * reappear with their new pictures and the effect queue goes on.
 */
#include "themes/retired/vovur/VovurGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ScissorClip.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/retired/vovur/VovurMachine.h"
#include "util/Draw.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kStripScreens = 3;
constexpr float kRiseSeconds = 1;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounce = 20;
/// The rise hands the queue on at once: the fruits are already at rest.
constexpr float kAfterRise = 0.2f;

// A filler fruit, drawn without the spin's own generator, so it has no part in the outcome.
VovurType anyFruit() {
    return static_cast<VovurType>(Draw::below(VovurRules::kFruits));
}

} // namespace

void VovurGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(VovurRules::kFruitRise, now<&VovurGameLayer::playFruitRise>);
}

std::string VovurGameLayer::getRaseVovurCCBName(VovurType type) {
    switch (type) {
    case VOVUR_X3:
        return "Vovur_x3";
    case VOVUR_X6:
        return "Vovur_x6";
    case VOVUR_X8:
        return "Vovur_x8";
    }
    return {};
}

VovurGameLayer::VovurGameLayer() {
    holdLinesFor({EFFECT_THEME_87, EFFECT_THEME_88});
}

void VovurGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("reel_unit5", m_fruitReelFrame);
}

void VovurGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createVovurReelLayer();
}

// ---- The fruit reel.

void VovurGameLayer::createVovurReelLayer() {
    // A live m_strip marks the reel as built, so entering again adds nothing; without the layout's
    // frame there is no fruit reel at all.
    if (m_strip || !m_fruitReelFrame) {
        return;
    }
    const float width = reelConfig().getReelWidth();
    const float height = reelConfig().getReelHeigth();
    auto* clip = engine::create<engine::ScissorClip>(m_fruitReelFrame->size());
    clip->setAnchor({0, 0});
    clip->setPosition({0, 0});
    m_fruitReelFrame->addChild(clip);
    auto* strip = engine::create<engine::Node>();
    // One reel height up inside the clip, which keeps the filler out of the window until the strip
    // moves.
    strip->setPosition({0, height});
    clip->addChild(strip);
    m_strip = strip;

    auto* shown = engine::create<engine::Node>();
    m_fruitReelFrame->addChild(shown, 1);
    const int rows = reelConfig().getReelRowNum();
    for (int row = 0; row < rows; ++row) {
        SymbolSpriteUnit* fruit = SymbolSpriteUnit::createWithName(getRaseVovurCCBName(anyFruit()));
        // Centres the fruit in its row: 3 rows in a height of 300 give 50, 150 and 250 from the
        // bottom.
        fruit->setPosition(
            {width * 0.5f, height / static_cast<float>(rows) * (static_cast<float>(row) + 0.5f)});
        shown->addChild(fruit);
        m_shownFruits.emplace_back(fruit);
    }
    initVovurFIFOSymbol();
}

void VovurGameLayer::initVovurFIFOSymbol() {
    for (const auto& fruit : m_shownFruits) {
        if (fruit) {
            fruit->setVisible(true);
        }
    }
    for (const auto& fruit : m_stripFruits) {
        if (fruit) {
            fruit->removeFromParent();
        }
    }
    m_stripFruits.clear();
    const float height = reelConfig().getReelHeigth();
    const auto rows = static_cast<float>(reelConfig().getReelRowNum());
    for (int screen = 0; screen < kStripScreens; ++screen) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            addStripFruit(anyFruit(), {reelConfig().getReelWidth() * 0.5f,
                                       height * static_cast<float>(screen) +
                                           height / rows * (static_cast<float>(row) + 0.5f)});
        }
    }
}

SymbolSpriteUnit* VovurGameLayer::addStripFruit(VovurType type, engine::Vec2 position) {
    SymbolSpriteUnit* fruit = SymbolSpriteUnit::createWithName(getRaseVovurCCBName(type));
    fruit->setPosition(position);
    m_strip->addChild(fruit);
    m_stripFruits.emplace_back(fruit);
    return fruit;
}

// ---- The rise.

void VovurGameLayer::playFruitRise() {
    // Copied now because the rise runs in a later step and reads this member, not the rules.
    m_vovurTypes = rules().rules().getVecVovurType();
    runLater(&VovurGameLayer::runRaseReelLayer);
}

void VovurGameLayer::runRaseReelLayer() {
    // With no strip there is nothing to move, but the queue must still be handed on, or the spin's
    // remaining effects would wait.
    if (!m_strip) {
        showNextEffectTime(kAfterRise);
        return;
    }
    const float width = reelConfig().getReelWidth();
    const float height = reelConfig().getReelHeigth();
    const auto rows = static_cast<float>(m_shownFruits.size());
    for (std::size_t row = 0; row < m_shownFruits.size() && row < m_vovurTypes.size(); ++row) {
        const float y = height / rows * (static_cast<float>(row) + 0.5f);
        // The arrivals stand above the three screens of filler: at a height of 300 the bottom one
        // sits at 950 on the strip.
        addStripFruit(m_vovurTypes[row], {width * 0.5f, kStripScreens * height + y});
        if (SymbolSpriteUnit* shown = m_shownFruits[row].get()) {
            // The copy must take the old fruit's name before the reload below changes it. Its
            // place, one height down on a strip that stands one height up, covers the fixed fruit
            // exactly.
            SymbolSpriteUnit* copy = SymbolSpriteUnit::createWithName(shown->getCCBName());
            copy->setPosition({width * 0.5f, y - height});
            m_strip->addChild(copy);
            m_stripFruits.emplace_back(copy);
            shown->reLoadeSymbolSprite(SymbolInfoTag::named(getRaseVovurCCBName(m_vovurTypes[row])));
        }
    }
    for (const auto& fruit : m_shownFruits) {
        if (fruit) {
            fruit->setVisible(false);
        }
    }
    // At a height of 300 the strip drops 1220, so the bottom arrival goes from 1250 in the window
    // to 30, and the bounce lifts it by 20 to 50, its row's centre. The strip then jumps back to
    // its start, ready for riseEnded() to refill it.
    m_strip->run(act::sequence(act::moveBy(kRiseSeconds, {0, -((kStripScreens + 1) * height + kBounce)}),
                               act::jumpBy(kBounceSeconds, {0, kBounce}, kBounce), act::place({0, height}),
                               act::call(this, &VovurGameLayer::riseEnded)));
}

void VovurGameLayer::riseEnded() {
    // The fixed fruits were given the drawn pictures while the strip was being set up, so showing
    // them puts the same fruits where the arrivals stopped.
    initVovurFIFOSymbol();
    showNextEffectTime(kAfterRise);
}

MachineScreen VovurMachine::screen() {
    return screenOf<VovurGameLayer>();
}
