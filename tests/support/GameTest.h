#pragma once

#include "tools/driver/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The whole game on a temporary profile. Set `options` and `platform`, then call `start()`,
/// `startMachine(key)` or `launch()`. A content fault fails the test unless it calls `expectFault`.
class GameTest : public testing::Test, public Driver {
public:
    GameTest();
    ~GameTest() override;
};

/// The game's files, tables and stores, offline and under an empty scene: for rules, state and single popups.
class PreparedGameTest : public GameTest {
public:
    PreparedGameTest();
};
