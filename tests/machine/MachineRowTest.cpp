// Every machine's row is found by its level key, and the row in play follows the machine in play.

#include "machine/MachineRow.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "tests/support/GameTest.h"
#include "util/SceneManage.h"

#include <set>

namespace {

struct Gathered final : MachineRows::Collector {
    using Collector::add;
    void add(const MachineRow& row) override { rows.push_back(&row); }
    std::vector<const MachineRow*> rows;
};

using MachineRowTest = PreparedGameTest;

TEST_F(MachineRowTest, EachRowIsFoundByItsOwnKeyAndEveryListedMachineHasOne) {
    Gathered gathered;
    MachineRows::collect(gathered);
    std::set<std::string_view> keys;
    for (const MachineRow* row : gathered.rows) {
        EXPECT_FALSE(row->levelKey.empty());
        EXPECT_TRUE(keys.insert(row->levelKey).second) << "twice: " << row->levelKey;
        EXPECT_EQ(&MachineRows::of(row->levelKey), row) << row->levelKey;
    }

    LevelInfoManager machines;
    for (const eSceneId list : {eSceneId::Lobby, eSceneId::VipRoom}) {
        for (const std::string& key : machines.getLevelInfo(static_cast<int>(list))) {
            if (!key.empty() && key != "ComingSoon" && key != "WelcomeVipRoom") {
                EXPECT_TRUE(keys.contains(key)) << key << " has no row";
            }
        }
    }
}

TEST_F(MachineRowTest, TheRowInPlayFollowsTheLevelKeyAndAnUnknownKeyGetsTheGenericRow) {
    DataCenter& data = *DataCenter::SharedDataCenter();
    data.setCurrLevelCsvName("ViziRirid");
    EXPECT_EQ(machine().levelKey, "ViziRirid");
    EXPECT_TRUE(reelRow().lightCoins);

    data.setCurrLevelCsvName("Eskimo");
    EXPECT_EQ(machine().levelKey, "Eskimo");
    EXPECT_FALSE(reelRow().lightCoins);

    data.setCurrLevelCsvName("NoSuchMachine");
    EXPECT_EQ(&machine(), &MachineRows::generic());
    EXPECT_EQ(&MachineRows::of(""), &MachineRows::generic());
}

} // namespace
