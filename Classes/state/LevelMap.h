#pragma once

#include "state/GameEnums.h"

#include <array>

/// The built-in map that groups the player levels into big levels, one for each lobby tile. An index counts
/// from 0 and a tag from 1. There is one page; any other page, and any index outside it, reads as 0.
/// A base of `DataCenter`.
class LevelMap {
public:
    static constexpr int kEntriesPerPage = 39;

    /// The number of player levels, and so of rows in the experience table.
    static int getTotalLevelNum();

    /// Builds the map afresh.
    void parseLevelMapInfo();

    int getLevelMapNum() const { return m_iMapNum; }
    TAG_MAP_LAYER_TYPE getMapLayerType() const { return m_mapLayerType; }
    void setMapLayerType(TAG_MAP_LAYER_TYPE page) { m_mapLayerType = page; }

    /// The first player level of a big level.
    int getBigLevelIdxInfo(int page, int index) const;
    int getBigLevelIdxInfo(int index) const { return getBigLevelIdxInfo(m_mapLayerType, index); }
    /// Unlocks a big level: its first level becomes 0.
    void setBigLevelIdxInfo(int index);
    /// The same value by tag, as the map was built.
    int getCurrTouchBigLevelIdxForTag(int tag) const;
    int getBigLevelIdxTag(int index) const;
    /// The index of a tag, or -1 for one that is not on the page.
    int getMapLevelIdxForTag(int tag) const;
    /// 0 for a tag on the page, and the last tag for one above it.
    int getMapIdxForLevelIdxTag(int tag) const;
    int getMapMaxLevelIdx(int page) const { return page == 0 ? m_iMapMaxLevelIdx : 0; }
    int getBigLevelNumForMap(int page) const { return page == 0 ? m_iBigLevelNumForMap : 0; }
    int getMaxLevelIdxTag() const { return m_iMaxLevelIdxTag; }

    /// The tag of the big level that holds the player's level.
    int getBigLevelTagForCurrLevelIdx() const;
    /// The page that holds the player's level.
    int getCurrLevelInMapNum() const;
    int getCurrMapPointNum() const;

    /// The VIP level that a machine of the VIP room needs; 0 beyond the fifth.
    static int getVipRoomLevelIdxInfo(int index);
    /// The gems that unlock a machine ahead of its level.
    static int getUnlockLevelDiamonds(int level);

private:
    using Page = std::array<int, kEntriesPerPage>;

    int m_iMapNum = 1;
    Page m_iBigLevelIdxInfo{};
    Page m_iBigLevelIdxTag{};
    Page m_iBigLevelIdx{};
    int m_iMaxLevelIdxTag = 0;
    int m_iMapMaxLevelIdx = 0;
    int m_iBigLevelNumForMap = 0;
    TAG_MAP_LAYER_TYPE m_mapLayerType = 0;
};
