/*
 * Plays a bonus in two stages: the player takes one of several choices, touch areas or rockets as
 * the row says, and then opens tiles until the round is over. setUp builds both stages with every
 * item locked, and timers unlock each stage when its animation has gone far enough. onPicked sends
 * a taken item to the choice or to the tiles by its index, which depends on the choices being
 * placed first. m_round decides values, picks and win; the items and labels only show them.
 */
#include "themes/pickboard/ChoiceTilesGame.h"

#include "bonus/BonusEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "state/AmountText.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

constexpr int kZChoiceLayer = 50;
constexpr int kZDoor = 100;
constexpr float kChoiceLayerDelay = 0.1f;
constexpr float kAreasAnswerAfter = 0.5f;
constexpr float kDealAfterAreas = 0.7f;
constexpr float kBoardAfterAreas = 1;
constexpr float kDoorOpensAfter = 0.5f;
constexpr float kOthersAfterRocket = 1;
constexpr float kDoorClosesAfter = 1.5f;
constexpr float kTilesAfterDoor = 1;
constexpr float kBoardAfterDoor = 0.5f;
constexpr float kWobbleInterval = 0.5f;
// At one every half second, the wobbling lasts about 50 seconds, unless the last pick stops it
// first.
constexpr int kWobbles = 100;
constexpr int kMostWobbling = 5;
constexpr float kGameOverDelay = 0.5f;
constexpr float kResultDelay = 2.6f;
// Places are grouped in fives: 0 to 4 are block 0, 5 to 9 block 1. The block number completes the
// names of the tile timelines.
constexpr std::size_t kBlock = 5;

void setText(engine::Label* label, const std::string& text) {
    // A label that was not bound is passed over, so callers need not check theirs.
    if (label) {
        label->setText(text);
    }
}

/// Grows a label a little and back.
void pulse(engine::Label* label) {
    if (!label) {
        return;
    }
    constexpr float kStep = 0.1f;
    const float scale = label->scale();
    // From a scale of 1 it grows to 1.04, holds and shrinks back, 0.1 s each.
    label->run(
        act::sequence(act::scaleTo(kStep, scale + 0.04f), act::delay(kStep), act::scaleTo(kStep, scale)));
}

using Stars = std::array<engine::RefPtr<engine::Node>, ChoiceTilesGame::kStars>;

void bindStars(engine::LayoutBinder& layout, const char* particles, Stars& stars) {
    // A row without particles has no markers either, so the layout is not asked for them.
    if (!particles) {
        return;
    }
    for (std::size_t star = 0; star < stars.size(); ++star) {
        layout.member(fmt::format("lizi_{}", star), stars[star]);
    }
}

/// A sparkle at each marker, beside it in its parent.
void sparkle(const char* particles, const Stars& stars) {
    constexpr float kStarScale = 0.8f;
    for (engine::Node* star : stars) {
        // The marker's position counts in its parent's space, so the sparkle has to join that same
        // parent; a marker without one is left out.
        if (particles && star && star->parent()) {
            auto* sparkles = engine::create<engine::Particles>(particles);
            sparkles->setPosition(star->position());
            sparkles->setScale(kStarScale);
            star->parent()->addChild(sparkles);
        }
    }
}

} // namespace

// ---- The items.

/// A tile: it shows its value once opened, and the others' at the end.
class ChoiceTilesGame::Tile : public BonusItem {
public:
    explicit Tile(const Row* row) : m_row(*row) {}

    void bind(engine::LayoutBinder& layout) override {
        layout.member(m_row.tileTouch, m_touchArea);
        // The list gets its full size before any label is bound, because the binder is handed
        // references to its elements and growing it would move them.
        m_labels.resize(m_row.tileLabels.size());
        for (std::size_t label = 0; label < m_labels.size(); ++label) {
            layout.member(m_row.tileLabels[label], m_labels[label]);
        }
    }

    // The block is kept for open and reveal, which build their timeline names from it, so a tile
    // must have its value before it is turned.
    void setValue(int value, std::size_t block) {
        m_block = block;
        for (engine::Label* label : m_labels) {
            setText(label, std::to_string(value));
        }
    }
    // The pattern comes from the row, so fmt can check it only when it runs: a malformed one
    // throws here and not at compile time.
    void reveal() { playTimeline(fmt::format(fmt::runtime(m_row.revealTimeline), m_block)); }

private:
    void open() override { playTimeline(fmt::format(fmt::runtime(m_row.openTimeline), m_block)); }

    // Held by reference: the row must outlive its tiles.
    const Row& m_row;
    std::vector<engine::RefPtr<engine::Label>> m_labels;
    std::size_t m_block = 0;
};

/// The layer of the choice, with the members of either kind.
class ChoiceTilesGame::ChoiceLayer : public engine::Layer, public engine::LayoutOwner {
public:
    explicit ChoiceLayer(const Row* row) : m_row(*row) {}

    void bind(engine::LayoutBinder& layout) override {
        for (std::size_t choice = 0; choice < kChoices; ++choice) {
            // Only the members of the row's own kind are bound. Those of the other kind stay null
            // and must not be used without a check.
            if (m_row.choice == Choice::Areas) {
                layout.member(m_row.areas[choice], areas[choice]);
                layout.member(m_row.areaSprites[choice], sprites[choice]);
            } else {
                layout.member(fmt::format("select_{}", choice), holders[choice]);
            }
        }
        if (m_row.choice == Choice::Rockets) {
            layout.member("appllo_door", door);
            layout.member("scale_node", body);
        }
        bindStars(layout, m_row.stars, stars);
    }
    void onNodeLoaded() override { sparkle(m_row.stars, stars); }

    std::array<engine::RefPtr<engine::Sprite>, kChoices> areas;
    std::array<engine::RefPtr<engine::Sprite>, kChoices> sprites;
    std::array<engine::RefPtr<engine::Node>, kChoices> holders;
    engine::RefPtr<engine::Node> door;
    /// What shrinks on a narrow window, the rockets and their captions: the door fills the window at any
    /// width.
    engine::RefPtr<engine::Node> body;
    Stars stars;

private:
    const Row& m_row;
};

/// A touch area of the choice layer: taking it shows its picture.
class ChoiceTilesGame::Area : public BonusItem {
public:
    Area(engine::Sprite* area, engine::Sprite* shown, const char* picture)
        : m_shown(shown), m_picture(picture) {
        // An area has no layout of its own to bind from, so it takes over a sprite of the choice
        // layer as its touch area.
        m_touchArea = area;
    }

private:
    void open() override {
        // Without a sprite or a picture the area can still be taken; it just looks the same
        // afterwards.
        if (m_shown && m_picture) {
            m_shown->reset(m_picture);
        }
    }

    engine::RefPtr<engine::Sprite> m_shown;
    const char* m_picture;
};

/// A rocket behind the door: it shows the picks it holds.
class ChoiceTilesGame::Rocket : public BonusItem {
public:
    explicit Rocket(int picks) : m_picks(picks) {}

    void bind(engine::LayoutBinder& layout) override {
        layout.member("touch_sprite", m_touchArea);
        layout.member("label_1", m_first);
        layout.member("label_2", m_second);
    }
    void onNodeLoaded() override {
        // The labels exist only once the layout is loaded, while the number of picks is known from
        // construction.
        setText(m_first, std::to_string(m_picks));
        setText(m_second, std::to_string(m_picks));
    }
    /// One that was not chosen.
    void passOver() { playTimeline("actionframe2"); }

private:
    void open() override { playTimeline("actionframe1"); }

    int m_picks;
    engine::RefPtr<engine::Label> m_first;
    engine::RefPtr<engine::Label> m_second;
};

// ---- The game.

ChoiceTilesGame::ChoiceTilesGame(const Row& row)
    : BonusGameFrame(row.frame), m_row(row), m_rules(row.rules()),
      m_round(m_rules, row.totalBet ? stake().betPerLine * stake().lines : stake().betPerLine) {}

void ChoiceTilesGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member(m_row.tileHolders, m_tileHolders);
    layout.member(m_row.betLabel, m_betLabel);
    layout.member(m_row.sumLabel, m_sumLabel);
    layout.member(m_row.winLabel, m_winLabel);
    layout.member(m_row.picksLabel, m_picksLabel);
    // Members that a row may leave out are asked for only when it names them, and their later uses
    // check for null.
    if (m_row.choiceSprite) {
        layout.member(m_row.choiceSprite, m_choiceSprite);
    }
    if (m_row.choice == Choice::Rockets) {
        layout.member("door_bonusGame", m_tilesDoor);
    }
    bindStars(layout, m_row.stars, m_stars);
    if (m_row.openingMember) {
        layout.member(m_row.openingMember, m_openingNode);
    }
    if (m_row.narrowScaled) {
        layout.member(m_row.narrowScaled, m_narrowScaled);
    }
}

// Items are numbered in the order they were placed, the choices first, so tile 0 is item kChoices.
ChoiceTilesGame::Tile& ChoiceTilesGame::tileAt(int tile) const {
    return itemAt<Tile>(kChoices + tile);
}

// The choices are placed before the tiles, which is the order that tileAt and onPicked count on.
// It gives up with false as soon as a part that the game can't do without is missing.
bool ChoiceTilesGame::setUp() {
    m_choiceLayer = m_row.choiceLayer.load<ChoiceLayer>(&m_row);
    if (!m_choiceLayer || !(m_row.choice == Choice::Areas ? setUpAreas() : setUpRockets())) {
        return false;
    }
    addChild(m_choiceLayer, kZChoiceLayer);
    // Checked before the loop, which takes one place from the list for each tile.
    if (markersOf(m_tileHolders, tiles()).empty()) {
        return false;
    }
    const std::vector<engine::Vec2> places = markersOf(m_tileHolders, tiles());
    for (int tile = 0; tile < tiles(); ++tile) {
        auto* item = m_row.tile.load<Tile>(&m_row);
        if (!place(item, *m_tileHolders, places[static_cast<std::size_t>(tile)], kZItem)) {
            return false;
        }
        // Locked until chooseArea or chooseRocket has dealt the values; a tile opened earlier
        // would have none to show.
        item->setCanTurn(false);
    }
    createBgElement();
    sparkle(m_row.stars, m_stars);
    if (m_openingNode && m_row.openingTimeline) {
        m_openingNode->playTimeline(m_row.openingTimeline);
    }
    setText(m_betLabel, AmountText::changeNumToString(m_round.bet()));
    showSum();
    fitNarrowScreen(m_tileHolders);
    fitNarrowScreen(m_narrowScaled);
    fitNarrowScreen(m_row.choice == Choice::Rockets ? m_choiceLayer->body.get() : m_choiceLayer.get());
    return true;
}

bool ChoiceTilesGame::setUpAreas() {
    for (std::size_t choice = 0; choice < kChoices; ++choice) {
        auto* area = engine::create<Area>(m_choiceLayer->areas[choice].get(),
                                          m_choiceLayer->sprites[choice].get(), m_row.takenPictures[choice]);
        // The sprite is checked as well as the item: without it the area would have nothing to
        // touch.
        if (!m_choiceLayer->areas[choice] || !place(area, *m_choiceLayer, {})) {
            return false;
        }
        area->setCanTurn(false);
    }
    // The tiles are laid out now, and hidden until the choice says what they are worth.
    m_round.deal(engine::Random::get());
    if (m_tileHolders) {
        m_tileHolders->setVisible(false);
    }
    m_choiceLayer->setVisible(false);
    // The second timer starts inside the first, so the areas answer 0.1 + 0.5 = 0.6 s after the
    // setup and never before they are seen.
    after(kChoiceLayerDelay, [this] {
        m_choiceLayer->setVisible(true);
        after(kAreasAnswerAfter, [this] {
            for (int choice = 0; choice < kChoices; ++choice) {
                itemAt(choice).setCanTurn(true);
            }
        });
    });
    return true;
}

bool ChoiceTilesGame::setUpRockets() {
    for (std::size_t choice = 0; choice < kChoices; ++choice) {
        engine::Node* holder = m_choiceLayer->holders[choice];
        auto* rocket = m_row.rocket.load<Rocket>(m_rules.picks.at(choice));
        // Each rocket sits at the origin of its own holder, so the layout alone decides where it
        // stands.
        if (!holder || !place(rocket, *holder, {})) {
            return false;
        }
        rocket->setTag(static_cast<int>(choice));
        rocket->setCanTurn(false);
    }
    if (m_choiceLayer->door) {
        m_choiceLayer->door->setZOrder(kZDoor);
    }
    // The tiles and their door wait unseen behind the rockets' door, which stands where theirs does: it opens
    // on the rockets, and once it has closed again the tiles' door takes its place and opens on the tiles.
    if (m_tilesDoor) {
        m_tilesDoor->setZOrder(kZDoor);
        m_tilesDoor->setVisible(false);
    }
    if (m_tileHolders) {
        m_tileHolders->setVisible(false);
    }
    // The tiles are not dealt here as they are for the areas; that waits until a rocket is taken.
    after(kDoorOpensAfter, [this] { openDoor(); });
    return true;
}

void ChoiceTilesGame::openDoor() {
    bonus::playSound("sound_vezedur_open_door.mp3");
    engine::Node* door = m_choiceLayer->door;
    if (!door) {
        // With no door to wait for, it counts as open at once. Otherwise onTouchBegan would
        // swallow every touch and the game could not go on.
        m_doorOpen = true;
        return;
    }
    door->playTimeline("dakai");
    door->onTimelineEnd([this, door] {
        // Taken off again, or the end of the closing timeline, which chooseRocket plays on this
        // same door, would run it a second time.
        door->onTimelineEnd(nullptr);
        m_doorOpen = true;
    });
}

bool ChoiceTilesGame::onTouchBegan(const engine::Touch& touch) {
    // Behind the door, the first touch anywhere wakes the rockets, which answer once its timeline has played.
    if (m_row.choice == Choice::Rockets && !m_firstTouch && !m_round.chosen()) {
        if (m_doorOpen) {
            m_firstTouch = true;
            bonus::playSound("sound_vezedur_touch_des.mp3");
            m_choiceLayer->playTimeline("xing2");
            m_choiceLayer->onTimelineEnd([this] {
                m_choiceLayer->onTimelineEnd(nullptr);
                // Only now can a rocket be taken. Touches made while the timeline plays go to the
                // frame, but find every rocket locked.
                for (int choice = 0; choice < kChoices; ++choice) {
                    itemAt(choice).setCanTurn(true);
                }
            });
        }
        // Claimed even while the door is still moving. Such an early touch does nothing and leaves
        // m_firstTouch unset, so a later one can still wake the rockets.
        return true;
    }
    return BonusGameFrame::onTouchBegan(touch);
}

void ChoiceTilesGame::onPicked(int index) {
    // Indices from kChoices up are tiles and are counted from 0 again for the round, which knows
    // nothing of the choice items.
    if (index >= kChoices) {
        pickTile(index - kChoices);
    } else if (m_row.choice == Choice::Areas) {
        chooseArea(index);
    } else {
        chooseRocket(index);
    }
}

// ---- The choice.

void ChoiceTilesGame::chooseArea(int choice) {
    // All the choices are locked, the taken one too, so that the round is given just one.
    for (int other = 0; other < kChoices; ++other) {
        itemAt(other).setCanTurn(false);
    }
    m_round.choose(choice);
    // Touches are let in at once, yet nothing can be taken: the choices are locked above, and the
    // tiles stay locked until the board is ready.
    setCanTouch(true);
    bonus::playSound(m_row.choiceSound);
    if (m_row.boardMusic) {
        sound().playBackgroudMusic(m_row.boardMusic);
    }
    playTimeline("choiceSymbolState1");
    m_choiceLayer->playTimeline("hide");
    after(kDealAfterAreas, [this] {
        dealTiles();
        // Scheduled under a name so that pickTile can stop it when the round ends. Only the areas'
        // board wobbles; the rockets' path never starts it.
        schedule(
            "wobble", kWobbleInterval, [this] { playRandomAnima(); }, kWobbles);
    });
    after(kBoardAfterAreas, [this] {
        // The layer is hidden in the same step that unlocks the tiles, so that it no longer lies
        // over a board that answers.
        m_choiceLayer->setVisible(false);
        for (int tile = 0; tile < tiles(); ++tile) {
            tileAt(tile).setCanTurn(true);
        }
    });
}

void ChoiceTilesGame::chooseRocket(int choice) {
    bonus::playSound(m_row.choiceSound);
    for (int other = 0; other < kChoices; ++other) {
        itemAt(other).setCanTurn(false);
    }
    // The round learns the choice before any timer starts. From then on onTouchBegan leaves
    // touches to the frame.
    m_round.choose(choice);
    setCanTouch(true);
    // The timers are nested, so their delays add up: the other rockets pass at 1 s, the door
    // closes at 2.5 s, the boards change places at 3.5 s and the tiles answer at 4 s. Lengthening
    // one moves everything after it.
    after(kOthersAfterRocket, [this, choice] {
        for (int other = 0; other < kChoices; ++other) {
            if (other != choice) {
                itemAt<Rocket>(other).passOver();
            }
        }
        after(kDoorClosesAfter, [this] {
            bonus::playSound("sound_vezedur_close_door.mp3");
            if (m_choiceLayer->door) {
                m_choiceLayer->door->playTimeline("guanbi");
            }
            after(kTilesAfterDoor, [this] {
                bonus::playSound("sound_vezedur_open_door.mp3");
                m_choiceLayer->setVisible(false);
                // Dealt only after the choice, unlike the areas' board, and before dealTiles,
                // which reads the values from the round.
                m_round.deal(engine::Random::get());
                dealTiles();
                if (m_tilesDoor) {
                    m_tilesDoor->setVisible(true);
                    m_tilesDoor->playTimeline("dakai");
                }
                after(kBoardAfterDoor, [this] {
                    for (int tile = 0; tile < tiles(); ++tile) {
                        tileAt(tile).setCanTurn(true);
                    }
                });
            });
        });
    });
}

// Needs the round both dealt and chosen, in either order: the areas' board is dealt first and
// chosen later, the rockets' the other way round.
void ChoiceTilesGame::dealTiles() {
    for (int tile = 0; tile < tiles(); ++tile) {
        // The block comes from the place that the round gives the tile, not from the tile's own
        // number: place 7 gives 7 / 5 = 1, whichever tile holds it.
        tileAt(tile).setValue(m_round.valueAt(tile),
                              static_cast<std::size_t>(m_round.placeOf(tile)) / kBlock);
    }
    setText(m_picksLabel, std::to_string(m_round.picksLeft()));
    // The choice is negative while none is made, and would then index outside the pictures.
    if (m_choiceSprite && m_round.choice() >= 0) {
        m_choiceSprite->reset(m_row.choicePictures[static_cast<std::size_t>(m_round.choice())]);
        m_choiceSprite->setScale(0.5f);
    }
    if (m_tileHolders) {
        m_tileHolders->setVisible(true);
    }
}

// ---- Picking.

void ChoiceTilesGame::pickTile(int tile) {
    // A pick that the round refuses changes neither win nor picks; touches are simply let in
    // again, or the board would stay dead.
    if (!m_round.pick(tile)) {
        setCanTouch(true);
        return;
    }
    // Handed to the frame at once, before any sound or delay, so the win on record does not wait
    // for the labels.
    keepWinSoFar(m_round.win());
    bonus::playSound(m_row.pickSound);
    if (m_row.pickTimeline) {
        playTimeline(m_row.pickTimeline);
    }
    setText(m_picksLabel, std::to_string(m_round.picksLeft()));
    // With a lock, touches and the new sum wait until the pick's animation has had its time;
    // without one, both follow at once. After the last pick, touches stay shut either way.
    if (m_row.pickLock > 0) {
        after(m_row.pickLock, [this] {
            setCanTouch(!m_round.over());
            showSum();
        });
    } else {
        showSum();
        setCanTouch(!m_round.over());
    }
    if (m_round.over()) {
        unschedule("wobble");
        for (int other = 0; other < tiles(); ++other) {
            // The tiles left over can't be opened any more; gameOver shows what they held.
            tileAt(other).setCanTurn(false);
        }
        // After the last sum is shown.
        after(std::max(m_row.pickLock, kGameOverDelay), [this] { gameOver(); });
    }
}

void ChoiceTilesGame::showSum() {
    setText(m_sumLabel, AmountText::changeNumToString(m_round.sum()));
    setText(m_winLabel, AmountText::changeNumToString(m_round.win()));
    // The call from setUp passes here too, and a sum of 0 should stand still.
    if (m_row.pulsesSum && m_round.sum() > 0) {
        pulse(m_sumLabel);
        pulse(m_winLabel);
    }
}

// The background is decoration: a row without one, or a layout that does not load, leaves the
// setup to go on.
void ChoiceTilesGame::createBgElement() {
    if (!m_row.background) {
        return;
    }
    if (engine::Node* background = engine::loadLayout(m_row.background, this)) {
        addChild(background);
    }
}

void ChoiceTilesGame::playRandomAnima() {
    std::vector<int> closed;
    for (int tile = 0; tile < tiles(); ++tile) {
        // A locked tile never wobbles, so a wobble that comes before the board answers finds
        // nothing to move.
        if (tileAt(tile).canTurn()) {
            closed.push_back(tile);
        }
    }
    // The idle wobble is look alone, and comes by the clock: drawn from the decoration's stream, so that how
    // long the player lingers over the board leaves the spins after it as they would have been.
    engine::Random& look = engine::Random::decoration();
    // The draw runs from 0 to one below the number of tiles and is cut at five. With 20 tiles, a
    // draw of 13 moves five, a draw of 3 moves three, and 0 moves none.
    const int count = std::min(Draw::below(look, tiles()), kMostWobbling);
    for (const int tile : Draw::sample(look, std::move(closed), count)) {
        tileAt(tile).playTimeline("actionframe");
    }
}

void ChoiceTilesGame::gameOver() {
    for (int tile = 0; tile < tiles(); ++tile) {
        // Tiles that the player opened already show their value; only the others play the reveal.
        if (!m_round.opened(tile)) {
            tileAt(tile).reveal();
        }
    }
    // Called once, with the final win, since no pick can follow the end of the round. The delay
    // after it only leaves time to look at the revealed tiles before the result covers them.
    addWin(m_round.win());
    after(kResultDelay, [this] { showGameOverEffect(); });
}
