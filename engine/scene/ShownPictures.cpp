#include "engine/scene/ShownPictures.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

#include <cmath>

namespace engine {
namespace {

void preload(Texture* texture, float scale) {
    if (texture) {
        TextureCache::get().preload(*texture, scale < Renderer::kSmallestSmoothScale);
    }
}

/// `scale` is the largest stretch of the node's parent in the world.
void preloadFrom(const Node& node, float scale) {
    if (!node.isVisible()) {
        return;
    }
    scale *= std::max(std::abs(node.scaleX()), std::abs(node.scaleY()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        preload(sprite->picture().texture.get(), scale);
    } else if (const auto* slice = dynamic_cast<const NineSlice*>(&node)) {
        preload(slice->picture().texture.get(), scale);
    } else if (const auto* bar = dynamic_cast<const Progress*>(&node)) {
        preload(bar->picture().texture.get(), scale);
    } else if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) {
        if (const BitmapFont* font = BitmapFont::load(label->fontName())) {
            for (const auto& [number, page] : font->pages()) {
                preload(page.get(), scale);
            }
        }
    }
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        // Its face is drawn by it, not as a child.
        const Node* face = !item->isEnabled() && item->disabledFace() ? item->disabledFace() : item->face();
        if (face) {
            preloadFrom(*face, scale);
        }
    }
    for (const auto& child : node.children()) {
        preloadFrom(*child, scale);
    }
}

} // namespace

void preloadPicturesShown(const Node& root) {
    preloadFrom(root, 1);
}

} // namespace engine
