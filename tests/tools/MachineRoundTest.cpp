// The order in which random play opens the machines: each once a round, whichever road reaches it.

#include "tools/driver/MachineRound.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const std::vector<std::string> kMachines = {"Orchard", "Candy", "Pharaoh", "War", "Ghost"};

TEST(MachineRoundTest, OffersEachMachineOnceARoundInAnOrderThatTheSeedGives) {
    MachineRound round(kMachines, 7);
    std::map<std::string, int> played;
    std::vector<std::string> order;
    for (int start = 0; start < 3 * std::ssize(kMachines); ++start) {
        const std::string machine = round.next();
        ASSERT_TRUE(round.isDue(machine));
        round.notePlayed(machine);
        ++played[machine];
        order.push_back(machine);
    }
    EXPECT_EQ(round.roundsDone(), 3);
    for (const std::string& machine : kMachines) {
        EXPECT_EQ(played[machine], 3) << machine;
    }
    // Each round is shuffled anew, and the same seed gives the same rounds.
    MachineRound again(kMachines, 7);
    MachineRound other(kMachines, 8);
    std::vector<std::string> sameSeed, otherSeed;
    for (int start = 0; start < 3 * std::ssize(kMachines); ++start) {
        sameSeed.push_back(again.next());
        again.notePlayed(sameSeed.back());
        otherSeed.push_back(other.next());
        other.notePlayed(otherSeed.back());
    }
    EXPECT_EQ(sameSeed, order);
    EXPECT_NE(otherSeed, order);
    EXPECT_NE(std::vector(order.begin(), order.begin() + 5),
              std::vector(order.begin() + 5, order.begin() + 10));
}

TEST(MachineRoundTest, OneThatDoesNotOpenWaitsBehindTheOthersAndOneReachedOtherwiseIsPlayed) {
    MachineRound round(kMachines, 3);
    const std::string failed = round.next(); // its download failed: not played
    EXPECT_TRUE(round.isDue(failed));

    // The lobby's tile opened one: the round does not offer it again.
    const std::string tapped = failed == "Ghost" ? "War" : "Ghost";
    round.notePlayed(tapped);
    EXPECT_FALSE(round.isDue(tapped));
    EXPECT_TRUE(round.has(tapped));
    std::vector<std::string> offered;
    for (int start = 0; start < 3; ++start) {
        offered.push_back(round.next());
    }
    EXPECT_EQ(std::ranges::count(offered, tapped), 0);
    EXPECT_EQ(std::ranges::count(offered, failed), 0);
    EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), 3U);
    EXPECT_EQ(round.next(), failed); // after all the others still to play
    EXPECT_EQ(round.roundsDone(), 0);

    // A machine that is no machine of the list, as a retired one, changes nothing.
    round.notePlayed("Dedad");
    EXPECT_FALSE(round.has("Dedad"));
    EXPECT_FALSE(round.isDue("Dedad"));
    for (const std::string& machine : kMachines) {
        round.notePlayed(machine);
    }
    EXPECT_EQ(round.roundsDone(), 1);
    EXPECT_TRUE(round.isDue(tapped)); // a new round
}

} // namespace
