/*
 * Keeps the window and the page timer running and leaves pages and pictures to virtual hooks. init
 * asks for the pages before the pictures and starts the timer last; a closed promotion or a
 * purchase starts it again.
 */
#include "rewards/NewScrollViewPromLayer.h"

#include "rewards/RewardMessages.h"
#include "store/StoreMessages.h"

#include <span>

namespace {

constexpr engine::Rect kWindow{{113, 167}, {195, 436}};
constexpr float kPageSeconds = 2;

void removeAll(std::span<engine::RefPtr<engine::Node>> slots) {
    for (auto& slot : slots) {
        if (slot) {
            // The slot is empty before the node leaves, so a second call finds nothing, while the
            // temporary reference keeps the node alive until it is removed.
            std::exchange(slot, nullptr)->removeFromParent();
        }
    }
}

} // namespace

bool NewScrollViewPromLayer::init() {
    setPosition(kWindow.origin);
    setSize(kWindow.size);
    enableTouches(1, false);
    checkPromInfo();
    initPromViewSpr();
    resumeOpenSchedule();
    return true;
}

void NewScrollViewPromLayer::onEnter() {
    observe(RewardMessage::kPromotionClosed, &NewScrollViewPromLayer::resumeOpenSchedule);
    observe(StoreMessage::kBought, &NewScrollViewPromLayer::firstPurchaseCallBack);
}

bool NewScrollViewPromLayer::onTouchBegan(const engine::Touch& touch) {
    if (!containsWorldPoint(touch.location)) {
        return false;
    }
    m_lastTouch = touch.location;
    return true;
}

void NewScrollViewPromLayer::clearPromViewSpr() {
    removeAll(m_pictures);
}

void NewScrollViewPromLayer::setTouchState() {
    removeAll(m_touchMarks);
}

void NewScrollViewPromLayer::resumeOpenSchedule() {
    schedule(&NewScrollViewPromLayer::autoChangeViewProm, kPageSeconds);
}

void NewScrollViewPromLayer::firstPurchaseCallBack() {
    if (const auto page = std::ranges::find(m_pages, kFirstPurchasePage); page != m_pages.end()) {
        // Taken before the erase: with pages 4, 1, 7 the index becomes 1, which afterwards is page
        // 7.
        m_currentPage = static_cast<int>(page - m_pages.begin());
        std::erase(m_pages, kFirstPurchasePage);
    }
    clearPromViewSpr();
    initPromViewSpr();
    resumeOpenSchedule();
}
