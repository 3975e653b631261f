#include "tables/LobbyTable.h"

#include "engine/core/Log.h"
#include "tables/LabelledRow.h"

#include <utility>

namespace {

constexpr const char* kFileName = "Orchard_level_config.csv";

/// Hands out the columns: a large tile takes one, and two small ones in a row share one. A counter at 0 is
/// "not set", which is why a pair at the very start does not share.
class ColumnCounter {
public:
    int place(bool isSmall) {
        ++m_column;
        if (isSmall) {
            ++m_smallCount;
            m_pendingColumn = m_pendingColumn != 0 ? m_pendingColumn : m_column;
            m_firstSmallColumn = m_firstSmallColumn != 0 ? m_firstSmallColumn : m_pendingColumn;
        } else if (m_pendingColumn != 0) {
            m_column = std::exchange(m_pendingColumn, 0);
        }
        const int column = m_smallCount > 0 ? m_firstSmallColumn : m_column;
        if (m_smallCount == 2) {
            ++m_pendingColumn;
            m_smallCount = 0;
            m_firstSmallColumn = 0;
        }
        return column;
    }

private:
    int m_column = -1;
    int m_pendingColumn = 0;
    int m_smallCount = 0;
    int m_firstSmallColumn = 0;
};

} // namespace

void LobbyTable::load(int tilesPerPage, int pages) {
    // A world and the coming-soon column at least; a world to each page at most.
    const auto fewestTiles = static_cast<std::size_t>(tilesPerPage) + 1;
    const auto mostTiles = static_cast<std::size_t>(pages) * static_cast<std::size_t>(tilesPerPage) + 1;
    m_names.clear();
    m_tiles.clear();
    ColumnCounter columns;
    CsvTable table = csv::load(kFileName);
    table.resize(std::min(table.size(), mostTiles));
    for (const CsvRow& cells : table) {
        LabelledRow row(cells);
        LevelInfoConfig tile;
        tile.name = row.text(0);
        tile.size = row.integer(1);
        tile.location = row.integer(2);
        tile.link = row.flag(3);
        tile.linkStartLevel = row.text(4);
        tile.isJackpot = row.flag(5);
        if (!row.isSound()) {
            continue;
        }
        if (m_names.size() % static_cast<std::size_t>(tilesPerPage) == 0) {
            columns = {};
        }
        m_names.push_back(tile.name);
        tile.levelIndex = static_cast<int>(m_names.size());
        tile.nodeIndex = columns.place(tile.size == 0);
        tile.isValid = true;
        m_linkTop[tile.name] = false;
        m_tiles[tile.name] = tile;
    }
    if (m_names.size() < fewestTiles) {
        engine::log::fault("{} has {} sound rows, but the lobby needs {}", kFileName, m_names.size(),
                           fewestTiles);
    }
}

const LevelInfoConfig& LobbyTable::find(const std::string& name) const {
    const auto found = m_tiles.find(name);
    return found != m_tiles.end() ? found->second : m_unknownTile;
}

bool LobbyTable::linkTop(const std::string& name) const {
    const auto found = m_linkTop.find(name);
    return found != m_linkTop.end() && found->second;
}
