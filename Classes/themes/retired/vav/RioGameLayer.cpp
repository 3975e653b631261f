/*
 * Collects bonus medals into a row of six slots that lasts from spin to spin, and pays a reward
 * when the row is full. `playMedals` sends a flying copy of each medal to the next free slot; a
 * slot's kind is set and saved as its medal sets off, and its sprite is set when the medal lands.
 * The sixth landing opens the reward popup, and medals that found the row full wait until
 * `endReward` empties it. The effect queue is held meanwhile and must be released once, by the
 * last landing, by the end of the reward or by the wheel.
 */
#include "themes/retired/vav/RioGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "tables/CsvUtil.h"
#include "themes/common/FeatureCredit.h"
#include "themes/retired/vav/BonusRioReward.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/vav/VavMachine.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kFlyDelay = 1.5f;
constexpr float kFlyAfter = 0.4f;
constexpr float kLandPause = 0.1f;
constexpr float kPopupAfter = 0.5f;
constexpr float kCleanAfter = 1;
constexpr float kTouchAfter = 1.8f;
constexpr float kRemoveAfter = 1;
constexpr float kGoOnAfterReward = 0.3f;
constexpr int kFlightZOrder = 21;
constexpr double kMegaRatio = 16;
constexpr double kBigRatio = 8;
constexpr const char* kHeading = "rio_heading";

float degrees(double radians) {
    return static_cast<float>(radians * 180 / std::numbers::pi);
}

/// The heading of a medal that moved from `previous` to `current`, its face turned along its path.
float getWildAngleRio(engine::Vec2 current, engine::Vec2 previous) {
    const double dx = current.x - previous.x;
    const double dy = current.y - previous.y;
    // Level and upright moves are answered first, so the division below never has a zero divisor.
    if (dy == 0) {
        return dx > 0 ? -90 : 90;
    }
    if (dx == 0) {
        return dy > 0 ? 180 : 0;
    }
    // The slant is the angle away from the vertical. A move of (3, 3) has a slant of 45 and gives
    // 225, (3, -3) gives -45, (-3, 3) gives 135 and (-3, -3) gives 45.
    const float slant = degrees(std::atan(std::abs(dx) / std::abs(dy)));
    if (dx > 0) {
        return dy > 0 ? slant + 180 : -slant;
    }
    return dy > 0 ? 180 - slant : slant;
}

/// A reward of `share` total bets, as the row pays it: in single precision, truncated.
std::int64_t rewardOf(float share) {
    const auto bet = static_cast<float>(gameState().getLineBetNum() * reelConfig().getGameLineNum());
    return static_cast<std::int64_t>(bet * share);
}

bool samePlace(engine::Vec2 a, engine::Vec2 b) {
    // Compares whole hundredths, so that a tiny rounding difference in a position does not count
    // as movement.
    return static_cast<int>(a.x * 100) == static_cast<int>(b.x * 100) &&
           static_cast<int>(a.y * 100) == static_cast<int>(b.y * 100);
}

} // namespace

std::vector<OwnEffect> RioGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RioRules::kMedals, now<&RioGameLayer::playMedals>}};
}

void RioGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    std::array<engine::RefPtr<engine::Node>, kSlots> slots;
    layout.members("slot_layer{}", slots, 1);
    for (std::size_t slot = 0; slot < m_row.size(); ++slot) {
        m_row[slot].slot = slots[slot];
    }
}

void RioGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // Coming back from a screen pushed over it, the row stands as it was left.
    if (!std::exchange(m_rowRestored, true)) {
        restoreRow();
    }
}

void RioGameLayer::restoreRow() {
    isCleanSetArray(true);
    // The row is saved as each medal sets off, so the medals collected before the game was left are the
    // player's still. A full row was being paid when it was left, its reward owed and paid by the launch, or
    // was paid and emptied since (an emptied row is saved only with its next medal): it starts again, as does
    // a saved row that is not six kinds.
    const std::string saved = machine::settings().getString(GameModeRio::kRowKey, "");
    if (saved.empty()) {
        return;
    }
    const bool wellFormed = saved.size() == kSlots && std::ranges::all_of(saved, [](char digit) {
                                return digit >= '0' + RIO_GOLD && digit <= '0' + RIO_EMPTY;
                            });
    const GameModeRio::MedalRow& kinds = rules().getMedalCollectInfo();
    const auto medals = std::ranges::count_if(kinds, [](int kind) { return kind != RIO_EMPTY; });
    // "013333" puts a gold and a silver medal back into the first two slots. The text is checked
    // as well as the kinds, because a short row would otherwise be read with its missing digits as
    // gold.
    if (!wellFormed || medals == kSlots) {
        GameModeRio::MedalRow empty{};
        empty.fill(RIO_EMPTY);
        GameModeRio::saveMedalCollectInfo(empty);
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (const int kind = kinds.at(static_cast<std::size_t>(slot)); kind != RIO_EMPTY) {
            // Each call saves the row as rebuilt so far, and the last one leaves it complete. The
            // loop reads kinds that were parsed before, so these writes do not change what it
            // restores.
            setInitCreateFixUnit(slot, static_cast<RIO_BONUS_TYPE>(kind));
        }
    }
}

void RioGameLayer::onExit() {
    ThemeScreenWith::onExit();
    stopAllActions();
}

void RioGameLayer::playGameScreenAnimation() {
    for (const BonusCollectInfo& slot : m_row) {
        if (SymbolSpriteUnit* medal = slot.placed.get()) {
            medal->runAnimation(ANIM_ACTION_1);
        }
    }
}

// ---- The medals' flight.

void RioGameLayer::playMedals() {
    if (engine::Node* npc = getNpcLayer()) {
        npc->setZOrder(kFlightZOrder);
    }
    m_arrived = 0;
    m_flyDelay = kFlyDelay;
    m_queueWithWheel = false;
    m_bonusPos = rules().rules().getBonusPos();
    // Kinds that still fill the row from before would make each new medal wait for a reward that
    // is not coming.
    if (isSetDelayTime()) {
        isCleanSetArray(true);
    }
    runLater(&RioGameLayer::createRunAnimaBonusUnit);
}

void RioGameLayer::createRunAnimaBonusUnit() {
    playHideBgAnima();
    engine::Node* npc = getNpcLayer();
    int flying = 0;
    for (const MatrixPos& cell : m_bonusPos) {
        SlotReelLayer* reel = reelLayer(cell.y);
        SymbolSpriteUnit* shown = reel ? reel->getSpUnitInRow(cell.x) : nullptr;
        if (!shown || !npc) {
            continue;
        }
        addFlyBonusUnit(shown->positionIn(npc), shown->getEnumSymbolSel());
        shown->reLoadeSymbolSprite(GameModeRio::getReloadBonusSymbolType(shown->getEnumSymbolSel()));
        ++flying;
    }
    // A medal without its cell flies nowhere, and is not waited for.
    m_bonusPos.resize(static_cast<std::size_t>(flying));
    if (flying == 0) {
        // With nothing in flight no landing would release the queue, so it is released here.
        playShowBgAnima();
        showNextEffectTime(0);
    }
}

void RioGameLayer::addFlyBonusUnit(engine::Vec2 point, const SymbolInfoTag& medal) {
    sound().playEffectMusic("sound_rio_medal.mp3");
    SymbolSpriteUnit* flying = SymbolSpriteUnit::create(GameModeRio::getFlyBonusSymbolType(medal));
    flying->setPosition(point);
    // The caller has checked that the layer exists; this function needs it.
    getNpcLayer()->addChild(flying);
    flying->runAnimation(ANIM_IDLE);
    flying->run(
        act::sequence(act::delay(kFlyAfter), act::call([this, flying] { playBonusChangeAnima(flying); })));
}

void RioGameLayer::playBonusChangeAnima(SymbolSpriteUnit* medal) {
    const engine::Vec2 start = medal->position();
    // A full row gives 0 here, which is not used because the next check returns first.
    const int slot = getNextSetPosIndex();
    const engine::Vec2 end = getFlyEndPos(slot);
    if (isSetDelayTime()) {
        // The row is full: the medal waits where it is until the reward ends.
        m_pending.emplace_back(medal);
        return;
    }
    // A medal that waited is now setting off, so it leaves the list, together with entries whose
    // sprite is gone.
    std::erase_if(m_pending, [medal](const engine::WeakPtr<SymbolSpriteUnit>& waiting) {
        return waiting.get() == medal || !waiting;
    });
    // The control points make an arc that comes down on the slot. From (400, 100) to (200, 500)
    // the quarter distance is 50, so the points are (450, 125) and (200, 600).
    const float q = (start.x - end.x) * 0.25f;
    const engine::Vec2 first{start.x + q, start.y + std::abs(q * 0.5f)};
    const engine::Vec2 second{end.x, end.y + std::abs(2 * q)};
    // Its heading follows its path while it flies.
    auto last = std::make_shared<engine::Vec2>(start);
    // Runs on each frame. The last position is shared, so it lasts from call to call; while the
    // medal still waits to set off it has not moved, and no heading is computed.
    medal->schedule(kHeading, 0, [this, medal, last, end](float) {
        if (samePlace(medal->position(), end)) {
            medal->setRotation(0);
            return;
        }
        const engine::Vec2 previous = *last;
        *last = medal->position();
        if (!samePlace(*last, previous)) {
            medal->setRotation(getWildAngleRio(*last, previous));
        }
    });
    // Claims the slot before the flight, so that another medal of the same spin picks the next
    // one: with three slots taken, two medals go to slots 3 and 4. If this claim fills the row,
    // the reward is owed from now on.
    setCollectPosType(static_cast<RIO_BONUS_TYPE>(medal->getEnumSymbolSel().variantIndex), slot);
    // The medal lands 1.5 + 0.6 + 0.1 = 2.2 s after this call.
    medal->run(act::sequence(
        act::delay(m_flyDelay), act::bezierTo(GameModeRio::getRunTime(start, end), first, second, end),
        act::delay(kLandPause), act::call([this, medal, slot] { arrivedCallback(medal, slot); })));
}

void RioGameLayer::medalRotateCallback(SymbolSpriteUnit* medal) {
    medal->setRotation(0);
}

void RioGameLayer::arrivedCallback(SymbolSpriteUnit* medal, int slot) {
    medal->stopAllActions();
    medal->unschedule(kHeading);
    medalRotateCallback(medal);
    medal->runAnimation(ANIM_ACTION_2);
    // The sprite must be in its slot before the test below, which counts landed medals and not
    // claimed slots.
    setCollectFixSprite(medal, slot);
    if (isAllArrivedEnd()) {
        sound().playEffectMusic("sound_rio_reward.mp3");
        if (BonusRioReward* popup = BonusRioReward::create(this)) {
            popup->setMyParent(this);
            popup->setVisible(false);
            rootLayer().addChild(popup);
            // Set before `addRewardCoin`, which leaves the payment to the popup if there is one
            // and otherwise pays at once.
            m_reward = popup;
            int gold = 0;
            int silver = 0;
            int copper = 0;
            for (const BonusCollectInfo& each : m_row) {
                const SymbolSpriteUnit* placed = each.placed.get();
                const int kind = placed ? placed->getEnumSymbolSel().variantIndex : RIO_EMPTY;
                gold += kind == RIO_GOLD ? 1 : 0;
                silver += kind == RIO_SILVER ? 1 : 0;
                copper += kind == RIO_COPPER ? 1 : 0;
            }
            popup->setGoldNum(gold);
            popup->setSliverNum(silver);
            popup->setCopperNum(copper);
            // Comes before the labels, as it hands the popup the win they show, and before the row
            // is cleaned, as it adds up the sprites still in the slots.
            addRewardCoin();
            popup->setLabelNumAndScore();
            runLater(&RioGameLayer::playCleanFixUnitAnima, kCleanAfter);
            runLater(&RioGameLayer::showBonusRewardLayer, kPopupAfter);
            m_rewardShowing = true;
        } else {
            // Without its popup the reward is still paid, and the row starts again.
            m_rewardShowing = true;
            // The flag above has to be set even without a popup, since `endReward` does nothing
            // while no reward is showing.
            addRewardCoin();
            playCleanFixUnitAnima();
            endReward(false);
        }
    }
    ++m_arrived;
    // Waiting medals count once they land. If five slots are taken and three medals come, the
    // first fills the row and makes the count 1; the other two fly after the reward and bring it
    // to 3, which ends the effect.
    if (m_arrived == std::ssize(m_bonusPos)) {
        playShowBgAnima();
        // While a reward is showing, `endReward` releases the queue instead; if the wheel goes on
        // with it, a release here would be a second one.
        if (!m_rewardShowing && !m_queueWithWheel) {
            showNextEffectTime(0);
        }
    }
}

// ---- The reward.

float RioGameLayer::getRewardPercent() const {
    double share = 0;
    for (const BonusCollectInfo& slot : m_row) {
        if (const SymbolSpriteUnit* medal = slot.placed.get()) {
            share += GameModeRio::rewardShare(medal->getEnumSymbolSel().variantIndex);
        }
    }
    // Two medals of each kind give 0.6 + 0.4 + 0.2 = 1.2, which at a total bet of 2500 is a reward
    // of 3000.
    return static_cast<float>(share);
}

void RioGameLayer::addRewardCoin() {
    const std::int64_t amount = rewardOf(getRewardPercent());
    SpinWin& spin = spinWin();
    // Added to the spin's win in both cases, and before the celebration is chosen below from that
    // win. With a popup the payment itself waits for the player's answer.
    spin.m_lWinCoin += amount;
    if (BonusRioReward* popup = m_reward.get()) {
        popup->setRewardCoin(amount);
        popup->setRioCollectNum(spin.m_lWinCoin);
    } else {
        FeatureCredit::pay(amount);
        addWinToServerStatistics(amount);
    }
    resetRewardEffect();
}

void RioGameLayer::resetRewardEffect() {
    GameLineLogic& lines = lineLogic();
    // The spin's celebration was chosen before the reward was added, so it is taken out first and
    // at most one of the three is left.
    for (const SymbolLinkTypeTag celebration : {EFFECT_MEGAWIN, EFFECT_BIGWIN, EFFECT_NORMAL_WIN}) {
        lines.removeAnimationOrEffectType(celebration);
    }
    const std::int64_t win = spinWin().m_lWinCoin;
    const std::int64_t totalBet = gameState().getLineBetNum() * CsvUtil::sharedCsvUtil()->getLineTotalNum();
    // At a total bet of 500 a win of 4000 gives 8, a big win, and 8000 gives 16, a mega win. A
    // total bet of zero gives a ratio of 0 and no celebration.
    const float ratio = totalBet > 0 ? static_cast<float>(win) / static_cast<float>(totalBet) : 0;
    if (ratio >= kBigRatio) {
        lines.addNewEffectToCurrSpinEffect(ratio >= kMegaRatio ? EFFECT_MEGAWIN : EFFECT_BIGWIN);
        gameState().setBigOrMegaWinNum(win);
        EventHooks::countBigWin();
    } else if (ratio > 0) {
        lines.addNewEffectToCurrSpinEffect(EFFECT_NORMAL_WIN);
    }
    if (ratio <= 1 && lines.checkCurrSpinEffectType(EFFECT_FIVE_OF_KIND)) {
        lines.removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FIVE_OF_KIND);
    }
    spinWin().fLastWinBetNumRatio = ratio;
}

void RioGameLayer::showBonusRewardLayer() {
    if (BonusRioReward* popup = m_reward.get()) {
        popup->setVisible(true);
        popup->playTimeline("hide");
    }
    // The buttons stay dead for 1.8 s after the popup appears.
    runLater(&RioGameLayer::setBonusRewardLayerCanTouch, kTouchAfter);
}

void RioGameLayer::setBonusRewardLayerCanTouch() {
    if (BonusRioReward* popup = m_reward.get()) {
        popup->setCanTouch(true);
    }
}

void RioGameLayer::playCleanFixUnitAnima() {
    for (BonusCollectInfo& slot : m_row) {
        if (SymbolSpriteUnit* medal = slot.placed.get()) {
            medal->runAnimationByName("remove");
            medal->run(act::sequence(act::delay(kRemoveAfter), act::call([medal] { cleanFixUnit(medal); })));
        }
        // The slot lets go of its medal at once, though the sprite stays on screen for another
        // second until its own action removes it. A new medal can land in the slot meanwhile.
        slot.placed = nullptr;
    }
}

void RioGameLayer::RemoveBonusRioReward() {
    endReward(false);
}

void RioGameLayer::onWinWheelClosing() {
    endReward(true);
}

void RioGameLayer::endReward(bool wheelGoesOn) {
    // Makes a second call harmless to the queue: once the reward has ended, neither the popup nor
    // the wheel can end it again.
    if (!m_rewardShowing) {
        return;
    }
    if (BonusRioReward* popup = m_reward.get()) {
        popup->removeFromParent();
    }
    m_reward = nullptr;
    // The kinds are emptied before the waiting medals are sent, or each would find the row full
    // and wait again.
    isCleanSetArray(true);
    m_rewardShowing = false;
    m_queueWithWheel = wheelGoesOn;
    // Taken out of the member first, because `playBonusChangeAnima` changes `m_pending`. It may
    // put medals back there if more of them wait than the row has slots.
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> waiting = std::move(m_pending);
    m_pending.clear();
    bool flies = false;
    for (const engine::WeakPtr<SymbolSpriteUnit>& each : waiting) {
        if (SymbolSpriteUnit* medal = each.get()) {
            medal->run(act::call([this, medal] { playBonusChangeAnima(medal); }));
            flies = true;
        }
    }
    // The queue goes on once: after the last medal that waited lands, or now, unless the wheel goes on with
    // it.
    if (!flies && !wheelGoesOn) {
        showNextEffectTime(kGoOnAfterReward);
    }
}

// ---- The row.

bool RioGameLayer::isSetDelayTime() const {
    // Full by kind, which is true as soon as the sixth medal sets off; `isAllArrivedEnd` turns
    // true later, when the sixth has landed.
    return std::ranges::none_of(m_row, [](const BonusCollectInfo& slot) { return slot.kind == RIO_EMPTY; });
}

int RioGameLayer::getNextSetPosIndex() const {
    for (std::size_t slot = 0; slot < m_row.size(); ++slot) {
        if (m_row[slot].kind == RIO_EMPTY) {
            return static_cast<int>(slot);
        }
    }
    return 0;
}

bool RioGameLayer::isAllArrivedEnd() const {
    return std::ranges::all_of(m_row,
                               [](const BonusCollectInfo& slot) { return slot.placed.get() != nullptr; });
}

void RioGameLayer::isCleanSetArray(bool clean) {
    if (clean) {
        for (BonusCollectInfo& slot : m_row) {
            // Empties the kinds alone. The sprites in the slots and the saved row stay as they
            // are.
            slot.kind = RIO_EMPTY;
        }
    }
}

void RioGameLayer::setCollectPosType(RIO_BONUS_TYPE kind, int slot) {
    m_row.at(static_cast<std::size_t>(slot)).kind = kind;
    GameModeRio::MedalRow kinds{};
    double share = 0;
    for (std::size_t each = 0; each < m_row.size(); ++each) {
        kinds[each] = m_row[each].kind;
        // Added up from the kinds, because the medal that fills the row has no sprite in its slot
        // yet.
        share += GameModeRio::rewardShare(kinds[each]);
    }
    if (!isSetDelayTime()) {
        GameModeRio::saveMedalCollectInfo(kinds);
        return;
    }
    // From the moment the row is full its reward is owed, stored in one write with the full row: a game ended
    // before the collect leaves a full row, which the next visit empties, and the next launch pays the reward
    // once. The collect pays it and clears what is owed.
    const RewardMarks::Paying paying({{GameModeRio::kRowKey, GameModeRio::rowText(kinds)}});
    // `paying` has to be alive during this call, so it is a named object and not a temporary that
    // would end with its own statement.
    ResultSteps::oweFeatureWin(rewardOf(static_cast<float>(share)));
}

void RioGameLayer::setCollectFixSprite(SymbolSpriteUnit* medal, int slot) {
    m_row.at(static_cast<std::size_t>(slot)).placed = medal;
}

engine::Vec2 RioGameLayer::getFlyEndPos(int slot) const {
    const engine::Node* node = m_row.at(static_cast<std::size_t>(slot)).slot.get();
    // The cast is there because this function is const and the layer is fetched through a
    // non-const object. A missing slot node or layer gives the origin.
    engine::Node* npc = const_cast<RioGameLayer*>(this)->getNpcLayer();
    return node && npc ? node->positionIn(npc) : engine::Vec2{};
}

void RioGameLayer::cleanFixUnit(engine::Node* medal) {
    medal->removeFromParent();
}

void RioGameLayer::playHideBgAnima() {
    playTimeline("hide");
}

void RioGameLayer::playShowBgAnima() {
    playTimeline("show");
}

void RioGameLayer::setInitCreateFixUnit(int slot, RIO_BONUS_TYPE kind) {
    engine::Node* npc = getNpcLayer();
    if (!npc || slot < 0 || slot >= kSlots) {
        return;
    }
    SymbolInfoTag medal;
    medal.variantIndex = kind;
    SymbolSpriteUnit* placed = SymbolSpriteUnit::create(GameModeRio::getFlyBonusSymbolType(medal));
    placed->setPosition(getFlyEndPos(slot));
    npc->addChild(placed);
    setCollectFixSprite(placed, slot);
    // Both the sprite and the kind are set, so a restored medal counts in the test for a claimed
    // slot and in the test for a landed one.
    setCollectPosType(kind, slot);
}

// ---- The measuring tools.

void RioGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    if (effect != RioRules::kMedals) {
        return;
    }
    // A measured spin turns no reel, so its cells still show the grid from before the run: each medal's kind
    // is drawn as a landing one's is.
    double share = 0;
    // No row is filled here. A row's reward is the sum of its medals' shares, so each medal can be
    // paid as it is drawn: a gold, a silver and a copper one give 0.6 total bets.
    for (std::size_t medal = rules().rules().getBonusPos().size(); medal > 0; --medal) {
        share += GameModeRio::rewardShare(
            ProbabilityCtrl::changeBonusCCBName(SymbolInfoTag::named("", SYMBOL_BONUS)).variantIndex);
    }
    const std::int64_t amount = rewardOf(static_cast<float>(share));
    // Paid as a full row's collect pays it: to the balance, or in free spins into the round's win.
    FeatureCredit::pay(amount);
    gameState().addTestTotalWinCoinNum(amount);
}

MachineScreen VavMachine::screen() {
    return screenOf<RioGameLayer>();
}
