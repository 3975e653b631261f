#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"

class OldXJScrollViewLayer;
class VipRoomFixLayer;
class VipRoomScorllLayer;

/// The VIP room's own children, by tag.
enum class VipRoomSceneTag {
    List = 2,
    Bar = 3,
    DownloadPrompt = 4,
    JackpotTable = 5,
    NoEnoughTip = 6,
    Sale = 7,
    BuyTip = 8,
    QuitDialog = 9,
};

/// The VIP room: a second lobby of five machines that open by VIP level, on a background of its own, in a
/// strip that the finger drags, under its own bar.
class VipRoomScene : public engine::Scene, public engine::LayoutOwner {
public:
    static constexpr const char* kMusic = "Orchard_sound_map_bgm5.mp3";

    static engine::Scene* createScene();
    /// The room on stage, or null.
    static VipRoomScene* Instance();

    bool init() override;
    void onExit() override;

    VipRoomScorllLayer* list() const { return m_list; }
    OldXJScrollViewLayer* strip() const { return m_strip; }
    VipRoomFixLayer* bar() const { return m_bar; }

private:
    void InitRes();
    /// Reads a layout whose root is of the given class, and adds it with that z-order and tag.
    template <class T>
    T* LayoutLoaderFix(std::string_view file, std::string_view className, VipRoomSceneTag tag);

    engine::WeakPtr<VipRoomScorllLayer> m_list;
    engine::WeakPtr<OldXJScrollViewLayer> m_strip;
    engine::WeakPtr<VipRoomFixLayer> m_bar;
};
