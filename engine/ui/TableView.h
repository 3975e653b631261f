// A scrolling list, top down or left to right, that keeps only the cells in view.
#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int cellCount(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    /// Makes the cell that comes into view. The table puts its position at the bottom left of its place.
    virtual Node* makeCell(TableView& table, int index) = 0;
    virtual void onCellTapped(TableView&, int /*index*/) {}
};

class TableView : public ScrollView {
public:
    /// The source must outlive the table; usually it is the table's parent. Call `reload` once it is ready.
    TableView(TableSource* source, Size viewSize, Direction direction = Direction::Vertical);

    /// Asks the source for everything again, keeping the distance scrolled from the start as far as it can.
    void reload();
    void reloadCell(int index);
    /// Null while the cell is out of view.
    Node* cellAt(int index) const;
    void scrollToCell(int index);

    void onTouchEnded(const Touch& touch) override;

private:
    void didScroll() override;
    bool isVertical() const { return direction() != Direction::Horizontal; }
    int count() const { return static_cast<int>(m_edges.size()) - 1; }
    float scrolled() const;
    void setScrolled(float distance);
    int indexAt(float distance) const;
    void showCell(int index);

    TableSource* m_source;
    /// Where each cell starts, and the last one ends, measured from the start of the list.
    std::vector<float> m_edges{0};
    std::map<int, RefPtr<Node>> m_cells;
};

} // namespace engine
