// The stages that deliver packages: the trial machine's picture, and an archive for each event and sale.

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tables/download/DownloadChain.h"
#include "tables/download/DownloadedTables.h"
#include "util/BaseUtil.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"
#include "util/TimeUtil.h"
#include "util/WholeContent.h"

namespace {

constexpr std::string_view kSnakeLadderEvent = "SnakeLadder";
constexpr std::string_view kCollectEvent = "CollectActivity";

DownloadKind kindOfRow(DownloadKind first, std::size_t row) {
    return static_cast<DownloadKind>(static_cast<int>(first) + static_cast<int>(row));
}

std::size_t rowOfKind(DownloadKind first, DownloadKind kind) {
    return static_cast<std::size_t>(static_cast<int>(kind) - static_cast<int>(first));
}

bool isRunning(int isOpen, const std::string& endTime) {
    return isOpen != 0 &&
           (endTime == "0" || TimeUtil::getCurrentTime() < TimeUtil::getTimeByFormatedString(endTime));
}

/// Removes only a folder: a package that is named after the database or the settings must not take them.
void removePackage(const std::string& name) {
    const std::string folder = engine::Files::shared().writablePath() + name;
    if (engine::Files::isFolder(folder)) {
        BaseUtil::removeAllFilesInFolderAndFolder(folder);
    }
}

/// The file in a package's folder that is named like the folder.
std::string definitionOf(const std::string& name, const char* extension) {
    return engine::Files::shared().writablePath() + name + "/" + name + extension;
}

bool deviceHas(const std::string& key, int version) {
    return engine::Settings::shared().getInt(key, -1) == version;
}

/// Whether the package of this version is on the device and can still be read. One damaged after it was
/// unpacked, as a disk that lost a write leaves it, would open broken at every start: it is fetched again.
bool deviceHasWhole(const std::string& key, int version, const std::string& name) {
    return deviceHas(key, version) && WholeContent::isPackageWhole(name);
}

void storePackageVersion(const std::string& key, int version) {
    engine::Settings::shared().setInt(key, version);
    engine::Settings::shared().flush();
}

std::string versionKeyOf(const SaleControlInfo& sale) {
    return "Dozorar_" + sale.saleName;
}

/// The settings key that says a trial machine's picture is on the device, and the stem of that picture.
std::string trialPictureOf(const std::string& levelName) {
    return "experience_" + levelName;
}

} // namespace

void DownloadChain::startPushExperienceCsv() {
    fetchUnlessCurrent(DownloadKind::ExperienceTable, ControlStage::Experience);
}

void DownloadChain::downExperienceCsvOk() {
    m_tables.parseExperienceCsvOk(fileOf(DownloadKind::ExperienceTable));
    if (m_tables.vecExperienceCsvInfo.empty()) {
        return;
    }
    const bool isNewTable = !isCurrent(ControlStage::Experience);

    const TrialMachine chosen = FeatureCalls::ask(FeatureCalls::shared().chooseTrialMachine);
    const std::string& trial = chosen.name;
    const std::string& pictured =
        chosen.endLevel != 0 ? trial : m_tables.vecExperienceCsvInfo.front().levelName;
    if (!trial.empty() && (isNewTable || !engine::Settings::shared().getBool(trialPictureOf(pictured)))) {
        // The table's version is stored with its picture: stored before it, a picture that never came would
        // pass for the new one at the next start.
        fetch(DownloadKind::ExperiencePicture, kTrialFolder, trialPictureOf(trial) + ".png");
    } else {
        storeVersion(ControlStage::Experience);
        startStageAfter(ControlStage::Experience);
    }
}

void DownloadChain::downExperiencePicOk() {
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool(trialPictureOf(FeatureCalls::ask(FeatureCalls::shared().trialMachine)), true);
    storeVersion(ControlStage::Experience);
    startStageAfter(ControlStage::Experience);
}

void DownloadChain::startPushActivityCsv() {
    fetchUnlessCurrent(DownloadKind::ActivityTable, ControlStage::Activity);
}

void DownloadChain::downActivityCsvOK() {
    m_tables.parseActivityControlCsv(fileOf(DownloadKind::ActivityTable));
    if (!m_tables.activityControlList.empty()) {
        storeVersion(ControlStage::Activity);
        startPushEachActivityZip(0);
    }
}

void DownloadChain::startPushEachActivityZip(std::size_t first) {
    for (std::size_t row = first; row < m_tables.activityControlList.size(); ++row) {
        const ActivityControlInfo& event = m_tables.activityControlList[row];
        if (!isRunning(event.isOpen, event.endTime)) {
            if (event.eventName == kSnakeLadderEvent) {
                FeatureCalls::ask(FeatureCalls::shared().boardEventEnded);
            }
            removePackage(event.eventName);
        } else if (!deviceHasWhole(event.eventName, event.version, event.eventName)) {
            removePackage(event.eventName);
            fetch(kindOfRow(DownloadKind::FirstActivityZip, row), kPackageFolder, event.zipName + ".zip");
            return;
        }
    }
    startPushSaleControlCsv();
}

void DownloadChain::downEachActivityZipOK(bool unpacked) {
    const std::size_t row = rowOfKind(DownloadKind::FirstActivityZip, m_kind);
    const ActivityControlInfo& event = m_tables.activityControlList[row];
    if (unpacked) {
        if (event.eventName == kSnakeLadderEvent) {
            storePackageVersion(event.eventName, event.version);
        }
        // The new edition and its version are stored before the collect event reloads, so that it reads the
        // new document and not the old one, whose progress would then be written over the reset. The collect
        // event's version is stored only once its document is accepted, not as soon as it is unpacked: a
        // refused document would otherwise pass for delivered, and its event would not run until the next
        // edition.
        if (FeatureCalls::ask(FeatureCalls::shared().eventDefinitionRead,
                              definitionOf(event.eventName, ".json"), event.eventName)) {
            storePackageVersion(event.eventName, event.version);
        }
        if (event.eventName == kCollectEvent) {
            FeatureCalls::ask(FeatureCalls::shared().collectEventChanged);
        }
    }
    startPushEachActivityZip(row + 1);
}

void DownloadChain::startPushSaleControlCsv() {
    fetchForMarket(DownloadKind::SaleControlTable);
}

void DownloadChain::downSaleControlCsvOK() {
    m_tables.parseSaleControlCsv(fileOf(DownloadKind::SaleControlTable));
    if (!m_tables.saleControlList.empty()) {
        m_tables.eachSaleMap.clear();
        startPushEachSaleZip(0);
    }
}

void DownloadChain::startPushEachSaleZip(std::size_t first) {
    for (std::size_t row = first; row < m_tables.saleControlList.size(); ++row) {
        const SaleControlInfo& sale = m_tables.saleControlList[row];
        if (!isRunning(sale.isOpen, sale.endTime)) {
            removePackage(sale.zipName);
        } else if (deviceHasWhole(versionKeyOf(sale), sale.version, sale.zipName) ||
                   !FeatureCalls::ask(FeatureCalls::shared().storeHasSale, sale.saleName)) {
            m_tables.parseEachSaleCsv(definitionOf(sale.zipName, ".csv"), row);
        } else {
            removePackage(sale.zipName);
            const char* ending = JniGameForAndroidNS::getCurrentMarket() == "ios" ? "_Ios.zip" : ".zip";
            fetch(kindOfRow(DownloadKind::FirstSaleZip, row), kPackageFolder, sale.zipName + ending);
            return;
        }
    }
    FeatureCalls::ask(FeatureCalls::shared().salesRead, m_tables.eachSaleMap);
}

void DownloadChain::downEachSaleZipOK(bool unpacked) {
    const std::size_t row = rowOfKind(DownloadKind::FirstSaleZip, m_kind);
    const SaleControlInfo& sale = m_tables.saleControlList[row];
    if (unpacked) {
        m_tables.parseEachSaleCsv(definitionOf(sale.zipName, ".csv"), row);
        storePackageVersion(versionKeyOf(sale), sale.version);
    }
    startPushEachSaleZip(row + 1);
}
