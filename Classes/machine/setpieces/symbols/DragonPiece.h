#pragma once

#include "machine/setpieces/SetPiece.h"

class ColectProgress;

/// Dragon symbols that send their light to a meter, which banks coins and pays them when it is full.
class DragonPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void addCollectProgress();
    void getCollectSameSymbolPos();
    void showCollectProLayer();

private:
    void playCollectSameSymbol();
    void addSelectAnima();
    void addColectPartical();
    void addProgressCount();

    engine::WeakPtr<ColectProgress> m_colectProgress;
    Cells m_collectCells;
};
