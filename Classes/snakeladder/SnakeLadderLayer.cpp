/*
 * Runs a board's turns as a chain of messages and animation callbacks. kRoll draws and stores the
 * points, kRollShown starts the hops, and the last hop or walk makes the piece glow. When the glow
 * ends, the cell pays, the roll is closed and kNextTurn offers another roll, at once or after a
 * chest's popup reports kChestDone. m_isIdle is false from the draw until the next offer or the
 * clearance, and bars a second roll and leaving meanwhile. Position is saved ahead of each
 * animation, so the level data may be further on than the piece on screen.
 */
#include "snakeladder/SnakeLadderLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/TiledMap.h"
#include "net/UserBehaviorAnalyze.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderRewardPopups.h"
#include "snakeladder/SnakeLadderRollPopups.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

#include <limits>

using std::to_string;

namespace {

constexpr int kRollsZ = 1;
constexpr int kTopBarZ = 2;
constexpr int kTopBarTag = 2;
/// Ends a turn on a board whose ladders and snakes lead in a circle.
constexpr int kMostWalksInATurn = 16;

UserBehaviorAnalyze& reports() {
    return *DataCenter::SharedDataCenter()->getUserBehaviorAnalyze();
}

std::string cellText(BoardCell cell) {
    return fmt::sprintf("(%d, %d)", cell.row, cell.column);
}

std::string diceLeft() {
    return to_string(snakeLadder().getDiceNum());
}

} // namespace

// Each part is made only if the one before it succeeded, so an unknown board or a failed load
// gives null and never a half-filled layer.
SnakeLadderLayer* SnakeLadderLayer::createLayer(const std::string& board) {
    SnakeLadderLevelData* levelData = snakeLadder().getLevelData(board);
    auto* map = levelData ? engine::create<engine::TiledMap>(SnakeLadderBoard::mapFileOf(board)) : nullptr;
    auto* piece = map ? engine::create<SnakeLadderChessMan>() : nullptr;
    auto* layer =
        piece ? engine::loadLayoutAs<SnakeLadderLayer>("SnakeLadderLayer", "SnakeLadder/SnakeLadderLayer")
              : nullptr;
    if (layer) {
        layer->m_levelName = board;
        layer->m_levelData = levelData;
        layer->m_map = map;
        layer->m_piece = piece;
        layer->m_board = SnakeLadderBoard::from(*map);
    }
    return layer;
}

void SnakeLadderLayer::onEnter() {
    CustomerLayer::onEnter();
    observe(SnakeMessage::kNextTurn, &SnakeLadderLayer::showRollorNoRollLayer);
    observe(SnakeMessage::kHideRolls, &SnakeLadderLayer::hideRollsLayer);
    observe(SnakeMessage::kRoll, &SnakeLadderLayer::Dice);
    observe(SnakeMessage::kRollShown, &SnakeLadderLayer::DiceOverToJump);
    observe(SnakeMessage::kRemoveNoRolls, &SnakeLadderLayer::removeNoRollsLayer);
    observe(SnakeMessage::kCloseBoard, &SnakeLadderLayer::removeSelf);
    observe(SnakeMessage::kBackToList, &SnakeLadderLayer::backLevelListLayer);
    observe(SnakeMessage::kChestDone, &SnakeLadderLayer::receiveChestRewardCompleted);
    observe(SnakeMessage::kPieceStopped, &SnakeLadderLayer::chessmanStopCallback);

    // Kept so that onExit() can bring back the music that played before the board.
    m_savedMusic = sound().getCurrentMusic();
    sound().playBackgroudMusic("snakeladderbg.mp3");
    // Once the map has been placed it has a parent, so entering the scene again keeps the board
    // and piece as they are.
    if (!m_map->parent()) {
        initLevel();
    }
    snake::reportClick({{"ui", "PlayLayer"}, {"board", m_levelName}, {"RollLeft", diceLeft()}});
}

void SnakeLadderLayer::onExit() {
    unobserveAll();
    sound().playBackgroudMusic(m_savedMusic);
}

void SnakeLadderLayer::initLevel() {
    m_view.show(*m_map, m_board);

    const BoardCell saved{m_levelData->getNumber(SnakeLadderLevelData::kRowKey),
                          m_levelData->getNumber(SnakeLadderLevelData::kColumnKey)};
    // A pending roll starts over from the cell where it was drawn, because enterCell() saves every
    // hop. If a roll of 4 stops after 2 hops, the level data holds the second cell; starting there
    // with the same 4 would carry the piece 2 cells too far.
    const BoardCell start = snakeLadder().getLastDiceNum() > 0 ? snakeLadder().getLastCell() : saved;
    // A saved cell that is not on this board falls back to the default cell.
    m_cell = m_board.contains(start) ? start : BoardCell{};
    m_piece->setPosition(m_view.centreOf(m_cell));
    m_view.addPiece(m_piece);
    m_view.MoveView(m_cell.row);
    showRollorNoRollLayer();

    m_topBar = SnakeLadderLayerUpNode::createNode();
    if (m_topBar) {
        m_topBar->setPosition(BaseUtil::screenW() / 2, BaseUtil::screenH());
        addChild(m_topBar, kTopBarZ, kTopBarTag);
    }
    // Comes after the top bar is made, since flushUpUICoin() does nothing without one.
    flushUpUICoin();
}

void SnakeLadderLayer::flushUpUICoin() {
    if (m_topBar) {
        m_topBar->setClearanceReward(m_levelData->reward(snakeLadder().getDangWei()));
    }
}

void SnakeLadderLayer::showRollorNoRollLayer() {
    // Marks the end of the previous turn: from here Dice() accepts a roll and the board may be
    // left.
    m_isIdle = true;
    if (snakeLadder().getDiceNum() < 1) {
        // This can run again while the layer is still open, for instance on another kNextTurn, and
        // must not stack a second one.
        if (!m_noRollsLayer) {
            m_noRollsLayer = SnakeLadderNoRollsLayer::open(this);
        }
        return;
    }
    if (!m_rollsLayer) {
        m_rollsLayer = SnakeLadderRollsLayer::open(this);
    }
    if (m_rollsLayer) {
        m_rollsLayer->setZOrder(kRollsZ);
        m_rollsLayer->offerRoll();
    }
}

void SnakeLadderLayer::hideRollsLayer() {
    if (m_rollsLayer) {
        m_rollsLayer->setVisible(false);
    }
}

void SnakeLadderLayer::removeNoRollsLayer() {
    // The member is emptied as well, so that the next turn without dice can open a new layer.
    removeChild(std::exchange(m_noRollsLayer, nullptr));
    m_view.allowDragging();
}

// ---- A turn.

void SnakeLadderLayer::Dice(const engine::Payload& forcedPoints) {
    // Drops a roll request that comes during a turn, or while no rolls layer is there to show it.
    if (!m_isIdle || !m_rollsLayer) {
        return;
    }
    // Points in the message come first, then a pending roll, then a fresh draw. With none in the
    // message, 4 pending and 2 drawn, the points are 4, so an interrupted roll cannot be changed
    // by starting again.
    const int forced = forcedPoints.asInt() > 0 ? forcedPoints.asInt() : snakeLadder().getLastDiceNum();
    const int drawn = m_board.drawPoints(m_cell, *m_levelData);
    const int points = forced > 0 ? forced : drawn;
    m_stepsLeft = m_board.stepsFor(m_cell, points);
    // The points allow no step from here. The pending roll is cleared and a new one offered, and
    // no die is spent, because only endRoll() takes one.
    if (m_stepsLeft < 1) {
        snakeLadder().setLastedDiceNum(0);
        showRollorNoRollLayer();
        return;
    }

    m_isIdle = false;
    m_walksThisTurn = 0;
    // The start first, so that a roll is never pending without it.
    snakeLadder().setLastedRowCol(m_cell.row, m_cell.column);
    snakeLadder().setLastedDiceNum(points);
    reports().insertSnakeRollInfo("diceNum", to_string(m_stepsLeft));
    reports().insertSnakeRollInfo("from", cellText(m_cell));
    m_rollsLayer->showRoll(points);
}

void SnakeLadderLayer::DiceOverToJump() {
    hideRollsLayer();
    if (m_stepsLeft > 0) {
        playTimeline("paomadeng");
        jumpToNextPos();
    }
}

void SnakeLadderLayer::jumpToNextPos() {
    // Counted down before the hop, so the callback sees what remains: 3 steps leave 2, 1 and then
    // 0, and the third landing goes on to the cell's event.
    --m_stepsLeft;
    enterCell(m_board.next(m_cell));
    m_piece->jumpToPos(m_view.centreOf(m_cell), [this] {
        if (m_stepsLeft > 0) {
            jumpToNextPos();
        } else {
            postTiledEvent();
        }
    });
}

// Moves the position everywhere but on the piece itself: in memory, in the saved level and in the
// view. The caller starts the animation afterwards.
void SnakeLadderLayer::enterCell(BoardCell cell) {
    m_cell = cell;
    m_levelData->setValueForKey(SnakeLadderLevelData::kRowKey, cell.row);
    m_levelData->setValueForKey(SnakeLadderLevelData::kColumnKey, cell.column);
    m_levelData->flushLevelData();
    m_view.keepInView(cell.row);
}

/// The piece has landed. A ladder or a snake takes it on at once; any other cell acts after the glow.
void SnakeLadderLayer::postTiledEvent() {
    const CellKind kind = m_board.kindOf(m_cell);
    // The count rises only on a ladder or a snake, because the tests before it cut the condition
    // short. Sixteen walks are made; a seventeenth makes the piece stop and glow where it is, and
    // such a cell pays nothing.
    if ((kind != CellKind::Ladder && kind != CellKind::Snake) || ++m_walksThisTurn > kMostWalksInATurn) {
        m_isStopping = true;
        m_piece->glow();
        return;
    }
    if (kind == CellKind::Snake) {
        // Counted while m_cell is still the snake's starting cell; the next step replaces it with
        // the end.
        m_board.countBite(m_cell, *m_levelData);
    }
    enterCell(m_board.endOf(m_cell));
    const auto walk =
        kind == CellKind::Ladder ? SnakeLadderChessMan::Walk::Ladder : SnakeLadderChessMan::Walk::Snake;
    // Lands in this method again, so a ladder that ends on a snake goes straight on, and one that
    // ends on a chest stops there and opens it.
    m_piece->moveToPos(m_view.centreOf(m_cell), walk, [this] { postTiledEvent(); });
}

void SnakeLadderLayer::chessmanStopCallback() {
    // The glow is the piece's layout's, which comes with the event: only the end of the one asked for acts.
    if (!std::exchange(m_isStopping, false)) {
        return;
    }
    stopAllActions();
    const CellKind kind = m_board.kindOf(m_cell);
    bool chestShows = false;
    {
        // What the cell pays is stored with the end of the roll: a kill in between would play the roll
        // again from its start, and pay it twice, or leave the piece on a final cell that never clears.
        const RewardMarks::Paying paying({});
        chestShows = kind == CellKind::Chest && openChest();
        endRoll();
        if (kind == CellKind::Final) {
            clearanceLevel();
        }
    }
    // Posted once the block above has closed the payment. A chest with a popup starts the next
    // turn through kChestDone instead, and a final cell starts none.
    if (kind != CellKind::Final && !chestShows) {
        engine::post(SnakeMessage::kNextTurn);
    }
}

// Clears the pending roll and spends its die. The report is sent last, so it carries the stock
// after the die is gone and the cell where the piece came to rest.
void SnakeLadderLayer::endRoll() {
    snakeLadder().setLastedDiceNum(0);
    addRollNum(-1, snakeLadder().config().chestGiveDiceNumIsOverflow);
    reports().insertSnakeRollInfo("rollLeft", diceLeft());
    reports().insertSnakeRollInfo("to", cellText(m_cell));
    reports().sendSnakeRoll();
}

// ---- Prizes.

/// Whether a popup now shows the prize.
bool SnakeLadderLayer::openChest() {
    const auto [kind, amount] = m_board.drawChest(m_cell);
    const int tier = snakeLadder().getDangWei();
    if (kind == ChestKind::Coins) {
        // A share of the tier's base reward, without the increases collected so far: 25 percent of
        // a base of 2000 is 500 coins, whatever the top bar shows.
        const std::int64_t coins = percentOf(m_levelData->baseReward(tier), amount);
        snake::reportClick({{"rewardType", "Coin"}, {"rewardNum", to_string(coins)}});
        if (auto* popup = SnakeLadderChestCoinRewardLayer::open(parent())) {
            popup->setCoinNum(coins);
            return true;
        }
    } else if (kind == ChestKind::Increase) {
        // Added up to the most that the board's number holds, so that many chests never wrap it below none.
        const std::int64_t increase =
            std::int64_t{m_levelData->getNumber(SnakeLadderLevelData::kIncreaseKey)} + amount;
        m_levelData->setValueForKey(
            SnakeLadderLevelData::kIncreaseKey,
            static_cast<int>(std::min<std::int64_t>(increase, std::numeric_limits<int>::max())));
        m_levelData->flushLevelData();
        snake::reportClick({{"rewardType", "Increase"}, {"rewardNum", to_string(amount)}});
        if (auto* popup = SnakeLadderChestIncreaseRewardLayer::open(parent())) {
            // The popup gets the whole clearance reward with the new increase in it, not the
            // percentage just won: a base of 1000 with 20 collected shows 1200.
            popup->setIncreaseNum(m_levelData->reward(tier));
            return true;
        }
    } else if (kind == ChestKind::Dice) {
        snake::reportClick({{"rewardType", "Dice"}, {"rewardNum", to_string(amount)}});
        if (auto* popup = SnakeLadderChestRollRewardLayer::open(parent())) {
            popup->setRollNum(amount);
            return true;
        }
    } else {
        snake::reportClick({});
    }
    // No popup will report back, so false tells the caller to start the next turn itself.
    return false;
}

void SnakeLadderLayer::receiveChestRewardCompleted(const engine::Payload& kind) {
    // Only an increase changes the clearance reward on the top bar; coins and dice leave it as it
    // was.
    if (static_cast<ChestKind>(kind.asInt()) == ChestKind::Increase) {
        flushUpUICoin();
    }
    engine::post(SnakeMessage::kNextTurn);
}

void SnakeLadderLayer::clearanceLevel() {
    // No further turn follows a final cell, so the board is freed here for removeSelf() and
    // backLevelListLayer().
    m_isIdle = true;
    const std::int64_t coins = m_levelData->reward(snakeLadder().getDangWei());
    if (auto* popup = SnakeLadderClearanceLayer::open(parent())) {
        popup->setCoinNum(coins);
    }
    snake::reportClick({{"complete", m_levelName},
                        {"increase", to_string(m_levelData->getNumber(SnakeLadderLevelData::kIncreaseKey))},
                        {"rewardNum", to_string(coins)},
                        {"rollLeft", diceLeft()}});
    // The last board in the config's list also reports the reward for the whole set.
    if (m_levelName == snakeLadder().config().levelList.back()) {
        snake::reportClick({{"completed", "Snake"},
                            {"rollLeft", diceLeft()},
                            {"rewardNum", to_string(snakeLadder().allBoardsReward())}});
    }
    // Comes last, after the reward and the increase have been read from the level data for the
    // popup and the reports.
    snakeLadder().clearBoard(m_levelName);
}

// ---- Leaving.

void SnakeLadderLayer::removeSelf() {
    // A request during a turn is dropped, not kept for later.
    if (m_isIdle) {
        removeFromParent();
    }
}

void SnakeLadderLayer::backLevelListLayer() {
    if (m_isIdle) {
        // The list takes this layer's place under the same parent, so it is added before the layer
        // leaves.
        addSnakeLadderLevelListLayer(parent());
        removeFromParent();
    }
}
