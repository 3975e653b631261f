#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "tables/SymbolInfoTag.h"

class SlotGameModeTwo;
class SymbolSpriteUnit;

/// One column of a cascading machine, clipped to its reel. Its tag is its index. It animates its symbols and
/// tells the controller when a move has ended; at rest it holds one symbol a row.
class XJSlotReelNode : public engine::Node {
public:
    static XJSlotReelNode* createInGame(SlotGameModeTwo* gameMode, int index);
    /// The machine with its own timings, explosions and multiplier bar.
    static bool isCandy();

    XJSlotReelNode(SlotGameModeTwo* gameMode, int index);
    ~XJSlotReelNode() override;

    /// The symbols fall out, and wait above the screen as the column of the result grid.
    void moveSprites();
    void dropSprite();
    /// Explodes the rows, given in ascending order, and refills the column and its part of the grid.
    void removeSprite(const std::vector<int>& rows);
    /// The same at once and without nodes, on the column of the result grid: for measuring a machine.
    void removeSpriteForTestMode(const std::vector<int>& rows);
    /// Only the grid's part of that: the rows go and the column is refilled, and nothing is told.
    void refillForTestMode(const std::vector<int>& rows);

    /// From the bottom up.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& sprites() const { return m_sprites; }
    /// Where the symbol of a row rests.
    static engine::Vec2 slot(int row);

    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

private:
    int count() const { return static_cast<int>(m_sprites.size()); }
    SymbolSpriteUnit* sprite(int row) const { return m_sprites[static_cast<std::size_t>(row)]; }
    void addSprite(const SymbolInfoTag& info, engine::Vec2 position);
    TAG_SYMBOL_TYPE drawReplacement() const;

    void setSpriteFrameAndPos(int row);
    void addExplode(const SymbolSpriteUnit& symbol);
    void addBurst(const std::string& layout, engine::Vec2 position, int z, int tag);
    void removeExplode();
    void repiarSprite(SymbolSpriteUnit* symbol);
    void fillSprite(int fromRow);
    engine::Action fall(int row) const;
    engine::Action playReelDownMusic(int row) const;
    /// The bounce of a symbol that has landed.
    engine::Action recoverSpDrop(int row) const;
    void delayCallBack();

    SlotGameModeTwo* m_gameMode;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_sprites;
};
