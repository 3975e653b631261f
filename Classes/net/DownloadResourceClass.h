#pragma once

#include "engine/core/Object.h"
#include "util/SceneManage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FileDownload;

/// One download from the content server into the writable folder, watched from the main thread: a machine, a
/// file of the download chain, or the holiday slot. It keeps itself alive until it ends, and is not retried.
class DownloadResourceClass : public engine::Object {
public:
    // How a machine's download ended, with the downloader as the payload. The trial machine posts two.
    static constexpr const char* kMsgDone = "one_level_download_over";
    static constexpr const char* kMsgFailed = "clean_level_download";
    static constexpr const char* kMsgVipDone = "vr_one_level_download_over";
    static constexpr const char* kMsgVipFailed = "vr_clean_level_download";
    static constexpr const char* kMsgTrialDone = "one_times_pass_level_download_over";
    static constexpr const char* kMsgTrialFailed = "one_times_pass_level_download_fail";

    /// A download that receives nothing for this long, by the game's clock, has failed.
    static constexpr float kStallSeconds = 50;

    static DownloadResourceClass* create();
    /// The running downloads, in start order, as the game state keeps them.
    static std::vector<engine::RefPtr<DownloadResourceClass>> running();
    /// Where a tile's zip lies between its transfer and its unpacking.
    static std::string machineZipPath(int levelTag, eSceneId scene);

    DownloadResourceClass();
    ~DownloadResourceClass() override;

    /// Fetches and unpacks the machine of a tile of the scene that this was made in. The caller marks the
    /// tile and lists the download with `DataCenter::pushDownVec`; the end undoes both.
    void download(int levelTag);
    /// Fetches the chain's current file, unpacks it if it is an archive, and on success lets the chain go on.
    void downloadFile(const std::string& baseUrl, const std::string& fileName);
    /// Fetches the holiday slot's archive, which ActivityDataManager unpacks.
    void downloadActivityZip(const std::string& baseUrl, const std::string& fileName);

    /// At most 99: only the notifications tell that a download is complete.
    int getProgress() const;
    int getLevelIdex() const { return m_levelIdex; }
    void setLevelIdex(int levelTag) { m_levelIdex = levelTag; }
    const std::string& getLevelName() const { return m_levelName; }
    bool isForVipRoom() const { return m_sceneId == eSceneId::VipRoom; }

private:
    using Ending = void (DownloadResourceClass::*)(bool succeeded);

    /// A machine's archive must hold its own folder and nothing else: `onlyFolder`. A file that fails
    /// `accepts` (on the transfer's thread) is refused.
    void start(std::string url, std::string path, bool unpacks, float pollInterval, Ending ending,
               std::string onlyFolder = {}, std::function<bool(const std::string& path)> accepts = {});
    void checkProgress(float elapsed);
    void endMachine(bool succeeded);
    void endChainFile(bool succeeded);
    void endActivityZip(bool succeeded);

    eSceneId m_sceneId;
    int m_levelIdex = 0;
    std::string m_levelName;
    std::unique_ptr<FileDownload> m_transfer;
    Ending m_ending = nullptr;
    std::int64_t m_maxReceived = 0;
    float m_stalledSeconds = 0;
};
