#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "machine/screen/ScreenNodes.h"

/// A bar of the machine screen. It only binds its layout and passes its buttons on; the screen fills it.
class GameSceneBar : public engine::Layer, public engine::LayoutOwner {
public:
    /// The node whose size is the room that the bar takes at the design width.
    engine::Node* content() const { return m_content; }

protected:
    void bindBar(engine::LayoutBinder& layout, const char* contentName);

private:
    void buttonClicked(engine::Node* sender);

    engine::RefPtr<engine::Node> m_content;
};

/// Home, balances, level, tournament, sale, piggy bank and options.
class GameSceneTopUI : public GameSceneBar {
public:
    void bind(engine::LayoutBinder& layout) override;
    const TopBarNodes& nodes() const { return m_nodes; }

private:
    TopBarNodes m_nodes;
};

/// Pay table, bet, last win, and the place of the spin button.
class GameSceneBottomUI : public GameSceneBar {
public:
    void bind(engine::LayoutBinder& layout) override;
    const BottomBarNodes& nodes() const { return m_nodes; }

private:
    BottomBarNodes m_nodes;
};

using CCbLoaderGameSceneTopUI = engine::Loader<GameSceneTopUI>;
using CCbLoaderGameSceneBottomUI = engine::Loader<GameSceneBottomUI>;
