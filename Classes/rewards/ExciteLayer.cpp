/*
 * Shows a list of offers, preceded by an introduction until a stored flag says that it was passed.
 * Entering reads the flag and picks the timeline; the install button shows the list and sets the
 * flag.
 */
#include "rewards/ExciteLayer.h"

#include "rewards/RewardServices.h"
#include "rewards/TableViewLayer.h"
#include "tables/CsvUtil.h"

using namespace rewards;

namespace {

constexpr const char* kIntroducedKey = "first_click_ok_btn";

} // namespace

void ExciteLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "excite_menu", m_menu);
    layout.member("tableview_node", m_listHolder);
    layout.callback("excite_install", this, &ExciteLayer::passIntroduction);
    layout.callback("excite_close", this, &ExciteLayer::clickAndRemove);
}

void ExciteLayer::onNodeLoaded() {
    CsvUtil::sharedCsvUtil()->updateDownExciteInfo();
}

void ExciteLayer::onEnter() {
    CustomerLayer::onEnter();
    if (settings().getBool(kIntroducedKey)) {
        showList();
    } else {
        playTimeline("Default Timeline");
    }
}

void ExciteLayer::passIntroduction() {
    playClickSound();
    showList();
    storeFlag(kIntroducedKey);
}

void ExciteLayer::showList() {
    playTimeline("timeline2");
    if (m_listHolder) {
        // Entering again calls this again, so the holder is emptied first; otherwise a second list
        // would lie over the first.
        m_listHolder->removeAllChildren();
        m_listHolder->add<TableViewLayer>();
    }
}
