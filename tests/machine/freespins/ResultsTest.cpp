#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/freespins/results/CustomFreeSpinOverLayer.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RespinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/GameSceneBars.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinBuyLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "machine/wins/FiveOfKindAnima.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/rapid/TwinRapidGameLayer.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "tools/driver/MissRecord.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>

using namespace machine;

namespace {

class FeatureResultTest : public FeatureTest {
public:
    void SetUp() override {
        FeatureTest::SetUp();
        ASSERT_TRUE(openMachine("OrchardNew"));
    }
    /// Gives the shared code another machine's habits, over this one's layouts.
    static void actAs(const std::string& key) { gameState().setCurrLevelCsvName(key); }
    static void holdQueue() { screen().spinState().m_bEffectCallBackOver = false; }
    static void setRoundWins(std::int64_t first, std::int64_t second) {
        gameState().setFreeSpinWinCoinFirst(first);
        gameState().setFreeSpinWinCoinSecond(second);
        UserDataCenter::ShareUserDataCenter()->setWaitingRoundWin(first);
    }
    /// Shows the free spins' result of a round that won `win` alone, a video on offer or not, the queue held.
    void showRoundWin(std::int64_t win, bool video) {
        platform.videoReady = video;
        gameState().cleanLastWin();
        gameState().addLastWin(win);
        setRoundWins(win, 0);
        holdQueue();
        showOnRoot(RewardFreespinOver::create(&screen()));
        wait(0.5f);
    }
};

TEST_F(FeatureResultTest, ABonusOfAFewCoinsIsCreditedAndCountsUpByItself) {
    const std::int64_t before = coins();
    gameState().bonus.bonusGameWin = 19;
    BonusGameOver* popup = showOnRoot(BonusGameOver::create());
    EXPECT_EQ(savedCoins(), before + 19);
    ASSERT_TRUE(waitUntil([&] { return find("menuNode")->isShown(); }, 2));
    EXPECT_EQ(texts(find("lab_node")), std::vector<std::string>{"19"});
    EXPECT_GT(popup->timelineDuration(popup->runningTimeline()), 4) << "callers close at its end";
}

TEST_F(FeatureResultTest, AWinThatWasPaidIsOnlyShownAndEitherButtonHandsTheQueueBack) {
    const std::int64_t before = coins();
    for (const char* button : {"COLLECT", "MULTIPLY"}) {
        gameState().bonus.bonusGameWin = 2'000'000;
        holdQueue();
        screen().addShieldLayer();
        screen().bonus().displayBonusWinAnima();
        wait(0.6f);
        tap(engine::screenCenter());
        EXPECT_TRUE(shows("2,000,000")) << "a tap ends the count";
        ASSERT_TRUE(tapLabel(button));
        if (waitForPopup<BigWinEnhance>(0.5f)) {
            ASSERT_TRUE(tapLabel("COLLECT")) << describe();
        }
        EXPECT_TRUE(waitUntilIdle(5)) << button;
        EXPECT_FALSE(find<BonusGameOver>());
        EXPECT_EQ(coins(), before);
    }
}

namespace {

void collectPictures(const engine::Node& node, std::vector<std::string>& pictures) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        pictures.push_back(sprite->pictureName());
    }
    for (const auto& child : node.children()) {
        collectPictures(*child, pictures);
    }
}

/// The pictures that a layout shows, in the order it lays them.
std::vector<std::string> picturesOf(const std::string& name) {
    std::vector<std::string> pictures;
    if (engine::RefPtr<engine::Node> layout{engine::loadOptionalLayout(name)}) {
        collectPictures(*layout, pictures);
    }
    return pictures;
}

} // namespace

// The popups that every machine shares show the machine's own scenery and symbols where the shared layout has
// its stock picture, on a panel of its colour; a machine whose content gives no look keeps the stock picture
// and the panel.
TEST_F(FeatureResultTest, TheSharedPopupsStandInTheMachinesOwnLook) {
    ASSERT_TRUE(GameMainBgLayer::Instance());
    const auto* scenery = dynamic_cast<const engine::Sprite*>(GameMainBgLayer::Instance()->background());
    ASSERT_TRUE(scenery);
    std::vector<std::string> ownSymbols;
    for (const char* symbol : {"Socre_OrchardNew_Scatter", "Socre_OrchardNew_Wild"}) {
        const auto pictures = picturesOf(symbol);
        ASSERT_FALSE(pictures.empty()) << symbol;
        ownSymbols.push_back(pictures.front());
    }
    const std::vector<std::function<engine::Node*()>> popups = {
        [] { return BonusGameOver::create(); },
        [this] { return RewardFreespinOver::create(&screen()); },
        [this] { return FreespinOver::create(&screen(), FreespinOver::Kind::Repeat); },
        [] { return FreeSpinLayer::create(); },
    };
    for (const bool ownLook : {true, false}) {
        actAs(ownLook ? "OrchardNew" : "NoSuchMachine");
        for (std::size_t index = 0; index < popups.size(); ++index) {
            gameState().bonus.bonusGameWin = 1'000;
            holdQueue();
            engine::Node* popup = showOnRoot(popups[index]());
            ASSERT_TRUE(popup) << index;
            engine::Node* place = find("machine_look", popup);
            ASSERT_TRUE(place) << index;
            const engine::Node* stock = place->children().front();
            EXPECT_EQ(stock->isVisible(), !ownLook) << index;
            const auto pictures = findAll<engine::Sprite>({}, place);
            const bool showsScenery = std::ranges::any_of(pictures, [&](const engine::Sprite* picture) {
                return picture->isShown() && picture->pictureName() == scenery->pictureName();
            });
            EXPECT_EQ(showsScenery, ownLook) << index;
            // Its own scatter and wild stand in the window, under the crest of its cabinet.
            const auto showing = [&](std::string_view name) {
                return std::ranges::any_of(pictures, [&](const engine::Sprite* picture) {
                    return picture->isShown() && picture->pictureName().starts_with(name);
                });
            };
            for (const std::string& symbol : ownSymbols) {
                EXPECT_EQ(showing(symbol), ownLook) << index << " " << symbol;
            }
            EXPECT_EQ(showing("Orchard_win_crest_"), ownLook) << index;
            // The panel's face in the machine's colour covers the whole face inside the rim.
            engine::Node* face = find("machine_face", popup);
            ASSERT_TRUE(face) << index;
            ASSERT_EQ(face->childCount(), ownLook ? 1 : 0) << index;
            if (ownLook) {
                const engine::Node* colour = face->children().front();
                EXPECT_EQ(colour->worldBounds(), face->worldBounds()) << index;
            }
            popup->removeFromParent();
        }
    }
}

// A big or mega win stands in the machine's look too: its ribbon's plate in the face of the machine's popups,
// and the machine's own best symbols, as its reels show them, among the coins over it where the stock shows
// stars or gems; a machine whose content gives no look keeps the stock.
TEST_F(FeatureResultTest, BigAndMegaWinsStandInTheMachinesOwnLook) {
    std::vector<std::string> symbols;
    for (const char* symbol : {"Socre_OrchardNew_9", "Socre_OrchardNew_8", "Socre_OrchardNew_7"}) {
        const auto pictures = picturesOf(symbol);
        ASSERT_FALSE(pictures.empty()) << symbol;
        symbols.insert(symbols.end(), pictures.begin(), pictures.end());
    }
    for (const SymbolLinkTypeTag type : {EFFECT_BIGWIN, EFFECT_MEGAWIN}) {
        for (const bool ownLook : {true, false}) {
            SCOPED_TRACE(testing::Message() << type << (ownLook ? " own look" : " stock"));
            actAs(ownLook ? "OrchardNew" : "NoSuchMachine");
            gameState().setBigOrMegaWinNum(90'000);
            holdQueue();
            engine::Node* popup = showOnRoot(BigAndMegaLayer::create(&screen(), type));
            ASSERT_TRUE(popup);
            wait(0.5f);
            engine::Node* crown = find("machine_crown", popup);
            ASSERT_TRUE(crown);
            EXPECT_EQ(crown->children().front()->isVisible(), !ownLook);
            const auto shown = findAll<engine::Sprite>({}, crown);
            const auto ownSymbols = std::ranges::count_if(shown, [&](const engine::Sprite* picture) {
                return picture->isShown() &&
                       std::ranges::find(symbols, picture->pictureName()) != symbols.end();
            });
            EXPECT_EQ(ownSymbols, ownLook ? 3 : 0);
            // The amount's frame in the metal of the machine's frame, where every machine framed it in gold.
            engine::Node* amount = find("machine_amount", popup);
            ASSERT_TRUE(amount);
            ASSERT_EQ(amount->childCount(), ownLook ? 2u : 1u);
            EXPECT_EQ(amount->children().front()->isVisible(), !ownLook) << "the stock gold frame";
            if (ownLook) {
                const auto* ring = findAll<engine::Sprite>({}, amount->children().back().get()).front();
                EXPECT_NE(ring->color(), engine::Color()) << "tinted to the machine's metal";
            }
            engine::Node* plate = find("machine_plate", popup);
            ASSERT_TRUE(plate);
            ASSERT_EQ(plate->childCount(), ownLook ? 1 : 0);
            if (ownLook) {
                for (const auto& layer : plate->children().front()->children()) {
                    EXPECT_EQ(layer->worldBounds(), plate->worldBounds());
                }
            }
            popup->removeFromParent();
            wait(0.1f);
        }
    }
}

// The five-of-a-kind banner's row of five shows the machine's own best symbol, as its reels show it, five
// times where the stock shows stars; a machine whose content gives none keeps the stars.
TEST_F(FeatureResultTest, FiveOfAKindLinesUpTheMachinesOwnBestSymbol) {
    const auto best = picturesOf("Socre_OrchardNew_9");
    ASSERT_FALSE(best.empty());
    for (const bool ownLook : {true, false}) {
        SCOPED_TRACE(ownLook ? "own look" : "stock");
        actAs(ownLook ? "OrchardNew" : "NoSuchMachine");
        engine::Node* banner = showOnRoot(FiveOfKindAnima::create());
        ASSERT_TRUE(banner);
        wait(0.8f);
        engine::Node* five = find("machine_five", banner);
        ASSERT_TRUE(five);
        ASSERT_EQ(five->childCount(), ownLook ? 2u : 1u);
        EXPECT_EQ(five->children().front()->isVisible(), !ownLook) << "the stock stars";
        const auto shown = findAll<engine::Sprite>({}, five->children().back().get());
        const auto symbols = std::ranges::count_if(shown, [&](const engine::Sprite* picture) {
            return picture->isShown() && picture->pictureName() == best.front();
        });
        EXPECT_EQ(symbols, ownLook ? 5 : 0);
        banner->removeFromParent();
        wait(0.1f);
    }
}

// The five-of-a-kind banner is heard, on every machine: no cue of the shared sound map read its name.
TEST_F(FeatureResultTest, TheFiveOfAKindBannerIsHeard) {
    actAs("OrchardNew");
    MissRecord::find()->take();
    engine::Audio::shared().clearHistory();
    engine::Node* banner = showOnRoot(FiveOfKindAnima::create());
    ASSERT_TRUE(banner);
    wait(0.8f);
    EXPECT_EQ(engine::Audio::shared().timesPlayed("Orchard_five_of_kind.mp3"), 1)
        << "the banner asks for its fanfare";
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_NE(missed.miss.kind, engine::misses::Kind::Sound) << missed.describe();
    }
    banner->removeFromParent();
}

namespace {

/// How large a machine's own symbols stand in its popups: the longest side of each, on the screen.
struct OwnSymbolSizes {
    float scatter = 0;
    float wild = 0;
    float five = 0;
};

float longestSide(const engine::Node& node) {
    const engine::Rect shown = node.worldBounds();
    return std::max(shown.size.width, shown.size.height);
}

} // namespace

// A machine's own symbols stand in its popups as large as the popups give them, whatever the size of its
// reels' cells: Storm Totem's small cells as large as Golden Orchard's. A timeline's scale multiplies the one
// that the layout gives a symbol, so that one given twice showed small cells' symbols bursting from the
// look's window, their captions cut, and the five of a kind over each other, and large cells' symbols small.
TEST_F(FeatureResultTest, AMachinesOwnSymbolsStandAsLargeWhateverTheSizeOfItsCells) {
    const auto measure = [this](const std::string& key, OwnSymbolSizes& sizes) {
        const auto scatter = picturesOf(fmt::format("Socre_{}_Scatter", key));
        const auto wild = picturesOf(fmt::format("Socre_{}_Wild", key));
        const auto best = picturesOf(fmt::format("Socre_{}_9", key));
        ASSERT_FALSE(scatter.empty() || wild.empty() || best.empty()) << key;
        gameState().bonus.bonusGameWin = 1'000;
        holdQueue();
        engine::Node* popup = showOnRoot(RewardFreespinOver::create(&screen()));
        ASSERT_TRUE(popup) << key;
        wait(1.3f);
        for (const engine::Sprite* picture : findAll<engine::Sprite>({}, find("machine_look", popup))) {
            if (picture->pictureName() == scatter.front()) {
                sizes.scatter = longestSide(*picture);
            } else if (picture->pictureName() == wild.front()) {
                sizes.wild = longestSide(*picture);
            }
        }
        popup->removeFromParent();
        wait(0.1f);
        engine::Node* banner = showOnRoot(FiveOfKindAnima::create());
        ASSERT_TRUE(banner) << key;
        wait(1.5f);
        for (const engine::Sprite* picture : findAll<engine::Sprite>({}, find("machine_five", banner))) {
            if (picture->pictureName() == best.front()) {
                sizes.five = std::max(sizes.five, longestSide(*picture));
            }
        }
        banner->removeFromParent();
        wait(0.1f);
    };
    OwnSymbolSizes large;
    measure("OrchardNew", large);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(large.scatter * large.wild * large.five, 0) << "the symbols stand in the popups";
    ASSERT_TRUE(openMachine("ZazadozurAviz"));
    OwnSymbolSizes small;
    measure("ZazadozurAviz", small);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(small.scatter, large.scatter, 1);
    EXPECT_NEAR(small.wild, large.wild, 1);
    EXPECT_NEAR(small.five, large.five, 1);
}

// The celebrations' light opens out to the size that their layouts give its two wheels of beams, and no
// further: a timeline's scale multiplies the one that the layout gives, so that one given twice stood the
// beams at the square of their size, where only their middles showed, blurred into a glare over the screen,
// and a big win's snapped back to theirs once its count had ended. Each is measured through its opening,
// frame by frame, and as it ends: a rapid machine's free spins play their wait as the opening ends, which
// sets the beams back to their layout's size, so only the frames before it show one given twice.
TEST_F(FeatureResultTest, TheCelebrationsBeamsStandAtTheSizeTheirLayoutsGive) {
    constexpr float kRaysSide = 360;
    const struct {
        const char* what;
        std::function<engine::Node*()> open;
        float settles;
        float outer;
        float inner;
    } cases[] = {
        {"big win", [this] { return BigAndMegaLayer::create(&screen(), EFFECT_BIGWIN); }, 2.0f, 3.4f, 2.6f},
        {"mega win", [this] { return BigAndMegaLayer::create(&screen(), EFFECT_MEGAWIN); }, 2.0f, 3.4f, 2.6f},
        {"themed banner",
         [this] {
             return CustomFreeSpinLayer::create(&screen(), "Sample_FreeSpinStart",
                                                CustomFreeSpinLayer::kClassName, false);
         },
         1.0f, 2.6f, 2.0f},
        // Last, as it opens a machine of its own.
        {"rapid free spins",
         [this]() -> engine::Node* {
             if (!openMachine("RazovoZuved")) {
                 return nullptr;
             }
             return RapidFreeSpinSettlementLayer::create(&dynamic_cast<TwinRapidGameLayer&>(screen()),
                                                         RapidFreeSpinSettlementLayer::Kind::Won, false);
         },
         1.0f, 2.6f, 2.0f},
    };
    // The sides of the beams in their layout's points, whichever way they have turned.
    const auto sidesIn = [&](engine::Node* popup) {
        std::vector<float> sides;
        for (const engine::Sprite* beams : findAll<engine::Sprite>({}, popup)) {
            if (beams->blend() != engine::Blend::Add || !beams->isVisible() ||
                beams->size().width != kRaysSide || !beams->parent()) {
                continue;
            }
            const auto span = [](const engine::Node& node, float length) {
                const engine::Vec2 from = node.toWorld({0, 0});
                const engine::Vec2 to = node.toWorld({length, 0});
                return std::hypot(to.x - from.x, to.y - from.y);
            };
            sides.push_back(span(*beams, kRaysSide) / span(*beams->parent(), 1));
        }
        return sides;
    };
    ASSERT_TRUE(openMachine("OrchardNew"));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        gameState().setBigOrMegaWinNum(90'000);
        holdQueue();
        engine::Node* popup = showOnRoot(test.open());
        ASSERT_TRUE(popup);
        std::vector<float> sides;
        std::vector<float> largest;
        for (int frame = 0; frame < static_cast<int>(test.settles * engine::kFramesPerSecond); ++frame) {
            wait(engine::kFrameSeconds);
            sides = sidesIn(popup);
            largest.resize(std::max(largest.size(), sides.size()));
            for (std::size_t wheel = 0; wheel < sides.size(); ++wheel) {
                largest[wheel] = std::max(largest[wheel], sides[wheel]);
            }
        }
        // The two wheels stand first, behind the panel and what shines in it.
        ASSERT_GE(sides.size(), 2u);
        EXPECT_NEAR(sides[0], kRaysSide * test.outer, 2);
        EXPECT_NEAR(sides[1], kRaysSide * test.inner, 2);
        EXPECT_LE(largest[0], kRaysSide * test.outer + 2) << "on the way";
        EXPECT_LE(largest[1], kRaysSide * test.inner + 2) << "on the way";
        popup->removeFromParent();
        wait(0.1f);
    }
}

// A machine's own banners and results stand on a panel in its look, as the popups that all machines share do
// on it: its face, its frame's rim and its family's ornament at each corner.
TEST_F(FeatureResultTest, AThemedPanelStandsInItsMachinesLook) {
    const struct {
        const char* key;
        const char* layout;
        const char* corners;
    } cases[] = {
        {"OrchardNew", "Sample_FreeSpinStart", "Orchard_popup_corners_rosette.png"},
        {"ViziRirid", "Socre_ViziRirid_FreeSpinStart", "Orchard_popup_corners_ring.png"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.layout);
        ASSERT_TRUE(openMachine(test.key));
        engine::Node* panel = showOnRoot(
            CustomFreeSpinLayer::create(&screen(), test.layout, CustomFreeSpinLayer::kClassName, false));
        ASSERT_TRUE(panel);
        const auto layers = findAll<engine::NineSlice>({}, panel);
        EXPECT_TRUE(std::ranges::any_of(
            layers, [&](const engine::NineSlice* layer) { return layer->picture().name == test.corners; }));
        panel->removeFromParent();
        screen().unscheduleAll();
    }
}

// Each family celebrates in its own way: behind the ribbon a crest in the shape of the family's cabinet,
// tinted to the machine's frame, over the family's own light (none, a fan, a ring or a star); its figures
// laid out as its own (three over the ribbon, one alone, five fanned, or two large beside the amount); the
// family's ornament at the corners of the ribbon's plate; and over the coins its own shower, the machine's
// symbols or its family's petals, sparks, bubbles, confetti or stars, or what falls or flies in its scene
// (snow, hearts, bats), which starts with the coins. A machine whose content gives none keeps the stock
// ribbon and coins alone.
TEST_F(FeatureResultTest, BigWinsCelebrateInTheirFamilysOwnWay) {
    struct Case {
        const char* key;
        const char* crest;
        const char* shower;  ///< The picture that its first emitter throws, or empty for its own symbols.
        const char* light;   ///< What shines behind its crest, or empty for nothing.
        std::size_t figures; ///< The pictures that its crown stands, the heap of coins among them.
        bool flanking;       ///< Whether two of them stand beside the amount.
        const char* corners; ///< The ornament at the corners of its plate.
    };
    const Case cases[] = {
        {"OrchardNew", "Orchard_win_crest_arched_plain.png", "", "", 4, false, "rosette"},
        {"Candy", "Orchard_win_crest_domed_plain.png", "bubble", "Orchard_win_rays_halo.png", 2, false,
         "drop"},
        {"War", "Orchard_win_crest_shouldered_plain.png", "sparkle", "Orchard_win_rays_spikes.png", 5, false,
         "crown"},
        {"ViziRirid", "Orchard_win_crest_towered_plain.png", "", "Orchard_win_rays_halo.png", 4, true,
         "ring"},
        {"Eskimo", "Orchard_win_crest_stepped_plain.png", "snowflake", "Orchard_win_rays_halo.png", 4, false,
         "rosette"},
        {"Vuvuzedoruzur", "Orchard_win_crest_peaked_plain.png", "star", "Orchard_win_rays_fan.png", 4, true,
         "clover"},
        {"ZozoVore", "Orchard_win_crest_box_marquee.png", "confetti", "Orchard_win_rays_fan.png", 5, false,
         "diamond"},
        {"RazovoZuved", "Orchard_win_crest_box_ticket.png", "petal", "Orchard_win_rays_spikes.png", 2, false,
         "spark"},
        {"RidEzore", "Orchard_win_crest_towered_plain.png", "heart", "Orchard_win_rays_halo.png", 4, true,
         "ring"},
        {"Ghost", "Orchard_win_crest_box_scroll.png", "emoji", "Orchard_win_rays_spikes.png", 4, true,
         "crescent"},
        {"NoSuchMachine", "", "", "", 0, false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        const bool ownLook = *test.crest != 0;
        if (ownLook) {
            ASSERT_TRUE(openMachine(test.key));
        } else {
            actAs(test.key);
        }
        gameState().setBigOrMegaWinNum(90'000);
        holdQueue();
        engine::Node* popup = showOnRoot(BigAndMegaLayer::create(&screen(), EFFECT_BIGWIN));
        ASSERT_TRUE(popup);
        engine::Node* crest = find("machine_crest", popup);
        engine::Node* crown = find("machine_crown", popup);
        engine::Node* shower = find("machine_shower", popup);
        ASSERT_TRUE(crest && crown && shower);
        EXPECT_TRUE(findAll<engine::Particles>({}, shower).empty()) << "before the coins";
        wait(1.5f);
        const bool lit = *test.light != 0;
        const auto pictures = findAll<engine::Sprite>({}, crest);
        ASSERT_EQ(pictures.size(), ownLook ? 2u + lit : 0u);
        if (ownLook) {
            // The light stands behind the crest, the crest's field behind its studs.
            const engine::Sprite* field = pictures[lit];
            EXPECT_EQ(field->pictureName(), test.crest);
            EXPECT_NE(field->color(), engine::Color()) << "tinted to the machine's metal";
            if (lit) {
                EXPECT_EQ(pictures.front()->pictureName(), test.light);
                EXPECT_NE(pictures.front()->color(), engine::Color()) << "tinted to the machine's light";
            }
            const auto figures = findAll<engine::Sprite>({}, crown->children().back().get());
            EXPECT_EQ(figures.size(), test.figures);
            const engine::Node* amount = find("machine_amount", popup);
            ASSERT_TRUE(amount);
            // The amount's frame is the stock ring, centred on the place as the machine's rim over it is.
            ASSERT_FALSE(amount->children().empty());
            const float halfAmount = amount->children().front()->size().width / 2;
            const auto beside =
                std::count_if(figures.begin(), figures.end(), [&](const engine::Sprite* figure) {
                    return std::abs(figure->positionIn(amount).x) > halfAmount;
                });
            EXPECT_EQ(beside, test.flanking ? 2 : 0) << "figures beside the amount";
            const engine::Node* plate = find("machine_plate", popup);
            ASSERT_TRUE(plate && plate->childCount() == 1);
            const auto layers = findAll<engine::NineSlice>({}, plate->children().front().get());
            EXPECT_TRUE(std::ranges::any_of(layers, [&](const engine::NineSlice* layer) {
                return layer->picture().name == fmt::format("Orchard_popup_corners_{}.png", test.corners);
            })) << test.corners;
        }
        const auto emitters = findAll<engine::Particles>({}, shower);
        EXPECT_EQ(emitters.empty(), !ownLook);
        int falling = 0;
        for (const engine::Particles* emitter : emitters) {
            EXPECT_TRUE(emitter->fileName().starts_with(std::string(test.key) + "_win_shower"))
                << emitter->fileName();
            falling += emitter->particleCount();
        }
        EXPECT_EQ(falling > 0, ownLook) << "showering";
        if (!emitters.empty()) {
            const std::string& texture = emitters.front()->style().texture->name();
            if (*test.shower) {
                EXPECT_NE(texture.find(test.shower), std::string::npos) << texture;
            } else {
                EXPECT_NE(texture.find("tile_"), std::string::npos) << "its own symbols: " << texture;
            }
        }
        popup->removeFromParent();
        wait(0.1f);
    }
}

// The offer that a result's RESPIN opens stands in the machine's face as the result does; opened from a sale
// button, in the lobby as on a machine, it keeps the stock panel.
TEST_F(FeatureResultTest, TheRespinOfferFromAResultWearsTheResultsFace) {
    RespinBuyLayer::openSaleWindow();
    for (const auto type :
         {RespinBuyLayer::AppearType::FromResult, RespinBuyLayer::AppearType::FromSaleButton}) {
        const bool fromResult = type == RespinBuyLayer::AppearType::FromResult;
        SCOPED_TRACE(fromResult ? "from a result" : "from a sale button");
        RespinBuyLayer* popup = RespinBuyLayer::open(&rootLayer(), type);
        ASSERT_TRUE(popup);
        wait(0.5f);
        engine::Node* face = find("machine_face", popup);
        ASSERT_TRUE(face);
        ASSERT_EQ(face->childCount(), fromResult ? 1 : 0);
        const engine::Rect panel = find("panel", popup)->worldBounds();
        if (fromResult) {
            for (const auto& layer : face->children().front()->children()) {
                EXPECT_EQ(layer->worldBounds(), panel);
            }
        }
        popup->removeFromParent();
        wait(0.1f);
    }
}

// The wheel of a machine's own win, and the offer of a spin on it, stand in the machine's face as its results
// do; a bought record's and a tournament prize's keep the stock.
TEST_F(FeatureResultTest, TheWheelOfAMachinesWinAndItsOfferWearTheMachinesFace) {
    const auto expectDressed = [this](engine::Node* popup, const char* panel, bool dressed) {
        engine::Node* face = find("machine_face", popup);
        ASSERT_TRUE(face);
        ASSERT_EQ(face->childCount(), dressed ? 1 : 0);
        const engine::Rect room = find(panel, popup)->worldBounds();
        if (dressed) {
            for (const auto& layer : face->children().front()->children()) {
                EXPECT_EQ(layer->worldBounds(), room);
            }
        }
    };
    for (const auto kind : {NODE_ROULETTE_TYPE::BigWin, NODE_ROULETTE_TYPE::BonusGame,
                            NODE_ROULETTE_TYPE::RewardRecord, NODE_ROULETTE_TYPE::Tournament}) {
        const bool dressed = kind == NODE_ROULETTE_TYPE::BigWin || kind == NODE_ROULETTE_TYPE::BonusGame;
        SCOPED_TRACE(testing::Message() << "wheel kind " << static_cast<int>(kind));
        holdQueue();
        engine::Node* wheel = BigWinEnhance::open(&rootLayer(), &screen(), kind, 90'000);
        ASSERT_TRUE(wheel);
        wait(0.5f);
        expectDressed(wheel, "machine_face", dressed);
        // The wheel itself: the machine's colours on the face that turns under the factors, and its frame's
        // metal round it, where every machine turned the stock five colours in a gold rim.
        for (const char* place : {"machine_wheel", "machine_rim"}) {
            SCOPED_TRACE(place);
            engine::Node* held = find(place, wheel);
            ASSERT_TRUE(held);
            ASSERT_EQ(held->childCount(), dressed ? 2u : 1u);
            EXPECT_EQ(held->children().front()->isVisible(), !dressed) << "the stock picture";
        }
        const engine::Node* turns = find("node_bigwin", wheel);
        const engine::Node* up = find("machine_wheel", wheel);
        while (up && up != turns) {
            up = up->parent();
        }
        EXPECT_TRUE(turns && up == turns) << "the face turns with the factors";
        if (dressed) {
            std::set<std::tuple<int, int, int>> tints;
            for (const engine::Sprite* wedge : findAll<engine::Sprite>({}, find("machine_wheel", wheel))) {
                if (wedge->isShown() && wedge->pictureName() == "Orchard_wheel_wedge.png") {
                    tints.insert({wedge->color().r, wedge->color().g, wedge->color().b});
                }
            }
            EXPECT_EQ(tints.size(), 4u) << "the segments turn about the machine's four colours";
        }
        gameState().wheels.enhanceBuyType = kind;
        gameState().wheels.offeredCoins = 90'000;
        engine::Node* offer = BigWinBuyLayer::open(wheel);
        ASSERT_TRUE(offer);
        wait(0.5f);
        expectDressed(offer, "panel", dressed);
        wheel->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(FeatureResultTest, TheRepeatResultMarksAndPaysTheLargerWin) {
    struct Case {
        std::int64_t first, second;
        const char* timeline;
    };
    for (const Case& round : {Case{29, 7, "respin_one"},
                              {7, 9'000, "respin_two"},
                              {500, 500, "respin_one"},
                              {0, 0, "respin_one"}}) {
        const std::int64_t before = coins();
        setRoundWins(round.first, round.second);
        FreespinOver* popup = showOnRoot(FreespinOver::create(&screen(), FreespinOver::Kind::Repeat));
        ASSERT_TRUE(waitUntil([&] { return find("remenu")->isShown(); }, 5)) << round.first;
        EXPECT_EQ(popup->lastTimeline(), round.timeline);
        ASSERT_TRUE(tapMember("remenu") && waitUntil([&] { return !find<FreespinOver>(); }));
        EXPECT_EQ(savedCoins(), before + std::max(round.first, round.second));
    }
}

TEST_F(FeatureResultTest, EveryOtherRoundResultPaysOnceAndLeavesNothingForTheNextLaunch) {
    const std::function<engine::Node*()> popups[] = {
        [] { return CustomFreeSpinOverLayer::create(&screen(), "Sample_FreeSpinOver"); },
        [] { return FreespinOver::create(&screen(), FreespinOver::Kind::Single); },
        [] { return RespinLayer::create(&screen()); },
    };
    for (const auto& create : popups) {
        const std::int64_t before = coins();
        setRoundWins(4'000, 0);
        holdQueue();
        showOnRoot(create());
        const auto pressEveryFrame = [&] {
            tapLabel("COLLECT") || tapLabel("CONTINUE");
            return screen().spinState().areGatesOpen();
        };
        ASSERT_TRUE(waitUntil(pressEveryFrame)) << describe();
        EXPECT_EQ(coins(), before + 4'000);
        EXPECT_EQ(savedCoins(), coins());
        EXPECT_EQ(unpaidWin(), 0);
    }
}

// A round's win always shows one COLLECT that pays it: beside a video on offer, where the collect button
// gives way to the video, the close under it says COLLECT; without a video the collect button stands alone.
TEST_F(FeatureResultTest, TheFreeSpinsWinShowsOneCollectThatPaysItWithOrWithoutAVideoOnOffer) {
    for (const bool video : {true, false}) {
        const std::int64_t before = coins();
        showRoundWin(4'000, video);
        EXPECT_EQ(shows("DOUBLE IT"), video);
        EXPECT_EQ(std::ranges::count(texts(), "COLLECT"), 1) << video << describe();
        ASSERT_TRUE(tapLabel("COLLECT")) << video;
        ASSERT_TRUE(waitUntil([&] { return !find<RewardFreespinOver>(); })) << video;
        EXPECT_EQ(coins(), before + 4'000) << video;
        EXPECT_EQ(savedCoins(), coins());
    }
}

// Once the player has bought anything no video is offered, and the collect stands alone over RESPIN: midway
// between the win and RESPIN, where in the middle of the room of the video's button and the close under it it
// left a gap over RESPIN, as if a button were missing. After a video RESPIN goes, and the collect keeps its
// place in the middle of that room, under the win as the pair stood.
TEST_F(FeatureResultTest, ACollectAloneOverRespinStandsMidwayBetweenTheWinAndRespin) {
    settings().setBool(Purchases::kBoughtSomethingKey, true);
    showRoundWin(4'000, true);
    EXPECT_FALSE(shows("DOUBLE IT")) << "a video after a purchase";
    auto* popup = find<RewardFreespinOver>();
    ASSERT_TRUE(popup);
    const engine::Node* collect = find<engine::Node>("item_collect", popup);
    const engine::Node* respinMenu = find<engine::Node>("remenu", popup);
    const engine::Node* win = find<engine::Node>("lab_coin", popup);
    ASSERT_TRUE(collect && respinMenu && !respinMenu->children().empty() && win && win->parent());
    float wellFoot = win->parent()->worldPosition().y;
    for (const auto& part : win->parent()->children()) {
        wellFoot = std::min(wellFoot, part->worldBounds().minY());
    }
    const engine::Rect button = collect->worldBounds();
    const float above = wellFoot - button.maxY();
    const float below = button.minY() - respinMenu->children().front()->worldBounds().maxY();
    EXPECT_GT(below, 0) << "the collect stands clear of RESPIN";
    EXPECT_NEAR(above, below, 2) << "points over and under the collect";
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([&] { return !find<RewardFreespinOver>(); }));

    settings().setBool(Purchases::kBoughtSomethingKey, false);
    showRoundWin(4'000, true);
    const engine::Vec2 pair = find<engine::Node>("item_claim")->worldBounds().center();
    const float pairFoot = find<engine::Node>("item_close")->worldBounds().minY();
    ASSERT_TRUE(tapLabel("DOUBLE IT"));
    platform.finishVideo();
    ASSERT_TRUE(waitUntil([&] { return shows("8,000"); }, 5)) << describe();
    EXPECT_FALSE(find<engine::Node>("remenuNode")->isVisible());
    const engine::Rect alone = find<engine::Node>("item_collect")->worldBounds();
    EXPECT_LT(alone.maxY(), pair.y + 40) << "the collect stands under the win, in the pair's room";
    EXPECT_GT(alone.minY(), pairFoot) << "the collect stands in the pair's room";
}

// A free spins' win that a watched video has doubled is owed doubled until its collect, which pays it once: a
// game ended in between pays the double once at the next start, and nothing is left owed after either.
TEST_F(FeatureResultTest, AFreeSpinsWinDoubledByAVideoIsOwedDoubledUntilItIsCollected) {
    for (const bool killed : {false, true}) {
        const std::int64_t before = coins();
        showRoundWin(4'000, true);
        ASSERT_TRUE(tapLabel("DOUBLE IT")) << killed;
        platform.finishVideo();
        ASSERT_TRUE(waitUntil([&] { return shows("8,000"); }, 5)) << describe();
        EXPECT_EQ(unpaidWin(), 8'000) << killed;
        if (killed) {
            kill();
            ASSERT_TRUE(openMachine("OrchardNew"));
        } else {
            wait(1); // past the guard of the press on the video
            ASSERT_TRUE(tapLabel("COLLECT"));
            ASSERT_TRUE(waitUntil([&] { return !find<RewardFreespinOver>(); }));
        }
        EXPECT_EQ(coins(), before + 8'000) << killed;
        EXPECT_EQ(savedCoins(), coins()) << killed;
        EXPECT_EQ(unpaidWin(), 0) << killed;
    }
}

// The face of the shared popups' panel takes the machine's colour, the line inlaid round it, its family's
// ornaments at the line's corners and its rim the material of the machine's reels' frame, each stretched over
// the whole panel; a machine framed in the stock gold wears them in gold.
using PopupRimTest = FeatureTest;

TEST_F(PopupRimTest, ThePanelWearsTheMachinesFrameInlaidRoundItsFace) {
    constexpr std::size_t kLayers = 4; // The face, the inlaid line, the corners' ornaments, the rim.
    for (const char* key : {kPlainMachine, "OrchardNew"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(openMachine(key));
        engine::Node* popup = FreeSpinLayer::create();
        ASSERT_TRUE(popup);
        rootLayer().addChild(popup);
        wait(0.5f);
        engine::Node* place = find("machine_face", popup);
        ASSERT_TRUE(place && place->childCount() == 1);
        const engine::Node* look = place->children().front().get();
        ASSERT_EQ(look->childCount(), kLayers);
        const engine::Rect panel = find("panel", popup)->worldBounds();
        for (const auto& layer : look->children()) {
            EXPECT_EQ(layer->worldBounds(), panel);
        }
        popup->removeFromParent();
    }
}

// While the round may be played again, the FREE SPINS WIN window is one longer panel in the machine's face,
// the offer in its foot: its top and sides are the window's own and it is laid over the window's face, so
// that no rim of the window's crosses it. The offer's button and words stand under the window's buttons and
// inside the longer panel, and all of it on the screen and above the bottom bar, at the design size and in a
// narrower window.
using RespinOfferPanelTest = FeatureTest;

TEST_F(RespinOfferPanelTest, LengthensTheWindowInTheMachinesFace) {
    struct Case {
        const char* key;
        engine::Size window;
    };
    // The plain machine, and Thunder Coins in its own look on its link screen.
    for (const auto& [key, window] :
         {Case{"OrchardNew", engine::kDesignSize}, Case{"OrchardNew", {1024, 768}},
          Case{"ViziRirid", engine::kDesignSize}, Case{"ViziRirid", {1024, 768}}}) {
        SCOPED_TRACE(fmt::format("{} at {}", key, window.width));
        options.window = window;
        ASSERT_TRUE(openMachine(key));
        gameState().cleanLastWin();
        gameState().addLastWin(4'000);
        screen().spinState().m_bEffectCallBackOver = false;
        engine::Node* popup = RewardFreespinOver::create(&screen());
        ASSERT_TRUE(popup);
        rootLayer().addChild(popup);
        wait(1);
        engine::Node* offer = find("remenuNode", popup);
        const engine::Node* panel = find("panel", popup);
        ASSERT_TRUE(offer && panel);
        ASSERT_TRUE(offer->isShown());
        const engine::Rect frame = panel->worldBounds();
        const engine::Rect longer = find("longer_panel", offer)->worldBounds();
        EXPECT_FLOAT_EQ(longer.minX(), frame.minX());
        EXPECT_FLOAT_EQ(longer.maxX(), frame.maxX());
        EXPECT_FLOAT_EQ(longer.maxY(), frame.maxY());
        EXPECT_LT(longer.minY(), frame.minY());
        // Over the window's own face, so that its lower rim is hidden, and under the window's buttons.
        engine::Node* windowFace = find("machine_face", popup);
        ASSERT_TRUE(windowFace && windowFace->parent() == offer->parent());
        const auto& layers = offer->parent()->children();
        const auto at = [&](const engine::Node* node) {
            while (node && node->parent() != offer->parent()) {
                node = node->parent();
            }
            return std::ranges::find_if(layers, [&](const auto& layer) { return layer.get() == node; }) -
                   layers.begin();
        };
        const engine::Node* buttonsNode = find("menuNode", popup);
        EXPECT_GT(at(offer), at(windowFace));
        EXPECT_LT(at(offer), at(buttonsNode));
        const engine::Rect buttons = buttonsNode->worldBounds();
        for (const char* part : {"RESPIN", "Play the round again and keep the better win."}) {
            const engine::Node* shown = findLabel(part);
            ASSERT_TRUE(shown) << part;
            const engine::Rect words = shown->worldBounds();
            EXPECT_LT(words.maxY(), buttons.minY()) << part << " stands over the window's buttons";
            EXPECT_GT(words.minY(), longer.minY()) << part;
            EXPECT_GT(words.minX(), longer.minX()) << part;
            EXPECT_LT(words.maxX(), longer.maxX()) << part;
        }
        EXPECT_GE(longer.minY(), 0) << "off the screen's foot";
        // Nor does it reach over the bottom bar, whose WIN box shows the same win beneath it, and the window
        // stands under the top bar.
        const float bar = screen().nodes().m_spriteMiddleBg->worldBounds().maxY();
        EXPECT_GE(longer.minY(), bar) << "over the bottom bar, whose top is at " << bar;
        const float top = screen().nodes().m_spriteShotTop->worldBounds().minY();
        EXPECT_LE(frame.maxY(), top) << "over the top bar, whose foot is at " << top;
        engine::Node* face = find("respin_face", offer);
        ASSERT_TRUE(face);
        ASSERT_EQ(face->childCount(), 1U) << "the machine's face";
        EXPECT_EQ(face->children().front()->worldBounds(), longer);
        popup->removeFromParent();
    }
}

TEST_F(FeatureResultTest, TheRespinResultCountsSmallWinsAndATouchInItsPauseStands) {
    holdQueue();
    showOnRoot(CustomRespinOverLayer::create(&screen()))->setWinCoin(31);
    ASSERT_TRUE(waitUntil([&] { return find<engine::Menu>("menu")->isEnabled(); }, 3));
    EXPECT_EQ(textOf("labWinCoin"), "31");
    ASSERT_TRUE(tapMember("menu") && waitUntilIdle());
    wait(1);

    CustomRespinOverLayer* paused = CustomRespinOverLayer::create(&screen());
    actAs("VevivOzovivezu");
    showOnRoot(paused)->setWinCoin(64'000);
    wait(1);
    EXPECT_EQ(textOf("labWinCoin"), "0");
    tap(engine::screenCenter());
    EXPECT_FALSE(waitUntil([&] { return textOf("labWinCoin") != "64,000"; }, 3));
}

TEST_F(FeatureResultTest, TheRespinWinBannerSaysOnceThatItHasClosed) {
    int closed = 0;
    screen().observe(FeatureMessage::kRespinWinClosed, [&] { ++closed; });
    for (const char* key : {"OrchardNew", "Vuzid"}) {
        actAs(key);
        showOnRoot(CustomRespinWinLayer::create(&screen(), "Sample_ReSpinOver"))->setWinNum(1'000'000'000);
        EXPECT_FLOAT_EQ(find("winnum")->scale(), levelKey() == "Vuzid" ? 0.8f : 1);
        wait(0.5f);
        EXPECT_TRUE(waitUntil([&] { return tapLabel("COLLECT"), !find<CustomRespinWinLayer>(); }));
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(FeatureResultTest, AThemedBannerEntersTheRoundUnlessItsScreenDoes) {
    struct Case {
        const char* key;
        bool addsSpins, closesItself, enters;
    };
    for (const Case& banner : {Case{"RuzeZirur", false, false, true},
                               {"ViziRirid", false, false, true},
                               {"ViziRirid", true, false, false},
                               {"RavEzeR", false, false, false},
                               {"DodAzezar", false, true, true},
                               {"RorovadArurozav", false, true, false},
                               {"DoriVezi", false, true, true}}) {
        actAs(banner.key);
        gameState().setCurrSpinMode(SPIN_MODE::Normal);
        showOnRoot(CustomFreeSpinLayer::create(&screen(), "Sample_FreeSpinStart",
                                               CustomFreeSpinLayer::kClassName, banner.closesItself))
            ->setIsAddTimes(banner.addsSpins);
        // Past the sample's opening, while its beams open out (0.6 s): one that closes itself is gone.
        wait(0.8f);
        EXPECT_EQ(tapLabel("START"), !banner.closesItself) << banner.key;
        ASSERT_TRUE(waitUntil([&] { return !find<CustomFreeSpinLayer>(); }, 1)) << banner.key;
        EXPECT_EQ(isFreeSpinning(), banner.enters) << banner.key;
        screen().unscheduleAll();
    }
}

// An announcement comes and goes over the reels of a win: whole from its first frame to its last, where it
// faded in and out and, half clear over the lit cells, read as a pale strip.
TEST_F(FeatureResultTest, TheAnnouncementsAreNeverHalfClear) {
    for (const char* name : {"Orchard_BonusGame", "JackpotBonus"}) {
        engine::Node* banner = engine::loadLayout(name);
        ASSERT_TRUE(banner) << name;
        rootLayer().addChild(banner);
        int shown = 0;
        for (int frame = 0; frame < 4 * 60 && banner->parent(); ++frame) {
            for (engine::Node* part : findAll({}, banner)) {
                if (part->parent() == banner && !dynamic_cast<engine::ColorLayer*>(part) && part->isShown() &&
                    part->scaleX() > 0.05f) {
                    ++shown;
                    EXPECT_EQ(part->opacity(), 255) << name << " at frame " << frame;
                }
            }
            step();
        }
        EXPECT_GT(shown, 60) << name;
        banner->removeFromParent();
    }
}

TEST_F(FeatureResultTest, TheSaleButtonsOfferKeepsItsPackageAndBuysTimeWithoutARound) {
    RespinBuyLayer::openSaleWindow();
    RespinBuyLayer::open(&rootLayer());
    const std::string offered = textOf("buyCoinNum");
    const int tier = settings().getInt(Purchases::kSaleBuyTypeKey);
    const std::int64_t goods = gameState().getInappInfo(Purchases::getBuyType(tier)).amount * 330 / 100;
    EXPECT_EQ(offered, DataCenter::changeNumToString(goods)) << "a first purchase";
    skipTime(16 * 60);
    EXPECT_TRUE(waitUntil([&] { return !find<RespinBuyLayer>(); }, 2)) << "its window is over";

    const std::int64_t before = coins();
    DataCenter::setSaleTime();
    DataCenter::setRepeatTime(600);
    DataCenter::setIsBuyRepeat(true);
    RespinBuyLayer::open(&rootLayer());
    EXPECT_EQ(textOf("buyCoinNum"), offered);
    wait(1);
    ASSERT_TRUE(tapMember("menu_btn", 2));
    platform.finishPurchase();
    wait(2);
    EXPECT_EQ(savedCoins(), before + goods);
    EXPECT_NEAR(static_cast<double>(DataCenter::getRepeatTime()), 4200, 5);
    EXPECT_FALSE(DataCenter::getIsFSSale());
    EXPECT_FALSE(isFreeSpinning());
}

} // namespace

// The crown over a big win's ribbon, the machine's best symbols among the coins, stood with its top under
// the top bar on a wide window. It keeps below the bar all the way up its bob, on a wide window and a
// narrow one, and so does the stock crown.
TEST_F(FeatureResultTest, ABigWinsCrownStandsBelowTheTopBar) {
    // The stock crown, and a machine of each way that a family stands its figures: three over the ribbon, one
    // alone, five fanned, and two beside the amount with the third over the ribbon.
    const std::pair<const char*, const char*> looks[] = {{"OrchardNew", "NoSuchMachine"},
                                                         {"OrchardNew", "OrchardNew"},
                                                         {"Candy", "Candy"},
                                                         {"War", "War"},
                                                         {"ViziRirid", "ViziRirid"}};
    for (const int width : {1370, 1024}) {
        for (const auto& [machine, look] : looks) {
            SCOPED_TRACE(testing::Message() << width << " " << look);
            quit();
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(machine));
            actAs(look);
            // The bar itself, without the tournament's box that hangs from it.
            const engine::Node* bar = find("shot_top", find<GameSceneTopUI>());
            ASSERT_TRUE(bar);
            gameState().setBigOrMegaWinNum(90'000);
            holdQueue();
            engine::Node* popup = showOnRoot(BigAndMegaLayer::create(&screen(), EFFECT_MEGAWIN));
            ASSERT_TRUE(popup);
            const engine::Node* crown = find("machine_crown", popup);
            ASSERT_TRUE(crown);
            float top = 0;
            for (int step = 0; step < 80; ++step) {
                wait(0.05f);
                const auto drawn = engine::drawnArea(crown);
                ASSERT_TRUE(drawn);
                top = std::max(top, drawn->maxY());
            }
            EXPECT_LE(top, bar->worldBounds().minY()) << "the crown reaches up to " << top;
            popup->removeFromParent();
        }
    }
}
