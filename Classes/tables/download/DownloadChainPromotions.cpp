// The three stages that promote other apps. Their tables are fetched at every launch; the version decides
// only whether the pictures and archives are fetched again.

#include "engine/core/Notifications.h"
#include "tables/download/DownloadChain.h"
#include "tables/download/DownloadedTables.h"
#include "util/FeatureCalls.h"

void DownloadChain::startPushExciteCsv() {
    fetchForMarket(DownloadKind::ExciteTable);
}

// Sets m_entry and starts the stage's chain of fetches. When the device already holds this
// version, m_entry starts at count, so fetchEntry finds nothing left and the stage goes straight
// to its closing steps. With two entries and an old version it starts at 0 and fetches both. With
// no entries fetchNext isn't called, so the version isn't stored and no further stage is started
// from here.
void DownloadChain::startEntries(std::size_t count, ControlStage stage, void (DownloadChain::*fetchNext)()) {
    if (count > 0) {
        m_entry = isCurrent(stage) ? count : 0;
        (this->*fetchNext)();
    }
}

bool DownloadChain::fetchEntry(DownloadCsvInfoTag& info, const std::vector<std::string>& names,
                               DownloadKind kind, std::string_view prefix, std::string_view extension) {
    // m_entry is the index of the file to request now. With names "a" and "b" and m_entry at 1,
    // the excite stage requests "Excite_b.png"; at 2 it falls through. The flag stays 0 while
    // files are outstanding and becomes 1 once the last has arrived.
    if (m_entry < names.size()) {
        info.flag = 0;
        fetch(kind, kCommonFolder, std::string(prefix) + names[m_entry] + std::string(extension));
        return true;
    }
    info.flag = 1;
    return false;
}

void DownloadChain::downExciteCsvOk() {
    m_tables.parseDownExciteCsv(fileOf(DownloadKind::ExciteTable));
    startEntries(m_tables.exciteInfo.pictureNames.size(), ControlStage::Excite,
                 &DownloadChain::fetchExcitePicture);
}

void DownloadChain::fetchExcitePicture() {
    DownloadCsvInfoTag& info = m_tables.exciteInfo;
    if (fetchEntry(info, info.pictureNames, DownloadKind::ExcitePicture, "Excite_", ".png")) {
        return;
    }
    // The version is stored only after the last picture. Stored earlier, an interrupted run would
    // pass for complete at the next launch and the rest would not be fetched.
    storeVersion(ControlStage::Excite);
    engine::post(kEnableExciteBtnNotification);
    startStageAfter(ControlStage::Excite);
}

void DownloadChain::downExcitePicOk() {
    // The index moves on before the next request; otherwise the same picture would be requested
    // again.
    ++m_entry;
    fetchExcitePicture();
}

void DownloadChain::startPushNewGame() {
    fetchForMarket(DownloadKind::PromotionTable);
}

void DownloadChain::downConfigCsvOk() {
    m_tables.parseDownConfigCsv(fileOf(DownloadKind::PromotionTable));
    startEntries(m_tables.promotionInfo.zipNames.size(), ControlStage::Promotion,
                 &DownloadChain::fetchPromotionZip);
}

void DownloadChain::fetchPromotionZip() {
    DownloadCsvInfoTag& info = m_tables.promotionInfo;
    if (fetchEntry(info, info.zipNames, DownloadKind::PromotionZip, "Prom_", ".zip")) {
        return;
    }
    storeVersion(ControlStage::Promotion);
    startStageAfter(ControlStage::Promotion);
}

void DownloadChain::downPromZipOk() {
    ++m_entry;
    fetchPromotionZip();
}

void DownloadChain::startPushGamePromCsv() {
    fetchForMarket(DownloadKind::GamePromotionTable);
}

void DownloadChain::downGamePromCsvOk() {
    m_tables.parseGamePromCsv(fileOf(DownloadKind::GamePromotionTable));
    if (!m_tables.gamePromotionInfo.trackerUrls.empty()) {
        startPushGamePromZip();
    }
}

void DownloadChain::startPushGamePromZip() {
    fetchUnlessCurrent(DownloadKind::GamePromotionZip, ControlStage::GamePromotion);
}

void DownloadChain::downloadGamePromZipOk(bool unpacked) {
    // Only an unpacked archive stores the version and carries the chain on. A failed one is
    // requested again while mayRetry allows it, and after that the chain stops here.
    if (unpacked) {
        storeVersion(ControlStage::GamePromotion);
        m_tables.isUncompress = true;
        FeatureCalls::ask(FeatureCalls::shared().gamePromotionReady);
        startStageAfter(ControlStage::GamePromotion);
    } else if (mayRetry()) {
        startPushGamePromZip();
    }
}
