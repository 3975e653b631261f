/*
 * Turns the list's slot through the apps of the shared promotion record, one uninstalled app at a
 * time. `start` checks the conditions, makes the first turn at once and schedules the later ones
 * on the list. Each turn moves the record's `currentIndex`, swaps the tile in the holder and ends
 * the timer when nothing is left to turn to. A tap finds its app through that same index.
 * `setPlace` has to come before the first tile, because the slot's position is worked out from it
 * only once.
 */
#include "lobby/list/PromotionSlot.h"

#include "engine/io/Files.h"
#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "util/JniGameForAndroidNS.h"

#include <algorithm>

namespace {

// Hands out a reference, so the index that a turn moves stays in the shared record for the next
// turn and for the tap.
DownloadCsvInfoTag& promotion() {
    return CsvUtil::sharedCsvUtil()->getPromotionInfo();
}

/// The slot lives on the first page of the list only.
bool isFirstPage() {
    return lobby::gameState().lobby.lobbyListMode == 0;
}

// An app beyond the end of the stored bits counts as not installed.
bool isInstalled(const DownloadCsvInfoTag& record, std::size_t app) {
    return app < record.installedBits.size() && record.installedBits[app];
}

} // namespace

void PromotionSlot::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("Prom", m_menu);
    layout.optionalMember("Prom_Node", m_holder);
}

void PromotionSlot::displayPromStatus() {
    start(true);
}

void PromotionSlot::enablePromBtn() {
    start(false);
}

void PromotionSlot::start(bool askInstalled) {
    if (!m_holder || !lobby::mayPromoteOtherGames()) {
        return;
    }
    if (askInstalled) {
        CsvUtil::sharedCsvUtil()->updateDownPromFileInfo();
    }
    // Copied only after the update above, so the checks below see the fresh record.
    const DownloadCsvInfoTag record = promotion();
    if (lobby::hasEverBought() && record.forceFlag == 0) {
        return;
    }
    // The apps' archives are all on the device once their version is stored.
    if (record.flag == 1 && !m_running && record.version == lobby::settings().getInt(kPromMd5Key, 0)) {
        showIf(m_menu, true);
        m_running = true;
        changePromPic();
        m_list.schedule(this, &PromotionSlot::changePromPic, kInterval);
    }
}

void PromotionSlot::stop() {
    m_list.unschedule(this, &PromotionSlot::changePromPic);
}

// A layout without the menu counts as not shown.
bool PromotionSlot::isShown() const {
    return m_menu && m_menu->isVisible();
}

void PromotionSlot::hide() {
    showIf(m_menu, false);
}

void PromotionSlot::changePromPic() {
    DownloadCsvInfoTag& record = promotion();
    const std::size_t apps = record.ccbNames.size();
    if (apps == 0 || !m_holder) {
        hide();
        stop();
        return;
    }
    // Each app is tried once in a turn; the installed and those without a layout are passed over.
    for (std::size_t tried = 0; tried < apps; ++tried) {
        // Moves on before looking, and wraps: with 3 apps, index 2 becomes (2 + 1) % 3 = 0.
        record.currentIndex = static_cast<int>((static_cast<std::size_t>(record.currentIndex) + 1) % apps);
        const auto app = static_cast<std::size_t>(record.currentIndex);
        // Has to be read before the holder is emptied on the next line.
        const bool hadContent = m_holder->child(kContentTag) != nullptr;
        m_holder->removeAllChildren();

        std::size_t installed = 0;
        for (std::size_t index = 0; index < apps; ++index) {
            installed += isInstalled(record, index) ? 1 : 0;
        }
        const std::size_t notInstalled = apps - installed;
        if (notInstalled == 0 || !isFirstPage()) {
            hide();
            stop();
            return;
        }
        // With a single app left there is nothing to turn to, so the timer ends, but this turn
        // still goes on to show that app.
        if (notInstalled == 1) {
            stop();
        }
        if (isInstalled(record, app)) {
            continue;
        }
        if (m_missingFiles >= static_cast<int>(notInstalled)) {
            stop();
            m_missingFiles = 0;
            return;
        }
        const std::string layoutFile = record.ccbNames[app];
        if (!engine::Files::isFile(engine::Files::shared().writablePath() + layoutFile)) {
            ++m_missingFiles;
            hide();
            continue;
        }
        showIf(m_menu, true);
        addPromCCB("Prom_" + record.zipNames[app], layoutFile);
        // Done once, or the columns would move right again with every tile. With the first column
        // at 100 and a tile 300 wide, the slot's x is 100 + 150 + 52 = 302 and the columns move by
        // 352.
        if (!hadContent && !m_laidOut) {
            m_laidOut = true;
            const engine::Vec2 place{m_firstColumnX + m_contentSize.width / 2 + kGap, m_y};
            m_holder->setPosition(place);
            if (m_menu) {
                m_menu->setPosition(place);
            }
            if (m_makeRoom) {
                m_makeRoom(m_contentSize.width + kGap);
            }
        }
        return;
    }
}

void PromotionSlot::addPromCCB(const std::string& nodeName, const std::string& layoutFile) {
    if (!isFirstPage()) {
        return;
    }
    if (NormalLevelLayer* tile = NormalLevelLayer::create(&m_list, layoutFile, nodeName, kContentTag)) {
        m_holder->addChild(tile, 0, kContentTag);
        // `changePromPic` lays the slot out from this size, so the tile has to be made first.
        m_contentSize = tile->size();
    }
}

void PromotionSlot::levelButton(engine::Node* sender) {
    playClickSound();
    const DownloadCsvInfoTag& record = promotion();
    const auto app = static_cast<std::size_t>(record.currentIndex);
    // A negative index turns into a huge one in the cast and fails the bounds check, as does an
    // empty list.
    if (sender && sender->tag() == kButtonTag && app < record.trackerIds.size()) {
        JniGameForAndroidNS::promAction(record.trackerIds[app]);
    }
}
