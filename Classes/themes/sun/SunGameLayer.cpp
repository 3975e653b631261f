/*
 * Draws the travelling wilds as sprites of their own on the npc layer, one per row in m_units.
 * When effect kTravel comes up, playTravel saves where the wilds stood, lets the rules advance
 * them, and queues the line sprites and then the rolling. From then on m_positions holds the cells
 * of the spin on show, while the rules already hold the cells for the next one. If any wild rolls,
 * replaceUnitSpecial later puts a new sprite on its new cell and lets the effects go on.
 */
#include "themes/sun/SunGameLayer.h"

#include "machine/MachineServices.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "themes/common/MachineScreen.h"
#include "themes/sun/SunMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

std::string unitLayout() {
    return "Socre_" + themeName() + "_Wild2.ccbi";
}

std::string rollingLayout() {
    return "Socre_" + themeName() + "_Wild3.ccbi";
}

} // namespace

void SunGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    // The effect is raised by SunRules::stopped, which adds it in free spins only.
    rows.effect(SunRules::kTravel, now<&SunGameLayer::playTravel>);
}

void SunGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createSpecialUnit();
}

// A cell's position is relative to its own parent, so it goes through world space into the npc
// layer, where the units are children. Gives a default vector if the reel, the cell, its parent or
// the npc layer is absent.
engine::Vec2 SunGameLayer::placeOnNpc(int row, int reel) const {
    const SlotReelLayer* layer = reelLayer(reel);
    const SymbolSpriteUnit* cell = layer ? layer->getSpUnitInRow(row) : nullptr;
    engine::Node* npc = const_cast<SunGameLayer*>(this)->getNpcLayer();
    if (!cell || !cell->parent() || !npc) {
        return {};
    }
    return npc->toLocal(cell->parent()->toWorld(cell->position()));
}

void SunGameLayer::createSpecialUnit() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    const int lastReel = reelConfig().getReelColumnNum() - 1;
    for (int row = 0; row < SunRules::kTravellers; ++row) {
        auto& unit = m_units[static_cast<std::size_t>(row)];
        // Units that already exist are kept, so entering the screen again adds no duplicates.
        if (unit) {
            continue;
        }
        unit = SymbolSpriteUnit::createWithName(unitLayout());
        if (!unit) {
            continue;
        }
        unit->setPosition(placeOnNpc(row, lastReel));
        // Hidden until fixSpecialUnit shows it after a free spin.
        unit->setVisible(false);
        npc->addChild(unit.get(), kUnitZOrder);
    }
}

// ---- 41: the travelling wilds stay or roll.

void SunGameLayer::playTravel() {
    // Must come before advance, which overwrites the positions of the wilds that roll.
    for (int row = 0; row < SunRules::kTravellers; ++row) {
        m_positions[static_cast<std::size_t>(row)] = rules().rules().getSpecialSymbolPos(row);
    }
    SunRules::Advance advance = rules().rules().advance(lineLogic().getSpinValidLineInfo());
    m_moving = std::move(advance.moving);
    m_held = std::move(advance.held);
    runLater(&SunGameLayer::addUnitToLineAni);
    runLater(&SunGameLayer::fixSpecialUnit);
}

// Moves only the positions in the rules; the sprites, m_positions and both row lists stay as they
// were.
void SunGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    if (effect == SunRules::kTravel) {
        (void)rules().rules().advance(lineLogic().getSpinValidLineInfo());
    }
}

// Registers the held units as the sprites of their cells, so that line animations play on the unit
// over the reel. In a MatrixPos, y is the reel and x the row.
void SunGameLayer::addUnitToLineAni() {
    for (const int row : m_held) {
        if (SymbolSpriteUnit* held = unit(row)) {
            gameState().pushSprite(held, m_positions[static_cast<std::size_t>(row)].y, row);
        }
    }
}

void SunGameLayer::fixSpecialUnit() {
    for (const auto& each : m_units) {
        if (each && !each->isVisible()) {
            each->setVisible(true);
        }
    }
    // Nothing rolls, so the effect ends here and no replacement is scheduled.
    if (m_moving.empty()) {
        endEffectCallBack(kStayingNext);
        return;
    }
    for (const int row : m_moving) {
        sound().playEffectMusic("sound_sun_rolling.mp3");
        if (SymbolSpriteUnit* rolling = unit(row)) {
            rolling->runAnimation(ANIM_ACTION_1);
        }
        // The trail goes on the cell that the wild is leaving: one rolling from reel 4 to reel 3
        // leaves it on reel 4.
        SlotReelLayer* reel = reelLayer(m_positions[static_cast<std::size_t>(row)].y);
        SymbolSpriteUnit* stopped = reel ? reel->getSpUnitInRow(row) : nullptr;
        SymbolSpriteUnit* trail = stopped ? SymbolSpriteUnit::createWithName(rollingLayout()) : nullptr;
        if (trail) {
            stopped->addChild(trail, 1, ReelTag::kRowOverlay);
        }
    }
    // Gives the rolling animation 1.8 seconds before the sprites are exchanged.
    runLater(&SunGameLayer::replaceUnitSpecial, kRollSeconds);
    endDisPlayCallBack(0);
}

void SunGameLayer::replaceUnitSpecial() {
    engine::Node* npc = getNpcLayer();
    for (const int row : m_moving) {
        // Read from the rules, not from m_positions, because this is the cell after the move.
        const MatrixPos to = rules().rules().getSpecialSymbolPos(row);
        auto& slot = m_units[static_cast<std::size_t>(row)];
        SymbolSpriteUnit* fresh = npc ? SymbolSpriteUnit::createWithName(unitLayout()) : nullptr;
        // Without a new sprite the old unit stays in its slot.
        if (!fresh) {
            continue;
        }
        if (const SymbolSpriteUnit* cell = gameState().getSprite(to.y, row); cell && cell->parent()) {
            fresh->setPosition(npc->toLocal(cell->parent()->toWorld(cell->position())));
        } else {
            fresh->setPosition(placeOnNpc(row, to.y));
        }
        npc->addChild(fresh, 0);
        // The old unit leaves the layer before the slot is overwritten, since the slot is the
        // handle used here to reach it.
        if (slot) {
            slot->removeFromParent();
        }
        slot = fresh;
        // Puts a second copy of the wild on the reel's own cell, which does not vanish when
        // hideUnitAndReset hides the units.
        if (lineLogic().checkFreeSpinOverCurrEffect()) {
            SlotReelLayer* reel = reelLayer(to.y);
            if (SymbolSpriteUnit* stopped = reel ? reel->getSpUnitInRow(row) : nullptr) {
                if (SymbolSpriteUnit* last = SymbolSpriteUnit::createWithName(unitLayout())) {
                    stopped->addChild(last, 1, ReelTag::kRowOverlay);
                }
            }
        }
    }
    runLater(&GameMainLayer::showNewAllEffect);
}

// ---- The end of the free spins.

void SunGameLayer::hideUnitAndReset() {
    const int lastReel = reelConfig().getReelColumnNum() - 1;
    for (int row = 0; row < SunRules::kTravellers; ++row) {
        if (SymbolSpriteUnit* each = unit(row)) {
            each->setPosition(placeOnNpc(row, lastReel));
            each->setVisible(false);
        }
    }
    // addUnitToLineAni had registered units for these cells. The reels' own symbols are registered
    // again, so that later line animations do not play on hidden units.
    for (const int row : m_held) {
        const int reel = m_positions[static_cast<std::size_t>(row)].y;
        SlotReelLayer* layer = reelLayer(reel);
        if (SymbolSpriteUnit* stopped = layer ? layer->getSpUnitInRow(row) : nullptr) {
            gameState().pushSprite(stopped, reel, row);
        }
    }
}

MachineScreen SunMachine::screen() {
    return screenOf<SunGameLayer>();
}
