/*
 * Loads the pay table of a theme and leafs through its pages. One handler serves the buttons: the
 * tag of the pressed one either closes the table or is added to the current page.
 */
#include "machine/wins/PayTableLayer.h"

#include "machine/wins/WinPopup.h"
#include "machine/wins/WinRow.h"
#include "util/SoundEffectControl.h"

namespace {

/// Any other tag is the number of pages to turn.
constexpr int kCloseTag = 0;

// If both flags are set, seven wins.
std::size_t mostPages() {
    return winRow().sevenPayPages ? 7 : winRow().sixPayPages ? 6 : 5;
}

} // namespace

PayTableLayer* PayTableLayer::open(engine::Node* parent, const std::string& themeName) {
    auto* table = engine::loadLayoutAs<PayTableLayer>("PayTableLayer", "PayTableLayer" + themeName);
    parent->addChild(table);
    return table;
}

void PayTableLayer::bind(engine::LayoutBinder& layout) {
    layout.member("page_layer", m_pageLayer);
    bindControl(layout, "menu", m_menu);
    m_pages.resize(mostPages());
    layout.optionalMembers("node{}", m_pages, 1);
    // A layout may have fewer pages than the most possible. Dropping the empty slots lets the page
    // index run without gaps from 0 to the last.
    std::erase_if(m_pages, [](const auto& page) { return !page; });
    layout.callback("pressBtn", this, &PayTableLayer::onPressBtn);
}

void PayTableLayer::onNodeLoaded() {
    showPage(0);
    WinPopup::fitToWindow(*this);
}

void PayTableLayer::onPressBtn(engine::Node* button) {
    playClickSound();
    if (button->tag() == kCloseTag) {
        remove();
        return;
    }
    const int last = static_cast<int>(m_pages.size()) - 1;
    const int page = m_curPage + button->tag();
    // With five pages, 4 + 1 is past the last and gives 0, and 0 - 1 gives 4.
    showPage(page < 0 ? last : page > last ? 0 : page);
}

void PayTableLayer::showPage(int page) {
    m_curPage = page;
    for (engine::Node* each : m_pageLayer->children()) {
        each->setVisible(false);
    }
    if (!m_pages.empty()) {
        m_pages[static_cast<std::size_t>(page)]->setVisible(true);
    }
}
