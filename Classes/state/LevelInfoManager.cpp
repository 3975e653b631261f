#include "state/LevelInfoManager.h"
#include "tables/LobbyRow.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Plist.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/CsvTable.h"
#include "tables/CsvUtil.h"
#include "util/SceneManage.h"
#include "util/WholeContent.h"

#include <algorithm>
#include <fmt/format.h>
#include <string_view>

namespace {

bool contains(const auto& names, const std::string& name) {
    return std::ranges::find(names, name) != std::end(names);
}

template <typename T>
T valueOr(const std::map<std::string, T>& values, const std::string& name, T fallback) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : fallback;
}

bool trialHasRunOut(const std::string& name) {
    return DataCenter::hasOneTimePassStarted(name) && DataCenter::getLeftOneTimePassTime(name) <= 0;
}

} // namespace

LevelInfoManager* LevelInfoManager::SharedLevelInfoManager() {
    return &engine::Registry::get<LevelInfoManager>();
}

LevelInfoManager::LevelInfoManager() {
    initFixLevelInfo();
    initVipRoomLevelInfo();
    initNotNeedDownLoadLevelInfo();
    initOneTimePassLevelTouchIdx();
    initDownLoadLevelZipName();
}

void LevelInfoManager::initFixLevelInfo() {
    CsvUtil* tables = CsvUtil::sharedCsvUtil();
    tables->LoadLevelInfo(LevelMap::kBigLevelsPerPage, LevelMap::kPages);
    m_fixLevels = tables->getLevelConfigLevelName();
    m_fixLevels.emplace(m_fixLevels.begin());
}

void LevelInfoManager::initVipRoomLevelInfo() {
    std::vector<std::pair<int, std::string>> placed;
    for (const auto& [levelKey, row] : lobbyRows()) {
        if (row->vipRoomPlace > 0) {
            placed.emplace_back(row->vipRoomPlace, levelKey);
        }
    }
    std::ranges::sort(placed);
    m_vipRoomLevels = {"WelcomeVipRoom"};
    for (auto& [place, levelKey] : placed) {
        m_vipRoomLevels.push_back(std::move(levelKey));
    }
    m_vipRoomLevels.emplace_back("ComingSoon");
}

void LevelInfoManager::initNotNeedDownLoadLevelInfo() {
    for (const auto& [levelKey, row] : lobbyRows()) {
        if (row->shipped) {
            m_notNeedDownLoadLevels.emplace_back(levelKey);
        }
    }
}

void LevelInfoManager::initOneTimePassLevelTouchIdx() {
    for (std::size_t index = 1; index + 1 < m_fixLevels.size(); ++index) {
        m_oneTimePassTouchIdx[m_fixLevels[index]] = static_cast<int>(index);
    }
}

void LevelInfoManager::initDownLoadLevelZipName() {
    for (const auto& [levelKey, row] : lobbyRows()) {
        if (!row->zipSuffix.empty()) {
            m_downLoadZipSuffixes.emplace(levelKey, row->zipSuffix);
        }
    }
}

const std::vector<std::string>& LevelInfoManager::getLevelInfo(int sceneId) {
    const std::vector<std::string>& list =
        sceneId == static_cast<int>(eSceneId::VipRoom) ? m_vipRoomLevels : m_fixLevels;
    mergeLevelInfo(list, m_dynamicLevels);
    return list;
}

void LevelInfoManager::mergeLevelInfo(const std::vector<std::string>& list, const std::vector<std::string>&) {
    m_mergeLevels = list;
}

int LevelInfoManager::getLevelIndexByName(const std::string& name) const {
    const auto found = std::ranges::find(m_fixLevels, name);
    return found != m_fixLevels.end() ? static_cast<int>(found - m_fixLevels.begin()) : -1;
}

bool LevelInfoManager::getHaveLevelByName(const std::string& name) const {
    return contains(m_fixLevels, name);
}

int LevelInfoManager::getOneTimePassLevelTouchIdx(const std::string& name) const {
    return valueOr(m_oneTimePassTouchIdx, name, -1);
}

bool LevelInfoManager::getNotNeedDownLoadLevel(const std::string& name) const {
    return contains(m_notNeedDownLoadLevels, name);
}

std::string LevelInfoManager::getDownLoadLevelZipName(const std::string& name) const {
    return name + valueOr(m_downLoadZipSuffixes, name, std::string());
}

namespace {

struct NeededLayout {
    std::string path;
    const char* rootClass;
};

/// The screen's layout and its backdrop's, with the class that each is built as.
std::vector<NeededLayout> neededLayoutsOf(const std::string& name) {
    constexpr std::string_view kScreenKey = "game_ui_name";
    for (const CsvRow& row : csv::load("Orchard_Cvs_Config_" + name + ".csv")) {
        if (!row.empty() && row.front() == kScreenKey && !csv::cell(row, 1).empty()) {
            const std::string screen = fmt::format("Level_{}/{}", name, csv::cell(row, 1));
            return {{screen + ".ccbi", LevelInfoManager::kScreenClass},
                    {screen + "Bg.ccbi", LevelInfoManager::kBackdropClass}};
        }
    }
    return {};
}

std::string rootClassOf(const engine::Json& layout) {
    const engine::Json& root = layout["root"];
    return root.isObject() && root["class"].isString() ? root["class"].asString() : std::string();
}

} // namespace

std::vector<std::string> LevelInfoManager::getLevelNeededFiles(const std::string& name) {
    std::vector<std::string> files;
    for (NeededLayout& layout : neededLayoutsOf(name)) {
        files.push_back(std::move(layout.path));
    }
    return files;
}

std::string LevelInfoManager::layoutClassOf(std::string_view layout) {
    const std::optional<engine::Json> parsed = engine::Json::parse(layout);
    return parsed && parsed->isObject() ? rootClassOf(*parsed) : std::string();
}

bool LevelInfoManager::isDownloadedLevelWhole(const std::string& name) {
    const std::string profile = engine::Files::shared().writablePath();
    for (const auto& [file, rootClass] : neededLayoutsOf(name)) {
        // An emptied or cut-short file is what a full disk or a lost write leaves: no screen can be read from
        // it either, and the machine would be refused at every tap.
        const std::optional<std::string> bytes = engine::Files::readFile(profile + file);
        const std::optional<engine::Json> layout = bytes ? engine::Json::parse(*bytes) : std::nullopt;
        if (!layout || !layout->isObject()) {
            engine::log::warning("The machine {} {} {}, and is fetched again", name,
                                 bytes ? "cannot read" : "lacks", file);
            return false;
        }
        // Another of its layouts under this one's name, as a swapped archive leaves it, reads and shows its
        // pictures: the screen would open on a backdrop without reels, at every tap.
        if (const std::string built = rootClassOf(*layout); built != rootClass) {
            engine::log::warning("The machine {} holds a layout of {} as {}, and is fetched again", name,
                                 built.empty() ? "no class" : built, file);
            return false;
        }
        // An archive that came without the pictures of its screen would open on a black screen, and stay so.
        if (const std::string missing =
                WholeContent::missingPictureOf(*layout, profile + fmt::format("Level_{}/", name));
            !missing.empty()) {
            engine::log::warning(
                "The machine {} lacks its picture {}, or has it cut short, and is fetched again", name,
                missing);
            return false;
        }
    }
    // Its level data, where its archive brought some: the screen would open without the timings and choices
    // that it reads there, as a free-spin choice that offers nothing to touch and holds the reels for good.
    const std::string levelData = levelDataFile(name);
    if (const std::optional<std::string> bytes = engine::Files::readFile(profile + levelData)) {
        const std::optional<engine::Json> read = engine::Plist::parse(*bytes);
        if (!read || !read->isObject()) {
            engine::log::warning("The machine {} cannot read {}, and is fetched again", name, levelData);
            return false;
        }
    }
    const std::string wanted = getLevelContentVersion(name);
    if (!wanted.empty() &&
        engine::Files::readFile(profile + levelContentVersionFile(name)).value_or(std::string()) != wanted) {
        engine::log::info("The machine {} on the device is of earlier content, and is fetched again", name);
        return false;
    }
    return true;
}

bool LevelInfoManager::isDownloadedLevelSound(const std::string& name) {
    if (!isDownloadedLevelWhole(name)) {
        return false;
    }
    // Every other file of its folder: a symbol's, the pay table's or a choice's layout that is gone or cannot
    // be read shows nothing where it stands, and is asked for and logged again at every cell that scrolls
    // by; one whose bytes changed but still reads, as a choice's that lost the name of its opening, can hold
    // the screen for good. The record of what the archive brought tells each; a folder unpacked before
    // records were kept is read file by file, which takes some times longer.
    const std::string folder = fmt::format("Level_{}/", name);
    const std::string path = engine::Files::shared().writablePath() + folder;
    if (engine::Files::isFile(path + WholeContent::kArchiveRecord)) {
        const std::string changed = WholeContent::changedFileIn(path);
        if (!changed.empty()) {
            engine::log::warning("The machine {} lacks {}{} as it arrived, and is fetched again", name,
                                 folder, changed);
        }
        return changed.empty();
    }
    const std::string damaged = WholeContent::damagedFileIn(path);
    if (!damaged.empty()) {
        engine::log::warning("The machine {} cannot read {}{}, and is fetched again", name, folder, damaged);
    }
    return damaged.empty();
}

std::string LevelInfoManager::getLevelContentVersion(const std::string& name) {
    for (const CsvRow& row : csv::load("Orchard_Machine_Versions.csv")) {
        if (!row.empty() && row.front() == name) {
            return std::string(csv::cell(row, 1));
        }
    }
    return {};
}

std::string LevelInfoManager::levelDataFile(const std::string& name) {
    return fmt::format("Level_{}/{}_leveldata.plist", name, name);
}

std::string LevelInfoManager::levelContentVersionFile(const std::string& name) {
    return fmt::format("Level_{}/content_version.txt", name);
}

bool LevelInfoManager::getIsDiamondLevel(const std::string& name) const {
    return valueOr(m_diamondLevels, name, false);
}

bool LevelInfoManager::getIsNewJackpotLevel(const std::string& name) const {
    return lobbyRowOf(name).newJackpotTile;
}

bool LevelInfoManager::getLevelIsContinueFreeSpin(const std::string& name) const {
    return lobbyRowOf(name).continuesFreeSpins;
}

std::string LevelInfoManager::getTaskLevelName(const std::string& name) const {
    return valueOr(m_taskLevelNames, name, std::string());
}

void LevelInfoManager::initDynamicLevelInfo() {
    // When no offer fits, the last one is still listed, though it does not become the trial machine.
    std::string listed;
    for (const ExperienceCsvInfoTag& offer : CsvUtil::sharedCsvUtil()->getExperienceCsvInfo()) {
        listed = offer.levelName;
        if (!trialHasRunOut(offer.levelName) &&
            UserDataCenter::ShareUserDataCenter()->getCurrLevelNum() < offer.unlockLevel) {
            sOneTimePassLevelName = offer.levelName;
            iOneTimePassLevel = offer.unlockLevel;
            break;
        }
    }
    if (!listed.empty() && !contains(m_dynamicLevels, listed)) {
        m_dynamicLevels.push_back(listed);
    }
}

bool LevelInfoManager::getIsOneTimePassLevel(const std::string& name) const {
    return contains(m_dynamicLevels, name);
}

void LevelInfoManager::eraserExpiredDynamicLevel(const std::string& name) {
    if (const auto found = std::ranges::find(m_dynamicLevels, name); found != m_dynamicLevels.end()) {
        m_dynamicLevels.erase(found);
    }
}
