/*
 * Plays the two effects that the rules add when a spin stops: the rainbow and the bonus turn. Each
 * is a chain of timed steps that reads its cells from the rules' stored spin, lays wilds over the
 * reels and ends by calling showNewAllEffect, which lets the next effect start. The rainbow chain
 * shares its sprite, the clip window and the list of flying copies between steps, so onEnter has
 * to build the first two before an effect runs.
 */
#include "themes/zuzure/ZUZUREGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/zuzure/ZUZUREMachine.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kFrameZOrder = 18;
constexpr int kNpcLayerZOrder = 13;
constexpr float kFlight = 0.5f;
// Indexed by ZUZURERules::Direction, so the order must match it. kNone is 3, one past the end,
// which is why both uses check the range first.
constexpr const char* kTurns[] = {"left", "right", "bottom"};

/// The lines wait this long for each of the effects: 2.5 s after one, 5 s after both.
constexpr float kLinesAfterEach = 2.5f;

} // namespace

ZUZUREGameLayer::ZUZUREGameLayer() {
    delayLinesFor({ZUZURERules::kRainbow, ZUZURERules::kBonusTurn}, kLinesAfterEach);
}

// The reels show their stopped symbols only after the queue has started, so each effect waits a frame. The
// measuring tools have nothing to settle: the wilds were written when the spin was paid.
void ZUZUREGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZUZURERules::kRainbow, nextFrame<&ZUZUREGameLayer::showTagSymbolAni>, [](GameMainLayer&) {})
        .effect(ZUZURERules::kBonusTurn, nextFrame<&ZUZUREGameLayer::showBonusRotateAni>,
                [](GameMainLayer&) {});
}

void ZUZUREGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreen::bind(layout);
    // A layout may lack any of the frames, so onEnter tests each pointer before using it.
    layout.optionalMember("reel_frame", m_frames[0]);
    layout.optionalMember("reel_frame_left", m_frames[1]);
    layout.optionalMember("reel_frame_right", m_frames[2]);
}

void ZUZUREGameLayer::onEnter() {
    ThemeScreen::onEnter();
    for (engine::Node* frame : m_frames) {
        if (frame) {
            frame->setZOrder(kFrameZOrder);
        }
    }
    createClipNpc();
    // Kept from an earlier entry if there is one, so entering again adds no second rainbow.
    if (!m_rainbow) {
        m_rainbow = SymbolSpriteUnit::createWithName("Socre_ZUZURE_Rainbow.ccbi");
        m_rainbow->setPosition(centreInNpcLayer());
        m_rainbow->setVisible(false);
        getNpcLayer()->addChild(m_rainbow.get(), 1);
    }
    // 13 lies above the 10 to 12 that showGameAnima gives the reels and below the 18 of the
    // frames.
    getNpcLayer()->setZOrder(kNpcLayerZOrder);
}

void ZUZUREGameLayer::createClipNpc() {
    constexpr int kClipZOrder = 3;
    constexpr float kSpare = 5;
    engine::Node* npcLayer = getNpcLayer();
    // Without an npc layer there is nothing to hang the window on, and showScatterFlySymbol then
    // lets the wilds fly unclipped.
    if (m_clip || !npcLayer) {
        return;
    }
    const Config& config = reelConfig();
    // Five reels of width 100 would give a window 505 wide, the spare 5 included.
    const engine::Size window{config.getReelWidth() * static_cast<float>(config.getReelColumnNum()) + kSpare,
                              config.getReelHeigth()};
    auto* stencil = engine::create<engine::Shape>();
    // Starting at minus its own centre, the rectangle lies around the origin, as the clip's
    // position of 0, 0 expects.
    stencil->addRect({-window.center(), window}, engine::kWhite);
    auto* clip = engine::create<engine::StencilClip>(stencil);
    clip->setAnchor({0.5f, 0.5f});
    clip->setPosition(0, 0);
    auto* veil = clip->add<engine::ColorLayer>(engine::kTransparent);
    veil->setAnchor({0.5f, 0.5f});
    npcLayer->addChild(clip, kClipZOrder);
    m_clip = clip;
}

engine::Vec2 ZUZUREGameLayer::centreInNpcLayer() {
    // In a MatrixPos x is the row and y the reel.
    return getSymbolMatrixPosChangeNpcLayerPos(ZUZURERules::kCentre.x, ZUZURERules::kCentre.y);
}

/// The reel that will stop with the bonus lies over all others, and that of the last bonus shown just below
/// it.
void ZUZUREGameLayer::showGameAnima() {
    const int coming = rules().rules().getPreNewOrderCol();
    const int shown = rules().rules().getPreNewOrderColStore();
    // Without a bonus in this spin or the last one the reels keep the order they have.
    if (coming < 0 && shown < 0) {
        return;
    }
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        // With the coming bonus on reel 3 and the last on reel 1, reel 3 gets 12, reel 1 gets 11
        // and the others 10. If both are the same reel it gets 12. A missing bonus is -1 and
        // matches no reel.
        setReelZOrder(reel, reel == coming ? 12 : reel == shown ? 11 : 10);
    }
}

// ---- The rainbow: 0.5 s the centre turns, 0.9 s collect, 1.9 s fly out, 2.7 s wilds, 3.7 s next effect.

void ZUZUREGameLayer::showTagSymbolAni() {
    after(0.5f, [this] {
        turnCentre();
        // Counted from the end of the first wait: 0.5 + 0.4 gives the 0.9 s at which collecting
        // starts.
        after(0.4f, [this] { showScatterCollectSymbol(); });
    });
}

/// The centre's symbol plays its turn over the reels a second, while under it the centre becomes the wild
/// that shows as the wilds fly out.
void ZUZUREGameLayer::turnCentre() {
    constexpr int kCopyZOrder = 2;
    constexpr float kTurnSeconds = 1.0f;
    if (SymbolSpriteUnit* unit = getReelCopySymbol(ZUZURERules::kCentre)) {
        // The symbol is read before putWildOver is called for the same cell, so the copy turns
        // with the symbol the centre had until then.
        SymbolSpriteUnit* turning = SymbolSpriteUnit::create(unit->getEnumSymbolSel());
        turning->setPosition(centreInNpcLayer());
        getNpcLayer()->addChild(turning, kCopyZOrder);
        turning->runAnimation(ANIM_ACTION_1);
        turning->run(act::sequence(act::delay(kTurnSeconds), act::removeSelf()));
        m_centreTurn = turning;
    }
    // Laid at 0.5 s but hidden until showScatterFlySymbol shows it at 1.9 s.
    m_centreWild = putWildOver(ZUZURERules::kCentre);
    if (m_centreWild) {
        m_centreWild->setVisible(false);
    }
}

void ZUZUREGameLayer::showScatterCollectSymbol() {
    m_rainbow->setVisible(true);
    m_rainbow->runAnimation(ANIM_ACTION);
    sound().playEffectSound("sound_zuzure_collect.mp3");
    m_flying.clear();
    const engine::Vec2 centre = centreInNpcLayer();
    for (const MatrixPos& cell : rules().rules().getVecChangePos()) {
        SymbolSpriteUnit* unit = getReelCopySymbol(cell);
        if (!unit) {
            continue;
        }
        SymbolSpriteUnit* copy = SymbolSpriteUnit::create(unit->getEnumSymbolSel());
        copy->setPosition(getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
        getNpcLayer()->addChild(copy, 2);
        copy->runAnimationByName("in");
        // The copy reaches the centre after half a second and is hidden, not removed, because the
        // same sprite flies back out as a wild.
        copy->run(act::sequence(act::moveTo(kFlight, centre), act::hide()));
        // The reel's own symbol stays hidden until reloadAfterFlyFinish shows it again.
        unit->setVisible(false);
        m_flying.emplace_back(copy);
    }
    after(1.0f, [this] { showScatterFlySymbol(); });
}

void ZUZUREGameLayer::showScatterFlySymbol() {
    if (m_centreWild) {
        m_centreWild->setVisible(true);
    }
    sound().playEffectSound("sound_zuzure_fly_out.mp3");
    m_rainbow->runAnimationByName("go");
    const auto& cells = rules().rules().getVecChangePos();
    for (std::size_t index = 0; index < m_flying.size() && index < cells.size(); ++index) {
        SymbolSpriteUnit* copy = m_flying[index];
        // The wilds fly back inside the reels' window, cut at its edges.
        engine::Vec2 home = getSymbolMatrixPosChangeNpcLayerPos(cells[index].x, cells[index].y);
        // The start and the target are both converted to the clip's space, the start while the
        // copy still has its old parent. m_flying holds a reference, so the copy survives the
        // moment between parents.
        if (m_clip) {
            const engine::Vec2 from = copy->positionIn(m_clip.get());
            home = m_clip->toLocal(getNpcLayer()->toWorld(home));
            copy->removeFromParent(engine::Cleanup::No);
            copy->setPosition(from);
            m_clip->addChild(copy, 2);
        }
        copy->setVisible(true);
        // Until here the copy showed the symbol it carried in; it leaves the centre as a wild.
        copy->reLoadeSymbolSprite(SymbolInfoTag::named(reels::keyed(reels::art::kWild)));
        copy->runAnimationByName("out");
        // Flight and pause add up to 0.5 + 0.3 = 0.8 s, the same wait after which
        // reloadAfterFlyFinish lays the wilds on the reels, so the cells are not left bare in
        // between.
        copy->run(act::sequence(act::moveTo(kFlight, home), act::delay(0.3f), act::removeSelf()));
    }
    after(0.8f, [this] { reloadAfterFlyFinish(); });
}

void ZUZUREGameLayer::reloadAfterFlyFinish() {
    m_rainbow->setVisible(false);
    m_flying.clear();
    for (const MatrixPos& cell : rules().rules().getVecChangePos()) {
        if (SymbolSpriteUnit* unit = getReelCopySymbol(cell)) {
            unit->setVisible(true);
        }
        putWildOver(cell);
    }
    runLater(&GameMainLayer::showNewAllEffect, 1.0f);
}

// ---- The bonus turns: 0 s turn, 1.0 s the path becomes wild, 2.0 s next effect.

void ZUZUREGameLayer::showBonusRotateAni() {
    sound().playEffectSound("sound_zuzure_bonus.mp3");
    const ZUZURERules& zuzure = rules().rules();
    const int direction = zuzure.getBonusDir();
    // Without a bonus or a direction nothing turns, but the chain still goes on to
    // showBonusChangeWild, which passes control to the next effect.
    if (!zuzure.getVecBonusPos().empty() && direction >= 0 && direction < std::ssize(kTurns)) {
        // The first bonus is the one whose path the rules laid, so it alone turns.
        const MatrixPos& bonus = zuzure.getVecBonusPos().front();
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            if (SymbolSpriteUnit* unit = getReelCopySymbol({.x = row, .y = bonus.y})) {
                // The bonus's reel is raised to 3, the path's wilds later go to 5 and the bonus
                // itself to 6, so it stays on top of its path.
                unit->setZOrder(3);
            }
        }
        if (SymbolSpriteUnit* unit = getReelCopySymbol(bonus)) {
            unit->setZOrder(6);
            unit->runAnimationByName(kTurns[direction]);
        }
    }
    after(1.0f, [this] { showBonusChangeWild(); });
}

void ZUZUREGameLayer::showBonusChangeWild() {
    sound().playEffectSound("sound_zuzure_change_wild.mp3");
    const int direction = rules().rules().getBonusDir();
    // The path starts beside the bonus and leaves its own cell out: a bonus on reel 1 of five that
    // turns right gives reels 2, 3 and 4.
    for (const MatrixPos& cell : rules().rules().getVecChangeWildPos()) {
        if (SymbolSpriteUnit* wild = putWildOver(cell)) {
            wild->setZOrder(5);
            if (direction >= 0 && direction < std::ssize(kTurns)) {
                wild->runAnimationByName(kTurns[direction]);
            }
        }
    }
    runLater(&GameMainLayer::showNewAllEffect, 1.0f);
}

MachineScreen ZUZUREMachine::screen() {
    return screenOf<ZUZUREGameLayer>();
}
