/*
 * Gives each test a fresh engine run on its own temporary folder and turns the faults left over at
 * its end into test failures.
 */
#include "tests/support/EngineTest.h"

#include "engine/io/Files.h"

EngineTest::EngineTest() {
    endRun(); // a test without a fixture may have left entries in the Registry
    beginRun(1, kDefaultStartTime, engine::kDesignSize);
    engine::Files& files = engine::Files::shared();
    files.setWritablePath(folder());
    files.setResourceRoot(packFolder() + "resources/");
    files.addSearchPath(folder());
    show();
}

EngineTest::~EngineTest() {
    // The run ends first, so that faults raised while it closes are reported too.
    endRun();
    for (const std::string& failure : takeFailures()) {
        ADD_FAILURE() << failure;
    }
}

void EngineTest::writeFile(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(engine::Files::writeFile(folder() + name, bytes));
    engine::Files::shared().contentChanged();
}
