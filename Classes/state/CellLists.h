#pragma once

#include "state/MatrixPos.h"
#include "state/SpriteGrid.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// How the rules hand cells to the screen: lists stored under a name, and the nodes that show each cell.
/// A list stays until it is replaced, erased or cleared. A fetch gives a copy, empty for an unknown name.
/// A base of `DataCenter`.
class CellLists {
public:
    void addMapForMatrixPos(std::string_view name, std::vector<MatrixPos> cells);
    std::vector<MatrixPos> findMatrixPosVecForKey(std::string_view name) const;
    void eraseMatrixPosVec(std::string_view name);
    void clearEffectVecPosMap() { m_cellLists.clear(); }

    void addMapForIntVec(std::string_view name, std::vector<int> values);
    std::vector<int> findIntVecForKey(std::string_view name) const;
    void eraseIntVec(std::string_view name);
    void clearIntVecMap() { m_intLists.clear(); }

    void addPairInfoForIntVec(std::string_view name, std::vector<ChangeWildPair> pairs);
    std::vector<ChangeWildPair> findPairInfoVecForKey(std::string_view name) const;
    void erasePairInfoVec(std::string_view name);
    void clearPairInfoVecMap() { m_pairLists.clear(); }

    /// The marked (frozen) cells, which the reels decorate as they stop.
    std::vector<MatrixPos> getMatrixPos() const { return m_markedCells; }
    void setMatrixPos(std::vector<MatrixPos> cells) { m_markedCells = std::move(cells); }

    /// The nodes of the stopped reels and of the effects over them.
    void pushSprite(engine::WeakPtr<SymbolSpriteUnit> sprite, int reel, int row);
    SymbolSpriteUnit* getSprite(int reel, int row) const;
    /// Forgets the rows of the machine in play.
    void clearSprite();

    /// The nodes that the reels made while they built their strips.
    void pushPreSprite(engine::WeakPtr<SymbolSpriteUnit> sprite, int reel, int row);
    SymbolSpriteUnit* getPreSprite(int reel, int row) const;
    void clearPreSprite();

private:
    template <class T>
    using Lists = std::map<std::string, std::vector<T>, std::less<>>;

    Lists<MatrixPos> m_cellLists;
    Lists<int> m_intLists;
    Lists<ChangeWildPair> m_pairLists;
    std::vector<MatrixPos> m_markedCells;
    SpriteGrid m_sprites;
    SpriteGrid m_preSprites;
};
