#include "themes/link/LinkBoltScreen.h"

#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"

using namespace machine;

namespace {

constexpr int kCountTag = 110;
constexpr int kTotalTag = 111;
constexpr float kTallWildSeconds = 2.5f;
constexpr float kTallWildScale = 0.75f;
/// A rise of the count by at most this over the shown total is three more free spins.
constexpr int kMoreSpinsReach = 4;
constexpr int kMoreSpins = 3;

} // namespace

LinkBoltScreen::LinkBoltScreen(LinkLook look, Sounds sounds) : LinkScreen(look), m_sounds(sounds) {
    holdLinesFor({EFFECT_THEME_87, LinkRules::kScatterShow});
}

void LinkBoltScreen::onEnter() {
    LinkScreen::onEnter();
    listen(ScreenMessage::kShowFreeSpins, &LinkBoltScreen::showFreeSpinNum);
    if (gameState().freeSpin.isInFreeSpin) {
        m_freeSpinTotal = lineLogic().getFreeSpinCount();
        initFreeSpinMiddleBar(false);
    }
}

void LinkBoltScreen::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    switch (effect) {
    case LinkRules::kBigWild:
        if (const LinkBigSymbolRules* rules = bigSymbolRules()) {
            showTallWilds(rules->bigWilds(), "Socre_%s_Wild%d", kTallWildScale, kTallWildSeconds,
                          m_sounds.wildChange);
            return;
        }
        break;
    case LinkRules::kFreeSpinBar:
        // Also when the scatters gave no free spins: the bar stands only in free spins, and the queue goes
        // on.
        m_freeSpinTotal = m_freeSpinTotalAtStart = lineLogic().getFreeSpinCount();
        initFreeSpinMiddleBar(true);
        return;
    default:
        break;
    }
    showNewAllEffect();
}

void LinkBoltScreen::actionDoneSetGameBgAnima() {
    LinkScreen::actionDoneSetGameBgAnima();
    if (isFreeSpinning() && lineLogic().getFreeSpinCount() == 0 && m_sounds.freeSpinsOver) {
        sound().playEffectMusic(m_sounds.freeSpinsOver);
    }
}

void LinkBoltScreen::setFsEffectChange() {
    if (m_sounds.freeSpinMusic) {
        sound().playBackgroudMusic(m_sounds.freeSpinMusic);
    }
}

void LinkBoltScreen::setFsOverEffectChange() {
    playMachineMusic();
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
    if (engine::Node* bar = m_freeSpinBar.get()) {
        bar->setVisible(false);
    }
    LinkScreen::introduceRound();
}

void LinkBoltScreen::showResult(std::int64_t total) {
    if (m_sounds.countedUp) {
        sound().playEffectMusic(m_sounds.countedUp);
    }
    LinkScreen::showResult(total);
    if (gameState().freeSpin.isInFreeSpin && m_sounds.freeSpinMusic) {
        sound().playBackgroudMusic(m_sounds.freeSpinMusic);
    }
}

void LinkBoltScreen::clearRound() {
    LinkScreen::clearRound();
    if (gameState().freeSpin.isInFreeSpin) {
        initFreeSpinMiddleBar(false);
    }
}

void LinkBoltScreen::initFreeSpinMiddleBar(bool goOn) {
    if (!gameState().freeSpin.isInFreeSpin || !winMoney()) {
        if (goOn) {
            showNextEffectTime(0);
        }
        return;
    }
    m_counterBar.setVisible(false);
    if (!m_freeSpinBar) {
        if (engine::Node* bar = engine::loadLayout(linkName("Socre_%s_MiddlebarFreesspin.ccbi"))) {
            winMoney()->addChild(bar);
            m_freeSpinBar = bar;
            m_countLabel = bar->child<engine::Label>(kCountTag);
            m_totalLabel = bar->child<engine::Label>(kTotalTag);
        }
    }
    if (engine::Node* bar = m_freeSpinBar.get()) {
        bar->setVisible(true);
    }
    if (engine::Label* total = m_totalLabel.get()) {
        total->setText(std::to_string(m_freeSpinTotal));
    }
    setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
    if (goOn) {
        showNextEffectTime(0);
    }
}

void LinkBoltScreen::setFreeSpinChangeNum(int count) {
    if (count > m_shownCount && m_freeSpinBar) {
        m_freeSpinBar->playTimeline("freespin");
        // Three more from a big scatter; the first count of a new bar raises nothing.
        if (count - m_freeSpinTotal <= kMoreSpinsReach && m_shownCount != 0) {
            m_freeSpinTotal += kMoreSpins;
        }
        if (engine::Label* total = m_totalLabel.get()) {
            total->setText(std::to_string(m_freeSpinTotal));
        }
    }
    if (count > m_shownCount && std::exchange(m_moreSpinsPending, false)) {
        runLater(&GameMainLayer::showNewAllEffect);
    }
    m_shownCount = count;
    if (engine::Label* shown = m_countLabel.get()) {
        shown->setText(std::to_string(count));
    }
}

void LinkBoltScreen::showFreeSpinNum() {
    setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
}

void LinkBoltScreen::clearFreeSpinMiddleBar() {
    if (engine::Node* bar = m_freeSpinBar.get()) {
        bar->removeFromParent();
    }
    m_freeSpinBar = nullptr;
    m_countLabel = nullptr;
    m_totalLabel = nullptr;
    m_shownCount = 0;
    m_freeSpinTotal = 0;
}
