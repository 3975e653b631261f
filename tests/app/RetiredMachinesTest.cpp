// The retired machines: each opens on its own screen, and no list that a player sees names it.

#include "app/RetiredMachines.h"
#include "engine/scene/Scene.h"
#include "machine/screen/GameMainLayer.h"
#include "state/BonusGameTable.h"
#include "state/LevelInfoManager.h"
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
        EXPECT_EQ(BonusGameTable::shared()->has(row.levelKey), row.screen.bonusGame != nullptr);
    }
}

/// A machine keeps the bonus game that it has: none of its spins opens the game kept for developers.
TEST_F(RetiredMachinesTest, NoSpinOpensABonusGameKeptForDevelopers) {
    const auto gameIn = [](engine::Scene* scene) -> const engine::Node* {
        return scene && scene->childCount() > 0 ? scene->children().front().get() : nullptr;
    };
    for (const RetiredBonusGame& row : retiredBonusGames()) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(openMachine(row.levelKey));
        const engine::Node* kept = gameIn(row.scene());
        ASSERT_NE(kept, nullptr) << "it opens";
        for (const bool jackpotBet : {false, true}) {
            if (const engine::Node* own =
                    gameIn(BonusGameTable::shared()->create(row.levelKey, jackpotBet))) {
                EXPECT_NE(typeid(*own), typeid(*kept));
            }
        }
    }
}

} // namespace
