/*
 * Moves one column's symbols with actions: out of the reel, back in from above, and through the
 * bursts and refills of a cascade. In a spin moveSprites comes first, and dropSprite then brings
 * in the symbols that wait above the screen; a cascade goes from removeSprite through repiarSprite
 * to fillSprite. The result grid in config() is read for a spin and written by a refill, with the
 * node's tag as the column. The controller is told from one column's top row, which is timed to
 * finish last in its column.
 */
#include "machine/screen/XJSlotReelNode.h"
#include "machine/screen/ScreenRow.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ScissorClip.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "reels/ReelContext.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

using namespace reels;

namespace {

// Seconds.
constexpr float kFallPerRow = 0.08f;
constexpr float kRowStep = 0.1f;
constexpr float kExplosionWait = 1.1f;
constexpr float kShrinkTime = 0.3f;
constexpr float kCandyRecoverTime = 1.0f;
constexpr float kFirstBounceTime = 0.3f;
constexpr float kSecondBounceTime = 0.1f;
// Points.
constexpr float kFirstBounceHeight = 30;
constexpr float kSecondBounceHeight = 10;

constexpr int kExplosionTag = 321;
constexpr int kExplosionZOrder = 100;
constexpr int kSmokeTag = 322;
constexpr int kSmokeZOrder = 99;

/// The colour of a candy's burst, by symbol kind.
constexpr int kCandyBursts[] = {1, 2, 4, 0, 1, 2, 5, 3, 2, 3};

engine::Vec2 aboveScreen() {
    return {config().getReelWidth() / 2, engine::visibleSize().height};
}

// Also spaces points, as in slot(), not just seconds.
float steps(int count, float seconds) {
    return static_cast<float>(count) * seconds;
}

} // namespace

XJSlotReelNode* XJSlotReelNode::createInGame(SlotGameModeTwo* gameMode, int index) {
    return engine::create<XJSlotReelNode>(gameMode, index);
}

bool XJSlotReelNode::isCandy() {
    return screenRow().candyCascade;
}

// The starting symbols are random and do not come from the result grid. The tag must be the
// column's index, since grid lookups and the last-reel checks use it.
XJSlotReelNode::XJSlotReelNode(SlotGameModeTwo* gameMode, int index) : m_gameMode(gameMode) {
    setTag(index);
    for (int row = 0; row < windowRows(); ++row) {
        addSprite(tableEntry(Draw::below(config().getSymbolTypeNum())), slot(row));
    }
}

// Defined here, where SymbolSpriteUnit is a complete type: the header only declares it, and
// m_sprites releases its references on destruction.
XJSlotReelNode::~XJSlotReelNode() = default;

// Row 0 is the lowest. With a margin of 10, a size of 100 and a gap of 5, row 2 rests at 10 + 210
// + 50 = 270; a negative gap selects the even split instead.
engine::Vec2 XJSlotReelNode::slot(int row) {
    const float size = config().getSymboleSize();
    const float gap = config().getReelSymbolInterval();
    const float margin = static_cast<float>(config().getFeelTopBottomInterval());
    // A reel too low for the nominal symbol size is shared out evenly, like the win frames over it.
    const float y = gap < 0 ? config().getOneUnitHeigh() * (static_cast<float>(row) + 0.5f)
                            : margin + steps(row, size + gap) + size / 2;
    return {config().getReelWidth() / 2, y};
}

void XJSlotReelNode::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    engine::visitClipped(*this, renderer, parent, {0, 0, config().getReelWidth(), config().getReelHeigth()});
}

void XJSlotReelNode::addSprite(const SymbolInfoTag& info, engine::Vec2 position) {
    SymbolSpriteUnit* symbol = SymbolSpriteUnit::create(info);
    symbol->setPosition(position);
    addChild(symbol);
    m_sprites.emplace_back(symbol);
}

// ---- A new spin.

void XJSlotReelNode::moveSprites() {
    // A full symbol or row height under the reel, whichever is larger, so that the clip in visit()
    // hides the symbol completely.
    const engine::Vec2 below{slot(0).x, -std::max(config().getSymboleSize(), config().getOneUnitHeigh())};
    for (int row = 0; row < count(); ++row) {
        sprite(row)->setTag(row);
        sprite(row)->stopAllActions();
        sprite(row)->run(act::sequence(act::delay(steps(row, kRowStep)),
                                       act::moveTo(steps(row + 1, kFallPerRow), below),
                                       act::call([this, row] { setSpriteFrameAndPos(row); })));
    }
}

// The grid is read here, once the symbol has fallen out, so the new result must be in it by then.
void XJSlotReelNode::setSpriteFrameAndPos(int row) {
    sprite(row)->setPosition(aboveScreen());
    sprite(row)->reLoadeSymbolSprite(symbolInfo(config().symbolAt(row, tag())));
    if (tag() == lastReel() && row == count() - 1) {
        m_gameMode->spinReelByTag();
    }
}

void XJSlotReelNode::dropSprite() {
    for (int row = count() - 1; row >= 0; --row) {
        const auto symbolDropDown = [this, row] {
            if (tag() == lastReel() && row == count() - 1) {
                m_gameMode->reelSpinOver();
            }
        };
        // Row r lands after 0.2r + 0.08(n - r) seconds: of three rows, the bottom one at 0.24 and
        // the top one at 0.48. The top row's callback can therefore speak for the column.
        sprite(row)->run(act::sequence(act::delay(steps(2 * row, kRowStep)), playReelDownMusic(row),
                                       fall(row), recoverSpDrop(row), act::call(symbolDropDown)));
    }
}

engine::Action XJSlotReelNode::fall(int row) const {
    return act::moveTo(steps(count() - row, kFallPerRow), slot(row));
}

// Stands before fall() in both sequences, so the sound starts as the top symbol sets off. The
// other rows add an empty action.
engine::Action XJSlotReelNode::playReelDownMusic(int row) const {
    return row == count() - 1
               ? act::call([] { sound().playEffectMusic(gameState().getCurrLevelReelStopMusic()); })
               : engine::Action();
}

engine::Action XJSlotReelNode::recoverSpDrop(int row) const {
    if (!isCandy()) {
        // Both jumps have no displacement, so the symbol ends exactly on its slot.
        return act::sequence(act::jumpBy(kFirstBounceTime, {}, kFirstBounceHeight),
                             act::jumpBy(kSecondBounceTime, {}, kSecondBounceHeight));
    }
    // The call starts the animation without waiting for it; fillSprite adds kCandyRecoverTime
    // after it for that reason.
    return act::call([symbol = sprite(row)] {
        if (isPaySymbol(symbol->symbolType())) {
            symbol->runAnimationByName("fall");
        }
    });
}

// ---- A cascade.

void XJSlotReelNode::removeSprite(const std::vector<int>& rows) {
    int order = 0;
    for (const int row : rows) {
        // Held by pointer, because each replacement shifts the rows above it and a row number
        // would soon mean another symbol.
        SymbolSpriteUnit* symbol = sprite(row);
        // The last row has the longest delay, so the refill starts once all the rows are replaced.
        // It needs the rows in ascending order; an empty list starts nothing.
        const auto replace = [this, symbol, lowest = rows.front(), isLast = row == rows.back()] {
            repiarSprite(symbol);
            if (isLast) {
                fillSprite(lowest);
            }
        };
        symbol->run(act::sequence(act::delay(kExplosionWait + steps(order++, kRowStep)),
                                  act::call([this, symbol] { addExplode(*symbol); }),
                                  act::eased(Ease::BackIn, act::scaleTo(kShrinkTime, 0)),
                                  act::call(replace)));
    }
}

void XJSlotReelNode::addExplode(const SymbolSpriteUnit& symbol) {
    const char* explosion = screenRow().explosionSound;
    sound().playEffectMusic(explosion ? explosion : "Orchard_sound_slots_bomb.mp3");
    if (isCandy()) {
        const TAG_SYMBOL_TYPE type = symbol.symbolType();
        // A kind outside the table takes colour 0; kind 6, for example, takes 5.
        const int colour = type >= 0 && type < std::ssize(kCandyBursts) ? kCandyBursts[type] : 0;
        addBurst(keyed("symbol_explode_%s_%d.ccbi", colour), symbol.position(), kExplosionZOrder,
                 kExplosionTag);
    } else {
        addBurst(gameState().getCurrFallModeExplodeCCB(), symbol.position(), kExplosionZOrder, kExplosionTag);
        addBurst(gameState().getCurrFallModeSmokeCCB(), symbol.position(), kSmokeZOrder, kSmokeTag);
    }
}

/// A machine without such a layout only shrinks its symbols.
void XJSlotReelNode::addBurst(const std::string& layout, engine::Vec2 position, int z, int tag) {
    if (engine::Node* burst = layout.empty() ? nullptr : engine::loadLayout(layout)) {
        burst->setPosition(position);
        burst->onTimelineEnd([this] { removeExplode(); });
        addChild(burst, z, tag);
    }
}

/// Whichever of a burst and its smoke ends first takes the column's first of each with it.
void XJSlotReelNode::removeExplode() {
    for (const int tag : {kExplosionTag, kSmokeTag}) {
        if (engine::Node* burst = child(tag)) {
            burst->removeFromParent();
        }
    }
}

TAG_SYMBOL_TYPE XJSlotReelNode::drawReplacement() const {
    // In free spins a bonus is drawn again. The outcome's control comes after that filter and has
    // the last word on the kind.
    const TAG_SYMBOL_TYPE drawn = Draw::until([] { return Draw::below(config().getSymbolTypeNum()); },
                                              [](int type) { return type != SYMBOL_BONUS || !inFreeSpin(); });
    return outcome().oneSymbolProbCtrl(tag(), drawn);
}

void XJSlotReelNode::repiarSprite(SymbolSpriteUnit* symbol) {
    // m_sprites still holds a reference here, so the symbol outlives its removal from the tree
    // until the erase below.
    symbol->removeFromParent();
    std::erase_if(m_sprites, [symbol](const auto& held) { return held.get() == symbol; });
    // Appended at the end, so the survivors move down a row and the new symbol becomes the top
    // one, with the count unchanged.
    addSprite(tableEntry(drawReplacement()), aboveScreen());
}

void XJSlotReelNode::fillSprite(int fromRow) {
    for (int row = count() - 1; row >= fromRow; --row) {
        const auto fillOver = [this, row] {
            if (tag() == m_gameMode->lastDestroyColumn() && row == count() - 1) {
                // Goes through the scheduler, so that the controller is not called from inside the
                // symbol's running action.
                scheduleOnce(&XJSlotReelNode::delayCallBack, 0);
            }
        };
        // Saved before the fall begins, so the grid already matches the column while it still
        // moves. Rows under fromRow kept their places and need no update.
        config().saveSelValidSymbolType(row, tag(), sprite(row)->symbolType());
        sprite(row)->stopAllActions();
        // With four rows and fromRow 1, row 1 lands at 0.1 + 0.24 = 0.34 seconds and row 3 at 0.46
        // + 0.08 = 0.54, so the top is again last.
        sprite(row)->run(act::sequence(act::delay(steps(row - fromRow, kFallPerRow) + steps(row, kRowStep)),
                                       fall(row), playReelDownMusic(row), recoverSpDrop(row),
                                       act::delay(isCandy() ? kCandyRecoverTime : 0), act::call(fillOver)));
    }
}

void XJSlotReelNode::delayCallBack() {
    m_gameMode->reelSpinOver();
}

void XJSlotReelNode::removeSpriteForTestMode(const std::vector<int>& rows) {
    // The grid must be refilled first, as the controller is told at once, within this call.
    refillForTestMode(rows);
    if (!rows.empty() && tag() == m_gameMode->lastDestroyColumn()) {
        m_gameMode->reelSpinOver();
    }
}

void XJSlotReelNode::refillForTestMode(const std::vector<int>& rows) {
    int kept = 0;
    for (int row = 0; row < count(); ++row) {
        // Compacts in place: kept never passes row, so no entry is overwritten before it is read.
        // With four rows and row 1 removed, rows 2 and 3 move to 1 and 2, and row 3 is drawn anew.
        if (!contains(rows, row)) {
            config().saveSelValidSymbolType(kept++, tag(), config().symbolAt(row, tag()));
        }
    }
    for (int row = kept; row < count(); ++row) {
        config().saveSelValidSymbolType(row, tag(), drawReplacement());
    }
}
