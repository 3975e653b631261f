/*
 * Walks a node tree as it would be drawn and reports the texture of each picture-bearing node it
 * recognises, with the scale gathered on the way down. One caller passes the textures to the cache
 * for preloading, the other gathers weak pointers to them. Both start at scale 1, so stretches
 * above the root don't count.
 */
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
#include <functional>

namespace engine {
namespace {

using Visit = std::function<void(Texture&, float scale)>;

/// `scale` is the largest stretch of the node's parent in the world.
void visitFrom(const Node& node, float scale, const Visit& visit) {
    const auto take = [&](Texture* texture, float at) {
        if (texture) {
            visit(*texture, at);
        }
    };
    // Returning here leaves out the whole subtree, as a hidden node's children aren't drawn
    // either.
    if (!node.isVisible()) {
        return;
    }
    // The larger axis decides: a node scaled 0.4 by 0.6 under a parent at 0.5 counts as 0.3.
    scale *= std::max(std::abs(node.scaleX()), std::abs(node.scaleY()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        take(sprite->picture().texture.get(), scale);
    } else if (const auto* slice = dynamic_cast<const NineSlice*>(&node)) {
        take(slice->picture().texture.get(), scale);
    } else if (const auto* bar = dynamic_cast<const Progress*>(&node)) {
        take(bar->picture().texture.get(), scale);
    } else if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) {
        if (const BitmapFont* font = BitmapFont::load(label->fontName())) {
            for (const auto& [number, page] : font->pages()) {
                take(page.get(), scale);
            }
        }
    }
    // Tested apart from the chain above, so an item's face is visited as well as its children.
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        // Its face is drawn by it, not as a child.
        const Node* face = !item->isEnabled() && item->disabledFace() ? item->disabledFace() : item->face();
        if (face) {
            visitFrom(*face, scale, visit);
        }
    }
    for (const auto& child : node.children()) {
        visitFrom(*child, scale, visit);
    }
}

} // namespace

void preloadPicturesShown(const Node& root) {
    visitFrom(root, 1, [](Texture& texture, float scale) {
        // The flag is set for pictures shrunk below the smallest scale that still draws smoothly
        // without halved copies.
        TextureCache::get().preload(texture, scale < Renderer::kSmallestSmoothScale);
    });
}

std::vector<WeakPtr<Texture>> picturesShown(const Node& root) {
    std::vector<WeakPtr<Texture>> pictures;
    // A texture that several nodes share is listed once for each of them.
    visitFrom(root, 1, [&](Texture& texture, float) { pictures.emplace_back(&texture); });
    return pictures;
}

} // namespace engine
