/*
 * Checks which registered handlers a ScreenHooks table picks and in what order it runs them. The
 * handlers are template instances tagged with one character, so a lookup can be checked by
 * function address and a run by the tags it leaves in a shared list. Rows are added for one named
 * machine or for all, and the current level name decides which of them apply.
 */
#include "machine/screen/ScreenHooks.h"
#include "machine/MachineServices.h"
#include "tests/support/MachineTest.h"

#include <fmt/format.h>

using namespace machine;

namespace {

using ScreenHooksTest = MachineTest;

// Filled in call order and kept between tests, so a test that reads it has to clear it first.
std::vector<std::string> ran;

template <char Name>
void record(GameMainLayer& /*screen*/) {
    ran.emplace_back(1, Name);
}

template <char Name>
void cleanUp(GameMainLayer& /*screen*/, float delay) {
    ran.push_back(fmt::format("{}{}", Name, delay));
}

TEST_F(ScreenHooksTest, AMachinesRowsServeItAloneAndComeBeforeThoseOfAllMachines) {
    ASSERT_TRUE(openMachine());
    ran.clear();
    ScreenHooks hooks;
    hooks.machine(kPlainMachine)
        .effect(EFFECT_ROTARY, record<'m'>)
        .roundEnd(record<'m'>)
        .spinStart(cleanUp<'m'>, 1);
    hooks.all()
        .effect(EFFECT_ROTARY, record<'a'>)
        .roundEnd(record<'a'>)
        .spinStart(cleanUp<'a'>, 2, ScreenHooks::Spins::Asked);
    hooks.machine("Elsewhere")
        .effect(EFFECT_FIX_SYMBOL, record<'e'>)
        .roundEnd(record<'e'>)
        .spinStart(cleanUp<'e'>, 3);

    EXPECT_EQ(hooks.findEffect(EFFECT_ROTARY)->play, &record<'m'>);
    EXPECT_EQ(hooks.findEffect(EFFECT_FIX_SYMBOL), nullptr);
    hooks.endRound(screen());
    // Spins::All skips the 'a' row, registered for Spins::Asked. The second call takes both rows
    // and adds each row's own delay: 0.5 + 2, then 0.5 + 1.
    hooks.scheduleSpinStart(screen(), 0.5f, ScreenHooks::Spins::All);
    hooks.scheduleSpinStart(screen(), 0.5f, ScreenHooks::Spins::Asked);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "m", "m1.5", "a2.5", "m1.5"}))
        << "the steps of all machines first; an auto spin leaves what is kept for asked ones";

    // The lookup follows the level name at the time of the call: Elsewhere has no rotary row, so
    // the shared one serves it.
    gameState().setCurrLevelCsvName("Elsewhere");
    EXPECT_EQ(hooks.findEffect(EFFECT_ROTARY)->play, &record<'a'>);
    EXPECT_EQ(hooks.findEffect(EFFECT_FIX_SYMBOL)->play, &record<'e'>);
}

TEST_F(ScreenHooksTest, TheLastRowAddedForAnEffectServesIt) {
    ASSERT_TRUE(openMachine());
    ScreenHooks hooks;
    hooks.all().effect(EFFECT_ROTARY, record<'1'>).effect(EFFECT_FIX_SYMBOL, record<'x'>);
    // The shared 'y' row comes later for the same effect but must not displace this one; the later
    // row wins only within the same scope.
    hooks.machine(kPlainMachine).effect(EFFECT_FIX_SYMBOL, record<'m'>);
    hooks.all().effect(EFFECT_FIX_SYMBOL, record<'y'>).effect(EFFECT_ROTARY, record<'2'>);
    hooks.machine("Elsewhere").effect(EFFECT_ROTARY, record<'e'>);

    EXPECT_EQ(hooks.findEffect(EFFECT_ROTARY)->play, &record<'2'>);
    EXPECT_EQ(hooks.findEffect(EFFECT_FIX_SYMBOL)->play, &record<'m'>)
        << "a machine's own row, added earlier";
    gameState().setCurrLevelCsvName("Elsewhere");
    EXPECT_EQ(hooks.findEffect(EFFECT_ROTARY)->play, &record<'e'>);
    EXPECT_EQ(hooks.findEffect(EFFECT_FIX_SYMBOL)->play, &record<'y'>);
    EXPECT_EQ(hooks.findEffect(EFFECT_BONUS), nullptr);
    hooks.machine("Elsewhere").effect(EFFECT_BONUS, record<'b'>);
    EXPECT_EQ(hooks.findEffect(EFFECT_BONUS)->play, &record<'b'>)
        << "a row added after the rows were looked at";
}

} // namespace
