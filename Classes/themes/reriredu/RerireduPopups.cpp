/*
 * Holds the election's popups and the vote count. The choice is locked until its timer opens it; a
 * touch on a candidate then stores the backed side, runs the rules' step and closes the popup,
 * which restarts the screen's queue. The count shows the numbers it was last given. The result
 * adds its banner on entering, and the banner fixes the verdict at that moment, pays after the
 * duel if it is a win, and asks the result to close. Closing moves the queue on and clears the
 * votes, so everything that reads them must come earlier.
 */
#include "themes/reriredu/RerireduPopups.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "themes/common/FeatureCredit.h"
#include "themes/reriredu/GameModeReriredu.h"
#include "themes/reriredu/RerireduGameLayer.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

using namespace machine;

namespace {

/// The game's last win, kept as decimal digits.
std::int64_t lastWinCoins() {
    // Text without leading digits, or a number beyond 64 bits, gives 0, because from_chars then
    // leaves the value untouched.
    const std::string& digits = gameState().getLastWin();
    std::int64_t coins = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), coins);
    return coins;
}

} // namespace

// ---- The candidate choice.

RerireduChioceLayer* RerireduChioceLayer::create(RerireduGameLayer* screen) {
    auto* layer = engine::loadLayoutAs<RerireduChioceLayer>("choice_layer", "RerireduChoiceLayer");
    if (layer) {
        layer->m_screen = screen;
    }
    return layer;
}

void RerireduChioceLayer::bind(engine::LayoutBinder& layout) {
    layout.member("touch_node_1", m_quennel);
    layout.member("touch_node_2", m_borsk);
    layout.member("first_node", m_first);
}

void RerireduChioceLayer::onEnter() {
    CustomerLayer::onEnter();
    after(0, [this] { setCandidateAnima(); });
    // m_touchLocked starts true, so touches are ignored until this timer runs.
    after(kUnlockAfter, [this] { setAllowTouch(); });
    if (m_first) {
        m_first->setScale(BaseUtil::widthScale());
    }
}

void RerireduChioceLayer::setCandidateAnima() {
    playTimeline("xing");
    after(0.5f, [] { sound().playEffectMusic("sound_reriredu_choice_layer.mp3"); });
}

bool RerireduChioceLayer::onTouchBegan(const engine::Touch& touch) {
    // Every path returns true, so the popup claims a touch even when it is locked or the touch
    // misses both candidates.
    if (m_touchLocked) {
        return true;
    }
    gameState().setIsShowChoiceLayer(true);
    bool borsk = false;
    if (isContainsTouchPoint(m_quennel.get(), touch)) {
        borsk = false;
    } else if (isContainsTouchPoint(m_borsk.get(), touch)) {
        borsk = true;
    } else {
        return true;
    }
    sound().playEffectMusic("sound_reriredu_choice_touch.mp3");
    // The lock goes back on for good, so a second touch before the popup has gone cannot change
    // the choice or run the rules again.
    m_touchLocked = true;
    gameState().setIsChoiceGirl(borsk);
    if (m_rules) {
        // Runs after both flags are stored, since the step reads them from the game's state to
        // learn that a choice was made and for whom.
        m_rules->setInfoToMapByLevel();
    }
    showVoteBox();
    return true;
}

void RerireduChioceLayer::showVoteBox() {
    if (RerireduGameLayer* screen = m_screen.get()) {
        screen->playTimeline("show");
    }
    sound().playEffectMusic("sound_reriredu_drop_pot.mp3");
    // The popup closes from a timer, so it is not removed while its own touch handler is still
    // running.
    after(0, [this] { remove(); });
}

void RerireduChioceLayer::remove() {
    // The screen is held weakly: if the machine has already gone, there is no queue to restart and
    // the popup only removes itself.
    if (RerireduGameLayer* screen = m_screen.get()) {
        screen->showNewAllEffect();
    }
    // Comes last, because leaving the parent may free this layer.
    removeFromParent();
}

// ---- The vote count.

RerireduVoteCountLayer* RerireduVoteCountLayer::create() {
    return engine::loadLayoutAs<RerireduVoteCountLayer>("RichVoteCount", "RichVoteCount");
}

void RerireduVoteCountLayer::bind(engine::LayoutBinder& layout) {
    layout.member("QuennelVote", m_quennelLabel);
    layout.member("BorskVote", m_borskLabel);
}

void RerireduVoteCountLayer::writeCounts() {
    if (m_quennelLabel) {
        m_quennelLabel->setText(std::to_string(m_quennelShown));
    }
    if (m_borskLabel) {
        m_borskLabel->setText(std::to_string(m_borskShown));
    }
}

void RerireduVoteCountLayer::showVoteNumLayer() {
    // Written before the timeline starts, so the count opens with the new numbers already on its
    // labels.
    writeCounts();
    playTimeline("show");
}

// ---- The result.

RerireduWinLayer* RerireduWinLayer::create(RerireduGameLayer* screen, bool borskWon) {
    auto* layer =
        engine::loadLayoutAs<RerireduWinLayer>("win_layer", borskWon ? "RichWinGril" : "RichWinBoy");
    if (layer) {
        layer->m_screen = screen;
    }
    return layer;
}

void RerireduWinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("quennelVote", m_quennelLabel);
    layout.member("borskVote", m_borskLabel);
    layout.member("first_node", m_first);
    layout.member("winner_title", m_winnerTitle);
    layout.member("tie_title", m_tieTitle);
}

void RerireduWinLayer::setGameMode(GameModeReriredu* rules) {
    m_rules = rules;
    if (!rules) {
        return;
    }
    if (m_quennelLabel) {
        m_quennelLabel->setText(DataCenter::changeNumToString(rules->rules().getQuennelVoteCount()));
    }
    if (m_borskLabel) {
        m_borskLabel->setText(DataCenter::changeNumToString(rules->rules().getBorskVoteCount()));
    }
    // Equal counts show Quennel's picture, but neither candidate won: the banner tells the loss.
    const bool tie = rules->rules().getQuennelVoteCount() == rules->rules().getBorskVoteCount();
    if (m_winnerTitle) {
        m_winnerTitle->setVisible(!tie);
    }
    if (m_tieTitle) {
        m_tieTitle->setVisible(tie);
    }
}

// Null once the machine's screen has gone, so callers test it.
GameMainLayer* RerireduWinLayer::getGameMainLayer() const {
    return m_screen.get();
}

void RerireduWinLayer::updateLastWinCion() const {
    if (GameMainLayer* screen = getGameMainLayer()) {
        screen->updataShowCoin();
    }
}

void RerireduWinLayer::onEnter() {
    CustomerLayer::onEnter();
    addPromptLayer();
    sound().playEffectMusic("sound_reriredu_choice_layer.mp3");
    // The banner is already in place while the duel plays. Counted from entry, a win is paid at
    // 1.1 + 2.0 = 3.1 s and closes at 6.1 s, while a loss closes at 1.1 + 5.8 = 6.9 s.
    after(kDuelAfter, [this] { showPkAnima(); });
    if (m_first) {
        m_first->setScale(BaseUtil::widthScale());
    }
}

void RerireduWinLayer::addPromptLayer() {
    if (m_prompt) {
        return;
    }
    m_prompt = RerireduWinLayerPrompt::create(this);
    if (!m_prompt) {
        return;
    }
    // Must come before addChild: the banner's onEnter reads the rules to pick its timeline and to
    // decide whether a win is owed.
    m_prompt->setGameMode(m_rules);
    addChild(m_prompt.get());
    m_prompt->setScale(BaseUtil::widthScale());
}

void RerireduWinLayer::showPkAnima() {
    if (m_prompt) {
        m_prompt->playResultAnima();
    } else {
        // With no banner to ask for the close, the result closes itself after the time a lost
        // election takes, so the queue is not held up.
        after(RerireduWinLayerPrompt::kClosesWithoutPay, [this] { remove(); });
    }
}

void RerireduWinLayer::remove() {
    // Drops the timeline's end callback, so that it cannot call into a layer that is leaving.
    onTimelineEnd(nullptr);
    setVisible(false);
    if (RerireduGameLayer* screen = m_screen.get()) {
        screen->showNextEffectTime(0);
    }
    if (m_rules) {
        // The votes are cleared only now, when the picture, the labels and the banner have all
        // read them. Cleared before the banner entered, they would read 0 to 0, which is a tie and
        // so a loss.
        m_rules->rules().resetVoteCount();
    }
    if (m_prompt) {
        m_prompt->removeFromParent();
        m_prompt.reset();
    }
    removeFromParent();
}

// ---- The result's banner.

RerireduWinLayerPrompt* RerireduWinLayerPrompt::create(RerireduWinLayer* owner) {
    auto* prompt = engine::loadLayoutAs<RerireduWinLayerPrompt>("winPromt", "RichWinPromt");
    if (prompt) {
        // The owner holds the banner with a counted pointer, so the way back is weak; two counted
        // pointers would keep both alive.
        prompt->m_owner = owner;
    }
    return prompt;
}

void RerireduWinLayerPrompt::bind(engine::LayoutBinder& layout) {
    layout.member("candidateWin", m_candidateWin);
}

void RerireduWinLayerPrompt::onEnter() {
    engine::Layer::onEnter();
    // getPlayAniamName also sets m_isWin, so it has to run before the test below.
    playTimeline(getPlayAniamName());
    if (m_isWin) {
        // The verdict shows the round's win paid once more from now: it is owed on top of the round's win
        // until it joins it, so that a game ended before that pays it at the next launch.
        ResultSteps::oweFeatureWin(lastWinCoins());
    }
}

std::string RerireduWinLayerPrompt::getPlayAniamName() {
    // Without rules the verdict keeps its earlier value, which is false on a new banner, so the
    // losing timeline plays.
    if (m_rules) {
        const int quennel = m_rules->rules().getQuennelVoteCount();
        const int borsk = m_rules->rules().getBorskVoteCount();
        const bool borskBacked = gameState().getIsChoiceGirl();
        m_isWin = borskBacked ? borsk > quennel : quennel > borsk;
    }
    return m_isWin ? "time" : "time2";
}

void RerireduWinLayerPrompt::playResultAnima() {
    if (m_isWin) {
        after(kPaysAfter, [this] { addLastWinCion(); });
    } else {
        after(kClosesWithoutPay, [this] { close(); });
    }
}

/// Winning the election pays the round's win once more: it joins the last win and the round's total, which
/// the free spins' result pays.
void RerireduWinLayerPrompt::addLastWinCion() {
    m_lastWin = 0;
    // Read before the payment, which adds to the last win. A round that won 1200 pays 1200 more,
    // and bonus() goes on reporting that 1200.
    m_fsLastWin = lastWinCoins();
    // Only this call to the screen depends on the owner and the machine still being there; the
    // payment below runs either way.
    if (RerireduWinLayer* owner = m_owner.get()) {
        if (GameMainLayer* screen = owner->getGameMainLayer()) {
            screen->updateFSOverAddCoin();
        }
    }
    FeatureCredit::pay(m_fsLastWin);
    after(kClosesAfterPay, [this] { close(); });
}

/// The result closes from its own timers, since it takes the banner with it.
void RerireduWinLayerPrompt::close() {
    if (RerireduWinLayer* owner = m_owner.get()) {
        owner->after(0, [owner] { owner->remove(); });
    }
}
