/*
 * Shows a banner and puts the winning symbol's picture into its row. Binding fills the row,
 * loading dresses it and records whether that worked, and a later call with a symbol relies on
 * that record. The symbol's own layout is loaded only to read a picture name from it, which then
 * goes to the sprites already in the row.
 */
#include "machine/wins/FiveOfKindAnima.h"

#include "engine/scene/Sprite.h"
#include "machine/MachineLook.h"
#include "reels/ReelContext.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

/// The first picture that a node or its descendants show, in the order they are laid.
const engine::Sprite* firstPicture(const engine::Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        sprite && !sprite->pictureName().empty()) {
        return sprite;
    }
    for (const auto& child : node.children()) {
        if (const engine::Sprite* found = firstPicture(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The walk goes on below a changed sprite, so nested pictures change too; a sprite without a
// picture name stays empty.
void showPicture(engine::Node& node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite && !sprite->pictureName().empty()) {
        sprite->setPicture(picture);
    }
    for (const auto& child : node.children()) {
        showPicture(*child, picture);
    }
}

} // namespace

FiveOfKindAnima* FiveOfKindAnima::create() {
    return engine::loadLayoutAs<FiveOfKindAnima>("FiveOfKind", "Orchard_FiveOfKind");
}

bool FiveOfKindAnima::init() {
    sound().playEffectMusic("Orchard_five_of_kind.mp3");
    return true;
}

void FiveOfKindAnima::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("machine_five", m_row);
}

void FiveOfKindAnima::onNodeLoaded() {
    m_dressed = dressInMachineLook(m_row, kFiveOfAKind);
}

void FiveOfKindAnima::showSymbol(TAG_SYMBOL_TYPE symbol) {
    if (!m_dressed || m_row->children().empty()) {
        return;
    }
    const std::string layout = reels::symbolInfo(symbol).ccbName;
    if (layout.empty()) {
        return;
    }
    // The reference must outlive `picture`, which points into the loaded layout and whose name is
    // read below.
    const engine::RefPtr<engine::Node> shown{engine::loadOptionalLayout(layout)};
    const engine::Sprite* picture = shown ? firstPicture(*shown) : nullptr;
    if (picture) {
        // The machine's look is the row's last child, over the stock stars that it hid.
        showPicture(*m_row->children().back(), picture->pictureName());
    }
}
