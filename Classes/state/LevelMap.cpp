#include "state/LevelMap.h"

#include "state/DataCenter.h"

#include <numeric>

namespace {

/// How many player levels each big level spans. Machines with none open together with the next one.
constexpr std::array kLevelsPerBigLevel{0,  0,  0,  0,  10, 10, 10, 10, 10, 0,  10, 0,  10, 10, 10, 10, 10,
                                        10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
static_assert(kLevelsPerBigLevel.size() <= LevelMap::kEntriesPerPage);

constexpr int kHighestLevel = std::accumulate(kLevelsPerBigLevel.begin(), kLevelsPerBigLevel.end(), 0) - 1;

constexpr std::array kVipRoomLevels{1, 2, 2, 3, 4};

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
    m_iBigLevelNumForMap = kLevelsPerBigLevel.size();
    m_iMaxLevelIdxTag = m_iBigLevelNumForMap;
    m_iMapMaxLevelIdx = kHighestLevel;
    std::exclusive_scan(kLevelsPerBigLevel.begin(), kLevelsPerBigLevel.end(), m_iBigLevelIdxInfo.begin(), 0);
    std::iota(m_iBigLevelIdxTag.begin(), m_iBigLevelIdxTag.begin() + m_iBigLevelNumForMap, 1);
    m_iBigLevelIdx = m_iBigLevelIdxInfo;
}

int LevelMap::getBigLevelIdxInfo(int page, int index) const {
    return page == 0 ? entryOf(m_iBigLevelIdxInfo, index) : 0;
}

void LevelMap::setBigLevelIdxInfo(int index) {
    if (m_mapLayerType == 0 && index >= 0 && index < kEntriesPerPage) {
        m_iBigLevelIdxInfo[index] = 0;
    }
}

int LevelMap::getCurrTouchBigLevelIdxForTag(int tag) const {
    return entryOf(m_iBigLevelIdx, tag - 1);
}

int LevelMap::getBigLevelIdxTag(int index) const {
    return m_mapLayerType == 0 ? entryOf(m_iBigLevelIdxTag, index) : 0;
}

int LevelMap::getMapLevelIdxForTag(int tag) const {
    return tag >= 1 && tag <= getBigLevelNumForMap(m_mapLayerType) ? tag - 1 : -1;
}

int LevelMap::getMapIdxForLevelIdxTag(int tag) const {
    return tag > m_iMaxLevelIdxTag ? m_iMaxLevelIdxTag : 0;
}

int LevelMap::getBigLevelTagForCurrLevelIdx() const {
    const int level = playerLevel();
    for (int index = 0; index < m_iBigLevelNumForMap; ++index) {
        if (m_iBigLevelIdxInfo[index] > level) {
            return m_iBigLevelIdxTag[index] - 1;
        }
    }
    return m_iMaxLevelIdxTag;
}

int LevelMap::getCurrLevelInMapNum() const {
    return playerLevel() <= m_iMapMaxLevelIdx ? 0 : m_iMapNum - 1;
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
