#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

/// The banner for a full line of one symbol. It takes no touches, and plays its one timeline on load. On a
/// machine whose content gives one, its row of five shows the machine's own best symbol in place of the stock
/// stars.
class FiveOfKindAnima : public engine::Layer, public engine::LayoutOwner {
public:
    static FiveOfKindAnima* create();

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    engine::RefPtr<engine::Node> m_row;
};
