#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <vector>

class NormalLevelLayer;
struct LevelInfoConfig;

/// One column of the lobby's machine list: a large or wide machine, or the two small ones that share an entry
/// container, each placed by its record's location. It knows which machines it holds and which one a touch is
/// on.
class LevelNodeEnter : public engine::Node {
public:
    static LevelNodeEnter* create(const LevelInfoConfig& record);

    bool init(const LevelInfoConfig& record);

    /// Both add the machine's tile to the column, and give it.
    NormalLevelLayer* createLevelCCB(const LevelInfoConfig& record);
    NormalLevelLayer* addNewLevelCCB(const LevelInfoConfig& record) { return createLevelCCB(record); }
    /// Bottom, middle or top of the column.
    static engine::Vec2 getLevelCCBPos(int location);

    bool containsLevelNodePoint(const engine::Touch& touch) const {
        return getClickLevelNodeIndex(touch) != -1;
    }
    /// The machine tag of the first tile under the touch; -1 when there is none.
    int getClickLevelNodeIndex(const engine::Touch& touch) const;

    std::vector<int> getVecLevelNodeIndex() const { return m_tags; }
    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    /// The n-th tile, or null.
    NormalLevelLayer* getNormalLevel(int n) const;
    NormalLevelLayer* getNormalLevelForMap(int tag) const;
    bool currLevelIndexNode(int tag) const { return m_byTag.contains(tag); }
    int getLevelNodeIndex() const { return m_iLevelNodeIndex; }

private:
    std::vector<engine::RefPtr<NormalLevelLayer>> m_tiles;
    std::vector<int> m_tags;
    std::map<int, engine::WeakPtr<NormalLevelLayer>> m_byTag;
    int m_iLevelNodeIndex = 0;
};
