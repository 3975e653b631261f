#include "themes/rivavavo/RivavAvoGameLayer.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace machine;
namespace act = engine::act;

namespace {

/// Each step of a walk starts this long after the one before, and its stamp lands 2.5 s into it.
constexpr float kStepSeconds = 4.5f;
constexpr float kTakeOff = 2.0f;
constexpr float kFlight = 0.3f;
constexpr float kLanding = 0.2f;

} // namespace

RivavAvoGameLayer::RivavAvoGameLayer() {
    holdLinesFor({GameModeRivavAvo::kWalkingWilds, GameModeRivavAvo::kMultiplierWilds});
}

// The reels show their stopped symbols only after the queue has started, so each effect waits a frame. The
// measuring tools have nothing to settle: the walk cells were wild, and the multipliers counted, when the
// spin was paid.
void RivavAvoGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(GameModeRivavAvo::kWalkingWilds, nextFrame<&RivavAvoGameLayer::playWildAnima>,
                [](GameMainLayer& /*screen*/) {})
        .effect(GameModeRivavAvo::kMultiplierWilds, nextFrame<&RivavAvoGameLayer::playMulitipAnima>,
                [](GameMainLayer& /*screen*/) {});
}

/// Each wild of the base game's win shows the multiplier it paid.
void RivavAvoGameLayer::playMulitipAnima() {
    constexpr float kShowSeconds = 2.5f;
    m_stamps.clear();
    const auto& multipliers = rules().rules().getWildMulitipInfo();
    for (const RivavAvoWildMultipInfo& wild : multipliers) {
        if (SymbolSpriteUnit* shown =
                layOverCell(wild.pos, fmt::format("Socre_{}_Wild{}.ccbi", levelKey(), wild.multiple))) {
            shown->setZOrder(3);
            shown->runAnimation(ANIM_ACTION_1);
        }
    }
    if (!multipliers.empty()) {
        sound().playEffectSound("sound_rivavAvo_circle.mp3");
    }
    showNextEffectTime(kShowSeconds);
}

/// Every walk starts at once; the queue goes on when the longest has ended.
void RivavAvoGameLayer::playWildAnima() {
    m_stamps.clear();
    float wait = 0;
    for (const RivavAvoWildInfo& wild : rules().rules().getHaveWildPosVec()) {
        wait = std::max(wait, std::floor(kStepSeconds * static_cast<float>(wild.vecMoveInfo.size()) + 1));
        playMoveChangeWildAni(wild);
    }
    showNextEffectTime(wait);
}

void RivavAvoGameLayer::playMoveChangeWildAni(const RivavAvoWildInfo& wild) {
    MatrixPos mover = wild.wildPos;
    int moverMultiple = 1;
    float delay = 0;
    for (const RivavAvoWildMultipInfo& step : wild.vecMoveInfo) {
        flyStep(mover, step.pos, moverMultiple, delay);
        after(delay + kTakeOff + kFlight + kLanding, [this, step] { stampWild(step); });
        mover = step.pos;
        moverMultiple = step.multiple;
        delay += kStepSeconds;
    }
}

/// The figure leaves the cell it stands on, carrying that cell's multiplier, and flies to the next.
void RivavAvoGameLayer::flyStep(const MatrixPos& from, const MatrixPos& to, int moverMultiple, float delay) {
    SymbolSpriteUnit* start = getReelCopySymbol(from);
    SymbolSpriteUnit* target = getReelCopySymbol(to);
    if (!start || !target) {
        return;
    }
    const std::string layout = moverMultiple == 1 ? fmt::format("{}_Move.ccbi", levelKey())
                                                  : fmt::format("{}_Move{}.ccbi", levelKey(), moverMultiple);
    SymbolSpriteUnit* flyer = SymbolSpriteUnit::createWithName(layout);
    flyer->setPosition(start->positionIn(&rootLayer()));
    flyer->setVisible(false);
    rootLayer().addChild(flyer);
    flyer->run(act::sequence(act::delay(delay), act::call([](engine::Node* node) {
                                 node->setVisible(true);
                                 static_cast<SymbolSpriteUnit*>(node)->runAnimation(ANIM_ACTION_2);
                                 sound().playEffectSound("sound_rivavAvo_fly_out.mp3");
                             }),
                             act::delay(kTakeOff), act::moveTo(kFlight, target->positionIn(&rootLayer())),
                             act::delay(kLanding),
                             act::call([](engine::Node* node) { node->removeFromParent(); })));
}

void RivavAvoGameLayer::stampWild(const RivavAvoWildMultipInfo& step) {
    SymbolSpriteUnit* stamp =
        m_stamps.add(fmt::format("Socre_{}_Wild{}.ccbi", levelKey(), step.multiple), step.pos);
    if (stamp) {
        stamp->runAnimation(ANIM_ACTION_2);
        gameState().pushSprite(stamp, step.pos.y, step.pos.x);
    }
    sound().playEffectSound("sound_rivavAvo_tamp.mp3");
}
