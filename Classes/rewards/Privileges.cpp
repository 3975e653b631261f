/*
 * Pays prizes into balances, privilege times and the wheel count, and switches off privileges
 * whose time is up. A grant writes to the store that its kind of prize uses and then flushes the
 * settings. The wheel count is read through a single function that floors it at zero, and both
 * adding and using wheels build on that reading.
 */
#include "rewards/Privileges.h"

#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"

#include <algorithm>
#include <limits>

using namespace rewards;

void Privileges::grant(PrizeKind kind, std::int64_t amount) {
    // The kinds below that are kept as int take this clamped count, so 3'000'000'000 seconds
    // become 2'147'483'647 instead of wrapping to a negative number. Coins and gems take the full
    // 64-bit amount.
    const int count = static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
    switch (kind) {
    case PrizeKind::Coins:
        gameState().addTotalCoinNum(amount);
        gameState().saveTotalCoinNumToXml();
        engine::post(kMsgCoinsGranted, amount);
        break;
    case PrizeKind::Gems:
        gameState().addTotalDiamondNum(amount);
        gameState().saveTotalDiamondNumToXml();
        break;
    case PrizeKind::RespinTime:
        // Time added to a respin that is already running leaves both flags as they are.
        if (!DataCenter::getIsBuyRepeat()) {
            DataCenter::setIsBuyRepeat(true);
            DataCenter::setIsFSSale(false);
        }
        DataCenter::setRepeatTime(count);
        break;
    case PrizeKind::DoubleExperience:
        DataCenter::setDoubleExpTime(count);
        break;
    case PrizeKind::MultiplierWheels:
        // With the coins of the same prize, when they are being stored.
        RewardMarks::shared().store({kMultiplierWheelsKey, std::int64_t{multiplierWheelsWith(count)}});
        break;
    case PrizeKind::VipPoints:
        gameState().addTotalVipPointsNum(count);
        break;
    }
    settings().flush();
}

int Privileges::multiplierWheels() {
    return std::max(0, settings().getInt(kMultiplierWheelsKey));
}

int Privileges::multiplierWheelsWith(std::int64_t more) {
    // The sum is made in 64 bits, so a full count plus one is clamped to the int maximum instead
    // of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{multiplierWheels()} + more, 0,
                                                     std::numeric_limits<int>::max()));
}

void Privileges::useMultiplierWheel() {
    if (multiplierWheels() > 0) {
        RewardMarks::shared().store({kMultiplierWheelsKey, std::int64_t{multiplierWheels() - 1}});
    }
}

void Privileges::expire() {
    if (DataCenter::getRepeatTime() <= 0) {
        DataCenter::setIsBuyRepeat(false);
    }
    if (DataCenter::getDoubleExpTime() < 1) {
        DataCenter::clearDoubleExpData();
    }
}
