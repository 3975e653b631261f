/*
 * Works out the clip of a reel and keeps two dark layers over it: a shade that is made once and
 * then faded, and a cover that is made and removed on demand. The clip's reach is settled from the
 * mode when the object is built and does not follow later mode changes. The shade exists only on
 * machines whose row asks for it, so calls to show it do nothing elsewhere.
 */
#include "reels/window/ReelShade.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "reels/strip/ReelStrip.h"

using namespace reels;

namespace {

constexpr int kShadeOpacity = 75;
constexpr int kShadeZOrder = 2;
constexpr float kShadeFadeSeconds = 0.5f;
constexpr int kCoverOpacity = 150;
constexpr float kCoverY = -50;
constexpr int kCoverZOrder = 200;
constexpr int kLayeredCoverZOrder = 4000;

using Reach = ReelShade::Reach;

// With a reel 100 wide, the clip starts at -100 and is 400 wide, so it ends at 300.
constexpr Reach kBothNeighbours{.reelsToTheLeft = 1, .reelsWide = 4};

Reach machineReach() {
    if (isMode(MODE_FREESPIN_FIX_BIG_WILD, MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT,
               MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD)) {
        return kBothNeighbours;
    }
    // A wide big symbol also spans the gaps between its reels.
    const float gaps = reelRow().wideShadeGaps ? 20 : 10;
    // A reach given by the machine's row wins outright; the gap width counts only when the row
    // gives none and the mode is the lightning lock.
    return reelRow().shadeReach.value_or(
        Reach{.pointsWider = isMode(MODE_JACKPOT_LIGHTNING_LOCK) ? gaps : 0});
}

} // namespace

ReelShade::ReelShade(engine::Node& layer, const ReelStrip& strip)
    : m_layer(layer), m_strip(strip), m_reach(machineReach()) {
    addShadeLayerForSpecialLevel();
}

// The rectangle is laid in the space of the reels' parent and taken to the world through its scale: its reach
// to the left of the reel scales with the reels as its width and height do, so that on a scaled-down window
// it still begins at the same neighbour's edge.
engine::Rect ReelShade::setDisplayModeScissor() const {
    const float width = config().getReelWidth();
    // The smaller count is used, so a reel with spare rows is not clipped higher than its
    // configured symbols.
    const int rows = std::min(config().getReelSymbolNum(m_strip.reelIndex()), m_strip.rows());
    const engine::Rect window{-m_reach.reelsToTheLeft * width - m_reach.pointsToTheLeft, 0,
                              m_reach.reelsWide * width + m_reach.pointsWider,
                              m_strip.cellHeight() * static_cast<float>(rows)};
    return m_layer.parent() ? m_layer.parent()->transformToWorld().apply(window) : window;
}

void ReelShade::addShadeLayerForSpecialLevel() {
    if (!m_strip.row().shade) {
        return;
    }
    const float height = config().getReelHeigth();
    // With two slide times the layer is three reel heights tall, and it is set one reel height
    // down.
    const engine::Size size{config().getReelWidth(),
                            height * static_cast<float>(config().getReelAnimationSlideTimes() + 1)};
    m_shadeLayer = engine::create<engine::ColorLayer>(engine::kBlack.withAlpha(kShadeOpacity), size);
    m_shadeLayer->setY(-height);
    m_shadeLayer->setVisible(false);
    m_layer.addChild(m_shadeLayer, kShadeZOrder);
}

void ReelShade::setShadeLayerShowOrHide(bool show) {
    // Asking again for the state already wanted must not restart a running fade.
    if (!m_shadeLayer || show == m_isShadeWanted) {
        return;
    }
    m_isShadeWanted = show;
    // Stopping the old fade also drops its closing call, which could otherwise hide a shade that
    // has just been asked for, or show one that is to go.
    m_shadeLayer->stopAllActions();
    m_shadeLayer->run(act::sequence(
        act::fadeTo(kShadeFadeSeconds, show ? kShadeOpacity : 0),
        act::call(this, show ? &ReelShade::setShadeShowCallBack : &ReelShade::setShadeHideCallBack)));
}

void ReelShade::setShadeShowCallBack() {
    m_shadeLayer->setVisible(true);
}

void ReelShade::setShadeHideCallBack() {
    m_shadeLayer->setVisible(false);
}

void ReelShade::newEffectAddCover(float width, float height) {
    // The tag keeps the cover single: a second call leaves the first cover, with its size, until
    // it is removed.
    if (m_layer.child(ReelTag::kCover)) {
        return;
    }
    auto* cover = engine::create<engine::ColorLayer>(engine::kBlack.withAlpha(kCoverOpacity),
                                                     engine::Size{width, height});
    cover->setAnchor({0, 0});
    cover->setY(kCoverY);
    m_layer.addChild(cover, m_strip.row().layeredSpecials ? kLayeredCoverZOrder : kCoverZOrder,
                     ReelTag::kCover);
}

void ReelShade::newEffectRemoveCover() {
    m_layer.removeChildByTag(ReelTag::kCover);
}
