/*
 * Gives the state tests one fixture with short accessors to the stores, on top of a prepared game.
 * Each accessor asks for the instance at every call, so a test that drops a store from the
 * registry must not keep an older reference.
 */
#pragma once

#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "tests/support/GameTest.h"

/// Short names for the stores under test.
class StateTest : public PreparedGameTest {
public:
    static constexpr std::int64_t kDay = 86'400;

    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
    static Config& config() { return *Config::SharedConfig(); }
    static UserDataCenter& user() { return *UserDataCenter::ShareUserDataCenter(); }
    static SqliteDataCenter& database() { return *SqliteDataCenter::getInstance(); }
    static engine::Settings& settings() { return engine::Settings::shared(); }

    // The record is written before initGameData runs, so that the game data starts from the new
    // balance.
    static void setCoins(const std::string& coins) {
        user().setCoinNum(coins);
        data().initGameData();
    }
};
