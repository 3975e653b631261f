// BaseUtil: the screen, nodes and sprites.
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/BaseUtil.h"

float BaseUtil::screenW() {
    return engine::visibleSize().width;
}

float BaseUtil::screenH() {
    return engine::visibleSize().height;
}

// Above 1 when the screen is wider in proportion than the design, below 1 when narrower: the
// design's height at twice its width gives 2.
float BaseUtil::aspectScale() {
    return (screenW() / screenH()) / (kDesignWidth / kDesignHeight);
}

float BaseUtil::widthScale() {
    return screenW() / kDesignWidth;
}

void BaseUtil::scaleToWidth(std::initializer_list<engine::Node*> nodes) {
    const float scale = widthScale();
    for (engine::Node* node : nodes) {
        if (node) {
            node->setScale(scale);
        }
    }
}

void BaseUtil::ScaleToScreenSize(engine::Node* node, bool fitWidth, bool fitHeight) {
    if (!node) {
        return;
    }
    // Both fits scale about this corner, and the anchor changes even when neither fit is asked
    // for.
    node->setAnchor({0, 1});
    if (fitWidth && node->width() > 0) {
        const float scale = widthScale();
        // One flag alone scales both axes alike. With both, this line leaves y for the height
        // step, which in turn keeps the x set here, so the node may stretch.
        node->setScale(scale, fitHeight ? node->scaleY() : scale);
    }
    if (fitHeight && node->height() > 0) {
        const float scale = screenH() / kDesignHeight;
        node->setScale(fitWidth ? node->scaleX() : scale, scale);
    }
}

bool BaseUtil::isTouchOnNode(engine::Node* node, engine::Vec2 worldPoint) {
    if (!node) {
        return false;
    }
    // The box is built in the parent's space from scaled size and anchor, ignoring rotation: width
    // 100, scale 2, anchor 0.5 and position 300 span 200 to 400.
    const engine::Size size{node->width() * node->scaleX(), node->height() * node->scaleY()};
    const engine::Vec2 toAnchor{size.width * node->anchor().x, size.height * node->anchor().y};
    return engine::Rect(node->position() - toAnchor, size)
        .contains(node->parent() ? node->parent()->toLocal(worldPoint) : worldPoint);
}

engine::Size BaseUtil::GetSpriteImgSize(engine::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->size() : engine::Size();
}

void BaseUtil::SetSpriteDrawPercent(engine::Sprite* sprite, float fraction, DrawPercentDir keep) {
    // Measuring the whole texture, not the rectangle now shown, keeps repeated calls from
    // compounding.
    const engine::Size whole = GetSpriteImgSize(sprite);
    if (whole.isEmpty()) {
        return;
    }
    // For a height of 200 and a fraction of 0.25, Bottom shows 50 starting at 150.
    const engine::Size part = whole * std::clamp(fraction, 0.0f, 1.0f);
    switch (keep) {
    case DrawPercentDir::Top:
        return sprite->setTextureRect({0, 0, whole.width, part.height});
    case DrawPercentDir::Bottom:
        return sprite->setTextureRect({0, whole.height - part.height, whole.width, part.height});
    case DrawPercentDir::Left:
        return sprite->setTextureRect({0, 0, part.width, whole.height});
    case DrawPercentDir::Right:
        return sprite->setTextureRect({whole.width - part.width, 0, part.width, whole.height});
    }
}
