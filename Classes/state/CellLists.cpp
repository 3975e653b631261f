/*
 * Stores the lists under their names and passes the nodes on to two grids. Each kind of list has
 * its own map, so one name can hold cells, numbers and pairs at once, and erasing one leaves the
 * others. As a fetch copies, a changed list must be added again to take effect.
 */
#include "state/CellLists.h"

#include "state/Config.h"

namespace {

// Looks up with `find`, so asking for an unknown name does not create an entry.
template <class Map>
typename Map::mapped_type copyOf(const Map& lists, std::string_view name) {
    const auto found = lists.find(name);
    return found != lists.end() ? found->second : typename Map::mapped_type{};
}

} // namespace

void CellLists::addMapForMatrixPos(std::string_view name, std::vector<MatrixPos> cells) {
    // Replaces a list already under the name. `operator[]` needs the map's own key type, so the
    // view is copied into a string.
    m_cellLists[std::string(name)] = std::move(cells);
}

std::vector<MatrixPos> CellLists::findMatrixPosVecForKey(std::string_view name) const {
    return copyOf(m_cellLists, name);
}

void CellLists::eraseMatrixPosVec(std::string_view name) {
    // Erasing an unknown name does nothing.
    m_cellLists.erase(std::string(name));
}

void CellLists::addMapForIntVec(std::string_view name, std::vector<int> values) {
    m_intLists[std::string(name)] = std::move(values);
}

std::vector<int> CellLists::findIntVecForKey(std::string_view name) const {
    return copyOf(m_intLists, name);
}

void CellLists::eraseIntVec(std::string_view name) {
    m_intLists.erase(std::string(name));
}

void CellLists::addPairInfoForIntVec(std::string_view name, std::vector<ChangeWildPair> pairs) {
    m_pairLists[std::string(name)] = std::move(pairs);
}

std::vector<ChangeWildPair> CellLists::findPairInfoVecForKey(std::string_view name) const {
    return copyOf(m_pairLists, name);
}

void CellLists::erasePairInfoVec(std::string_view name) {
    m_pairLists.erase(std::string(name));
}

void CellLists::pushSprite(engine::WeakPtr<SymbolSpriteUnit> sprite, int reel, int row) {
    m_sprites.set(reel, row, std::move(sprite));
}

SymbolSpriteUnit* CellLists::getSprite(int reel, int row) const {
    return m_sprites.get(reel, row);
}

void CellLists::clearSprite() {
    // The row count is read from the config at the moment of the call, while `clearPreSprite`
    // passes none.
    m_sprites.clear(Config::SharedConfig()->getReelRowNum());
}

void CellLists::pushPreSprite(engine::WeakPtr<SymbolSpriteUnit> sprite, int reel, int row) {
    m_preSprites.set(reel, row, std::move(sprite));
}

SymbolSpriteUnit* CellLists::getPreSprite(int reel, int row) const {
    return m_preSprites.get(reel, row);
}

void CellLists::clearPreSprite() {
    m_preSprites.clear();
}
