#include "tournaments/RemindBoxManager.h"

#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "social/InboxMode.h"
#include "state/RecordBounds.h"
#include "store/PiggyRules.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TournamentChance.h"
#include "tournaments/TournamentManager.h"
#include "util/Draw.h"
#include "util/HourlyBonusTime.h"
#include "util/TimeUtil.h"

namespace {

struct Kind {
    const char* lastShownKey;
    const char* timeline;
    int restSeconds;
    bool (*isWaiting)();
};

engine::Settings& settings() {
    return engine::Settings::shared();
}

bool never() {
    return false;
}

bool isHourlyBonusReady() {
    return RecordBounds::savedTime(settings().getInt64(HourlyBonusTime::kLastCollectedKey)) +
               TimeUtil::kSecondsPerHour <=
           TimeUtil::getCurrentTime();
}

/// In the order of RemindBoxType.
constexpr Kind kKinds[] = {
    {"remind_box_bonus_wheel_new", "bonus_wheel", 14'400, never},
    {"remind_box_hourly_bonus", "hourly_bonus", 0, isHourlyBonusReady},
    {"remind_box_facebook", "facebook", 86'400, [] { return !settings().getBool("fb_first_login"); }},
    {"remind_box_tournament", "tournament", 600,
     [] { return TournamentManager::instance()->getTournamentRewardListSize() > 0; }},
    {"remind_box_task", "task", 1'800, [] { return !TaskDateManager::getInstance()->isCompletedAllTask(); }},
    {"remind_box_scratch_card", "scratch_card", 14'400, never},
    {"remind_box_piggy", "piggy", 14'400, PiggyRules::isFull},
    {"remind_box_inbox", "inbox", 180, [] { return !InboxMode::SharedInboxMode()->getInboxData().empty(); }},
};

} // namespace

RemindBoxManager* RemindBoxManager::getInstance() {
    return &engine::Registry::get<RemindBoxManager>();
}

bool RemindBoxManager::getShowFlag(RemindBoxType type) {
    if (type == RemindBoxType::None) {
        return false;
    }
    const Kind& kind = kKinds[static_cast<int>(type)];
    return TimeUtil::getCurrentTime() >=
               RecordBounds::savedTime(settings().getInt64(kind.lastShownKey)) + kind.restSeconds &&
           kind.isWaiting();
}

void RemindBoxManager::initRemindBoxInfo() {
    std::vector<RemindBoxType> due;
    for (int index = 0; index < std::ssize(kKinds); ++index) {
        if (const auto type = static_cast<RemindBoxType>(index); getShowFlag(type)) {
            due.push_back(type);
        }
    }
    m_order.clear();
    // Which kinds are due hangs on the clock, and with them how many draws the visit takes: they come from a
    // source of their own, so that the spins after a visit draw as they would at any hour.
    engine::Random& chance = TournamentChance::reminders();
    const int wanted = static_cast<int>(Draw::raw(chance) & 1) + 1;
    if (std::ssize(due) < wanted) {
        m_order.assign(due.begin(), due.end());
        return;
    }
    // A kind is drawn from all that are due, and drawn again when it is already in the order. Every draw
    // leaves at most one kind out, so the bound is met only by a scripted source that repeats itself.
    std::vector<bool> taken(due.size());
    for (int draws = 0; std::ssize(m_order) < wanted && draws < Draw::kMaxRedraws; ++draws) {
        if (const int position = Draw::below(chance, std::ssize(due)); !taken[position]) {
            taken[position] = true;
            m_order.push_back(due[position]);
        }
    }
    for (std::size_t position = 0; std::ssize(m_order) < wanted; ++position) {
        if (!taken[position]) {
            taken[position] = true;
            m_order.push_back(due[position]);
        }
    }
}

RemindBoxInfo RemindBoxManager::getCurrRemindBoxInfo() {
    if (m_order.empty()) {
        return {};
    }
    const RemindBoxType type = m_order.front();
    m_order.pop_front();
    const Kind& kind = kKinds[static_cast<int>(type)];
    settings().setInt64(kind.lastShownKey, TimeUtil::getCurrentTime());
    return {.type = type, .name = kind.timeline};
}
