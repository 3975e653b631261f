/*
 * Fills the slots with tiles, has the board lay them out for the player's VIP level, and turns a
 * tap on a machine into a lock tip, a download prompt or play. A machine is known by its slot
 * index, 1 to 5, on the board and in taps, while m_tiles counts the same machines from 0. Loading
 * must create the tiles before it fits the slots, which needs the first tile's width, and before
 * the board lays them out. After that, a risen VIP level brings a new layout.
 */
#include "lobby/VipRoomScorllLayer.h"

#include "engine/scene/Director.h"
#include "jackpots/JackPotCenter.h"
#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/VipCards.h"
#include "lobby/VipRoomNoEnoughTip.h"
#include "lobby/VipRoomScene.h"
#include "machine/wins/StarLayer.h"
#include "net/DownloadLayer.h"
#include "store/StoreMessages.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"

#include <cmath>

namespace {

constexpr int kWelcomeSlot = 0;
constexpr int kComingSoonSlot = 6;
constexpr float kLargestScale = 1.2f;
/// How far the room's drapes hang in at each side of the screen, at their widest.
constexpr float kDrapeReach = 150;
constexpr float kScaleFalloff = 2000;

} // namespace

// m_board is declared last, so the slot and tile arrays are already constructed when the board
// receives this layer.
VipRoomScorllLayer::VipRoomScorllLayer() : m_board(*this, MachineGate::vipRoom()) {}

void VipRoomScorllLayer::bind(engine::LayoutBinder& layout) {
    // The names count from 1 and the arrays from 0: node_level_ui1 becomes m_slots[0].
    layout.members("node_level_ui{}", m_slots, 1);
    layout.members("floor_light{}", m_floorLights, 1);
}

void VipRoomScorllLayer::onNodeLoaded() {
    // This is the level that updateVipLevelCallBack() compares later ones with.
    m_roomVipLevel = VipCards::playerLevel();
    JackPotCenter::getInstance();
    initLayerLevelCCB();
    fitToWindow();
    CsvUtil::sharedCsvUtil()->updateDownPromFileInfo();
    m_board.gate().checkAndUncompress();
    updataLevelScrollView();
}

void VipRoomScorllLayer::initLayerLevelCCB() {
    DataCenter& data = lobby::gameState();
    for (int index = 0; index < kSlots; ++index) {
        engine::Node* holder = m_slots[index];
        if (!holder) {
            continue;
        }
        const std::string key = data.getCsvNameByTag(index, true, static_cast<int>(eSceneId::VipRoom));
        if (index == kWelcomeSlot) {
            holder->addChild(NormalLevelLayer::create(this, "Level_VipWelcome", "LevelVipWelcome", 0), 1,
                             TileId::kVipWelcome);
        } else if (index == kComingSoonSlot) {
            // The list's key here is never shown: more machines are on their way.
            holder->addChild(NormalLevelLayer::create(this, "Level_ComingSoon2", "LevelComingSoon2", index),
                             1, TileId::kComingSoon);
        } else if (NormalLevelLayer* tile = NormalLevelLayer::createForMachine(key, index)) {
            // Slots 0 and 6 are taken by the branches above, so index - 1 runs from 0 to 4 and
            // stays inside m_tiles. If no tile could be made, the entry stays null and the slot
            // empty.
            m_tiles[index - 1] = tile;
            m_board.add(index, tile);
            // The slot index becomes the tile's tag, which is what onTouchEnded() searches for in
            // each holder.
            holder->addChild(tile, 1, index);
            if (JackPotCenter::getInstance()->isLevelJackpot(key)) {
                data.machine.jackpotTileIndex = index;
                tile->setLevelJackpotInfo(key);
                tile->updateJackpotData();
            }
        }
    }
}

void VipRoomScorllLayer::fitToWindow() {
    const float width = BaseUtil::screenW();
    const NormalLevelLayer* first = tile(0);
    if (width >= engine::kDesignSize.width || !m_slots[0] || !m_slots[1] || !first) {
        return;
    }
    // The strip comes to rest with a slot at the middle, the design's middle machine at first: there it and
    // its neighbours must stand whole between the drapes, whichever slot rests there.
    const float pitch = m_slots[1]->x() - m_slots[0]->x();
    // A tile in the middle with a neighbour on each side spans two pitches and one tile width.
    // With a pitch of 400 and a tile of 300 that is 1100; a window of 1180 leaves 880 between the
    // drapes, so fit is 0.8.
    const float fit = (width - 2 * kDrapeReach) / (2 * pitch + first->width());
    if (fit >= 1) {
        return;
    }
    const float middle = engine::kDesignSize.width / 2;
    // Positions and scales are worked out from their present values, so a second run on the same
    // nodes would shrink them again.
    for (const auto& holder : m_slots) {
        if (holder) {
            // The distance from the design's middle shrinks and is laid off from the window's
            // middle. For a design 2000 wide, a window of 1200 and a fit of 0.8, x 1400 becomes
            // 600 + 400 * 0.8 = 920.
            holder->setX(width / 2 + (holder->x() - middle) * fit);
            holder->setScale(holder->scale() * fit);
        }
    }
    // A light left where the design put it would glow on the floor between two tiles.
    for (const auto& light : m_floorLights) {
        if (light) {
            light->setX(width / 2 + (light->x() - middle) * fit);
            light->setScaleX(light->scaleX() * fit);
        }
    }
}

void VipRoomScorllLayer::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
    observe(StoreMessage::kBalanceEffect, &VipRoomScorllLayer::updateVipLevelCallBack);
    observe(DownloadLayer::kMsgStartVipDownload, [this] { m_board.starDownload(); });
    observe(LobbyMessage::kOpenStarLayer, &VipRoomScorllLayer::openStarLayer);
    lobby::gameState().setLevelInitOk();
}

void VipRoomScorllLayer::onExit() {
    // Ends the observations made in onEnter(), whose handlers call into this layer and its board.
    unobserveAll();
}

void VipRoomScorllLayer::updateVipLevelCallBack() {
    // Only a rise changes what the room opens.
    if (const int level = VipCards::playerLevel(); level > m_roomVipLevel) {
        // Storing the level keeps the next balance message at the same level from laying the tiles
        // out again.
        m_roomVipLevel = level;
        updataLevelScrollView();
    }
}

NormalLevelLayer* VipRoomScorllLayer::tile(int machine) const {
    return machine >= 0 && machine < kMachines ? m_tiles[machine].get() : nullptr;
}

void VipRoomScorllLayer::onTouchEnded(const engine::Touch& touch) {
    // The finger that drags the strip also ends here, and without this check a scroll could open a
    // machine.
    if (!lobby::isTap(touch)) {
        return;
    }
    for (int index = 0; index < kSlots; ++index) {
        engine::Node* holder = m_slots[index];
        // Only the machines' tiles carry their slot's index; the welcome and coming-soon tiles do not answer.
        if (engine::Node* shown = holder ? holder->child(index) : nullptr; lobby::isTouched(shown, touch)) {
            // The tag comes from the holder, as set in the layout, while the board knows its tiles
            // by slot index. The two must agree, or a tap would act on another machine.
            levelSprClick(holder->tag());
            return;
        }
    }
}

void VipRoomScorllLayer::levelSprClick(int tag) {
    engine::Node* room = VipRoomScene::Instance();
    const MachineGate& gate = m_board.gate();
    switch (gate.touch(tag)) {
    case TagTouchLevelBtnStatus::Locked:
        if (auto* tip = VipRoomNoEnoughTip::open(room, static_cast<int>(VipRoomSceneTag::NoEnoughTip))) {
            // The tip decides by this tag whether its button leads to the VIP sale, so it is set
            // as soon as the tip is open.
            tip->setMachineTag(tag);
        }
        break;
    case TagTouchLevelBtnStatus::NeedsDownload:
        DownloadLayer::open(room, static_cast<int>(VipRoomSceneTag::DownloadPrompt));
        break;
    case TagTouchLevelBtnStatus::Playable:
        gate.enterPastJackpots(tag, room, static_cast<int>(VipRoomSceneTag::JackpotTable));
        break;
    case TagTouchLevelBtnStatus::Downloading:
        // While the archive is still coming down a tap does nothing, so no second prompt opens.
        break;
    }
}

void VipRoomScorllLayer::openStarLayer(const engine::Payload& machine) {
    if (StarLayer* stars = StarLayer::create(this, machine.asInt(0)); stars && parent()) {
        stars->setY(stars->y() - y());
        parent()->addChild(stars);
    }
}

void VipRoomScorllLayer::updateLevelUiScale() {
    const float middle = BaseUtil::screenW() / 2;
    for (const auto& holder : m_slots) {
        if (holder) {
            const float distance = std::abs(holder->worldPosition().x - middle);
            // In the middle of the screen the scale is 1.2; at a distance of 500 it is (1 - 0.25)
            // * 1.2 = 0.9. The value replaces the slot's scale and is not multiplied into it.
            holder->setScale(std::min(kLargestScale, (1 - distance / kScaleFalloff) * kLargestScale));
        }
    }
}
