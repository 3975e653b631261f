/*
 * Plays the two centre effects as chains of timed steps, each scheduling the next with runLater.
 * Both chains begin in takeEffect, which copies the rules' presented cells and reel into members
 * that later steps read, and both end in showLinesThenNextEffect, which lets the lines and the
 * effect queue go on. A step that finds no sprite or node skips its drawing but still schedules
 * what follows, so the spin does not stall. Before the next effect, showGameAnima has to bring
 * back the crow and the normal look.
 */
#include "themes/zizo/ZeviGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/zizo/ZizoMachine.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

// A MatrixPos holds the row in x and the reel in y, so the centre {1, 2} is row 1 of reel 2.
constexpr int kCentreReel = ZizoRules::kCentre.y;
constexpr int kRaisedReelZOrder = 2;
constexpr int kFixSymbolZOrder = 10;
constexpr int kCentreWildZOrder = 11;
// Reels 1 and 3 are raised to 2. The centre reel goes over them at 3 while its wild spreads, and
// under them at 1 for the crow's big wild.
constexpr int kSpreadCentreReelZOrder = 3;
constexpr int kBigWildCentreReelZOrder = 1;
constexpr int kBigWildZOrder = 1;

std::string centreWildLayout() {
    return "Socre_" + themeName() + "_Wild2.ccbi";
}

std::string bigWildLayout() {
    return reels::themed(reels::art::kBigWild);
}

// The crow leaves its own wild on the centre.
constexpr const char* kCrowWildLayout = "Socre_Zevi_Wild2.ccbi";

} // namespace

std::vector<OwnEffect> ZeviGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZizoRules::kSpread, now<&ZeviGameLayer::showSpread>},
            {ZizoRules::kBigWild, now<&ZeviGameLayer::showBigWild>}};
}

void ZeviGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("fix_symbol", m_fixSymbol);
    layout.member("zevi_particle_0", m_particleNode);
}

void ZeviGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    setReelZOrder(1, kRaisedReelZOrder);
    setReelZOrder(3, kRaisedReelZOrder);
    if (m_fixSymbol) {
        m_fixSymbol->setZOrder(kFixSymbolZOrder);
        // The crow takes the scale of a unit on the middle reel, so that the two match in size;
        // without a unit it keeps its own.
        if (const engine::Sprite* unit = reelUnit(kCentreReel)) {
            m_fixSymbol->setScale(unit->scale());
        }
    }
    createParticle();
}

void ZeviGameLayer::createParticle() {
    // The screen may be entered more than once; the filled list keeps a second particle from being
    // added.
    if (!m_particleNode || !m_particles.empty()) {
        return;
    }
    engine::Particles* particle = engine::create<engine::Particles>("zevi_particle.plist");
    particle->setAnchor({0.5f, 0.5f});
    particle->setPosition({0, 0});
    m_particleNode->addChild(particle);
    m_particleNode->setScale(BaseUtil::widthScale());
    m_particles.emplace_back(particle);
}

void ZeviGameLayer::showGameAnima() {
    if (m_fixSymbol) {
        m_fixSymbol->setVisible(true);
    }
    // Only an effect sets this flag, so a spin that follows no effect does not start the "normal"
    // timelines again.
    if (m_isSpecialBg) {
        changeBgAniNormal();
    }
    // Lets playFixSymbolOnce move the crow again in the coming spin.
    m_isFixSymbolPlayed = false;
}

// ---- Both effects.

void ZeviGameLayer::takeEffect() {
    m_spreadWildPos = rules().rules().getChangeToWildPos();
    m_bigWildReel = rules().rules().getChangeToBigWildCol();
    changeBgAniSpecial();
}

void ZeviGameLayer::changeBgAniSpecial() {
    m_isSpecialBg = true;
    GameMainBgLayer::playOnBackdrop("freespin");
    playTimeline("freespin");
}

void ZeviGameLayer::changeBgAniNormal() {
    m_isSpecialBg = false;
    GameMainBgLayer::playOnBackdrop("normal");
    playTimeline("normal");
}

// The first caller after showGameAnima chooses the crow's timeline; later calls do nothing until
// the flag is cleared. Without a crow node the flag stays clear.
void ZeviGameLayer::playFixSymbolOnce(std::string_view timeline) {
    if (m_isFixSymbolPlayed || !m_fixSymbol) {
        return;
    }
    m_isFixSymbolPlayed = true;
    m_fixSymbol->playTimeline(timeline);
}

// ---- 87: the centre's wild spreads.

void ZeviGameLayer::showSpread() {
    takeEffect();
    setReelZOrder(kCentreReel, kSpreadCentreReelZOrder);
    runLater(&ZeviGameLayer::showWildAni);
}

void ZeviGameLayer::showWildAni() {
    sound().playEffectMusic("sound_zevi_scatter.mp3");
    playFixSymbolOnce("actionframe2");
    if (SymbolSpriteUnit* wild = layOverCell(ZizoRules::kCentre, centreWildLayout())) {
        wild->setZOrder(kCentreWildZOrder);
        wild->runAnimation(ANIM_ACTION_1);
    }
    runLater(&ZeviGameLayer::replaceSymbolToWild, kSpreadAfter);
}

void ZeviGameLayer::replaceSymbolToWild() {
    // The wilds are held weakly, because one may be gone by the time they animate a second later;
    // playChangedWildAni skips those.
    m_spreadWilds.clear();
    for (const MatrixPos& cell : m_spreadWildPos) {
        if (SymbolSpriteUnit* wild = putWildOver(cell)) {
            m_spreadWilds.emplace_back(wild);
        }
    }
    // Once, however many wilds there are: a spread to no cell goes on as well.
    runLater(&ZeviGameLayer::playChangedWildAni, kSpreadWildsPlayAfter);
}

void ZeviGameLayer::playChangedWildAni() {
    for (const engine::WeakPtr<SymbolSpriteUnit>& wild : m_spreadWilds) {
        if (wild) {
            wild->runAnimation(ANIM_ACTION);
        }
    }
    // The next effect's delay has the lines' delay added in: 0.5 + 0.8 = 1.3 s.
    showLinesThenNextEffect(*this, kLinesAfterSpread, kLinesAfterSpread + kNextAfterSpreadLines);
}

// ---- 88: the crow's big wild.

void ZeviGameLayer::showBigWild() {
    takeEffect();
    playFixSymbolOnce("actionframe");
    setReelZOrder(kCentreReel, kBigWildCentreReelZOrder);
    runLater(&ZeviGameLayer::playBonusAni);
}

void ZeviGameLayer::playBonusAni() {
    sound().playEffectMusic("sound_zevi_bonus.mp3");
    if (SymbolSpriteUnit* centre = getReelCopySymbol(ZizoRules::kCentre)) {
        centre->runAnimation(ANIM_ACTION);
    }
    runLater(&ZeviGameLayer::createBigSymbolForReel);
}

void ZeviGameLayer::createBigSymbolForReel() {
    createBigSymbol(m_bigWildReel);
}

void ZeviGameLayer::createBigSymbol(int reel) {
    engine::Node* npc = getNpcLayer();
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = reel});
    if (npc && bottom && bottom->parent()) {
        SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(bigWildLayout());
        // Half the height of one cell: a reel 300 high with 3 rows gives 300 / 3 * 0.5 = 50. The
        // figure is set that much lower than the symbol of row 0, since the big wild is placed by
        // the foot of the reel.
        const float halfCell =
            reelConfig().getReelHeight(reel) / static_cast<float>(reelConfig().getReelRowNum()) * 0.5f;
        wild->setPosition(bottom->positionIn(npc) - engine::Vec2{0, halfCell});
        npc->addChild(wild);
        wild->runAnimation(ANIM_ACTION_2);
        // The layer keeps the figure alive; this weak pointer is there so that the landing can
        // remove it.
        m_flyingBigWild = wild;
    }
    // The lines and the queue follow from here, with or without a figure to fly.
    runLater(&ZeviGameLayer::removeNpcBigWild, kBigWildFlies);
}

// Trades the flying figure for one that stands on the reel. The landed wild is a new sprite,
// because it has to be a child of the reel's own node and move with it. If row 0 has no symbol to
// place it by, the flying figure is still removed and the lines still follow.
void ZeviGameLayer::removeNpcBigWild() {
    if (m_fixSymbol) {
        m_fixSymbol->setVisible(false);
    }
    if (SymbolSpriteUnit* centre = getReelCopySymbol(ZizoRules::kCentre)) {
        centre->reLoadeSymbolSprite(SymbolInfoTag::named(kCrowWildLayout));
    }
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = m_bigWildReel});
    if (bottom && bottom->parent()) {
        SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(bigWildLayout());
        wild->setPosition({bottom->position().x, 0});
        bottom->parent()->addChild(wild, kBigWildZOrder, ReelTag::kRowOverlay);
        // Every row of the reel gets an entry for the same sprite, so that the whole column counts
        // as the big wild.
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            gameState().pushSprite(wild, m_bigWildReel, row);
        }
        m_landedBigWild = wild;
    }
    if (m_flyingBigWild) {
        m_flyingBigWild->removeFromParent();
        m_flyingBigWild.reset();
    }
    showLinesThenNextEffect(*this, kLinesAfterBigWild, kNextAfterBigWild);
}

MachineScreen ZizoMachine::screen() {
    return screenOf<ZeviGameLayer>();
}
