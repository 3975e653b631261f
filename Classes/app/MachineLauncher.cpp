/*
 * Takes a level key to a running machine: the key is checked, the machine's archive is downloaded
 * and unpacked if the device lacks it, the machine is made the current one, and the scene is
 * switched. Each step reports a problem as text, where an empty text means success, and every
 * outcome ends in the one closure that `open` builds. A download is followed by a watch that
 * shares a byte counter with the transfer and cancels it when too little arrives.
 */
#include "app/MachineLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/SafePath.h"
#include "util/SceneManage.h"
#include "util/WholeContent.h"

#include <atomic>
#include <memory>

using engine::Files;

namespace MachineLauncher {
namespace {

// 256 << 20 is 268,435,456 bytes, handed to the transfer as its `maxBytes`.
constexpr size_t kMaxArchiveBytes = 256 << 20;
constexpr double kDownloadTimeOutSeconds = 300;

// The key goes into the path unchanged, which is why `open` turns away a key that is not a plain
// name before it asks for the folder.
std::string folderOf(const std::string& levelKey) {
    return Files::shared().writablePath() + "Level_" + levelKey;
}

// Callers take only a result above 0 as a tile: `unpack` marks no download status otherwise, and
// `select` raises a negative one to 0.
int lobbyPosition(const std::string& levelKey) {
    return LevelInfoManager::SharedLevelInfoManager()->getLevelIndexByName(levelKey);
}

// The conditions stop at the first that fails, and extraction comes last, so an archive with stray
// entries or without a needed file is never extracted.
bool unpack(const std::string& levelKey, const std::string& archive) {
    const std::string zipPath = folderOf(levelKey) + ".zip";
    // Anything outside its own folder would stay at the profile's root for good.
    const bool unpacked = Files::writeFile(zipPath, archive) &&
                          BaseUtil::zipHoldsOnly(zipPath, "Level_" + levelKey + "/") &&
                          BaseUtil::zipHoldsAll(zipPath, LevelInfoManager::getLevelNeededFiles(levelKey)) &&
                          BaseUtil::uncompress(zipPath, Files::shared().writablePath());
    // This has to come before the removal below, because the record is made from the zip file
    // itself.
    if (unpacked) {
        WholeContent::recordArchive(zipPath, Files::shared().writablePath(), "Level_" + levelKey + "/");
    }
    Files::remove(zipPath);
    if (!unpacked) {
        // Half a machine must not pass for a whole one at the next start.
        BaseUtil::removeAllFilesInFolderAndFolder(folderOf(levelKey));
    } else if (const int position = lobbyPosition(levelKey); position > 0) {
        DataCenter::SharedDataCenter()->setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS::Ready, position,
                                                                static_cast<int>(eSceneId::Lobby));
    }
    return unpacked;
}

/// Gives up, by the game's clock, on an archive that hardly grows: a server that holds it back or drips it
/// out would otherwise keep the loading screen, which has no way out, for the whole of the time-out.
class ArchiveWatch : public engine::Object {
public:
    // At each check the count must have grown by at least 4 << 10 = 4096 bytes since the one
    // before. From 10,000 bytes, 14,096 lets the transfer go on, while 13,000 ends it.
    static constexpr float kWindowSeconds = 30;
    static constexpr std::int64_t kLeastBytesPerWindow = 4 << 10;

    /// Written as the body arrives; shared with the transfer, which may outlive the watch.
    std::shared_ptr<std::atomic<std::int64_t>> received = std::make_shared<std::atomic<std::int64_t>>(0);

    void start(engine::Http::RequestId request, std::function<void()> onStall) {
        m_request = request;
        m_onStall = std::move(onStall);
        schedule(&ArchiveWatch::check, kWindowSeconds);
    }
    void stop() { unscheduleAll(); }

private:
    void check() {
        const std::int64_t now = received->load();
        // The exchange returns the previous count and stores the new one as the next window's
        // start. The first window is measured from 0, so the time spent waiting for the first byte
        // counts too.
        if (now - std::exchange(m_receivedBefore, now) >= kLeastBytesPerWindow) {
            return;
        }
        // The transfer's callback holds the last reference, and goes with the cancel.
        const engine::RefPtr<ArchiveWatch> keep(this);
        stop();
        engine::Http::shared().cancel(m_request);
        m_onStall();
    }

    engine::Http::RequestId m_request = 0;
    std::function<void()> m_onStall;
    std::int64_t m_receivedBefore = 0;
};

/// Calls `done` once, with what went wrong, or with an empty text.
void fetch(const std::string& levelKey, std::function<void(const std::string&)> done) {
    const std::string zipName = LevelInfoManager::SharedLevelInfoManager()->getDownLoadLevelZipName(levelKey);
    // The response callback captures this reference, which keeps the watch alive after `fetch`
    // returns.
    const engine::RefPtr<ArchiveWatch> watch(engine::create<ArchiveWatch>());
    const engine::Http::RequestId request = engine::Http::shared().send(
        {.url = AppSettings::url(AppSettings::current().contentServer, "/SlotOrchard/" + zipName + ".zip"),
         .timeoutSeconds = kDownloadTimeOutSeconds,
         .maxBytes = kMaxArchiveBytes,
         .onProgress = [received = watch->received](std::int64_t bytes, std::int64_t) { *received = bytes; }},
        [levelKey, done, watch](const engine::HttpResponse& response) {
            // Stopped before the unpacking, so that no later check can report a second outcome
            // through `done`.
            watch->stop();
            if (!response.ok()) {
                done("its archive could not be fetched: " + response.error);
            } else {
                done(unpack(levelKey, response.body) ? "" : "its archive could not be unpacked");
            }
        });
    // Started after the send because it needs the request's id. The stall callback captures `done`
    // and not the watch, which would otherwise hold a reference to itself.
    watch->start(request, [done] { done("its archive hardly arrives"); });
}

} // namespace

void open(const std::string& levelKey, std::function<void()> onFailure) {
    // `select` runs only when there is no problem, so an empty text that still reaches the log
    // line means that the table failed to load.
    const auto enter = [levelKey, onFailure = std::move(onFailure)](const std::string& problem) {
        if (problem.empty() && select(levelKey)) {
            SceneManage::switchThroughTransition(eSceneId::Machine);
            return;
        }
        engine::log::error("cannot open the machine {}: {}", levelKey,
                           problem.empty() ? "it has no table" : problem);
        if (onFailure) {
            onFailure();
        }
    };
    if (!SafePath::isPlainName(levelKey)) {
        enter("that is not a level key");
    } else if (isOnDevice(levelKey)) {
        enter({});
    } else {
        fetch(levelKey, enter);
    }
}

bool isOnDevice(const std::string& levelKey) {
    // A folder alone is not enough: if its contents are not sound, `open` fetches the archive
    // again.
    return LevelInfoManager::SharedLevelInfoManager()->getNotNeedDownLoadLevel(levelKey) ||
           (Files::isFolder(folderOf(levelKey)) && LevelInfoManager::isDownloadedLevelSound(levelKey));
}

// The shared state is written before the table is loaded, so after a false result it already names
// this machine.
bool select(const std::string& levelKey) {
    DataCenter& data = *DataCenter::SharedDataCenter();
    const int position = std::max(lobbyPosition(levelKey), 0);
    data.setCurrLevelCsvName(levelKey);
    data.setCurrTouchLevelIdxTag(position);
    data.machine.gemBetMode = DataCenter::getIsDiamondLevel(levelKey);
    data.machine.isJackpotMachine = CsvUtil::sharedCsvUtil()->getLevelInfoConfig(levelKey).isJackpot;
    data.machine.jackpotTileIndex = position;
    return CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(levelKey);
}

} // namespace MachineLauncher
