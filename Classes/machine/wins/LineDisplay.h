#pragma once

#include "engine/core/RefPtr.h"
#include "lines/LineInfoTag.h"
#include "machine/screen/ScreenPart.h"

#include <functional>

namespace engine {
class Node;
}
class DrawLineLayer;

/// Shows the winning lines of a spin until the next one starts: in normal play all at once and then each in
/// turn, in auto and free spins all blinking. On the lightning machines `LightningLines` does the showing.
class LineDisplay : public ScreenPart {
public:
    /// The tag of the looping actions: the blinking on the screen, and each line's turn on its node.
    static constexpr int kLoopTag = 999;

    using ScreenPart::ScreenPart;

    /// The wins on show, and a hidden node for each, tagged with its index.
    std::vector<LineInfoTag> m_vecSavedValidLine;
    std::vector<engine::WeakPtr<DrawLineLayer>> m_vecDrawLineLayer;

    void prepareSpinAfterValidLine();
    void clearBeforLineInfo();
    int getValidLineNum() const;
    bool judgePosIsInLine(const MatrixPos& cell) const;
    /// Whether this is a lightning machine.
    bool getIsShowAllSymbol() const;
    /// The line nodes that are still there.
    std::vector<engine::Node*> lineNodes() const;

    // Starting and stopping.

    /// Starts the display that suits the spin mode.
    void displayValidLine();
    /// Starts the blinking.
    void displayHideAllLine();
    /// Shows all lines once, after a second.
    void displayHideAllLineTwo();
    /// Shows a cascade step's lines for a second, and then has their symbols play.
    void dropModeDisplayLine();
    /// The effect that shows all lines before a free spin raises or plants its symbols.
    void showAllValidLine();
    /// Restarts, or stops where they are, the turns that are running.
    void setDisPlayValidLinePlay(bool play);
    /// Stops every loop, and hides the lines and frames.
    void hideLineAniUnitCircle();
    /// Keeps the drawn lines on show.
    void playLineInChoiceLater();
    void setAllLineVisible(bool visible);
    /// Spreads the reels a little and brings them back.
    void runNodeAnimaSymbol();

    // Steps. A spin request cancels those that are pending.

    void displayShowNormalAllLine();
    void hideNormalAllLine() { hideAllValidLine(); }
    void displayAllValidLine();
    void hideAllValidLine();
    void displayValidLineSequence();
    void displayValidLineSequenceLightning();

    /// Has each line take a turn of `seconds`, round and round.
    using LineStep = std::function<void(engine::Node* line)>;
    void loopInTurn(float seconds, const LineStep& show, const LineStep& hide);

private:
    void startLightning();
    void DisplayLineSequenceBack(engine::Node* line);
    void HideLineSequenceBack(engine::Node* line);
    void showScatterFrames();
    void playWinOnAllLines(bool reloadsBigWilds);
    void playWin(const MatrixPos& cell);
    void playRest(const MatrixPos& cell);
    bool isScatterWin(int line) const;
};
