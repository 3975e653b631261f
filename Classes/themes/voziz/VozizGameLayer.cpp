/*
 * Plays the turning of whole reels into big wilds, for effect 111 in the base game and 112 in free
 * spins. Both run one chain: the cells are read from the cell store, each entry's symbols animate,
 * the reel's shark leaps, and a big wild is laid over the reel before the lines and the next
 * effect follow. The entries share m_bigWildPos and the countdown m_leftCount, and each later step
 * finds its cell by index, so the list must stay unchanged until the chain ends. The sharks are
 * made once on entering and afterwards only shown and hidden.
 */
#include "themes/voziz/VozizGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/voziz/VozizMachine.h"
#include <fmt/printf.h>

using namespace machine;
namespace act = engine::act;

namespace {

// Goes by the effect queued for the spin and not by the mode, so the look always matches the
// effect that is playing.
bool freeSpinForm() {
    return lineLogic().checkCopyCurrSpinEffectType(VozizRules::kFreeSpinReels);
}

} // namespace

void VozizGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(VozizRules::kBonusReels, now<&VozizGameLayer::playBigWildReels>)
        .effect(VozizRules::kFreeSpinReels, now<&VozizGameLayer::playBigWildReels>)
        .spinStart(later<&VozizGameLayer::hideSharks>, 0);
}

void VozizGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("npclayer", nodes().m_npcLayer);
    layout.member("rio_fan", m_rioFan);
}

void VozizGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createBonusAni();
}

// Null for a reel outside the array's six places and for a reel whose shark was not created;
// callers must check.
SymbolSpriteUnit* VozizGameLayer::shark(int reel) const {
    return reel >= 0 && reel < std::ssize(m_vozizUnit) ? m_vozizUnit[static_cast<std::size_t>(reel)].get()
                                                       : nullptr;
}

/// A shark waits over the middle of each reel.
void VozizGameLayer::createBonusAni() {
    engine::Node* npc = getNpcLayer();
    // The smaller of the two counts keeps the index inside the array on a machine with more reels
    // than sharks.
    const int reels = std::min(reelConfig().getReelColumnNum(), static_cast<int>(m_vozizUnit.size()));
    for (int reel = 0; reel < reels && npc; ++reel) {
        auto& shark = m_vozizUnit[static_cast<std::size_t>(reel)];
        const engine::Sprite* unit = reelUnit(reel);
        // A reel that has its shark already is passed over, so a second call adds no duplicates.
        if (shark || !unit) {
            continue;
        }
        shark = SymbolSpriteUnit::createWithName("Score_Voziz_Big_Wild2.ccbi");
        if (!shark) {
            continue;
        }
        const engine::Vec2 middle{reelConfig().getReelWidth() / 2, reelConfig().getReelHeigth() / 2};
        // The reel's middle goes through world coordinates, because the shark hangs on the overlay
        // layer and not on the reel.
        shark->setPosition(npc->toLocal(unit->toWorld(middle)));
        shark->setVisible(false);
        npc->addChild(shark, kSharkZOrder);
    }
}

void VozizGameLayer::hideSharks() {
    for (const auto& shark : m_vozizUnit) {
        if (shark) {
            shark->setVisible(false);
        }
    }
}

// With either effect queued the lines are held back here, and addVozizBigWild brings them once a
// wild lies.
void VozizGameLayer::setDisplayVaildLine() {
    if (!lineLogic().checkCopyCurrSpinEffectType(VozizRules::kBonusReels) && !freeSpinForm()) {
        displayValidLine();
    }
}

// ---- 111 and 112: the big wild reels.

void VozizGameLayer::playBigWildReels() {
    m_bigWildPos = gameState().findMatrixPosVecForKey(VozizRules::kChoiceKey);
    m_leftCount = static_cast<int>(m_bigWildPos.size());
    runLater(&VozizGameLayer::playBonusAni);
    // With no cells playBonusAni returns at once and no big wild would ever move the queue on, so
    // the next effect is called from here.
    if (m_leftCount == 0) {
        runLater(&GameMainLayer::showNewAllEffect);
    }
}

/// From the last entry to the first, a hundredth of a second apart.
void VozizGameLayer::playBonusAni() {
    if (m_leftCount == 0) {
        return;
    }
    --m_leftCount;
    // The wait shrinks with the count. With three entries, entry 2 plays at once, entry 1 follows
    // 0.02 s later and entry 0 another 0.01 s after that; the last call finds the count at zero
    // and stops.
    runLater(&VozizGameLayer::playBonusAni, static_cast<float>(m_leftCount) * kBonusStagger);
    playChangeEffectCol(m_leftCount);
}

// In free spins the entry's whole reel flashes and the shark comes after 2 s; in the base game
// only the bonus symbol moves and the shark comes after 1 s.
void VozizGameLayer::playChangeEffectCol(int entry) {
    const MatrixPos cell = m_bigWildPos[static_cast<std::size_t>(entry)];
    float delay = kBonusOpening;
    if (freeSpinForm()) {
        sound().playEffectSound("sound_voziz_flash.mp3");
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            if (SymbolSpriteUnit* sprite = getReelCopySymbol({.x = row, .y = cell.y})) {
                sprite->runAnimation(ANIM_ACTION_1);
            }
        }
        delay = kFreeSpinFlash;
    } else if (SymbolSpriteUnit* bonus = getReelCopySymbol(cell)) {
        bonus->runAnimation(ANIM_ACTION);
    }
    const auto shark = [this, entry] { changeEffectCallBack(entry); };
    if (engine::Node* npc = getNpcLayer()) {
        npc->run(act::after(delay, shark));
    } else {
        // A screen without the overlay waits on its own, so that the reel still turns wild.
        after(delay, shark);
    }
}

void VozizGameLayer::changeEffectCallBack(int entry) {
    SymbolSpriteUnit* leaper = shark(m_bigWildPos[static_cast<std::size_t>(entry)].y);
    // Without a shark the wild is laid at once, so the reel still turns and the effect still ends.
    if (!leaper) {
        addVozizBigWild(entry);
        return;
    }
    leaper->setVisible(true);
    leaper->runAnimation(ANIM_ACTION);
    leaper->run(act::after(kSharkLeap, [this, entry] { addVozizBigWild(entry); }));
    sound().playEffectSound("sound_voziz_bonus.mp3");
}

void VozizGameLayer::addVozizBigWild(int entry) {
    const int reel = m_bigWildPos[static_cast<std::size_t>(entry)].y;
    SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = reel});
    // The wild is created only when the bottom symbol hangs in a reel, since it takes that
    // symbol's position and parent.
    SymbolSpriteUnit* wild = bottom && bottom->parent() ? createAddBigWildUnit() : nullptr;
    if (wild) {
        wild->runAnimation(ANIM_ACTION_2);
        wild->setPosition(bottom->position());
        bottom->parent()->addChild(wild, kOverlayZOrder, ReelTag::kRowOverlay);
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            // Every row of the reel is given the same sprite, as the one big wild stands for all
            // its cells.
            gameState().pushSprite(wild, reel, row);
        }
    }
    // A later reel of the same effect asks for the same two steps, which keep their first time.
    showLinesThenNextEffect(*this, kLinesAfterBigWild, kNextAfterBigWild);
}

SymbolSpriteUnit* VozizGameLayer::createAddBigWildUnit() const {
    const char* layout = freeSpinForm() ? "Score_%s_Big_Wild3.ccbi" : "Score_%s_Big_Wild.ccbi";
    return SymbolSpriteUnit::createWithName(fmt::sprintf(layout, themeName()));
}

// ---- The free spins' look.

void VozizGameLayer::setFsEffectChange() {
    ThemeScreenWith::setFsEffectChange();
    if (m_rioFan) {
        m_rioFan->playTimeline("jin");
    }
    // The check on m_rain keeps a repeated call from adding a second rain.
    if (GameMainBgLayer* background = GameMainBgLayer::Instance(); background && !m_rain) {
        m_rain = engine::create<engine::Particles>("Voziz_rain.plist");
        m_rain->setAnchor({0.5f, 0.5f});
        m_rain->setScale(kRainScale);
        m_rain->setPosition({engine::visibleSize().width / 2, engine::visibleSize().height});
        background->addChild(m_rain);
    }
}

void VozizGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    if (m_rioFan) {
        m_rioFan->playTimeline("chu");
    }
    if (m_rain) {
        m_rain->removeFromParent();
        // Cleared so that rains() turns false and the next free spins can create their rain anew.
        m_rain = nullptr;
    }
}

MachineScreen VozizMachine::screen() {
    return screenOf<VozizGameLayer>();
}
