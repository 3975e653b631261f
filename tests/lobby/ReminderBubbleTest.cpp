// The reminder bubbles of the lobby's bottom bar: where they stand, and what closes them.

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "lobby/LobbyGreetings.h"
#include "state/TimedOffers.h"
#include "store/StoreMessages.h"
#include "tests/lobby/LobbyTest.h"
#include "tournaments/RemindBoxManager.h"
#include "tournaments/RemindBoxNode.h"
#include "util/TimeUtil.h"

#include <string>

namespace {

class ReminderBubbleTest : public LobbyTest, public testing::WithParamInterface<engine::Size> {
protected:
    RemindBoxNode* bubble() const {
        for (RemindBoxNode* shown : findAll<RemindBoxNode>()) {
            if (shown->isRunning() && shown->tag() == LobbyGreetings::kReminderTag) {
                return shown;
            }
        }
        return nullptr;
    }

    /// Every kind but the piggy bank's was shown a moment ago and rests, and the piggy bank is full.
    static void leaveOnlyThePiggyBankDue() {
        engine::Settings& settings = engine::Settings::shared();
        const std::int64_t now = TimeUtil::getCurrentTime();
        for (const char* key :
             {"remind_box_bonus_wheel_new", "remind_box_hourly_bonus", "remind_box_facebook",
              "remind_box_tournament", "remind_box_task", "remind_box_scratch_card", "remind_box_inbox"}) {
            settings.setInt64(key, now);
        }
        settings.setInt64("remind_box_piggy", 0);
        settings.setInt("time_pass", static_cast<int>(now));
        settings.setString(TimedOffers::kPiggyCoinsKey, "120000000");
    }

    /// Every kind but the hourly bonus's was shown a moment ago and rests; the bonus is ready.
    static void leaveOnlyTheHourlyBonusDue() {
        engine::Settings& settings = engine::Settings::shared();
        const std::int64_t now = TimeUtil::getCurrentTime();
        for (const char* key :
             {"remind_box_bonus_wheel_new", "remind_box_facebook", "remind_box_tournament", "remind_box_task",
              "remind_box_scratch_card", "remind_box_piggy", "remind_box_inbox"}) {
            settings.setInt64(key, now);
        }
        settings.setInt64("remind_box_hourly_bonus", 0);
    }
};

// "Your bonus is ready!" stayed over the fresh countdown for the rest of its five seconds when the chest
// itself was tapped, as only the bar's button closed it. A tap on the chest is a press of the hourly bonus:
// it closes the bubble that points at it, and no other bubble follows on this visit.
TEST_F(ReminderBubbleTest, CollectingTheHourlyBonusAtItsChestClosesItsBubble) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(waitUntil([this] { return !bubble(); }, 15)) << "the visit's own bubbles";
    leaveOnlyTheHourlyBonusDue();
    RemindBoxManager::getInstance()->initRemindBoxInfo();
    engine::post(StoreMessage::kShowRemindBox);
    ASSERT_TRUE(waitUntil([this] { return bubble() != nullptr; }, 3))
        << "the hourly bonus's bubble never came";
    wait(1); // its opening

    const std::int64_t before = coins();
    ASSERT_TRUE(tap(find("spr_hourBonus")));
    ASSERT_TRUE(waitUntil([before] { return coins() > before; }, 1)) << "the tap collected nothing";
    EXPECT_TRUE(waitUntil([this] { return !bubble(); }, 1.5f)) << "the bubble stayed over the countdown";
    EXPECT_EQ(RemindBoxManager::getInstance()->getCurrRemindBoxInfo().type, RemindBoxType::None)
        << "more bubbles were due on this visit";
}

TEST_P(ReminderBubbleTest, TheFullPiggyBanksBubbleStandsClearOfItsButton) {
    options.window = GetParam();
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(waitUntil([this] { return !bubble(); }, 15)) << "the visit's own bubbles";
    leaveOnlyThePiggyBankDue();
    RemindBoxManager::getInstance()->initRemindBoxInfo();
    engine::post(StoreMessage::kShowRemindBox);
    ASSERT_TRUE(waitUntil([this] { return bubble() != nullptr; }, 3));
    wait(1); // its opening

    const engine::Node* caption = findLabel("PIGGY");
    const engine::Node* disc = find("menu_piggybank");
    ASSERT_TRUE(caption && disc);
    int checked = 0;
    for (engine::Label* words : findAll<engine::Label>({}, bubble())) {
        if (!words->isShown() || words->text().empty()) {
            continue;
        }
        EXPECT_EQ(words->text(), "Your piggy bank is full!");
        // The words, and the panel that they are written on.
        for (const engine::Node* part : {static_cast<engine::Node*>(words), words->parent()}) {
            const engine::Rect shown = part->worldBounds();
            EXPECT_FALSE(shown.intersects(disc->worldBounds())) << "over the disc";
            EXPECT_FALSE(shown.intersects(caption->worldBounds())) << "over its name";
            EXPECT_GE(shown.minX(), 0);
            EXPECT_LE(shown.maxX(), GetParam().width);
            EXPECT_GT(shown.minY(), disc->worldBounds().minY()) << "it rises, as the bar's other bubbles do";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 1) << describe();
}

INSTANTIATE_TEST_SUITE_P(Windows, ReminderBubbleTest,
                         testing::Values(engine::kDesignSize, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width));
                         });

} // namespace
