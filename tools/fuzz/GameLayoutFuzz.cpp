// A layout read by the running game, whose loaders build the game's own classes for the custom classes that
// it names: each binds its members and callbacks and runs its loaded hook, then the layout's timelines play
// for a second of frames each. The game plays headless through the driver, on the lobby.
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzGame.h"

namespace {

Driver& game() {
    static Driver* driver = [] {
        Driver* made = fuzz::startGame();
        // The folder is searched first; the profile stays the game's writable folder.
        const std::string profile = engine::Files::shared().writablePath();
        fuzz::folder();
        engine::Files::shared().setWritablePath(profile);
        return made;
    }();
    return *driver;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = game();
    fuzz::put("FuzzGame.ccbi", data, size);
    const auto document = engine::LayoutDocument::load("FuzzGame");
    if (engine::Node* root = document ? engine::loadLayout("FuzzGame") : nullptr) {
        engine::director().runningScene()->addChild(root);
        driver.step(2);
        if (engine::TimelinePlayer* player = root->timelines()) {
            for (const engine::Timeline& timeline : document->timelines) {
                player->play(timeline.name);
                driver.step(60);
            }
        }
        root->removeFromParent();
    }
    driver.step(1);
    return 0;
}
