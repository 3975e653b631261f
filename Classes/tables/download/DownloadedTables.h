#pragma once

#include "tables/AdsConfig.h"
#include "tables/DownloadRecords.h"
#include "tables/SaleRecords.h"

#include <map>
#include <optional>

/// The name of a downloaded file on this build's market, as in "Cvs_Ads_Amazon.csv". Nothing for a market
/// that has no files.
std::optional<std::string> marketFileName(const std::string& stem, const char* extension = ".csv");

/// The records of the downloaded tables, and the parsers that fill them; a source file a table.
///
/// The files come from outside. A short row is skipped, and so is one whose name would become a path without
/// being one plain component. Only in the control and version tables does such a row keep its place, as off.
class DownloadedTables {
public:
    /// The download kinds have room for the archives of so many events and sales; further rows are dropped.
    static constexpr std::size_t kMaxActivities = 100;
    static constexpr std::size_t kMaxSales = 200;

    // ControlTable.cpp
    void parseControlCsvOk(const std::string& fileName);
    void parseVersionCsv(const std::string& fileName);

    DownloadCsvInfoTag controlInfo;
    DownLoadVersionCsvInfo versionInfo;

    // PromotionTables.cpp
    void parseDownExciteCsv(const std::string& fileName);
    void parseDownConfigCsv(const std::string& fileName);
    void parseGamePromCsv(const std::string& fileName);
    void updateDownExciteInfo();
    void updateDownPromFileInfo();
    void updateGamePromFileInfo();

    DownloadCsvInfoTag exciteInfo;
    DownloadCsvInfoTag promotionInfo;
    DownLoadGamePromCsvInfo gamePromotionInfo;

    // SaleTables.cpp
    /// Also hands the sales to SaleDataManager.
    void parseSaleCsv(const std::string& fileName);
    /// Also sets SalesManager's popup limit.
    void parseSaleControlCsv(const std::string& fileName);
    void parseEachSaleCsv(const std::string& fileName, std::size_t saleIndex);

    std::vector<DownLoadSaleCsvInfo> saleList;
    std::vector<SaleControlInfo> saleControlList;
    std::map<std::string, EachSaleInfo> eachSaleMap;
    bool isUncompress = false;

    // EventTables.cpp
    void parseActivityControlCsv(const std::string& fileName);
    void parseExperienceCsvOk(const std::string& fileName);

    std::vector<ActivityControlInfo> activityControlList;
    std::vector<ExperienceCsvInfoTag> vecExperienceCsvInfo;

    // AdsTable.cpp
    void parseAdsCsv(const std::string& fileName);
    const AdsConfig& getMapAdsInfo(ADS_TYPE placement) const;

    std::map<ADS_TYPE, AdsConfig> adsMap;

    // RateTable.cpp
    void parseRateCsv(const std::string& fileName);
    void loadLocationRateInfo();
    void randomRateSequence() const;

    std::vector<DownLoadRateCsvInfo> rateList;

private:
    AdsConfig m_unconfiguredAds;
};
