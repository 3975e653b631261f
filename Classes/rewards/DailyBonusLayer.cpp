/*
 * Runs the daily bonus from the wheel's spin to the payment. The wheel reports its stop by
 * message, updateLayer takes the result from the shared game state, and a chain of steps raises
 * m_amount by the VIP percentage and then by the day's multiplier. The steps must run once and in
 * this order, since they change or show the same amount. The collect button stays disabled until
 * the total has counted up, so a press pays the final figure.
 */
#include "rewards/DailyBonusLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/NineSlice.h"
#include "machine/screen/ScreenMessages.h"
#include "rewards/DailyBonusRoulette.h"
#include "rewards/NewAdsControl.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "tables/VipInfoManager.h"
#include "util/BaseUtil.h"
#include "util/StringUtil.h"

using namespace rewards;

namespace {

// Both tables are indexed by m_dayIndex and need kDays entries; entry 0 of the tokens is not read,
// as the first day is not reported.
constexpr std::array kDayMultipliers = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f};
constexpr std::array kStreakTokens = {"", "r3t8ka", "y6u1pe", "c2w9sm", "n7d4xj", "h5b3vq", "z8f2ug"};

constexpr int kCollectTag = 1;
constexpr int kWheelTag = 101;
constexpr int kGemResult = 2;
constexpr float kEffectDelay = 0.5f;
constexpr float kAutoSpinDelay = 3;
constexpr const char* kFlightPlate = "daily_flight_plate.png";

} // namespace

void DailyBonusLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu", m_menu);
    layout.member("node", m_main);
    layout.member("node_left", m_left);
    layout.member("node_down", m_bottom);
    layout.member("bonus_rotary", m_wheelHolder);
    layout.member("btn_mask", m_buttonMask);
    layout.member("lab_todaywin", m_todayLabel);
    layout.member("lab_vipbonus", m_vipLabel);
    layout.member("lab_multip", m_multiplierLabel);
    layout.member("lab_totalwin", m_totalLabel);
    layout.members("spr_day{}", m_days, 1);
    layout.members("spr_collect_diamond_{}", m_gemMarks, 1);
    layout.callback("collect", this, &DailyBonusLayer::onPressCollect);
    layout.callback("Voice", this, &DailyBonusLayer::playVoice);
}

void DailyBonusLayer::onNodeLoaded() {
    // Collecting on the last day stores kDays, which the clamp brings back to the last index, so
    // the highest multiplier holds while the stored streak stays there.
    m_dayIndex = std::clamp(settings().getInt(kStreakKey), 0, kDays - 1);
    reportStreak();
    setPicture(m_days[m_dayIndex], "Orchard_daily_reel_3.png");
    for (engine::Label* label : {m_todayLabel, m_vipLabel, m_multiplierLabel}) {
        setLabel(label, " ");
    }
    setLabel(m_totalLabel, "0");

    const int vipLevel = UserDataCenter::ShareUserDataCenter()->getVipLevel();
    m_vipPercent = static_cast<int>(VipInfoManager::getInstance()->getVipLevelCoinBonus(vipLevel));
    fitContent();
}

void DailyBonusLayer::reportStreak() const {
    const std::string sentKey = fmt::format("adjust_login_day_{}", m_dayIndex);
    // A day's event goes out once, guarded by a flag of its own, such as adjust_login_day_3 for
    // index 3.
    if (m_dayIndex > 0 && !settings().getBool(sentKey)) {
        host::jniAdjustEventTrack(kStreakTokens[m_dayIndex], "");
        storeFlag(sentKey);
    }
}

void DailyBonusLayer::fitContent() {
    constexpr float kSmallestLeftScale = 0.9f;
    if (const float scale = BaseUtil::aspectScale(); scale < 1) {
        m_contentScale = scale;
        rewards::setScale(m_main, scale);
        rewards::setScale(m_bottom, scale);
        // At a scale of 0.8 the left part stops at 0.9 while the others shrink to 0.8.
        rewards::setScale(m_left, std::max(scale, kSmallestLeftScale));
    }
}

void DailyBonusLayer::onEnter() {
    CustomerLayer::onEnter();
    // The tag marks a wheel already in place, so entering again neither adds a second one nor sets
    // the timers twice.
    if (m_wheelHolder && !m_wheelHolder->child(kWheelTag)) {
        m_wheelHolder->addChild(DailyBonusRoulette::createDailyBonusRoulette(this), 0, kWheelTag);
        setItemEnabled(m_menu, kCollectTag, false);
        scheduleOnce(&DailyBonusLayer::addEffect, kEffectDelay);
        scheduleOnce(&DailyBonusLayer::autoStartSpin, kAutoSpinDelay);
    }
    giveNextPriority(m_menu);
    observe(DailyBonusRoulette::kMsgStopped, &DailyBonusLayer::updateLayer);
}

void DailyBonusLayer::addEffect() {
    constexpr int kZOrder = 100;
    constexpr int kTag = 999;
    if (engine::Sprite* today = m_days[m_dayIndex]) {
        addLayout(today, "Orchard_DailyEffect", today->size().center(), kZOrder, kTag);
    }
}

void DailyBonusLayer::autoStartSpin() {
    engine::post(ScreenMessage::kSpinPressed);
}

void DailyBonusLayer::playVoice() {
    playEffect("Tomorrow_duang.mp3");
}

void DailyBonusLayer::updateLayer() {
    // The result must have been written before the stop is posted, since it is read here and not
    // again.
    const RouletteResultInfo& result = gameState().wheels.rouletteResult;
    m_paysGems = result.type == kGemResult;
    m_amount = StringUtil::toInt64(result.value);
    playDailyBonusMoveAnima();
}

void DailyBonusLayer::playDailyBonusMoveAnima() {
    constexpr float kLandingLift = 130;
    showIf(m_gemMarks[0], m_paysGems);
    playEffect("Orchard_daily_move_bg.mp3");

    auto* flyer = add<engine::BitmapLabel>(DataCenter::changeNumToString(m_amount), "gold_font_42pt.fnt");
    // The amount grows over the wheel's own figures as it stops: on a plate of its own it reads as the prize,
    // where bare it ran into the segments' labels. The plate hugs the figure, so that it hides little of the
    // rim on its way to the panel.
    constexpr engine::Size kPlateMargin{32, 14};
    const engine::Size figure = flyer->size();
    auto* plate = engine::create<engine::NineSlice>(
        kFlightPlate, engine::Size{figure.width + kPlateMargin.width, figure.height + kPlateMargin.height});
    plate->setPosition(figure.center());
    // A child at -1 lies behind the figure and follows its scale and flight.
    flyer->addChild(plate, -1);
    flyer->setPosition(placeOf(m_wheelHolder, *this));
    flyer->setScale(0);
    // The lift shrinks with the content, to 104 at a scale of 0.8, and so keeps its proportion to
    // the layout.
    const engine::Vec2 landing =
        placeOf(m_todayLabel, *this) + engine::Vec2{0, m_contentScale * kLandingLift};
    // At a content scale of 1 the figure grows to 1.7, shrinks to 0.5 in flight and settles at 1;
    // after 2 seconds the last action starts the chain of labels.
    flyer->run(
        act::sequence(act::scaleTo(0.7f, m_contentScale + 0.7f), act::delay(0.5f),
                      act::spawn(act::moveTo(0.5f, landing), act::scaleTo(0.5f, m_contentScale - 0.5f)),
                      act::scaleTo(0.3f, m_contentScale), act::hide(),
                      act::call(this, &DailyBonusLayer::updateDailyBonus)));
}

// Raising the amount: each step calls the next.

void DailyBonusLayer::updateDailyBonus() {
    // Shown before the raise, so this label keeps the wheel's bare amount.
    showAmount(m_todayLabel, m_amount);
    playDailyVipInfoTipAnima();
}

void DailyBonusLayer::playDailyVipInfoTipAnima() {
    // Multiplies before dividing to keep the small digits: 1,050 at 15 % gains 157 and becomes
    // 1,207, where dividing first would add only 150.
    m_amount += m_amount * m_vipPercent / 100;
    updateVipBonus();
}

void DailyBonusLayer::updateVipBonus() {
    const float dayMultiplier = kDayMultipliers[m_dayIndex];
    // One decimal, as the day multipliers show, unless the bonus needs two: at 15 % one decimal would say 1.1
    // over a total raised by 1.15.
    const int decimals = m_vipPercent % 10 == 0 ? 1 : 2;
    setLabel(m_vipLabel, fmt::format("{:.{}f}", 1 + m_vipPercent / 100.0, decimals));
    // The fraction is dropped: 1,207 on the second day, at 1.5, becomes 1,810.
    m_amount = static_cast<std::int64_t>(static_cast<float>(m_amount) * dayMultiplier);
    updateMultip();
}

void DailyBonusLayer::updateMultip() {
    setLabel(m_multiplierLabel, fmt::format("{:.1f}", kDayMultipliers[m_dayIndex]));
    showIf(m_buttonMask, false);
    addWinCoinAndTotalWin();
}

void DailyBonusLayer::addWinCoinAndTotalWin() {
    constexpr int kFrames = 30;
    // The remainder in the step keeps small amounts moving and the count within 30 steps: 1,810
    // goes by 60 + 10 = 70 and is there after 26.
    m_countUp.start({.to = m_amount,
                     .step = m_amount / kFrames + m_amount % kFrames,
                     .show = [this](std::int64_t shown) { showAmount(m_totalLabel, shown); },
                     .done = [this] { playCollectAnima(); }});
}

void DailyBonusLayer::playCollectAnima() {
    showIf(m_gemMarks[1], m_paysGems);
    setItemEnabled(m_menu, kCollectTag, true);
}

void DailyBonusLayer::onPressCollect() {
    // Disabled before anything else, so that a second press cannot pay again.
    setItemEnabled(m_menu, kCollectTag, false);
    playClickSound();
    {
        // Taken and paid together: a kill between the two would lose the day's bonus, or pay it twice.
        const RewardMarks::Paying paying(
            {{kLastCollectKey, now()}, {kStreakKey, std::int64_t{m_dayIndex + 1}}});
        Privileges::grant(m_paysGems ? PrizeKind::Gems : PrizeKind::Coins, m_amount);
    }

    // The bonus is booked by now, so the closing animation decides nothing about the payment.
    playTimeline("disappear");
    onTimelineEnd(this, &DailyBonusLayer::delayUpdateCoin);
    NewAdsControl::atBreak(ADS_TYPE::ADS_LOGIN_AD);
}

void DailyBonusLayer::delayUpdateCoin() {
    playRewardSound();
    // The balance was raised at the press, but this message waits for the end of the closing
    // timeline.
    engine::post(StoreMessage::kCountBalanceUp);
    engine::post(StoreMessage::kBalanceEffect,
                 m_paysGems ? engine::Payload(StoreMessage::kGems) : engine::Payload());
    engine::post(RewardMessage::kShowFirstPurchaseSale);
    if (!settings().getBool("new_user_guide")) {
        engine::post(RewardMessage::kNewUserGuide);
    }
    remove();
}
