#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace engine {
class Layer;
class Sprite;
} // namespace engine
class VisitLayer;

/// The lobby's banner of offers: try a machine with its one-time pass, rate the game, or meet friends on the
/// social network. It shows one page, with a lit dot for it among the dots of all, turns to the next every
/// five seconds, follows swipes, and does the page's deed on a tap.
///
/// Its layout gives "visible_layer", whose box is the touch area and the window of the pages, "dot_node" and
/// "carousel_parent". In a page, the child tagged 124 shows the trial machine and 123 its time left.
class CarouselNode : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kLayoutFile = "Orchard_CarouselNode";
    static constexpr int kPageTag = 999;
    static constexpr int kTimeTag = 123;
    static constexpr int kPictureTag = 124;
    static constexpr float kDotPitch = 24;
    static constexpr float kAdvanceSeconds = 5;
    static constexpr float kTapDistance = 10;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr const char* kMsgRefresh = "refresh_carouse";

    /// Null when the layout is missing.
    static CarouselNode* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    /// The banner stands from the making, since the scene change fades the lobby in before it enters;
    /// entering builds it again, as ever.
    void onNodeLoaded() override { initUI(); }
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Rebuilds the banner on the manager's current page.
    void initUI();
    /// A finished gesture: a tap does the page's deed, a swipe turns the page.
    void touchEndCallBack(engine::Vec2 start, engine::Vec2 end);

    int pageShown() const { return m_pageShown; }
    bool isPageMoving() const { return m_pageMoving; }
    const std::vector<engine::WeakPtr<engine::Sprite>>& dots() const { return m_dots; }

private:
    void refreshCarouse();
    void autoMove(float elapsed);
    void moveCallBack(engine::Node* page);
    void updateLeftTime();
    void doPageAction();
    void tryMachine();
    engine::Node* addPage();
    bool isInside(const engine::Touch& touch) const;

    engine::RefPtr<engine::Layer> m_visible;
    engine::RefPtr<engine::Node> m_dotHolder, m_carouselParent;
    engine::WeakPtr<VisitLayer> m_clip;
    std::vector<engine::WeakPtr<engine::Sprite>> m_dots;
    bool m_touchHandled = false;
    bool m_pageMoving = false;
    float m_sinceChange = 0;
    int m_pageShown = -1;
    std::int64_t m_currentDot = 0;
};
