/*
 * Loads the layout of the machine list, puts a scroll view into it and fills that with a strip.
 * The binding comes first, because it finds the nodes that `initLabelScrollView` needs once the
 * layout is loaded.
 */
#include "lobby/list/MainMenuLabelLayer.h"

#include "dialogs/NewCCScrollViewLayer.h"
#include "lobby/LobbyMessages.h"
#include "lobby/LobbyServices.h"
#include "lobby/list/MainMenuLabelScrollLayer.h"
#include "util/BaseUtil.h"

namespace {

constexpr int kContainerTag = 1;
constexpr float kTouchScale = 1.0f;

} // namespace

MainMenuLabelLayer* MainMenuLabelLayer::create(engine::Node* owner) {
    engine::registerLoader<MainMenuLabelLayer>("MainMenuLabelLayer");
    return engine::loadLayout<MainMenuLabelLayer>(kLayoutFile, dynamic_cast<engine::LayoutOwner*>(owner));
}

void MainMenuLabelLayer::bind(engine::LayoutBinder& layout) {
    m_labelIndex = lobby::gameState().lobby.lobbyListMode;
    // The list mode counts from 0 and the layout's names from 1: mode 0 binds "label_tableview1".
    layout.member(fmt::format("label_tableview{}", m_labelIndex + 1), m_labelNode);
    layout.member("label_bg", m_labelBackground);
}

void MainMenuLabelLayer::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
    observe(LobbyMessage::kKeepRightEdgeClear, &MainMenuLabelLayer::keepRightEdgeClear);
}

void MainMenuLabelLayer::placeAhead() {
    if (m_scrollView) {
        m_scrollView->placeAhead();
    }
}

void MainMenuLabelLayer::keepRightEdgeClear(const engine::Payload& points) {
    if (m_scrollView) {
        m_scrollView->setRightMargin(static_cast<float>(points.asInt()));
        // The strip checks its touches against this shared rectangle, so it is stored anew after
        // the margin is set.
        lobby::gameState().lobby.lobbyScrollRect = m_scrollView->scrollViewRect();
    }
}

void MainMenuLabelLayer::initLabelScrollView() {
    // On a repeated call the old strip goes and the view itself is kept.
    if (m_scrollView) {
        m_scrollView->removeContainer(kContainerTag);
    }
    lobby::gameState().lobby.lobbyListMode = m_labelIndex;
    auto* strip = MainMenuLabelScrollLayer::create(this);
    if (!strip || !m_labelNode || !m_labelBackground) {
        return;
    }
    strip->setAnchor({0, 0});
    if (!m_scrollView) {
        m_scrollView = NewCCScrollViewLayer::create(m_labelBackground->size());
        m_labelNode->addChild(m_scrollView, 1, m_labelIndex);
    }
    m_scrollView->setContainer(strip, kContainerTag, TAG_Direction::Horizontal);
    // A strip of 900 on a screen of 1200 becomes 1200 wide. The view is given the width after
    // this, so it gets the widened one.
    strip->setSize({std::max(strip->width(), BaseUtil::screenW()), strip->height()});
    m_scrollView->setScrollLayerWidth(strip->width());
    m_scrollView->setTouchScale(kTouchScale);
}
