/*
 * Leads the player through the pages in order, collecting the answers in one record that is
 * reported when the popup is removed. Buttons, stars and machine pictures all move on through
 * updateNodeUi, which also pays on reaching the last page. A lock keeps a second tap from
 * advancing twice while a page waits to turn. One stored index decides when the next offer is due;
 * postponing moves it on, while paying or closing ends the offers.
 */
#include "rewards/QuestionNaireLayer.h"

#include "net/HttpSender.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "util/SceneManage.h"

using namespace rewards;

namespace {

/// Settings key: the position in `kOfferLevels` of the next offer, or `kNeverAgain`.
constexpr const char* kOfferIndexKey = "show_qusetionnaire_idx";
// Negative, so that isDue refuses it before using it as an index.
constexpr int kNeverAgain = -1;
// Must stay in ascending order, because postpone searches it with upper_bound.
constexpr std::array kOfferLevels = {18, 28, 38, 48, 78, 108};

constexpr std::int64_t kRewardCoins = 5'000'000;
constexpr std::int64_t kRewardGems = 10;
constexpr int kFewestHappyStars = 4;
constexpr float kPictureScale = 0.8f;
constexpr float kPressedPictureScale = 0.7f;

/// The machine pictured at a lobby tile. The pictures are the lobby's, also on a machine entered from the VIP
/// room, whose list holds other machines at the same places.
std::string machineAt(int tile) {
    return gameState().getCsvNameByTag(tile, true, static_cast<int>(eSceneId::Lobby));
}

} // namespace

bool QuestionNaireLayer::isDue() {
    // An index of 2 waits for level 38. Postponing at level 108 or above stores 6, which is past
    // the end, so nothing is due any more.
    const int next = settings().getInt(kOfferIndexKey);
    return next >= 0 && next < std::ssize(kOfferLevels) &&
           gameState().getCurrLevelIdx() >= kOfferLevels[next];
}

QuestionNaireLayer::QuestionNaireLayer() : m_answers(host::getDeviceUuid()) {}

void QuestionNaireLayer::bind(engine::LayoutBinder& layout) {
    layout.members("page_{}", m_pages, 1);
    layout.members("level_{}", m_marks, 1);
    layout.members("btn_Star_{}", m_stars, 1);
    layout.optionalMembers("best_spr{}", m_bestPictures, 1);
    layout.optionalMembers("lucky_spr{}", m_luckyPictures, 1);
    layout.member("node_contact", m_contactEnding);
    layout.member("node_rate", m_rateEnding);
    layout.member("lab_coin_reward", m_coinLabel);
    layout.member("lab_diamond_reward", m_gemLabel);
    for (const char* menu : {"menu_page1", "menu_page3", "menu_page6", "menu_star", "menu1", "menu2"}) {
        addControl(layout.find(menu));
    }
    layout.callback("button", this, &QuestionNaireLayer::onButton);
    layout.callback("start", this, &QuestionNaireLayer::onPressStar);
    layout.callback("onPressClose", this, &QuestionNaireLayer::onPressClose);
}

void QuestionNaireLayer::onNodeLoaded() {
    showAmount(m_coinLabel, kRewardCoins);
    showAmount(m_gemLabel, kRewardGems);
    showPage();
    fitLoosely(*this);
}

void QuestionNaireLayer::showPage() {
    for (int page = 0; page < PageCount; ++page) {
        showIf(m_pages[page], page == m_page);
    }
    // Marks of earlier pages aren't reset, so the checks add up as the player advances.
    setPicture(m_marks[m_page], "Orchard_rate_check2.png");
    // Chosen afresh on each page; both answers that it rests on are in by the time the reward page
    // shows.
    showIf(m_contactEnding, isUnhappy());
    showIf(m_rateEnding, !isUnhappy());
}

void QuestionNaireLayer::updateNodeUi() {
    // Releases the lock that a star or a picture took. This runs as their delayed callback as well
    // as directly from buttons.
    m_isLocked = false;
    playClickSound();
    // The last page has no successor. Going on would index past the page array, and returning here
    // also keeps the prize from being paid again.
    if (m_page == Reward) {
        return;
    }
    ++m_page;
    showPage();
    if (m_page == Reward) {
        // Held to the end of the block, so that the end of the offers is stored together with the
        // coins and gems. Granting outside its scope would separate the two.
        const RewardMarks::Paying paying({{kOfferIndexKey, std::int64_t{kNeverAgain}}});
        Privileges::grant(PrizeKind::Coins, kRewardCoins);
        Privileges::grant(PrizeKind::Gems, kRewardGems);
    }
}

bool QuestionNaireLayer::isUnhappy() const {
    // Three stars are unhappy whatever the second answer is; four stars with "Sometimes" are
    // happy.
    return m_answers.star < kFewestHappyStars || m_answers.lucky == "No";
}

void QuestionNaireLayer::onButton(engine::Node* button) {
    switch (static_cast<Button>(button->tag())) {
    case Button::Start:
        updateNodeUi();
        host::sendFirebaseQuestionPage("questionnaire_one", "ok");
        break;
    case Button::Later:
        postpone();
        break;
    case Button::Yes:
        answerLuck("Yes");
        break;
    case Button::No:
        answerLuck("No");
        break;
    case Button::Sometimes:
        answerLuck("Sometimes");
        break;
    case Button::Finish:
        finish();
        break;
    case Button::Close:
        // The prize was paid on reaching the page; this only plays the sound and updates the
        // balance on screen.
        addCoinOrDiamond();
        m_answers.rate = "None";
        playClickSound();
        host::sendFirebaseQuestionPage("questionnaire_six", "Close");
        onPressClose();
        break;
    }
}

void QuestionNaireLayer::postpone() {
    playClickSound();
    // Counts the offer levels at or below the player's. Level 30 has passed 18 and 28, which gives
    // 2, so the next offer comes at 38; level 18 exactly gives 1.
    const auto passed =
        std::ranges::upper_bound(kOfferLevels, gameState().getCurrLevelIdx()) - kOfferLevels.begin();
    // Below the first offer level the index stays as it is, and a stored end of the offers is
    // never overwritten.
    if (passed > 0 && settings().getInt(kOfferIndexKey) != kNeverAgain) {
        storeInt(kOfferIndexKey, passed);
    }
    // Set before remove, which sends the answers.
    m_answers.ok = "0";
    remove();
    host::sendFirebaseQuestionPage("questionnaire_one", "layer");
}

void QuestionNaireLayer::onPressStar(engine::Node* star) {
    constexpr float kPause = 1;
    // Tests and takes the lock in one step, so further taps during the pause neither change the
    // rating nor schedule a second page turn.
    if (std::exchange(m_isLocked, true)) {
        return;
    }
    // Tags count from 0: the star tagged 3 gives a rating of 4 and shows the stars at indexes 0 to
    // 3.
    m_answers.star = star->tag() + 1;
    for (int index = 0; index < std::ssize(m_stars); ++index) {
        showIf(m_stars[index], index < m_answers.star);
    }
    host::sendFirebaseQuestionPage("questionnaire_two", fmt::format("{} star", m_answers.star));
    scheduleOnce(&QuestionNaireLayer::updateNodeUi, kPause);
}

void QuestionNaireLayer::answerLuck(const char* answer) {
    m_answers.lucky = answer;
    updateNodeUi();
    host::sendFirebaseQuestionPage("questionnaire_three", answer);
}

const QuestionNaireLayer::Pictures& QuestionNaireLayer::pictures() const {
    // Any page but the best-machine one yields the lucky pictures, so callers also check
    // asksForMachine before acting on a touch.
    return m_page == BestMachine ? m_bestPictures : m_luckyPictures;
}

bool QuestionNaireLayer::asksForMachine() const {
    return !m_isLocked && (m_page == BestMachine || m_page == LuckiestMachine);
}

bool QuestionNaireLayer::onTouchBegan(const engine::Touch& touch) {
    // Arriving by itself, or standing aside under the player's popup, it lets the touch through.
    if (!CustomerLayer::onTouchBegan(touch)) {
        return false;
    }
    for (engine::Node* picture : pictures()) {
        if (asksForMachine() && isContainsTouchPoint(picture, touch)) {
            picture->setScale(kPressedPictureScale);
        }
    }
    // The touch is claimed on the other pages too, where no picture reacts.
    return true;
}

void QuestionNaireLayer::onTouchEnded(const engine::Touch& touch) {
    if (!asksForMachine()) {
        return;
    }
    const engine::Node* chosen = nullptr;
    for (engine::Node* picture : pictures()) {
        // Every picture returns to its normal scale, also one that was pressed before the finger
        // slid away. The namespace is needed, since the layer's own setScale would hide this
        // function, which accepts a null picture.
        rewards::setScale(picture, kPictureScale);
        if (isContainsTouchPoint(picture, touch)) {
            // The choice is the picture under the finger at release, not the one first pressed.
            chosen = picture;
        }
    }
    if (chosen) {
        // Taken before the answer is handled. After the best machine it holds for the half-second
        // pause; after the luckiest one updateNodeUi releases it within the same call.
        m_isLocked = true;
        m_page == BestMachine ? clickBestSpr(chosen->tag()) : clickLuckySpr(chosen->tag());
    }
}

void QuestionNaireLayer::clickBestSpr(int tile) {
    constexpr float kPause = 0.5f;
    m_answers.bestGame = machineAt(tile);
    host::sendFirebaseQuestionPage("questionnaire_four", m_answers.bestGame);
    scheduleOnce(&QuestionNaireLayer::updateNodeUi, kPause);
}

void QuestionNaireLayer::clickLuckySpr(int tile) {
    m_answers.luckiesGame = machineAt(tile);
    host::sendFirebaseQuestionPage("questionnaire_five", m_answers.luckiesGame);
    updateNodeUi();
}

void QuestionNaireLayer::finish() {
    addCoinOrDiamond();
    m_answers.rate = isUnhappy() ? "Contact" : "Rate";
    isUnhappy() ? host::sendEmail() : host::rateUsForSetting();
    host::sendFirebaseQuestionPage("questionnaire_six", m_answers.rate);
    remove();
}

void QuestionNaireLayer::addCoinOrDiamond() {
    playRewardSound();
    if (gameState().getSceneType() == SCENE_TYPE::Machine) {
        announceInMachine();
    } else if (gameState().getSceneType() == SCENE_TYPE::Lobby) {
        // The lobby helper announces one kind of prize per call, so the coin effect is posted
        // here. The call for gems then adds its own effect and a single count-up for both.
        engine::post(StoreMessage::kBalanceEffect);
        announceInLobby(PrizeKind::Gems);
    }
}

void QuestionNaireLayer::onPressClose() {
    constexpr float kCloseDelay = 0.2f;
    // Closing ends the offers for good, even from a page before the reward; only postponing keeps
    // a later one.
    storeInt(kOfferIndexKey, kNeverAgain);
    scheduleOnce(&QuestionNaireLayer::remove, kCloseDelay);
}

void QuestionNaireLayer::remove() {
    // Finishing, postponing and closing all end here, so the report carries the balance and level
    // at that moment, including a prize paid on the last page.
    m_answers.coin = gameState().getTotalCoinNum();
    m_answers.level = gameState().getCurrLevelIdx();
    HttpSender::report(m_answers.toJson());
    gameState().popups.questionnairePending = false;
    CustomerLayer::remove();
}
