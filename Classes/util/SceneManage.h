#pragma once

#include <functional>

namespace engine {
class Scene;
}

enum class eSceneId {
    None = 0,
    Logo = 1, ///< Builds nothing.
    Loading = 2,
    Transition = 3,
    MultiplierWheel = 4,
    Lobby = 5,
    Map = 6, ///< Builds nothing.
    Machine = 7,
    VipRoom = 8,
    Activity = 9,
    Lotto = 10,
    QuestMap = 11,
    CollectEvent = 12,
};

enum class eAnimationType {
    None = 0,
    SlideInLeft = 1,
    SlideInRight,
    SlideInTop,
    SlideInBottom,
    MoveInLeft,
    MoveInRight,
    MoveInTop,
    MoveInBottom,
    FlipX,
    FlipY,
    PageForward,
    PageBackward,
    TilesUp,
    TilesDown,
    TilesTopRight,
    TilesBottomLeft,
    SplitRows,
    SplitColumns,
    Fade = 19,
    FadeWhite = 20,
};

/// The one place that replaces the running scene, and the memory of where the player is and was. It knows no
/// screen: app/SceneTable.cpp gives it a factory for each id.
class SceneManage {
public:
    using Factory = std::function<engine::Scene*()>;

    static void registerScene(eSceneId id, Factory factory);

    /// Runs the loading scene as the first one.
    static void RunWithScene();

    /// The transition scene comes at once and leaves the ids alone. Any other id becomes the current one,
    /// also when it builds no scene.
    static void SWitchToScene(eSceneId id, eAnimationType animation, float duration);

    /// The usual road between screens: stores `target` as the go-to id and shows the transition scene.
    static void switchThroughTransition(eSceneId target);

    /// The scene that the transition scene opens when it has preloaded.
    static void SetGoSceneId(eSceneId id);
    static eSceneId GetGoSceneId();

    /// Transition while that scene shows.
    static eSceneId GetSceneIdCurr();
    static eSceneId GetSceneIdOld();

    static void onPause() {}
    static void onResume() {}
};
