// A layout file, read as the game reads one under a name that it asks for: its nodes are built on a running
// scene, and each of its timelines plays for a second of frames.
#include "engine/core/ReleasePool.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzStage.h"

namespace {

engine::Scene& stage() {
    static engine::Scene* scene = fuzz::runStage();
    return *scene;
}

void stepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine::Director::get().step();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Scene& scene = stage();
    fuzz::put("Fuzz.ccbi", data, size);
    engine::LayoutDocument::isLayoutText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto document = engine::LayoutDocument::load("Fuzz");
    if (engine::Node* root = document ? engine::loadLayout("Fuzz") : nullptr) {
        scene.addChild(root);
        stepFrames(2);
        if (engine::TimelinePlayer* player = root->timelines()) {
            for (const engine::Timeline& timeline : document->timelines) {
                player->play(timeline.name);
                stepFrames(60);
            }
        }
        root->removeFromParent();
    }
    stepFrames(1);
    engine::LayoutDocument::removeUnused();
    engine::ReleasePool::get().drain();
    return 0;
}
