#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/dodozader/DodozadERRules.h"

/// DodozadER's rules in play: `DodozadERRules` over the game's spin, and the collect path in the settings,
/// which every special bonus that lands moves on by a step and a hundredth of the total bet.
class GameModeDodozadER : public GameModeWith<DodozadERRules> {
public:
    static constexpr const char* kStepsKey = "collect_bouns_key";
    static constexpr const char* kMoneyKey = "collect_total_money_num";
    /// The bonus's last win, kept until a quest of this machine counts it.
    static constexpr const char* kQuestWinKey = "Dodozader_bonus_win_money";
    /// The steps of a full path, which opens the bonus.
    static constexpr int kPathSteps = 200;
    /// Far past a full path, where a stored count is damage: a spin's slippers added to it cannot wrap.
    static constexpr int kMostSteps = 1'000'000;

    GameModeDodozadER();
    ~GameModeDodozadER() override;

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The collect path takes special bonuses now.
    static bool getIsUnlockTopCollect();
    /// The path as the settings hold it; a damaged figure reads as the nearest that play could reach: below
    /// 0 as 0, and no more than `kMostSteps` steps or the most a record holds (`RecordBounds::kMaxAmount`).
    static int collectedSteps();
    static std::int64_t collectedMoney();
    /// `base` times the bonus's multiplier, no more than a record holds.
    static std::int64_t bonusWin(std::int64_t base, int multiplier);
    /// Empties the lists of the spin being built, leaves the round of respins and drops the free-spin and
    /// respin effects queued. Has no caller.
    void resetNextProData();
    /// After the bonus has paid the path out.
    static void resetCollectPath();
    /// Pays `base` times the bonus's multiplier as a bonus game's win, keeps it for the quests, and empties
    /// the path in the same step, so that no path is paid twice. Gives the win.
    static std::int64_t payOutCollectPath(std::int64_t base, int multiplier);
};
