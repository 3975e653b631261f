/*
 * Dresses the machine's screen for the base game and for free spins, and plays the big wild's
 * throw. Gold particles belong to the base game, the wings and the light to free spins; the two
 * change places in showBgAnima and setFsOverEffectChange. The layers are made once, hidden, and
 * then only shown and hidden, while the particles are removed and made anew. The throw folds the
 * wings while it runs and brings them back after the landing.
 */
#include "themes/ravo/RavoGameLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/WindowFit.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/ravo/BonusRavoGame.h"
#include "themes/ravo/RavoMachine.h"
#include <algorithm>

using namespace machine;

namespace {

constexpr WildThrowLook kThrowLook{
    .bigWildTimeline = ANIM_ACTION_2,
    .throwAfter = 1.7f,
    .throwSound = "sound_ravo_throw_gold.mp3",
    .throwSoundAfter = 0.7f,
    .flyer = "Socre_%s_11",
    .trail = "Ravo.plist",
    .trailScale = 0.8f,
    .trailOutlasts = 0.2f,
    .flightSeconds = 0.8f,
    .wild = "Socre_%s_Wild1",
    .multipliedWild = "Socre_%s_Wild2",
};

// Where a torch beside the frame burns, in its picture: the flame's middle a share of the picture's width in
// from its outer edge, and its tip a share of its height down from its top less a share of its width up from
// there.
constexpr float kFlameIn = 0.55f;
constexpr float kFlameDown = 0.46f;
constexpr float kFlameUp = 0.31f;
constexpr float kTorchWidth =
    150; // As the torch is painted, beside a frame that the screen shows at its size.

constexpr float kParticleAfterEntry = 0.8f;
constexpr float kSoundAfterLanding = 0.5f;

} // namespace

RavoGameLayer::RavoGameLayer() : m_throw(*this, kThrowLook) {}

std::vector<OwnEffect> RavoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RavoRules::kThrow, nextFrame<&RavoGameLayer::playThrow>}};
}

void RavoGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    if (!lineLogic().checkCurrSpinEffectType(EFFECT_FREE_SPIN)) {
        runLater(&RavoGameLayer::createParticle, kParticleAfterEntry);
    }
    createBgLayer();
}

// ---- The base game's gold, the free spins' frame.

void RavoGameLayer::createParticle() {
    GameMainBgLayer* background = GameMainBgLayer::Instance();
    // Checked at the time of the call, as the delayed call from onEnter may find that free spins
    // have begun or that the gold is already there.
    if (m_goldParticle || !background || isFreeSpinning()) {
        return;
    }
    auto* gold = background->add<engine::Particles>("QgoldGold.plist");
    const engine::Size window = engine::visibleSize();
    gold->setPosition({window.width / 2, window.height});
    m_goldParticle = gold;
}

// Each layer is made only if it is still absent, so a call can be repeated. The wings go into the
// root layer, the light into the background, and both wait unseen for showBgAnima.
void RavoGameLayer::createBgLayer() {
    if (!m_soundLayer) {
        if (RavoSoundLayer* layer = RavoSoundLayer::create()) {
            layer->setVisible(false);
            rootLayer().addChild(layer);
            m_soundLayer = layer;
        }
    }
    GameMainBgLayer* background = GameMainBgLayer::Instance();
    if (!m_lightLayer && background) {
        if (RavoLightLayer* layer = RavoLightLayer::create()) {
            layer->setVisible(false);
            background->addChild(layer);
            m_lightLayer = layer;
        }
    }
}

void RavoGameLayer::setFsEffectChange() {
    OwnEffectsScreenWith::setFsEffectChange();
    showBgAnima();
}

void RavoGameLayer::raiseWingsOverTorches() {
    const engine::Node* frame = nodes().m_spriteInvalidReel.get();
    // The torches are looked for among the frame's siblings, by name.
    const engine::Node* body = frame ? frame->parent() : nullptr;
    if (!m_soundLayer || !body) {
        return;
    }
    std::optional<engine::Vec2> left;
    std::optional<engine::Vec2> right;
    float scale = 1;
    const float middle = engine::visibleSize().width / 2;
    for (const auto& part : body->children()) {
        const std::optional<engine::Rect> torch =
            part->name() == kBehindTheFrameName ? engine::drawnArea(part.get()) : std::nullopt;
        if (!torch) {
            continue;
        }
        const bool atTheLeft = torch->center().x < middle;
        const float width = torch->size.width;
        // A torch 150 wide and 300 high, with its left edge at 0 and its top at 400, has its tip
        // at x = 0.55 x 150 = 82.5 and y = 400 - 138 + 46.5 = 308.5. On the right the share is
        // measured from the other edge.
        const engine::Vec2 tip{atTheLeft ? torch->minX() + kFlameIn * width
                                         : torch->maxX() - kFlameIn * width,
                               torch->maxY() - kFlameDown * torch->size.height + kFlameUp * width};
        (atTheLeft ? left : right) = tip;
        // One scale serves both wings, taken from the last torch found: a torch 75 wide halves
        // them. With no torch at all, both tips stay empty and raiseOver moves neither wing.
        scale = width / kTorchWidth;
    }
    m_soundLayer->raiseOver(left, right, scale);
}

void RavoGameLayer::showBgAnima() {
    if (m_soundLayer) {
        // Placed anew each time before they are shown, so they follow the torches as the frame now
        // stands.
        raiseWingsOverTorches();
        m_soundLayer->setVisible(true);
        m_soundLayer->soundLayerShow();
    }
    if (m_lightLayer) {
        m_lightLayer->setVisible(true);
        m_lightLayer->showLightLayer();
    }
    if (m_goldParticle) {
        m_goldParticle->removeFromParent();
        // Emptied so that createParticle can make new gold after the free spins.
        m_goldParticle.reset();
    }
}

void RavoGameLayer::setFsOverEffectChange() {
    if (m_soundLayer) {
        m_soundLayer->setVisible(false);
    }
    if (m_lightLayer) {
        m_lightLayer->setVisible(false);
    }
    // Adds the gold only if isFreeSpinning is already false at this point.
    createParticle();
}

// ---- 64: the throw.

void RavoGameLayer::playThrow() {
    SymbolSpriteUnit* bigWild = m_bigWild.stand();
    m_bigWild.showInLines();
    const std::vector<MatrixPos>& cells = rules().rules().presentedCells();
    if (!bigWild || cells.empty()) {
        // With no big wild or no cells there is nothing to throw, and the spin's effects must
        // still move on to the next one.
        showNextEffectTime(0);
        return;
    }
    std::vector<MatrixPos> doubled;
    for (const structChangeMultiWild& wild : ProbabilityCtrl::SharedProbaInfo()->getVecStructMultipleWild()) {
        // A cell's x is its row and its y its reel; swapped, the multiplied wilds would be matched
        // to the wrong cells.
        doubled.push_back({.x = wild.row, .y = wild.reel});
    }
    if (m_soundLayer) {
        m_soundLayer->soundLayerHide();
    }
    sound().playEffectMusic("sound_ravo_sound_hide.mp3");
    // The callback brings the wings back half a second after the throw reports its landing.
    m_throw.start(*bigWild, cells, std::move(doubled),
                  [this] { runLater(&RavoGameLayer::showSoundLayer, kSoundAfterLanding); });
}

// Undoes the folding in playThrow; the sound plays even when there are no wings to show.
void RavoGameLayer::showSoundLayer() {
    if (m_soundLayer) {
        m_soundLayer->soundLayerShow();
    }
    sound().playEffectMusic("sound_ravo_sound_show.mp3");
}

// Ties the machine to this screen and to the scene of its bonus game.
MachineScreen RavoMachine::screen() {
    return screenOf<RavoGameLayer>(&BonusRavoGame::scene);
}
