/*
 * Runs the game from set-up to result as a chain of delayed steps. Choice items are placed before
 * prizes, so an item's index tells which of the two was picked, and a prize's place is its index
 * less choices(). A choice leads through its reveal to dealBoard; without one, setUp deals at
 * once. A pick is taken from m_round in pickPrize but takes effect in land, after the flight if
 * the row has one. Touch is given back after the deal, a refused pick or a landing that leaves the
 * round going; the last landing leads to gameOver instead.
 */
#include "themes/pickboard/PointBoardGame.h"

#include "bonus/BonusEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "state/AmountText.h"

#include <fmt/format.h>

namespace act = engine::act;
using PointBoard::PrizeKind;

namespace {

constexpr int kZFlight = 1000;
constexpr float kChoiceRevealDelay = 1;
constexpr float kChoiceCrossDelay = 1;
constexpr float kChoiceRemoveDelay = 2;
constexpr float kGameOverDelay = 0.5f;
constexpr float kResultDelay = 2.6f;
constexpr float kLandingPause = 0.1f;
/// A prize takes no touch until it has stood this long on the board.
constexpr float kPrizeTouchableAfter = 1;
/// A pulse of a number: it grows for a step, is written, and shrinks back for a step.
constexpr float kPulseStep = 0.1f;

// Indexes the row's arrays by kind, so the enumerators must keep the order of those arrays:
// points, multiplier, extra picks.
std::size_t kindIndex(PrizeKind kind) {
    return static_cast<std::size_t>(kind);
}

/// Grows a label, writes it, and shrinks it back.
void pulse(engine::Label* label, float scale, std::string text) {
    if (!label) {
        return;
    }
    // The text changes while the label is at its largest. The shrink ends at scale 1, whatever
    // scale the layout gave the label.
    label->run(act::sequence(act::scaleTo(kPulseStep, scale),
                             act::call([text = std::move(text)](engine::Node* node) {
                                 static_cast<engine::Label*>(node)->setText(text);
                             }),
                             act::scaleTo(kPulseStep, 1)));
}

} // namespace

// ---- The items.

/// One of the four boards: a number and a shake when it grows.
class PointBoardGame::Panel : public engine::Node, public engine::LayoutOwner {
public:
    // Only a reference to the row is kept, so the row must outlive the panel.
    explicit Panel(const BoardRow* row) : m_row(*row) {}
    void bind(engine::LayoutBinder& layout) override {
        layout.member(m_row.label, m_label);
        if (m_label) {
            // Read before any pulse has run, so it is the layout's own scale and not one caught
            // halfway through a pulse.
            m_restScale = m_label->scale();
        }
    }
    void show(const std::string& text) {
        if (!m_label) {
            return;
        }
        m_label->setText(text);
        if (m_row.pulse > 0) {
            // Back to the size it was laid out at, however often it pulses.
            constexpr float kGrow = 0.2f;
            constexpr float kShrink = 0.1f;
            m_label->stopAllActions();
            // With a rest scale of 0.8 and a pulse of 1.5 the label grows to 1.2 and returns to
            // 0.8.
            m_label->run(act::sequence(act::scaleTo(kGrow, m_restScale * m_row.pulse),
                                       act::scaleTo(kShrink, m_restScale)));
        }
    }
    void shake() { playTimeline("getpoint"); }

private:
    const BoardRow& m_row;
    engine::RefPtr<engine::Label> m_label;
    float m_restScale = 1;
};

/// A hidden prize: it idles until it is picked, and shows its prize when picked or at the end.
class PointBoardGame::Prize : public BonusItem {
public:
    explicit Prize(const ItemRow* row) : m_row(*row) {}

    void bind(engine::LayoutBinder& layout) override {
        layout.member("touchSp", m_touchArea);
        layout.member("scoreLable", m_label);
        if (m_row.hasGrayLabel) {
            layout.member("scoreLableGray", m_grayLabel);
        }
    }

    void onEnter() override {
        BonusItem::onEnter();
        // Only the first entry starts the settling time; entering again doesn't start a second
        // one.
        if (!std::exchange(m_settling, true)) {
            after(kPrizeTouchableAfter, [this] {
                m_settled = true;
                // Settling and the deal can finish in either order. Each sets its own flag and
                // passes on the other's, so the prize can be turned from whichever comes last.
                setCanTurn(m_offered);
            });
        }
        if (m_row.idleStepByDeal <= 0) {
            scheduleIdle(idleDelay(true));
        }
    }

    /// The board is dealt: the prize can be picked once it has settled, and starts idling in its turn.
    void offer(int dealtAs) {
        m_offered = true;
        setCanTurn(m_settled);
        // With a step of 0.2 the prize dealt as 3 first idles 0.6 seconds after the deal, and the
        // one dealt as 0 without a wait. Such a row skips the idle that onEnter would start.
        if (m_row.idleStepByDeal > 0) {
            scheduleIdle(m_row.idleStepByDeal * static_cast<float>(dealtAs));
        }
    }

    // Must come before the prize can be opened, since m_prize chooses the timeline that open and
    // reveal play. The label stays hidden until settle shows it, so the value written here isn't
    // given away.
    void setPrize(const PointBoard::Prize& prize) {
        m_prize = prize;
        if (m_label) {
            m_label->setVisible(false);
        }
        if (m_row.showsValue[kindIndex(prize.kind)]) {
            const std::string text = fmt::format("+{}", prize.value);
            for (engine::Label* label : {m_label.get(), m_grayLabel.get()}) {
                if (label) {
                    label->setText(text);
                }
            }
        }
    }

    /// The prizes that the player did not pick, at the end.
    void reveal() {
        // Settling first ends the idling, which could otherwise play over the reveal.
        settle();
        if (m_grayLabel) {
            m_grayLabel->setVisible(false);
        }
        play(m_row.revealTimelines);
    }

private:
    void open() override {
        settle();
        play(m_row.pickTimelines);
    }

    void settle() {
        // Both idle callbacks test this flag, so one that still fires after a pick or a reveal
        // does nothing.
        m_idle = false;
        stopAllActions();
        // The end handler is dropped before "idleframe" plays, so that the end of this timeline
        // doesn't call the idle's handler.
        onTimelineEnd(nullptr);
        playTimeline("idleframe");
        if (m_label) {
            m_label->setVisible(true);
        }
    }

    void play(const std::array<const char*, 3>& timelines) {
        const char* timeline = timelines[kindIndex(m_prize.kind)];
        // The timeline is looked up now but started through a delay of zero, after settle has put
        // the item on "idleframe". A kind without a timeline passes an empty name.
        after(0, [this, timeline] { playTimeline(timeline ? timeline : ""); });
    }

    float idleDelay(bool spread) const {
        // A delay of 1 with a spread of 2 and a draw of 0.5 waits 2 seconds. Idling draws from
        // Random::decoration(), while the hidden choices and the deal use Random::get().
        return m_row.idleDelay + (spread ? m_row.idleSpread * engine::Random::decoration().unit() : 0);
    }

    void scheduleIdle(float delay) {
        // Without idle timelines there is nothing to draw from below, so the loop never starts.
        if (m_row.idleTimelines.empty()) {
            return;
        }
        after(delay, [this] {
            if (!m_idle) {
                return;
            }
            playTimeline(engine::Random::decoration().pick(m_row.idleTimelines));
            // The end of one idle timeline schedules the next, which keeps the prize stirring
            // until settle clears m_idle.
            onTimelineEnd([this] {
                if (m_idle) {
                    scheduleIdle(idleDelay(m_row.idleSpreadsEachTime));
                }
            });
        });
    }

    const ItemRow& m_row;
    PointBoard::Prize m_prize{PrizeKind::Points, 0};
    engine::RefPtr<engine::Label> m_label;
    engine::RefPtr<engine::Label> m_grayLabel;
    bool m_idle = true;
    bool m_settling = false;
    bool m_settled = false;
    bool m_offered = false;
};

/// A holder of the first choice: it shows the number of picks it hides.
class PointBoardGame::Choice : public BonusItem {
public:
    explicit Choice(int picks) : m_picks(picks) {}

    void bind(engine::LayoutBinder& layout) override {
        layout.member("touchSp", m_touchArea);
        layout.member("scoreLable", m_label);
        layout.member("scoreLableGray", m_grayLabel);
    }

    void onNodeLoaded() override {
        for (engine::Label* label : {m_label.get(), m_grayLabel.get()}) {
            if (label) {
                label->setText(std::to_string(m_picks));
            }
        }
    }

    void onEnter() override {
        BonusItem::onEnter();
        constexpr int kWaitSteps = 5;
        // The draw is 0 to 4, so the holders start waiting up to 0.4 seconds apart instead of in
        // step.
        after(0.1f * static_cast<float>(engine::Random::decoration().below(kWaitSteps)),
              [this] { playTimeline("wait"); });
    }

    /// A choice that the player did not take shows what it hid.
    void reveal() { playTimeline("over"); }

private:
    void open() override { playTimeline("click"); }

    int m_picks;
    engine::RefPtr<engine::Label> m_label;
    engine::RefPtr<engine::Label> m_grayLabel;
};

// ---- The game.

PointBoardGame::PointBoardGame(const Row& row)
    : BonusGameFrame(row.frame), m_row(row), m_round(*row.rules, stake().betPerLine) {}

void PointBoardGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("choiceSymbolNode", m_prizeHolders);
    layout.optionalMember("prizeBoard", m_prizeBoard);
    // The choice's holders are asked for only where the rules have a choice, so other layouts
    // needn't have them.
    if (m_row.rules->choosesPicks()) {
        layout.member("SelectBtnArr", m_choiceHolders);
        layout.optionalMember("choiceArea", m_choiceArea);
    }
    for (int board = 0; board < kBoards; ++board) {
        layout.member(m_row.boards[board].holder, m_boardHolders[board]);
    }
    layout.member("stepNum", m_picksLabel);
    layout.member(m_row.manyPicksMember, m_manyPicks);
    layout.member(m_row.boardsMember, m_boardsArea);
    if (m_row.backdrop) {
        layout.member("Cloud", m_backdropHolder);
    }
}

bool PointBoardGame::setUp() {
    if (m_row.rules->choosesPicks()) {
        // Filled before any item is placed, because choices() is the size of this list and the
        // split between choice and prize indices rests on it.
        m_hidden = PointBoard::hideChoices(*m_row.rules, engine::Random::get());
        if (markersOf(m_choiceHolders, choices()).empty()) {
            return false;
        }
        for (int index = 0; index < choices(); ++index) {
            auto* choice = m_row.choice.load<Choice>(m_hidden[static_cast<std::size_t>(index)]);
            if (!place(choice, *m_choiceHolders->children()[static_cast<std::size_t>(index)], {})) {
                return false;
            }
        }
    }
    // There must be a holder for each place, as the loop below takes the children by index.
    if (markersOf(m_prizeHolders, m_round.places()).empty()) {
        return false;
    }
    for (int index = 0; index < m_round.places(); ++index) {
        auto* prize = m_row.prize.layout.load<Prize>(&m_row.prize);
        if (!place(prize, *m_prizeHolders->children()[static_cast<std::size_t>(index)], {})) {
            return false;
        }
        // Nothing is hidden in them until the board is dealt: a tap before then picks nothing.
        prize->setCanTurn(false);
    }
    for (int board = 0; board < kBoards; ++board) {
        auto* panel = m_row.boards[board].layout.load<Panel>(&m_row.boards[board]);
        // A missing panel or holder fails the set-up. The later steps rely on this: showBoards and
        // land use m_boards without a null check.
        if (!panel || !m_boardHolders[board]) {
            return false;
        }
        m_boardHolders[board]->addChild(panel);
        m_boards[board] = panel;
    }
    if (m_row.backdrop && m_backdropHolder) {
        if (engine::Node* clouds = engine::loadLayout<engine::Node>(m_row.backdrop)) {
            const engine::Size window = engine::visibleSize();
            // Moves the scenery back by half the window: in one of 960 by 640 it stands at (-480,
            // -320) from its holder, which is the bottom-left corner when the holder is at the
            // window's centre.
            clouds->setPosition({-window.width / 2, -window.height / 2});
            m_backdropHolder->addChild(clouds);
            clouds->playTimeline("star");
        }
    }
    fitNarrowScreen(m_boardsArea);
    fitNarrowScreen(m_prizeHolders);
    fitNarrowScreen(m_prizeBoard);
    // The choice's plate stands over the prizes, as wide as they are: it shrinks with them.
    fitNarrowScreen(m_choiceArea);
    // With a choice the number of picks isn't known yet, so the deal waits for it; showBoards
    // below then writes the boards' opening figures.
    if (!m_row.rules->choosesPicks()) {
        dealBoard();
    }
    showBoards();
    return true;
}

void PointBoardGame::onPicked(int index) {
    // With 3 choices, index 2 is the last choice and index 5 is the prize at place 2.
    if (index < choices()) {
        choose(index);
    } else {
        pickPrize(index - choices());
    }
}

// ---- The choice.

void PointBoardGame::choose(int choice) {
    bonus::playSound(m_row.choiceSound);
    // The round is given the number of picks hidden behind the holder, not the holder's index; the
    // index is kept in m_chosen so that the reveal can leave that holder out.
    m_round.choose(m_hidden[static_cast<std::size_t>(choice)]);
    m_chosen = choice;
    for (int index = 0; index < choices(); ++index) {
        itemAt(index).setCanTurn(false);
    }
    if (m_picksLabel) {
        m_picksLabel->setText(std::to_string(m_round.picksLeft()));
    }
    after(kChoiceRevealDelay, [this] { revealOtherChoices(); });
}

void PointBoardGame::revealOtherChoices() {
    for (int index = 0; index < choices(); ++index) {
        if (index != m_chosen) {
            itemAt<Choice>(index).reveal();
        }
    }
    // Counted from the pick, the other choices are revealed after 1 second, the board is dealt
    // after 2 and the choices are hidden after 4. The prizes can therefore be offered while the
    // choices are still leaving.
    after(kChoiceCrossDelay, [this] {
        playTimeline("cross");
        dealBoard();
        after(kChoiceRemoveDelay, [this] { removeChoices(); });
    });
}

void PointBoardGame::showChoiceNode(int picks) {
    constexpr float kDealDelay = 0.1f;
    // A number that the round refuses changes nothing: the choices stay open and no board is
    // dealt.
    if (!m_round.choose(picks)) {
        return;
    }
    for (int index = 0; index < choices(); ++index) {
        itemAt(index).setCanTurn(false);
    }
    after(kDealDelay, [this] { dealBoard(); });
}

void PointBoardGame::createBgElement() {
    if (!m_row.background) {
        return;
    }
    if (engine::Node* background = engine::loadLayout(m_row.background, this)) {
        addChild(background);
    }
}

void PointBoardGame::removeChoices() {
    // The choices are hidden but stay in the item list, because the prizes' indices begin after
    // them.
    for (int index = 0; index < choices(); ++index) {
        itemAt(index).setVisible(false);
    }
}

void PointBoardGame::dealBoard() {
    // The round deals first, as prizeAt and dealtAs are read from it. Each prize then gets its
    // content before offer lets it be turned.
    m_round.deal(engine::Random::get());
    for (int place = 0; place < m_round.places(); ++place) {
        Prize& prize = itemAt<Prize>(choices() + place);
        prize.setPrize(m_round.prizeAt(place));
        prize.offer(m_round.dealtAs(place));
    }
    if (m_picksLabel) {
        m_picksLabel->setText(std::to_string(m_round.picksLeft()));
    }
    showBoards();
    setCanTouch(true);
}

// ---- Picking.

void PointBoardGame::pickPrize(int place) {
    const std::optional<PointBoard::Prize> prize = m_round.pick(place);
    // A refused pick has no landing to follow, so touch must be given back here or the game would
    // stop answering.
    if (!prize) {
        setCanTouch(true);
        return;
    }
    bonus::playSound(m_row.pickSound);
    // The round has already taken the pick off, so the row shows the lower count while the prize
    // is still on its way.
    showPicksLeft(1.3f);
    // Extra picks have no board of their own. kBoards stands for the picks label here and must not
    // be used as an index into m_boards.
    const Board target = prize->kind == PrizeKind::Points       ? kPoints
                         : prize->kind == PrizeKind::Multiplier ? kMultiplier
                                                                : kBoards;
    if (!m_row.flightParticle) {
        land(target);
        return;
    }
    engine::Node* goal = target == kBoards ? static_cast<engine::Node*>(m_picksLabel.get())
                                           : static_cast<engine::Node*>(m_boards[target].get());
    // Both ends are measured in the game's own space, since the flight is added to the game and
    // not to the item's holder. Without a goal it stays where it starts.
    const engine::Vec2 from = itemAt(choices() + place).positionIn(this);
    const engine::Vec2 to = goal ? goal->positionIn(this) : from;
    auto* flight = engine::create<engine::Particles>(m_row.flightParticle);
    flight->setScale(0.5f);
    if (m_row.flightEmits > 0) {
        flight->setDuration(m_row.flightEmits);
    }
    flight->setAutoRemove(true);
    flight->setPosition(from);
    addChild(flight, kZFlight);
    flight->run(act::moveTo(m_row.flightSeconds, to));
    // The game counts the landing, whatever becomes of the bubbles.
    after(m_row.flightSeconds, [this, target] { land(target); });
}

void PointBoardGame::land(Board target) {
    // The round must land first: the total, the picks left and the boards' texts read below
    // already include this prize.
    const PointBoard::Landing landing = m_round.land();
    keepWinSoFar(m_round.total());
    if (landing.extraPicksAdded) {
        showPicksLeft(1.2f, m_row.extraPicksShownAfter);
    }
    if (landing.totalGrew) {
        m_boards[kTotal]->shake();
    }
    const bool onBoard = target == kPoints || target == kMultiplier;
    if (onBoard) {
        m_boards[target]->shake();
    }
    const char* landingSound = onBoard ? m_row.landOnBoardSound : m_row.landOnPicksSound;
    if (m_row.flightParticle) {
        after(kLandingPause, [landingSound] { bonus::playSound(landingSound); });
    } else {
        bonus::playSound(landingSound);
    }
    showBoards(true);
    // Touch stays off after the last landing. Otherwise a nextPickDelay of 0.5 opens the board 0.6
    // seconds after the landing.
    if (landing.over) {
        after(kGameOverDelay, [this] { gameOver(); });
    } else {
        after(kLandingPause + m_row.nextPickDelay, [this] { setCanTouch(true); });
    }
}

void PointBoardGame::showBoards(bool landing) {
    // The texts stand in the order of the Board enumerators, which index both arrays in the loop.
    const std::array<std::string, kBoards> texts{
        PointBoard::betText(*m_row.rules, m_round.bet()), AmountText::changeNumToString(m_round.points()),
        AmountText::changeNumToString(m_round.multiplier()), AmountText::changeNumToString(m_round.total())};
    for (int board = 0; board < kBoards; ++board) {
        if (!(landing && m_row.boards[board].shownOnlyOnDeal)) {
            m_boards[board]->show(texts[board]);
        }
    }
    if (m_manyPicks) {
        m_manyPicks->setVisible(m_round.picksLeft() > 1);
    }
}

void PointBoardGame::showPicksLeft(float scale, float after) {
    // The count is taken now, not when a delayed pulse runs, so a later change to the picks
    // doesn't alter the text.
    std::string text = std::to_string(m_round.picksLeft());
    if (after <= 0) {
        pulse(m_picksLabel, scale, std::move(text));
        return;
    }
    // The pulse goes on from the one that counted the pick off, once that has shrunk back.
    this->after(2 * kPulseStep + after,
                [this, scale, text = std::move(text)] { pulse(m_picksLabel, scale, text); });
}

void PointBoardGame::gameOver() {
    bonus::playSound(m_row.revealAllSound);
    for (int place = 0; place < m_round.places(); ++place) {
        // Opened prizes already show what they held, so only the rest are revealed.
        if (!m_round.opened(place)) {
            itemAt<Prize>(choices() + place).reveal();
        }
    }
    // Reached from the landing that ends the round, so the total has every picked prize in it. The
    // result waits 2.6 seconds to leave time for the reveal.
    addWin(m_round.total());
    after(kResultDelay, [this] { showGameOverEffect(); });
}
