/*
 * Loads a layout as a tagged child in the constructor; playAnim finds it by that tag and does
 * nothing if it is gone.
 */
#include "reels/SpecialSymbolNode.h"

#include "engine/layout/Layout.h"
#include "reels/ReelTags.h"

SpecialSymbolNode* SpecialSymbolNode::create(const std::string& layout) {
    return engine::create<SpecialSymbolNode>(layout);
}

SpecialSymbolNode::SpecialSymbolNode(const std::string& layout) {
    addChild(engine::loadLayout(layout), 1, VALID_SYMBOL_TAG);
}

void SpecialSymbolNode::playAnim(std::string_view timeline) {
    if (engine::Node* root = child(VALID_SYMBOL_TAG)) {
        root->playTimeline(timeline);
    }
}
