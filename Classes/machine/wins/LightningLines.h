#pragma once

#include "machine/screen/ScreenPart.h"
#include "state/MatrixPos.h"

namespace engine {
class Node;
}

/// How the lightning machines show their wins: no drawn lines, the symbols in their win form, and the frames
/// of one line after another lit. `LineDisplay` decides when.
class LightningLines : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Whether a scatter has landed on the cell, on a machine that frames none.
    static bool isUnframedScatter(const MatrixPos& cell);

    void displayShowNormalAllLineLightning();
    void startTurns();

    /// Blinking lights each cell once, and leaves it lit.
    void displayAllValidLineLightning();
    void hideAllValidLineLightning();
    void forgetLitCells() { m_vecLightningPos.clear(); }

private:
    void DisplayLineSequenceBackLightning(engine::Node* line);
    void HideLineSequenceBackLightning(engine::Node* line);
    void playWinForms(bool withSound);

    std::vector<MatrixPos> m_vecLightningPos;
};
