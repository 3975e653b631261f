/*
 * Pays a chain of seven daily rewards whose progress lives in the settings: a taken flag for each
 * day, and the day of the year of the last collect. Loading wipes the flags unless that last
 * collect was yesterday, then takes the first day without a flag as the current one and fills the
 * labels. A press on collect stores the marks together with the prize and plays the closing
 * timeline, whose end posts a message and removes the popup.
 */
#include "rewards/DailyRewardLayer.h"

#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "util/TimeUtil.h"

#include <limits>

using namespace rewards;

namespace {

struct DayReward {
    PrizeKind kind;
    int amount;
    int spins;
};

// The index is the day counted from 0: entry 6, with 40 gems and 14 spins, is shown to the player
// as day 7.
constexpr std::array<DayReward, DailyRewardLayer::kDays> kRewards = {{
    {PrizeKind::Coins, 1'000'000, 2},
    {PrizeKind::Coins, 2'000'000, 4},
    {PrizeKind::Coins, 3'000'000, 6},
    {PrizeKind::Coins, 5'000'000, 8},
    {PrizeKind::Coins, 8'000'000, 10},
    {PrizeKind::Coins, 12'000'000, 12},
    {PrizeKind::Gems, 40, 14},
}};

std::string collectedKey(int day) {
    return fmt::format("day{}", day);
}

int dayOfYear() {
    return TimeUtil::getTimeDetail(now()).tm_yday;
}

// On 1 January the answer is the last day of the year before. On 1 January 2025 the two dates lie
// 366 days apart, as 2024 was a leap year, which gives 365, the tm_yday of 31 December 2024.
int yesterdayOfYear() {
    if (dayOfYear() > 0) {
        return dayOfYear() - 1;
    }
    const int year = DataCenter::getTimeDate(now()).year;
    return DataCenter::GetAbsDays({year, 1, 1}) - DataCenter::GetAbsDays({year - 1, 1, 1}) - 1;
}

void restartChain() {
    for (int day = 0; day < DailyRewardLayer::kDays; ++day) {
        settings().setBool(collectedKey(day), false);
    }
    settings().flush();
}

// If all seven flags are set it falls back to 0, so the result can be used as an index into
// kRewards without a further check.
int firstOpenDay() {
    for (int day = 0; day < DailyRewardLayer::kDays; ++day) {
        if (!settings().getBool(collectedKey(day))) {
            return day;
        }
    }
    return 0;
}

} // namespace

void DailyRewardLayer::bind(engine::LayoutBinder& layout) {
    layout.members("day{}", m_captions, 1);
    layout.members("reward{}", m_amounts, 1);
    layout.members("day_bg{}", m_captionPlates, 1);
    layout.members("reward_bg{}", m_amountPlates, 1);
    layout.members("freespin_num{}", m_spins, 1);
    layout.member("collect_free_num", m_collectedSpins);
    layout.member("total_days", m_dayNumber);
    bindControl(layout, "menu", m_menu);
    layout.callback("collect", this, &DailyRewardLayer::onPressCollect);
}

void DailyRewardLayer::onNodeLoaded() {
    if (settings().getInt(kLastDayKey) != yesterdayOfYear()) {
        restartChain();
    }
    m_day = firstOpenDay();
    highlightToday();
    for (int day = 0; day < kDays; ++day) {
        showAmount(m_amounts[day], kRewards[day].amount);
        showAmount(m_spins[day], kRewards[day].spins);
    }
    if (m_dayNumber) {
        showAmount(m_dayNumber, m_day + 1);
        m_dayNumber->setAnchor({0.5f, 0.5f});
    }
}

void DailyRewardLayer::highlightToday() {
    for (engine::Label* label : {m_captions[m_day], m_amounts[m_day]}) {
        if (label) {
            label->setColor({148, 17, 0});
        }
    }
    // The first and the last day keep the caption plate of the layout; indices 1 to 5 get the
    // arrow picture.
    if (m_day > 0 && m_day < kDays - 1) {
        setPicture(m_captionPlates[m_day], "daily_jiantou_3.png");
    }
    setPicture(m_amountPlates[m_day], "daily_reel_0.png");
}

void DailyRewardLayer::onPressCollect() {
    constexpr int kSparksZOrder = 20;
    constexpr float kMusicDelay = 1;
    const DayReward& reward = kRewards[m_day];

    playRewardSound();
    if (const engine::Sprite* plate = m_amountPlates[m_day]) {
        addBurst(plate->parent(), "Orchard_DailyRewardParticle", plate->position(), kSparksZOrder);
    }
    // The menu is switched off before the payment, so a second press while the closing timeline
    // plays cannot collect again.
    setEnabled(m_menu, false);
    {
        // The day is marked taken with its prize and its spins, in one stored step.
        std::vector<RewardMarks::Mark> marks{
            {collectedKey(m_day), true},
            {kLastDayKey, std::int64_t{dayOfYear()}},
            {std::string(TimedOffers::kTurnTableSpinsKey),
             std::min<std::int64_t>(std::int64_t{DataCenter::getTurnTableSpinTimes()} + reward.spins,
                                    std::numeric_limits<int>::max())}};
        // Collecting day 7 opens the chain again from day 1. The list then holds the key of that
        // day twice, first true and then false, so these entries must stay behind the ones above.
        if (m_day == kDays - 1) {
            for (int day = 0; day < kDays; ++day) {
                marks.push_back({collectedKey(day), false});
            }
        }
        // This object lives until the block ends, so the grant below falls within its lifetime;
        // keep the two together and in this order.
        const RewardMarks::Paying paying(std::move(marks));
        Privileges::grant(reward.kind, reward.amount);
    }
    announceInLobby(reward.kind);
    showAmount(m_collectedSpins, reward.spins);
    scheduleOnce(&DailyRewardLayer::playRotaryMusic, kMusicDelay);
    playTimeline("disappear");
    onTimelineEnd(this, &DailyRewardLayer::removeSelf);
    report();
}

// The amount goes into one of two fields by its kind. Day 7 is reported as days 7, spins 14 and
// diamond 40, and the coin field is left as the record made it.
void DailyRewardLayer::report() const {
    const DayReward& reward = kRewards[m_day];
    DailyInfo record(host::getDeviceUuid());
    record.days = m_day + 1;
    record.spins = reward.spins;
    (reward.kind == PrizeKind::Gems ? record.diamond : record.coin) = reward.amount;
    HttpSender::report(record.toJson());
}

void DailyRewardLayer::playRotaryMusic() {
    playEffect("Orchard_rotary_music.mp3");
}

void DailyRewardLayer::removeSelf() {
    engine::post(RewardMessage::kAfterDailyReward);
    remove();
}
