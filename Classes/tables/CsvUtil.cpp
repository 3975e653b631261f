/*
 * Gives the game one entry point to its tables: the current machine's levels, the payout tier, the
 * lobby, level-up rewards, downloaded settings and raw files loaded by name. Nearly every method
 * forwards to an object held in Tables, and several return references into it, so those see later
 * changes. Opening a machine goes through the payout control first and then tells the features to
 * read the new tables. Raw files must be loaded by name before their cells can be read.
 */
#include "tables/CsvUtil.h"

#include "engine/core/Registry.h"
#include "tables/CsvTable.h"
#include "tables/LevelTable.h"
#include "tables/LobbyTable.h"
#include "tables/PayoutControl.h"
#include "tables/ShippedTables.h"
#include "tables/VipInfoManager.h"
#include "tables/download/DownloadChain.h"
#include "tables/download/DownloadedTables.h"
#include "util/BaseUtil.h"
#include "util/FeatureCalls.h"
#include "util/StringUtil.h"

// Members are built from top to bottom and destroyed in reverse, so level must stay above payout,
// and downloaded above chain, which are constructed from them. The owning unique_ptr does not pass
// const on, so a const method of CsvUtil can still change what is in here.
struct CsvUtil::Tables {
    LevelTable level;
    PayoutControl payout{level};
    LobbyTable lobby;
    LevelUpProbabilityInfo levelUpWeights;
    std::vector<LevelUpFixedInfo> levelUpFixed;
    std::vector<StarLevelInfo> starLevels;
    DownloadedTables downloaded;
    DownloadChain chain{downloaded};
    std::map<std::string, CsvTable> files;
};

CsvUtil::CsvUtil() : m_tables(std::make_unique<Tables>()) {}

// Defaulted here, where Tables is complete, because unique_ptr needs the full type to delete it.
CsvUtil::~CsvUtil() = default;

// The registry owns the object, so callers must not delete the pointer.
CsvUtil* CsvUtil::makeShared() {
    return &engine::Registry::get<CsvUtil>();
}

// Callers share ownership of a read-only table; changes go through editCsvLevelData.
std::shared_ptr<const CsvLevelsInfo> CsvUtil::getCsvLevelData() const {
    return m_tables->level.snapshot();
}

void CsvUtil::editCsvLevelData(const std::function<void(CsvLevelsInfo&)>& edit) {
    m_tables->level.edit(edit);
}

void CsvUtil::clearCsvLevelInfo() {
    m_tables->level.clear();
}

bool CsvUtil::levelsInfoParser(const std::string& fileName) {
    m_tables->level.forgetFiles();
    return m_tables->level.overlay(fileName);
}

// Returns a copy, as do the two getters below: the snapshot is a temporary that may be the last
// owner of its table, so a reference into it could dangle.
int CsvUtil::getLineTotalNum() const {
    return m_tables->level.snapshot()->iLineTotalNum;
}

std::string CsvUtil::getCsvLevelInfoSlotGameUI() const {
    return m_tables->level.snapshot()->sSlotGameUI;
}

std::vector<int> CsvUtil::getMixBarSymbolScore() const {
    return m_tables->level.snapshot()->vecMixBarSymbolScore;
}

int CsvUtil::getReelSymProByEnumSymType(int symbolType, int reel) const {
    return m_tables->level.resultWeight(symbolType, reel);
}

// Covers the filler symbols that scroll by, where getReelSymProByEnumSymType covers the result.
int CsvUtil::getInvalidSpecSymbProb(int symbolType, int reel) const {
    return m_tables->level.fillerWeight(symbolType, reel);
}

bool CsvUtil::getCsvForPayoutCtrlOpenLevel(const std::string& levelKey) {
    if (!m_tables->payout.openMachine(levelKey)) {
        // On failure the features are not asked to read anything.
        return false;
    }
    updataGameInfoByCsv();
    return true;
}

void CsvUtil::updataCsvForPayoutCtrlInSpin(const std::string& levelKey) {
    m_tables->payout.checkBeforeSpin(levelKey);
}

void CsvUtil::updataCsvForPayoutCtrlInTest(const std::string& levelKey) {
    m_tables->payout.reloadForTest(levelKey);
}

// Runs the symbol readers before the level table readers, in that order on each call.
void CsvUtil::updataGameInfoByCsv() {
    FeatureCalls::ask(FeatureCalls::shared().levelSymbolsRead);
    FeatureCalls::ask(FeatureCalls::shared().levelTablesRead);
}

// Makes a choice through the payout control instead of reading a stored mode, unlike
// getCurrPayoutModeName.
PAYOUT_CTRL_MODE CsvUtil::getCurrPayoutCtrlModeA() {
    return m_tables->payout.chooseTier();
}

std::string CsvUtil::getCurrPayoutModeName() const {
    return m_tables->payout.tierName();
}

int CsvUtil::getNextPayoutSpinIdx() const {
    return m_tables->payout.nextPayoutSpinIdx();
}

void CsvUtil::saveCurrNewPayoutToXml() const {
    m_tables->payout.saveTier();
}

void CsvUtil::logCurrCSVPayOut() {
    m_tables->payout.logTier();
}

void CsvUtil::LoadLevelInfo(int tilesPerPage, int pages) {
    m_tables->lobby.load(tilesPerPage, pages);
}

const std::vector<std::string>& CsvUtil::getLevelConfigLevelName() const {
    return m_tables->lobby.names();
}

const LevelInfoConfig& CsvUtil::getLevelInfoConfig(const std::string& name) const {
    return m_tables->lobby.find(name);
}

void CsvUtil::setCurrLevelAddlinkTopStatus(const std::string& name, bool flag) {
    m_tables->lobby.setLinkTop(name, flag);
}

bool CsvUtil::getCurrLevelAddLinkTop(const std::string& name) const {
    return m_tables->lobby.linkTop(name);
}

// The list is handed to the caller and not kept here, so each call reads the table again; the
// reward, tournament and lotto readers work the same way.
std::vector<EachLevelInfo> CsvUtil::getVecLevelExperienceValue(int levels) const {
    return readExperienceTable(levels);
}

std::vector<RewardInfo> CsvUtil::getVecRewardInfo() const {
    return readRewardTable();
}

// The rows go into the shared VipInfoManager, not into this object.
void CsvUtil::loadVipInfoValue() const {
    readVipTable(*VipInfoManager::getInstance());
}

// Replaces the whole list, so iterators and element references taken from getLevelUpFixedInfo must
// not be kept across a load or a set.
void CsvUtil::loadLevelUpFixedInfo() {
    m_tables->levelUpFixed = readLevelUpFixedTable();
}

void CsvUtil::loadLevelUpInfo() {
    m_tables->levelUpWeights = readLevelUpWeightTable();
}

std::vector<TournamentConfigInfo> CsvUtil::loadTournamentValue() const {
    return readTournamentTable();
}

std::vector<LottoConfigInfo> CsvUtil::loadLottoValue() const {
    return readLottoTable();
}

const LevelUpProbabilityInfo& CsvUtil::getLevelUpProbabilityInfo() const {
    return m_tables->levelUpWeights;
}

void CsvUtil::setLevelUpProbabilityInfo(LevelUpProbabilityInfo info) {
    m_tables->levelUpWeights = std::move(info);
}

const std::vector<LevelUpFixedInfo>& CsvUtil::getLevelUpFixedInfo() const {
    return m_tables->levelUpFixed;
}

void CsvUtil::setLevelUpFixedInfo(std::vector<LevelUpFixedInfo> list) {
    m_tables->levelUpFixed = std::move(list);
}

const std::vector<StarLevelInfo>& CsvUtil::getVecStarLevelInfoValue() const {
    return m_tables->starLevels;
}

void CsvUtil::startPushControlCsv() {
    m_tables->chain.startPushControlCsv();
}

// The chain was built on the same DownloadedTables that the getters below read, so they show its
// current state, not a copy.
DownloadChain& CsvUtil::downloadChain() {
    return m_tables->chain;
}

DownloadedTables& CsvUtil::downloadedTables() {
    return m_tables->downloaded;
}

bool CsvUtil::getIsUncompress() const {
    return m_tables->downloaded.isUncompress;
}

void CsvUtil::setIsUncompress(bool flag) {
    m_tables->downloaded.isUncompress = flag;
}

const DownloadCsvInfoTag& CsvUtil::getControlInfo() const {
    return m_tables->downloaded.controlInfo;
}

const DownLoadVersionCsvInfo& CsvUtil::getDownloadVersionInfo() const {
    return m_tables->downloaded.versionInfo;
}

// True just for a negative comparison, so a result of 0, for equal versions, does not count as an
// offer.
bool CsvUtil::judgeMentVersionName(const std::string& installed, const std::string& offered) {
    return BaseUtil::compareStringVersion(installed, offered) < 0;
}

const DownloadCsvInfoTag& CsvUtil::getExciteInfo() const {
    return m_tables->downloaded.exciteInfo;
}

// The reference is writable, unlike those of the control and excite getters: a caller's change
// lands directly in the downloaded state.
DownloadCsvInfoTag& CsvUtil::getPromotionInfo() {
    return m_tables->downloaded.promotionInfo;
}

const DownLoadGamePromCsvInfo& CsvUtil::getDownloadGamePromInfo() const {
    return m_tables->downloaded.gamePromotionInfo;
}

void CsvUtil::updateDownExciteInfo() {
    m_tables->downloaded.updateDownExciteInfo();
}

void CsvUtil::updateDownPromFileInfo() {
    m_tables->downloaded.updateDownPromFileInfo();
}

const AdsConfig& CsvUtil::getMapAdsInfo(ADS_TYPE placement) const {
    return m_tables->downloaded.getMapAdsInfo(placement);
}

int CsvUtil::getMapAdsSize() const {
    return static_cast<int>(m_tables->downloaded.adsMap.size());
}

const std::vector<DownLoadSaleCsvInfo>& CsvUtil::getDownloadSaleInfo() const {
    return m_tables->downloaded.saleList;
}

const std::vector<ActivityControlInfo>& CsvUtil::getActivityControlInfo() const {
    return m_tables->downloaded.activityControlList;
}

const std::vector<ExperienceCsvInfoTag>& CsvUtil::getExperienceCsvInfo() const {
    return m_tables->downloaded.vecExperienceCsvInfo;
}

void CsvUtil::loadLocationRateInfo() {
    m_tables->downloaded.loadLocationRateInfo();
}

const std::vector<DownLoadRateCsvInfo>& CsvUtil::getDownloadRateInfo() const {
    return m_tables->downloaded.rateList;
}

void CsvUtil::randomRateSequence() {
    m_tables->downloaded.randomRateSequence();
}

// Loading a name again replaces its rows. A file that yields no rows still gets an entry, which
// then reads like one that was not loaded.
void CsvUtil::loadFile(const std::string& fileName) {
    m_tables->files[fileName] = csv::load(fileName);
}

void CsvUtil::releaseFile(const std::string& fileName) {
    m_tables->files.erase(fileName);
}

// The column count is that of the first row; others may be longer or shorter, so get checks the
// length of the row it reads.
CsvUtil::TableSize CsvUtil::getFileRowColNum(const std::string& fileName) const {
    const auto file = m_tables->files.find(fileName);
    // The emptiness check must come before front(), which is undefined on an empty table.
    if (file == m_tables->files.end() || file->second.empty()) {
        return {};
    }
    return {static_cast<int>(file->second.size()), static_cast<int>(file->second.front().size())};
}

// The fallback stands in for a cell outside the table; a cell that exists but is empty comes back
// as empty text.
std::string CsvUtil::get(int row, int column, const std::string& fileName,
                         const std::string& fallback) const {
    if (row < 0 || row >= getFileRowColNum(fileName).rows) {
        return fallback;
    }
    // The row check above has shown that the file is loaded, so at() finds it.
    const CsvRow& cells = m_tables->files.at(fileName)[static_cast<std::size_t>(row)];
    // A negative column wraps to a huge index, -1 to the largest size_t, so the one comparison
    // below rejects both ends.
    const auto index = static_cast<std::size_t>(column);
    return index < cells.size() ? cells[index] : fallback;
}

// A missing cell is parsed from get's default fallback, so the caller cannot tell it from a cell
// with that text.
int CsvUtil::getInt(int row, int column, const std::string& fileName) const {
    return StringUtil::toInt(get(row, column, fileName));
}

std::int64_t CsvUtil::getLong(int row, int column, const std::string& fileName) const {
    return StringUtil::toInt64(get(row, column, fileName));
}

// Returns an int despite its name: a cell of "2.75" gives 2, and "-2.75" gives -2.
int CsvUtil::getFloat(int row, int column, const std::string& fileName) const {
    // Reading a whole number stops at the point, which truncates toward zero.
    return getInt(row, column, fileName);
}
