#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/TileBoard.h"

#include <array>

class NormalLevelLayer;

/// The VIP room's strip of seven slots: a welcome tile, the five VIP machines and a coming-soon tile. A
/// machine opens at its VIP level once its archive is on the device; a tap explains the lock, offers the
/// download or opens the machine.
///
/// Its layout gives the slots "node_level_ui1" to "node_level_ui7", and the light on the floor under each,
/// "floor_light1" to "floor_light7"; the slots of the machines carry their tags, 1 to 5, which are also
/// their places in the VIP room's list.
class VipRoomScorllLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr const char* kClassName = "VipRoomScrollLayer";
    static constexpr const char* kLayoutFile = "VipRoomScrollLayer";
    static constexpr int kSlots = 7;
    static constexpr int kMachines = 5;

    VipRoomScorllLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    /// A tap on the machine with that tag.
    void levelSprClick(int tag);
    /// Lays every machine's tile out for the VIP level.
    void updataLevelScrollView() { m_board.updataLevelScrollView(); }
    /// Re-lays the tiles when the VIP level has risen.
    void updateVipLevelCallBack();
    /// Scales each slot by its distance from the middle of the screen.
    void updateLevelUiScale();

    /// Machine k's tile, from 0; null for another slot.
    NormalLevelLayer* tile(int machine) const;
    engine::Node* slot(int index) const {
        return index >= 0 && index < kSlots ? m_slots[index].get() : nullptr;
    }
    int roomVipLevel() const { return m_roomVipLevel; }
    const TileBoard& board() const { return m_board; }

private:
    void initLayerLevelCCB();
    /// On a window narrower than the design, brings the slots closer and makes them smaller, so that the slot
    /// at rest in the middle and its neighbours stand whole between the drapes; each floor light goes along.
    void fitToWindow();
    void openStarLayer(const engine::Payload& machine);

    std::array<engine::RefPtr<engine::Node>, kSlots> m_slots;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_floorLights;
    std::array<engine::WeakPtr<NormalLevelLayer>, kMachines> m_tiles;
    int m_roomVipLevel = 1;
    TileBoard m_board;
};
