#include "themes/ruzezirur/RuzeZirurGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "themes/common/MachineScreen.h"
#include "themes/ruzezirur/RuzeZirurMachine.h"

using namespace machine;

namespace {

constexpr LinkLook kLook{
    .coins = {.lands = nullptr, .starts = "buling2", .ending = "buling3"},
    // The lightning frame.
    .intro = {.pause = 2.5f,
              .banner = "Socre_%s_Special_2.ccbi",
              .bannerTimeline = "tanchu",
              .bannerSound = "music_ruzezirur_linghtning_frame.mp3",
              .music = "music_ruzezirur_lightning_bg.mp3"},
    .counterBar = {.layout = "Socre_%s_Middlebar.ccbi",
                   .firstCountTimeline = "freespinnum",
                   .threeTimeline = "3show",
                   .threeSound = "music_ruzezirur_lightning_count_3.mp3",
                   .landTimeline = "jiesuan2"},
    .walk = kScreenBoltWalk,
    .collectPause = 1.2f,
    .collectBar = "jiesuan",
    .jackpotCoinSound = "music_ruzezirur_jackpotwinframe.mp3",
    .jackpotCoin = LinkLook::JackpotCoin::Frame,
    // A jackpot coin's frame opens 1.5 s after its turn, 1.2 s after its value lands.
    .jackpotCoinAfter = 1.2f,
    .frameSeconds = 2.0f,
    .frameOverBigCoin = true,
    .result = LinkLook::Result::Nothing,
    // The round's bar stands where the pools are.
    .poolsGiveWay = true,
    // Free spins play "freespin" on the pools' panel, as on the backdrop and the screen, and their end
    // "normal".
    .freeSpinPools = "freespin",
    .freeSpinPoolsBack = "normal",
    .endPause = 2.0f,
    .countsWinningSpin = true,
    .stillReelsAfterFreeSpins = true,
    .repeatRedrawsReels = false,
    .bigCoinLocks = "action10_actionframe2",
    .bigCoinEnding = "action10_actionframe1",
    .symbolDepths = LinkBoltScreen::symbolDepths,
};

constexpr float kScatterShowSeconds = 4.5f;
/// Its tall wilds stand as large as their art, which covers their cells.
constexpr float kTallWildScale = 1;
constexpr int kMoreFreeSpins = 3;
constexpr float kLandingSeconds = 1.0f;
constexpr const char* kLandingKey = "ruzezirur_landing";

} // namespace

RuzeZirurGameLayer::RuzeZirurGameLayer()
    : LinkScreenWith(kLook,
                     {.freeSpinsOver = "music_ruzezirur_freespin_over.mp3",
                      .wildChange = "music_ruzezirur_wild_change.mp3",
                      .roundStarts = "music_ruzezirur_goin_lightning.mp3",
                      .countedUp = "music_ruzezirur_linghtning_over_win.mp3"},
                     kTallWildScale) {
    holdLinesFor(
        linkHeldEffects({LinkRules::kRoundShown, LinkBigSymbolRules::kMoreFreeSpins, LinkRules::kBigWild}));
}

void RuzeZirurGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void RuzeZirurGameLayer::onEnter() {
    LinkBoltScreen::onEnter();
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        panel->playTimeline("guang");
    }
}

void RuzeZirurGameLayer::showGameAnima() {
    m_scatterCopies.clear();
    m_landingCopies.clear();
    LinkBoltScreen::showGameAnima();
}

void RuzeZirurGameLayer::symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) {
    // Outside free spins a landing scatter flashes over its cell; every landing keeps the flashes a second
    // longer.
    if (!symbol || gameState().freeSpin.isInFreeSpin) {
        return;
    }
    if (symbol->symbolType() == SYMBOL_SCATTER) {
        if (SymbolSpriteUnit* copy =
                m_landingCopies.add(linkName("Socre_%s_Scatter.ccbi"), {.x = row, .y = reel})) {
            copy->runAnimationByName("buling");
        }
    }
    unschedule(kLandingKey);
    scheduleOnce(kLandingKey, kLandingSeconds, [this] { m_landingCopies.clear(); });
}

void RuzeZirurGameLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    switch (effect) {
    case LinkRules::kScatterShow:
        showScatterAction();
        return;
    case LinkBigSymbolRules::kMoreFreeSpins:
        showMoreFreeSpins();
        return;
    default:
        LinkBoltScreen::showGameSpecialEffect(effect);
        return;
    }
}

void RuzeZirurGameLayer::showScatterAction() {
    sound().playEffectMusic("music_ruzezirur_custom_enter_fs.mp3");
    displayValidLineSequenceLightning();
    if (!isFreeSpinning()) {
        m_scatterCopies.clear();
        for (const MatrixPos& cell : rules().rules().scatterCells()) {
            m_scatterCopies.add(linkName("Socre_%s_Scatter.ccbi"), cell)->runAnimationByName("actionframe");
        }
    }
    runLater(&GameMainLayer::showNewAllEffect, kScatterShowSeconds);
}

void RuzeZirurGameLayer::showFreeSpinLayer() {
    // Free spins begin as the player closes it.
    showNumberedFreeSpinBanner(false, 0);
}

void RuzeZirurGameLayer::showMoreFreeSpins() {
    // Its banner tells the new count once the player closes it; the queue goes on as the bar shows it.
    if (!CustomFreeSpinLayer::show(this, linkName("%s_CustomFreespinLayer_2.ccbi"), kMoreFreeSpins)) {
        setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
        showNextEffectTime(0);
        return;
    }
    awaitMoreFreeSpins();
}

void RuzeZirurGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112},
                      .clearsLocks = false,
                      .countsRewardPlays = true});
}

MachineScreen RuzeZirurMachine::screen() {
    return screenOf<RuzeZirurGameLayer>();
}
