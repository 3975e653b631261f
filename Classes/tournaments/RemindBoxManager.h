#pragma once

#include <deque>
#include <string>

/// What a reminder points the player at.
enum class RemindBoxType {
    None = -1,
    BonusWheel = 0,
    HourlyBonus = 1,
    Facebook = 2,
    Tournament = 3,
    Task = 4,
    ScratchCard = 5,
    Piggy = 6,
    Inbox = 7,
};

struct RemindBoxInfo {
    RemindBoxType type = RemindBoxType::None;
    std::string name; ///< The bubble's timeline.
    float seconds = 5;
};

/// Chooses one or two reminders for each visit to the lobby. A kind that was shown rests for a while.
class RemindBoxManager {
public:
    static RemindBoxManager* getInstance();

    /// Whether the kind is due now.
    static bool getShowFlag(RemindBoxType type);

    /// Begins a visit.
    void initRemindBoxInfo();
    /// The next reminder, which counts as shown from now; of type `None` when the visit has no more.
    RemindBoxInfo getCurrRemindBoxInfo();
    void stopShowPrecess() { m_order.clear(); }

private:
    std::deque<RemindBoxType> m_order;
};
