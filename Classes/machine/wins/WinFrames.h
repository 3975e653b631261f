#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenPart.h"
#include "state/MatrixPos.h"

#include <span>

namespace engine {
class Node;
}
class SymbolSpriteUnit;

/// One cell of a winning line, and the frame over it. Cells under a big symbol share their frame.
struct FramedCell {
    engine::Vec2 point;
    MatrixPos cell;
    engine::WeakPtr<SymbolSpriteUnit> frame;

    void showFrame(bool shown) const;
};

using ValidSymbolInformation = std::vector<FramedCell>;

/// The frames around the winning symbols. They are made hidden when the reels stop, shown by the line
/// display, and removed by the next spin.
class WinFrames : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void prepareValidSymbolFrame();
    /// Also ends the blinking of the lines, and forgets the wins on show.
    void cleanValidSymbolFrameInfo();

    int lineCount() const { return static_cast<int>(m_vecValidSymbolInfo.size()); }
    /// The cells of a win, by its place among the spin's; none for any other number.
    std::span<const FramedCell> cellsOf(int line) const;

    /// Puts one big frame on `sprite` in place of the small ones of the cells that it covers.
    void setBigSymbolFrame(const std::vector<MatrixPos>& cells, const engine::Node* sprite);
    void replaceSamePosFrame(const MatrixPos& cell, SymbolSpriteUnit* frame);

    /// Hides the frames and the drawn lines.
    void hideSymbolFrame();
    /// Shows the drawn lines, and leaves the frames as they are.
    void showSymbolFrame();
    /// Shows the frames, and has the fixed symbols on winning cells play their win.
    void displayShowSymbolFrame();
    void displaySymbolFrame() { displayShowSymbolFrame(); }
    void displayHideSymbolFrame();

    /// Tells the reels whether a line pays the spin's random big symbol.
    void adjustBigSymbolInVaildLine();

private:
    SymbolSpriteUnit* addFrame(const std::string& layout, engine::Vec2 point, int zOrder);

    std::vector<ValidSymbolInformation> m_vecValidSymbolInfo;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_vecWinFrame;
};
