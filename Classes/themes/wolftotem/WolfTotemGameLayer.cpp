/*
 * Plays the gold-wolf effect over the stopped reels as a chain of delayed steps: take the cells
 * from the rules, howl, lay a gold sprite over each wolf, then hide the symbols underneath. The
 * rules have already turned those cells gold in the spin's grid, so the screen is catching up with
 * them. m_gold and m_covered carry the sprites between the steps and on to clearGoldWolves(),
 * which undoes the change when showGameAnima() runs.
 */
#include "themes/wolftotem/WolfTotemGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/wolftotem/WolfTotemMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

std::vector<OwnEffect> WolfTotemGameLayer::ownEffects() {
    using namespace screenstep;
    return {{WolfTotemRules::kGoldWolves, now<&WolfTotemGameLayer::playGoldWolves>}};
}

void WolfTotemGameLayer::bind(engine::LayoutBinder& layout) {
    OwnEffectsScreenWith::bind(layout);
    layout.member("npclayer", nodes().m_npcLayer);
}

void WolfTotemGameLayer::showGameAnima() {
    // The reel does not clear this machine's overlays: the gold wolves go as the next spin starts.
    clearGoldWolves();
}

void WolfTotemGameLayer::clearGoldWolves() {
    for (const auto& gold : m_gold) {
        if (SymbolSpriteUnit* sprite = gold.get()) {
            sprite->removeFromParent();
        }
    }
    for (const auto& covered : m_covered) {
        if (SymbolSpriteUnit* sprite = covered.get()) {
            sprite->setVisible(true);
        }
    }
    m_gold.clear();
    m_covered.clear();
}

// ---- 56: the gold wolves.

void WolfTotemGameLayer::playGoldWolves() {
    m_changePos = rules().rules().getChangePos();
    runLater(&WolfTotemGameLayer::playWolfHowl);
}

void WolfTotemGameLayer::playWolfHowl() {
    playTimeline("howl");
    sound().playEffectMusic("sound_wolftotem_wolf_wow.mp3");
    runLater(&WolfTotemGameLayer::playWolfChangeGold, kGoldAfterHowl);
}

void WolfTotemGameLayer::playWolfChangeGold() {
    // Anything still covered is shown again before the lists are refilled, because they are the
    // record of what has to be undone.
    clearGoldWolves();
    for (const MatrixPos& cell : m_changePos) {
        SymbolSpriteUnit* copy = getReelCopySymbol(cell);
        SymbolSpriteUnit* gold = copy && copy->parent()
                                     ? SymbolSpriteUnit::create(SymbolInfoTag::named(
                                           "Socre_" + levelKey() + "_10.ccbi", SYMBOL_SCORE_9))
                                     : nullptr;
        if (!gold) {
            continue;
        }
        // The gold wolf joins the same parent as the symbol it covers, so the position carries
        // over without conversion.
        gold->setPosition(copy->position());
        gold->setSymbolPos(cell);
        copy->parent()->addChild(gold, 1, ReelTag::kRowOverlay);
        gold->runAnimationByName("change");
        m_covered.emplace_back(copy);
        m_gold.emplace_back(gold);
        gameState().pushSprite(gold, cell.y, cell.x);
    }
    // The old symbol stays visible for the first 0.2 seconds of the change, so the cell does not
    // look empty while the gold wolf appears.
    runLater(&WolfTotemGameLayer::hideCopySp, kHideUnderGold);
    sound().playEffectMusic("sound_wolftotem_change_gold_wolf.mp3");
    // The next effect comes 2 seconds after the change starts, about 4 seconds after the howl.
    showNextEffectTime(kLinesAfterGold);
}

void WolfTotemGameLayer::hideCopySp() {
    for (const auto& covered : m_covered) {
        if (SymbolSpriteUnit* sprite = covered.get()) {
            sprite->setVisible(false);
        }
    }
}

// ---- Night and day.

MachineScreen WolfTotemMachine::screen() {
    return screenOf<WolfTotemGameLayer>();
}
