/*
 * Lays extra symbols over a row by placing them in the window's layer at the position of that
 * row's cell, then plays a timeline on them. Most go through overlay, which fills a slot once per
 * row and afterwards returns what is there. Explosions take no slot and remove themselves. Copies
 * for a walking wild need addCopyMoveLayer to have been called first.
 */
#include "reels/effects/RowOverlays.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "reels/ReelContext.h"

using namespace reels;
using Slot = ReelWindow::Slot;

namespace {

constexpr float kExplosionSeconds = 2;
constexpr int kBadgeTag = 999;
constexpr int kCopyMoveZOrder = 201;

} // namespace

// The layout and z-order count only while the slot is empty. If addWildPlayAnima has covered a
// row, addWildPlayAnimaIdle plays the idle timeline on that same wild, whatever movingWild names.
SymbolSpriteUnit& RowOverlays::overlay(Slot slot, int row, std::string layout, int z) {
    if (!m_window.overlay(slot, row)) {
        m_window.setOverlay(slot, row, m_window.addWild(std::move(layout), m_window.cell(row).position(), z));
    }
    return *m_window.overlay(slot, row);
}

SymbolSpriteUnit& RowOverlays::wildCover(int row, const char* layout) {
    SymbolSpriteUnit& wild = overlay(Slot::WildCover, row, themed(layout), depth::kWild);
    // Registered on every call, also when the wild was already there.
    m_window.registerRow(&wild, row);
    return wild;
}

void RowOverlays::addWildPlayAnima(int row) {
    const ReelRow::WildEntry entry = m_strip.row().wildEntry;
    wildCover(row, entry.layout).runAnimation(entry.timeline);
}

void RowOverlays::addWildPlayAnimaAction(int row, SymbolAnim timeline) {
    wildCover(row, art::kWild).runAnimation(timeline);
}

void RowOverlays::addWildPlayAnimaIdle(int row) {
    wildCover(row, m_strip.row().movingWild).runAnimation(ANIM_IDLE);
}

// One flag picks both the layout and the timeline, because the timeline name must exist in the
// layout it is played on.
void RowOverlays::addGunPlayAnima(int row) {
    const bool shootsWilds = m_strip.row().shootsWilds;
    overlay(Slot::Gunshot, row, shootsWilds ? themed(art::kWild) : "CowgirlGun.ccbi", depth::kGunshot)
        .runAnimationByName(shootsWilds ? "actionframe2" : "actionframe4");
}

void RowOverlays::addFadeInWild(int row) {
    overlay(Slot::FadeInWild, row, themed(m_strip.row().movingWild), depth::kPlain).runAnimation(ANIM_ACTION);
}

void RowOverlays::addBoomPlayAnima(int row) {
    engine::Node* boom = m_strip.row().explosions ? engine::loadLayout("PanningBoom.ccbi") : nullptr;
    // Covers both a machine without explosions and a layout that did not load.
    if (!boom) {
        return;
    }
    boom->setPosition(m_window.cell(row).position());
    m_window.layer().addChild(boom, depth::kExplosion);
    boom->playTimeline("actionframe");
    // Removal follows a fixed two seconds, not the end of the timeline, so a longer timeline would
    // be cut off.
    boom->run(act::after(kExplosionSeconds, act::removeSelf()));
}

// Builds a new wild on every call instead of going through overlay, then records it in the
// MultiWild slot.
void RowOverlays::setChangeSmallMultiWild(int row, int multiple) {
    SymbolSpriteUnit* wild = m_window.addWild(themed("%s_wild.ccbi"), m_window.cell(row).position(),
                                              depth::kMultiWild, ReelTag::kMultiWild);
    m_window.setOverlay(Slot::MultiWild, row, wild);
    showMultiplier(*wild, multiple);
    m_window.registerRow(wild, row);
}

void RowOverlays::showMultiplier(const SymbolSpriteUnit& wild, int multiple) {
    setLayoutPicture(wild, {kBadgeTag}, themed("%s_x%d.png", multiple));
}

void RowOverlays::addCopyMoveLayer() {
    // The layer is found by its tag, so repeated calls keep the first one and the copies on it.
    if (!copyMoveLayer()) {
        auto* layer = engine::create<engine::Layer>();
        layer->setAnchor({0, 0});
        m_window.layer().addChild(layer, kCopyMoveZOrder, ReelTag::kCopyMoveLayer);
    }
}

void RowOverlays::addCopyMoveSymbolToLayer(int row, bool moving) {
    engine::Node* layer = copyMoveLayer();
    if (!layer) {
        return;
    }
    const SymbolSpriteUnit& cell = m_window.cell(row);
    SymbolSpriteUnit* copy = moving ? SymbolSpriteUnit::createWithName(keyed("Socre_%s_Wild2_Move.ccbi"))
                                    : SymbolSpriteUnit::create(cell.getEnumSymbolSel());
    // The cell's position is used unconverted, so the copy layer must stay aligned with the
    // window's layer.
    copy->setPosition(cell.position());
    layer->addChild(copy);
}
