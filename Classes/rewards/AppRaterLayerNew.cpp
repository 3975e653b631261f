/*
 * Runs a rating popup in which the first star tapped settles the outcome. The stars light up, and
 * after a short pause the view for the store or for support appears. One settings value holds both
 * the count of unanswered closes and the mark of an answer, so closing must not count over that
 * mark.
 */
#include "rewards/AppRaterLayerNew.h"

#include "rewards/RewardServices.h"
#include "state/RecordBounds.h"

using namespace rewards;

namespace {

/// Settings key: how often it was closed unanswered, or `kAnswered`.
constexpr const char* kClosesKey = "show_rate_level_idx";
// Negative, to stand apart from a count of closes.
constexpr int kAnswered = -1;

} // namespace

void AppRaterLayerNew::bind(engine::LayoutBinder& layout) {
    constexpr std::array kStars = {"btn_Star_one", "btn_Star_two", "btn_Star_thr", "btn_Star_four",
                                   "btn_Star_five"};
    for (std::size_t index = 0; index < kStars.size(); ++index) {
        layout.member(kStars[index], m_stars[index]);
    }
    for (const char* menu : {"menu1", "menu2", "menu3", "menu_star"}) {
        addControl(layout.find(menu));
    }
    layout.callback("start", this, &AppRaterLayerNew::onStar);
    for (const char* name : {"view1_rate_close", "view2_rate_close", "view3_rate_close"}) {
        layout.callback(name, this, &AppRaterLayerNew::close);
    }
    layout.callback("view2_rate_btn", [this] {
        host::rateUsForSetting();
        remove();
    });
    layout.callback("view3_contact_btn", [this] {
        host::sendEmail();
        remove();
    });
}

void AppRaterLayerNew::onStar(engine::Node* star) {
    constexpr float kPause = 0.5f;
    // A second tap during the pause would start a second timeline, so only the first is taken.
    if (std::exchange(m_hasChosen, true)) {
        return;
    }
    // Tags start at 0: the fourth star has tag 3, lights indexes 0 to 3 and leads to rate_view3.
    const int stars = star->tag() + 1;
    for (int index = 0; index < std::ssize(m_stars); ++index) {
        showIf(m_stars[index], index < stars);
    }
    after(kPause, [this, stars] {
        playTimeline(stars == std::ssize(m_stars) ? "rate_view2" : "rate_view3");
        storeInt(kClosesKey, kAnswered);
    });
}

void AppRaterLayerNew::close() {
    if (const int closes = settings().getInt(kClosesKey); closes != kAnswered) {
        storeInt(kClosesKey, RecordBounds::countedOnce(closes));
    }
    remove();
}
