// Buttons, and the menu that takes the touches for them.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

constexpr int kMenuPriority = -128;

/// A button whose hit box is its size and its reach. It shows its pressed or disabled face when it has one;
/// otherwise it sinks when pressed and dims when disabled, children and all. The faces are not among its
/// children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem();
    explicit MenuItem(std::string_view picture, std::string_view pressedPicture = {},
                      std::string_view disabledPicture = {});

    /// The handler takes `()`, `(Node*)` or `(MenuItem*)`.
    template <class F>
    void onPress(F function) {
        m_callback = detail::handler<MenuItem*>(std::move(function));
    }
    template <class C, class F>
    void onPress(std::type_identity_t<C>* target, F C::*method) {
        m_callback = detail::handler<MenuItem*>(target, method);
    }
    /// Calls the handler if the item is enabled.
    virtual void activate();

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Whether it looks pressed.
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

    /// The normal face gives the item its size. An empty name removes a face.
    void setPicture(std::string_view picture);
    void setPressedPicture(std::string_view picture);
    void setDisabledPicture(std::string_view picture);
    /// Any node as a face.
    void setFace(Node* face);
    void setPressedFace(Node* face) { m_pressedFace = face; }
    void setDisabledFace(Node* face) { m_disabledFace = face; }
    Node* face() const { return m_face; }
    Node* pressedFace() const { return m_pressedFace; }
    Node* disabledFace() const { return m_disabledFace; }

    /// Room beyond its size, in points, that takes its touches too, as the caption beneath a round button.
    /// A new picture leaves it as it is.
    struct Reach {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    void setReach(Reach reach) { m_reach = reach; }
    Reach reach() const { return m_reach; }
    /// Whether a touch there is its own: inside its size or its reach.
    bool takesTouchAt(Vec2 world) const;

    void visit(Renderer& renderer, const DrawState& parent) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Callback m_callback;
    RefPtr<Node> m_face;
    RefPtr<Node> m_pressedFace;
    RefPtr<Node> m_disabledFace;
    Reach m_reach;
    bool m_enabled = true;
    bool m_selected = false;
};

/// Activates the child item on which a touch ends. It lies at (0, 0) and swallows at priority -128; one that
/// is disabled, hidden or under a hidden ancestor takes nothing.
class Menu : public Node {
public:
    Menu();
    /// A new menu of these items.
    static Menu* with(std::initializer_list<MenuItem*> items);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    MenuItem* item(Number tag) const { return child<MenuItem>(tag); }
    /// The first visible, enabled item at a world point.
    MenuItem* itemAt(Vec2 world) const;
    /// The item under the finger.
    MenuItem* selectedItem() const { return m_selected; }
    void select(MenuItem* item);
    /// Lays the items out in a row or a column, centred on the menu's position.
    void alignInRow(float gap);
    void alignInColumn(float gap);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void align(Vec2 direction, float gap);

    WeakPtr<MenuItem> m_selected;
    int m_touchId = 0;
    bool m_enabled = true;
};

/// Whether a touch at a world point can reach the node: it is shown, and no ancestor's window shuts the point
/// out.
bool isReachable(const Node& node, Vec2 world);

} // namespace engine
