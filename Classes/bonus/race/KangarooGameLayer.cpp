/*
 * Runs up to several races of the same kangaroos on a single pick. Set-up reads the start
 * positions and the finish from markers, and each kangaroo then hops by itself and reports its
 * index when it passes the line. The order of these reports gives the places; the backed one's
 * goes into the round at once, while the verdict waits for the whole field. A further race puts
 * the kangaroos back at their starts, and otherwise gameOver pays the total.
 */
#include "bonus/race/KangarooGameLayer.h"

#include "bonus/BonusEffects.h"
#include "bonus/race/Racers.h"
#include "bonus/rules/RaceBoards.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/BitmapLabel.h"

namespace {

const BonusFrameRow kFrame{{"KangarooGame", "KangarooGameLayer"}, "vovododoz_bonus_bg.mp3"};

constexpr float kFirstStartDelay = 0.5f;
// Counted from the start of the fade-in, not from the end of the race before.
constexpr float kLaterStartDelay = 2.5f;
constexpr float kVerdictDelay = 3;

} // namespace

engine::Scene* KangarooGameLayer::scene() {
    return sceneWith(kFrame.layout.load<KangarooGameLayer>());
}

KangarooGameLayer::KangarooGameLayer()
    : BonusGameFrame(kFrame), m_round(RaceBoards::kKangaroo, stake().lines) {}

KangarooGameLayer::~KangarooGameLayer() = default;

void KangarooGameLayer::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("kangroo_layer", m_course);
    layout.member("total_win", m_winLabel);
    layout.member("words4game", m_message);
    layout.members("ranking{}", m_rankings, 1);
    layout.members("{}th_win", m_placePrizes, 1);
    layout.members("words{}th", m_placeWords, 1);
    m_panel.bind(layout);
}

bool KangarooGameLayer::setUp() {
    // The extra marker, the last, stands for the finish, of which only x is used. Markers are
    // converted to this layer's coordinates, since a kangaroo compares its own x with the finish.
    const std::vector<engine::Vec2> markers = markersOf(m_course, kRacers + 1);
    if (markers.empty()) {
        return false;
    }
    for (int index = 0; index < kRacers; ++index) {
        m_startPositions.push_back(toLocal(m_course->toWorld(markers[index])));
        showIf(m_rankings[index], false);
    }
    showRewardNum();
    bonus::showPlain(m_winLabel, 0);
    return addKangaroo(toLocal(m_course->toWorld(markers.back())).x);
}

bool KangarooGameLayer::addKangaroo(float finishX) {
    for (int index = 0; index < kRacers; ++index) {
        if (!place(Kangaroo::create(finishX), *this, m_startPositions[index])) {
            return false;
        }
        // The tag is what a kangaroo posts on arrival, and setKangarooRank reads it as an index
        // into the items and rankings.
        itemAt(index).setTag(index);
    }
    return true;
}

void KangarooGameLayer::observeItems() {
    observe(Kangaroo::kArrived, &KangarooGameLayer::setKangarooRank);
}

// Runs at set-up and again before a later race, so that prizes and fonts follow the round as it
// stands.
void KangarooGameLayer::showRewardNum() {
    for (int place = 1; place <= kRacers; ++place) {
        bonus::showGrouped(m_placePrizes[place - 1], m_round.placePrize(place));
        for (engine::BitmapLabel* label : {m_placePrizes[place - 1].get(), m_placeWords[place - 1].get()}) {
            // A label that the layout doesn't bind is passed over.
            if (label && !m_round.qualifies(place)) {
                label->setFont("silver_font_42pt.fnt");
            }
        }
    }
}

// Touches are not opened again after this, so the index holds for the later races too.
void KangarooGameLayer::onPicked(int index) {
    m_chosenIndex = index;
    scheduleOnce(&KangarooGameLayer::gameStar, kFirstStartDelay);
}

void KangarooGameLayer::gameStar() {
    m_arrivedCount = 0;
    std::ranges::for_each(items<Kangaroo>(), &Kangaroo::startRace);
}

// The place is the count of arrivals so far. If 2, 0 and 4 arrive in this order and 4 is backed,
// the round finishes with place 3.
void KangarooGameLayer::setKangarooRank(const engine::Payload& payload) {
    const int index = payload.asInt();
    const int place = ++m_arrivedCount;
    if (index == m_chosenIndex) {
        m_round.finish(place);
        keepWinSoFar(stake().betPerLine * m_round.totalPrize());
        bonus::showPlain(m_winLabel, stake().betPerLine * m_round.totalPrize());
    }
    showIf(m_rankings[index], true);
    bonus::showPlain(m_rankings[index], place);
    // The last arrival starts the wait for the verdict, even when the backed kangaroo came in long
    // before.
    if (place == kRacers) {
        scheduleOnce(&KangarooGameLayer::judgeIsWinGame, kVerdictDelay);
    }
}

void KangarooGameLayer::judgeIsWinGame() {
    // Kangaroos hop on after the finish, so they must be stopped before they are put back or the
    // result is shown.
    stopKangarooAction();
    switch (m_round.judge()) {
    case RaceRound::Verdict::NextRace:
        bonus::playThen(*this, "NextLevel", [this] { nextLevel(); });
        break;
    // Winning the last race adds a message, then pays in the same way as a loss.
    case RaceRound::Verdict::WonAll:
        setLabel(m_message, "YUO WIN!!!");
        [[fallthrough]];
    case RaceRound::Verdict::Lost:
        gameOver();
        break;
    }
}

void KangarooGameLayer::stopKangarooAction() {
    for (int index = 0; index < kRacers; ++index) {
        itemAt(index).stopAllActions();
        // Stopping the actions alone could leave a jump timeline whose end would start the next
        // hop.
        itemAt(index).onTimelineEnd(nullptr);
        showIf(m_rankings[index], false);
    }
}

void KangarooGameLayer::nextLevel() {
    showRewardNum();
    for (int index = 0; index < kRacers; ++index) {
        // The kangaroos are reused, so their tags and the player's index stay valid; startRace
        // clears what the last race left in them.
        itemAt(index).setPosition(m_startPositions[index]);
        itemAt(index).playTimeline("fadein");
    }
    scheduleOnce(&KangarooGameLayer::gameStar, kLaterStartDelay);
}

void KangarooGameLayer::gameOver() {
    m_panel.showResult(m_round.totalPrize(), stake().betPerLine);
    finish(stake().betPerLine * m_round.totalPrize());
}
