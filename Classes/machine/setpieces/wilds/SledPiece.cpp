/*
 * Runs the sled as a chain of timed steps, in which each method schedules the next through a
 * delayed call, an action sequence or the end of an animation. The bonus path and the queue's path
 * meet in playMoveChangeToWild, which takes its own list of stops. m_step then walks that list
 * from back to front, while the dropped gifts gather in m_gifts. The stops have to outlast the
 * ride, because opening the gifts goes through them a second time.
 */
#include "machine/setpieces/wilds/SledPiece.h"

#include "machine/screen/ScreenMessages.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {

constexpr int kSnowTag = 122;
constexpr int kSledTag = 123;
constexpr float kLegSeconds = 1;

// Both callers take vecLinePos.front() after this check, so the test for an empty list is what
// keeps that access valid.
bool dropsGift(const MoveLineInfo& stop) {
    return stop.bChangeWild && !stop.vecLinePos.empty();
}

} // namespace

void SledPiece::getValidLineBonusSymbol() {
    m_validBonusCells = outcome().getVecValidBonusSymbol();
    m_screen.runLater(&SledPiece::playBonusSymbolAnima);
}

void SledPiece::playBonusSymbolAnima() {
    onRows(m_validBonusCells, &SlotReelLayer::playBonusAnima);
    playSound("christmas_special.mp3");
    m_screen.runLater(&SledPiece::bringSledForBonus, 2);
}

/// The sled that a bonus brings is the same set piece as the one that the queue plays, and says so.
void SledPiece::bringSledForBonus() {
    engine::post(ScreenMessage::kEffectStarted, EFFECT_MOVE_CHANGE_TO_WILD);
    playMoveChangeToWild();
}

void SledPiece::playMoveChangeToWild() {
    m_vecMoveLineInfo = outcome().getVecMoveLineInfo();
    // The start position and each leg of the ride read vecLinePoints.front(), so a stop without
    // points must not stay in the list.
    std::erase_if(m_vecMoveLineInfo, [](const MoveLineInfo& stop) { return stop.vecLinePoints.empty(); });
    if (m_vecMoveLineInfo.empty()) {
        continueWithLines(0);
        return;
    }
    // Starts one past the last stop, because playMoveAnima counts down before it reads. With three
    // stops it visits 2, 1 and 0, and the fourth call takes the exit.
    m_step = static_cast<int>(m_vecMoveLineInfo.size());
    SymbolSpriteUnit* sled = makeWild("Socre_Christmas_Santa.ccbi");
    sled->setPosition(m_vecMoveLineInfo.back().vecLinePoints.front() +
                      engine::Vec2{reelConfig().getReelWidth(), 0});
    m_screen.addChild(sled, kFigureZOrder, kSledTag);
    m_screen.addChild(makeWild("ChristmasSnow.ccbi"), kFigureZOrder, kSnowTag);
    sound().playBackgroudMusic("christmas_santa_appear.mp3");
    m_screen.runLater(&SledPiece::playMoveAnima);
}

void SledPiece::playMoveAnima() {
    constexpr float kBeyondLeftEdge = -200;
    constexpr float kExitSeconds = 4;
    engine::Node* sled = m_screen.child(kSledTag);
    if (--m_step >= 0) {
        const MoveLineInfo& stop = m_vecMoveLineInfo[static_cast<std::size_t>(m_step)];
        // The gift drops on arrival, while m_step still names this stop; the next call of
        // playMoveAnima moves it on.
        sled->run(act::sequence(
            act::moveTo(kLegSeconds, stop.vecLinePoints.front()), act::call(this, &SledPiece::playDropGift),
            act::delay(stop.bChangeWild ? 1.5f : 1), act::call(this, &SledPiece::playMoveAnima)));
    } else {
        sled->run(act::sequence(act::moveTo(kLegSeconds, {kBeyondLeftEdge, sled->y()}),
                                act::call(this, &SledPiece::playGiftAnima)));
        // Runs beside the exit and does not wait for it: the four seconds count from the moment
        // the sled leaves its last stop.
        continueWithLines(kExitSeconds);
    }
}

void SledPiece::playDropGift() {
    if (const MoveLineInfo& stop = m_vecMoveLineInfo[static_cast<std::size_t>(m_step)]; dropsGift(stop)) {
        playSoundFor(fix(m_gifts, {stop.vecLinePos.front()}, wildInfo("Socre_Christmas_Gift.ccbi")),
                     "drop_gift.mp3");
    }
}

void SledPiece::playGiftAnima() {
    const Cells cells = fixedCells(m_gifts);
    animate(m_gifts, cells, "actionframe");
    playSoundFor(cells, "christmas_appear_wild.mp3");
    m_screen.runLater(&SledPiece::repeatSymbolToWild, 1);
    // One gift alone carries the end of the animation, so the clean-up is asked for once however
    // many gifts fell.
    engine::Node* first =
        cells.empty() ? nullptr : m_gifts.get(cells.front().y, cells.front().x)->getFirstNode();
    playThen(first, "actionframe", [this] { clearAddGiftSymbol(); });
}

void SledPiece::repeatSymbolToWild() {
    for (const MoveLineInfo& stop : m_vecMoveLineInfo) {
        if (dropsGift(stop)) {
            onRows({stop.vecLinePos.front()}, [&stop](SlotReelLayer& reel, int row) {
                reel.reloadGiftToMultiWild(row, stop.iWildMulti);
            });
        }
    }
}

void SledPiece::clearAddGiftSymbol() {
    playMachineMusic();
    release(m_gifts);
    m_screen.removeChildByTag(kSledTag);
    m_screen.removeChildByTag(kSnowTag);
}
