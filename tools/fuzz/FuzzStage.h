// The running scene that a fuzz target of the engine builds its nodes on, in a window of the game's own size.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fuzz {

/// Makes a scene and runs it for one frame; the director holds it from then on.
inline engine::Scene* runStage() {
    engine::Director::get().setWindowSize({1370, 768});
    engine::Scene* made = engine::create<engine::Scene>();
    engine::Director::get().replaceScene(made);
    engine::Director::get().step();
    return made;
}

} // namespace fuzz
