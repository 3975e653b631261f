#pragma once

#include "snakeladder/SnakeLadderBoardView.h"
#include "snakeladder/SnakeLadderChessMan.h"
#include "snakeladder/SnakeLadderPopup.h"

class SnakeLadderLayerUpNode;
class SnakeLadderLevelData;
class SnakeLadderNoRollsLayer;
class SnakeLadderRollsLayer;

/// Plays one board, turn by turn: roll, hop, climb or slide, and then what the cell holds. A roll is saved
/// when it is drawn and its die is spent when it ends, so one that is interrupted is played again, unchanged.
class SnakeLadderLayer : public CustomerLayer {
public:
    /// Null for a board that is unknown or cannot be read.
    static SnakeLadderLayer* createLayer(const std::string& board);

    const std::string& getLevelName() const { return m_levelName; }
    BoardCell pieceCell() const { return m_cell; }
    /// Whether the board is idle; it cannot be left during a turn.
    bool getIsClicked() const { return m_isIdle; }

    void bind(engine::LayoutBinder& layout) override { m_view.bind(layout); }
    void onEnter() override;
    void onExit() override;

private:
    void initLevel();
    void flushUpUICoin();
    void showRollorNoRollLayer();
    void hideRollsLayer();
    void removeNoRollsLayer();

    void Dice(const engine::Payload& forcedPoints);
    void DiceOverToJump();
    void jumpToNextPos();
    void enterCell(BoardCell cell);
    void postTiledEvent();
    void chessmanStopCallback();
    void endRoll();

    bool openChest();
    void receiveChestRewardCompleted(const engine::Payload& kind);
    void clearanceLevel();
    void removeSelf();
    void backLevelListLayer();

    std::string m_levelName;
    SnakeLadderLevelData* m_levelData = nullptr;
    SnakeLadderBoard m_board{0, 0};
    SnakeLadderBoardView m_view;
    engine::RefPtr<engine::TiledMap> m_map;
    engine::RefPtr<SnakeLadderChessMan> m_piece;
    engine::RefPtr<SnakeLadderLayerUpNode> m_topBar;
    engine::RefPtr<SnakeLadderRollsLayer> m_rollsLayer;
    engine::RefPtr<SnakeLadderNoRollsLayer> m_noRollsLayer;
    std::string m_savedMusic;

    BoardCell m_cell;
    int m_stepsLeft = 0;
    int m_walksThisTurn = 0;
    bool m_isIdle = true;
    /// The piece has landed and glows; the cell acts when the glow ends.
    bool m_isStopping = false;
};
