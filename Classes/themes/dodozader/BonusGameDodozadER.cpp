/*
 * Plays the multiplier pick from the push of its scene to the pop. Entering draws the round and
 * fills the holders with items; a pressed item reveals itself, then reports through setClickReward
 * and updateResultVec, which moves the round on by one value. From there timers carry control: the
 * multiplier label, the total label, and then either the board opens again or the decoys and the
 * result layer follow. The labels, the decoys and the payout take their numbers from m_round.
 */
#include "themes/dodozader/BonusGameDodozadER.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "themes/dodozader/BonusRewardDodozadER.h"
#include "themes/dodozader/GameModeDodozadER.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

using namespace machine;

namespace {

constexpr const char* kItemLayout = "DodozadER_BonusItem.ccbi";
constexpr const char* kTotalChangeSound = "music_dodozader_bouns_total_win_change.mp3";

std::string shortMoney(std::int64_t amount) {
    return gameState().getStarLevelCoin(amount, 1);
}

} // namespace

engine::Scene* BonusGameDodozadER::scene() {
    // Without its board the path is left as it stands, and the machine comes back at once.
    auto* game = engine::loadLayoutAs<BonusGameDodozadER>("DodozadERBonusLayer", "DodozadER_BonusGame");
    if (game) {
        game->playTimeline("start");
    }
    return bonusscene::holding(game);
}

void BonusGameDodozadER::bind(engine::LayoutBinder& layout) {
    layout.member("multipleLab", m_multipleLab);
    layout.member("totalWinLab", m_totalWinLab);
    layout.member("GameOver", m_gameOverNode);
    layout.members("BonusItem{}", m_itemHolders, 1);
}

// The board is built only while m_items is empty, so entering again keeps the round already drawn
// and the items already picked. The draw comes before the labels because they read the round's
// multiplier, which is still 1 here.
void BonusGameDodozadER::onEnter() {
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("music_dodozader_bouns_bg.mp3");
    m_itemCount = DodozadERBonusRules::kItems;
    m_itemLayout = kItemLayout;
    observe(FeatureMessage::kBonusOver, &BonusGameDodozadER::popDodozadERScene);
    if (m_items.empty()) {
        setBonusRewardScore();
        createRewardSymbol();
        showTotalCoinAndMultiple();
        scheduleOnce(&BonusGameDodozadER::setSymbolTouch, kTouchableAfter);
    }
}

// The timeline callback goes too: popDodozadERScene stores one that holds this, and it must not
// fire after the layer has left.
void BonusGameDodozadER::onExit() {
    unobserve(FeatureMessage::kBonusOver);
    onTimelineEnd(nullptr);
}

void BonusGameDodozadER::setBonusRewardScore() {
    m_round =
        DodozadERBonusRules::Round::draw(*CsvUtil::sharedCsvUtil()->getCsvLevelData(), engine::Random::get());
}

// An item whose holder or layout is missing is left out, so m_items can be shorter than
// m_itemCount and a place in it need not equal the item's tag. Compare tags to find an item, as
// setCanClick does.
void BonusGameDodozadER::createRewardSymbol() {
    for (int index = 0; index < m_itemCount; ++index) {
        engine::Node* holder = m_itemHolders[static_cast<std::size_t>(index)];
        BonusRewardDodozadER* item =
            holder ? BonusRewardDodozadER::createReward(this, m_itemLayout) : nullptr;
        if (!item) {
            continue;
        }
        item->setCantouch(false);
        item->setIsClick(true);
        item->setItemTag(index);
        holder->addChild(item);
        m_items.emplace_back(item);
    }
}

void BonusGameDodozadER::showTotalCoinAndMultiple() {
    setLabel(m_totalWinLab, shortMoney(GameModeDodozadER::bonusWin(GameModeDodozadER::collectedMoney(),
                                                                   m_round.multiplier())));
    setLabel(m_multipleLab, fmt::format("x{}", m_round.multiplier()));
}

void BonusGameDodozadER::setAllSymbolCanTouch(bool touchable) {
    for (BonusRewardDodozadER* item : m_items) {
        item->setCantouch(touchable);
    }
}

// ---- A pick.

void BonusGameDodozadER::updateResultVec() {
    // An item calls this once its reveal has played; pick() now takes off the value it showed.
    // With 2 and 3 pending, the first call brings the multiplier from 1 to 3, and the second
    // brings it to 6, ends the round and books the decoys.
    if (m_round.over()) {
        return;
    }
    m_round.pick();
    playShowAni();
    if (m_round.over()) {
        setAllSymbolCanTouch(false);
        scheduleOnce(&BonusGameDodozadER::showOtherSymbol, kDecoysAfter);
    }
}

void BonusGameDodozadER::playShowAni() {
    sound().playEffectMusic(kTotalChangeSound);
    playTimeline("actionframe");
    setLabel(m_multipleLab, fmt::format("x{}", m_round.multiplier()));
    scheduleOnce(&BonusGameDodozadER::playTotalWinAni, kTotalAfter);
}

void BonusGameDodozadER::playTotalWinAni() {
    sound().playEffectMusic(kTotalChangeSound);
    playTimeline("actionframe1");
    setLabel(m_totalWinLab, shortMoney(GameModeDodozadER::bonusWin(GameModeDodozadER::collectedMoney(),
                                                                   m_round.multiplier())));
    // After the last pick the board stays shut, since showOtherSymbol is already booked.
    // kTotalAfter is shorter than kDecoysAfter, so the total changes before the decoys show.
    if (!m_round.over()) {
        scheduleOnce(&BonusGameDodozadER::setCanClick, kNextPickAfter);
    }
}

void BonusGameDodozadER::setCanClick() {
    // -1 matches no item, as the tags run from 0.
    const int last = m_pickedTags.empty() ? -1 : m_pickedTags.back();
    for (BonusRewardDodozadER* item : m_items) {
        // Those picked before stay inert: they are no longer clickable.
        item->setCantouch(item->getItemTag() != last);
    }
}

// ---- The end.

void BonusGameDodozadER::showOtherSymbol() {
    // Which of its two turns a decoy shows is look alone, drawn from the decoration's stream.
    engine::Random& decoration = engine::Random::decoration();
    for (BonusRewardDodozadER* item : m_items) {
        // Twelve decoys were drawn and each pick dropped one, so 3 picks leave 9 decoys for the 9
        // items still clickable.
        if (item->getIsClick()) {
            item->setCantouch(false);
            item->showOtherMultiple(m_round.takeDecoy(), (decoration.next() & 1U) == 1);
        }
    }
    scheduleOnce(&BonusGameDodozadER::showGameOver, kResultAfter);
}

void BonusGameDodozadER::showGameOver() {
    // The base is read ahead of the result layer, because filling that layer pays out and empties
    // the path.
    const std::int64_t base = GameModeDodozadER::collectedMoney();
    BonusGameOverDodozadER* result = BonusGameOverDodozadER::create(this);
    if (result) {
        result->setWinCoinBaseAndMultiplier(base, m_round.multiplier());
    }
    // A result without a node to hang on has already paid in setWinCoinBaseAndMultiplier, so that
    // case just closes the game.
    if (result && m_gameOverNode) {
        m_gameOverNode->addChild(result);
    } else {
        // Without the result layer the game still pays, and ends.
        if (!result) {
            GameModeDodozadER::payOutCollectPath(base, m_round.multiplier());
        }
        popDodozadERScene();
    }
}

void BonusGameDodozadER::popDodozadERScene() {
    // The result's button and the bonus-over message both lead here; the first call wins, and the
    // scene is popped once. A layout that cannot play the closing timeline goes straight to
    // removeSelf.
    if (std::exchange(m_leaving, true)) {
        return;
    }
    onTimelineEnd([this] { removeSelf(); });
    if (!playTimeline("over")) {
        removeSelf();
    }
}

void BonusGameDodozadER::removeSelf() {
    onTimelineEnd(nullptr);
    GameModeDodozadER::resetCollectPath();
    m_items.clear();
    m_round = {};
    engine::director().popScene();
}

// ---- The result.

BonusGameOverDodozadER* BonusGameOverDodozadER::create(BonusGameDodozadER* parent) {
    auto* result =
        engine::loadLayoutAs<BonusGameOverDodozadER>("BonusGameOverDodozadER", "DodozadER_BonusGameOver");
    if (result) {
        result->setParent(parent);
        result->onTimelineEnd([result] { result->showEnd(); });
        result->playTimeline("start");
    }
    return result;
}

void BonusGameOverDodozadER::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("WinCoinBase", m_baseLabel);
    layout.member("Multiplier", m_multiplierLabel);
    layout.member("TotalWinCoin", m_totalLabel);
    layout.callback("button", this, &BonusGameOverDodozadER::button);
}

void BonusGameOverDodozadER::onEnter() {
    CustomerLayer::onEnter();
    sound().playEffectMusic("music_dodozader_bouns_over.mp3");
}

void BonusGameOverDodozadER::onExit() {
    onTimelineEnd(nullptr);
}

void BonusGameOverDodozadER::setWinCoinBaseAndMultiplier(std::int64_t base, int multiplier) {
    const std::int64_t total = GameModeDodozadER::bonusWin(base, multiplier);
    setLabel(m_baseLabel, gameState().changeNumToString(base));
    ResultSteps::scaleLabel(base, m_baseLabel,
                            {{10'000'000'000'000, 0.7f}, {10'000'000'000, 0.8f}, {0, 1.0f}});
    setLabel(m_multiplierLabel, fmt::format("x{}", multiplier));
    setLabel(m_totalLabel, gameState().changeNumToString(total));
    // The total's limits are ten times lower than the base's, so its label shrinks sooner:
    // 5,000,000,000 falls in the 0.8 row here but in the full-size row for the base.
    ResultSteps::scaleLabel(total, m_totalLabel,
                            {{1'000'000'000'000, 0.6f}, {1'000'000'000, 0.8f}, {0, 1.0f}});
    GameModeDodozadER::payOutCollectPath(base, multiplier);
}

void BonusGameOverDodozadER::button() {
    if (std::exchange(m_closed, true)) {
        return;
    }
    playClickSound();
    // The parent is held weakly, so a press after the board has gone plays the click and does no
    // more.
    if (BonusGameDodozadER* parent = m_parent.get()) {
        parent->popDodozadERScene();
    }
}
