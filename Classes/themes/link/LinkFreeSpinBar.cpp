/*
 * Keeps the count of free spins left and their total, and writes them on labels of its own bar or
 * of a panel the screen already has. open or showOn picks the labels, setCount then follows the
 * count and works out when the total grows, and close resets everything.
 */
#include "themes/link/LinkFreeSpinBar.h"

#include "engine/scene/Label.h"
#include "themes/link/LinkRound.h"

#include <string>

namespace {

constexpr const char* kLayout = "Socre_%s_MiddlebarFreesspin.ccbi";
constexpr int kCountTag = 110;
constexpr int kTotalTag = 111;
/// A rise of the count by at most this over the shown total is three more free spins.
constexpr int kMoreSpinsReach = 4;
constexpr int kMoreSpins = 3;

} // namespace

void LinkFreeSpinBar::open(engine::Node* host) {
    if (!host) {
        return;
    }
    if (!m_bar) {
        engine::Node* bar = engine::loadOptionalLayout(linkName(kLayout));
        if (!bar) {
            return;
        }
        host->addChild(bar);
        m_bar = bar;
        m_countLabel = bar->child<engine::Label>(kCountTag);
        m_totalLabel = bar->child<engine::Label>(kTotalTag);
    }
    m_bar->setVisible(true);
    setTotal(m_total);
}

void LinkFreeSpinBar::showOn(engine::Node* panel, int countTag) {
    if (!panel) {
        return;
    }
    m_panel = panel;
    m_countLabel = panel->child<engine::Label>(countTag);
}

void LinkFreeSpinBar::setCount(int count) {
    if (count > m_shownCount && isOpen()) {
        if (engine::Node* bar = m_bar.get()) {
            bar->playTimeline("freespin");
        }
        // Three more from a big scatter; the first count of a new bar raises nothing.
        if (count - m_total <= kMoreSpinsReach && m_shownCount != 0) {
            // With 8 left of a total of 10, a count of 11 is 1 over the total, so the total
            // becomes 13. A count of 15 is 5 over and leaves it at 10.
            m_total += kMoreSpins;
        }
        setTotal(m_total);
    }
    // Recorded even with no bar or label, since the next call compares its count with this one.
    m_shownCount = count;
    if (engine::Label* shown = m_countLabel.get()) {
        shown->setText(std::to_string(count));
    }
}

void LinkFreeSpinBar::setTotal(int total) {
    m_total = total;
    if (engine::Label* label = m_totalLabel.get()) {
        label->setText(std::to_string(total));
    }
}

void LinkFreeSpinBar::setVisible(bool visible) {
    if (engine::Node* bar = m_bar.get()) {
        bar->setVisible(visible);
    }
}

void LinkFreeSpinBar::close() {
    if (engine::Node* bar = m_bar.get()) {
        bar->removeFromParent();
    }
    m_bar = nullptr;
    m_panel = nullptr;
    m_countLabel = nullptr;
    m_totalLabel = nullptr;
    m_shownCount = 0;
    // A bar opened after this shows 0 until setTotal is called.
    m_total = 0;
}
