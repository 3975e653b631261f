/*
 * Settles a turn of the wheel before it is seen to move. The price is taken, the segment chosen
 * and its prize paid or noted as owed first, so the turning only shows a result that already
 * stands. onSpinMenuCall charges and calls rollingStart, which hands m_segment to the motion; when
 * that ends, rollingActionEnd publishes the result and tells the screen. kTable is the one source
 * of what a segment shows, how often it comes up and what it pays. payOwed stands apart from a
 * turn and works from the stored mark alone.
 */
#include "rewards/MultipFunctionRolutette.h"

#include "engine/core/Log.h"
#include "machine/screen/ScreenMessages.h"
#include "rewards/MultipRotaryLayer.h"
#include "rewards/RewardServices.h"
#include "state/UserDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "store/NoCoinProcessManager.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/StringUtil.h"

using namespace rewards;

namespace {

/// More than any segment gives: what a damaged mark may grant.
constexpr int kMostOwed = 100'000;

using enum ROULETTE_REWARD_TYPE;

// The value is text because it goes into the published result as it stands. For the two times it
// is a word, and their length comes from kPrivilegeSeconds.
struct Segment {
    ROULETTE_REWARD_TYPE type;
    const char* value;
    int weight;
    int outOfCoinsWeight;
};

// An index here also picks the layout's nodes and the place where the motion stops, so the order
// has to match the wheel. Each column of weights adds up to 100 and reads as percentages:
// 6,000,000 coins have 25 in a normal draw and 35 in one out of coins. A weight of 0 keeps a
// segment out of that draw.
constexpr std::array<Segment, MultipFunctionRolutette::kSegments> kTable = {{
    {Coins, "100000000", 2, 2},
    {RespinTime, "respin", 8, 0},
    {Coins, "20000000", 10, 7},
    {DoubleExperience, "double", 10, 0},
    {Coins, "10000000", 15, 10},
    {VipPoints, "100", 3, 0},
    {Coins, "6000000", 25, 35},
    {MultiplierWheel, "1", 2, 0},
    {Gems, "20", 5, 5},
    {VipPoints, "200", 3, 0},
    {Coins, "4000000", 16, 40},
    {Gems, "40", 1, 1},
}};

/// By reward type, from 1.
constexpr std::array kPictures = {"roulette_coin.png",        "zuanshi.png",
                                  "roulette_font_wheel.png",  "roulette_font_respin.png",
                                  "roulette_font_double.png", "roulette_font_vip.png"};

constexpr int kPresetSpins = 2;
constexpr int kPointerZOrder = 2;

// The column comes in as a pointer to member, so both draws share one path. The result is an index
// into kTable.
int drawBy(int Segment::*weight) {
    std::array<int, kTable.size()> weights{};
    std::ranges::transform(kTable, weights.begin(), weight);
    return Draw::weighted(weights);
}

} // namespace

MultipFunctionRolutette* MultipFunctionRolutette::createMultipFunctionRolutette(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<MultipFunctionRolutette>("MultipFunctionRolutette", "MultipFunctionRolutette",
                                                         owner);
}

void MultipFunctionRolutette::bind(engine::LayoutBinder& layout) {
    layout.member("node_roulette", m_wheel);
    layout.member("spr_point", m_pointer);
    layout.members("spr_picture{}", m_pictures);
    layout.members("lab_num{}", m_amounts);
    layout.members("spr_rotary{}", m_words);
}

void MultipFunctionRolutette::onNodeLoaded() {
    // The flag moves from the manager to this wheel and is cleared there, so that one arrival out
    // of coins marks one wheel.
    NoCoinProcessManager& outOfCoins = *gameState().getNoCoinProcessManager();
    setInNoCoinPrecess(outOfCoins.getInNoCoinPrecess());
    outOfCoins.setInNoCoinPrecess(false);

    for (int index = 0; index < kSegments; ++index) {
        showFace(index);
    }
    adopt(*this, m_pointer, kPointerZOrder);
    gameState().wheels.pointerPosition = placeOf(m_pointer, *this);
}

void MultipFunctionRolutette::showFace(int index) {
    const ROULETTE_REWARD_TYPE type = kTable[index].type;
    const int amount = StringUtil::toInt(kTable[index].value);
    // A multiplier wheel has the amount 1 but is shown by its word, as the times are.
    const bool hasAmount = type == Coins || type == Gems || type == VipPoints;
    showIf(m_pictures[index], hasAmount);
    showIf(m_amounts[index], hasAmount);
    showIf(m_words[index], !hasAmount);
    // Types count from 1 and pictures from 0: VipPoints, 6, takes kPictures[5].
    setPicture(hasAmount ? m_pictures[index] : m_words[index], kPictures[static_cast<int>(type) - 1]);
    setLabel(m_amounts[index],
             type == Coins ? gameState().getStarLevelCoin(amount, 1) : DataCenter::changeNumToString(amount));
}

void MultipFunctionRolutette::onEnter() {
    observe(ScreenMessage::kSpinPressed, &MultipFunctionRolutette::onSpinMenuCall);
}

void MultipFunctionRolutette::onExit() {
    unobserveAll();
    if (m_isOutOfCoins) {
        NoCoinProcessManager::noteStep("bwn", std::to_string(m_spinsOutOfCoins));
        NoCoinProcessManager::sendReport();
    }
}

void MultipFunctionRolutette::onSpinMenuCall() {
    if (m_motion.isTurning()) {
        return;
    }
    playClickSound();
    if (gameState().getTotalDiamondNum() >= kGemsPerSpin) {
        // The spin's price in one step with what it pays at once.
        const RewardMarks::Paying paying({});
        gameState().subTotalDiamondNum(kGemsPerSpin);
        gameState().saveTotalDiamondNumToXml();
        // This goes out before rollingStart pays, so a listener that reads the balance at once
        // sees the price gone but no gem prize yet: 10 gems become 6, and a prize of 20 shows only
        // when it lands.
        if (gameState().getSceneType() == SCENE_TYPE::MultiplierWheel) {
            engine::post(kMsgGemsSpent);
        }
        rollingStart();
    } else if (MultipRotaryLayer* screen = MultipRotaryLayer::Instance()) {
        playClickSound();
        CoinStoreLayer::openOn(Currency::Gems, screen);
        // The screen locked its buttons before it sent the press, and no turn follows here that
        // would unlock them.
        screen->enableButtons(true);
    }
}

void MultipFunctionRolutette::rollingStart() {
    if (m_motion.isTurning()) {
        return;
    }
    {
        // A free spin comes without the scope that onSpinMenuCall opens, so the used preset and
        // the prize get one of their own here.
        const RewardMarks::Paying paying({});
        m_segment = chooseSegment();
        payAtOnce();
    }
    m_motion.spin(m_wheel, m_segment, kSegments, [this] { rollingActionEnd(); });
    playTimeline("roll");
}

int MultipFunctionRolutette::chooseSegment() {
    // Checked before the presets, so a spin out of coins uses none of them up.
    if (m_isOutOfCoins) {
        ++m_spinsOutOfCoins;
        return drawBy(&Segment::outOfCoinsWeight);
    }
    if (const int used = settings().getInt(kPresetsUsedKey); used < kPresetSpins) {
        // The preset counts as used before its value is looked at: one outside 0 to 11 falls
        // through to the weighted draw and is not tried again. With none used, position 0 is read
        // and 1 is stored.
        RewardMarks::shared().store({kPresetsUsedKey, std::int64_t{used + 1}});
        if (const int preset = mustRolligResult(used); preset >= 0 && preset < kSegments) {
            return preset;
        }
    }
    return drawBy(&Segment::weight);
}

int MultipFunctionRolutette::mustRolligResult(int spin) {
    return BaseUtil::readIntWithChar(settings().getString(UserDataCenter::kMultiplierOrderKey), spin);
}

void MultipFunctionRolutette::payAtOnce() const {
    const int amount = StringUtil::toInt(kTable[m_segment].value);
    switch (kTable[m_segment].type) {
    case Coins:
        Privileges::grant(PrizeKind::Coins, amount);
        break;
    case Gems:
        Privileges::grant(PrizeKind::Gems, amount);
        break;
    case MultiplierWheel:
        Privileges::grant(PrizeKind::MultiplierWheels, amount);
        break;
    case VipPoints:
        gameState().wheels.vipWheelAddPoints = amount;
        // Points and times are only noted here, as type and amount: 200 points become "6:200", a
        // respin time "4:1800".
        RewardMarks::shared().store({kOwedKey, fmt::format("{}:{}", static_cast<int>(VipPoints), amount)});
        break;
    case RespinTime:
    case DoubleExperience:
        RewardMarks::shared().store(
            {kOwedKey, fmt::format("{}:{}", static_cast<int>(kTable[m_segment].type), kPrivilegeSeconds)});
        break;
    }
}

void MultipFunctionRolutette::payOwed() {
    const std::vector<std::string> owed = StringUtil::split(settings().getString(kOwedKey), ':');
    if (owed.size() != 2) {
        return;
    }
    const int type = StringUtil::toInt(owed[0]);
    // 1800 seconds and 200 points pass unchanged; 500,000 would become 100,000 and a negative
    // amount 0.
    const int amount = std::clamp(StringUtil::toInt(owed[1]), 0, kMostOwed);
    engine::log::info("A turn of the bonus wheel ended with the game; granting what it won");
    // The mark is cleared in the same step as the grant, so the next start does not grant it
    // again. A type other than the three below is cleared without a grant.
    const RewardMarks::Paying paying({settled()});
    if (type == static_cast<int>(VipPoints)) {
        Privileges::grant(PrizeKind::VipPoints, amount);
    } else if (type == static_cast<int>(RespinTime) || type == static_cast<int>(DoubleExperience)) {
        Privileges::grant(type == static_cast<int>(RespinTime) ? PrizeKind::RespinTime
                                                               : PrizeKind::DoubleExperience,
                          amount);
    }
}

void MultipFunctionRolutette::rollingActionEnd() {
    const Segment& segment = kTable[m_segment];
    // Written before the message, because presentResult reads it. Segments count from 1 here:
    // index 5 gives {6, 6, "100"}.
    gameState().wheels.multiplierResult = {m_segment + 1, static_cast<int>(segment.type), segment.value};
    playTimeline("choose");
    playEffect(kCelebrationSound);
    engine::post(RewardMessage::kWheelStopped);
}
