/*
 * Plays the animal bonus from a round that is settled before the wheel first turns. On first entry
 * the board creates the wheel, draws the round, gives its landings to the wheel and seats one
 * hidden animal per landing in the same order. A spin runs from the button or timer through a
 * delayed turn to the stop, where the wheel calls the board back to reveal the next animal. The
 * wheel's result index and the board's shown count each advance once per stop, which keeps segment
 * and animal matched.
 */
#include "themes/zevo/BonusZevoGame.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include <algorithm>

namespace act = engine::act;
using namespace ZevoBonusRules;

namespace {

const BonusFrameRow kFrame{.layout = {"BonusZevoGame", "BonusZevoGame"},
                           .music = "zevo_bonus_bg.mp3",
                           .close = BonusFrameRow::Close::Notification,
                           .clicksOnClose = true};
const BonusLayout kRouletteLayout{"BonusZevoRoulette", "BonusZevoRoulette"};

/// By kind: the animal's layout, its sound, and the first of its row's three places (0-based).
struct Animal {
    const char* layout;
    const char* sound;
    int firstPlace;
};
// The order follows `Kind`, so a kind indexes its own entry. Tag 105 gives (105 - 101) % 3 = 1,
// the pig, whose row is places 0 to 2.
constexpr std::array<Animal, kKinds> kAnimals{{
    {"Socre_Zevo_12", "sound_zevo_bonus_cattle.mp3", 6},
    {"Socre_Zevo_11", "sound_zevo_bonus_pig.mp3", 0},
    {"Socre_Zevo_10", "sound_zevo_bonus_sheep.mp3", 3},
}};

/// An animal stands in the middle of its place, whose own space starts at its bottom left corner.
void seat(engine::Node& place, SymbolSpriteUnit& animal) {
    animal.setPosition(place.width() / 2, place.height() / 2);
    place.addChild(&animal);
}

} // namespace

// ---- The wheel.

BonusZevoRoulette* BonusZevoRoulette::create(BonusZevoGame* owner) {
    BonusZevoRoulette* roulette = kRouletteLayout.load<BonusZevoRoulette>(owner);
    if (roulette) {
        // The first spin starts by itself when the player does not press.
        roulette->scheduleOnce(&BonusZevoRoulette::onSpinMenuCall, kAutoSpinAfter);
    }
    return roulette;
}

void BonusZevoRoulette::bind(engine::LayoutBinder& layout) {
    layout.member("rouletteNode", m_rouletteNode);
    layout.member("rouletteNode1", m_rouletteNode1);
    layout.member("symbolNode0", m_pointerNode);
    for (int index = 0; index < kSegments; ++index) {
        layout.member(fmt::format("symbolNode{}", index + 1),
                      m_segmentNodes[static_cast<std::size_t>(index)]);
    }
    layout.member("menuBtn", m_menuBtn);
    layout.member("menuItem", m_menuItem);
    layout.callback("startRoulette", this, &BonusZevoRoulette::onSpinMenuCall);
}

void BonusZevoRoulette::onEnter() {
    Layer::onEnter();
    // The list holds plain pointers; `m_segmentNodes` keeps the nodes alive. Missing nodes are
    // left out, so the searches by tag need no null check.
    m_segmentList.clear();
    for (const engine::RefPtr<engine::Node>& node : m_segmentNodes) {
        if (node) {
            m_segmentList.push_back(node);
        }
    }
    if (!machine::settings().getBool(kGuideKey)) {
        playTimeline("guide");
    }
}

void BonusZevoRoulette::enableButton(bool enabled) {
    if (m_menuBtn) {
        m_menuBtn->setEnabled(enabled);
    }
    if (m_menuItem) {
        m_menuItem->setEnabled(enabled);
    }
}

void BonusZevoRoulette::setAllowTouch() {
    m_canSpin = true;
    enableButton(true);
}

void BonusZevoRoulette::onSpinMenuCall() {
    // Button and timer share this method, so a press cancels the automatic start still pending.
    unschedule(&BonusZevoRoulette::onSpinMenuCall);
    if (!m_canSpin) {
        return;
    }
    if (!machine::settings().getBool(kGuideKey)) {
        // Stored at once: a game ended inside the first roulette shows no guide in the next.
        machine::settings().setBool(kGuideKey, true);
        machine::settings().flush();
        // With the key now stored, the next spin would otherwise take the first-spin branch below
        // and miss its "run" timeline.
        m_firstSpin = false;
        playTimeline("run");
    } else if (std::exchange(m_firstSpin, false)) {
        // A player who has seen the guide starts the first spin without it.
    } else {
        playTimeline("run");
    }
    sound().playEffectMusic("sound_zevo_bonus_spin.mp3");
    enableButton(false);
    // Stays false through the turn and until the board calls `setAllowTouch`, two seconds after
    // the stop. After the last landing the board makes no such call, which ends the spinning.
    m_canSpin = false;
    scheduleOnce(&BonusZevoRoulette::runRotateAction, kTurnAfter);
    scheduleOnce(&BonusZevoRoulette::playRotateSound, kSoundAfter);
}

void BonusZevoRoulette::playRotateSound() {
    m_rotateSoundId = sound().playEffectSound("sound_zevo_bonus_rotate_run.mp3");
}

int BonusZevoRoulette::getRotateNodeEndTag() const {
    return m_resultIndex < m_results.size() ? m_results[m_resultIndex] : 0;
}

double BonusZevoRoulette::getRotateAngle() const {
    const int tag = getRotateNodeEndTag();
    const auto segment =
        std::ranges::find_if(m_segmentList, [&](const engine::Node* node) { return node->tag() == tag; });
    if (segment == m_segmentList.end() || !m_pointerNode) {
        // `turnFor(0, 1)` is 1800 degrees, five full turns that leave the wheel standing as
        // before, so a missing segment or mark still gives a complete spin.
        return turnFor(0, 1);
    }
    // World positions include the turns made so far, so the angle is measured from where the wheel
    // stands now and no running total is needed.
    const engine::Vec2 end = (*segment)->parent()->toWorld((*segment)->position());
    const engine::Vec2 mark = m_pointerNode->parent()->toWorld(m_pointerNode->position());
    return turnFor(end.x - mark.x, end.y - mark.y);
}

void BonusZevoRoulette::runRotateAction() {
    // Read before any action starts, because it depends on where the segments stand; all the turns
    // below share this one value.
    const auto angle = static_cast<float>(getRotateAngle());
    if (m_rouletteNode1) {
        m_rouletteNode1->run(act::eased(engine::Ease::ExpoInOut, act::rotateBy(kTurnSeconds, angle)));
    }
    // The animals ride round on the wheel standing upright: each turns back about its own middle as the wheel
    // turns it, which leaves where it stands, and so the landing, as the wheel puts it.
    for (const engine::RefPtr<engine::Node>& segment : m_segmentNodes) {
        if (segment) {
            // The opposite angle cancels the wheel's turn at every moment only while easing and
            // duration are the same as the wheel's, so change them together.
            segment->run(act::eased(engine::Ease::ExpoInOut, act::rotateBy(kTurnSeconds, -angle)));
        }
    }
    // Only this node's sequence reports the stop, so one spin gives one callback. Without the node
    // the stop follows at once and the round still goes on.
    if (!m_rouletteNode) {
        resetRotateSymbolNodeVec();
        return;
    }
    m_rouletteNode->run(act::sequence(act::eased(engine::Ease::ExpoInOut, act::rotateBy(kTurnSeconds, angle)),
                                      act::call([this] { resetRotateSymbolNodeVec(); })));
}

void BonusZevoRoulette::resetRotateSymbolNodeVec() {
    sound().stopEffectMusic(std::exchange(m_rotateSoundId, -1));
    playTimeline("stop");
    if (m_resultIndex == m_segmentList.size()) {
        m_resultIndex = 0;
    }
    // Read before the index moves on, since this is the landing that has just stopped; after the
    // increment `getRotateNodeEndTag` gives the next one.
    const int tag = m_resultIndex < m_results.size() ? m_results[m_resultIndex] : 0;
    ++m_resultIndex;
    const auto first =
        std::ranges::find_if(m_segmentList, [&](const engine::Node* node) { return node->tag() == tag; });
    if (first != m_segmentList.end()) {
        // Brings the landed segment to the front and keeps the circular order: 101 to 109 with 104
        // landing becomes 104 to 109, then 101 to 103.
        std::rotate(m_segmentList.begin(), first, m_segmentList.end());
    }
    if (m_owner) {
        m_owner->playUnitAnima();
    }
    // The board allows the next spin after two seconds, so this five-second timer finds spinning
    // allowed unless the round is over.
    scheduleOnce(&BonusZevoRoulette::onSpinMenuCall, kAutoSpinAfter);
}

// ---- The board.

engine::Scene* BonusZevoGame::scene() {
    return sceneWith(kFrame.layout.load<BonusZevoGame>());
}

BonusZevoGame::BonusZevoGame() : BonusGameFrame(kFrame) {}

BonusZevoGame::~BonusZevoGame() = default;

void BonusZevoGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("rouletteNode", m_rouletteNode);
    for (int index = 0; index < kSegments; ++index) {
        layout.member(fmt::format("anima_node_{}", index + 1), m_animaNodes[static_cast<std::size_t>(index)]);
    }
}

bool BonusZevoGame::setUp() {
    // All nine places are required, because later code uses them without a null check.
    return std::ranges::all_of(m_animaNodes, [](const auto& node) { return node != nullptr; });
}

void BonusZevoGame::onEnter() {
    BonusGameFrame::onEnter();
    // Entering again must not add a second wheel or draw another round.
    if (std::exchange(m_drawn, true)) {
        return;
    }
    addRioulette();
    randomSymbolInfo();
}

void BonusZevoGame::addRioulette() {
    m_roulette = BonusZevoRoulette::create(this);
    if (!m_roulette) {
        abandon();
        return;
    }
    if (m_rouletteNode && m_rouletteNode->parent()) {
        m_roulette->setPosition(toLocal(m_rouletteNode->parent()->toWorld(m_rouletteNode->position())));
    }
    addChild(m_roulette);
}

void BonusZevoGame::randomSymbolInfo() {
    m_round = ZevoBonusRules::draw(Draw::source());
    m_multiplier = m_round.multiplier;
    if (m_roulette) {
        m_roulette->setRandomVecSymbolTag(m_round.landings);
    }
    createAnimaSymbol1(m_round.landings);
}

engine::Node* BonusZevoGame::placeOf(int kind, int index) const {
    return m_animaNodes[static_cast<std::size_t>(kAnimals[static_cast<std::size_t>(kind)].firstPlace +
                                                 index)];
}

SymbolSpriteUnit* BonusZevoGame::createAnimal(int kind) {
    SymbolSpriteUnit* animal =
        SymbolSpriteUnit::createWithName(kAnimals[static_cast<std::size_t>(kind)].layout);
    if (animal) {
        animal->setVisible(false);
        animal->setTag(kAnimalTag);
    }
    return animal;
}

// Fills `m_animals` in landing order, the order `playUnitAnima` reveals them in, and leaves each
// row's total in `m_placed` for `setGameOverAnimation`. Landings 102, 101, 105, 108 seat pigs on
// places 0, 1 and 2 and a cattle on 6.
void BonusZevoGame::createAnimaSymbol1(const std::vector<int>& landings) {
    for (const int tag : landings) {
        const int kind = kindOf(tag);
        int& placed = m_placed[static_cast<std::size_t>(kind)];
        SymbolSpriteUnit* animal = createAnimal(kind);
        // A fourth animal of one kind would fall outside its row, so it gets no place and the
        // bonus is abandoned.
        engine::Node* place = placed < kKinds ? placeOf(kind, placed) : nullptr;
        if (!animal || !place) {
            abandon();
            return;
        }
        seat(*place, *animal);
        ++placed;
        m_animals.emplace_back(animal);
    }
}

void BonusZevoGame::createAnimaSymbol(const std::vector<int>& landings) {
    const std::vector<int> places = ZevoBonusRules::placesByFirstLanding(landings);
    for (std::size_t landing = 0; landing < landings.size(); ++landing) {
        const int kind = kindOf(landings[landing]);
        SymbolSpriteUnit* animal = createAnimal(kind);
        if (!animal || places[landing] < 0) {
            continue;
        }
        seat(*m_animaNodes[static_cast<std::size_t>(places[landing])], *animal);
        ++m_placed[static_cast<std::size_t>(kind)];
        m_animals.emplace_back(animal);
    }
}

void BonusZevoGame::playUnitAnima() {
    if (m_shownCount < std::ssize(m_animals)) {
        SymbolSpriteUnit* animal = m_animals[static_cast<std::size_t>(m_shownCount)];
        animal->setVisible(true);
        animal->runAnimation(ANIM_ACTION);
        const int tag = m_round.landings[static_cast<std::size_t>(m_shownCount)];
        sound().playEffectMusic(kAnimals[static_cast<std::size_t>(kindOf(tag))].sound);
        ++m_shownCount;
    }
    // The win is known at the last landing: a total bet of 100 with cattle gives 1200. `gameOver`
    // later finishes with the same product, once the row has been shown.
    if (m_shownCount >= std::ssize(m_animals)) {
        // The round is over; the wheel, which is not allowed to spin again, ignores its timer.
        keepWinSoFar(stake().totalBet() * m_multiplier);
        scheduleOnce(&BonusZevoGame::setGameOverAnimation, kRowShowAfter);
        scheduleOnce(&BonusZevoGame::gameOver, kResultAfter);
    } else {
        scheduleOnce(&BonusZevoGame::allowRunRulette, kNextSpinAfter);
    }
}

void BonusZevoGame::allowRunRulette() {
    if (m_roulette) {
        m_roulette->setAllowTouch();
    }
}

void BonusZevoGame::setGameOverAnimation() {
    for (const int kind : {Cattle, Pig, Sheep}) {
        // `kKinds` also serves as the number of places in a row. The drawn round fills one row
        // only, so the loop stops at the first full one.
        if (m_placed[static_cast<std::size_t>(kind)] != kKinds) {
            continue;
        }
        for (int index = 0; index < kKinds; ++index) {
            if (auto* animal = placeOf(kind, index)->child<SymbolSpriteUnit>(kAnimalTag)) {
                animal->runAnimation(ANIM_ACTION_1);
            }
        }
        break;
    }
    // The multiple picks the timeline, so the layout has to name them win12, win4 and win8.
    playTimeline(fmt::format("win{}", m_multiplier));
}

void BonusZevoGame::gameOver() {
    finish(stake().totalBet() * m_multiplier);
}
