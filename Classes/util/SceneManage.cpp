/*
 * Switches between scenes by id, building each one through a factory registered beforehand. One
 * shared record holds the factories, the current and previous ids and the target of a pending
 * transition. A switch updates that record first and then hands the new scene to the director. The
 * transition scene is a stopover: it is shown without entering the current and previous ids.
 */
#include "util/SceneManage.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/scene/Director.h"

#include <map>

namespace {

struct Scenes {
    std::map<eSceneId, SceneManage::Factory> factories;
    eSceneId current = eSceneId::None;
    eSceneId previous = eSceneId::None;
    eSceneId goTo = eSceneId::None;
    bool inTransition = false;
};

Scenes& scenes() {
    return engine::Registry::get<Scenes>();
}

/// Page turns, tiles and splits are shown as the nearest thing that the engine has.
engine::Transition::Kind kindOf(eAnimationType animation) {
    using enum eAnimationType;
    using Kind = engine::Transition::Kind;
    constexpr std::pair<eAnimationType, Kind> kKinds[] = {
        {SlideInLeft, Kind::SlideFromLeft},
        {SlideInRight, Kind::SlideFromRight},
        {SlideInTop, Kind::SlideFromTop},
        {SlideInBottom, Kind::SlideFromBottom},
        {MoveInLeft, Kind::CoverFromLeft},
        {MoveInRight, Kind::CoverFromRight},
        {MoveInTop, Kind::CoverFromTop},
        {MoveInBottom, Kind::CoverFromBottom},
        {FlipX, Kind::FlipX},
        {FlipY, Kind::FlipY},
        {PageForward, Kind::CoverFromRight},
        {PageBackward, Kind::CoverFromLeft},
    };
    for (const auto& [type, kind] : kKinds) {
        if (type == animation) {
            return kind;
        }
    }
    // The range relies on the order of eAnimationType: values from TilesUp to FadeWhite that the
    // table lacks become a fade, and anything else switches without animation.
    return animation >= TilesUp && animation <= FadeWhite ? Kind::Fade : Kind::None;
}

void show(eSceneId id, const engine::Transition& transition = {}) {
    const auto factory = scenes().factories.find(id);
    // An id without a factory, or a factory that returns null, leaves the present scene on screen.
    if (engine::Scene* scene = factory == scenes().factories.end() ? nullptr : factory->second()) {
        engine::director().replaceScene(scene, transition);
    }
}

} // namespace

void SceneManage::registerScene(eSceneId id, Factory factory) {
    scenes().factories[id] = std::move(factory);
}

void SceneManage::RunWithScene() {
    // Both ids start as Loading, so GetSceneIdOld has a real scene to name before the first
    // switch.
    scenes().current = scenes().previous = eSceneId::Loading;
    show(eSceneId::Loading);
}

void SceneManage::SWitchToScene(eSceneId id, eAnimationType animation, float duration) {
    Scenes& state = scenes();
    // Set on each switch, so the next ordinary switch also ends the transition state.
    state.inTransition = id == eSceneId::Transition;
    // Returns before the ids move. Going from Loading through the transition to Logo therefore
    // ends with previous as Loading and current as Logo. The animation and duration arguments have
    // no effect on this branch.
    if (state.inTransition) {
        show(id);
        return;
    }
    state.previous = std::exchange(state.current, id);
    if (id < eSceneId::Logo || id > eSceneId::CollectEvent) {
        engine::log::error("Error: SceneManage::SWitchToScene ");
        return;
    }
    const auto kind = kindOf(animation);
    show(id, {.kind = kind,
              .seconds = kind == engine::Transition::Kind::None ? 0 : duration,
              .color = animation == eAnimationType::FadeWhite ? engine::kWhite : engine::kBlack});
}

void SceneManage::switchThroughTransition(eSceneId target) {
    // The target is stored first, so it can already be read while the transition scene is being
    // built.
    SetGoSceneId(target);
    SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
}

void SceneManage::SetGoSceneId(eSceneId id) {
    scenes().goTo = id;
}

eSceneId SceneManage::GetGoSceneId() {
    // The target is not cleared on arrival; it stays until the next SetGoSceneId.
    return scenes().goTo;
}

eSceneId SceneManage::GetSceneIdCurr() {
    // During a transition the stored current id still names the scene that was left, so the flag
    // has to take precedence.
    return scenes().inTransition ? eSceneId::Transition : scenes().current;
}

eSceneId SceneManage::GetSceneIdOld() {
    return scenes().previous;
}
