// The retired machines: each opens on its own screen, and no list that a player sees names it.

#include "app/RetiredMachines.h"
#include "machine/screen/GameMainLayer.h"
#include "state/BonusGameTable.h"
#include "tables/LevelInfoManager.h"
#include "tests/support/MachineTest.h"
#include "util/SceneManage.h"

#include <algorithm>
#include <typeinfo>

namespace {

using RetiredMachinesTest = MachineTest;

TEST_F(RetiredMachinesTest, EachOpensOnItsOwnScreenWithItsOwnBonusGameAndNoListNamesIt) {
    for (const RetiredMachine& row : retiredMachines()) {
        SCOPED_TRACE(row.levelKey);
        ASSERT_TRUE(openMachine(row.levelKey));
        EXPECT_NE(typeid(screen()), typeid(GameMainLayer));
        LevelInfoManager lists;
        for (const eSceneId list : {eSceneId::Lobby, eSceneId::VipRoom}) {
            EXPECT_EQ(std::ranges::count(lists.getLevelInfo(static_cast<int>(list)), row.levelKey), 0);
        }
        EXPECT_EQ(BonusGameTable::shared()->has(row.levelKey), row.bonusGame != nullptr);
    }
}

} // namespace
