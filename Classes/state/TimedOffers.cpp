#include "state/TimedOffers.h"

#include "engine/io/Settings.h"
#include "state/GameCalendar.h"
#include "state/PiggySizes.h"
#include "state/RecordBounds.h"
#include "util/NumAddAndSub.h"

#include <fmt/format.h>

#include <limits>

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kSaleMinutes = 15;
constexpr std::int64_t kPassSeconds = 24 * kHour;
constexpr int kDaysBetweenTrials = 3;

/// The share of a bet that is saved, by how often the bank has been broken.
constexpr std::array kPiggyRates{0.30f, 0.15f, 0.10f, 0.05f, 0.03f};
constexpr std::int64_t kPiggyFillStep = 100;

constexpr std::string_view kSaleStartKey = "haveSaleTime";
constexpr std::string_view kIsSalingKey = "IsSaling";
constexpr std::string_view kIsRepeatingKey = "IsRepeating";
constexpr std::string_view kIsDoubleExpKey = "IsDoubleExp";
constexpr std::string_view kLastPassStartKey = "one_times_level_start_time";
constexpr std::string_view kLastPassEndKey = "one_times_level_end_time";
constexpr std::string_view kLastPassNameKey = "one_times_level_name";
constexpr std::string_view kTurnTableSpinsKey = TimedOffers::kTurnTableSpinsKey;

engine::Settings& settings() {
    return engine::Settings::shared();
}

std::int64_t now() {
    return GameCalendar::getCurrSystemTime();
}

std::int64_t savedTime(std::string_view key) {
    return RecordBounds::savedTime(settings().getInt64(key));
}

/// A boost that runs until a stored time. A time is one that the device can have stored, or it was damaged
/// and reads as none: a boost whose end lies past that is over, rather than running for ever or wrapping
/// round. The device's times reach past January 2038, so a boost granted then runs its length.
struct Boost {
    std::string_view endKey;
    std::string_view extendedAtKey;
    std::string_view convertedKey; ///< Until it is set, `endKey` holds the start.
    std::int64_t (*oldLength)();

    std::int64_t end() const { return RecordBounds::savedTime(settings().getInt64(endKey)); }
    /// When it was last extended; now, when it never was.
    std::int64_t extendedAt() const {
        return RecordBounds::savedTime(settings().getInt64(extendedAtKey, now()));
    }

    std::int64_t timeLeft() const {
        // Setting the clock back earns nothing.
        if (now() < extendedAt()) {
            return 0;
        }
        const std::int64_t length = settings().getBool(convertedKey) ? 0 : oldLength();
        return end() + (RecordBounds::isSavedTime(length) ? length : 0) - now();
    }

    void extend(int seconds) const {
        // A grant before the start has converted an old profile's time (a prize owed from the last run) is
        // stored in the new form, and the time already there with it; read in the old form, it would run an
        // hour longer than granted.
        convert();
        const std::int64_t from = timeLeft() > 0 ? end() : now();
        // Past the latest time the device keeps, the end would read as damaged.
        settings().setInt64(endKey, std::min(from + seconds, RecordBounds::kLatestDeviceTime));
        settings().setInt64(extendedAtKey, now());
        settings().flush();
    }

    void convert() const {
        if (settings().getBool(convertedKey)) {
            return;
        }
        if (const std::int64_t left = timeLeft(); left > 0 && end() != 0) {
            settings().setInt64(endKey, std::min(now() + left, RecordBounds::kLatestDeviceTime));
        }
        settings().setBool(convertedKey, true);
        settings().flush();
    }
};

constexpr Boost kRepeat{TimedOffers::kRepeatTimeKey, "start_respin_time", "new_respin_calculate",
                        [] { return kHour; }};
constexpr Boost kDoubleExp{TimedOffers::kDoubleExpTimeKey, "start_double_time", "new_double_calculate",
                           [] { return settings().getInt64("added_double_time"); }};

std::string passStartKey(std::string_view levelKey) {
    return fmt::format("start_one_times_pass_{}", levelKey);
}

std::string passEndKey(std::string_view levelKey) {
    return fmt::format("end_one_times_pass_{}", levelKey);
}

void rememberAsLastPass(std::string_view levelKey) {
    settings().setInt64(kLastPassStartKey, settings().getInt64(passStartKey(levelKey)));
    settings().setInt64(kLastPassEndKey, settings().getInt64(passEndKey(levelKey)));
    settings().setString(kLastPassNameKey, levelKey);
    settings().flush();
}

/// The piggy bank as numbers, read from the store again only when the store has changed since: every paid
/// spin fills it. Its keys are written on the main thread only.
struct PiggyBank {
    std::uint64_t revision = 0;
    std::int64_t saved = 0;
    int size = 0;
    int breaks = 0;

    static PiggyBank& current() {
        static PiggyBank bank;
        if (bank.revision != settings().revision()) {
            bank.revision = settings().revision();
            bank.saved = NumAddAndSub::toInt64(settings().getString(TimedOffers::kPiggyCoinsKey));
            bank.size = std::clamp<int>(settings().getInt(TimedOffers::kPiggyBreakNumKey), 0,
                                        std::ssize(kPiggySizes) - 1);
            bank.breaks = std::clamp<int>(settings().getInt(TimedOffers::kPiggyBreakTotalKey), 0,
                                          kPiggyRates.size() - 1);
        }
        return bank;
    }
};

} // namespace

int TimedOffers::getPiggyBreakTimes() {
    return PiggyBank::current().size;
}

std::int64_t TimedOffers::getPiggyCapacity() {
    return kPiggySizes[getPiggyBreakTimes()].capacity;
}

void TimedOffers::fillPiggyBank(std::int64_t bet) {
    PiggyBank& bank = PiggyBank::current();
    const std::int64_t capacity = kPiggySizes[bank.size].capacity;
    if (bank.saved >= capacity) {
        return;
    }
    const auto share = static_cast<std::int64_t>(static_cast<float>(bet) * kPiggyRates[bank.breaks]);
    const std::int64_t fill = share / kPiggyFillStep * kPiggyFillStep;
    bank.saved = std::min(bank.saved + fill, capacity);
    settings().setString(kPiggyCoinsKey, std::to_string(bank.saved));
    bank.revision = settings().revision();
    settings().flush();
}

bool TimedOffers::getIsFSSale() {
    return settings().getBool(kIsSalingKey);
}

void TimedOffers::setIsFSSale(bool running) {
    settings().setBool(kIsSalingKey, running);
    settings().flush();
}

void TimedOffers::setSaleTime() {
    settings().setInt64(kSaleStartKey, now());
    settings().flush();
}

std::int64_t TimedOffers::getSaleTime() {
    return savedTime(kSaleStartKey) + kSaleMinutes * kMinute - now();
}

std::string TimedOffers::getSaleLeftTime() {
    constexpr std::int64_t kMinutesAfterClockWentBack = 60;
    const std::int64_t left = getSaleTime();
    if (left <= 0) {
        return std::string(kNoTimeLeft);
    }
    const std::int64_t minutes = left / kMinute;
    return fmt::format("{}:{:02}", minutes > kSaleMinutes ? kMinutesAfterClockWentBack : minutes,
                       left % kMinute);
}

std::int64_t TimedOffers::getRepeatTime() {
    return kRepeat.timeLeft();
}

void TimedOffers::setRepeatTime(int seconds) {
    kRepeat.extend(seconds);
}

bool TimedOffers::getIsBuyRepeat() {
    return settings().getBool(kIsRepeatingKey);
}

void TimedOffers::setIsBuyRepeat(bool running) {
    settings().setBool(kIsRepeatingKey, running);
}

std::int64_t TimedOffers::getDoubleExpTime() {
    return kDoubleExp.timeLeft();
}

void TimedOffers::setDoubleExpTime(int seconds) {
    setIsDoubleExp(true);
    kDoubleExp.extend(seconds);
}

bool TimedOffers::getIsDoubleExp() {
    return settings().getBool(kIsDoubleExpKey);
}

void TimedOffers::setIsDoubleExp(bool running) {
    settings().setBool(kIsDoubleExpKey, running);
}

void TimedOffers::adjustIsDoubleExp() {
    // The second in which it was granted counts, or entering the lobby in that second would forfeit it.
    if (now() < kDoubleExp.extendedAt() || now() >= kDoubleExp.end()) {
        setIsDoubleExp(false);
    }
}

void TimedOffers::changeOldRespinToNewRespin() {
    kRepeat.convert();
}

void TimedOffers::changeOldDoubleToNewDouble() {
    kDoubleExp.convert();
}

void TimedOffers::setOneTimesPassTime(std::string_view levelKey) {
    if (hasOneTimePassStarted(levelKey)) {
        return;
    }
    const std::int64_t start = now();
    settings().setInt64(passStartKey(levelKey), start);
    settings().setInt64(passEndKey(levelKey), start + kPassSeconds);
    rememberAsLastPass(levelKey);
}

std::int64_t TimedOffers::getLeftOneTimePassTime(std::string_view levelKey) {
    if (now() < settings().getInt64(passStartKey(levelKey))) {
        return 0;
    }
    return std::max<std::int64_t>(savedTime(passEndKey(levelKey)) - now(), 0);
}

bool TimedOffers::hasOneTimePassStarted(std::string_view levelKey) {
    return settings().getInt64(passStartKey(levelKey)) != 0;
}

bool TimedOffers::isTrialMachineDue(std::string_view levelKey) {
    return settings().getString(kLastPassNameKey) == levelKey ||
           GameCalendar::GetDiffDays(settings().getInt64(kLastPassEndKey), now()) >= kDaysBetweenTrials;
}

void TimedOffers::adoptOneTimePass(std::string_view levelKey) {
    if (hasOneTimePassStarted(levelKey) && settings().getInt64(kLastPassStartKey) == 0) {
        rememberAsLastPass(levelKey);
    }
}

bool TimedOffers::getLimitTimeStatus() {
    return now() - savedTime(kOpenPromotionTimeKey) < kHour;
}

int TimedOffers::getTurnTableSpinTimes() {
    // A count below none was damaged: as none, the next spins granted can be played.
    return std::max(settings().getInt(kTurnTableSpinsKey), 0);
}

void TimedOffers::setTurnTableSpinTimes(int spins) {
    settings().setInt(kTurnTableSpinsKey, spins);
    settings().flush();
}

void TimedOffers::addTurnTableSpinTimes(int spins) {
    setTurnTableSpinTimes(static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{getTurnTableSpinTimes()} + spins, 0, std::numeric_limits<int>::max())));
}
