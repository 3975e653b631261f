#include "tests/support/GameTest.h"

GameTest::GameTest() {
    endRun(); // a test without a fixture may have left entries in the Registry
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
