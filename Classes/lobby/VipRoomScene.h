#pragma once

#include "engine/scene/Scene.h"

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

/// The VIP room: a second lobby of five machines that open by VIP level, under its own bar.
class VipRoomScene : public engine::Scene {
public:
    static engine::Scene* createScene();
    /// The room on stage, or null.
    static VipRoomScene* Instance();

    bool init();
    void onEnter() override;
    void onExit() override;

private:
    void InitRes();
};
