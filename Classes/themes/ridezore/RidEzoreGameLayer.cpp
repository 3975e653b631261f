#include "themes/ridezore/RidEzoreGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"

#include "themes/common/MachineScreen.h"
#include "themes/ridezore/RidEzoreMachine.h"
#include <algorithm>

using namespace machine;

namespace {

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Special_1.ccbi",
              .jackpotCoin = nullptr,
              .lands = "buling",
              .starts = "buling",
              .redrawnWithAmount = true},
    // The round goes on as its gems lock, with no pause and no banner before the first respin.
    .intro =
        {.pause = 0, .banner = nullptr, .music = nullptr, .toFirstRespin = 0, .stopsFreeSpinMusic = false},
    .counterBar = {.layout = nullptr},
    .walk = {.walk = LinkWalk::ReelFirst,
             .period = 0.5f,
             .flight = LinkCollectWalk::Flight::Particle,
             .flightLayout = "Socre_%s_Flyheart.ccbi",
             .flightSeconds = 0.6f,
             // A heart flies to the last win at 800 points a second, and pays a moment after it arrives.
             .flightSpeed = 800,
             .flightRest = 0.1f,
             .lift = "actionframe",
             .liftSound = nullptr,
             .landSound = "sound_{lower}_fly_heart.mp3"},
    // The gems light up as the round is paid, and the first heart flies half a second later.
    .collectPause = 0.5f,
    // The rules queue the round's big or mega win with its end (`RidEzoreRules::stopped`).
    .celebratesAtCollect = false,
    // The feature's start counts no bonus game on a quest.
    .roundIsBonusGame = false,
    .jackpotCoin = LinkLook::JackpotCoin::NoPause,
    .result = LinkLook::Result::Nothing,
    .endPause = 0.5f,
    // The paid gems stay as they are: the queue goes on as the round is cleaned up, with no ending of theirs.
    .endsWithCoinsEnding = false,
    // The reels' drawing depths, from a round's start: the gems over the other symbols; the scatter stands
    // with the plain symbols.
    .symbolDepths = linkSymbolDepthsAt<190>,
    .depthsFromFirstRound = true,
};

/// The gems' jump: 0.5 s after they lock, then every 0.8 s until the round is paid.
constexpr const char* kJump = "jump";
constexpr float kJumpDelay = 0.5f;
constexpr float kJumpPeriod = 0.8f;
/// A grown gem's label shrinks away and comes back with its new amount.
constexpr float kRaiseSeconds = 0.2f;
constexpr int kValueLabelTag = 1234;

} // namespace

RidEzoreGameLayer::RidEzoreGameLayer() : LinkScreenWith(kLook) {
    // Only the scatter shows hold the lines back; a round's stops show theirs.
    holdLinesFor({EFFECT_THEME_87, EFFECT_THEME_88});
}

void RidEzoreGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void RidEzoreGameLayer::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    const std::size_t lockedBefore = round().coins().size();
    if (!specials.empty()) {
        cancel(&RidEzoreGameLayer::animationCallBack);
    }
    LinkScreenWith::lockCoins(specials, starting);
    showGemAmounts(lockedBefore);
    if (!specials.empty()) {
        sound().playEffectMusic(
            linkName(starting ? "sound_{lower}_start_respin.mp3" : "sound_{lower}_fix_new_symbol.mp3"));
        runLater(&RidEzoreGameLayer::playJumpAnima, kJumpDelay);
    }
}

void RidEzoreGameLayer::showGemAmounts(std::size_t raised) {
    const auto& gems = round().coins();
    const auto& locked = round().lockedSpecials();
    const std::vector<specialSymbolRaseInfo>& now = linkRules().roundSpecials();
    for (std::size_t k = 0; k < gems.size() && k < locked.size(); ++k) {
        const auto special = std::ranges::find(now, locked[k].pos, &specialSymbolRaseInfo::pos);
        engine::Node* art = gems[k]->getFirstNode();
        auto* label = art ? art->child<engine::Label>(kValueLabelTag) : nullptr;
        if (special == now.end() || !label) {
            continue;
        }
        const std::int64_t amount =
            gameState().getTotalBetNum() * special->value / specialSymbolRaseInfo::iBase;
        label->setText(gameState().getStarLevelCoin(amount, 1));
        if (k < raised) {
            label->stopAllActions();
            label->run(act::sequence(act::scaleTo(kRaiseSeconds, 0), act::scaleTo(kRaiseSeconds, 1)));
        }
    }
}

void RidEzoreGameLayer::playJumpAnima() {
    const auto& gems = round().coins();
    animationCallBack();
    if (!gems.empty() && gems.front()->getFirstNode() && gems.front()->getFirstNode()->hasTimeline(kJump)) {
        runEvery(&RidEzoreGameLayer::animationCallBack, kJumpPeriod);
    }
}

void RidEzoreGameLayer::animationCallBack() {
    for (SymbolSpriteUnit* gem : round().coins()) {
        if (gem->getFirstNode() && gem->getFirstNode()->hasTimeline(kJump)) {
            gem->runAnimationByName(kJump);
        }
    }
}

void RidEzoreGameLayer::showRoundPaid() {
    cancel(&RidEzoreGameLayer::animationCallBack);
    sound().playEffectMusic(linkName("sound_{lower}_all_collect.mp3"));
    for (SymbolSpriteUnit* gem : round().coins()) {
        gem->runAnimationByName("actionframe1");
    }
}

void RidEzoreGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect, {.passedOver = {}, .clearsLocks = false});
}

MachineScreen RidEzoreMachine::screen() {
    return screenOf<RidEzoreGameLayer>();
}
