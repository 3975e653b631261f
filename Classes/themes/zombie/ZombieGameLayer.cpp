/*
 * Shows the rain and plays the zombies' bites. playBites copies the rules' result into m_shown,
 * and the later steps look up their zombie in it by index, the same index serving zombies, bitten
 * and bittenTypes. Each zombie gets a two-second slot on the npc layer, in which it animates, its
 * bitten cell changes and it settles. The lines and the next effect are timed from the number of
 * zombies, not from the bites' own end, so they come even when there is no npc layer.
 */
#include "themes/zombie/ZombieGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "themes/common/MachineScreen.h"
#include "themes/zombie/ZombieMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;
namespace act = engine::act;

namespace {

// Negative, so that the rain is drawn behind children whose order is 0 or higher.
constexpr int kRainZOrder = -10;
constexpr float kRainShift = 200;
constexpr float kLinesBefore = 0.2f;
constexpr float kNextAfter = 0.1f;
/// The sound of the green water, which every bite plays first.
constexpr int kWaterSound = 4;

// The stem must contain "%s", which the theme's name replaces: without it find returns npos and
// replace throws std::out_of_range.
std::string zombieLayout(const char* stem) {
    return std::string(stem).replace(std::string(stem).find("%s"), 2, themeName());
}

SymbolInfoTag wildInfo(std::string layout) {
    return SymbolInfoTag::named(std::move(layout));
}

} // namespace

ZombieGameLayer::ZombieGameLayer() = default;

std::vector<OwnEffect> ZombieGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZombieRules::kBite, now<&ZombieGameLayer::playBites>}};
}

void ZombieGameLayer::bind(engine::LayoutBinder& layout) {
    OwnEffectsScreenWith::bind(layout);
    layout.member("npclayer", nodes().m_npcLayer);
}

void ZombieGameLayer::onEnter() {
    // Only onExit empties this pointer, so entering twice in a row does not add a second rain.
    if (!m_rainParticle) {
        const engine::Size window = engine::visibleSize();
        m_rainParticle = engine::create<engine::Particles>("Zombie_rain.plist");
        // It falls from the top of the window, a little right of its middle so that it leans over the reels.
        m_rainParticle->setPosition(toLocal({window.width / 2 + kRainShift, window.height}));
        addChild(m_rainParticle.get(), kRainZOrder);
    }
    ThemeScreenWith::onEnter();
}

void ZombieGameLayer::onExit() {
    if (m_rainParticle) {
        m_rainParticle->removeFromParent();
        m_rainParticle.reset();
    }
    ThemeScreenWith::onExit();
}

std::string ZombieGameLayer::getChangeWildName(TAG_SYMBOL_TYPE bitten, bool inFreeSpins) {
    // Only a bitten 9 has a separate layout for free spins. Types other than 9, 8 and 7 share the
    // Wild2 layout.
    switch (bitten) {
    case SYMBOL_SCORE_9:
        return zombieLayout(inFreeSpins ? "Score_%s_Big_Wild2.ccbi" : "Socre_%s_Wild5.ccbi");
    case SYMBOL_SCORE_8:
        return zombieLayout("Socre_%s_Wild4.ccbi");
    case SYMBOL_SCORE_7:
        return zombieLayout("Socre_%s_Wild3.ccbi");
    default:
        return zombieLayout("Socre_%s_Wild2.ccbi");
    }
}

// ---- 50: the bites.

void ZombieGameLayer::playBites() {
    m_shown = rules().rules().shown();
    const auto zombies = static_cast<float>(m_shown.zombies.size());
    runLater(&ZombieGameLayer::delayRunAction);
    playTimeline("thunder");
    // The thunder has a fixed length, whatever the number of bites: with two zombies the next
    // effect is due at 4.1 s, before the timeline is put back at 5 s.
    runLater(&ZombieGameLayer::removeSceneAni, kThunderSeconds);
    // The lines come before the next effect, though they are scheduled after it here: with 3
    // zombies they show at 2 * 3 - 0.2 = 5.8 s, and the queue goes on at 2 * 3 + 0.1 = 6.1 s.
    runLater(&GameMainLayer::showNewAllEffect, kBiteSeconds * zombies + kNextAfter);
    runLater(&GameMainLayer::displayValidLine, kBiteSeconds * zombies - kLinesBefore);
}

void ZombieGameLayer::removeSceneAni() {
    playTimeline("Default Timeline");
}

void ZombieGameLayer::delayRunAction() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    // All bites are scheduled in one go. Zombie 1 starts at 2 s and settles at 2 + 1.9 = 3.9 s,
    // just before zombie 2 starts at 4 s. The actions capture the index and read m_shown when they
    // run, so it must not change until the last has played.
    for (std::size_t zombie = 0; zombie < m_shown.zombies.size(); ++zombie) {
        const float start = kBiteSeconds * static_cast<float>(zombie);
        npc->run(act::sequence(act::delay(start), act::call([this, zombie] { playWildAni(zombie); })));
        npc->run(act::sequence(act::delay(start), act::call([this, zombie] { playChangeWildAni(zombie); })));
        npc->run(act::sequence(act::delay(start + kSettleAfter),
                               act::call([this, zombie] { wildActionDone(zombie); })));
    }
}

void ZombieGameLayer::playWildAni(std::size_t zombie) {
    sound().playEffectMusic("sound_zombie_bottle_change.mp3");
    const MatrixPos& cell = m_shown.zombies[zombie];
    SlotReelLayer* reel = reelLayer(cell.y);
    // A missing reel or symbol costs only this animation; the cell's change and the settling are
    // scheduled separately.
    if (SymbolSpriteUnit* sprite = reel ? reel->getSpUnitInRow(cell.x) : nullptr) {
        sprite->runAnimationByName("actionframe1");
    }
}

void ZombieGameLayer::playChangeWildAni(std::size_t zombie) {
    // A zombie that bit nothing has kNoPos here, or no entry at all; its own animation still
    // plays.
    if (zombie >= m_shown.bitten.size() || m_shown.bitten[zombie] == ZombieRules::kNoPos) {
        return;
    }
    const MatrixPos& cell = m_shown.bitten[zombie];
    // getSprite takes the reel first and then the row, the reverse of the order in MatrixPos.
    SymbolSpriteUnit* sprite = gameState().getSprite(cell.y, cell.x);
    if (!sprite) {
        return;
    }
    const TAG_SYMBOL_TYPE type = m_shown.bittenTypes[zombie];
    engine::Node* npc = getNpcLayer();
    if (npc) {
        npc->run(act::sequence(act::delay(1), act::call([this] { playEffect(kWaterSound); })));
        // Types count upwards as the scores fall, so this range is 9, 8 and 7, the ones with a
        // sound of their own. It follows the water by a second.
        if (type >= SYMBOL_SCORE_9 && type <= SYMBOL_SCORE_7) {
            npc->run(act::sequence(act::delay(2), act::call([this, type] { playEffect(type); })));
        }
    }
    // The new art is in place from the start of the bite, ahead of both sounds.
    sprite->reLoadeSymbolSprite(wildInfo(getChangeWildName(type, m_shown.inFreeSpins)));
    sprite->runAnimationByName("actionframe2");
}

// Settles the zombie that bit; the bitten cell keeps the layout it was given.
void ZombieGameLayer::wildActionDone(std::size_t zombie) {
    const MatrixPos& cell = m_shown.zombies[zombie];
    SlotReelLayer* reel = reelLayer(cell.y);
    if (SymbolSpriteUnit* sprite = reel ? reel->getSpUnitInRow(cell.x) : nullptr) {
        sprite->reLoadeSymbolSprite(wildInfo(zombieLayout("Socre_%s_Wild_2.ccbi")));
    }
}

// Takes either a symbol type or kWaterSound in one int. The water is played by the default branch,
// so its code has to differ from the three types listed.
void ZombieGameLayer::playEffect(int code) {
    switch (code) {
    case SYMBOL_SCORE_9:
        sound().playEffectMusic("sound_zombie_girl_change.mp3");
        break;
    case SYMBOL_SCORE_8:
        sound().playEffectMusic("sound_zombie_man_change.mp3");
        break;
    case SYMBOL_SCORE_7:
        sound().playEffectMusic("sound_zombie_dog_change.mp3");
        break;
    default:
        sound().playEffectMusic("sound_zombie_water_green.mp3");
        break;
    }
}

MachineScreen ZombieMachine::screen() {
    return screenOf<ZombieGameLayer>();
}
