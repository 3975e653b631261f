#pragma once

#include "engine/core/Registry.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/DownloadRecords.h"
#include "tables/PayoutTier.h"
#include "tables/ShippedRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DownloadChain;
class DownloadedTables;
enum class ADS_TYPE : int;  // tables/AdsConfig.h
struct AdsConfig;           // tables/AdsConfig.h
struct DownLoadSaleCsvInfo; // tables/SaleRecords.h

/// The game's one door to its configuration tables: the level table of the machine in play, the tables that
/// ship with the game, and those that are downloaded at every start. Main thread only.
///
/// A missing file is an empty table. References stay good until their table is read again.
class CsvUtil {
public:
    struct TableSize {
        int rows = 0;
        int columns = 0; ///< The cells of row 0.
    };

    /// The run's instance. Inline, for the spin loop asks for it many times a spin.
    static CsvUtil* sharedCsvUtil() {
        CsvUtil* made = engine::Registry::find<CsvUtil>();
        return made != nullptr ? made : makeShared();
    }

    CsvUtil();
    ~CsvUtil();

    // The machine in play.

    /// A snapshot that no later reload changes. Never null.
    std::shared_ptr<const CsvLevelsInfo> getCsvLevelData() const;
    /// Publishes a changed copy of the record; it holds until the next reload.
    void editCsvLevelData(const std::function<void(CsvLevelsInfo&)>& edit);
    /// Forgets the machine's names, lines, pays and main schedules. The other rows keep their values.
    void clearCsvLevelInfo();
    /// Lays the rows of a level table over the record. False, with nothing changed, when the file is missing.
    bool levelsInfoParser(const std::string& fileName);

    int getLineTotalNum() const;
    std::string getCsvLevelInfoSlotGameUI() const;
    std::vector<int> getMixBarSymbolScore() const;
    /// The weight of a symbol type (0 to 11) on a reel of the result; 0 for anything else.
    int getReelSymProByEnumSymType(int symbolType, int reel) const;
    /// The same for the filler that scrolls by, where a scatter or bonus triggers nothing.
    int getInvalidSpecSymbProb(int symbolType, int reel) const;

    // Payout tiers.

    /// Loads a machine that is being opened and rebuilds the reel configuration and the schedules. False,
    /// with the record unchanged, when its table is missing: the machine must then not be opened.
    bool getCsvForPayoutCtrlOpenLevel(const std::string& levelKey);
    /// Before a spin: reloads the table if the tier or the change-reel state has changed.
    void updataCsvForPayoutCtrlInSpin(const std::string& levelKey);
    /// Reloads whether or not anything has changed, for the return-to-player run.
    void updataCsvForPayoutCtrlInTest(const std::string& levelKey);
    /// Rebuilds the reel configuration and the schedules from the record.
    void updataGameInfoByCsv();
    /// Chooses the tier for the coming spin, and remembers it.
    PAYOUT_CTRL_MODE getCurrPayoutCtrlModeA();
    std::string getCurrPayoutModeName() const;
    int getNextPayoutSpinIdx() const;
    void saveCurrNewPayoutToXml() const;
    void logCurrCSVPayOut();

    // The lobby table.

    /// Reads the lobby table, whose tiles fill pages of the level map (LobbyTable::load).
    void LoadLevelInfo(int tilesPerPage, int pages);
    const std::vector<std::string>& getLevelConfigLevelName() const;
    /// The default record for a name that the table lacks.
    const LevelInfoConfig& getLevelInfoConfig(const std::string& name) const;
    void setCurrLevelAddlinkTopStatus(const std::string& name, bool flag);
    bool getCurrLevelAddLinkTop(const std::string& name) const;

    // Progression, tournaments and lotto. The loaders read their file at every call.

    /// Always one entry for each of the `levels` player levels: a short table is logged as an error, and its
    /// last row repeated.
    std::vector<EachLevelInfo> getVecLevelExperienceValue(int levels) const;
    std::vector<RewardInfo> getVecRewardInfo() const;
    /// Fills VipInfoManager.
    void loadVipInfoValue() const;
    void loadLevelUpFixedInfo();
    void loadLevelUpInfo();
    std::vector<TournamentConfigInfo> loadTournamentValue() const;
    std::vector<LottoConfigInfo> loadLottoValue() const;

    const LevelUpProbabilityInfo& getLevelUpProbabilityInfo() const;
    void setLevelUpProbabilityInfo(LevelUpProbabilityInfo info);
    const std::vector<LevelUpFixedInfo>& getLevelUpFixedInfo() const;
    void setLevelUpFixedInfo(std::vector<LevelUpFixedInfo> list);
    /// Empty: no star table is loaded at present.
    const std::vector<StarLevelInfo>& getVecStarLevelInfoValue() const;

    // Downloaded tables.

    /// Starts this launch's chain of downloads with the control table.
    void startPushControlCsv();
    /// The chain's steps; the download service reports to it.
    DownloadChain& downloadChain();
    /// The parsers of the downloaded tables, and all their records.
    DownloadedTables& downloadedTables();

    /// Whether the sale or game-promotion archive is known to be unpacked and current.
    bool getIsUncompress() const;
    void setIsUncompress(bool flag);

    const DownloadCsvInfoTag& getControlInfo() const;
    const DownLoadVersionCsvInfo& getDownloadVersionInfo() const;
    /// Whether the installed version is lower than the offered one.
    static bool judgeMentVersionName(const std::string& installed, const std::string& offered);

    const DownloadCsvInfoTag& getExciteInfo() const;
    /// Writable, because the lobby advances its currentIndex.
    DownloadCsvInfoTag& getPromotionInfo();
    const DownLoadGamePromCsvInfo& getDownloadGamePromInfo() const;
    /// Asks the host which cross-promoted apps are installed, and chooses the ones to show.
    void updateDownExciteInfo();
    /// Asks the host which promoted apps are installed.
    void updateDownPromFileInfo();

    /// The default configuration for a placement that the table lacks.
    const AdsConfig& getMapAdsInfo(ADS_TYPE placement) const;
    /// 0 while no ads are configured.
    int getMapAdsSize() const;

    const std::vector<DownLoadSaleCsvInfo>& getDownloadSaleInfo() const;
    const std::vector<ActivityControlInfo>& getActivityControlInfo() const;
    /// The trial offers, in their order.
    const std::vector<ExperienceCsvInfoTag>& getExperienceCsvInfo() const;

    /// Reads the reviews that are on the device, and draws their order if none is stored.
    void loadLocationRateInfo();
    const std::vector<DownLoadRateCsvInfo>& getDownloadRateInfo() const;
    /// Draws and stores a new order of the reviews.
    void randomRateSequence();

    // Any table by name, cached from loadFile to releaseFile.

    void loadFile(const std::string& fileName);
    void releaseFile(const std::string& fileName);
    TableSize getFileRowColNum(const std::string& fileName) const;
    /// A cell as it was written, or the fallback when there is no such cell.
    std::string get(int row, int column, const std::string& fileName,
                    const std::string& fallback = "0:0") const;
    int getInt(int row, int column, const std::string& fileName) const;
    std::int64_t getLong(int row, int column, const std::string& fileName) const;
    /// A decimal fraction, truncated toward zero.
    int getFloat(int row, int column, const std::string& fileName) const;

private:
    static CsvUtil* makeShared();
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};
