#include "themes/viziririd/ViziRiridGameLayer.h"

#include "machine/MachineServices.h"

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1800,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 22,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 6,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.15f,
    .quickStopDownJumpHeight = 15,
};

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Bonus_Light_b.ccbi",
              .jackpotCoin = nullptr,
              .lands = "actioninframe",
              .lightning = true},
    .intro = {.pause = 2.5f, .music = "viziririd_respin_bg.mp3"},
    .counterBar = {.layout = "Socre_%s_ReSpinBar.ccbi", .threeSound = "viziririd_rewardcount3_effect.mp3"},
    .walk = {.period = 2.2f,
             .flight = LinkCollectWalk::Flight::Particle,
             .flightSeconds = 1.5667f,
             .lift = "overframe",
             .liftSound = "viziririd_lightingblast_effect.mp3"},
    .collectPause = 1.2f,
    .jackpotCoin = LinkLook::JackpotCoin::Tip,
    .result = LinkLook::Result::Popup,
    .resultPopup = "Socre_%s_BonusOver.ccbi",
    .endPause = 1.0f,
    .music = "viziririd_normal_bg.mp3",
    .fadesOutAtCollect = true,
};

} // namespace

ViziRiridGameLayer::ViziRiridGameLayer() : LinkScreenWith(kLook) {
    reelConfig().setReelMotion(kReelMotion);
    holdLinesFor({EFFECT_THEME_87, LinkRules::kScatterShow, LinkRules::kFreeSpinBar, LinkRules::kRoundStarts,
                  LinkRules::kLockNew, LinkRules::kRoundEnds, LinkRules::kRoundShown});
}

void ViziRiridGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void ViziRiridGameLayer::bind(engine::LayoutBinder& layout) {
    LinkScreen::bind(layout);
    m_jackpotNodes.bind(layout);
}

void ViziRiridGameLayer::showGameSpecialEffect(SymbolLinkTypeTag /*effect*/) {
    // TODO: the scatter copies (2), their show (88), the tall wilds (103) and the free-spin bar (112) show
    // nothing yet; the queue goes on.
    showNewAllEffect();
}
