#pragma once

#include "engine/scene/Layer.h"

#include <array>

class MainMenuSceneScrollLayer;
class NormalLevelLayer;

/// The map-style lobby: two pages side by side that the finger drags and that coast after release. A page
/// that leaves the band on one side jumps to the other and shows the tiles twelve places further on, so the
/// two make an endless ring over the catalogue. It keeps the catalogue's entry tiles in step with the events,
/// the promoted apps and the trial machine, unpacks what earlier runs fetched, starts downloads, and finds
/// the pages where the player left them.
class XJScrollViewLayer : public engine::Layer {
public:
    enum class TAG_Direction { Horizontal = 0, Vertical = 1 };
    static constexpr int kJump = 12;
    static constexpr float kEdge = 100;
    static constexpr float kFriction = 0.9f;
    static constexpr float kPromotionInterval = 15;

    /// The container with two pages of the current level map; null without the page layout.
    static XJScrollViewLayer* createWithPages();

    bool init() override;
    void setContainer(MainMenuSceneScrollLayer* first, MainMenuSceneScrollLayer* second,
                      TAG_Direction direction);
    void setScrollLayerWidth(float width) { m_scrollSize.width = width; }
    void setScrollLayerHeight(float height);
    void setTouchScale(float scale) { m_touchScale = scale; }
    static int normalLevel(int position);

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void updataScrollView();
    void updateAllLevelScrollView();
    void reloadScrollView();
    /// How many tiles stand before the first that the player cannot play: the catalogue position that
    /// centring puts first.
    int calculateShowLevelIdx() const;
    void insertBeforeUpdateFirstLevel(int inserted);

    void updateCarouseNode();
    void updateQuestNode();
    void updateSnakeLadderNode();
    void updateCollectActivityNode();
    void updateOneTimePassLevelInfo();
    void displayPromStatus();
    void enablePromBtn();
    void changePromPic();
    void removePromInfo();

    MainMenuSceneScrollLayer* page(int index) const { return m_pages[static_cast<std::size_t>(index)]; }
    engine::Vec2 speed() const { return m_speed; }

private:
    void scrollingBuffer();
    void updateScrollPos();
    /// Moves a page along, and past an edge round to the other side with the tiles twelve places on.
    void movePage(MainMenuSceneScrollLayer& page, float step);
    void updateEventNode(int tileId, bool running, bool& flag, const char* layout, const char* nodeName);
    void insertTile(NormalLevelLayer* tile, std::size_t at);
    void removeTile(int tileId);
    bool hasTile(int tileId) const;
    NormalLevelLayer* tileOf(int tileId) const;
    void startDownLoad();
    void donwLoadOver(const engine::Payload& download);
    void openStarLayer(const engine::Payload& machine);
    void startPromotion(bool askInstalled);

    std::array<engine::WeakPtr<MainMenuSceneScrollLayer>, 2> m_pages;
    engine::Vec2 m_lastTouch;
    engine::Vec2 m_speed;
    TAG_Direction m_direction = TAG_Direction::Horizontal;
    bool m_touching = false;
    engine::Size m_scrollSize;
    float m_touchScale = 2.0f;
    bool m_promotionRotating = false;
    engine::Rect m_touchArea{0, 50, 1376, 700};
};
