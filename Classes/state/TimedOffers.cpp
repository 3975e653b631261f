#include "state/TimedOffers.h"

#include "engine/io/Settings.h"
#include "state/GameCalendar.h"
#include "state/PiggySizes.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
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

/// A boost's setting as it reads once the payment that grants it is stored: a grant within a payment stages
/// its marks, and a second grant of the same boost there extends the first.
std::int64_t pending(std::string_view key, std::int64_t fallback = 0) {
    if (const RewardMarks::Value* staged = RewardMarks::shared().staged(key)) {
        if (const auto* number = std::get_if<std::int64_t>(staged)) {
            return *number;
        }
        if (const auto* flag = std::get_if<bool>(staged)) {
            return *flag ? 1 : 0;
        }
    }
    return settings().getInt64(key, fallback);
}

/// A boost's switch, kept with its time: a settings file that could not be read neither stops a boost that
/// runs nor starts again one that was over.
void keepSwitch(std::string_view key, bool on) {
    if ((pending(key) != 0) != on) {
        RewardMarks::shared().keep({{std::string(key), on}});
    }
}

/// A boost that runs until a stored time. A time is one that the device can have stored, or it was damaged
/// and reads as none: a boost whose end lies past that is over, rather than running for ever or wrapping
/// round. The device's times reach past January 2038, so a boost granted then runs its length.
///
/// A grant keeps its marks as a paid reward's are (with the payment that grants it, when there is one), so
/// that the time granted outlives a settings file that could not be read.
struct Boost {
    std::string_view endKey;
    std::string_view extendedAtKey;
    std::string_view convertedKey; ///< Until it is set, `endKey` holds the start.
    std::int64_t (*oldLength)();

    std::int64_t end() const { return RecordBounds::savedTime(pending(endKey)); }
    /// When it was last extended; now, when it never was.
    std::int64_t extendedAt() const { return RecordBounds::savedTime(pending(extendedAtKey, now())); }
    bool converted() const { return pending(convertedKey) != 0; }

    std::int64_t timeLeft() const {
        // Setting the clock back earns nothing.
        if (now() < extendedAt()) {
            return 0;
        }
        const std::int64_t length = converted() ? 0 : oldLength();
        return end() + (RecordBounds::isSavedTime(length) ? length : 0) - now();
    }

    /// The marks that extend it by `seconds`, or start it now when it is over.
    std::vector<RewardMarks::Mark> extension(int seconds) const {
        // A grant before the start has converted an old profile's time (a prize owed from the last run) is
        // stored in the new form, and the time already there with it; read in the old form, it would run an
        // hour longer than granted.
        const std::int64_t left = timeLeft();
        const std::int64_t from = left > 0 ? std::min(now() + left, RecordBounds::kLatestDeviceTime) : now();
        // Past the latest time the device keeps, the end would read as damaged.
        return {{std::string(endKey), std::min(from + seconds, RecordBounds::kLatestDeviceTime)},
                {std::string(extendedAtKey), now()},
                {std::string(convertedKey), true}};
    }

    /// The marks of an end brought from elsewhere, which is in the new form.
    std::vector<RewardMarks::Mark> restoration(std::int64_t restoredEnd) const {
        return {{std::string(endKey), restoredEnd}, {std::string(convertedKey), true}};
    }

    void convert() const {
        if (converted()) {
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
    RewardMarks::shared().keep(kRepeat.extension(seconds));
}

bool TimedOffers::getIsBuyRepeat() {
    return pending(kIsRepeatingKey) != 0;
}

void TimedOffers::setIsBuyRepeat(bool running) {
    keepSwitch(kIsRepeatingKey, running);
}

std::int64_t TimedOffers::getDoubleExpTime() {
    return kDoubleExp.timeLeft();
}

void TimedOffers::setDoubleExpTime(int seconds) {
    std::vector<RewardMarks::Mark> marks = kDoubleExp.extension(seconds);
    marks.push_back({std::string(kIsDoubleExpKey), true});
    RewardMarks::shared().keep(std::move(marks));
}

bool TimedOffers::getIsDoubleExp() {
    return pending(kIsDoubleExpKey) != 0;
}

void TimedOffers::setIsDoubleExp(bool running) {
    keepSwitch(kIsDoubleExpKey, running);
}

void TimedOffers::adjustIsDoubleExp() {
    // The second in which it was granted counts, or entering the lobby in that second would forfeit it.
    if (now() < kDoubleExp.extendedAt() || now() >= kDoubleExp.end()) {
        setIsDoubleExp(false);
    }
}

void TimedOffers::restoreBoostEnds(std::int64_t repeatEnd, std::int64_t doubleExpEnd) {
    std::vector<RewardMarks::Mark> marks = kRepeat.restoration(repeatEnd);
    std::ranges::move(kDoubleExp.restoration(doubleExpEnd), std::back_inserter(marks));
    RewardMarks::shared().keep(std::move(marks));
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
