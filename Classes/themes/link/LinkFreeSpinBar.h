#pragma once

#include "engine/layout/Layout.h"

namespace engine {
class Label;
}

/// The free spins' own bar on a link machine's screen: "Socre_%s_MiddlebarFreesspin.ccbi" read into
/// "winMoney", with the free spins left (child 110) and their total (child 111). A rise of the count by at
/// most four over the total is three more free spins (a big scatter's), which the total shows. A screen that
/// shows the count elsewhere keeps it on that label (`showOn`). Keep it as a member of the screen.
class LinkFreeSpinBar {
public:
    /// Reads the bar into `host` once and shows it, with the total; nothing for a null host or without the
    /// layout.
    void open(engine::Node* host);
    /// Counts on the label `countTag` of a node the screen already has (the pools' panel, say) instead of on
    /// a bar of its own: the count and the total keep as on the bar, which plays nothing; `close` leaves
    /// the node. Nothing for a null node.
    void showOn(engine::Node* panel, int countTag);
    /// The free spins left: a count above the one shown plays the bar's "freespin", and raises the total by
    /// three when it came from three more; the first count of a new bar raises nothing.
    void setCount(int count);
    /// The total, as it stands; shown when the bar is open.
    void setTotal(int total);
    void setVisible(bool visible);
    /// Forgets the count shown, so that the next count raises nothing; the total stays.
    void restartCount() { m_shownCount = 0; }
    /// Takes the bar away and forgets what it showed.
    void close();

    bool isOpen() const { return m_bar || m_panel; }
    engine::Node* node() const { return m_bar.get(); }
    int shownCount() const { return m_shownCount; }
    int total() const { return m_total; }

private:
    engine::WeakPtr<engine::Node> m_bar;
    /// The node counted on, when the bar is not its own.
    engine::WeakPtr<engine::Node> m_panel;
    engine::WeakPtr<engine::Label> m_countLabel;
    engine::WeakPtr<engine::Label> m_totalLabel;
    int m_shownCount = 0;
    int m_total = 0;
};
