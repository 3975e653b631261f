/*
 * Replaces the stock drawing of a shared popup with the layout named after the current machine, or
 * decodes that layout's pictures ahead of time; without a level key both do nothing.
 */
#include "machine/MachineLook.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"
#include "machine/MachineServices.h"

#include <fmt/core.h>

namespace machine {

bool dressInMachineLook(engine::Node* place, std::string_view look) {
    if (!place || levelKey().empty()) {
        return false;
    }
    engine::Node* dressed = engine::loadOptionalLayout(fmt::format("{}_{}", levelKey(), look));
    if (!dressed) {
        return false;
    }
    // Hidden before the look is added, so the look itself stays visible. A missing layout has
    // already returned, leaving the stock drawing untouched.
    for (const auto& stock : place->children()) {
        stock->setVisible(false);
    }
    place->addChild(dressed);
    // A place without a size leaves the look at its own size and position.
    if (const engine::Size room = place->size(); !room.isEmpty()) {
        dressed->setSize(room);
        dressed->setPosition(room.center());
        // A look in layers, as a face under its rim, fills it with each.
        for (const auto& layer : dressed->children()) {
            layer->setSize(room);
            layer->setPosition(room.center());
        }
    }
    return true;
}

void preloadMachineLook(std::string_view look) {
    if (levelKey().empty()) {
        return;
    }
    if (const std::string name = fmt::format("{}_{}", levelKey(), look); engine::layoutExists(name)) {
        engine::preloadLayoutPictures(name);
    }
}

} // namespace machine
