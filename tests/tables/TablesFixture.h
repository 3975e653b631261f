#pragma once

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"

/// The sample pack's tables, without screens. A table that a test writes into the profile hides the shipped
/// one.
class TablesFixture : public PreparedGameTest {
protected:
    void write(const std::string& name, std::string_view text) const {
        ASSERT_TRUE(engine::Files::writeFile(profile() + name, text));
    }
    bool exists(const std::string& name) const { return engine::Files::shared().exists(profile() + name); }

    static CsvUtil& tables() { return *CsvUtil::sharedCsvUtil(); }
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
    static engine::Settings& settings() { return engine::Settings::shared(); }
};
