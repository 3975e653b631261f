/*
 * Runs a series of penguin races on which the player bets anew each time. Ready penguins open the
 * betting, a pick starts the race, and the penguins then move themselves until the last one to
 * land reports the race over. The backed penguin's rank goes into the round, whose verdict leads
 * to a new line-up or to the payout. The round outlives the races, while the penguins, the pick
 * and the list of free places are renewed for each.
 */
#include "bonus/race/IceBonusGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/RaceBoards.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/Sprite.h"

namespace {

const BonusFrameRow kFrame{{"IceBonusGame", "IceBonusGame"}, "sound_ice_bgm.mp3"};

constexpr int kZPenguin = 10;
constexpr int kZWinEffect = 20;
constexpr engine::Vec2 kAboveTheFloe{0, 15};

constexpr float kStartDelay = 0.5f;
constexpr float kResultSeconds = 1.5f;
constexpr float kLeavingSeconds = 1.5f;
constexpr float kNewPenguinsDelay = 0.3f;

} // namespace

engine::Scene* IceBonusGame::scene() {
    return sceneWith(kFrame.layout.load<IceBonusGame>());
}

IceBonusGame::IceBonusGame() : BonusGameFrame(kFrame), m_round(RaceBoards::kIce, stake().lines) {}

IceBonusGame::~IceBonusGame() = default;

void IceBonusGame::bind(engine::LayoutBinder& layout) {
    constexpr std::array kPlaceNames{"first", "second", "third", "fourth", "fifth", "sixth"};
    constexpr std::array kMarkNames{"theone", "thetwo", "thethree", "thefour"};
    BonusGameFrame::bind(layout);
    layout.member("float_ice_layer", m_floes);
    layout.member("guide", m_guide);
    layout.member("total_win", m_totalLabel);
    layout.members("{}th_win", m_placePrizes, 1);
    for (std::size_t index = 0; index < m_places.size(); ++index) {
        layout.member(kPlaceNames[index], m_places[index]);
    }
    for (std::size_t index = 0; index < m_placeMarks.size(); ++index) {
        layout.member(kMarkNames[index], m_placeMarks[index]);
    }
}

bool IceBonusGame::setUp() {
    // One marker for each lane of each column; standingPoint relies on the full grid.
    m_laneGrid = markersOf(m_floes, IceCourse::kLanes * IceCourse::kColumns);
    if (m_laneGrid.empty() || !std::ranges::all_of(m_places, &engine::RefPtr<Node>::get)) {
        return false;
    }
    // Betting stays closed until a penguin reports that it is ready.
    setCanTouch(false);
    bonus::showGrouped(m_totalLabel, 0);
    // This comes after the check of the places, which it dereferences, and before addPenguin,
    // which hands the list made here to the penguins.
    initEndPoin();
    return addPenguin();
}

void IceBonusGame::observeItems() {
    observe(PenguinNode::kReady, &IceBonusGame::setPenguinCanTouch);
    observe(PenguinNode::kRaceOver, &IceBonusGame::setPenguinRank);
}

void IceBonusGame::initEndPoin() {
    m_chosenIndex.reset();
    // The penguins erase places from this list as they take them, so each race starts with a new,
    // full one.
    m_endPoints = std::make_shared<std::vector<engine::Vec2>>();
    for (int place = 1; place <= PenguinNode::kPlaces; ++place) {
        bonus::showGrouped(m_placePrizes[place - 1], m_round.placePrize(place));
        m_endPoints->push_back(m_places[place - 1]->positionIn(this));
    }
}

// The grid is stored column by column, so lane 2 of column 1 is entry kLanes + 2. The result is in
// this layer's coordinates, raised a little above the marker.
engine::Vec2 IceBonusGame::standingPoint(int lane, int column) const {
    return toLocal(m_floes->toWorld(m_laneGrid[IceCourse::kLanes * column + lane])) + kAboveTheFloe;
}

bool IceBonusGame::addPenguin() {
    for (const IceCourse::Starter& starter : IceCourse::lineUp()) {
        PenguinNode* penguin = PenguinNode::create();
        if (!place(penguin, *this, standingPoint(starter.lane, 0), kZPenguin)) {
            return false;
        }
        std::vector<engine::Vec2> path;
        for (const IceCourse::WayPointInfo& hop : starter.path) {
            path.push_back(standingPoint(hop.lane, hop.gridColumn));
        }
        // The penguins of a race share one list of free places, which is how they keep out of each
        // other's place.
        penguin->initJumpWay(std::move(path), m_endPoints);
    }
    showIf(m_guide, true);
    playTimeline("appear");
    return true;
}

// Runs once for each penguin that reports ready, so the first of them opens the betting.
void IceBonusGame::setPenguinCanTouch() {
    // A penguin that gets ready late must not reopen the betting.
    setCanTouch(!m_chosenIndex);
}

void IceBonusGame::onPicked(int index) {
    m_chosenIndex = index;
    showIf(m_guide, false);
    scheduleOnce(&IceBonusGame::gameStar, kStartDelay);
}

void IceBonusGame::gameStar() {
    std::ranges::for_each(items<PenguinNode>(), &PenguinNode::penguinMove);
}

void IceBonusGame::setPenguinRank() {
    // The pick is set here, because a race starts only from onPicked. The ranks are set too: a
    // penguin gets its rank as it takes off for its place, and the last place is the last to be
    // taken.
    const int place = itemAt<PenguinNode>(*m_chosenIndex).getRank();
    if (m_round.qualifies(place)) {
        bonus::playSound("sound_penguin_win.mp3");
        bonus::addEffect(*m_places[place - 1], "PenguinWin", kZWinEffect);
    } else {
        bonus::playSound("sound_penguin_fail.mp3");
    }
    m_round.finish(place);
    keepWinSoFar(stake().betPerLine * m_round.totalPrize());
    scheduleOnce(&IceBonusGame::beforeOverOrNext, kResultSeconds);
}

void IceBonusGame::beforeOverOrNext() {
    // The label leaves out the bet, as the place prizes do; the bet comes in where the win is kept
    // and paid.
    bonus::showGrouped(m_totalLabel, m_round.totalPrize());
    for (BonusItem* penguin : items()) {
        penguin->playTimeline("disappear");
    }
    scheduleOnce(&IceBonusGame::judgeIsWinGame, kLeavingSeconds);
}

void IceBonusGame::judgeIsWinGame() {
    const RaceRound::Verdict verdict = m_round.judge();
    if (verdict == RaceRound::Verdict::NextRace) {
        // The old penguins have to go before nextLevel adds new ones, since picks and ranks go by
        // index among the items.
        clearBoard();
        bonus::playThen(*this, "NextLevel", [this] { nextLevel(); });
        return;
    }
    finish(stake().betPerLine * m_round.totalPrize());
    if (verdict == RaceRound::Verdict::Lost) {
        bonus::playSound(bonus::kLastWinSound);
    }
}

void IceBonusGame::nextLevel() {
    // Marks count from zero, so the number of places that qualify now is the index of the first
    // that does not: with three, the fourth mark changes.
    bonus::showPicture(m_placeMarks[m_round.qualifyingPlaces()], "penguin_failed.png");
    initEndPoin();
    after(kNewPenguinsDelay, [this] {
        // Set-up is long past, so a failed line-up can't be reported by a return value and ends
        // the game here.
        if (!addPenguin()) {
            abandon();
        }
    });
}
