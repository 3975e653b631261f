#pragma once

#include "tables/ShippedRecords.h"

/// The lobby's tiles, in display order, and the column that each falls into.
class LobbyTable {
public:
    /// Reads the table. One with too few sound rows is logged as an error, and gives the rows that it has.
    void load();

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
