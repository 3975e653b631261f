// DoriVezi's rules in the game: the frames that outlive a run of the app, and the level table's values that
// the free-spin options switch.

#include "themes/dorivezi/GameModeDoriVezi.h"

#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "tables/CsvUtil.h"
#include "tests/outcome/OutcomeTest.h"

#include <optional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameModeDoriVeziTest : public OutcomeTest {
public:
    void open(int threshold) {
        engine::Files::writeFile(profile() + "DoriVezi_leveldata.plist",
                                 engine::Plist::dump(engine::Json::object(
                                     {{"wildsettlement_spinnum", std::to_string(threshold)}})));
        OutcomeTest::open(MODE_COMMON_SLOT_GAME_NORMAL,
                          {{"comm_symbol_prob_8", "80"},
                           {"comm_symbol_prob_1", "10"},
                           {"fs1_comm_symbol_prob_8", "81"},
                           {"fs1_comm_symbol_prob_1", "11"}},
                          "DoriVezi");
        m_rules.emplace();
    }
    void restart() { m_rules.emplace(); }

    /// The reels stop on the picture, with no bonus symbol drawn onto it.
    void spin(const Picture& picture) {
        evaluate(picture);
        rules().setNowSpinEffect();
    }

    GameModeDoriVezi& rules() { return *m_rules; }
    static const engine::Settings& store() { return engine::Settings::shared(); }

private:
    std::optional<GameModeDoriVezi> m_rules;
};

MatrixPos at(int row, int reel) {
    return {.x = row, .y = reel};
}

TEST_F(GameModeDoriVeziTest, FramesAndTheCountOutliveARestartUntilTheCycleEnds) {
    open(3);
    ASSERT_EQ(rules().settlementSpinNum(), 3);
    spin({"B2678", "34678", "526B8"});
    EXPECT_EQ(store().getString(GameModeDoriVezi::kWildDataKey), "2,0;0,3");
    EXPECT_EQ(store().getInt(GameModeDoriVezi::kCurrSpinNumKey), 1);

    restart();
    EXPECT_THAT(rules().rules().getVecNormalAllWildFramePos(), ElementsAre(at(2, 0), at(0, 3)));
    EXPECT_EQ(rules().rules().currSpinNum(), 1);

    // The last spin of the cycle settles; a run that ended on it starts the next cycle afresh.
    spin(kLosing);
    spin(kLosing);
    EXPECT_EQ(store().getInt(GameModeDoriVezi::kCurrSpinNumKey), 3);
    restart();
    EXPECT_THAT(rules().rules().getVecNormalAllWildFramePos(), IsEmpty());
    EXPECT_EQ(rules().rules().currSpinNum(), 0);
}

TEST_F(GameModeDoriVeziTest, AFreeSpinOptionSwitchesTheTableUntilTheLastFreeSpin) {
    open(10);
    const auto level = [] { return CsvUtil::sharedCsvUtil()->getCsvLevelData(); };
    rules().setProData(1);
    EXPECT_EQ(level()->iReelSymLev8Pro, 81);
    EXPECT_EQ(level()->iReelSymLev1Pro, 11);
    rules().setProData(7);
    EXPECT_EQ(level()->iReelSymLev8Pro, 81) << "an unknown kind changes nothing";
    rules().setProData(-1);
    EXPECT_EQ(level()->iReelSymLev8Pro, 80);
    EXPECT_EQ(level()->iReelSymLev1Pro, 10);
}

} // namespace
