#include "themes/rivavavo/RivavAvoGameLayer.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/rivavavo/RivavAvoMachine.h"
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
/// A landed stamp shows this long; the wild it leaves on the reel comes up under it after a second.
constexpr float kStampShown = 2.05f;
constexpr float kWildUnderStamp = 1.0f;

} // namespace

// The reels show their stopped symbols only after the queue has started, so each effect waits a frame. The
// measuring tools have nothing to settle: the walk cells were wild, and the multipliers counted, when the
// spin was paid.
std::vector<OwnEffect> RivavAvoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RivavAvoRules::kWalkingWilds, nextFrame<&RivavAvoGameLayer::playWildAnima>,
             [](GameMainLayer& /*screen*/) {}},
            {RivavAvoRules::kMultiplierWilds, nextFrame<&RivavAvoGameLayer::playMulitipAnima>,
             [](GameMainLayer& /*screen*/) {}}};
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
    for (std::size_t index = 0; index < wild.vecMoveInfo.size(); ++index) {
        const RivavAvoWildMultipInfo& step = wild.vecMoveInfo[index];
        const bool last = index + 1 == wild.vecMoveInfo.size();
        flyStep(mover, step.pos, moverMultiple, delay, static_cast<int>(index));
        after(delay + kTakeOff + kFlight + kLanding, [this, step, last] { stampWild(step, last); });
        mover = step.pos;
        moverMultiple = step.multiple;
        delay += kStepSeconds;
    }
}

/// The figure leaves the cell it stands on, carrying that cell's multiplier, and flies to the next.
void RivavAvoGameLayer::flyStep(const MatrixPos& from, const MatrixPos& to, int moverMultiple, float delay,
                                int order) {
    SymbolSpriteUnit* start = getReelCopySymbol(from);
    SymbolSpriteUnit* target = getReelCopySymbol(to);
    if (!start || !target) {
        return;
    }
    const std::string layout = moverMultiple == 1 ? fmt::format("{}_Move.ccbi", levelKey())
                                                  : fmt::format("{}_Move{}.ccbi", levelKey(), moverMultiple);
    SymbolSpriteUnit* flyer = SymbolSpriteUnit::createWithName(layout);
    flyer->setPosition(start->positionIn(&rootLayer()));
    flyer->setScale(scale());
    flyer->setVisible(false);
    flyer->setPlayAnima(true);
    rootLayer().addChild(flyer, order);
    flyer->run(act::sequence(act::delay(delay), act::call([](engine::Node* node) {
                                 node->setVisible(true);
                                 static_cast<SymbolSpriteUnit*>(node)->runAnimation(ANIM_ACTION_2);
                                 sound().playEffectSound("sound_rivavAvo_fly_out.mp3");
                             }),
                             act::delay(kTakeOff), act::moveTo(kFlight, target->positionIn(&rootLayer())),
                             act::delay(kLanding),
                             act::call([](engine::Node* node) { node->removeFromParent(); })));
}

/// The stamp lands on the npc layer and shows a moment; under it the cell keeps the wild it became, laid on
/// the reel, where it stays until the reel's next stop clears it. The stamp and the wild of a walk's last
/// step carry their play flag off, the others on.
void RivavAvoGameLayer::stampWild(const RivavAvoWildMultipInfo& step, bool last) {
    constexpr int kStampZOrder = 2;
    const std::string layout = fmt::format("Socre_{}_Wild{}.ccbi", levelKey(), step.multiple);
    sound().playEffectSound("sound_rivavAvo_tamp.mp3");
    if (SymbolSpriteUnit* stamp = m_stamps.add(layout, step.pos)) {
        stamp->setZOrder(kStampZOrder);
        stamp->setSymbolPos(step.pos);
        stamp->setPlayAnima(!last);
        stamp->runAnimation(ANIM_ACTION_2);
        stamp->run(act::sequence(act::delay(kStampShown), act::hide()));
    }
    if (SymbolSpriteUnit* wild = layOverCell(step.pos, layout)) {
        wild->setPlayAnima(!last);
        wild->runAnimation(ANIM_ACTION);
        wild->setVisible(false);
        wild->run(act::sequence(act::delay(kWildUnderStamp), act::show()));
    }
}

MachineScreen RivavAvoMachine::screen() {
    return screenOf<RivavAvoGameLayer>();
}
