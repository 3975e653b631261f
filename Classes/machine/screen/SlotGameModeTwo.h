#pragma once

#include "engine/scene/Layer.h"

#include <map>
#include <set>
#include <vector>

class GameMainLayer;
class XJSlotReelNode;

/// Runs the columns of a cascading machine. The old symbols fall out and the result falls in; each win then
/// explodes, the gaps are filled from above, and the grid is evaluated again until it pays nothing.
class SlotGameModeTwo : public engine::Layer {
public:
    /// Column i becomes a child of sprite i.
    static SlotGameModeTwo* create(const std::vector<engine::Node*>& reelSprites,
                                   const std::vector<engine::Vec2>& reelOrigins, GameMainLayer* gameLayer);

    SlotGameModeTwo(const std::vector<engine::Node*>& reelSprites, GameMainLayer* gameLayer);
    ~SlotGameModeTwo() override;

    /// Draws a grid and starts the spin.
    void SpinBtnEnProc();
    /// Explodes the winning symbols; the refill leads to the next evaluation.
    void destroySymbolOnLine();
    /// A free spin's line: writes one pay symbol over the first three cells of a pay line that holds no
    /// scatter or bonus there, leaving the grid as drawn when every line holds one.
    void fixOneLienSymbol();

    // The same on the result grid alone, at once and with nothing shown: for measuring a machine.
    void drawForTestMode();
    /// False when nothing won, so that nothing fell.
    bool explodeForTestMode();

    int columnCount() const { return static_cast<int>(m_reelNodes.size()); }
    /// Null for a column that the machine lacks.
    XJSlotReelNode* column(int index) const;

    // What the columns report.

    /// The old symbols are out: drops the result in.
    void spinReelByTag();
    /// A drop or refill has ended: evaluates the grid and hands the step to the screen.
    void reelSpinOver();
    /// The last column that lost symbols in the latest explosion.
    int lastDestroyColumn() const { return m_lastDestroyColumn; }

private:
    /// The rows of the winning cells, by column.
    std::map<int, std::set<int>> winningRows() const;
    void playEffects(bool endsSpin);

    GameMainLayer* m_gameLayer;
    std::vector<engine::RefPtr<XJSlotReelNode>> m_reelNodes;
    int m_lastDestroyColumn = 0;
};
