#pragma once

#include "engine/core/Random.h"
#include "engine/core/RefPtr.h"
#include "tools/driver/Stage.h"
#include "tools/driver/soak/SoakPlayer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

/// Plays a machine at one of two paces and makes the same choices at either. The patient player lets every
/// spin run out and every effect play, and takes what a popup or bonus game offers once the offers have stood
/// still a moment. The hasty one stops every spin early, taps through the effects, takes a popup's one button
/// at once, and lingers over each choice among several. Which offer either takes hangs on the offers and on
/// how often the same ones were offered before, never on when they came: two visits at one seed part only
/// where the game draws by the pace. It buys nothing, and keeps the bet.
class PacedPlayer : public SoakPlayer {
public:
    enum class Pace { Patient, Hasty };

    PacedPlayer(Driver& game, Pace pace);

    void act(int spinsLeft) override;
    void tryToLeave() override;

    /// Each choice among several offers, in order: when it came, what was offered and what was taken.
    struct Choice {
        std::size_t at; ///< What had been traced when it was made (see `SpinTrace`).
        std::string taken;
        /// A pick among items, none of them a button: one more such pick, on a board whose round is decided
        /// but which still takes touches until its result covers it, changes nothing.
        bool isPick = false;
    };
    const std::vector<Choice>& choices() const { return m_choices; }
    /// Where the next choice is to be noted as made, and how many spins have settled by then.
    std::size_t traced = 0;
    int settled = 0;

private:
    using Tappables = std::vector<Stage::Tappable>;

    /// On the machine's screen, what stood beside its bars at rest is no offer.
    void leaveOutWhatStandsBesideTheBars(Tappables& offers) const;
    void spin(const Stage::Tappable& spinButton, int spinsLeft);
    void watchSpin();
    void hurry();
    void considerOffers(const Tappables& offers, bool onMachine);
    /// An offer that has flown on for a while since it came, as a coin that one catches on the wing: the
    /// offers never stand still while they fly, so each is caught at its own age, at either pace.
    const Stage::Tappable* inFlight(const Tappables& offers);
    void take(const Tappables& offers);
    engine::Vec2 betweenTheBars();

    Pace m_pace;
    /// Draws only when and where the hasty player taps, which no choice hangs on.
    engine::Random m_haste;
    std::uint64_t m_seed;
    std::vector<Choice> m_choices;
    /// How often each set of offers was taken from in a spin.
    std::map<std::string, int> m_offered;
    /// The scene of the bonus game in which the last pick was made.
    engine::WeakPtr<engine::Scene> m_pickedIn;
    /// The board over the machine on which the last pick was made.
    engine::WeakPtr<engine::Node> m_boardPickedOn;
    /// What was taken, while it lives.
    std::vector<engine::WeakPtr<engine::Node>> m_taken;
    /// The machine's own offers beside its bars, as they stand at rest: no spin needs them.
    std::vector<engine::WeakPtr<engine::Node>> m_besideTheBars;
    /// Each offer as last seen: where it stood, where it came, and for how many frames in a row it has moved.
    struct Seen {
        engine::WeakPtr<engine::Node> node;
        engine::Vec2 point;
        engine::Vec2 from;
        int movingFor = 0;
    };
    std::vector<Seen> m_seen;
    std::string m_standing; ///< The offers that stand still,
    int m_standingFor = 0;  ///< for so many frames,
    int m_waitFor = 0;      ///< and how long to let them stand.
    int m_restFrames = 0;
    int m_nextTapIn = 0;
    bool m_hasStopped = false; ///< The running spin has been stopped early.
};
