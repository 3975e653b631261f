/*
 * Plays the big wilds of a stopped spin as a chain of delayed steps, each of which schedules the
 * next. Both effects first copy the cells from the rules; the bonus's then animates the bonus
 * symbol, while a free spin's goes straight to the push, and from there they share the shake and
 * the showing of the lines. A second chain plays the fire burst, from the special cell through the
 * four fire sprites to the burnt cells, and ends in the same way. The fire sprites are made once
 * on entering, inside a clipped node, and are shown and hidden from then on.
 */
#include "themes/retired/zovudirazavi/ZovudIrazaviGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/screen/CCShake.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/retired/zovudirazavi/ZovudirazaviMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

// The delays add up along the chain: a free spin's big wilds start their push 0.5 after the effect
// begins and the board shakes 0.3 later, at 0.8.
constexpr float kFirstStepAfter = 0.5f;
constexpr float kPushAfter = 0.5f;
constexpr float kShakeAfter = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeAcross = 6;
constexpr float kLinesAfterShake = 1;
constexpr float kGoOnAfterShake = 1.2f;
constexpr float kRaiseAfter = 0.3f;
constexpr float kFireAfter = 0.5f;
constexpr float kFireSeconds = 0.6f;
constexpr float kHideBurntAfter = 0.2f;
constexpr float kFireDiAfter = 0.5f;
constexpr float kLinesAfterFire = 1;
constexpr float kGoOnAfterFire = 1.3f;
constexpr int kBonusZOrder = 100;
constexpr int kFlowerZOrder = 20;
constexpr int kWildReelZOrder = 10;
constexpr int kOverCell = 11;
constexpr float kClipBorder = 20;
constexpr engine::Vec2 kClipAt{20, 0};
// Indexed by `CHILI_FIRE_DIR`, like `m_fire`, so the order must follow the enum's values: right,
// left, up, down.
constexpr std::array<std::string_view, 4> kFireTimelines{"you", "zuo", "shang", "xia"};

std::string layoutOf(std::string_view name) {
    return fmt::format("Socre_{}_{}.ccbi", themeName(), name);
}

/// The push of a big wild whose lowest row lies `offset` rows off row 0: down from above, up from below.
std::string_view pushTimeline(int offset) {
    // On three rows the rules draw only the offsets 1, -1 and -2. An offset of 2 needs a window of
    // at least four rows.
    switch (offset) {
    case 1:
        return "xia400";
    case 2:
        return "xia200";
    case -1:
        return "shang400";
    case -2:
        return "shang200";
    default:
        // Not placed by these rules: it stays as it stands.
        return "idleframe";
    }
}

} // namespace

std::vector<OwnEffect> ZovudIrazaviGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZovudIrazaviRules::kBonusBigWilds, now<&ZovudIrazaviGameLayer::playBonusBigWilds>},
            {ZovudIrazaviRules::kFreeSpinBigWilds, now<&ZovudIrazaviGameLayer::playFreeSpinBigWilds>}};
}

void ZovudIrazaviGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("chiliFlower", m_chiliFlower);
}

void ZovudIrazaviGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The clip comes first, because the fire sprites are added to it and none are made while it is
    // missing.
    createClipNpc();
    preCreateAllFire();
    // The binding may leave the flower null, and the screen then works without it.
    if (m_chiliFlower) {
        m_chiliFlower->setZOrder(kFlowerZOrder);
    }
}

void ZovudIrazaviGameLayer::createClipNpc() {
    engine::Node* npc = getNpcLayer();
    // Entering again keeps the clip that is there. The pointer is weak, so a clip destroyed with
    // its parent reads as null and is built anew.
    if (m_clip || !npc) {
        return;
    }
    // Half of the board's width and half of its height, since the stencil's rectangle is drawn
    // around its own origin: five reels of width 100 at scale 1 give 250 to either side.
    const float across =
        reelConfig().getReelWidth() * static_cast<float>(reelConfig().getReelColumnNum()) * scale() * 0.5f;
    const float up = reelConfig().getReelHeigth() * 0.5f;
    auto* stencil = engine::create<engine::Shape>();
    stencil->addPolygon({{-across, -up}, {-across, up}, {across, up}, {across, -up}},
                        engine::Color(255, 100, 100, 100), kClipBorder, engine::Color(255, 200, 200, 200));
    auto* clip = npc->add<engine::StencilClip>(stencil);
    clip->setAnchor({0.5f, 0.5f});
    clip->setPosition(kClipAt);
    m_clip = clip;
}

void ZovudIrazaviGameLayer::preCreateAllFire() {
    engine::Node* clip = m_clip.get();
    // The first sprite stands for all four, as they are made together. The clip owns them and
    // `m_fire` only watches them.
    if (!clip || m_fire[0]) {
        return;
    }
    for (engine::WeakPtr<SymbolSpriteUnit>& fire : m_fire) {
        SymbolSpriteUnit* sprite = SymbolSpriteUnit::create(SymbolInfoTag::named(layoutOf("11")));
        clip->addChild(sprite, kOverCell, ReelTag::kRowOverlay);
        sprite->setVisible(false);
        fire = sprite;
    }
}

void ZovudIrazaviGameLayer::copyFromRules() {
    // The delayed steps read these copies instead of the rules, so a whole chain works on the
    // cells of the one stop it began with.
    const ZovudIrazaviRules& shown = rules().rules();
    m_specialPos = shown.getSpecialPos();
    m_bonusPos = shown.getChiliBonusPos();
    m_halfBigWildPos = shown.getHalfBigWildPos();
    m_halfBigSymbolPos = shown.getvecHalfBigSymbolPosStore();
    // Without a bonus the former cell stays in `m_firstBonusPos`, so whoever reads it must first
    // look at whether `m_bonusPos` is empty.
    if (!m_bonusPos.empty()) {
        m_firstBonusPos = m_bonusPos.front();
    }
}

void ZovudIrazaviGameLayer::playBonusBigWilds() {
    copyFromRules();
    runLater(&ZovudIrazaviGameLayer::showBonusAnim, kFirstStepAfter);
}

void ZovudIrazaviGameLayer::playFreeSpinBigWilds() {
    copyFromRules();
    runLater(&ZovudIrazaviGameLayer::pushBigSymbol, kFirstStepAfter);
}

// ---- The bonus's big wilds, and every free spin's.

void ZovudIrazaviGameLayer::showBonusAnim() {
    runLater(&ZovudIrazaviGameLayer::showFlyPisa);
}

void ZovudIrazaviGameLayer::showFlyPisa() {
    // With no bonus or no sprite on its cell only the animation is left out: the push is scheduled
    // all the same, or the effect would never come to its end.
    if (SymbolSpriteUnit* bonus = m_bonusPos.empty() ? nullptr : getReelCopySymbol(m_firstBonusPos)) {
        bonus->runAnimation(ANIM_ACTION);
        // The bonus shows how many big wilds it brings.
        bonus->reLoadeSymbolSprite(
            SymbolInfoTag::named(fmt::format("Socre_{}_Bonus{}.ccbi", themeName(), m_halfBigWildPos.size())));
        bonus->setZOrder(kBonusZOrder);
        // Started once more because the sprite was given another layout since the first start.
        // With two big wilds placed, that is the layout ending in `Bonus2`.
        bonus->runAnimation(ANIM_ACTION);
    }
    runLater(&ZovudIrazaviGameLayer::pushBigSymbol, kPushAfter);
}

void ZovudIrazaviGameLayer::pushBigSymbol() {
    sound().playEffectMusic("sound_chilielder_push_big_symbol.mp3");
    // Every big symbol goes back to its resting place before the timelines start, as it is the
    // timeline chosen by the offset that shows the push.
    resetBigSymbolPos();
    for (const MatrixPos& placed : m_halfBigSymbolPos) {
        SlotReelLayer* reel = reelLayer(placed.y);
        SymbolSpriteUnit* big = reel ? reel->getBigSymbolSp() : nullptr;
        if (!big) {
            continue;
        }
        big->runAnimationByName(pushTimeline(placed.x));
        // The one tall sprite is entered for each row of its reel, just as the rules turn the
        // whole reel wild at the stop.
        for (int row = 0; row < reelConfig().getReelSymbolNum(placed.y); ++row) {
            gameState().pushSprite(big, placed.y, row);
        }
    }
    runLater(&ZovudIrazaviGameLayer::shakeAllSymbol, kShakeAfter);
}

void ZovudIrazaviGameLayer::resetBigSymbolPos() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        SlotReelLayer* layer = reelLayer(reel);
        if (SymbolSpriteUnit* big = layer ? layer->getBigSymbolSp() : nullptr) {
            big->runAnimation(ANIM_IDLE);
            // Centred across its reel, with its height at 0, whatever offset it was drawn at. This
            // touches the big symbols of all reels, not only the placed ones.
            big->setPosition({reelConfig().getReelWidth(reel) * 0.5f, 0});
        }
    }
}

void ZovudIrazaviGameLayer::shakeAllSymbol() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        SlotReelLayer* layer = reelLayer(reel);
        // A reel without a layer is passed over by the loop's condition, and hidden or missing
        // cells do not shake.
        for (int row = 0; layer && row < reelConfig().getReelSymbolNum(reel); ++row) {
            if (SymbolSpriteUnit* cell = layer->getSpUnitInRow(row); cell && cell->isVisible()) {
                cell->run(CCShake::createWithStrength(kShakeSeconds, kShakeAcross, 0));
            }
        }
    }
    playTimeline("zhendong");
    // The end of both big wild chains: without this call the lines held back by the effect would
    // not show and the next effect would not start.
    showLinesThenNextEffect(*this, kLinesAfterShake, kGoOnAfterShake);
}

// ---- The start of a free spin.

void ZovudIrazaviGameLayer::showGameAnima() {
    runLater(&ZovudIrazaviGameLayer::changeReelZorder, kRaiseAfter);
}

void ZovudIrazaviGameLayer::changeReelZorder() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        bool wild = false;
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            wild = wild || grid::at({.x = row, .y = reel}) == SYMBOL_WILD;
        }
        // Reels without a wild are set back to 0, which also lowers those raised at an earlier
        // free spin.
        setReelZOrder(reel, wild ? kWildReelZOrder : 0);
    }
}

// ---- The fire burst.

void ZovudIrazaviGameLayer::showSpecialAnim() {
    sound().playEffectMusic("sound_chilielder_boom_symbol.mp3");
    SymbolSpriteUnit* special = getReelCopySymbol(m_specialPos);
    // The boom is added to the special symbol's own parent, so that the symbol's position can be
    // used for it unchanged. Without a symbol there the chain still goes on.
    if (special && special->parent()) {
        SymbolSpriteUnit* boom = SymbolSpriteUnit::create(SymbolInfoTag::named(layoutOf("14")));
        boom->setPosition(special->position());
        boom->runAnimation(ANIM_ACTION_2);
        gameState().pushSprite(boom, m_specialPos.y, m_specialPos.x);
        special->parent()->addChild(boom, kOverCell, ReelTag::kRowOverlay);
    }
    runLater(&ZovudIrazaviGameLayer::showFireAnim, kFireAfter);
}

void ZovudIrazaviGameLayer::showFireAnim() {
    const MatrixPos& cell = m_specialPos;
    constexpr float kNoEffect = 1;
    // Fire goes only where the board has a neighbour. On five reels, reel 0 has none to the left
    // and reel 4 none to the right.
    if (cell.y > 0) {
        createSymbolFire(cell, CHILI_FIRE_LEFT, kNoEffect);
    }
    if (cell.y <= 3) {
        createSymbolFire(cell, CHILI_FIRE_RIGHT, kNoEffect);
    }
    // Row 2, the top one of three, burns only down, row 1 both ways and row 0 only up. A special
    // cell at row 1 of reel 2 therefore lights all four sprites.
    if (cell.x > 1) {
        createSymbolFire(cell, CHILI_FIRE_DOWN, kNoEffect);
    } else {
        createSymbolFire(cell, CHILI_FIRE_UP, kNoEffect);
        if (cell.x > 0) {
            createSymbolFire(cell, CHILI_FIRE_DOWN, kNoEffect);
        }
    }
    runLater(&ZovudIrazaviGameLayer::changeOtherSymbol, kFireAfter);
}

void ZovudIrazaviGameLayer::createSymbolFire(const MatrixPos& /*cell*/, CHILI_FIRE_DIR direction,
                                             float /*value*/) {
    // Every burst starts from the special cell.
    SlotReelLayer* reel = reelLayer(m_specialPos.y);
    const SymbolSpriteUnit* copy = reel ? reel->getSymbolCopy(m_specialPos.x) : nullptr;
    SymbolSpriteUnit* fire = m_fire[direction].get();
    if (!copy || !fire || !fire->parent()) {
        return;
    }
    // The symbol and the fire hang under different parents, so the place is carried over through
    // world coordinates.
    fire->setPosition(fire->parent()->toLocal(copy->worldPosition()));
    fire->setVisible(true);
    fire->runAnimationByName(kFireTimelines[direction]);
    // The sprite is hidden after 0.6 and not removed, because the next burst uses it again.
    fire->run(act::sequence(act::delay(kFireSeconds),
                            act::call([](engine::Node* node) { spCopySetDisVisible(node); })));
}

void ZovudIrazaviGameLayer::changeOtherSymbol() {
    // Read from the rules at this moment, not from a copy. Each stop empties the list, so the
    // cells have to be set after the stop and before this step runs.
    for (const MatrixPos& cell : rules().rules().getvecChangeToSymbol4()) {
        SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        if (!stopped || !stopped->parent()) {
            continue;
        }
        SymbolSpriteUnit* burnt = SymbolSpriteUnit::create(SymbolInfoTag::named(layoutOf("14")));
        burnt->setPosition(stopped->position());
        burnt->runAnimation(ANIM_ACTION_1);
        gameState().pushSprite(burnt, cell.y, cell.x);
        stopped->parent()->addChild(burnt, kOverCell, ReelTag::kRowOverlay);
        // The stopped symbol stays for 0.2 under the burnt one, which lies above it, so the cell
        // is not bare while the new animation begins.
        stopped->run(act::sequence(act::delay(kHideBurntAfter), act::hide()));
    }
    runLater(&ZovudIrazaviGameLayer::disShowFireDi, kFireDiAfter);
    showLinesThenNextEffect(*this, kLinesAfterFire, kGoOnAfterFire);
}

void ZovudIrazaviGameLayer::showPisaAnim(engine::Node* node) {
    // The callback is handed a plain node; one that is not a symbol sprite is left alone.
    if (auto* symbol = dynamic_cast<SymbolSpriteUnit*>(node)) {
        symbol->runAnimation(ANIM_ACTION);
    }
}

MachineScreen ZovudirazaviMachine::screen() {
    return screenOf<ZovudIrazaviGameLayer>();
}
