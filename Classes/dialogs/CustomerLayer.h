#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Menu;
} // namespace engine

/// The base of every popup. On entering it takes the next touch priority and the matching z-order, so the
/// newest popup is drawn above and served before everything older; the controls named with `bindControl` then
/// take the priorities after it. It claims every touch unless a subclass decides otherwise.
///
/// On a screen that greets the player with offers (its `TouchWatch` says so), a popup that comes up by itself
/// while the player's hands are still lets the touches of its first moment through to what they were aimed
/// at, buttons of its own included: one that begins less than a player takes to see it and react was aimed
/// before it was there. A touch that begins later is the popup's, as on any other, on its panel or on the dim
/// beside it: nothing under a popup that the player can see takes a tap.
///
/// A tap that it takes beside its panel was meant for the screen beneath; it is answered, never lost without
/// a sign: the popup's way on, its close button by default, bounces.
///
/// An override of `onEnter` calls this one first. A popup that is read from one layout derives from `Popup`.
class CustomerLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// How long after a popup that came by itself is drawn a touch can still have been aimed before it was
    /// there: about the quickest that a player sees something come up and reacts.
    static constexpr float kUnseenSeconds = 0.3f;
    /// How long a popup that came by itself counts as arriving: a tap that went through it in its first
    /// moment and opens a popup of the player's own within this time finds it standing aside (`giveWayTo`).
    static constexpr float kArrivalSeconds = 0.5f;
    /// The tag of the bounce that answers a tap taken from the screen beneath.
    static constexpr int kNudgeTag = 4711;

    /// Puts a menu, table or edit box ahead of every popup so far. Null is ignored.
    static void giveNextPriority(engine::Node* control);

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    bool letsTouchThrough(engine::Vec2 /*world*/) const override { return !passesBy(); }
    /// It came up by itself less than `kArrivalSeconds` ago, or let a tap through to the screen beneath as
    /// long ago.
    bool isArriving() const;
    /// It came up by itself and the touches now delivered began before the player could have seen it.
    bool isUnseen() const;
    /// A touch that begins now is not the popup's: it was aimed before the popup was seen, or the popup
    /// stands aside.
    bool passesBy() const;

    /// The button that bounces at a tap it takes from the screen beneath: its close button, when it shows
    /// one.
    virtual engine::Node* answeringButton() const;

    /// Whether the touch lies in the node's bounding box; false for null or a node without a parent.
    virtual bool isContainsTouchPoint(engine::Node* node, const engine::Touch& touch);

    /// Closes at once: removes the children, then the popup.
    virtual void remove();
    /// Plays the timeline and then calls `remove`; at once when the layout lacks it.
    void removeAfter(std::string_view timeline);
    /// What most close buttons do.
    void clickAndRemove();
    /// What a close button does whose popup plays a closing timeline: the click, then `removeAfter` with
    /// `menu` off, so that a press while it closes does nothing more. False for such a press, and without a
    /// menu.
    bool clickAndRemoveAfter(engine::Menu* menu, std::string_view timeline);
    /// Adds `next` to this popup's parent and closes this one.
    void replaceWith(engine::Node* next);

    /// Shrinks the popup about its centre on a window that is narrower than the design; by `slack` less
    /// for one that has room to spare.
    void fitNarrowScreen(float slack = 0);
    static constexpr float kRoomyFit = 0.1f;

    /// The depth that its opener gave it among its siblings, before it first entered and took the depth of
    /// its touch priority: what stands beside the popups and is no popup, such as a level-up's banner, keeps
    /// under those laid over it.
    int laidDepth() const { return m_laidDepth.value_or(zOrder()); }

    /// The node that was named when the popup was created, while it lives; not yet set in `onNodeLoaded`.
    engine::Node* opener() const { return m_opener; }
    void setOpener(engine::Node* opener) { m_opener = opener; }

protected:
    /// Binds a member like `layout.member`, and has it served before the popup itself.
    template <class Field>
    void bindControl(engine::LayoutBinder& layout, std::string_view name, Field& field) {
        layout.member(name, field);
        addControl(field.get());
    }
    /// The same for a control that code made. Controls take their priorities in the order they were added.
    void addControl(engine::Node* control);
    /// Whether a tap that it takes at `world` was aimed at the screen beneath: one beside all of its panels.
    virtual bool takesFromBeneath(engine::Vec2 world) const;
    /// Has `button` bounce once; each call starts the bounce again from the button's own size.
    void nudge(engine::Node* button);

private:
    /// It came up by itself just as the player's tap opened `asked`: it stands hidden under that one, so that
    /// one popup shows at a time, and comes back once it has gone and the hands are still, arriving anew.
    void giveWayTo(CustomerLayer& asked);

    std::vector<engine::WeakPtr<engine::Node>> m_controls;
    engine::WeakPtr<engine::Node> m_opener;
    std::optional<int> m_laidDepth;
    /// The frame it came up by itself in; none while a finger was down or had lifted a moment before.
    std::optional<std::int64_t> m_arrivedUnasked;
    /// Hidden under the player's own popup; it takes no touch until it is back.
    bool m_givingWay = false;
    /// The frame in which it last let a tap through to the screen beneath.
    std::optional<std::int64_t> m_letThrough;
    /// The size of the bouncing button between bounces.
    float m_nudgeRest = 1;
};

/// The class name of a layout's root, and the layout's file.
struct PopupLayout {
    const char* className;
    const char* file;
};

/// Gives a popup its `create` and `open`. The class names its layout and binds what it needs:
///
///     class ShopTip : public Popup<ShopTip> {
///     public:
///         static constexpr PopupLayout kLayout{"shop_tip", "Orchard_ShopTip"};
///         void bind(engine::LayoutBinder& layout) override {
///             bindControl(layout, "menu_btn", m_menu);
///             layout.callback("button", this, &ShopTip::clickAndRemove);
///         }
///     private:
///         engine::RefPtr<engine::Menu> m_menu;
///     };
///
///     ShopTip::open(screen);
///
/// `Base` may be a family's own subclass of CustomerLayer. Where the file varies, pass it to `createFrom`.
template <class T, class Base = CustomerLayer>
class Popup : public Base {
public:
    using Base::Base;

    /// Null, with a content fault, when the layout is missing.
    static T* create(engine::Node* opener = nullptr) { return createFrom(T::kLayout.file, opener); }

    static T* createFrom(std::string_view file, engine::Node* opener = nullptr) {
        T* popup = engine::loadLayoutAs<T>(T::kLayout.className, file);
        if (popup) {
            popup->setOpener(opener);
        }
        return popup;
    }

    /// Creates the popup as a child of `parent`; nothing happens for a null parent.
    static T* open(engine::Node* parent, int tag = engine::kNoTag) {
        T* popup = parent ? T::create(parent) : nullptr;
        if (popup) {
            parent->addChild(popup, 0, tag);
        }
        return popup;
    }
};
