#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class MainMenuSceneFixLayer;

/// The lobby: the list of machines beneath its controller, the layer of the bars. It prepares the quests, the
/// collect event, the tiles, the best wins and the inbox before it is shown, and plays the lobby's music.
class MainMenuScene : public engine::Scene, public engine::LayoutOwner {
public:
    /// The list lies beneath the controller.
    enum ZOrder { kListZ = 1, kControllerZ = 2 };

    static engine::Scene* createScene();
    /// The lobby on stage, or null: also null while the transition scene shows.
    static MainMenuScene* Instance();
    /// The music of each page of the map.
    static const char* musicOf(int mapLayerType);

    bool init() override;
    void onExit() override;

    MainMenuSceneFixLayer* controller() const { return m_controller; }

    /// Mounts two pages of one layout side by side in the paged container of the map-style lobby. The lobby's
    /// own start does not use it.
    void LayoutLoader(std::string_view file, std::string_view className, engine::NodeFactory loader);

    void playSoundLightningOne();
    void playSoundLightningTwo();

private:
    void InitRes();
    void LayoutLoaderFix(std::string_view file, std::string_view className, engine::NodeFactory loader);
    void playSoundOneLightning();
    void playSoundTwoLightning();

    engine::WeakPtr<MainMenuSceneFixLayer> m_controller;
};

/// A plain layer that claims every touch that reaches it, without swallowing one: the VIP room's background.
class MainMenuSceneBg : public engine::Layer, public engine::LayoutOwner {
public:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    engine::Vec2 m_point{};
};
