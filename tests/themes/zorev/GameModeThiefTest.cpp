// Zorev's rules on the game's own spin: the pairs that the rules make are what the reels show and pay.

#include "themes/zorev/ThiefGameLayer.h"

#include "tests/outcome/OutcomeTest.h"

#include <optional>

using testing::Contains;
using testing::SizeIs;

namespace {

// Follows one paired thief through a running game instead of a spin built by hand. open() must
// come first: it starts the game and then constructs the rules that rules() and spin()
// dereference. spin() evaluates the picture, then makes the next-spin call and the stop call in
// that order, and the pairs and the grid are read after that.
class GameModeThiefTest : public OutcomeTest {
public:
    void open(Rows rows) {
        OutcomeTest::open(MODE_COMMON_SLOT_GAME_NORMAL, std::move(rows), "Zorev");
        m_rules.emplace();
    }
    void spin(const Picture& picture) {
        evaluate(picture);
        rules().operatNextSpinInfo();
        rules().setNowSpinEffect();
    }
    GameModeThief& rules() { return *m_rules; }

private:
    std::optional<GameModeThief> m_rules;
};

TEST_F(GameModeThiefTest, APairedThiefIsAWildOnTheGamesGridWhenTheReelsStop) {
    open({{"random_symbol_pair_prob", "1;0;1"}});
    spin({"45678", "45678", "56784"});
    // Asserted, not expected, because front() on an empty vector is undefined.
    ASSERT_THAT(rules().rules().getStorePairVec(), SizeIs(1));
    const ChangeWildPair pair = rules().rules().getStorePairVec().front();
    EXPECT_EQ(grid::at(pair.first), SYMBOL_WILD);
    const TAG_SYMBOL_TYPE gold = grid::at(pair.second);
    EXPECT_TRUE(gold == ZorevRules::kGoldBox || gold == ZorevRules::kGoldBag);
    EXPECT_THAT(queuedEffects(), Contains(ZorevRules::kThievesSteal));
}

} // namespace
