#pragma once

#include "state/GameEnums.h"

#include <array>

/// The built-in map that groups the player levels into big levels, one for each lobby tile. It has a page
/// for each world of the lobby, all grouping the levels alike: a world's first machines are open to a new
/// player, and each later one opens at the same level as the machine in its place in every other world.
/// Tags count from 1 through all the pages, so that the lobby's list names one machine by one tag; an index
/// counts from 0 within a page. An index outside a page, or a page outside the map, reads as 0.
/// A base of `DataCenter`.
class LevelMap {
public:
    static constexpr int kEntriesPerPage = 39;
    /// As many as the map layer types.
    static constexpr int kPages = 6;
    /// The big levels of every page.
    static constexpr int kBigLevelsPerPage = 33;
    /// Tags run from 1 to this.
    static constexpr int kLastTag = kPages * kBigLevelsPerPage;

    /// The number of player levels, and so of rows in the experience table.
    static int getTotalLevelNum();

    /// Builds the map afresh.
    void parseLevelMapInfo();

    int getLevelMapNum() const { return m_iMapNum; }
    TAG_MAP_LAYER_TYPE getMapLayerType() const { return m_mapLayerType; }
    /// The page in use, and so the lobby's world. One outside the map is not taken.
    void setMapLayerType(TAG_MAP_LAYER_TYPE page);

    /// The first player level of a big level.
    int getBigLevelIdxInfo(int page, int index) const;
    int getBigLevelIdxInfo(int index) const { return getBigLevelIdxInfo(m_mapLayerType, index); }
    /// Unlocks a big level of the page in use: its first level becomes 0.
    void setBigLevelIdxInfo(int index);
    /// The first player level of the big level with that tag, on whichever page, as the map was built.
    int getCurrTouchBigLevelIdxForTag(int tag) const;
    /// The same as it stands now, after unlocks.
    int getUnlockLevelForTag(int tag) const;
    /// The tag of an index of the page in use.
    int getBigLevelIdxTag(int index) const;
    /// The index of a tag, or -1 for one that is not on the page in use.
    int getMapLevelIdxForTag(int tag) const;
    /// The page that holds a tag, or -1.
    static int getMapOfTag(int tag);
    static int getFirstTagOfMap(int page) { return page * kBigLevelsPerPage + 1; }
    /// 0 for a tag on the map, and the last tag for one above it.
    int getMapIdxForLevelIdxTag(int tag) const;
    int getMapMaxLevelIdx(int page) const { return isPage(page) ? m_iMapMaxLevelIdx : 0; }
    int getBigLevelNumForMap(int page) const { return isPage(page) ? m_iBigLevelNumForMap : 0; }
    int getMaxLevelIdxTag() const { return m_iMaxLevelIdxTag; }

    /// The tag of the big level of the first page that holds the player's level.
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

    static bool isPage(int page) { return page >= 0 && page < kPages; }

    int m_iMapNum = kPages;
    std::array<Page, kPages> m_iBigLevelIdxInfo{};
    Page m_iBigLevelIdx{};
    int m_iMaxLevelIdxTag = 0;
    int m_iMapMaxLevelIdx = 0;
    int m_iBigLevelNumForMap = 0;
    TAG_MAP_LAYER_TYPE m_mapLayerType = 0;
};
