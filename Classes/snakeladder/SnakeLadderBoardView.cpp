/*
 * Draws a board inside a scroll window and moves the window with the play. show comes after bind
 * and before the rest, since it stores the map and window that the other methods use unchecked.
 * keepInView scrolls only when a row is not fully visible, and each scroll event runs
 * placeRewardMarker, which moves the prize marker between its home and the board.
 */
#include "snakeladder/SnakeLadderBoardView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TiledMap.h"
#include "engine/ui/ScrollView.h"
#include "snakeladder/SnakeLadderChessMan.h"
#include "snakeladder/SnakeLadderPopup.h"
#include "util/GlobalConstants.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Higher values are drawn on top, so pieces cover snakes, snakes cover ladders, and numbers lie
// lowest.
enum MapZ { kNumberZ = 10, kChestZ, kLadderZ, kSnakeZ, kPieceZ };

constexpr int kMarkerMoveTag = 238;
constexpr float kMarkerMoveSeconds = 0.1f;

/// Clockwise from straight up.
float bearing(Vec2 direction) {
    // x comes first in atan2, so that straight up is 0 and right is 90.
    return std::atan2(direction.x, direction.y) * 180 / g_pi;
}

} // namespace

void SnakeLadderBoardView::bind(engine::LayoutBinder& layout) {
    layout.member("tiledmapnode", m_area);
    layout.member("boxpos", m_marker);
}

void SnakeLadderBoardView::show(engine::TiledMap& map, const SnakeLadderBoard& board) {
    m_map = &map;
    m_window = snake::addScrollView(m_area, true);
    m_window->setBounces(false);
    // Dragging stays off until allowDragging is called.
    m_window->setTouchEnabled(false);
    m_window->container()->addChild(m_map);
    // The content is as wide as the window, which leaves only vertical scrolling.
    m_window->setContentSize({m_window->width(), map.height()});
    if (engine::TiledMap::TileLayer* properties = map.layer(SnakeLadderBoard::kPropertyLayer)) {
        properties->visible = false;
    }
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            addCell(board, {row, column});
        }
    }

    if (m_marker) {
        m_marker->addChild(engine::loadLayout("SnakeLadder/SnakeLadder_jiesuanjinbiguang.ccbi"));
        // Saved before the first placeRewardMarker, which moves the marker. The scroll callback is
        // set only when there is a marker, as placeRewardMarker uses it unchecked.
        m_markerHome = m_marker->position();
        m_window->onScroll([this] { placeRewardMarker(); });
        placeRewardMarker();
    }
}

Vec2 SnakeLadderBoardView::centreOf(BoardCell cell) const {
    const engine::Size tile = m_map->tileSize();
    // With tiles 80 wide, column 2 has its centre at 200.
    return {(static_cast<float>(cell.column) + 0.5f) * tile.width,
            (static_cast<float>(cell.row) + 0.5f) * tile.height};
}

void SnakeLadderBoardView::addPiece(engine::Node* piece) const {
    m_map->addChild(piece, kPieceZ);
}

void SnakeLadderBoardView::addCell(const SnakeLadderBoard& board, BoardCell cell) const {
    const auto place = [&](engine::Node* node, MapZ z) {
        node->setPosition(centreOf(cell));
        m_map->addChild(node, z);
    };
    // The start cell is number 1 and gets no label; the next one shows 1.
    if (const int number = board.numberOf(cell) - 1; number > 0) {
        place(engine::create<engine::BitmapLabel>(std::to_string(number), "SnakeLadder/font/ditubianhao.fnt"),
              kNumberZ);
    }
    const CellKind kind = board.kindOf(cell);
    if (kind == CellKind::Chest) {
        place(engine::create<Sprite>("image/snakeladder_suijijiang.png"), kChestZ);
    } else if (kind == CellKind::Ladder) {
        addLadderIcon(centreOf(cell), centreOf(board.endOf(cell)));
    } else if (kind == CellKind::Snake) {
        addSnakeIcon(centreOf(cell), centreOf(board.endOf(cell)),
                     board.propertiesOf(cell)["image_num"].toString());
    }
}

void SnakeLadderBoardView::addLadderIcon(Vec2 foot, Vec2 top) const {
    auto* ladder = engine::create<Sprite>("image/snakeladder_tizixia.png");
    auto* head = engine::create<Sprite>("image/snakeladder_tizishang.png");
    float built = ladder->height();
    const auto stack = [&](Sprite* piece) {
        piece->setAnchor({0, 0});
        piece->setPosition(0, built);
        ladder->addChild(piece);
        built += piece->height();
        return piece->height() > 0;
    };
    // Middle pieces are added until the ladder with its head reaches the top cell. With foot and
    // head 40 high, middles 30 and a distance of 150, three middles make it 170. A piece without
    // height ends the loop, which would otherwise never finish.
    while (built + head->height() < foot.distanceTo(top) &&
           stack(engine::create<Sprite>("image/snakeladder_tizizhong.png"))) {
    }
    stack(head);

    // This point of the bottom piece sits on the foot cell's centre, and the stacked pieces turn
    // with it as its children.
    ladder->setAnchor({0.5f, 0.2f});
    ladder->setPosition(foot);
    ladder->setRotation(bearing(top - foot));
    m_map->addChild(ladder, kLadderZ);
}

void SnakeLadderBoardView::addSnakeIcon(Vec2 head, Vec2 tail, const std::string& picture) const {
    auto* body = engine::create<Sprite>("image/snakeladder_she_" + picture + ".png");
    // Pins the picture near its upper end to the head cell. It is mirrored and turned but not
    // stretched, so image_num has to name a picture of fitting length.
    body->setAnchor({0.5f, 0.92f});
    body->setPosition(head);
    body->setScaleX(tail.x < head.x ? -1 : 1);
    body->setRotation(bearing(head - tail));
    m_map->addChild(body, kSnakeZ);
}

bool SnakeLadderBoardView::TestingTiledisInView(int row) const {
    constexpr float kSlack = 0.5f;
    // The offset goes negative as the view moves up: at -200, row 3 of 80-high rows starts at 40.
    // The slack keeps a row that lies on the window's edge from failing through rounding.
    const float bottom = m_window->offset().y + static_cast<float>(row) * m_map->tileSize().height;
    return bottom >= -kSlack && bottom + m_map->tileSize().height <= m_window->height() + kSlack;
}

void SnakeLadderBoardView::MoveView(int row) const {
    const float rowHeight = m_map->tileSize().height;
    const Vec2 from = m_window->offset();
    // Puts the row at the window's bottom, but stops at the map's top. With an 800-high map, a
    // 400-high window and 80-high rows, row 2 gives -160 and row 8 gives -400. From offset 0 the
    // scroll to row 2 lasts two hops, one for each row.
    const float target = -std::min(static_cast<float>(row) * rowHeight, m_map->height() - m_window->height());
    m_window->scrollTo({from.x, target},
                       std::abs(from.y - target) / rowHeight * SnakeLadderChessMan::hopSeconds());
}

void SnakeLadderBoardView::keepInView(int row) const {
    if (!TestingTiledisInView(row)) {
        MoveView(row);
    }
}

void SnakeLadderBoardView::allowDragging() const {
    m_window->setTouchEnabled(true);
}

/// The prize waits beside the board until the last cell has scrolled into the window.
void SnakeLadderBoardView::placeRewardMarker() const {
    const int topRow = m_map->rows() - 1;
    const Vec2 target = TestingTiledisInView(topRow)
                            ? m_marker->parent()->toLocal(m_map->toWorld(centreOf({topRow, 0})))
                            : m_markerHome;
    // Scrolling calls this again and again; without the stop, several moves would pull at the
    // marker at once.
    m_marker->stopAction(kMarkerMoveTag);
    m_marker->run(act::moveTo(kMarkerMoveSeconds, target), kMarkerMoveTag);
}
