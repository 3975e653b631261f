#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <string_view>

/// The backdrop of a machine. Themes play its timelines when free spins start and end.
class GameMainBgLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// The backdrop loaded last, for as long as it lives.
    static GameMainBgLayer* Instance();
    /// Plays a timeline of that backdrop, when there is one (a free-spin look, its way back).
    static void playOnBackdrop(std::string_view timeline);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onExit() override;

    engine::Node* background() const { return m_background; }

private:
    engine::RefPtr<engine::Node> m_background;
};

using GameMainBgLayerLoader = engine::Loader<GameMainBgLayer>;
