/*
 * Keeps a free-spin bar beside the round's own bar and adds this family's sounds and tall wilds to
 * the shared link screen. Queued effects enter through `showGameSpecialEffect`, which either takes
 * over the step or hands the queue on. A round's introduction hides the bar, and the steps that
 * end or clear the round put it up again through `initFreeSpinMiddleBar(false)`, which leaves the
 * queue alone.
 */
#include "themes/link/LinkBoltScreen.h"

#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/ScreenMessages.h"

using namespace machine;

namespace {

constexpr float kTallWildSeconds = 2.5f;

} // namespace

std::map<TAG_SYMBOL_TYPE, int> LinkBoltScreen::symbolDepths() {
    constexpr int kScatterDepth = 190;
    return linkSymbolDepths(kScatterDepth);
}

LinkBoltScreen::LinkBoltScreen(LinkLook look, Sounds sounds, float tallWildScale)
    : LinkScreen(look), m_sounds(sounds), m_tallWildScale(tallWildScale) {
    // Nor does a spin with tall wilds: they play in their place.
    holdLinesFor({EFFECT_THEME_87, LinkRules::kScatterShow, LinkRules::kBigWild});
}

void LinkBoltScreen::onEnter() {
    LinkScreen::onEnter();
    listen(ScreenMessage::kShowFreeSpins, &LinkBoltScreen::showFreeSpinNum);
    listen(FeatureMessage::kRepeatOwnRound, &LinkBoltScreen::restoreFreeSpinTotal);
    // A screen entered amid free spins has no effect waiting on the bar, so it is put up without
    // moving the queue.
    if (gameState().freeSpin.isInFreeSpin) {
        m_freeSpinBar.setTotal(lineLogic().getFreeSpinCount());
        initFreeSpinMiddleBar(false);
    }
}

void LinkBoltScreen::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    switch (effect) {
    case LinkRules::kBigWild:
        // A case that returns skips the `showNewAllEffect` at the end, while one that breaks
        // relies on it. Without big-symbol rules nothing is shown, so the queue must move on from
        // here.
        if (const LinkBigSymbolRules* rules = bigSymbolRules()) {
            showTallWilds(rules->bigWilds(), "Socre_%s_Wild%d", "actionframe2", m_tallWildScale,
                          kTallWildSeconds, m_sounds.wildChange);
            return;
        }
        break;
    case LinkRules::kFreeSpinBar:
        // Also when the scatters gave no free spins: the bar stands only in free spins, and the queue goes
        // on.
        m_freeSpinTotalAtStart = lineLogic().getFreeSpinCount();
        // The total is also kept apart from the bar, so that `restoreFreeSpinTotal` can put it
        // back for a repeat.
        m_freeSpinBar.setTotal(m_freeSpinTotalAtStart);
        initFreeSpinMiddleBar(true);
        return;
    default:
        break;
    }
    showNewAllEffect();
}

void LinkBoltScreen::actionDoneSetGameBgAnima() {
    LinkScreen::actionDoneSetGameBgAnima();
    // Still in free spins with none left means that the last one has been used.
    if (isFreeSpinning() && lineLogic().getFreeSpinCount() == 0 && m_sounds.freeSpinsOver) {
        sound().playEffectMusic(m_sounds.freeSpinsOver);
    }
}

void LinkBoltScreen::setFsOverEffectChange() {
    LinkScreen::setFsOverEffectChange();
    clearFreeSpinMiddleBar();
}

void LinkBoltScreen::introduceRound() {
    if (m_sounds.roundStarts) {
        sound().playEffectMusic(m_sounds.roundStarts);
    }
    // In free spins their music stops for the round's introduction; the round's own follows.
    if (gameState().freeSpin.isInFreeSpin) {
        sound().stopBackgroudMusic();
    }
    // Hidden, not closed: the steps that put the bar up again renew its count but not its total.
    m_freeSpinBar.setVisible(false);
    LinkScreen::introduceRound();
}

void LinkBoltScreen::showResult(std::int64_t total) {
    if (m_sounds.countedUp) {
        sound().playEffectMusic(m_sounds.countedUp);
    }
    LinkScreen::showResult(total);
    // A round whose coins play no ending brings the free spins' music back as it closes.
    if (gameState().freeSpin.isInFreeSpin && look().endsWithCoinsEnding) {
        playFreeSpinMusic();
    }
}

void LinkBoltScreen::closeRound() {
    if (gameState().freeSpin.isInFreeSpin) {
        playFreeSpinMusic();
        initFreeSpinMiddleBar(false);
    }
}

void LinkBoltScreen::restoreFreeSpinTotal() {
    m_freeSpinBar.setTotal(m_freeSpinTotalAtStart);
}

void LinkBoltScreen::playCoinsEnding() {
    LinkScreen::playCoinsEnding();
    if (gameState().freeSpin.isInFreeSpin) {
        initFreeSpinMiddleBar(false);
    }
}

void LinkBoltScreen::clearRound() {
    LinkScreen::clearRound();
    if (gameState().freeSpin.isInFreeSpin) {
        initFreeSpinMiddleBar(false);
    }
}

void LinkBoltScreen::initFreeSpinMiddleBar(bool goOn) {
    // With no free spins or no place for the bar, a waiting queue must still be moved, or it would
    // stop here.
    if (!gameState().freeSpin.isInFreeSpin || !winMoney()) {
        if (goOn) {
            showNextEffectTime(0);
        }
        return;
    }
    m_counterBar.setVisible(false);
    m_freeSpinBar.open(winMoney());
    setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
    if (goOn) {
        showNextEffectTime(0);
    }
}

void LinkBoltScreen::setFreeSpinChangeNum(int count) {
    // Compared before `setCount` overwrites the shown count: from 2 to 5 is growth, from 5 to 4 is
    // not.
    const bool more = count > m_freeSpinBar.shownCount();
    m_freeSpinBar.setCount(count);
    // The flag is taken only on growth, so an ordinary countdown leaves it set for the added
    // spins.
    if (more && std::exchange(m_moreSpinsPending, false)) {
        runLater(&GameMainLayer::showNewAllEffect);
    }
}

void LinkBoltScreen::showFreeSpinNum() {
    setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
}

void LinkBoltScreen::clearFreeSpinMiddleBar() {
    m_freeSpinBar.close();
}
