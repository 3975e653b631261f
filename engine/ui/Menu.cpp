/*
 * Draws buttons and turns touches into presses. Menu takes the touch, finds the item under the
 * finger and keeps it selected as the finger moves; lifting the finger clears the selection and
 * then activates that item. MenuItem picks its look from its enabled and selected flags, using a
 * special face if it has one and a tint or scale if not.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kSunkScale = 0.94f;
constexpr Color kPressedTint{225, 225, 225};
constexpr Color kDisabledTint{130, 130, 130};

// Null for an empty name is what makes an item without a pressed or disabled picture fall back on
// the effects in visit.
Node* faceOf(std::string_view picture) {
    return picture.empty() ? nullptr : create<Sprite>(picture);
}

} // namespace

bool isReachable(const Node& node, Vec2 world) {
    // Only ancestors are asked about the point; whether it lies on the node itself is left to the
    // caller.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->letsTouchThrough(world)) {
            return false;
        }
    }
    return node.isShown();
}

MenuItem::MenuItem() {
    setAnchor(kAnchorCenter);
}

MenuItem::MenuItem(std::string_view picture, std::string_view pressedPicture,
                   std::string_view disabledPicture)
    : MenuItem() {
    setPicture(picture);
    setPressedPicture(pressedPicture);
    setDisabledPicture(disabledPicture);
}

void MenuItem::activate() {
    if (m_enabled && m_callback) {
        const Callback callback = m_callback; // a copy: it may replace itself
        callback(this);
    }
}

void MenuItem::setPicture(std::string_view picture) {
    setFace(faceOf(picture));
}

void MenuItem::setPressedPicture(std::string_view picture) {
    setPressedFace(faceOf(picture));
}

void MenuItem::setDisabledPicture(std::string_view picture) {
    setDisabledFace(faceOf(picture));
}

void MenuItem::setFace(Node* face) {
    m_face = face;
    // Without a face the item keeps its last size, and with it its hit box.
    if (face) {
        setSize(face->size());
    }
}

bool MenuItem::takesTouchAt(Vec2 world) const {
    const Vec2 local = toLocal(world);
    const Size extent = size();
    // In the item's own coordinates, with (0, 0) at its bottom left. An item 100 by 40 with a
    // bottom reach of 20 takes heights from -20 to 40.
    return Rect{-m_reach.left, -m_reach.bottom, extent.width + m_reach.left + m_reach.right,
                extent.height + m_reach.bottom + m_reach.top}
        .contains(local);
}

void MenuItem::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    // The effects go into the state handed to drawTree, so they apply to the children as well. A
    // disabled item never sinks, even if it is still selected.
    DrawState state = drawState(parent);
    if (!m_enabled && !m_disabledFace) {
        state.color = state.color * kDisabledTint;
    } else if (m_enabled && m_selected && !m_pressedFace) {
        const Vec2 center = size().center();
        // Scales about the centre: the rightmost step, which moves the centre to the origin,
        // applies first. An item 100 wide shrinks to 94, 3 from each side.
        state.transform = state.transform * Affine::translation(center) *
                          Affine::scaling(kSunkScale, kSunkScale) * Affine::translation(-center);
        state.color = state.color * kPressedTint;
    }
    drawTree(renderer, state);
}

void MenuItem::draw(Renderer& renderer, const DrawState& state) {
    Node* shown = m_face;
    if (!m_enabled && m_disabledFace) {
        shown = m_disabledFace;
    } else if (m_enabled && m_selected && m_pressedFace) {
        shown = m_pressedFace;
    }
    if (shown) {
        // Faces are not children, so they are visited by hand. The shift puts the middle of the
        // face on the middle of the item, even if the two differ in size.
        const Vec2 toCenter = size().center() - shown->bounds().center();
        shown->visit(renderer, {state.transform * Affine::translation(toCenter), state.color});
    }
}

Menu::Menu() {
    enableTouches(kMenuPriority);
}

Menu* Menu::with(std::initializer_list<MenuItem*> items) {
    auto* menu = create<Menu>();
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Where hit boxes overlap, as they may through a reach, the earlier child wins.
    for (MenuItem* item : childrenOf<MenuItem>()) {
        if (item->isVisible() && item->isEnabled() && item->takesTouchAt(world)) {
            return item;
        }
    }
    return nullptr;
}

// The old item is released before the new one is pressed, so the menu never holds two. m_selected
// is weak and reads as null once its item is gone.
void Menu::select(MenuItem* item) {
    if (item == m_selected) {
        return;
    }
    if (m_selected) {
        m_selected->setSelected(false);
    }
    m_selected = item;
    if (item) {
        item->setSelected(true);
    }
}

void Menu::alignInRow(float gap) {
    align({1, 0}, gap);
}

void Menu::alignInColumn(float gap) {
    align({0, -1}, gap);
}

void Menu::align(Vec2 direction, float gap) {
    // Row or column is told from direction.x alone.
    const auto extent = [direction](const Node* item) {
        return direction.x != 0 ? item->bounds().size.width : item->bounds().size.height;
    };
    // Starts at minus one gap because the loop adds a gap for each child, one too many. Widths 100
    // and 60 with a gap of 20 give 180, so edge starts at -90 and the centres land at -40 and 60.
    float length = -gap;
    for (const Node* item : children()) {
        length += extent(item) + gap;
    }
    float edge = -length / 2;
    for (Node* item : children()) {
        // Places the item's centre, which suits the centre anchor MenuItem sets. In a column the
        // direction is downwards, so the first child is on top.
        item->setPosition(direction * (edge + extent(item) / 2));
        edge += extent(item) + gap;
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    // While an item is held, a second finger is refused and can't move the selection.
    const bool heldByAnotherFinger = m_selected && touch.id != m_touchId;
    if (!m_enabled || heldByAnotherFinger || !isReachable(*this, touch.location)) {
        return false;
    }
    m_touchId = touch.id;
    select(itemAt(touch.location));
    // A touch that hits no item is left for others.
    return m_selected != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Inside a ScrollView, a finger that has gone past the drag threshold is scrolling, so it
    // presses nothing. Elsewhere it may slide from one item to another.
    const bool scrolls =
        touch.location.distanceTo(touch.start) > ScrollView::kDragThreshold && ancestor<ScrollView>();
    select(scrolls ? nullptr : itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // A strong reference, because m_selected is weak and the handler may remove the item while its
    // activate is still running.
    const RefPtr<MenuItem> item = m_selected;
    // Cleared before activate, so the handler finds the item released and the menu ready for a new
    // touch.
    select(nullptr);
    // The item may have been removed or hidden, or the menu disabled, since the touch began.
    if (item && item->parent() == this && m_enabled && item->isShown()) {
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

void Menu::onExit() {
    // No touch end may follow once the menu has left, and the item would otherwise still look
    // pressed on its return.
    select(nullptr);
}

} // namespace engine
