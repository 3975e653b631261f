#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

class GameMainLayer;
class LevelBgLayer;

enum GAME_SCENE_TAG : int { GAME_SCENE_BACKGROUND = 0, GAME_SCENE_SCREEN = 1 };

/// The scene of the machine in play: its background, its screen fitted between the bars, and the root layer.
/// A machine whose layout is missing is marked for another download.
class GameScene : public engine::Scene {
public:
    /// Gives a level key a screen class of its own; any other key gets the plain `GameMainLayer`.
    static void registerScreen(const std::string& levelKey, engine::NodeFactory loader);
    static engine::Scene* createScene();
    /// The layouts that the scene of every machine reads besides the machine's own: the bars and the spin
    /// button's glow, for a machine that bets in coins or in gems.
    static std::vector<std::string> sharedLayouts(bool inGems);
    /// The scene made last, for as long as it lives.
    static GameScene* Instance();

    bool init() override;

    /// Null when its layout failed to load.
    GameMainLayer* gameMainLayer() const { return m_gameMainLayer; }
    /// The scale that the screen is drawn at.
    float reelScale() const { return m_fGameLayerScale; }

private:
    void InitRes();
    engine::Node* BrintleBuilderBgLoader(const std::string& file, const char* className, GAME_SCENE_TAG tag,
                                         engine::NodeFactory loader);
    engine::Node* BrintleBuilderLoader(const std::string& file, const char* className, GAME_SCENE_TAG tag,
                                       engine::NodeFactory loader);
    void setLoarderLayer(const std::string& layout);
    void placeScreen();

    engine::WeakPtr<LevelBgLayer> m_levelBgLayer;
    engine::WeakPtr<GameMainLayer> m_gameMainLayer;
    float m_fGameLayerScale = 1;
};
