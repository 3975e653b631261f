/*
 * Draws the current page of `CarouselManager` in a window, with a row of dots below the same node,
 * and turns pages by timer or by finger. `initUI` builds everything from the manager's state, so
 * the manager has to be brought up to date first. The timer and the touch handlers both end in
 * `touchEndCallBack`, which either acts on the page or starts a slide, and `moveCallBack` then
 * completes that slide. While `m_pageMoving` is set, neither the timer nor a touch starts another
 * turn.
 */
#include "lobby/CarouselNode.h"

#include "dialogs/NewVersionLayer.h"
#include "dialogs/NodeSetters.h"
#include "dialogs/TouchWatch.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lobby/CarouselManager.h"
#include "lobby/LobbyServices.h"
#include "lobby/MachineGate.h"
#include "lobby/MainMenuScene.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/OneTimesLevelLayer.h"
#include "lobby/TrialMachine.h"
#include "lobby/VisitLayer.h"
#include "social/InviteLayer.h"
#include "state/LevelInfoManager.h"
#include "util/GlobalSchedule.h"
#include "util/JniGameForAndroidNS.h"

namespace {

constexpr const char* kLightDot = "Orchard_carousel_light_dot.png";
constexpr const char* kDarkDot = "Orchard_carousel_dark_dot.png";
/// Its width is the distance that a page slides.
constexpr const char* kSlideMeasure = "Orchard_carousel_login.png";
constexpr int kCarouselTouchPriority = -1;
// The arriving page waits this long after its slide, so its callback comes at 0.25 s, after the
// old page's at 0.2 s. `moveCallBack` relies on that order to keep `kPageTag` on one page at a
// time.
constexpr float kSettleSeconds = 0.05f;
constexpr int kInviteZ = 100;

CarouselManager& pages() {
    return *CarouselManager::getInstance();
}

const std::string& trialMachine() {
    return lobby::gameState().lobby.trialMachineName;
}

} // namespace

CarouselNode* CarouselNode::create(engine::Node* owner) {
    return engine::loadLayoutAs<CarouselNode>("CarouselNode", kLayoutFile,
                                              dynamic_cast<engine::LayoutOwner*>(owner));
}

void CarouselNode::bind(engine::LayoutBinder& layout) {
    layout.member("dot_node", m_dotHolder);
    layout.member("carousel_parent", m_carouselParent);
    layout.member("visible_layer", m_visible);
}

void CarouselNode::onEnter() {
    enableTouches(kCarouselTouchPriority, true);
    initUI();
    observe(GlobalSchedule::kMsgTimedMachines, &CarouselNode::updateLeftTime);
    observe(JniGameForAndroidNS::kMsgFbLoginStatus, &CarouselNode::refreshCarouse);
    observe(kMsgRefresh, &CarouselNode::refreshCarouse);
}

void CarouselNode::onExit() {
    unobserveAll();
}

// The order matters: `initUI` reads the kind, the position and the offered list that `initCarouse`
// has just renewed.
void CarouselNode::refreshCarouse() {
    pages().initCarouse();
    initUI();
}

// Loads the manager's current page into the window, or gives null when there is no layout or no
// window. `m_pageShown` has to be set to the manager's kind beforehand, since it decides whether
// the machine's picture is filled in. The page is left without `kPageTag`; the caller or
// `moveCallBack` gives it that.
engine::Node* CarouselNode::addPage() {
    engine::Node* page = engine::loadLayout(pages().getFileName());
    if (!page || !m_clip) {
        return nullptr;
    }
    if (m_pageShown == static_cast<int>(Carousel_Type::TryMachine)) {
        TrialMachine::showPicture(page->child<engine::Sprite>(kPictureTag), trialMachine());
    }
    m_clip->addChild(page);
    return page;
}

void CarouselNode::initUI() {
    if (m_carouselParent) {
        m_carouselParent->removeAllChildren();
    }
    // The dots hang under `m_dotHolder`, so clearing the page parent does not take them away. The
    // pointers are weak, and a dot that has already gone reads as null.
    for (const auto& dot : m_dots) {
        if (dot) {
            dot->removeFromParent();
        }
    }
    m_dots.clear();
    m_sinceChange = 0;
    if (!m_carouselParent || !m_visible) {
        return;
    }
    auto* clip = engine::create<VisitLayer>();
    clip->setVisibleSize(m_visible->bounds().size * scale());
    m_carouselParent->addChild(clip, 0);
    m_clip = clip;

    m_pageShown = pages().currentType();
    if (engine::Node* page = addPage()) {
        page->setTag(kPageTag);
    }
    updateLeftTime();

    const auto count = static_cast<std::int64_t>(pages().offered().size());
    m_currentDot = pages().position();
    // Centres the row on x = 0 for odd and even counts alike: three dots start at -24 and stand at
    // -24, 0 and 24; four start at -36 and stand at -36, -12, 12 and 36.
    const float first = count % 2 == 1 ? -static_cast<float>(count / 2) * kDotPitch
                                       : -static_cast<float>(count - 1) * kDotPitch / 2;
    for (std::int64_t index = 0; index < count && m_dotHolder; ++index) {
        auto* dot = m_dotHolder->add<engine::Sprite>(index == m_currentDot ? kLightDot : kDarkDot);
        dot->setPosition(first + kDotPitch * static_cast<float>(index), 0);
        m_dots.emplace_back(dot);
    }
    // A lone page has nothing to turn to, and a timer left from an earlier build with more pages
    // has to be stopped.
    if (count != 1) {
        schedule(&CarouselNode::autoMove, 1.0f);
    } else {
        unschedule(&CarouselNode::autoMove);
    }
}

void CarouselNode::autoMove(float elapsed) {
    // Under a popup the page holds: the question that a tap on it asks, such as the social login, is
    // answered on the page that was tapped, and a page that turned meanwhile would show the wrong one.
    if (TouchWatch::popupIsUp()) {
        return;
    }
    // Reached about once a second, and not under a popup, so the time spent under one does not
    // count towards the five seconds.
    m_sinceChange += elapsed;
    if (!m_pageMoving && m_sinceChange >= kAdvanceSeconds) {
        // A made-up swipe: 30 long, so beyond `kTapDistance`, and to the left, so it brings the
        // next page.
        touchEndCallBack({0, 0}, {-30, 0});
    }
}

bool CarouselNode::isInside(const engine::Touch& touch) const {
    return m_visible && m_visible->containsWorldPoint(touch.location);
}

bool CarouselNode::onTouchBegan(const engine::Touch& touch) {
    if (!isInside(touch)) {
        return false;
    }
    m_touchHandled = false;
    // Keeps the page from turning by itself under the finger; `onTouchEnded` starts the timer
    // again.
    unschedule(&CarouselNode::autoMove);
    return true;
}

void CarouselNode::onTouchMoved(const engine::Touch& touch) {
    // A drag out of the banner turns the page without the finger being lifted.
    if (!m_pageMoving && !isInside(touch) && !m_touchHandled) {
        onTouchEnded(touch);
    }
}

void CarouselNode::onTouchEnded(const engine::Touch& touch) {
    if (m_pageMoving) {
        return;
    }
    // A drag out of the banner has already turned the page by the time the finger lifts. The flag
    // makes that lift only restart the timer, not turn a second page.
    if (!m_touchHandled) {
        m_touchHandled = true;
        touchEndCallBack(touch.start, touch.location);
    }
    schedule(&CarouselNode::autoMove, 1.0f);
}

void CarouselNode::touchEndCallBack(engine::Vec2 start, engine::Vec2 end) {
    // A distance of exactly 10 is still a tap. Anything longer is a swipe, whose direction is
    // taken from x alone, so a purely vertical drag goes to the next page.
    if (start.distanceTo(end) <= kTapDistance) {
        if (m_pageShown >= 0 && m_pageShown <= static_cast<int>(Carousel_Type::RegisterEmail)) {
            doPageAction();
        }
        // The page's action comes first, as it works on `m_pageShown`, which the rebuild may
        // change.
        pages().initCarouse();
        initUI();
        return;
    }
    if (pages().offered().size() < 2 || !m_clip) {
        return;
    }
    m_pageMoving = true;
    m_sinceChange = 0;
    // This sprite is made only to be measured and is never added to the scene.
    const float width = engine::create<engine::Sprite>(kSlideMeasure)->bounds().size.width;
    const bool toTheRight = end.x - start.x > 0;
    // Fetched by tag before the new page comes in; the new one carries no tag while it slides, so
    // the tag means the page that is leaving.
    engine::Node* old = m_clip->child(kPageTag);
    // A swipe to the right brings the previous page in from -width while the old one leaves
    // towards +width; a swipe to the left mirrors this. The manager has to step before `addPage`,
    // which asks it for the layout.
    m_pageShown = pages().getNextCarouseByID(toTheRight ? -1 : 1);
    engine::Node* arriving = addPage();
    if (arriving) {
        arriving->setPosition(toTheRight ? -width : width, 0);
        arriving->run(act::sequence(act::moveTo(kSlideSeconds, {0, 0}), act::delay(kSettleSeconds),
                                    act::call(this, &CarouselNode::moveCallBack)));
    }
    if (old) {
        old->run(act::sequence(act::moveTo(kSlideSeconds, {toTheRight ? width : -width, 0}),
                               act::call(this, &CarouselNode::moveCallBack)));
    }
    updateLeftTime();
}

// Ends the slide for both pages and tells them apart by tag: the one that has `kPageTag` is the
// old page and is removed, the other takes over the tag and frees the banner for the next turn.
void CarouselNode::moveCallBack(engine::Node* page) {
    if (page->tag() == kPageTag) {
        page->removeFromParent();
        return;
    }
    page->setTag(kPageTag);
    m_pageMoving = false;
    const auto dotAt = [this](std::int64_t index) {
        return index >= 0 && index < std::ssize(m_dots) ? m_dots[static_cast<std::size_t>(index)].get()
                                                        : nullptr;
    };
    if (engine::Sprite* dot = dotAt(m_currentDot)) {
        dot->setPicture(kDarkDot);
    }
    // The manager moved on when the slide began, but the dots change only here, once the new page
    // is in place. `m_currentDot` holds the old index until then.
    m_currentDot = pages().position();
    if (engine::Sprite* dot = dotAt(m_currentDot)) {
        dot->setPicture(kLightDot);
    }
}

void CarouselNode::doPageAction() {
    switch (static_cast<Carousel_Type>(m_pageShown)) {
    case Carousel_Type::TryMachine:
        playClickSound();
        tryMachine();
        break;
    case Carousel_Type::RateUs:
        playClickSound();
        lobby::openRatingPage();
        break;
    case Carousel_Type::Social:
        playClickSound();
        // The same status chooses the page's layout in `getFileName`, so a tap invites on the
        // invite page and logs in on the login page.
        if (JniGameForAndroidNS::getFbLoginStatus()) {
            InviteLayer::open(MainMenuSceneFixLayer::Instance())->setZOrder(kInviteZ);
        } else {
            JniGameForAndroidNS::fbLoginOrInvite();
        }
        break;
    case Carousel_Type::RegisterEmail:
        playClickSound();
        break;
    }
}

void CarouselNode::tryMachine() {
    const std::string& name = trialMachine();
    engine::Node* lobbyScene = MainMenuScene::Instance();
    // A machine that the level list does not know leads to the new version dialog, before any tag
    // is looked up for it.
    if (!LevelInfoManager::SharedLevelInfoManager()->getHaveLevelByName(name)) {
        NewVersionLayer::open(lobbyScene);
        return;
    }
    DataCenter& data = lobby::gameState();
    const int tag = LevelInfoManager::SharedLevelInfoManager()->getOneTimePassLevelTouchIdx(name);
    const TagTouchLevelBtnStatus touch = data.getTouchLevelBtnStatus(tag);
    data.setCurrTouchLevelIdxTag(tag);
    // A machine not yet fully downloaded gets the pass layer instead of being entered.
    if (touch == TagTouchLevelBtnStatus::NeedsDownload || touch == TagTouchLevelBtnStatus::Downloading) {
        if (auto* pass = OneTimesLevelLayer::create(this)) {
            pass->setLevelName(name);
            if (lobbyScene) {
                lobbyScene->addChild(pass);
            }
        }
        return;
    }
    // The pass opens the machine whatever its lock.
    engine::Node* holder = parent() && parent()->parent() ? parent()->parent()->parent() : nullptr;
    // `holder` is the node three levels up, or null where the tree is not that deep.
    MachineGate::lobby().enterPastJackpots(tag, holder);
}

// Runs on the timed machines' message and also after each page change, so a new page need not wait
// for the next message to show its time. During a slide the window holds two pages, and both are
// updated.
void CarouselNode::updateLeftTime() {
    if (!m_clip) {
        return;
    }
    const std::string left = TrialMachine::timeLeft(trialMachine());
    for (engine::Node* page : m_clip->childrenOf<engine::Node>()) {
        setLabel(page->child<engine::Label>(kTimeTag), left);
    }
}
