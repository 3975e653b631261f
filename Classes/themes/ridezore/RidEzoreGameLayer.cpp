#include "themes/ridezore/RidEzoreGameLayer.h"

#include "machine/MachineServices.h"

using namespace machine;

namespace {

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Special_1.ccbi",
              .jackpotCoin = nullptr,
              .lands = "buling",
              .starts = "buling"},
    .intro = {.pause = 1.0f, .banner = nullptr, .music = nullptr, .toFirstRespin = 0.5f},
    .counterBar = {.layout = nullptr},
    .walk = {.walk = LinkWalk::ReelFirst,
             .period = 0.5f,
             .flight = LinkCollectWalk::Flight::Particle,
             .flightLayout = "Socre_%s_Flyheart.ccbi",
             .flightSeconds = 0.6f,
             .lift = "actionframe",
             .liftSound = "sound_{lower}_fly_heart.mp3"},
    .collectPause = 0.5f,
    .jackpotCoin = LinkLook::JackpotCoin::NoPause,
    .result = LinkLook::Result::Nothing,
    .endPause = 0.5f,
    .music = "{lower}_normal_bg.mp3",
};

} // namespace

RidEzoreGameLayer::RidEzoreGameLayer() : LinkScreenWith(kLook) {
    holdLinesFor({LinkRules::kRoundStarts, LinkRules::kLockNew, LinkRules::kRoundEnds});
}

void RidEzoreGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void RidEzoreGameLayer::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    LinkScreenWith::lockCoins(specials, starting);
    showCoinValues(linkRules().roundSpecials());
    if (!specials.empty()) {
        sound().playEffectMusic(
            linkName(starting ? "sound_{lower}_start_respin.mp3" : "sound_{lower}_fix_new_symbol.mp3"));
    }
}

void RidEzoreGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect, {.passedOver = {}, .clearsLocks = false});
}
