/*
 * Walks the downloads of a launch, one file at a time. A step notes the kind in flight in `m_kind`
 * and hands the file to the fetcher; `completeDownload` later uses that kind to pick the
 * completion step, which reads the file into the shared `DownloadedTables` and starts the next
 * stage. The control table has to come first, because its flags choose the stages and its versions
 * are compared with those in the settings. A step that starts nothing further ends the chain.
 */
#include "tables/download/DownloadChain.h"

#include "engine/io/Settings.h"
#include "tables/download/DownloadedTables.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"
#include "util/WholeContent.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMaxRetries = 3;
/// The archive of the sales' shared layouts, and the folder it unpacks to.
constexpr const char* kSalePackage = "Orchard_Sale";

/// The files whose names are fixed but for the market. The archives among them lie in the common folder.
struct MarketFile {
    DownloadKind kind;
    const char* stem;
    const char* extension = ".csv";
};

// Kinds missing here have no fixed name, and `fileOf` gives an empty text for them.
constexpr MarketFile kMarketFiles[] = {
    {DownloadKind::ControlTable, "Cvs_Control_Info"},
    {DownloadKind::VersionTable, "Cvs_Version"},
    {DownloadKind::ExciteTable, "Cvs_Excite"},
    {DownloadKind::PromotionTable, "Cvs_Prom"},
    {DownloadKind::AdsTable, "Cvs_Ads"},
    {DownloadKind::SaleTable, "Orchard_Sale"},
    {DownloadKind::SaleZip, kSalePackage, ".zip"},
    {DownloadKind::HolidayZip, "Cvs_Holiday", ".zip"},
    {DownloadKind::RateTable, "Cvs_Rate"},
    {DownloadKind::GamePromotionTable, "Cvs_Game_Prom"},
    {DownloadKind::GamePromotionZip, "Game_Prom_Orchard", ".zip"},
    {DownloadKind::ExperienceTable, "Cvs_Experience"},
    {DownloadKind::ActivityTable, "Orchard_Activity"},
    {DownloadKind::SaleControlTable, "Orchard_Sale_Control"},
};

/// The settings key of what the device holds of each stage, in the order of ControlStage.
constexpr std::array kVersionKeys = {
    kVersionMd5Key,  kExciteMd5Key,        kPromMd5Key,   "AdsMd5",
    "SaleNewMd5",    kHolidayMd5Key,       "RateMd5",     "GamepromotionMd5",
    "ExperienceMD5", kAdSwitchSaveFlagKey, "ActivityMd5",
};

const char* versionKeyOf(ControlStage stage) {
    return kVersionKeys[static_cast<std::size_t>(stage)];
}

// Must list each kind that arrives packed: it also selects the folder in `fetchForMarket`. The
// last test covers the sales too, as their range lies above the events'.
bool isArchive(DownloadKind kind) {
    return kind == DownloadKind::PromotionZip || kind == DownloadKind::SaleZip ||
           kind == DownloadKind::HolidayZip || kind == DownloadKind::GamePromotionZip ||
           kind >= DownloadKind::FirstActivityZip;
}

} // namespace

// The content server is looked up at each download, not when the chain is built.
DownloadChain::DownloadChain(DownloadedTables& tables)
    : m_tables(tables), m_fetcher([](const std::string& folder, const std::string& fileName) {
          FeatureCalls::ask(FeatureCalls::shared().downloadFile,
                            AppSettings::url(AppSettings::current().contentServer, folder), fileName);
      }) {}

bool DownloadChain::isArchiveDownload() const {
    return isArchive(m_kind);
}

// `m_kind` must still be that of the finished file, since a step reached from here may set the
// next one before this call returns.
void DownloadChain::completeDownload(bool unpacked) {
    switch (m_kind) {
    case DownloadKind::None:
        return;
    case DownloadKind::PromotionTable:
        return downConfigCsvOk();
    case DownloadKind::PromotionZip:
        // An archive that did not unpack ends the chain here, without a further attempt.
        return unpacked ? downPromZipOk() : void();
    case DownloadKind::ExciteTable:
        return downExciteCsvOk();
    case DownloadKind::ExcitePicture:
        return downExcitePicOk();
    case DownloadKind::ControlTable:
        return downControlCsvOk();
    case DownloadKind::VersionTable:
        return downVersionCsvOk();
    case DownloadKind::AdsTable:
        return downAdsCsvOk();
    case DownloadKind::SaleTable:
        return downSaleCsvOk();
    case DownloadKind::SaleZip:
        return downSaleZipOk(unpacked);
    case DownloadKind::HolidayZip:
        return downHolidayZipOk(unpacked);
    case DownloadKind::RateTable:
        return downRateCsvOk();
    case DownloadKind::ExperienceTable:
        return downExperienceCsvOk();
    case DownloadKind::ExperiencePicture:
        return downExperiencePicOk();
    case DownloadKind::GamePromotionTable:
        return downGamePromCsvOk();
    case DownloadKind::GamePromotionZip:
        return downloadGamePromZipOk(unpacked);
    case DownloadKind::ActivityTable:
        return downActivityCsvOK();
    case DownloadKind::SaleControlTable:
        return downSaleControlCsvOK();
    default:
        // What is left are the two ranges: 203 belongs to a sale, 103 to an event.
        return m_kind >= DownloadKind::FirstSaleZip ? downEachSaleZipOK(unpacked)
                                                    : downEachActivityZipOK(unpacked);
    }
}

// Starts the first stage from `firstStage` on that is switched on and has a download. After Ads,
// stage 3, the search begins at 4; with Sale off and Holiday on, stage 5 starts. When none is
// left, the sale control table follows, which no flag governs.
void DownloadChain::startStageFrom(int firstStage) {
    using Start = void (DownloadChain::*)();
    // The order is that of ControlStage, whose value is the index. The size is tied to the version
    // keys, so a new stage needs an entry in both lists.
    constexpr std::array<Start, kVersionKeys.size()> kStarts = {
        &DownloadChain::startPushVersionCsv,    &DownloadChain::startPushExciteCsv,
        &DownloadChain::startPushNewGame,       &DownloadChain::startPushAdsCsv,
        &DownloadChain::startPushSaleCsv,       &DownloadChain::startPushHolidayZip,
        &DownloadChain::startPushRateCsv,       &DownloadChain::startPushGamePromCsv,
        &DownloadChain::startPushExperienceCsv, nullptr, // The ad switch has no download.
        &DownloadChain::startPushActivityCsv,
    };
    // Each stage gets its own count of attempts.
    m_retries = 0;
    for (auto stage = static_cast<std::size_t>(firstStage); stage < kStarts.size(); ++stage) {
        if (kStarts[stage] && m_tables.controlInfo.isStageOn(static_cast<ControlStage>(stage))) {
            (this->*kStarts[stage])();
            return;
        }
    }
    startPushSaleControlCsv();
}

void DownloadChain::fetch(DownloadKind kind, const char* folder, const std::string& fileName) {
    m_kind = kind;
    m_fetcher(folder, fileName);
}

// A kind without a name, or a market without files, starts nothing and leaves `m_kind` unchanged.
void DownloadChain::fetchForMarket(DownloadKind kind) {
    if (const std::string fileName = fileOf(kind); !fileName.empty()) {
        fetch(kind, isArchive(kind) ? kCommonFolder : kTableFolder, fileName);
    }
}

// For a current stage the completion step runs inside this call, with no transfer. `m_kind` must
// be set first because `completeDownload` chooses by it, and true stands for the archive unpacked
// at an earlier launch.
void DownloadChain::fetchUnlessCurrent(DownloadKind kind, ControlStage stage) {
    if (isCurrent(stage)) {
        m_kind = kind;
        completeDownload(true);
    } else {
        fetchForMarket(kind);
    }
}

std::string DownloadChain::fileOf(DownloadKind kind) {
    const MarketFile* file = std::ranges::find(kMarketFiles, kind, &MarketFile::kind);
    return file != std::end(kMarketFiles) ? marketFileName(file->stem, file->extension).value_or("") : "";
}

// A stage never stored reads as -1, so it counts as outdated against any version other than -1.
bool DownloadChain::isCurrent(ControlStage stage) const {
    return engine::Settings::shared().getInt(versionKeyOf(stage), -1) ==
           m_tables.controlInfo.stageVersion(stage);
}

void DownloadChain::storeVersion(ControlStage stage) const {
    engine::Settings::shared().setInt(versionKeyOf(stage), m_tables.controlInfo.stageVersion(stage));
    engine::Settings::shared().flush();
}

// The first three calls give true and the fourth false. The callers then start nothing, and the
// chain ends.
bool DownloadChain::mayRetry() {
    return ++m_retries <= kMaxRetries;
}

void DownloadChain::startPushControlCsv() {
    fetchForMarket(DownloadKind::ControlTable);
}

// The ad switch is handled last, when the first stage has been started. That stage may have been
// completed on the spot, and others after it, if the device held their files.
void DownloadChain::downControlCsvOk() {
    m_tables.parseControlCsvOk(fileOf(DownloadKind::ControlTable));
    if (m_tables.controlInfo.count == 0) {
        return;
    }
    FeatureCalls::ask(FeatureCalls::shared().controlTableRead);
    startStageFrom(0);
    applyAdSwitch();
}

/// A changed switch takes effect at the next launch, and the very first launch has ads on.
void DownloadChain::applyAdSwitch() const {
    engine::Settings& settings = engine::Settings::shared();
    // Read before the new flag is written below. With 1 stored and 0 in the table, this launch is
    // told 1 and the next one 0.
    const int stored = settings.getInt(kAdSwitchSaveFlagKey, -1);
    FeatureCalls::ask(FeatureCalls::shared().adSwitchRead, stored == -1 ? 1 : stored);
    settings.setInt(kAdSwitchSaveFlagKey, m_tables.controlInfo.stageFlag(ControlStage::AdSwitch));
    settings.flush();
}

void DownloadChain::startPushVersionCsv() {
    fetchForMarket(DownloadKind::VersionTable);
}

// This table is fetched without a look at the stored version. If it yields no update flags, the
// later stages are not started.
void DownloadChain::downVersionCsvOk() {
    m_tables.parseVersionCsv(fileOf(DownloadKind::VersionTable));
    if (!m_tables.versionInfo.updateFlags.empty()) {
        FeatureCalls::ask(FeatureCalls::shared().versionTableRead);
        startStageAfter(ControlStage::Version);
    }
}

void DownloadChain::startPushAdsCsv() {
    fetchUnlessCurrent(DownloadKind::AdsTable, ControlStage::Ads);
}

void DownloadChain::downAdsCsvOk() {
    m_tables.parseAdsCsv(fileOf(DownloadKind::AdsTable));
    storeVersion(ControlStage::Ads);
    startStageAfter(ControlStage::Ads);
}

void DownloadChain::startPushSaleCsv() {
    fetchUnlessCurrent(DownloadKind::SaleTable, ControlStage::Sale);
}

// The version is not stored yet: with it stored, `startPushSaleZip` would take the old archive for
// current and skip the new one.
void DownloadChain::downSaleCsvOk() {
    m_tables.parseSaleCsv(fileOf(DownloadKind::SaleTable));
    startPushSaleZip();
}

void DownloadChain::startPushSaleZip() {
    // The sales' shared layouts, damaged on the device since they were unpacked, are fetched as a new edition
    // is.
    if (isCurrent(ControlStage::Sale) && !WholeContent::isPackageWhole(kSalePackage)) {
        fetchForMarket(DownloadKind::SaleZip);
    } else {
        fetchUnlessCurrent(DownloadKind::SaleZip, ControlStage::Sale);
    }
}

// One version covers both the table and the archive, so it is stored only here. A new attempt goes
// back to the table, which is read from the device if the version was current and only the package
// was damaged.
void DownloadChain::downSaleZipOk(bool unpacked) {
    if (unpacked) {
        storeVersion(ControlStage::Sale);
        m_tables.isUncompress = true;
        startStageAfter(ControlStage::Sale);
    } else if (mayRetry()) {
        startPushSaleCsv();
    }
}

// An app older than the table's minimum skips the archive without storing its version, so the
// stage is tried again once the app has been updated. With a minimum of "2.0", an app at "1.9"
// goes straight on to the next stage.
void DownloadChain::startPushHolidayZip() {
    if (isCurrent(ControlStage::Holiday) ||
        BaseUtil::compareStringVersion(JniGameForAndroidNS::getVersionName(),
                                       m_tables.controlInfo.minAppVersion) < 0) {
        startStageAfter(ControlStage::Holiday);
    } else {
        fetchForMarket(DownloadKind::HolidayZip);
    }
}

// Storing the version before the next stage starts keeps this archive from being fetched again if
// a later stage ends the chain.
void DownloadChain::downHolidayZipOk(bool unpacked) {
    if (unpacked) {
        storeVersion(ControlStage::Holiday);
        startStageAfter(ControlStage::Holiday);
    } else if (mayRetry()) {
        startPushHolidayZip();
    }
}

void DownloadChain::startPushRateCsv() {
    fetchUnlessCurrent(DownloadKind::RateTable, ControlStage::Rate);
}

// Also runs when the stored version is current, so the rate table is loaded at such a launch too;
// storing the same version again changes nothing.
void DownloadChain::downRateCsvOk() {
    m_tables.loadLocationRateInfo();
    storeVersion(ControlStage::Rate);
    startStageAfter(ControlStage::Rate);
}
