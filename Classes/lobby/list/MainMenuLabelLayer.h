#pragma once

#include "engine/core/Payload.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

class NewCCScrollViewLayer;

/// The lobby's list of machines: the scroll view, and the strip in it (`MainMenuLabelScrollLayer`), which it
/// reads from its own layout. The layout gives "label_bg", the size of the view, and "label_tableview1",
/// where the view goes.
class MainMenuLabelLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr const char* kLayoutFile = "Orchard_MainMenuSceneLabelLayer";

    static MainMenuLabelLayer* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override { initLabelScrollView(); }
    void onEnter() override;
    /// Claims the touches of the list's band, so that nothing behind it takes them; swallows none.
    bool onTouchBegan(const engine::Touch&) override { return true; }

    NewCCScrollViewLayer* scrollView() const { return m_scrollView; }
    /// Shows the list where entering will put it, once the lobby has added this layer: the scene change fades
    /// the lobby in before it enters.
    void placeAhead();

private:
    void initLabelScrollView();
    void keepRightEdgeClear(const engine::Payload& points);

    int m_labelIndex = 0;
    engine::RefPtr<engine::Node> m_labelNode;
    engine::RefPtr<engine::Node> m_labelBackground;
    engine::RefPtr<NewCCScrollViewLayer> m_scrollView;
};
