#pragma once

#include "tables/DownloadRecords.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DownloadedTables;

/// What the chain is fetching. Events and sales take a range each: the first kind plus their row.
enum class DownloadKind : int {
    None = -1,
    PromotionTable = 0,
    PromotionZip = 1,
    ExciteTable = 2,
    ExcitePicture = 3,
    ControlTable = 4,
    VersionTable = 5,
    AdsTable = 6,
    SaleTable = 7,
    SaleZip = 8,
    HolidayZip = 9,
    RateTable = 10,
    ExperienceTable = 11,
    ExperiencePicture = 12,
    GamePromotionTable = 13,
    GamePromotionZip = 14,
    ActivityTable = 15,
    SaleControlTable = 16,
    FirstActivityZip = 100,
    FirstSaleZip = 200,
};

/// Fetches the control table at every launch and then walks its stages, one download at a time.
///
/// A stage whose stored version is current uses the copy on the device. A version is stored only once its
/// stage has succeeded, and a failed download or an empty table ends the chain, so whatever was missed is
/// fetched at the next launch.
class DownloadChain {
public:
    /// Starts one download: the folder on the content server, such as "/CommonRes/", and the file's name.
    using Fetcher = std::function<void(const std::string& folder, const std::string& fileName)>;

    explicit DownloadChain(DownloadedTables& tables);

    /// Replaces the download service.
    void setFetcher(Fetcher fetcher) { m_fetcher = std::move(fetcher); }

    void startPushControlCsv();

    DownloadKind downloadKind() const { return m_kind; }
    /// Whether the file in flight is to be unpacked into the writable folder.
    bool isArchiveDownload() const;
    /// The file in flight is in place: runs its completion step, which may start the next download.
    /// `unpacked` matters only for an archive. A failed transfer is not reported.
    void completeDownload(bool unpacked);

private:
    void startStageFrom(int firstStage);
    void startStageAfter(ControlStage stage) { startStageFrom(static_cast<int>(stage) + 1); }
    void fetch(DownloadKind kind, const char* folder, const std::string& fileName);
    void fetchForMarket(DownloadKind kind);
    /// Fetches a stage's table, or goes straight to its completion step when the device has it.
    void fetchUnlessCurrent(DownloadKind kind, ControlStage stage);
    /// The market's name for the file of a kind that has a fixed one.
    static std::string fileOf(DownloadKind kind);
    bool isCurrent(ControlStage stage) const;
    void storeVersion(ControlStage stage) const;
    /// Counts a new attempt at an archive that would not unpack.
    bool mayRetry();

    void downControlCsvOk();
    void applyAdSwitch() const;
    void startPushVersionCsv();
    void downVersionCsvOk();
    void startPushAdsCsv();
    void downAdsCsvOk();
    void startPushSaleCsv();
    void downSaleCsvOk();
    void startPushSaleZip();
    void downSaleZipOk(bool unpacked);
    void startPushHolidayZip();
    void downHolidayZipOk(bool unpacked);
    void startPushRateCsv();
    void downRateCsvOk();

    // DownloadChainPromotions.cpp
    /// A promotion stage whose table names `count` files starts on the first, or past the last when its
    /// version is current; `fetchNext` fetches from there.
    void startEntries(std::size_t count, ControlStage stage, void (DownloadChain::*fetchNext)());
    /// Fetches the stage's file `m_entry` of `names`, as `prefix` + name + `extension`, and gives true; past
    /// the last it sets the stage's flag and gives false.
    bool fetchEntry(DownloadCsvInfoTag& info, const std::vector<std::string>& names, DownloadKind kind,
                    std::string_view prefix, std::string_view extension);
    void startPushExciteCsv();
    void downExciteCsvOk();
    void fetchExcitePicture();
    void downExcitePicOk();
    void startPushNewGame();
    void downConfigCsvOk();
    void fetchPromotionZip();
    void downPromZipOk();
    void startPushGamePromCsv();
    void downGamePromCsvOk();
    void startPushGamePromZip();
    void downloadGamePromZipOk(bool unpacked);

    // DownloadChainPackages.cpp
    void startPushExperienceCsv();
    void downExperienceCsvOk();
    void downExperiencePicOk();
    void startPushActivityCsv();
    void downActivityCsvOK();
    void startPushEachActivityZip(std::size_t first);
    void downEachActivityZipOK(bool unpacked);
    void startPushSaleControlCsv();
    void downSaleControlCsvOK();
    void startPushEachSaleZip(std::size_t first);
    void downEachSaleZipOK(bool unpacked);

    static constexpr const char* kTableFolder = "/SlotOrchard/PromInfoNew/";
    static constexpr const char* kCommonFolder = "/CommonRes/";
    static constexpr const char* kPackageFolder = "/CommonRes/SlotOrchard/";
    static constexpr const char* kTrialFolder = "/CommonRes/SlotOrchard_Experience/";

    DownloadedTables& m_tables;
    Fetcher m_fetcher;
    DownloadKind m_kind = DownloadKind::None;
    std::size_t m_entry = 0; ///< The picture or archive in flight, within a promotion stage.
    int m_retries = 0;
};
