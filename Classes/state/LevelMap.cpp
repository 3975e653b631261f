/*
 * Turns a table of level spans into the first player level of each big level and converts between
 * tags, pages and indexes. `parseLevelMapInfo` must run first, since the counts that bound the
 * look-ups are 0 until then. It fills one untouched page of first levels and a copy for each page;
 * unlocks change only the copies, so the two tag look-ups can differ.
 */
#include "state/LevelMap.h"

#include "state/DataCenter.h"

#include <numeric>

namespace {

/// How many player levels each big level spans. Machines with none open together with the next one.
constexpr std::array kLevelsPerBigLevel{0,  0,  0,  0,  10, 10, 10, 10, 10, 0,  10, 0,  10, 10, 10, 10, 10,
                                        10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
static_assert(kLevelsPerBigLevel.size() == LevelMap::kBigLevelsPerPage);
// The scan in `parseLevelMapInfo` writes one result per big level into a page without checking
// bounds.
static_assert(LevelMap::kBigLevelsPerPage <= LevelMap::kEntriesPerPage);

// The spans add up to 270 and levels count from 0, so this is 269.
constexpr int kHighestLevel = std::accumulate(kLevelsPerBigLevel.begin(), kLevelsPerBigLevel.end(), 0) - 1;

constexpr std::array kVipRoomLevels{1, 2, 2, 3, 4};

// The 0 for an index out of range is also the first level of a machine open from the start.
int entryOf(std::span<const int> entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[index] : 0;
}

int playerLevel() {
    return DataCenter::SharedDataCenter()->getCurrLevelIdx();
}

} // namespace

int LevelMap::getTotalLevelNum() {
    return kHighestLevel;
}

void LevelMap::parseLevelMapInfo() {
    m_iMapNum = kPages;
    m_iBigLevelNumForMap = kBigLevelsPerPage;
    m_iMaxLevelIdxTag = kLastTag;
    m_iMapMaxLevelIdx = kHighestLevel;
    m_iBigLevelIdx.fill(0);
    // Each entry is the sum of the spans before it: indexes 0 to 4 start at 0, index 5 at 10, and
    // 9 and 10 both at 50.
    std::exclusive_scan(kLevelsPerBigLevel.begin(), kLevelsPerBigLevel.end(), m_iBigLevelIdx.begin(), 0);
    m_iBigLevelIdxInfo.fill(m_iBigLevelIdx);
}

void LevelMap::setMapLayerType(TAG_MAP_LAYER_TYPE page) {
    if (isPage(page)) {
        m_mapLayerType = page;
    }
}

int LevelMap::getBigLevelIdxInfo(int page, int index) const {
    return isPage(page) && index < m_iBigLevelNumForMap ? entryOf(m_iBigLevelIdxInfo[page], index) : 0;
}

void LevelMap::setBigLevelIdxInfo(int index) {
    if (index >= 0 && index < kEntriesPerPage) {
        m_iBigLevelIdxInfo[m_mapLayerType][index] = 0;
    }
}

int LevelMap::getCurrTouchBigLevelIdxForTag(int tag) const {
    const int page = getMapOfTag(tag);
    return page < 0 ? 0 : entryOf(m_iBigLevelIdx, tag - getFirstTagOfMap(page));
}

int LevelMap::getUnlockLevelForTag(int tag) const {
    const int page = getMapOfTag(tag);
    return page < 0 ? 0 : getBigLevelIdxInfo(page, tag - getFirstTagOfMap(page));
}

int LevelMap::getBigLevelIdxTag(int index) const {
    return index >= 0 && index < m_iBigLevelNumForMap ? getFirstTagOfMap(m_mapLayerType) + index : 0;
}

int LevelMap::getMapLevelIdxForTag(int tag) const {
    return getMapOfTag(tag) == m_mapLayerType ? tag - getFirstTagOfMap(m_mapLayerType) : -1;
}

int LevelMap::getMapOfTag(int tag) {
    // Taking 1 off first keeps a page's last tag on it: 33 gives page 0, 34 page 1.
    return tag >= 1 && tag <= kLastTag ? (tag - 1) / kBigLevelsPerPage : -1;
}

int LevelMap::getMapIdxForLevelIdxTag(int tag) const {
    return tag > m_iMaxLevelIdxTag ? m_iMaxLevelIdxTag : 0;
}

int LevelMap::getBigLevelTagForCurrLevelIdx() const {
    const int level = playerLevel();
    for (int index = 0; index < m_iBigLevelNumForMap; ++index) {
        // The index of the next big level equals the tag of the current one, as tags count from 1:
        // level 25 stops at index 7, which starts at 30.
        if (m_iBigLevelIdxInfo[0][index] > level) {
            return index;
        }
    }
    return m_iBigLevelNumForMap;
}

int LevelMap::getCurrLevelInMapNum() const {
    // Every page spans the same levels, so the first holds any of them.
    return 0;
}

int LevelMap::getCurrMapPointNum() const {
    return std::min(playerLevel(), getMapMaxLevelIdx(m_mapLayerType));
}

int LevelMap::getVipRoomLevelIdxInfo(int index) {
    return entryOf(kVipRoomLevels, index);
}

int LevelMap::getUnlockLevelDiamonds(int level) {
    constexpr int kGemsPerLevel = 50;
    return (level - 1) * kGemsPerLevel;
}
