/*
 * Pays a mystery award while its popup loads, so closing the popup early costs the player nothing.
 * onNodeLoaded compares the player's level with the level of the last award stored and picks a row
 * of kAwards; grant pays that row and fills in the picture and the label. m_kind carries the kind
 * over to funcCallback, which runs once the popup has hidden and chooses what to play and refresh
 * on the machine or in the lobby.
 */
#include "rewards/MysteryAwardTip.h"

#include "lobby/MainMenuSceneFixLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "rewards/QuestionNaireLayer.h"
#include "rewards/RewardServices.h"
#include "rewards/RouletteTip.h"
#include "state/RewardMarks.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

using namespace rewards;

namespace {

using enum PrizeKind;

struct Award {
    PrizeKind kind;
    int amount; ///< Times in minutes.
};

/// One for every tenth level, from 10.
constexpr Award kAwards[] = {
    {RespinTime, 30},
    {MultiplierWheels, 1},
    {Coins, 3'000'000},
    {Gems, 4},
    {RespinTime, 40},
    {Coins, 6'000'000},
    {Gems, 6},
    {Coins, 9'000'000},
    {RespinTime, 50},
    {Coins, 12'000'000},
    {DoubleExperience, 60},
    {Coins, 15'000'000},
    {RespinTime, 60},
    {Gems, 8},
    {MultiplierWheels, 1},
    {DoubleExperience, 60},
    {Gems, 8},
    {Coins, 18'000'000},
};

/// By PrizeKind.
constexpr std::array kPictures = {"gift_coins.png", "gift_gems.png", "gift_respin.png", "gift_double.png",
                                  "gift_wheel.png"};

constexpr int kLevelsPerAward = 10;
constexpr int kDoubleExperienceSeconds = 1800;

// Row 0 stands for level 10 and the last, row 17, for level 180.
int levelOfRow(int row) {
    return (row + 1) * kLevelsPerAward;
}

} // namespace

MysteryAwardTip* MysteryAwardTip::Instance() {
    return onStage<MysteryAwardTip>();
}

void MysteryAwardTip::bind(engine::LayoutBinder& layout) {
    MysteryPopup::bind(layout);
    layout.member("spr_awardimg", m_picture);
    layout.member("label_awardnum", m_amountLabel);
}

void MysteryAwardTip::onNodeLoaded() {
    const int level = gameState().getCurrLevelIdx();
    const int range = std::max(DataCenter::getNowLevelRangeIdx(level), 0);
    const int rangesAhead = range - DataCenter::getNowLevelRangeIdx(settings().getInt(kGrantedLevelKey));
    // Take a range of 4 with the last award in range 2. On an award level the mark becomes 50;
    // past it an award was missed, and the mark becomes 40, for row 3.
    const bool isOnAward = DataCenter::isMysteryAwardTip(level) && rangesAhead > 0;
    const bool hasMissedOne = !isOnAward && rangesAhead >= 2;

    {
        std::vector<RewardMarks::Mark> marks;
        if (isOnAward || hasMissedOne) {
            marks.push_back({kGrantedLevelKey, std::int64_t{levelOfRow(isOnAward ? range : range - 1)}});
        }
        // The mark and the award are stored in one step, so the one is not kept without the other.
        const RewardMarks::Paying paying(std::move(marks));
        grant(hasMissedOne && level < DataCenter::getMaxLevel() ? range - 1 : range);
    }
    setLabel(m_levelLabel, std::to_string(level));
}

void MysteryAwardTip::grant(int row) {
    const auto [kind, amount] = kAwards[row];
    m_kind = kind;
    // Indexed by the kind's number, so a kind that is new to kAwards needs its picture at that
    // place.
    setPicture(m_picture, kPictures[static_cast<int>(kind)]);
    if (kind == RespinTime) {
        // The table's 30 is granted as 1800 seconds and shown as "30 min".
        Privileges::grant(kind, amount * TimeUtil::kSecondsPerMinute);
        setLabel(m_amountLabel, fmt::format("{} min", amount));
    } else {
        Privileges::grant(kind, kind == DoubleExperience ? kDoubleExperienceSeconds : amount);
        setLabel(m_amountLabel,
                 (kind == MultiplierWheels ? "+" : "") + DataCenter::changeNumToString(amount));
    }
}

void MysteryAwardTip::onEnter() {
    MysteryPopup::onEnter();
    onStage<MysteryAwardTip>() = this;
}

void MysteryAwardTip::onExit() {
    onStage<MysteryAwardTip>() = nullptr;
}

void MysteryAwardTip::onPress(engine::Node* button) {
    constexpr int kInfoTag = 3;
    constexpr int kTipTag = 2;
    if (button->tag() == kInfoTag) {
        playClickSound();
        RouletteTip::open(this, kTipTag);
    } else {
        MysteryPopup::onPress(button);
    }
}

void MysteryAwardTip::funcCallback() {
    if (auto* screen = dynamic_cast<GameMainLayer*>(opener())) {
        if (m_kind == Coins) {
            playRewardSound();
        }
        screen->updateDoubleExpUI();
        screen->updateMysteryAwardUI();
        screen->showNewAllEffect();
    } else if (SceneManage::GetSceneIdCurr() == eSceneId::Lobby) {
        if (m_kind == Coins || m_kind == Gems) {
            playRewardSound();
            announceInLobby(m_kind);
        }
        if (gameState().popups.questionnairePending) {
            MainMenuSceneFixLayer* lobby = MainMenuSceneFixLayer::Instance();
            // Opened over the lobby or the parent and not over this popup, which is removed just
            // below.
            QuestionNaireLayer::open(lobby ? lobby : parent());
        }
    }
    remove();
}
