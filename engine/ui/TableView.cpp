/*
 * Lays cells out along running edges and keeps nodes only for those in view. `reload` measures
 * every cell and restores the scrolled distance; that move, like any other, reaches `didScroll`,
 * which drops cells that left and has the source make those that entered.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableSource* source, Size viewSize, Direction direction)
    : ScrollView(viewSize, direction), m_source(source) {}

// Distance from the start of the list, whichever way it runs. With a lowest y of -200, an offset
// of -150 is 50 down from the top.
float TableView::scrolled() const {
    return isVertical() ? offset().y - minOffset().y : -offset().x;
}

void TableView::setScrolled(float distance) {
    setOffset(clamped(isVertical() ? Vec2{0, minOffset().y + distance} : Vec2{-distance, 0}));
}

// With edges 0, 40 and 100, a distance of 40 gives cell 1, a negative one -1, and 100 or more
// gives 2, the cell count; callers must bound the result.
int TableView::indexAt(float distance) const {
    return static_cast<int>(std::ranges::upper_bound(m_edges, distance) - m_edges.begin()) - 1;
}

void TableView::reload() {
    // Read before the edges and content size change, as the vertical distance depends on the old
    // height.
    const float distance = scrolled();
    for (const auto& [index, cell] : std::exchange(m_cells, {})) {
        container()->removeChild(cell);
    }
    m_edges = {0};
    for (int index = 0, total = m_source->cellCount(*this); index < total; ++index) {
        const Size cell = m_source->cellSize(*this, index);
        m_edges.push_back(m_edges.back() + (isVertical() ? cell.height : cell.width));
    }
    setContentSize(isVertical() ? Size{width(), m_edges.back()} : Size{m_edges.back(), height()});
    setScrolled(distance);
}

// Replaces the node only: the edges stay, so a cell whose size has changed needs `reload`.
void TableView::reloadCell(int index) {
    if (const auto shown = m_cells.extract(index)) {
        container()->removeChild(shown.mapped());
        showCell(index);
    }
}

Node* TableView::cellAt(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void TableView::scrollToCell(int index) {
    setScrolled(m_edges[static_cast<std::size_t>(std::clamp(index, 0, count()))]);
}

void TableView::showCell(int index) {
    Node* cell = m_source->makeCell(*this, index);
    // Stored even when null, so that `didScroll` does not ask the source again at each step.
    m_cells[index] = cell;
    if (cell) {
        const auto at = static_cast<std::size_t>(index);
        // Edges run down from the top but positions up from the bottom: with edges 0, 40 and 100,
        // cell 0 sits at 60.
        cell->setPosition(isVertical() ? Vec2{0, m_edges.back() - m_edges[at + 1]} : Vec2{m_edges[at], 0});
        container()->addChild(cell);
    }
}

void TableView::didScroll() {
    // Keeps out a cell that only touches the far edge: with cells of 50 in a view of 100, 99.5
    // gives cell 1, not 2.
    constexpr float kSliver = 0.5f;
    const int first = std::max(0, indexAt(scrolled()));
    const int last =
        std::min(count() - 1, indexAt(scrolled() + (isVertical() ? height() : width()) - kSliver));
    std::erase_if(m_cells, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first > last;
        if (outOfView) {
            container()->removeChild(entry.second);
        }
        return outOfView;
    });
    for (int index = first; index <= last; ++index) {
        if (!m_cells.contains(index)) {
            showCell(index);
        }
    }
}

void TableView::onTouchEnded(const Touch& touch) {
    // Read first, because the base method clears the touching flag.
    const bool tapped = isDragging() && !wasDragged();
    ScrollView::onTouchEnded(touch);
    const Vec2 point = container()->toLocal(touch.location);
    const int index = indexAt(isVertical() ? m_edges.back() - point.y : point.x);
    if (tapped && index >= 0 && index < count()) {
        m_source->onCellTapped(*this, index);
    }
}

} // namespace engine
