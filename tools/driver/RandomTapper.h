// Plays the whole app at random, as a toddler would, and checks after every move what must always hold.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Driver;

/// What a run of the tapper did and found.
struct TapperReport {
    std::uint64_t seed = 0;
    int steps = 0;                    ///< The moves made.
    std::map<std::string, int> moves; ///< How often each kind was made.
    std::map<std::string, int>
        visited;      ///< The screens and popups that offered touches, by class, once a step.
    int restarts = 0; ///< After the player quit, or the game ended by itself.
    /// Starts straight into a machine that gave way to the lobby, as one that cannot be fetched does; each
    /// was made again at once.
    int gaveWay = 0;
    /// The machines played, by level key: how often a screen of each was built.
    std::map<std::string, int> machines;
    int liveMachines = 0;  ///< The machines that a player may play, of which each round plays every one.
    int machineRounds = 0; ///< The rounds in which every live machine was played (`MachineRound`).
    std::vector<std::string> failures; ///< Each begins with the seed and the step, to replay it.
    double cpuSeconds = 0;

    /// One line.
    std::string toJson() const;
};

/// Starts the game unless it runs, and makes that many moves: taps on whatever the screen offers to touch
/// (buttons, menus, touch layers) and now and then on nothing, drags, the back key, holds, waits, the wall
/// clock moved on by minutes, hours or days, trips to the background, and the stand-in server switched
/// between working, failing, stalling and answering rubbish; with `hostileReplies` also answering hostile
/// values and cutting its answers short, and then a tapped text field is typed into. The host's questions
/// (purchases, videos, logins) are answered at random. When the game ends, as quitting does, it is started
/// again on the same profile, three times in four straight into a machine, as `./play --machine KEY` does. So
/// that every machine that a player may play is met as often, whatever the lobby shows first and whichever
/// machines the player's level opens, those starts take the machines of a `MachineRound`, one that gives way
/// to the lobby (its download failing) is made again at once from a working stand-in, and a tap on the
/// lobby's or the VIP room's tile of a machine that the round has played goes elsewhere.
///
/// After every move it checks that the balance is a whole number of coins and not negative, that the rest of
/// the player's record is within `RecordBounds`, that the coin figure on screen reads as one, that the scene
/// stack is sound, and that something touchable comes within a minute of game time
/// (`waitForSomethingToTouch`). The moves follow `seed`, and so do the game's draws. It stops at the first
/// failure: `tapAtRandom(game, seed, step + 1)` on a fresh profile plays up to it again. `afterMove`, when
/// given, is called after each move and its checks. Given a `machine`, play starts in it and every start
/// into a machine after quitting takes it, so that one machine is met as often as the whole catalogue's are;
/// the lobby's tiles still lead to others.
TapperReport tapAtRandom(Driver& game, std::uint64_t seed, int steps,
                         const std::function<void()>& afterMove = {}, bool hostileReplies = false,
                         const std::string& machine = {});

/// Steps the game until something on stage can be touched, as random play does after every move, and gives
/// what went wrong when nothing comes: "nothing could be touched ..." with the tree, or "the game ended by
/// itself". Nothing may be touchable for a minute of game time; a machine that plays on by itself meanwhile
/// (a round's respins and its count-up, free spins) has the minute from each spin that it starts, up to a
/// quarter of an hour in all. `eachTenSeconds` is called after every ten seconds that pass with nothing to
/// touch.
std::optional<std::string> waitForSomethingToTouch(Driver& game,
                                                   const std::function<void()>& eachTenSeconds = {});
