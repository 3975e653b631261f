/*
 * Sets a machine's recorded win against the thresholds of the star table, to count its stars and
 * to fill the popup. Both uses take their limits from `thresholdsOf` and compare in the same
 * strict way, so the count and the visible stars agree.
 */
#include "machine/wins/StarLayer.h"

#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tables/ShippedRecords.h"

namespace {

/// Empty for a machine that the star table lacks.
std::span<const std::int64_t> thresholdsOf(const std::string& levelKey) {
    const std::vector<StarLevelInfo>& rows = CsvUtil::sharedCsvUtil()->getVecStarLevelInfoValue();
    const auto row = std::ranges::find(rows, levelKey, &StarLevelInfo::levelName);
    if (row == rows.end()) {
        return {};
    }
    // The cap keeps `updateUI` within its arrays of five labels and stars. The span points into
    // the shared table and copies nothing, so it must not outlive the row.
    return std::span(row->vecStarWin).first(std::min(row->vecStarWin.size(), StarLayer::kStars));
}

} // namespace

StarLayer* StarLayer::create(engine::Node* owner, int levelTag) {
    auto* popup = engine::loadLayoutAs<StarLayer>("StarLayer", "Orchard_StarLayer");
    if (popup) {
        popup->setOpener(owner);
        if (levelTag != kNoTile) {
            popup->updateUI(DataCenter::SharedDataCenter()->getCsvNameByTag(levelTag, true));
        }
    }
    return popup;
}

int StarLayer::starsOf(const std::string& levelKey) {
    const std::int64_t win = DataCenter::SharedDataCenter()->getStarLevelInfo(levelKey);
    // A win equal to a threshold does not earn its star: 200 against 100, 200 and 300 gives 1.
    return static_cast<int>(std::ranges::count_if(thresholdsOf(levelKey),
                                                  [win](std::int64_t threshold) { return threshold < win; }));
}

void StarLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("highest_win", m_highestWin);
    layout.members("labStarlevel_{}", m_thresholdLabels, 1);
    layout.members("sprStarLevel_{}", m_stars, 1);
    layout.callback("button_close", this, &StarLayer::clickAndRemove);
}

void StarLayer::updateUI(const std::string& levelKey) {
    const DataCenter& state = *DataCenter::SharedDataCenter();
    const std::int64_t win = state.getStarLevelInfo(levelKey);
    m_highestWin->setText(DataCenter::changeNumToString(win));
    // A machine with fewer than five thresholds leaves the remaining labels and stars as the
    // layout made them.
    for (std::size_t star = 0; const std::int64_t threshold : thresholdsOf(levelKey)) {
        m_thresholdLabels[star]->setText(state.getStarLevelCoin(threshold, 1));
        m_stars[star++]->setVisible(threshold < win);
    }
}
