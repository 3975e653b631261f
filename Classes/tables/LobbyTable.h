#pragma once

#include "tables/ShippedRecords.h"

/// The lobby's tiles, in display order, and the column that each falls into.
class LobbyTable {
public:
    /// Reads the table, whose tiles fill pages of the level map, `tilesPerPage` to a page and `pages` pages
    /// at most, each page with its columns counted afresh. One with fewer sound rows than a page and the
    /// coming-soon column is logged as an error, and gives the rows that it has.
    void load(int tilesPerPage, int pages);

    const std::vector<std::string>& names() const { return m_names; }
    const LevelInfoConfig& find(const std::string& name) const;

    void setLinkTop(const std::string& name, bool flag) { m_linkTop[name] = flag; }
    bool linkTop(const std::string& name) const;

private:
    std::vector<std::string> m_names;
    std::map<std::string, LevelInfoConfig> m_tiles;
    std::map<std::string, bool> m_linkTop;
    LevelInfoConfig m_unknownTile;
};
