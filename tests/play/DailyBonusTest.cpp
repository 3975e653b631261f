// The daily bonus as a player meets it around midnight: once a day, its wheel on the same segment all day
// long, a new draw after midnight, and a streak that runs on into the new year.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/NineSlice.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/DailyBonusRoulette.h"
#include "rewards/SegmentRoulette.h"
#include "state/DataCenter.h"
#include "tests/lobby/LobbyTest.h"
#include "util/SafePath.h"
#include "util/TimeUtil.h"

namespace {

class DailyBonusPlay : public LobbyTest {
protected:
    static engine::Settings& settings() { return engine::Settings::shared(); }

    bool startAt(const char* date, int hour, int minute) {
        quit();
        options.startTime = TimeUtil::getTimeByFormatedString(date) + hour * 3600 + minute * 60;
        return start();
    }

    /// Spins the wheel of the open daily bonus on `draw`, and gives the segment that it stops on.
    std::string spin(std::uint32_t draw) {
        // Seen before it is tapped: in its first moment the popup lets taps through to the lobby.
        wait(CustomerLayer::kArrivalSeconds);
        tapLabel("COLLECT");
        DailyBonusRoulette::chance().script({draw});
        tapLabel("SPIN");
        wait(15);
        return topmost("lab_coin", SegmentRoulette::kSegments)->name();
    }

    /// Collects twice over, and gives the total that the popup showed; 0 when it did not close.
    std::int64_t collect() {
        std::string total = textOf("lab_totalwin");
        std::erase(total, ',');
        tapLabel("COLLECT");
        tapLabel("COLLECT");
        return waitUntil([this] { return !find<DailyBonusLayer>(); }) ? std::stoll(total) : 0;
    }
};

TEST_F(DailyBonusPlay, RollsOverAtMidnightAndIntoTheNewYear) {
    ASSERT_TRUE(startAt("2028-12-31", 23, 50));
    ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
    EXPECT_EQ(spin(999), "lab_coin19");
    EXPECT_EQ(textOf("lab_multip"), "1.0");
    std::int64_t before = coins();
    const std::int64_t firstTotal = collect();
    ASSERT_GT(firstTotal, 0);
    EXPECT_EQ(savedCoins(), before + firstTotal);
    const int streak = settings().getInt(DailyBonusLayer::kStreakKey);

    // Later that evening there is nothing more.
    ASSERT_TRUE(startAt("2028-12-31", 23, 58));
    EXPECT_FALSE(waitFor<DailyBonusLayer>(2));

    // Just after midnight it is a new day, of a new year: a new draw, and the streak goes on.
    ASSERT_TRUE(startAt("2029-01-01", 0, 1));
    ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
    EXPECT_EQ(spin(0), "lab_coin0");

    // Lost before it was collected, it comes back that day on the same segment, whatever is drawn.
    kill();
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
    EXPECT_EQ(spin(999), "lab_coin0");
    EXPECT_EQ(textOf("lab_multip"), "1.5") << "the second day in a row";
    before = coins();
    const std::int64_t secondTotal = collect();
    ASSERT_GT(secondTotal, 0);
    EXPECT_EQ(savedCoins(), before + secondTotal);
    EXPECT_EQ(settings().getInt(DailyBonusLayer::kStreakKey), streak + 1);
    EXPECT_EQ(settings().getInt(SegmentRoulette::kSpinIndexKey), 0);
}

// A settings file whose day's segment is damaged (no segment, or no number) draws once more, and stores that
// draw: every later opening that day stands on it, so that a player cannot turn the wheel again by ending
// the game before the collect.
TEST_F(DailyBonusPlay, ADamagedSegmentOfTheDayIsDrawnOnceAndStoredSound) {
    int day = 4;
    for (const engine::Json& damaged : {engine::Json(25), engine::Json("x")}) {
        SCOPED_TRACE(damaged.dump());
        // A day of its own for each, whose first opening draws afresh.
        ASSERT_TRUE(startAt(fmt::format("2029-03-{:02}", day++).c_str(), 10, 0));
        ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
        EXPECT_EQ(spin(0), "lab_coin0");
        kill();
        const std::string file = profile() + SafePath::kSettingsFile;
        std::optional<engine::Json> stored = engine::Json::parse(engine::Files::readFile(file).value_or(""));
        ASSERT_TRUE(stored);
        stored->set(SegmentRoulette::kSpinIndexKey, damaged);
        ASSERT_TRUE(engine::Files::writeFile(file, stored->dump()));

        for (const std::uint32_t draw : {999u, 0u, 500u}) {
            ASSERT_TRUE(start());
            ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
            EXPECT_EQ(spin(draw), "lab_coin19") << "drawn once, on the first opening after the damage";
            kill();
        }
        ASSERT_TRUE(start());
        EXPECT_EQ(settings().getInt(SegmentRoulette::kSpinIndexKey), 19);
        kill();
    }
}

// The prize grows over the wheel as it stops, wider than the hub: it stands on a plate of its own, which
// hides the segments' figures behind it, where bare it ran into them.
TEST_F(DailyBonusPlay, TheWheelsPrizeFliesOnAPlateOverTheSegmentsFigures) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
    wait(CustomerLayer::kArrivalSeconds);
    auto* popup = find<DailyBonusLayer>();
    engine::BitmapLabel* figure = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (auto* label : findAll<engine::BitmapLabel>({}, popup)) {
                if (label->parent() == popup && label->isShown() && label->scaleX() > 1.5f) {
                    figure = label;
                }
            }
            return figure != nullptr;
        },
        20));
    const auto plates = findAll<engine::NineSlice>({}, figure);
    ASSERT_EQ(plates.size(), 1u) << describe(figure);
    const engine::Rect plate = plates[0]->worldBounds();
    const engine::Rect letters = figure->worldBounds();
    EXPECT_TRUE(plate.contains(letters.origin) && plate.contains({letters.maxX(), letters.maxY()}))
        << "the figure overhangs its plate";
    EXPECT_GT(letters.size.width, 200) << "wide enough to reach the segments";
}

// The wheel starts by itself 3 s after the popup opens, and only then: taps on the popup beside its SPIN move
// nothing. Where it stops, the segment under the pointer, the day's figure and the coins paid are one amount.
TEST_F(DailyBonusPlay, TheWheelSpinsByItselfAfterThreeSecondsAndPaysTheSegmentItShows) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
    const engine::Clock& clock = engine::Clock::get();
    const double opened = clock.runSeconds();
    auto* wheel = find<engine::Node>("node_roulette");
    ASSERT_TRUE(wheel);
    wait(CustomerLayer::kArrivalSeconds);
    const engine::Vec2 beside[] = {{685, 384}, {200, 300}, {100, 600}, {685, 100}};
    for (int index = 0; clock.runSeconds() - opened < 2.8; ++index) {
        tap(beside[index % std::size(beside)]);
        wait(0.1f);
        ASSERT_EQ(wheel->rotation(), 0) << "moved " << clock.runSeconds() - opened << " s after opening";
    }
    ASSERT_TRUE(waitUntil([&] { return wheel->rotation() != 0; }, 1));
    EXPECT_NEAR(clock.runSeconds() - opened, 3, 0.1);

    ASSERT_TRUE(waitUntil(
        [this] { return textOf("lab_totalwin") != "0" && textOf("lab_totalwin") == textOf("lab_todaywin"); },
        20));
    std::string today = textOf("lab_todaywin");
    std::erase(today, ',');
    const std::string segment = topmost("lab_coin", SegmentRoulette::kSegments)->name();
    EXPECT_EQ(textOf(segment), DataCenter::SharedDataCenter()->getStarLevelCoin(std::stoll(today), 1))
        << segment;
    EXPECT_EQ(collect(), std::stoll(today)) << "a first day, without VIP, pays the segment as it is";
}

} // namespace
