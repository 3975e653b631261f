/*
 * Tells whether the holiday event is open, fetches and unpacks its archive, and draws the symbols
 * of its slot with their rewards. A press leads to a download, and its arrival to an unpacking
 * that ends in a stored flag, another download or a message. Each symbol drawn appends one reward
 * to a list, which callers read by index or through a cursor that they move themselves. The list
 * and the download's state live only in this object, while the flags of the archive and of the
 * scripted symbols are stored in the settings.
 */
#include "minigames/ActivityDataManager.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/ui/MessageBox.h"
#include "net/DownloadResourceClass.h"
#include "state/RecordBounds.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/ChanceApart.h"
#include "util/TimeUtil.h"

#include <array>
#include <fmt/printf.h>

namespace {

using Kind = ACTIVITY_REWARD_TYPE;

/// The scripted first spin, reel by reel, each with the flag that says it was drawn.
constexpr std::array<std::pair<const char*, Kind>, 3> kFirstSpin = {
    {{"first_spin_first_symbol", Kind::Coins},
     {"first_spin_second_symbol", Kind::GoldenEgg},
     {"first_spin_third_symbol", Kind::Gems}}};

/// The later draws: a draw r % 100 below the bound gives the symbol.
constexpr std::array<std::pair<unsigned, Kind>, 5> kBands = {
    {{6, Kind::GoldenEgg}, {16, Kind::GiftBox}, {30, Kind::Sock}, {65, Kind::Coins}, {100, Kind::Gems}}};

constexpr std::array kRespinMinutes = {20, 30, 40};
constexpr std::array kDoubleExpMinutes = {20, 40, 60};

engine::Settings& settings() {
    return engine::Settings::shared();
}

std::string archivePath() {
    return engine::Files::shared().writablePath() + ActivityDataManager::kArchiveName;
}

template <class List>
int pickMinutes(const List& minutes) {
    // The remainder picks the entry: with three entries, a draw of 7 gives index 1, the middle
    // one.
    return minutes[ActivityDataManager::chance().next() % minutes.size()];
}

} // namespace

// Defined here and not in the header, where the downloader's class is only declared; the pointer
// member may need the whole type.
ActivityDataManager::ActivityDataManager() = default;

engine::Random& ActivityDataManager::chance() {
    return ChanceApart<0x686f'6c69'6461'7973>::get();
}
ActivityDataManager::~ActivityDataManager() = default;

bool ActivityDataManager::isActivity() const {
    const std::int64_t now = TimeUtil::getCurrentTime();
    return TimeUtil::getTimeByFormatedString(kStart) <= now && now <= TimeUtil::getTimeByFormatedString(kEnd);
}

std::string ActivityDataManager::getLeftTime() const {
    return BaseUtil::getFormatLeftTime(TimeUtil::getTimeByFormatedString(kEnd) - TimeUtil::getCurrentTime());
}

bool ActivityDataManager::isFreeSpin() const {
    // A time that the device cannot have stored was damaged and reads as long past, where it held the free
    // spin back for good.
    const std::int64_t last = RecordBounds::savedTime(settings().getInt64(kLastSpinTimeKey));
    const std::int64_t now = TimeUtil::getCurrentTime();
    // The calendar day counts, not 24 hours: after a spin at 23:59 the next is free at 00:01. A
    // stored time ahead of the clock gives no free spin.
    return last < now && TimeUtil::getFormatedDateString(last) != TimeUtil::getFormatedDateString(now);
}

void ActivityDataManager::downloadActivitZip() {
    // Only a press resets the count. Retries call startDownload directly; if they reset it too,
    // the limit would never be reached.
    m_failedUnpacks = 0;
    startDownload();
}

void ActivityDataManager::startDownload() {
    // Set before the download begins, so that an end reported during the call below is not
    // overwritten.
    m_downloadOngoing = true;
    m_downloader = DownloadResourceClass::create();
    m_downloader->downloadActivityZip(AppSettings::url(AppSettings::current().contentServer, kArchiveFolder),
                                      kArchiveName);
}

void ActivityDataManager::downloadActivitZipOK() {
    const std::string path = archivePath();
    if (!engine::Files::isFile(path)) {
        // Nothing arrived to unpack: a later press may try again.
        setDownloadOngoing(false);
        return;
    }
    const bool unpacked = BaseUtil::uncompress(path, engine::Files::shared().writablePath());
    // Must come before the retry below: it drops the downloader, and afterwards it would drop the
    // new one.
    setDownloadOngoing(false);
    // The archive is deleted whether or not it unpacked, so a broken file is not taken for the
    // next one to arrive.
    engine::Files::remove(path);
    engine::Files::shared().contentChanged();
    if (unpacked) {
        m_failedUnpacks = 0;
        settings().setBool(kUnpackedKey, true);
        settings().flush();
    } else if (++m_failedUnpacks < kMostUnpackAttempts) {
        // With a limit of 3, the first and second failures in a row fetch again, and the third
        // ends in the message.
        startDownload();
    } else {
        // A broken archive on the server would otherwise be fetched for ever; the next press tries again.
        engine::MessageBox::show("Warning", "Download Failed.");
    }
}

ActivityRewardInfo ActivityDataManager::getCurrRewardInfo(int index) const {
    return index >= 0 && index < getCurrVecRewardInfoSize() ? m_rewards[static_cast<std::size_t>(index)]
                                                            : ActivityRewardInfo{};
}

ActivityRewardInfo ActivityDataManager::getCurrRewardInfo() {
    // With three records, cursors 0 to 2 read them and 3 clears the list. Unlike the overload with
    // an index, this read can change the state; an empty list takes this path at cursor 0.
    if (m_rewardCursor < 0 || m_rewardCursor >= getCurrVecRewardInfoSize()) {
        m_rewards.clear();
        m_rewardCursor = 0;
        return {};
    }
    return m_rewards[static_cast<std::size_t>(m_rewardCursor)];
}

ACTIVITY_REWARD_TYPE ActivityDataManager::drawSymbol() {
    // Drawn before the scripted symbols are looked at, so a scripted symbol also uses up one
    // number of the stream.
    const std::uint32_t draw = chance().next();
    for (const auto& [flag, kind] : kFirstSpin) {
        if (!settings().getBool(flag)) {
            // The first flag not yet set decides the symbol. It is stored at once, so a first spin
            // broken off after one reel goes on with the second symbol.
            settings().setBool(flag, true);
            settings().flush();
            return kind;
        }
    }
    // The bounds add up, so the shares are 6, 10, 14, 35 and 35 in a hundred. A draw of 1234
    // leaves 34, which is not below 30 but is below 65, and gives coins.
    const unsigned band = draw % 100;
    for (const auto& [below, kind] : kBands) {
        if (band < below) {
            return kind;
        }
    }
    // Not reached while the last bound is 100; it gives the function a result on each path.
    return Kind::Gems;
}

std::string ActivityDataManager::getSymbolNameByProbability() {
    const Kind kind = drawSymbol();
    // The reward is kept in the same step as the picture is chosen, so the list follows the order
    // of the draws.
    setRewardInfoByRewardtype(kind);
    return symbolPicture(static_cast<int>(kind));
}

void ActivityDataManager::setRewardInfoByRewardtype(ACTIVITY_REWARD_TYPE kind) {
    // Amounts that a case does not set stay 0.
    ActivityRewardInfo reward{.type = kind};
    switch (kind) {
    case Kind::Coins:
        reward.coins = 15'000'000;
        break;
    case Kind::Gems:
        reward.diamonds = 8;
        break;
    case Kind::GiftBox:
        reward.diamonds = 4;
        reward.vipPoints = 200;
        // Takes another number from the same stream, so a gift box or a sock moves it on by two
        // and the other symbols by one.
        reward.respinMinutes = pickMinutes(kRespinMinutes);
        break;
    case Kind::GoldenEgg:
        reward.coins = 8'000'000;
        reward.vipPoints = 200;
        reward.wheels = 1;
        break;
    case Kind::Sock:
        reward.coins = 8'000'000;
        reward.diamonds = 4;
        reward.doubleExpMinutes = pickMinutes(kDoubleExpMinutes);
        break;
    case Kind::None:
        break;
    }
    // None is recorded as well, as a record that pays nothing.
    m_rewards.push_back(reward);
}

void ActivityDataManager::setDownloadOngoing(bool ongoing) {
    m_downloadOngoing = ongoing;
    if (!ongoing) {
        // From here getDownRes gives null, which the lobby button shows as a full ring.
        m_downloader = nullptr;
    }
}

DownloadResourceClass* ActivityDataManager::getDownRes() const {
    return m_downloader.get();
}

void ActivityDataManager::setDownRes(DownloadResourceClass* downloader) {
    m_downloader = downloader;
}

std::string ActivityDataManager::symbolPicture(int kind) {
    return fmt::sprintf("holiday_symbol%d.png", kind);
}
