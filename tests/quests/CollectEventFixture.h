/*
 * Builds the event document that the collect tests run on and puts the game in the state that a
 * stored download leaves. The document goes to a file in the profile, is parsed from there, is
 * announced in the control table and is then taken up by the model. What comes of it can be read
 * from the model in memory or from the progress table. The static helpers work on shared
 * singletons, so a test class with another base can use them too.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "quests/ActivityManager.h"
#include "quests/CollectActivityDataManager.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tables/download/DownloadedTables.h"
#include "tests/support/GameTest.h"

/// A collect event of three steps (100, 300, 600) and two brackets, stored as a download stores it and
/// announced by the control table, on the prepared game.
class CollectEventFixture : public PreparedGameTest {
public:
    static engine::Json document() {
        using engine::Json;
        // Points are totals along the track, not increments: 30 points won at 590 pass the step at
        // 600, pay its 6000 coins and leave 20.
        const auto step = [](int point, std::int64_t coins) {
            return Json::object({{"progress_point", point}, {"reward_coin", coins}});
        };
        // The kind decides what the value means: 1 adds points, 2 gives seconds of respin time, 4
        // gives spins of the multiplier wheel.
        const auto segment = [](int weight, int value, int kind) {
            return Json::object(
                {{"roulette_weight", weight}, {"roulette_point", value}, {"roulette_type", kind}});
        };
        const auto numbers = [](std::initializer_list<Json> values) { return Json::array(values); };
        // Tests script their draws against the running sum of the weights 50, 30 and 20: a draw of
        // 0 lands on the first segment, 50 on the second, 80 on the third. Changing a weight or
        // the order moves those draws to other segments.
        return Json::object({
            {"activityType", "CollectActivity"},
            {"activityName", "Harvest"},
            {"supportVersion", "1.0.0"},
            {"limitLevel", 0},
            {"maxCollectNum", 30},
            {"startTime", "0"},
            {"endTime", "7"},
            {"collect_progress", numbers({step(100, 1000), step(300, 3000), step(600, 6000)})},
            {"collect_roulette", numbers({segment(50, 30, 1), segment(30, 60, 2), segment(20, 2, 4)})},
            {"collect_item_name",
             numbers({Json::object({{"item_name", numbers({"CollectAct_item_apple.png"})}})})},
            {"collect_difficulty", numbers({Json::object({{"bet", numbers({1000, 5000, 10000})},
                                                          {"prob", numbers({0.01, 0.02, 0.05})},
                                                          {"reward_rase", 1.0},
                                                          {"limitMinBet", 500}}),
                                            Json::object({{"bet", numbers({20000, 50000})},
                                                          {"prob", numbers({0.02, 0.04})},
                                                          {"reward_rase", 1.5},
                                                          {"limitMinBet", 0}})})},
        });
    }

    /// Stores the document as the download of version `version`, and loads the event.
    void store(const engine::Json& event, int version = 1) {
        const std::string folder = profile() + CollectActivityDataManager::kEventName + "/";
        // A failed assertion leaves only this function, so the calling test goes on without the
        // event loaded.
        ASSERT_TRUE(engine::Files::writeFile(folder + "CollectActivity.json", event.dump()));
        ASSERT_TRUE(ActivityManager::getInstance()->parseJsonData(folder + "CollectActivity.json",
                                                                  CollectActivityDataManager::kEventName));
        announce(version);
        // The same number as announced, so the stored version and the control table agree.
        engine::Settings::shared().setInt(CollectActivityDataManager::kEventName, version);
        engine::Settings::shared().setBool("completed_first_quest", true);
        // Comes last, once the document, the announcement and the settings are in place.
        model().updateCollectActivityData();
    }

    /// What the control table says of the event.
    static void announce(int version, int isOpen = 1) {
        DownloadedTables& tables = CsvUtil::sharedCsvUtil()->downloadedTables();
        // One more than the stage's index, so that its own flag exists; earlier flags are
        // overwritten.
        tables.controlInfo.stageFlags.assign(static_cast<std::size_t>(ControlStage::Activity) + 1, 1);
        // Replaces the whole list, so a second call changes the announcement instead of adding
        // another.
        tables.activityControlList = {ActivityControlInfo{.controlId = 0,
                                                          .isOpen = isOpen,
                                                          .version = version,
                                                          .eventName = CollectActivityDataManager::kEventName,
                                                          .zipName = CollectActivityDataManager::kEventName,
                                                          .endTime = "0"}};
    }

    static CollectActivityDataManager& model() { return *CollectActivityDataManager::getInstance(); }
    static const CollectActivityUserInfo& user() { return model().getCollectActivityUserInfo(); }

    static std::string storedProgress() {
        // Reads the table rather than the model, so a test can tell what was stored from what is
        // only in memory.
        return ActivityManager::getInstance()->getTableInfo(ActivityManager::kProgressTable,
                                                            CollectActivityDataManager::kEventName);
    }
};
