#pragma once

#include "engine/scene/ScissorClip.h"

#include <array>

/// The clipped window and the timer for pages of promotions in the lobby. It is only the frame: a subclass
/// draws, turns and answers the pages.
class NewScrollViewPromLayer : public engine::ScissorClip {
public:
    static constexpr int kFirstPurchasePage = 1;

    /// Takes the kind of each page.
    explicit NewScrollViewPromLayer(std::vector<int> pages = {}) : m_pages(std::move(pages)) {}

    const std::vector<int>& pages() const { return m_pages; }

    void clearPromViewSpr();
    /// Removes the two nodes that show a touch.
    void setTouchState();
    void resumeOpenSchedule();
    /// Drops the page of the first purchase.
    void firstPurchaseCallBack();

    bool init() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    virtual void checkPromInfo() {}
    virtual void initPromViewSpr() {}
    virtual void autoChangeViewProm() {}
    virtual void viewClick(int /*page*/) {}

    std::vector<int> m_pages;
    int m_currentPage = 0;
    std::array<engine::RefPtr<engine::Node>, 4> m_pictures;
    std::array<engine::RefPtr<engine::Node>, 2> m_touchMarks;
    engine::Vec2 m_lastTouch;
};
