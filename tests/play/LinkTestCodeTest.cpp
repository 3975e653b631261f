// The developer hook of the link screens (`addLevelModeTestCode`, which no path of the game calls): a round's
// effect played without its pictures holds the reward spins while respins are left, and otherwise leaves the
// round and counts what it paid, on Diamond Strike, Red Dragon Coins, Ruby Hearts, Pharaoh's Bolt, Thunder
// Coins, Olympus Bolts, Lotus Storm, Mermaid's Pearls and Pumpkin Hex.

#include "machine/screen/SpinState.h"
#include "state/DataCenter.h"
#include "tests/play/LinkMachineTest.h"

using namespace machine;

namespace {

struct HookCase {
    const char* key;
    /// The effects after which the hook does nothing more.
    std::vector<SymbolLinkTypeTag> passedOver;
    /// The round's end clears the specials' lock and the forced big win's mark.
    bool clearsLocks;
};

class LinkTestCodeTest : public LinkMachineTest, public testing::WithParamInterface<HookCase> {};

TEST_P(LinkTestCodeTest, ARoundsEffectHoldsTheRespinsWhileAnyAreLeftAndCountsTheRoundOnceItHasEnded) {
    const HookCase& hook = GetParam();
    open(hook.key);
    RespinFields& respin = gameState().respin;
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().roundRunning() && linkRules().respinsLeft() > 0; }, 60));
    landCoins(0);

    // While respins are left: the reward spins are held running, and nothing is counted.
    screen().spinState().m_bRewardSpinMode = false;
    const std::int64_t counted = gameState().getTestTotalWinCoin();
    screen().addLevelModeTestCode(LinkRules::kLockNew);
    EXPECT_TRUE(screen().spinState().m_bRewardSpinMode);
    EXPECT_EQ(gameState().getTestTotalWinCoin(), counted);
    for (const SymbolLinkTypeTag passed : hook.passedOver) {
        screen().spinState().m_bRewardSpinMode = false;
        screen().addLevelModeTestCode(passed);
        EXPECT_FALSE(screen().spinState().m_bRewardSpinMode) << passed << " does nothing more";
    }
    screen().addLevelModeTestCode(LinkRules::kRoundStarts);
    EXPECT_TRUE(respin.isInRespinMode) << "66 enters the round";

    ASSERT_TRUE(waitUntil(collecting, 120));
    ASSERT_TRUE(finishTheRound());
    ASSERT_GT(linkRules().roundTotal(), 0);

    // Once the round has ended: it is left, and nothing more is counted of what it paid.
    respin.isInRespinMode = true;
    respin.isRespinReelMode = true;
    respin.bigWinCtrlWin = 5;
    screen().spinState().m_bRewardSpinMode = true;
    const std::int64_t before = gameState().getTestTotalWinCoin();
    screen().addLevelModeTestCode(LinkRules::kRoundEnds);
    EXPECT_FALSE(respin.isInRespinMode);
    EXPECT_FALSE(screen().spinState().m_bRewardSpinMode);
    EXPECT_EQ(gameState().getTestTotalWinCoin(), before)
        << "the round's pay is counted where it is credited, never again by the hook";
    EXPECT_EQ(respin.isRespinReelMode, !hook.clearsLocks);
    EXPECT_EQ(respin.bigWinCtrlWin, hook.clearsLocks ? 0 : 5);
    respin.bigWinCtrlWin = 0;
}

INSTANTIATE_TEST_SUITE_P(
    LinkScreens, LinkTestCodeTest,
    testing::Values(
        HookCase{
            "VedavoDeduvu", {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}, true},
        HookCase{"RiduzUvuda", {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}, true},
        HookCase{"RidEzore", {}, false},
        HookCase{"ZiDozez", {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}, false},
        HookCase{
            "ViziRirid",
            {LinkRules::kScatterCopies, EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112},
            true},
        HookCase{"VuvedIveru", {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}, true},
        HookCase{"RuzeZirur", {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}, false},
        HookCase{
            "RorovadArurozav", {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}, true},
        HookCase{"VevivOzovivezu", {EFFECT_THEME_104, EFFECT_THEME_112}, true}),
    [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.key); });

} // namespace
