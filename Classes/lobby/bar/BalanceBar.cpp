/*
 * Shows the player's balances and lets gains climb into view. Coins are kept as decimal strings
 * and reckoned with NumAddAndSub, gems as plain integers; m_shownCoins and m_shownGems hold what
 * the labels read, which may lag behind the totals in the game state. A notification makes
 * addCoinOrDiamond work out the steps and schedule addCoinOrDiamondAnima, which runs until the
 * count is over and then takes the exact totals. The screen node carries the observers, the
 * schedule and the sparks.
 */
#include "lobby/bar/BalanceBar.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/ui/Slider.h"
#include "lobby/LobbyServices.h"
#include "state/Config.h"
#include "store/StoreMessages.h"
#include "util/NumAddAndSub.h"

namespace {

/// The coin figure climbs in this many steps, the gem counter in this many.
constexpr std::int64_t kCoinSteps = 50;
constexpr std::int64_t kGemSteps = 4;
/// A figure of this many characters or fewer is shown small enough for any bar.
constexpr std::size_t kShortFigure = 15;
constexpr float kShortFigureScale = 0.8f;
/// Room that the recess keeps for its coin symbol.
constexpr float kRecessMargin = 35;
constexpr float kWideFigureSlack = 0.05f;
constexpr const char* kCoinSparks = "Orchard_AddCoinParticle";
constexpr int kSparksZ = 999;
/// One burst at a time: a new gain replaces the last one's.
constexpr int kSparksTag = 9990;

/// The part of `coins` above `shown`, as a number; negative when the balance went down.
std::int64_t gainOver(const std::string& shown, const std::string& coins) {
    // subNumber answers kCoinNull when the balance is below the shown figure; the difference is
    // then taken the other way round and negated. Going from "350" to "100" gives -250.
    const std::string up = NumAddAndSub::subNumber(coins, shown);
    if (up != NumAddAndSub::kCoinNull) {
        return NumAddAndSub::toInt64(up);
    }
    return -NumAddAndSub::toInt64(NumAddAndSub::subNumber(shown, coins));
}

} // namespace

void BalanceBar::bind(engine::LayoutBinder& layout) {
    layout.member("coin_num_font", m_coinLabel);
    layout.member("lab_level", m_levelLabel);
    layout.member("node_level", m_levelHolder);
    layout.optionalMember("diamond_num_font", m_gemLabel);
    layout.optionalMember("lab_coin_bg", m_coinRecess);
}

void BalanceBar::enter() {
    // The balances are read before the listening begins, so that the first gain counts up from the
    // player's figure and not from the initial "0".
    initTopUI();
    initMainMenuLayer();
    m_screen.observe(StoreMessage::kBalanceEffect, this, &BalanceBar::updateCoinOrDiamondEffect);
    m_screen.observe(StoreMessage::kCountBalanceUp, this, &BalanceBar::addCoinOrDiamond);
    m_screen.observe(LobbyMessage::kPrizePaid, this, &BalanceBar::addCoinOrDiamond);
}

void BalanceBar::initTopUI() {
    if (m_levelHolder) {
        // A repeated call replaces the bar; without this a second slider would lie over the first.
        if (m_levelProgress) {
            m_levelProgress->removeFromParent();
        }
        m_levelProgress = engine::create<engine::Slider>(m_pictures.track, m_pictures.fill, m_pictures.thumb);
        m_levelProgress->setAnchor({0, 0.5f});
        m_levelProgress->setRange(
            0, static_cast<float>(Config::SharedConfig()->getPassLevelNeedExperienceVal()));
        m_levelProgress->setValue(static_cast<float>(lobby::gameState().getCurrLevelExper()));
        m_levelProgress->setTouchEnabled(false);
        m_levelHolder->addChild(m_levelProgress);
    }
    setLabel(m_levelLabel, std::to_string(lobby::playerLevel()));
}

void BalanceBar::initMainMenuLayer() {
    m_shownCoins = lobby::gameState().getTotalCoinNum();
    m_shownGems = lobby::gameState().getTotalDiamondNum();
    showBalances();
}

void BalanceBar::showBalances() {
    setLabel(m_coinLabel, DataCenter::changeNumToString(m_shownCoins));
    setLabel(m_gemLabel, DataCenter::changeNumToString(m_shownGems));
    autoAdaptationSize();
}

// A recess 235 wide leaves room for 200; a figure 400 wide before scaling then gets 200 / 400 -
// 0.05 = 0.45 and takes up 180. A long figure that already fits, or one without a recess, keeps
// its last scale.
void BalanceBar::autoAdaptationSize() {
    if (!m_coinLabel) {
        return;
    }
    if (m_coinLabel->text().size() <= kShortFigure) {
        m_coinLabel->setScale(kShortFigureScale);
    } else if (const float room = m_coinRecess ? m_coinRecess->width() - kRecessMargin : 0;
               room > 0 && m_coinLabel->width() * m_coinLabel->scale() > room) {
        m_coinLabel->setScale(room / m_coinLabel->width() - kWideFigureSlack);
    }
}

void BalanceBar::addCoinOrDiamond() {
    const DataCenter& data = lobby::gameState();
    const std::int64_t coinGain = gainOver(m_shownCoins, data.getTotalCoinNum());
    // A gain of 149 gives a step of 2; a gain below 50, or a loss, gives 0, which makes the first
    // tick jump to the total.
    m_coinStep = coinGain > 0 ? coinGain / kCoinSteps : 0;
    const std::int64_t gemGain = data.getTotalDiamondNum() - m_shownGems;
    m_gemStep = gemGain / kGemSteps;
    // The remainder is added at once so that four equal steps land exactly: a gain of 10 adds 2
    // now and then four times 2.
    if (gemGain % kGemSteps > 0) {
        m_shownGems += gemGain % kGemSteps;
    }
    m_screen.schedule(this, &BalanceBar::addCoinOrDiamondAnima);
}

void BalanceBar::addCoinOrDiamondAnima() {
    const DataCenter& data = lobby::gameState();
    if (m_shownGems < data.getTotalDiamondNum()) {
        m_shownGems += m_gemStep;
    }
    if (gainOver(m_shownCoins, data.getTotalCoinNum()) > 0) {
        m_shownCoins = NumAddAndSub::addNumber(m_shownCoins, std::to_string(m_coinStep));
    }
    const bool coinsArrived = gainOver(m_shownCoins, data.getTotalCoinNum()) <= 0;
    const bool gemsArrived = m_shownGems >= data.getTotalDiamondNum();
    // Steps of 2 towards a gain of 149 end at 150, so the exact totals are copied in at the end.
    // Without the test for a zero step, a gain of 30 would add 0 on each tick and never arrive.
    if ((coinsArrived && gemsArrived) || m_coinStep == 0) {
        m_screen.unschedule(this, &BalanceBar::addCoinOrDiamondAnima);
        m_shownCoins = data.getTotalCoinNum();
        m_shownGems = data.getTotalDiamondNum();
        if (data.purchase.lastBuyOk) {
            engine::post(StoreMessage::kReplayStore);
        }
    }
    showBalances();
}

void BalanceBar::updateCoinOrDiamondEffect(const engine::Payload& kind) {
    const bool forGems = kind.asInt(0) == StoreMessage::kGems && m_gemLabel;
    engine::Label* figure = forGems ? m_gemLabel.get() : m_coinLabel.get();
    if (figure && figure->parent()) {
        const engine::Vec2 world = figure->worldPosition();
        const float halfWidth = figure->width() * figure->scale() / 2;
        m_screen.removeChildByTag(kSparksTag);
        if (engine::Node* sparks = engine::loadLayout(kCoinSparks)) {
            sparks->setPosition(m_screen.toLocal({world.x - halfWidth, world.y}));
            m_screen.addChild(sparks, kSparksZ, kSparksTag);
        }
    }
    // This stands outside the check above, so both balances are saved and the hook runs even when
    // there is no figure to put sparks on.
    DataCenter& data = lobby::gameState();
    data.saveTotalCoinNumToXml();
    data.saveTotalDiamondNumToXml();
    if (onEffect) {
        onEffect();
    }
}
