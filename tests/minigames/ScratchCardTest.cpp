/*
 * Drives the scratch card minigame through its draw rules, the lobby popup and the button on the
 * machine screen, checking what a player sees against what is stored. Most popup tests follow one
 * path: write the card count and prize settings, open the popup, drag over its cover, then wait
 * for the result and collect it. The settings are the shared state, since a prize drawn for a card
 * stays there until that card is paid, so tests write them before opening anything. Restarting the
 * game shows which changes reached the save. Later tests cover the ways a card can be earned and
 * how the popup shares the screen with a sale.
 */
#include "engine/io/Settings.h"
#include "lobby/CarouselNode.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/VisitLayer.h"
#include "lobby/list/MainMenuLabelScrollLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/events/ScratchCardOffer.h"
#include "minigames/EraserSprite.h"
#include "minigames/LobbyMiniGames.h"
#include "minigames/ScratchCardLayer.h"
#include "minigames/ScratchCardNode.h"
#include "minigames/ScratchCardOver.h"
#include "minigames/ScratchCardTip.h"
#include "minigames/ScratchCardVideo.h"
#include "minigames/ScratchCards.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "store/SaleDataManager.h"
#include "store/SaleStoreLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/MachineTest.h"

namespace {

using Type = REWARD_SYMBOL_TYPE;

using ScratchCardRules = PreparedGameTest;

// The prize runs through symbols 0 to 5 as the seed climbs, so each is tried at least six times.
// With prize 2, slot 2 must count 3 and the others 1, which also fixes the card's size at the
// symbol count plus two.
TEST_F(ScratchCardRules, ACardHoldsThePrizeThriceAndEveryOtherSymbolOnce) {
    for (int seed = 0; seed < 40; ++seed) {
        const Type prize = static_cast<Type>(seed % 6);
        const auto cells = ScratchCards::cardContent(prize);
        std::array<int, ScratchCards::kSymbols> counts{};
        for (const Type cell : cells) {
            ++counts[static_cast<std::size_t>(cell)];
        }
        for (int type = 0; type < ScratchCards::kSymbols; ++type) {
            EXPECT_EQ(counts[static_cast<std::size_t>(type)], type == static_cast<int>(prize) ? 3 : 1)
                << seed;
        }
    }
    // Draws 0, 23, 46 and so on up to 138 sample the range of the roll.
    for (int draw = 0; draw < 140; draw += 23) {
        // Minus one means no prize is stored. Without this reset the prize of the previous pass
        // would be returned and the new draw would test nothing.
        engine::Settings::shared().setInt(ScratchCards::kRewardKey, -1);
        scriptDraws({static_cast<std::uint32_t>(draw)});
        EXPECT_NE(ScratchCards::randomRewardType(), Type::OneHundredK) << "never the prize";
    }
    scriptDraws({9});
    engine::Settings::shared().setInt(ScratchCards::kRewardKey, -1);
    EXPECT_EQ(ScratchCards::randomRewardType(), Type::Million);
    // The setting is left alone this time, so it still holds the Million stored by the draw of 9,
    // and the new roll of 139 must not replace it.
    scriptDraws({139});
    EXPECT_EQ(ScratchCards::randomRewardType(), Type::Million) << "kept until the card is finished";
}

// Tests on this fixture call start() before touching the settings or opening a card.
class ScratchCard : public GameTest {
public:
    static engine::Settings& settings() { return engine::Settings::shared(); }

    /// Opens the popup on a plain scene, as the lobby does, and waits for its card.
    ScratchCardLayer* openCard(int cards) {
        // The count goes in before the popup is built, so the card comes up already knowing how
        // many are held. It overwrites any earlier count, which matters when a test opens the
        // popup twice.
        settings().setInt(ScratchCards::kCardsKey, cards);
        show();
        LobbyMiniGames::openScratchCards(scene());
        // The popup has no cover until its opening has ended, so callers that use eraser() depend
        // on this wait.
        wait(1.5f);
        return find<ScratchCardLayer>();
    }
    /// Rubs the cover off, stroke by stroke.
    void scratchAll() {
        // Needs an open popup with its cover in place, as neither pointer is checked here.
        EraserSprite* cover = find<ScratchCardLayer>()->eraser();
        const engine::Vec2 centre = cover->worldPosition();
        const engine::Size size = cover->maskSize();
        // Horizontal strokes 30 apart overlap, because the brush is about twice that wide. A cover
        // 300 high would get 11 strokes, from -150 to 150.
        for (float y = -size.height / 2; y <= size.height / 2; y += 30) {
            drag(centre + engine::Vec2{-size.width / 2, y}, centre + engine::Vec2{size.width / 2, y});
        }
    }
    static std::int64_t savedCoins() {
        // The balance is kept as text. It is parsed to 64 bits so that sums can be compared
        // exactly.
        return std::stoll(UserDataCenter::ShareUserDataCenter()->getCoinNum());
    }
};

using ScratchCardInLobby = LobbyTest;

TEST_F(ScratchCardInLobby, TheLobbyPointsAtTheCardsUntilTheyAreFirstOpened) {
    ASSERT_TRUE(enterLobby());
    // The button rides in the list, and its bubble with it.
    auto* list = find<MainMenuLabelScrollLayer>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->child(LobbyMiniGames::kScratchCardHintTag)) << "a new player is shown the cards";
    // The bubble is already in the list, so a second request must be refused instead of stacking
    // another under the same tag.
    EXPECT_FALSE(LobbyMiniGames::addScratchCardHint(list, find<engine::Node>("btn_scratch")))
        << "one at a time";

    ASSERT_TRUE(tapMember("btn_scratch"));
    step();
    EXPECT_TRUE(find<ScratchCardLayer>()) << "the lobby opens the cards";
    EXPECT_FALSE(list->child(LobbyMiniGames::kScratchCardHintTag));
    EXPECT_TRUE(engine::Settings::shared().getBool("scratch_card_first_click"));
    // The bubble is gone by now, so this refusal comes from the stored first click and not from a
    // bubble still standing.
    EXPECT_FALSE(LobbyMiniGames::addScratchCardHint(list, find<engine::Node>("btn_scratch"))) << "nor again";
}

/// The boxes of what `node` shows, itself and every descendant of some size. The carousel's clip is as large
/// as the screen, though it shows only its window: what it holds counts, not its own box.
std::vector<engine::Rect> shownBoxes(const engine::Node& node) {
    std::vector<engine::Rect> boxes;
    // A hidden node ends the walk here, so its descendants add no boxes even if they are visible
    // in themselves.
    if (!node.isShown()) {
        return boxes;
    }
    // Boxes of one unit or less on a side are dropped as drawing nothing that matters. The
    // excluded layer loses just its own box, and the loop below still visits its children.
    if (const engine::Rect box = node.worldBounds();
        box.size.width > 1 && box.size.height > 1 && !dynamic_cast<const VisitLayer*>(&node)) {
        boxes.push_back(box);
    }
    for (const auto& child : node.children()) {
        std::ranges::move(shownBoxes(*child), std::back_inserter(boxes));
    }
    return boxes;
}

class ScratchCardBubble : public LobbyTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(ScratchCardBubble, HidesNothingOfTheCarouselOrTheTiles) {
    // The window size has to be set before the lobby is entered, since the layout under test is
    // made for it.
    options.window = GetParam();
    ASSERT_TRUE(enterLobby());
    wait(1);
    auto* list = find<MainMenuLabelScrollLayer>();
    ASSERT_TRUE(list);
    const engine::Node* hint = list->child(LobbyMiniGames::kScratchCardHintTag);
    ASSERT_TRUE(hint);
    const std::vector<engine::Rect> bubble = shownBoxes(*hint);
    // An empty list would let the overlap loops pass without comparing anything. The same guard
    // stands on the neighbours below.
    ASSERT_FALSE(bubble.empty());
    std::vector<engine::Rect> neighbours;
    for (const engine::Node* carousel : findAll<CarouselNode>()) {
        std::ranges::move(shownBoxes(*carousel), std::back_inserter(neighbours));
    }
    for (const engine::Node* tile : findAll<NormalLevelLayer>()) {
        std::ranges::move(shownBoxes(*tile), std::back_inserter(neighbours));
    }
    ASSERT_FALSE(neighbours.empty());
    for (const engine::Rect& part : bubble) {
        for (const engine::Rect& neighbour : neighbours) {
            // The overlap is judged by area, and up to one square unit is let through, so boxes
            // that merely share an edge or differ by rounding pass. An overlap of 10 by 0.05 is
            // accepted, one of 10 by 1 is not.
            const engine::Size common = part.intersection(neighbour).size;
            EXPECT_LE(common.width * common.height, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScratchCardBubble,
                         testing::Values(engine::Size{1370, 768}, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& window) {
                             // Names the runs 1370Wide and 1024Wide. Test names must be unique, so
                             // two sizes of equal width could not both be listed.
                             return std::to_string(static_cast<int>(window.param.width)) + "Wide";
                         });

TEST_F(ScratchCard, ACardIsRubbedOffAndPaidAndTheCardIsSavedWithItsPrize) {
    ASSERT_TRUE(start());
    // Storing the prize beforehand takes chance out of the test: the card uses a stored prize
    // instead of drawing one.
    settings().setInt(ScratchCards::kRewardKey, static_cast<int>(Type::FiveHundredK));
    ASSERT_NE(openCard(1), nullptr);
    EraserSprite* cover = find<ScratchCardLayer>()->eraser();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isEraserOk());
    // Held by reference, so the checks after the scratching read the changed pixels and not a copy
    // of the untouched cover.
    const engine::Image& pixels = cover->canvas()->image();
    const int middle = pixels.width() / 2;
    EXPECT_EQ(pixels.pixel(middle, middle).a, 255);
    const std::int64_t before = savedCoins();
    EXPECT_EQ(textOf("lab_scratch"), "x1");

    scratchAll();
    EXPECT_TRUE(cover->isEraserOk());
    EXPECT_EQ(textOf("lab_scratch"), "x0") << "the card is spent as it is uncovered";
    EXPECT_EQ(pixels.pixel(middle, middle), (engine::Color{0, 0, 0, 0})) << "really rubbed off";
    ASSERT_NE(waitFor<ScratchCardOver>(3), nullptr);
    EXPECT_EQ(textOf("lab_coin"), "500,000");
    EXPECT_EQ(settings().getInt(ScratchCards::kRewardKey, -1), -1) << "the paid prize is used up";

    // After the restart the values come from what was saved. The coins, the card count and the
    // day's tally must all agree, or a player could lose a prize or be paid twice for one card.
    kill();
    prepare();
    EXPECT_EQ(savedCoins(), before + 500'000) << "the prize is saved with the card that it used";
    EXPECT_EQ(settings().getInt(ScratchCards::kCardsKey), 0);
    EXPECT_EQ(settings().getInt(ScratchCards::kFinishedTodayKey), 1);
}

TEST_F(ScratchCard, AGameEndedAsTheCardIsUncoveredKeepsItsPrizeForTheCardStillHeld) {
    ASSERT_TRUE(start());
    settings().setInt(ScratchCards::kRewardKey, static_cast<int>(Type::FiveHundredK));
    ASSERT_NE(openCard(1), nullptr);
    scratchAll();
    ASSERT_TRUE(find<ScratchCardLayer>()->eraser()->isEraserOk());
    // No time is allowed after the last stroke, so the cover counts as cleared while the result
    // has not yet appeared. Payment belongs to the result, which makes this the gap the test is
    // about.
    ASSERT_EQ(find<ScratchCardOver>(), nullptr) << "killed before the result pays";
    enterBackground(); // which saves the settings, before the system ends the game
    kill();
    prepare();
    // The label already falls to x0 when the cover is cleared, but the stored count must wait for
    // the payment. Card and prize therefore survive together, and the same card can be played
    // again.
    EXPECT_EQ(settings().getInt(ScratchCards::kCardsKey), 1) << "the card was not paid";
    EXPECT_EQ(settings().getInt(ScratchCards::kRewardKey, -1), static_cast<int>(Type::FiveHundredK))
        << "the prize it showed is not drawn again";
}

// Two strokes a brush's width apart leave nothing between them: the brush sweeps the whole way along a
// stroke, where round dabs a few points apart left a dotted line of the cover between the strokes.
TEST_F(ScratchCard, StrokesABrushWidthApartLeaveNoLineOfTheCoverBetweenThem) {
    ASSERT_TRUE(start());
    ASSERT_NE(openCard(1), nullptr);
    EraserSprite* cover = find<ScratchCardLayer>()->eraser();
    ASSERT_NE(cover, nullptr);
    const engine::Size size = cover->maskSize();
    constexpr float kApart = 59; // just under the brush's width
    // The strokes run at -29.5 and 29.5, so each has to reach half the brush's width towards the
    // middle for them to meet at zero.
    const float low = -kApart / 2;
    for (const float y : {low, low + kApart}) {
        // The points are given in the cover's own coordinates and converted, so the spacing stays
        // 59 units of the cover whatever its scale on screen.
        drag(cover->toWorld({-size.width / 2, y}), cover->toWorld({size.width / 2, y}));
    }
    const engine::Image& pixels = cover->canvas()->image();
    const int between = static_cast<int>(size.height / 2); // the row midway, counted from the top
    int left = 0;
    // Looks at the middle half of the row, columns 100 to 299 of a cover 400 wide, which keeps the
    // ends of the strokes out of the count.
    for (int column = pixels.width() / 4; column < pixels.width() * 3 / 4; ++column) {
        // Any alpha above zero counts as cover, so a faint remnant fails the test as well.
        left += pixels.pixel(column, between).a != 0 ? 1 : 0;
    }
    EXPECT_EQ(left, 0) << "pixels of the cover left between the strokes";
}

TEST_F(ScratchCard, TheFirstCardEverLeavesAFreshCardAndTheNextClosesThePopup) {
    ASSERT_TRUE(start());
    // Two cards are needed: the first finish keeps the popup open whatever is left, and the second
    // shows that the popup closes once that exception is used and the count is zero.
    openCard(2);
    scratchAll();
    ASSERT_NE(waitFor<ScratchCardOver>(3), nullptr);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    ASSERT_NE(find<ScratchCardLayer>(), nullptr) << "the first finish stays";
    EXPECT_TRUE(settings().getBool(ScratchCards::kFirstFinishedKey));
    EXPECT_EQ(textOf("lab_scratch"), "x1");

    scratchAll();
    ASSERT_NE(waitFor<ScratchCardOver>(3), nullptr);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    EXPECT_EQ(find<ScratchCardLayer>(), nullptr) << "no card is left";
    EXPECT_NE(settings().getInt64(ScratchCards::kLastShownKey), 0);
}

TEST_F(ScratchCard, TheFreshCardOfTheFirstFinishSaysWhenNoCardIsLeftToScratchIt) {
    ASSERT_TRUE(start());
    // With a single card the first finish leaves the popup open with nothing to scratch, which is
    // the one state where the notice has to appear on a fresh cover.
    openCard(1);
    EXPECT_FALSE(find("no_cards")->isShown()) << "a card is in hand";
    scratchAll();
    ASSERT_NE(waitFor<ScratchCardOver>(3), nullptr);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    ASSERT_NE(find<ScratchCardLayer>(), nullptr) << "the first finish stays";
    EXPECT_EQ(textOf("lab_scratch"), "x0");
    EXPECT_TRUE(find("no_cards")->isShown()) << "the fresh cover reads as one to scratch";
    EXPECT_TRUE(shows("NO CARDS LEFT"));
    scratchAll();
    EXPECT_FALSE(find<ScratchCardLayer>()->eraser()->isEraserOk()) << "the cover is not to be scratched";
}

// A count below none comes only from a damaged or edited settings file: it holds no card to scratch.
TEST_F(ScratchCard, ACountBelowNoneHoldsNoCardToScratch) {
    ASSERT_TRUE(start());
    // Marks the first finish as done, so the popup's special treatment of a newcomer plays no part
    // here.
    settings().setBool(ScratchCards::kFirstFinishedKey, true);
    ASSERT_NE(openCard(-2), nullptr);
    const std::int64_t before = savedCoins();
    EXPECT_EQ(textOf("lab_scratch"), "x0");
    scratchAll();
    // As long as other tests allow for the result to appear, so its absence below means that none
    // is coming.
    wait(3);
    EXPECT_FALSE(find<ScratchCardLayer>()->eraser()->isEraserOk()) << "the cover is not to be scratched";
    EXPECT_EQ(find<ScratchCardOver>(), nullptr);
    EXPECT_EQ(savedCoins(), before);
    // The label shows none as x0, but the stored number is left as it was: opening and rubbing
    // must not rewrite it.
    EXPECT_EQ(settings().getInt(ScratchCards::kCardsKey), -2);
}

TEST_F(ScratchCard, ClosingBeforeTouchingKeepsThePrizeAndAfterItFinishesTheCard) {
    ASSERT_TRUE(start());
    openCard(3);
    // Opening the card draws its prize and stores it at once, before any touch. That is what lets
    // the second opening show the same one.
    const int prize = settings().getInt(ScratchCards::kRewardKey, -1);
    ASSERT_GE(prize, 0);
    ASSERT_TRUE(tapMember("close"));
    wait(1);
    EXPECT_EQ(find<ScratchCardLayer>(), nullptr);
    openCard(3);
    EXPECT_EQ(find<ScratchCardLayer>()->getRewardType(), static_cast<Type>(prize));

    // One touch commits the player to the card. From here the close button uncovers the rest and
    // leads to the result instead of just leaving.
    tap(find<ScratchCardLayer>()->eraser());
    ASSERT_TRUE(tapMember("close"));
    ASSERT_NE(waitFor<ScratchCardOver>(5), nullptr) << "the rest is rubbed off by itself";
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    // Three were held and one was finished. The untouched opening before it cost nothing.
    EXPECT_EQ(settings().getInt(ScratchCards::kCardsKey), 2);
}

// A sale that the lobby opens while the card is still coming up is drawn over it, and is served first once
// both are open: the card takes its touch priorities when it opens, not when its opening ends, which left the
// sale's close button dead under the card's cover.
TEST_F(ScratchCard, ASaleOpenedWhileTheCardComesUpTakesTheTapsOnceBothAreOpen) {
    ASSERT_TRUE(start());
    SaleDataManager& sales = *DataCenter::SharedDataCenter()->getSaleDataManager();
    sales.setCurrLayerID(0);
    ASSERT_TRUE(sales.isSalePromotion(true)) << "the pack's sample sales run";
    // Repeats the steps of openCard without its wait, because the sale has to arrive while the
    // card is still opening.
    settings().setInt(ScratchCards::kCardsKey, 1);
    show();
    ScratchCardLayer* card = LobbyMiniGames::openScratchCards(scene());
    ASSERT_NE(card, nullptr);
    step();
    ASSERT_EQ(card->eraser(), nullptr) << "the card is still coming up";
    // Closing may destroy the sale, so it is held weakly and the check after the tap tests the
    // pointer before asking whether it still runs.
    const engine::WeakPtr<SaleStoreLayer> sale(SaleStoreLayer::open(scene()));
    ASSERT_TRUE(sale);
    wait(1.5f);
    ASSERT_NE(card->eraser(), nullptr) << "the card is open";

    // A tap on the sale's panel, over the card's cover, is the sale's: the cover is not touched.
    ASSERT_TRUE(tap(card->eraser()));
    // The tap was aimed at the cover's position, so this flag tells which of the two layers
    // received it.
    EXPECT_FALSE(card->eraser()->getStartEraser()) << "the card beneath took a tap on the sale";
    // Both popups have a menu named close. The search is confined to the sale, as an open search
    // could find the card's button and prove nothing.
    auto* close = find<engine::MenuItem>({}, find<engine::Menu>("close", sale.get()));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(tap(close));
    wait(1);
    EXPECT_FALSE(sale && sale->isRunning()) << "the sale's close button did nothing";
    EXPECT_NE(find<ScratchCardLayer>(), nullptr) << "the card stays open beneath";
}

// The other way round: a card opened while a sale is up, by a tap that went through the sale's first moment,
// is served first, and so is drawn over the sale, where the sale stood over it and took none of the taps.
TEST_F(ScratchCard, ACardOpenedOverASaleIsDrawnOverIt) {
    ASSERT_TRUE(start());
    SaleDataManager& sales = *DataCenter::SharedDataCenter()->getSaleDataManager();
    sales.setCurrLayerID(0);
    ASSERT_TRUE(sales.isSalePromotion(true)) << "the pack's sample sales run";
    settings().setInt(ScratchCards::kCardsKey, 1);
    show();
    const engine::WeakPtr<SaleStoreLayer> sale(SaleStoreLayer::open(scene()));
    ASSERT_TRUE(sale);
    // Lets the sale begin running before the card is opened, which sets the order this test needs.
    step();
    ScratchCardLayer* card = LobbyMiniGames::openScratchCards(scene());
    ASSERT_NE(card, nullptr);
    wait(1.5f);
    ASSERT_NE(card->eraser(), nullptr);
    // Drawing order and touch order have to agree, or the player would see one popup and press the
    // other.
    EXPECT_GT(card->zOrder(), sale->zOrder()) << "the card that takes the taps is drawn under the sale";
    ASSERT_TRUE(tap(find<engine::MenuItem>({}, find<engine::Menu>("close", card))));
    wait(1);
    EXPECT_EQ(find<ScratchCardLayer>(), nullptr) << "the card's close button did nothing";
    EXPECT_TRUE(sale && sale->isRunning()) << "the sale waits beneath";
}

TEST_F(ScratchCard, WithoutACardTheLobbyOffersAVideoBesideThePopupAndTheVideoEarnsOne) {
    ASSERT_TRUE(start());
    settings().setBool(ScratchCards::kFirstFinishedKey, true);
    // A ready video decides what an empty-handed tap on the cover brings: the offer here, or the
    // plain tip when none is ready.
    platform.videoReady = true;
    ScratchCardLayer* popup = openCard(0);
    ASSERT_NE(popup, nullptr);
    tap(popup->eraser());
    wait(1);
    ASSERT_NE(find<ScratchCardVideo>(), nullptr) << describe();
    // The offer is a sibling of the popup, not its child, and carries a fixed tag by which it can
    // be found.
    EXPECT_EQ(find<ScratchCardVideo>()->parent(), popup->parent());
    EXPECT_EQ(find<ScratchCardVideo>()->tag(), ScratchCards::kVideoOfferTag);
    tap(popup->eraser());
    wait(0.5f);
    // A second tap on the cover while the offer is up must not add another one.
    EXPECT_EQ(findAll<ScratchCardVideo>().size(), 1U);

    ASSERT_TRUE(tapLabel("WATCH"));
    wait(0.5f);
    // Either kind of video will do, so the two counts are added, but exactly one may be started.
    EXPECT_EQ(platform.count("showMediatedRewardVideo") + platform.count("showRewardVideo"), 1);
    platform.finishVideo();
    step();
    // The lobby's step of collecting the reward is called by hand. The first call uses up the
    // finished video and the second finds nothing to take, so repeating it cannot grant two cards.
    EXPECT_TRUE(LobbyMiniGames::takeScratchCardVideo(scene(), true));
    EXPECT_FALSE(LobbyMiniGames::takeScratchCardVideo(scene(), true)) << "one card a video";
    wait(0.5f);
    EXPECT_EQ(settings().getInt(ScratchCards::kCardsKey), 1);
    EXPECT_EQ(textOf("lab_scratch"), "X1") << "the card just earned";
    // The popup stayed open throughout, so its cover must become scratchable in place without
    // being opened again.
    EXPECT_TRUE(find<ScratchCardLayer>()->eraser()->getEraser()) << "the new card scratches";
}

// The cards are at zero, the first finish is past and no video is made ready, which leaves the
// tip. Accepting it closes the popup along with the tip.
TEST_F(ScratchCard, WithoutACardOrAVideoATipClosesThePopup) {
    ASSERT_TRUE(start());
    settings().setBool(ScratchCards::kFirstFinishedKey, true);
    ScratchCardLayer* popup = openCard(0);
    tap(popup->eraser());
    wait(1);
    ASSERT_NE(find<ScratchCardTip>(), nullptr);
    EXPECT_EQ(find<ScratchCardTip>()->tag(), ScratchCards::kTipTag);
    ASSERT_TRUE(tapLabel("OK"));
    wait(1);
    EXPECT_EQ(find<ScratchCardLayer>(), nullptr);
}

} // namespace

namespace {

class ScratchCardOnMachine : public MachineTest {};

TEST_F(ScratchCardOnMachine, TheButtonOpensTheCardAndAVideoThereEarnsOne) {
    ASSERT_TRUE(openMachine());
    engine::Settings& settings = engine::Settings::shared();
    settings.setInt(ScratchCards::kCardsKey, 0);
    settings.setBool(ScratchCards::kFirstFinishedKey, true);
    platform.videoReady = true;
    auto* button = ScratchCardNode::create(&screen());
    ASSERT_NE(button, nullptr);
    LevelBgLayer::Instance()->addChild(button, 0, RootTag::kScratchCardButton);
    step();
    EXPECT_EQ(textOf("lab_num"), "0");
    // At zero the number is still written, but the badge around it is hidden.
    EXPECT_FALSE(find<engine::Node>("node_lab")->isVisible());

    ASSERT_TRUE(tap(find<engine::MenuItem>("", button)));
    wait(1.5f);
    auto* popup = find<ScratchCardLayer>();
    ASSERT_NE(popup, nullptr);
    // On the machine the popup hangs from the level's background layer, not from the scene as in
    // the lobby tests.
    EXPECT_EQ(popup->parent(), LevelBgLayer::Instance());
    tap(popup->eraser());
    wait(0.5f);
    ASSERT_TRUE(tapLabel("WATCH")) << describe();
    // Nothing here collects the reward by hand as the lobby test does: the machine must grant the
    // card itself once the video ends, and both the button and the open popup must follow.
    platform.finishVideo();
    wait(1);
    EXPECT_EQ(settings.getInt(ScratchCards::kCardsKey), 1);
    EXPECT_EQ(textOf("lab_num"), "1");
    EXPECT_TRUE(find<ScratchCardLayer>()->eraser()->getEraser());
}

TEST_F(ScratchCardOnMachine, TheButtonCountsADamagedCountBelowNoneAsNone) {
    ASSERT_TRUE(openMachine());
    engine::Settings::shared().setInt(ScratchCards::kCardsKey, -3);
    auto* button = ScratchCardNode::create(&screen());
    ASSERT_NE(button, nullptr);
    LevelBgLayer::Instance()->addChild(button, 0, RootTag::kScratchCardButton);
    step();
    EXPECT_EQ(textOf("lab_num"), "0");
    EXPECT_FALSE(find<engine::Node>("node_lab")->isVisible());
    // Granting starts from none, so -3 becomes 1 and not -2. No node is passed, and the button
    // still has to pick up the new count within a step.
    ScratchCards::grantVideoCard(nullptr);
    step();
    EXPECT_EQ(textOf("lab_num"), "1") << "a video's card is the first one held";
    EXPECT_TRUE(find<engine::Node>("node_lab")->isVisible());
}

TEST_F(ScratchCardOnMachine, TheVideoButtonComesAQuarterOfAnHourApartAndAtMostThreeTimes) {
    struct Case {
        int shows;
        int secondsSinceLast;
        bool fromBonusGame;
        /// Seconds until the button shows; negative for never.
        float shownAfter;
        // Set when the video becomes ready only after the first look has failed, so the button
        // depends on a later look.
        bool videoLater = false;
    };
    constexpr float kNever = -1;
    // The gap is 900 seconds: 800 already passed leaves 100 to wait, and 3600 leaves none. Three
    // earlier shows rule the button out however long ago the last one was, and so does coming from
    // the bonus game.
    const Case cases[] = {
        {.shows = 0, .secondsSinceLast = 3600, .fromBonusGame = false, .shownAfter = 0},
        {.shows = 2, .secondsSinceLast = 800, .fromBonusGame = false, .shownAfter = 100},
        {.shows = 3, .secondsSinceLast = 3600, .fromBonusGame = false, .shownAfter = kNever},
        {.shows = 0, .secondsSinceLast = 3600, .fromBonusGame = true, .shownAfter = kNever},
        // Without a video it looks again every half minute.
        {.shows = 0, .secondsSinceLast = 3600, .fromBonusGame = false, .shownAfter = 30, .videoLater = true},
    };
    // Asks for the current layer on each call, since every case opens the machine again and a kept
    // pointer could belong to the previous one.
    const auto shown = [] { return LevelBgLayer::Instance()->child(RootTag::kScratchCardButton) != nullptr; };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} shown, {} s ago", test.shows, test.secondsSinceLast));
        ASSERT_TRUE(openMachine());
        // These two values live in the machine's own settings, not in the engine settings that
        // hold the cards. They must be in place before the offer is updated below.
        machine::settings().setInt("scratch_card_video_show_times", test.shows);
        machine::settings().setInt64("scratch_card_video_lastshow_time",
                                     DataCenter::getCurrSystemTime() - test.secondsSinceLast);
        platform.videoReady = !test.videoLater;
        if (test.fromBonusGame) {
            // Passing through the bonus game and back leaves it as the screen the player has just
            // come from.
            machine::reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
            machine::reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::Machine);
        }
        screen().part<ScratchCardOffer>().updateScratchCardVideo();
        // Gives the offer its first look while the video is still missing in the last case. Making
        // the video ready any sooner would skip the retry being tested.
        step(2);
        platform.videoReady = true;
        if (test.shownAfter < 0) {
            // Longer than the 900 second gap, so a button that was merely delayed would have
            // appeared by now.
            wait(1000);
            EXPECT_FALSE(shown());
            continue;
        }
        if (test.shownAfter > 0) {
            // Checks from both sides: for 100 seconds it waits 98 and expects no button, then
            // allows up to 4 more for it to come. A button that is early fails as surely as one
            // that is late.
            wait(test.shownAfter - 2);
            EXPECT_FALSE(shown());
        }
        EXPECT_TRUE(waitUntil(shown, 4));
    }
}

} // namespace
