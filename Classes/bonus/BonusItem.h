#pragma once

#include "engine/layout/Layout.h"

/// The class name of a layout's root, and the layout's file.
struct BonusLayout {
    std::string className;
    std::string file;

    /// Builds the layout with a `T(arguments...)` as its root; null when it cannot be read. Class names are
    /// shared between games, so the loader is registered anew for every read.
    template <class T, class... Args>
    T* load(Args... arguments) const {
        engine::registerLoader(className, [=] { return engine::create<T>(arguments...); });
        return engine::loadLayout<T>(file);
    }
};

/// Something that the player picks in a bonus game: a chest, a card, a coin, a racer. It opens once.
class BonusItem : public engine::Node, public engine::LayoutOwner {
public:
    /// The depth of a picked item that has to lie over its neighbours.
    static constexpr int kZPicked = 9999;

    /// Opens the item when it is closed and the world point lies in its touch area.
    bool checkIsTouch(engine::Vec2 point);

    bool canTurn() const { return m_canTurn && m_touchArea; }
    void setCanTurn(bool canTurn) { m_canTurn = canTurn; }
    engine::Node* touchArea() const { return m_touchArea; }

protected:
    virtual void open() = 0;

    engine::RefPtr<engine::Node> m_touchArea;

private:
    bool m_canTurn = true;
};
