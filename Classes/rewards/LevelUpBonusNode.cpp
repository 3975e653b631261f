/*
 * Builds one tile of the ring and holds the table of what stands where. A tile takes its plate's
 * colour from its position and its icon and labels from its kind, so the flying prize matches the
 * tile it leaves.
 */
#include "rewards/LevelUpBonusNode.h"

#include "rewards/RewardServices.h"
#include "util/TimeUtil.h"

using namespace rewards;

namespace {

struct RingPlace {
    LevelUpRewardBonusType kind;
    const char* color;
};

// The index is the position, 0 to 17, and kindAt and initUI read it without a range check. The
// number of rows has to match LevelUpBonusLayer::kPositions.
constexpr RingPlace kRing[] = {
    {5, "red"},    {13, "blue"},  {3, "orange"}, {6, "green"}, {11, "orange"}, {1, "blue"},
    {14, "red"},   {7, "orange"}, {4, "green"},  {17, "red"},  {12, "blue"},   {0, "orange"},
    {16, "green"}, {9, "orange"}, {8, "blue"},   {17, "red"},  {10, "green"},  {2, "orange"},
};

/// By PrizeKind.
constexpr std::array kIcons = {"cion", "diamond", "respin", "exp", "mul", "vip"};

} // namespace

LevelUpBonusNode* LevelUpBonusNode::create(int position, LevelUpRewardBonusType kind, bool show) {
    auto* tile = engine::loadLayoutAs<LevelUpBonusNode>("LevelUpBonusNode", "Orchard_LevelUpNode");
    if (tile) {
        tile->initUI(position, kind, show);
    }
    return tile;
}

LevelUpRewardBonusType LevelUpBonusNode::kindAt(int position) {
    return kRing[position].kind;
}

// Kind 17 stands at positions 9 and 15, and the search gives 9, so the light never picks 15 as its
// stop. Kind 15 is on no position and gives -1.
int LevelUpBonusNode::positionOf(LevelUpRewardBonusType kind) {
    const auto* found = std::ranges::find(kRing, kind, &RingPlace::kind);
    return found == std::end(kRing) ? -1 : static_cast<int>(found - kRing);
}

void LevelUpBonusNode::bind(engine::LayoutBinder& layout) {
    layout.member("selected", m_plate);
    layout.member("icon", m_icon);
    layout.member("lab_num", m_countLabel);
    layout.member("lab_coin", m_coinLabel);
}

void LevelUpBonusNode::initUI(int position, LevelUpRewardBonusType kind, bool show) {
    const LevelUpReward& reward = LevelUpDataManager::reward(kind);
    const bool isTime = reward.kind == PrizeKind::RespinTime || reward.kind == PrizeKind::DoubleExperience;
    setPicture(m_plate, fmt::format("Orchard_levelupbonus_bg_{}_2.png", kRing[position].color));
    setPicture(m_icon,
               fmt::format("Orchard_levelupbonus_prize_{}.png", kIcons[static_cast<int>(reward.kind)]));

    showIf(m_coinLabel, reward.kind == PrizeKind::Coins);
    showAmount(m_coinLabel, reward.value);
    showIf(m_countLabel, isTime || reward.kind == PrizeKind::VipPoints);
    // Times are held in seconds and shown in minutes, so 600 reads "10m"; VIP points show as they
    // are. A multiplier wheel hides both labels and shows its icon alone.
    setLabel(m_countLabel, isTime ? fmt::format("{}m", reward.value / TimeUtil::kSecondsPerMinute)
                                  : std::to_string(reward.value));
    if (show) {
        playTimeline("show");
    }
}
