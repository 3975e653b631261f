#include "net/DownloadResourceClass.h"

#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/ui/MessageBox.h"
#include "minigames/ActivityDataManager.h"
#include "net/FileDownload.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "tables/download/DownloadChain.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/SafePath.h"
#include "util/WholeContent.h"

namespace {

constexpr float kMachinePollInterval = 0.1f;
constexpr float kEveryFrame = 0;
constexpr int kAlmostDone = 99;

/// Keeps the running downloads alive; the end of the run aborts them.
struct RunningDownloads {
    static std::vector<engine::RefPtr<DownloadResourceClass>>& list() {
        return engine::Registry::get<RunningDownloads>().downloads;
    }
    std::vector<engine::RefPtr<DownloadResourceClass>> downloads;
};

/// Transfers given up on whose threads have yet to notice: each is joined once its thread has ended, so that
/// the frame that gives up never waits for one; the end of the run joins what is left.
struct AbandonedTransfers {
    static void add(std::unique_ptr<FileDownload> transfer) {
        if (transfer) {
            transfer->setAborted(true);
            engine::Registry::get<AbandonedTransfers>().transfers.push_back(std::move(transfer));
        }
        sweep();
    }
    static void sweep() {
        std::erase_if(engine::Registry::get<AbandonedTransfers>().transfers,
                      [](const std::unique_ptr<FileDownload>& transfer) {
                          return transfer->state() != FileDownload::State::Running;
                      });
    }
    std::vector<std::unique_ptr<FileDownload>> transfers;
};

DownloadChain& chain() {
    return CsvUtil::sharedCsvUtil()->downloadChain();
}

std::string writablePath() {
    return engine::Files::shared().writablePath();
}

/// Empty, which fails the download, without a server or for a name that is not safe to write.
std::string addressOf(const std::string& baseUrl, const std::string& fileName) {
    return SafePath::isSafeName(fileName) ? AppSettings::url(baseUrl, fileName) : std::string();
}

void showFailure() {
    engine::MessageBox::show("Warning", "Download Failed.");
}

} // namespace

DownloadResourceClass* DownloadResourceClass::create() {
    return engine::create<DownloadResourceClass>();
}

std::vector<engine::RefPtr<DownloadResourceClass>> DownloadResourceClass::running() {
    std::vector<engine::RefPtr<DownloadResourceClass>> downloads;
    // Whoever starts a download lists it; anything else listed is not one and is passed over.
    for (const auto& listed : DataCenter::SharedDataCenter()->getDownVec()) {
        if (auto* download = dynamic_cast<DownloadResourceClass*>(listed.get())) {
            downloads.emplace_back(download);
        }
    }
    return downloads;
}

std::string DownloadResourceClass::machineZipPath(int levelTag, eSceneId scene) {
    return fmt::sprintf(scene == eSceneId::VipRoom ? "%svr_level%d.zip" : "%slevel%d.zip", writablePath(),
                        levelTag);
}

DownloadResourceClass::DownloadResourceClass() : m_sceneId(SceneManage::GetSceneIdCurr()) {}

DownloadResourceClass::~DownloadResourceClass() = default;

void DownloadResourceClass::download(int levelTag) {
    m_levelIdex = levelTag;
    m_levelName =
        DataCenter::SharedDataCenter()->getCsvNameByTag(levelTag, true, static_cast<int>(m_sceneId));
    const std::string zipName =
        LevelInfoManager::SharedLevelInfoManager()->getDownLoadLevelZipName(m_levelName);
    // An archive that holds its folder but not what the machine is played with would leave it broken for
    // good.
    auto holdsTheMachine = [needed = LevelInfoManager::getLevelNeededFiles(m_levelName)](
                               const std::string& path) { return BaseUtil::zipHoldsAll(path, needed); };
    start(
        AppSettings::url(AppSettings::current().contentServer, fmt::sprintf("/SlotOrchard/%s.zip", zipName)),
        machineZipPath(levelTag, m_sceneId), true, kMachinePollInterval, &DownloadResourceClass::endMachine,
        "Level_" + m_levelName + "/", std::move(holdsTheMachine));
}

void DownloadResourceClass::downloadFile(const std::string& baseUrl, const std::string& fileName) {
    const bool isArchive = chain().isArchiveDownload();
    // A table that does not parse would be read at every later start in place of the good one.
    FileDownload::Check isTable;
    if (!isArchive && fileName.ends_with(".csv")) {
        isTable = [](const std::string& path) {
            // A table of no rows is one too: an empty ads table switches the ads off.
            const std::optional<std::string> bytes = engine::Files::readFile(path);
            return bytes && (bytes->find_first_not_of("\r\n") == std::string::npos ||
                             WholeContent::isTableText(*bytes));
        };
    }
    start(addressOf(baseUrl, fileName), writablePath() + fileName, isArchive, kEveryFrame,
          &DownloadResourceClass::endChainFile, {}, std::move(isTable));
}

void DownloadResourceClass::downloadActivityZip(const std::string& baseUrl, const std::string& fileName) {
    start(addressOf(baseUrl, fileName), writablePath() + fileName, false, kEveryFrame,
          &DownloadResourceClass::endActivityZip);
}

int DownloadResourceClass::getProgress() const {
    return m_transfer ? std::min(m_transfer->percent(), kAlmostDone) : 0;
}

void DownloadResourceClass::start(std::string url, std::string path, bool unpacks, float pollInterval,
                                  Ending ending, std::string onlyFolder,
                                  std::function<bool(const std::string& path)> accepts) {
    if (!isScheduled(&DownloadResourceClass::checkProgress)) {
        RunningDownloads::list().emplace_back(this);
    }
    AbandonedTransfers::add(std::move(m_transfer));
    if (!url.empty()) {
        m_transfer =
            std::make_unique<FileDownload>(std::move(url), std::move(path), unpacks ? writablePath() : "",
                                           std::move(onlyFolder), std::move(accepts));
    }
    m_ending = ending;
    m_maxReceived = 0;
    m_stalledSeconds = 0;
    schedule(&DownloadResourceClass::checkProgress, pollInterval);
}

void DownloadResourceClass::checkProgress(float elapsed) {
    AbandonedTransfers::sweep();
    FileDownload::State state = m_transfer ? m_transfer->state() : FileDownload::State::Failed;
    if (state == FileDownload::State::Running) {
        // Bytes, not the percentage: a transfer of unknown size shows 0 % all the way, and a large one may
        // stay on one percent for long on a slow network, while both still arrive.
        const std::int64_t received = m_transfer->received();
        m_stalledSeconds = received > m_maxReceived ? 0 : m_stalledSeconds + elapsed;
        m_maxReceived = std::max(m_maxReceived, received);
        if (m_stalledSeconds < kStallSeconds) {
            return;
        }
        // Given up on now, by the game's clock: the transfer's thread notices the abort in its own time, and
        // is joined once it has, not in this frame.
        state = FileDownload::State::Failed;
    }

    keepForFrame();
    std::erase(RunningDownloads::list(), this);
    unschedule(&DownloadResourceClass::checkProgress);
    if (state == FileDownload::State::Failed) {
        AbandonedTransfers::add(std::move(m_transfer));
    }
    m_transfer.reset();
    engine::Files::shared().contentChanged();
    (this->*m_ending)(state == FileDownload::State::Done);
}

void DownloadResourceClass::endMachine(bool succeeded) {
    DataCenter* data = DataCenter::SharedDataCenter();
    const int trialTag =
        LevelInfoManager::SharedLevelInfoManager()->getOneTimePassLevelTouchIdx(data->lobby.trialMachineName);
    const bool isTrial = !isForVipRoom() && m_levelIdex == trialTag;
    const auto setStatus = [&](LEVEL_DOWNLOAD_STATUS status) {
        data->setDownloadStatusForTag(status, m_levelIdex, static_cast<int>(m_sceneId));
    };

    if (succeeded) {
        data->popDownVec(this);
        setStatus(LEVEL_DOWNLOAD_STATUS::Ready);
        engine::post(isForVipRoom() ? kMsgVipDone : kMsgDone, this);
        if (isTrial) {
            engine::post(kMsgTrialDone, this);
        }
    } else if (m_levelIdex != 0) {
        setStatus(LEVEL_DOWNLOAD_STATUS::NotDownloaded);
        engine::post(isForVipRoom() ? kMsgVipFailed : kMsgFailed, this);
        if (isTrial) {
            engine::post(kMsgTrialFailed, this);
        }
        data->popDownVec(this);
        if (data->delayDownloadFaildMessageBox()) {
            showFailure();
        }
    }
}

void DownloadResourceClass::endChainFile(bool succeeded) {
    if (succeeded) {
        chain().completeDownload(true);
    }
}

void DownloadResourceClass::endActivityZip(bool succeeded) {
    ActivityDataManager* activity = DataCenter::SharedDataCenter()->getActivityDataManager();
    if (!succeeded) {
        showFailure();
        activity->setDownloadOngoing(false);
    } else if (activity->getDownloadOngoing()) {
        activity->downloadActivitZipOK();
    }
}
