#pragma once

#include "engine/core/RefPtr.h"
#include "state/LevelMap.h"

#include <vector>

class NormalLevelLayer;

/// One tile for every lobby machine, built once a run for the pages that show tiles from a catalogue, with
/// the favourite ones among them; and the loading of each machine's best single-spin win.
class ScrollViewCenter {
public:
    /// The machines of the lobby's first world.
    static constexpr int kMachines = LevelMap::kBigLevelsPerPage;

    static ScrollViewCenter* getInstance();
    /// The next `getInstance` starts empty.
    static void destoryInstance();

    /// Builds the catalogue on the first call.
    void createNormalLevelLayer();
    /// Hands the best wins of the lobby's machines to DataCenter, and makes their table when it is missing.
    void initLevelCCBStarData();

    const std::vector<engine::RefPtr<NormalLevelLayer>>& tiles() const { return m_tiles; }
    /// The paged container puts its entry tiles among the machines.
    std::vector<engine::RefPtr<NormalLevelLayer>>& tiles() { return m_tiles; }
    const std::vector<engine::RefPtr<NormalLevelLayer>>& favourites() const { return m_favourites; }

    /// Sets the mark of every tile of the machine with that index, from 0.
    void setNormalLevelFavouriteStatus(int index, bool favourite);
    /// Once each; kept in level order.
    void addFavouriteLevel(NormalLevelLayer* tile);
    void removeFavouriteLevel(NormalLevelLayer* tile);

    virtual unsigned long getLastVecSize() const { return m_lastVecSize; }
    virtual void setLastVecSize(unsigned long size) { m_lastVecSize = size; }
    virtual ~ScrollViewCenter() = default;

private:
    std::vector<engine::RefPtr<NormalLevelLayer>> m_tiles;
    std::vector<engine::RefPtr<NormalLevelLayer>> m_favourites;
    unsigned long m_lastVecSize = 0;
};
