/*
 * Keeps the tree's coins in step with the settings store: read once at construction, written back
 * after both spin steps.
 */
#include "themes/zozovore/GameModeZozoVore.h"

#include "engine/io/Settings.h"
#include "state/DataCenter.h"

GameModeZozoVore::GameModeZozoVore() {
    rules().setCoinNum(engine::Settings::shared().getInt(kCoinNumKey));
}

void GameModeZozoVore::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    if (rules().tookBigWin()) {
        ++DataCenter::SharedDataCenter()->bonus.forcedMajorJackpotCount;
    }
    storeCoins();
}

void GameModeZozoVore::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    m_scatterPos = rules().scatters();
    storeCoins();
}

void GameModeZozoVore::storeCoins() const {
    engine::Settings& store = engine::Settings::shared();
    // Writes only on a change, and through coinNum, so a negative count in the rules is stored as
    // 0.
    if (store.getInt(kCoinNumKey) != coinNum()) {
        store.setInt(kCoinNumKey, coinNum());
    }
}
