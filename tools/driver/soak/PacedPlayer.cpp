#include "tools/driver/soak/PacedPlayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "machine/MachineServices.h"
#include "machine/freespins/pick/PickGames.h"
#include "machine/freespins/pick/PickItem.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "tools/driver/Driver.h"
#include "tools/driver/soak/Offers.h"

using namespace machine;
using namespace machineplay;

namespace {

constexpr std::uint64_t kHasteSalt = 0x4a57'e5a1;
/// More than any spin's choices, so that each spin's draw its own streams.
constexpr std::uint64_t kChoicesASpin = 1'000'003;
/// Frames that the patient player lets the reels stand at rest before the next spin.
constexpr int kPatientRest = 40;
/// Frames that offers must stand still before the patient player takes one: a popup's opening; and a bonus
/// game's before its first pick, since a board may take no pick in its first seconds while it deals. A tap
/// that a game refuses would count as a choice for one player and not for the other.
constexpr int kSettle = 120;
constexpr int kFirstPickSettle = 300;
/// What the hasty player adds to that over a choice among several offers: a slow, lingering pick, the first
/// of a game the slowest. A game that shows no new text for a minute has stalled, so a board of a dozen
/// picks cannot take much longer.
constexpr int kShortestLinger = 30;
constexpr int kLongestLinger = 120;
/// A popup, over the machine or over a bonus game, may choose for the player or close after a few seconds:
/// a bonus game's result offers its wheel for some three and a half seconds once its count has ended.
constexpr int kLongestPopupLinger = 60;
constexpr int kLongestFirstLinger = 300;
/// Frames that an item of a bonus game must have moved, each of them, before it counts as flying: longer
/// than an item's turn or shake, and shorter than the time a thing to catch stays within reach.
constexpr int kFlyingFor = 10;
/// And how far it must have gone since it came: an item that bobs or sways where it stands is no flight.
constexpr float kFlyingDistance = 40;
/// Frames into a running spin before the hasty player stops it, and between its taps through the effects.
constexpr int kShortestReach = 2;
constexpr int kLongestReach = 15;

/// The offers as a choice sees them: what each is, in the order that they take touches, but not where it
/// stands, since a board may stir its items.
std::string signatureOf(const std::vector<Stage::Tappable>& offers) {
    std::string signature;
    for (const Stage::Tappable& offer : offers) {
        signature += engine::classNameOf(*offer.node) + ':' + offer.node->name() + ' ';
    }
    return signature;
}

/// What the offers are to a choice: each button its own kind, and an item one of its class and name. How
/// many items of one kind stand may come and go by the clock, as balls that fall in batches for as long as a
/// player lingers, and one of a kind is taken alike whichever it is.
struct Kinds {
    std::vector<std::string> names;
    std::vector<std::size_t> ofOffer; ///< Each offer's place among `names`.

    explicit Kinds(const std::vector<Stage::Tappable>& offers) {
        for (const Stage::Tappable& offer : offers) {
            std::string name = engine::classNameOf(*offer.node) + ':' + offer.node->name();
            const auto found = std::ranges::find(names, name);
            if (isButton(offer) || found == names.end()) {
                ofOffer.push_back(names.size());
                names.push_back(std::move(name));
            } else {
                ofOffer.push_back(static_cast<std::size_t>(found - names.begin()));
            }
        }
    }
    std::string signature() const {
        std::string signature;
        for (const std::string& name : names) {
            signature += name + ' ';
        }
        return signature;
    }
};

/// FNV-1a, so that a choice stands on its text alone.
std::uint64_t digest(std::string_view text, std::uint64_t seed) {
    std::uint64_t hash = 0xcbf2'9ce4'8422'2325 ^ seed;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100'0000'01b3;
    }
    return hash;
}

/// A layer that takes touches for the items that it shows, where a small node that takes them is an item.
bool isBoard(const engine::Node& node) {
    const engine::Size window = engine::visibleSize();
    const engine::Size size = node.size();
    return size.width * size.height > window.width * window.height / 4;
}

/// The first offer that is a board rather than a button, or null.
engine::Node* boardAmong(const std::vector<Stage::Tappable>& offers) {
    const auto found = std::ranges::find_if(
        offers, [](const Stage::Tappable& offer) { return !isButton(offer) && isBoard(*offer.node); });
    return found == offers.end() ? nullptr : found->node;
}

/// A pick item that refuses touches, as a board's items do once its round is decided, offers nothing: a tap
/// on it would be a choice that only the player who tapped before the result covered the board made. Nor
/// does an item of a jackpot game that has dealt its last pick, as a tree game's coins left untouched stay
/// touchable for a while after it: a touch on one picks nothing.
void leaveOutWhatRefusesTouches(std::vector<Stage::Tappable>& offers) {
    std::erase_if(offers, [](const Stage::Tappable& offer) {
        const auto* item = dynamic_cast<const PickItem*>(offer.node);
        if (!item) {
            return false;
        }
        const auto* game = item->ancestor<JackpotPickGame>();
        return !item->getCantouch() || (game && game->getReelResultSymbolVec().empty());
    });
}

} // namespace

PacedPlayer::PacedPlayer(Driver& game, Pace pace)
    : SoakPlayer(game), m_pace(pace), m_haste(game.options.seed ^ kHasteSalt), m_seed(game.options.seed) {}

void PacedPlayer::act(int spinsLeft) {
    m_game.platform.answerPending([] { return false; });
    const Tappables tappables = m_game.tappables();
    Tappables offers = offersAmong(tappables);
    const Stage::Tappable* spinButton = named(tappables, "spin_button");
    GameMainLayer* screen = shownScreen();
    const bool awaitsPress = screen && spinButton && screen->spinState().areGatesOpen() &&
                             gameState().getCurrSpinMode() == SPIN_MODE::Normal;
    if (awaitsPress) {
        m_besideTheBars.assign(offers.size(), {});
        std::ranges::transform(offers, m_besideTheBars.begin(),
                               [](const Stage::Tappable& offer) { return engine::WeakPtr(offer.node); });
        spin(*spinButton, spinsLeft);
        return;
    }
    m_restFrames = 0;
    leaveOutWhatStandsBesideTheBars(offers);
    leaveOutWhatRefusesTouches(offers);
    if (!offers.empty()) {
        considerOffers(offers, screen != nullptr);
    } else {
        m_standing.clear();
        m_seen.clear();
        if (screen) {
            watchSpin();
        } else {
            m_game.step();
        }
    }
}

void PacedPlayer::tryToLeave() {
    m_game.platform.answerPending([] { return false; });
    const Tappables tappables = m_game.tappables();
    Tappables offers = offersAmong(tappables);
    leaveOutWhatStandsBesideTheBars(offers);
    leaveOutWhatRefusesTouches(offers);
    if (const Stage::Tappable* home = named(tappables, "home"); home && offers.empty()) {
        m_game.tap(home->point);
    } else if (!offers.empty()) {
        considerOffers(offers, shownScreen() != nullptr);
    } else {
        m_game.step();
    }
}

void PacedPlayer::leaveOutWhatStandsBesideTheBars(Tappables& offers) const {
    if (shownScreen()) {
        std::erase_if(offers, [this](const Stage::Tappable& offer) {
            return std::ranges::any_of(m_besideTheBars,
                                       [&](const auto& seen) { return seen.get() == offer.node; });
        });
    }
}

void PacedPlayer::spin(const Stage::Tappable& spinButton, int spinsLeft) {
    m_standing.clear();
    if (spinsLeft <= 0 || (m_pace == Pace::Patient && ++m_restFrames < kPatientRest)) {
        m_game.step();
        return;
    }
    m_restFrames = 0;
    m_hasStopped = false;
    m_nextTapIn = m_haste.between(kShortestReach, kLongestReach);
    m_game.tap(spinButton.point);
}

/// The patient player only watches. The hasty one stops the running reels, and then taps the spin button or
/// the machine between its bars, as one does to hurry the wins along.
/// Its taps come before the frame, while nothing but the machine is offered: a popup that opens in the frame
/// is for `considerOffers` to take.
void PacedPlayer::watchSpin() {
    if (m_pace == Pace::Hasty && --m_nextTapIn <= 0) {
        m_nextTapIn = m_haste.between(kShortestReach, kLongestReach);
        hurry();
    }
    m_game.step();
}

void PacedPlayer::hurry() {
    GameMainLayer* screen = shownScreen();
    const bool isRunning = screen->getSpinStage() == SPIN_STAGE_RUNNING;
    if (isRunning && m_hasStopped) {
        return;
    }
    m_hasStopped |= isRunning;
    if (isRunning || m_haste.percent(50)) {
        m_game.tap(m_game.find("spin_button", screen->nodes().m_nodeFreeSpin));
    } else {
        m_game.tap(betweenTheBars());
    }
}

void PacedPlayer::considerOffers(const Tappables& offers, bool onMachine) {
    const std::string signature = signatureOf(offers);
    if (const Stage::Tappable* flying = onMachine ? nullptr : inFlight(offers)) {
        std::erase_if(m_taken, [](const auto& taken) { return !taken; });
        m_taken.emplace_back(flying->node);
        m_choices.push_back({traced, fmt::format("caught {}:{} of {}", engine::classNameOf(*flying->node),
                                                 flying->node->name(), signature)});
        m_game.tap(flying->point);
        m_standing.clear();
        m_game.step();
        return;
    }
    // A board over the machine, as a pick that a spin opens, may refuse picks while it deals, as a bonus
    // game's may.
    engine::Node* board = onMachine ? boardAmong(offers) : nullptr;
    if (signature != m_standing) {
        m_standing = signature;
        m_standingFor = 0;
        const bool isOneButton = offers.size() == 1 && isButton(offers.front());
        const bool isFirstPick = onMachine ? board && board != m_boardPickedOn.get()
                                           : m_pickedIn != engine::director().runningScene();
        const int settle = isFirstPick ? kFirstPickSettle : kSettle;
        if (m_pace == Pace::Patient) {
            m_waitFor = settle;
        } else if (isOneButton && onMachine) {
            m_waitFor = m_haste.between(kShortestReach, kLongestReach);
        } else {
            // Buttons are a popup's, over the machine or over a bonus game, which may close by itself.
            const bool isPopup = onMachine || std::ranges::any_of(offers, isButton);
            const int longest = isPopup       ? kLongestPopupLinger
                                : isFirstPick ? kLongestFirstLinger
                                              : kLongestLinger;
            m_waitFor = settle + (isOneButton ? 0 : m_haste.between(kShortestLinger, longest));
        }
    }
    std::vector<engine::WeakPtr<engine::Node>> offered;
    offered.reserve(offers.size());
    for (const Stage::Tappable& offer : offers) {
        offered.emplace_back(offer.node);
    }
    m_game.step();
    // The frame may take away what stood offered before it, as a popup that closes by itself does: what is
    // offered then is looked at anew, from the next frame.
    if (std::ranges::any_of(offered, [](const auto& node) { return !node; })) {
        m_standing.clear();
        return;
    }
    if (++m_standingFor < m_waitFor) {
        return;
    }
    // Before the tap, which may take the board away.
    if (board) {
        m_boardPickedOn = board;
    }
    take(offers);
    m_standing.clear();
    if (!onMachine) {
        m_pickedIn = engine::director().runningScene();
    }
}

const Stage::Tappable* PacedPlayer::inFlight(const Tappables& offers) {
    // What flies is an item of a layer that takes touches for it; a handler of its own, as a wheel that
    // turns, is taken as it stands.
    const std::vector<engine::Node*> handlers = engine::InputDispatcher::get().touchHandlers();
    std::vector<Seen> seen;
    const Stage::Tappable* oldest = nullptr;
    int oldestFor = 0;
    for (const Stage::Tappable& offer : offers) {
        const auto before =
            std::ranges::find_if(m_seen, [&](const Seen& s) { return s.node.get() == offer.node; });
        Seen now{engine::WeakPtr(offer.node), offer.point, offer.point, 0};
        if (before != m_seen.end()) {
            now.from = before->from;
            now.movingFor = before->point != offer.point ? before->movingFor + 1 : 0;
        }
        const bool taken =
            std::ranges::any_of(m_taken, [&](const auto& node) { return node.get() == offer.node; });
        const bool hasFlown =
            now.movingFor >= kFlyingFor && now.from.distanceTo(now.point) >= kFlyingDistance;
        if (!taken && hasFlown && !isButton(offer) && !isBoard(*offer.node) &&
            std::ranges::find(handlers, offer.node) == handlers.end() && now.movingFor > oldestFor) {
            oldest = &offer;
            oldestFor = now.movingFor;
        }
        seen.push_back(now);
    }
    m_seen = std::move(seen);
    return oldest;
}

/// Which offer hangs on the kinds offered and how often they were before; so does which of a kind, and
/// where on a layer that takes touches itself.
void PacedPlayer::take(const Tappables& offers) {
    const Kinds kinds(offers);
    const std::string signature = kinds.signature();
    // Counted anew for each spin: a tap that changes nothing, as one on a popup that has answered and plays
    // its answer out, comes or not with the pace, and would move every choice after it.
    const int before = m_offered[fmt::format("{}#{}", signature, settled)]++;
    engine::Random choice(digest(signature, m_seed) + static_cast<std::uint64_t>(settled) * kChoicesASpin +
                          static_cast<std::uint64_t>(before));
    // As a player does, it takes what it has not taken yet while there is any: a board leaves the items
    // that were picked where they were, still taking touches.
    const auto isFresh = [&](std::size_t index) {
        return std::ranges::none_of(m_taken,
                                    [&](const auto& taken) { return taken.get() == offers[index].node; });
    };
    std::vector<std::size_t> freshKinds;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        if (isFresh(index) && std::ranges::find(freshKinds, kinds.ofOffer[index]) == freshKinds.end()) {
            freshKinds.push_back(kinds.ofOffer[index]);
        }
    }
    std::ranges::sort(freshKinds);
    const std::size_t kind = freshKinds.empty()
                                 ? static_cast<std::size_t>(choice.below(kinds.names.size()))
                                 : freshKinds[static_cast<std::size_t>(choice.below(freshKinds.size()))];
    std::vector<std::size_t> ofKind;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        if (kinds.ofOffer[index] == kind && (freshKinds.empty() || isFresh(index))) {
            ofKind.push_back(index);
        }
    }
    const Stage::Tappable& offer =
        offers[ofKind.size() == 1 ? ofKind.front()
                                  : ofKind[static_cast<std::size_t>(choice.below(ofKind.size()))]];
    std::erase_if(m_taken, [](const auto& taken) { return !taken; });
    m_taken.emplace_back(offer.node);
    std::string taken = fmt::format("{} (try {} of {} fresh) {}:{}", kind, before, freshKinds.size(),
                                    engine::classNameOf(*offer.node), offer.node->name());
    // A choice is made among offers not taken yet. A tap once all were taken, as on a popup that has
    // answered and plays its answer out, or on a board that has nothing to pick, as a shield that stands
    // while something plays, chooses nothing: it comes or not with the pace, and moves nothing after it.
    bool isChoice = !freshKinds.empty() && (offers.size() > 1 || !isButton(offer));
    engine::Vec2 point = offer.point;
    if (!isButton(offer) && isBoard(*offer.node)) {
        // Its items are the named nodes of its layout, shown or not yet: what shows comes and goes with the
        // pace, as an opening plays or a pick turns, and so does what decorates them.
        // Nor is an item of a kind on offer, as a ball that falls over it and takes its touches itself, nor
        // what is part of one, offered or not as it stands (picked, or not yet in sight): how many such stand
        // may come and go by the clock.
        std::vector<engine::Node*> nodes = m_game.nodes(offer.node);
        std::erase_if(nodes, [&](const engine::Node* node) {
            for (const engine::Node* up = node; up && up != offer.node; up = up->parent()) {
                const std::string kind = engine::classNameOf(*up) + ':' + up->name();
                if (std::ranges::any_of(offers, [&](const Stage::Tappable& other) {
                        return other.node != offer.node && !isButton(other) &&
                               kinds.names[kinds.ofOffer[static_cast<std::size_t>(&other - offers.data())]] ==
                                   kind;
                    })) {
                    return true;
                }
            }
            return false;
        });
        std::vector<engine::Node*> items;
        std::ranges::copy_if(nodes, std::back_inserter(items), [](const engine::Node* node) {
            return node->width() > 0 && !node->name().empty() && !isBoard(*node);
        });
        if (items.empty()) {
            // A board of nodes without names: those that it shows.
            std::ranges::copy_if(nodes, std::back_inserter(items), [](const engine::Node* node) {
                return node->width() > 0 && node->isShown() && !isBoard(*node);
            });
        }
        if (items.empty()) {
            isChoice = false;
        } else {
            const engine::Node* item = items[static_cast<std::size_t>(choice.below(items.size()))];
            point = item->toWorld(item->size().center());
            taken += '/' + item->name();
        }
    }
    if (isChoice) {
        m_choices.push_back(
            {traced, fmt::format("{} of {}", taken, signature), std::ranges::none_of(offers, isButton)});
    }
    m_game.tap(point);
}

/// Between the bars, so that a tap which falls through neither spins nor leaves.
engine::Vec2 PacedPlayer::betweenTheBars() {
    constexpr int kBarHeight = 110;
    const engine::Size window = engine::visibleSize();
    const int x = m_haste.below(static_cast<int>(window.width));
    const int y = m_haste.between(kBarHeight, static_cast<int>(window.height) - kBarHeight);
    return {static_cast<float>(x), static_cast<float>(y)};
}
