// The three stages that promote other apps. Their tables are fetched at every launch; the version decides
// only whether the pictures and archives are fetched again.

#include "engine/core/Notifications.h"
#include "tables/download/DownloadChain.h"
#include "tables/download/DownloadedTables.h"
#include "util/FeatureCalls.h"

void DownloadChain::startPushExciteCsv() {
    fetchForMarket(DownloadKind::ExciteTable);
}

void DownloadChain::downExciteCsvOk() {
    m_tables.parseDownExciteCsv(fileOf(DownloadKind::ExciteTable));
    const std::size_t pictureCount = m_tables.exciteInfo.pictureNames.size();
    if (pictureCount > 0) {
        m_entry = isCurrent(ControlStage::Excite) ? pictureCount : 0;
        fetchExcitePicture();
    }
}

void DownloadChain::fetchExcitePicture() {
    DownloadCsvInfoTag& info = m_tables.exciteInfo;
    if (m_entry < info.pictureNames.size()) {
        info.flag = 0;
        fetch(DownloadKind::ExcitePicture, kCommonFolder, "Excite_" + info.pictureNames[m_entry] + ".png");
        return;
    }
    info.flag = 1;
    storeVersion(ControlStage::Excite);
    engine::post(kEnableExciteBtnNotification);
    startStageAfter(ControlStage::Excite);
}

void DownloadChain::downExcitePicOk() {
    ++m_entry;
    fetchExcitePicture();
}

void DownloadChain::startPushNewGame() {
    fetchForMarket(DownloadKind::PromotionTable);
}

void DownloadChain::downConfigCsvOk() {
    m_tables.parseDownConfigCsv(fileOf(DownloadKind::PromotionTable));
    const std::size_t zipCount = m_tables.promotionInfo.zipNames.size();
    if (zipCount > 0) {
        m_entry = isCurrent(ControlStage::Promotion) ? zipCount : 0;
        fetchPromotionZip();
    }
}

void DownloadChain::fetchPromotionZip() {
    DownloadCsvInfoTag& info = m_tables.promotionInfo;
    if (m_entry < info.zipNames.size()) {
        info.flag = 0;
        fetch(DownloadKind::PromotionZip, kCommonFolder, "Prom_" + info.zipNames[m_entry] + ".zip");
        return;
    }
    info.flag = 1;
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
    if (unpacked) {
        storeVersion(ControlStage::GamePromotion);
        m_tables.isUncompress = true;
        FeatureCalls::ask(FeatureCalls::shared().gamePromotionReady);
        startStageAfter(ControlStage::GamePromotion);
    } else if (mayRetry()) {
        startPushGamePromZip();
    }
}
