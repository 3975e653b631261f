/*
 * Builds one column of machine tiles and answers which tile a touch or a tag means. Each new tile
 * enters `m_tiles`, `m_tags` and `m_byTag` in one step; the first two run in parallel, so the
 * index of a touched tile also gives its tag.
 */
#include "lobby/list/LevelNodeEnter.h"

#include "lobby/NormalLevelLayer.h"
#include "tables/ShippedRecords.h"

namespace {

/// Two small tiles share a column, one above the other.
constexpr float kHalfColumn = 130;

} // namespace

LevelNodeEnter* LevelNodeEnter::create(const LevelInfoConfig& record) {
    return engine::create<LevelNodeEnter>(record);
}

bool LevelNodeEnter::init(const LevelInfoConfig& record) {
    createLevelCCB(record);
    // The column stands even if its tile could not be made; `getNormalLevel(0)` is null then.
    return true;
}

NormalLevelLayer* LevelNodeEnter::createLevelCCB(const LevelInfoConfig& record) {
    NormalLevelLayer* tile = NormalLevelLayer::createForMachine(record.name, record.levelIndex);
    if (!tile) {
        return nullptr;
    }
    tile->setPosition(getLevelCCBPos(record.location));
    tile->setLevelJackpotInfo(record.name);
    addChild(tile);
    m_tiles.emplace_back(tile);
    m_tags.push_back(record.levelIndex);
    m_iLevelNodeIndex = record.nodeIndex;
    m_byTag[record.levelIndex] = tile;
    return tile;
}

engine::Vec2 LevelNodeEnter::getLevelCCBPos(int location) {
    switch (location) {
    case 0:
        return {0, -kHalfColumn};
    case 2:
        return {0, kHalfColumn};
    default:
        return {0, 0};
    }
}

int LevelNodeEnter::getClickLevelNodeIndex(const engine::Touch& touch) const {
    for (std::size_t index = 0; index < m_tiles.size(); ++index) {
        const NormalLevelLayer& tile = *m_tiles[index];
        // Tile bounds lie in the column's own space, so the touch is converted first.
        if (tile.bounds().contains(toLocal(touch.location))) {
            return m_tags[index];
        }
    }
    return -1;
}

NormalLevelLayer* LevelNodeEnter::getNormalLevel(int n) const {
    return n >= 0 && n < tileCount() ? m_tiles[n].get() : nullptr;
}

NormalLevelLayer* LevelNodeEnter::getNormalLevelForMap(int tag) const {
    // The map's pointers are weak; the strong ones in `m_tiles` keep the tiles alive.
    const auto found = m_byTag.find(tag);
    return found == m_byTag.end() ? nullptr : found->second.get();
}
