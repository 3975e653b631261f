#include "tests/support/GameTest.h"

#include "tests/support/SuiteSeed.h"

GameTest::GameTest() {
    endRun(); // a test without a fixture may have left entries in the Registry
    // A test holds at any draw; the suites play at the driver's seed unless GAME_TEST_SEED names another, and
    // a test that sets its own seed keeps it.
    options.seed = suiteSeed(options.seed);
}

GameTest::~GameTest() {
    kill();
    for (const std::string& failure : takeFailures()) {
        ADD_FAILURE() << failure;
    }
}

PreparedGameTest::PreparedGameTest() {
    options.online = false;
    prepare();
    show();
}
