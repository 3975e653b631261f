/*
 * Keeps the frame cycle alive between runs and switches the level table between value sets. The
 * constructor restores frames and count from the store and copies the base and the three free-spin
 * sets. After a spin, setNowSpinEffect puts the base set back if free spins ended, then saves the
 * cycle unless the spin was free.
 */
#include "themes/dorivezi/GameModeDoriVezi.h"

#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "themes/dorivezi/DoriVeziGameLayer.h"

GameModeDoriVezi::GameModeDoriVezi() {
    const engine::Settings& store = engine::Settings::shared();
    const Config& config = *Config::SharedConfig();
    rules().readWildData(store.getString(kWildDataKey), store.getInt(kCurrSpinNumKey), settlementSpinNum(),
                         config.getReelRowNum(), config.getReelColumnNum());
    const std::shared_ptr<const CsvLevelsInfo> level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    // Copied before setProData can write to the table, so that kind -1 can bring these values back
    // later.
    m_baseProbs = DoriVeziProbs::base(*level);
    for (int kind = 0; kind < std::ssize(m_fsProbs); ++kind) {
        m_fsProbs[static_cast<std::size_t>(kind)] = DoriVeziProbs::freeSpins(*level, kind);
    }
}

void GameModeDoriVezi::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    m_scatterPos = rules().getScatterPos();
    if (rules().endedFreeSpins()) {
        setProData(-1);
    }
    // Free spins pause the cycle: neither the count nor the store moves.
    if (!rules().lastStopWasFree()) {
        refreshCounter();
        writeWildData();
    }
}

void GameModeDoriVezi::removeNormalAllWildFrame() {
    rules().removeNormalAllWildFrame();
    refreshCounter();
}

void GameModeDoriVezi::writeWildData() const {
    engine::Settings& store = engine::Settings::shared();
    // The constructor reads both keys back as one cycle, so they are written together: frames
    // stored without their count would settle at the wrong spin.
    store.setString(kWildDataKey, rules().wildDataText());
    store.setInt(kCurrSpinNumKey, rules().currSpinNum());
}

void GameModeDoriVezi::addFreeSpinNum(int spins, int addSpins) {
    rules().setFreeSpinOption(rules().fsWildFrameNum(), addSpins);
    GameLineLogic::SharedLineInfo()->setCurrFreeSpinTimes(spins);
}

void GameModeDoriVezi::setProData(int kind) {
    if (kind == -1) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [this](CsvLevelsInfo& level) { m_baseProbs.writeTo(level); });
    } else if (kind >= 0 && kind < std::ssize(m_fsProbs)) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [this, kind](CsvLevelsInfo& level) { m_fsProbs[static_cast<std::size_t>(kind)].writeTo(level); });
    }
    // Follows the edit because each value set carries big-symbol schedules. A kind such as 3 takes
    // neither branch but still reaches this line.
    ProbabilityCtrl::SharedProbaInfo()->backBigWildSymPorb();
}

void GameModeDoriVezi::refreshCounter() {
    if (auto* screen = dynamic_cast<DoriVeziGameLayer*>(getOwner())) {
        screen->setCurrSpinNum(-1);
    }
}
