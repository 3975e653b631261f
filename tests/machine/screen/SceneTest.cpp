#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/CCShake.h"
#include "machine/screen/CircleBy.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/WindowFit.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "machine/screen/progress/DownModeProgressNode.h"
#include "machine/screen/progress/MoveProgressNode.h"
#include "rewards/MultipRotaryLayer.h"
#include "rewards/Privileges.h"
#include "rewards/SpecialPrivilegeLayer.h"
#include "store/NoCoinProcessManager.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "util/SceneManage.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

using namespace machine;

namespace {

using MachineSceneTest = MachineTest;

TEST_F(MachineSceneTest, TheReelsFitBetweenTheBarsOfAnyWindow) {
    for (const int width : {1024, 1138, 1229, 1370, 1792}) {
        options.window = {width, 768};
        ASSERT_TRUE(openMachine());
        const ScreenNodes& nodes = screen().nodes();
        const engine::Rect frame = nodes.m_spriteInvalidReel->worldBounds();
        EXPECT_GE(frame.minX(), 0) << width;
        EXPECT_LE(frame.maxY(), nodes.m_spriteShotTop->worldBounds().minY()) << width;
        EXPECT_GE(frame.minY(), nodes.m_spriteMiddleBg->worldBounds().maxY()) << width;

        const engine::Vec2 corner = screen().toWorld(reelConfig().getSelValidSymbolData(2, 4).position);
        const engine::Vec2 inNpcLayer = screen().getSymbolMatrixPosChangeNpcLayerPos(2, 4);
        EXPECT_LT(corner.distanceTo(screen().getNpcLayer()->toWorld(inNpcLayer)), 0.5f) << width;
        quit();
    }
}

TEST_F(MachineSceneTest, ANarrowWindowDrawsEachMachineAtItsOwnScaleAndOneSitsLower) {
    struct Case {
        int width;
        const char* key;
        float scale; ///< 0 for the one that fits the reels between the bars.
        float lowered;
        bool inPack = false; ///< Opened on its own screen; the plain one's stands in for the others.
    };
    const Case cases[] = {
        {1024, kPlainMachine, 0.845f, 0}, {1024, "Vuzid", 0.65f, 0, true},
        {1136, "DoriVezi", 0.9f, 0},      {1370, kPlainMachine, 0, 0},
        {1370, "Vuzid", 0, 0, true},      {1370, "ZivoRivoveVizidAzizo", 0, 10, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", test.key, test.width));
        options.window = {test.width, 768};
        if (test.inPack) {
            ASSERT_TRUE(openMachine(test.key));
        } else {
            ASSERT_TRUE(openMachine());
            gameState().setCurrLevelCsvName(test.key);
            engine::director().replaceScene(GameScene::createScene());
            step();
        }
        const GameScene& scene = *GameScene::Instance();
        const LevelBgLayer& root = rootLayer();
        const float expected =
            test.scale > 0 ? test.scale : root.machineAreaHeight() / screen().getReelHeight();
        EXPECT_FLOAT_EQ(scene.reelScale(), expected);
        EXPECT_FLOAT_EQ(screen().scale(), expected);
        EXPECT_FLOAT_EQ(screen().y(), root.machinePosY() - test.lowered);
        quit();
    }
}

// The characters of a theme's world beside the frame reach further out than its posts: a narrow window keeps
// the scale that every machine takes there and fits them instead, whole inside the window and no nearer the
// reels.
TEST_F(MachineSceneTest, CharactersBesideTheFrameStandWholeInAnyWindowAtTheUsualScale) {
    // The two before the last seven stand a lit board of their figures at each side, Frost Crown a torch, the
    // four after it a pair of wings (Canyon Wings' eagle's, Big Top Bonanza's, Sleigh Bells' and Pearl
    // Dragon's), and the last two a torch (Tiger Trail's, Sands of Time's), which a narrow window's edges cut
    // through. Wings stay raised at the frame's shoulders where they shrink, where they sank towards its
    // foot; wings and torches go a little behind the frame's posts first, and keep more of their size, where
    // the wings shrank to three fifths. The characters on their feet and the boards stand clear of the posts,
    // where a narrow window set a camel's head or a pig's snout over one; the ore carts run in under the rim.
    const char* const machines[] = {"Zuvezur", "ZUZURE",    "VovivuzidAri", "Rizozur",  "Zaraz",
                                    "Zevo",    "Stoneage",  "Thor",         "Dragon",   "QDragon",
                                    "Zezi",    "DodAzezar", "NewYear",      "Vavevo",   "RovozaRedizeVuva",
                                    "Eagle",   "Vuzod",     "Christmas",    "CnDragon", "Jungle",
                                    "Egpyt",   "RiVedidir"};
    for (const int width : {1024, 1370}) {
        for (const char* key : machines) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            const float usual =
                width <= 1136 ? 0.845f : rootLayer().machineAreaHeight() / screen().getReelHeight();
            EXPECT_FLOAT_EQ(GameScene::Instance()->reelScale(), usual);

            const auto& reels = screen().nodes().m_spriteReelUnit;
            const float reelsLeft = reels.front()->worldBounds().minX();
            const float reelsRight = reels[reelConfig().getReelColumnNum() - 1]->worldBounds().maxX();
            std::vector<engine::Node*> characters = findAll<engine::Node>("machine_character");
            const std::vector<engine::Node*> wings = findAll<engine::Node>("machine_wings");
            const std::vector<engine::Node*> behind = findAll<engine::Node>("machine_behind");
            characters.insert(characters.end(), wings.begin(), wings.end());
            characters.insert(characters.end(), behind.begin(), behind.end());
            // Alien Acres' saucer stands at the window's right edge with the cow rising in its beam, in the
            // place of the cow that stood beside the frame; Red Hood Woods' cottage stands there in the place
            // of a second wolf, where its wood showed none.
            const bool alone = std::string_view(key) == "Zaraz" || std::string_view(key) == "RiVedidir";
            ASSERT_EQ(characters.size(), alone ? 1u : 2u);
            const engine::Rect frame = screen().nodes().m_spriteInvalidReel->worldBounds();
            const std::vector<engine::Node*> posts = findAll<engine::Node>("machine_post");
            ASSERT_EQ(posts.size(), 2u);
            for (const engine::Node* character : characters) {
                const engine::Rect drawn = character->worldBounds();
                if (character->name() == "machine_character" && std::string_view(key) != "Zuvezur") {
                    for (const engine::Node* post : posts) {
                        const engine::Rect beside = post->worldBounds();
                        EXPECT_TRUE(drawn.minX() >= beside.maxX() - 0.5f ||
                                    drawn.maxX() <= beside.minX() + 0.5f)
                            << "over a post";
                    }
                }
                if (!wings.empty()) {
                    EXPECT_NEAR(drawn.maxY(), frame.maxY(), 0.1f * frame.size.height)
                        << "not at the shoulders";
                }
                EXPECT_GE(drawn.minX(), 0);
                EXPECT_LE(drawn.maxX(), static_cast<float>(width));
                // Fitted, it is not a speck beside the reels; one that may go behind the posts keeps more.
                const float kept = wings.empty() && behind.empty() ? 0.6f : 0.75f;
                EXPECT_GE(drawn.size.width, kept * usual * character->size().width);
                if (drawn.center().x > width / 2.0f) {
                    EXPECT_GE(drawn.minX(), reelsRight - 0.5f) << "over the reels";
                    // One on its feet keeps clear of the privileges' fold button where the window leaves
                    // the room, as the design's does (a rook, a camel and a koala stood under it).
                    if (wings.empty() && width == 1370) {
                        EXPECT_LE(drawn.maxX(), width - kFoldButtonRoom + 0.5f) << "under the fold button";
                    }
                } else {
                    EXPECT_LE(drawn.maxX(), reelsLeft + 0.5f) << "over the reels";
                }
            }
            quit();
        }
    }
}

// A figure at each side of the frame stands as one of a pair: at the right the privileges' fold button's room
// shrank it, and Crystal Fox's fox at the left stood a quarter larger than its twin at 1370 points. Each
// keeps its feet on the ground and its near edge beside the post.
TEST_F(MachineSceneTest, TheFiguresAtTheFramesTwoSidesStandAtOneSizeInAnyWindow) {
    for (const int width : {1024, 1370}) {
        for (const char* key : {"RarovivIra", "CnDragon", "Stoneage", "Thor"}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            const std::vector<engine::Node*> figures = findAll<engine::Node>("machine_character");
            ASSERT_EQ(figures.size(), 2u);
            std::vector<float> scales;
            std::vector<float> feet;
            for (const engine::Node* figure : figures) {
                const engine::Rect drawn = figure->worldBounds();
                scales.push_back(drawn.size.width / figure->size().width);
                feet.push_back(drawn.minY());
                EXPECT_LE(drawn.maxX(), static_cast<float>(width));
            }
            EXPECT_NEAR(scales[0], scales[1], 0.002f) << "one of them stands larger";
            EXPECT_NEAR(feet[0], feet[1], 0.5f) << "one of them stands higher";
            quit();
        }
    }
}

// Frame Fortune's frame stands larger than the others' on a narrow window, which leaves the lit boards beside
// it a third of their size: there they stand down and the backdrop shows, where two specks of a board stood
// against the posts. The design's window shows them whole.
TEST_F(MachineSceneTest, BoardsThatANarrowWindowWouldLeaveAsSpecksStandDown) {
    for (const auto& [width, shown] : {std::pair{1370, true}, std::pair{1024, false}}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("DoriVezi"));
        const std::vector<engine::Node*> boards = findAll<engine::Node>("machine_character");
        ASSERT_EQ(boards.size(), 2u);
        for (const engine::Node* board : boards) {
            EXPECT_EQ(board->isVisible(), shown);
        }
        quit();
    }
}

// Gold Rush Express' ore carts run in under the frame's rim on their track: on a narrow window each shrinks
// with the same share of itself under the frame, where its near end stayed as far in and the frame cut the
// miner riding the left one.
TEST_F(MachineSceneTest, TheOreCartsKeepTheirShareUnderTheFrameInAnyWindow) {
    std::map<int, std::vector<float>> under; // By window width, the share of each cart behind the frame.
    for (const int width : {1370, 1024}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("Zuvezur"));
        const std::optional<engine::Rect> frame = frameAsDrawn(screen().nodes().m_spriteInvalidReel.get());
        ASSERT_TRUE(frame);
        for (const engine::Node* cart : findAll<engine::Node>("machine_character")) {
            const std::optional<engine::Rect> drawn = engine::drawnArea(cart);
            ASSERT_TRUE(drawn);
            EXPECT_GE(drawn->minX(), 0);
            EXPECT_LE(drawn->maxX(), static_cast<float>(width));
            const float behind = drawn->center().x < width / 2.0f ? drawn->maxX() - frame->minX()
                                                                  : frame->maxX() - drawn->minX();
            EXPECT_GT(behind, 0) << "its near end runs in under the rim";
            under[width].push_back(behind / drawn->size.width);
        }
        quit();
    }
    ASSERT_EQ(under[1370].size(), 2U);
    ASSERT_EQ(under[1024].size(), 2U);
    for (std::size_t cart = 0; cart < 2; ++cart) {
        EXPECT_NEAR(under[1024][cart], under[1370][cart], 0.02f) << "cart " << cart;
    }
}

// Raven Crown's free spins raise the raven's wings over the torches beside its frame, their roots at the
// flames' tips: pinned to the window's edges, they hung 150 points over the torches on a narrow window.
TEST_F(MachineSceneTest, RavenCrownsWingsRiseFromItsTorchesFlamesInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("Ravo"));
        screen().setFsEffectChange();
        wait(0.6f);
        const std::vector<engine::Node*> torches = findAll<engine::Node>(kBehindTheFrameName);
        ASSERT_EQ(torches.size(), 2u);
        for (const char* name : {"wing_left", "wing_right"}) {
            SCOPED_TRACE(name);
            const auto wing = engine::drawnArea(find(name));
            ASSERT_TRUE(wing);
            const bool left = std::string_view(name) == "wing_left";
            const bool firstAtTheLeft = torches[0]->worldBounds().center().x < width / 2.0f;
            const engine::Node* torch = firstAtTheLeft == left ? torches[0] : torches[1];
            const engine::Rect post = torch->worldBounds();
            // The flame burns a little under the middle of the torch's picture, as wide as three fifths of
            // it.
            const float flameTip = post.maxY() - 0.46f * post.size.height + 0.31f * post.size.width;
            EXPECT_NEAR(wing->minY(), flameTip, 0.2f * wing->size.height);
            EXPECT_GT(wing->maxX(), post.minX());
            EXPECT_LT(wing->minX(), post.maxX());
            // Spread outwards, away from the reels.
            EXPECT_EQ(wing->center().x < post.center().x, left);
        }
        quit();
    }
}

// Dragon & Tiger's dragon and tiger stand at the reels' sides, where a narrow window once showed a quarter of
// each.
TEST_F(MachineSceneTest, TheDragonAndTheTigerStandWholeBesideTheFrameInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("ZivoRivoveVizidAzizo"));
        const engine::Node* pair = find("qinglongbaihuNode");
        ASSERT_TRUE(pair);
        ASSERT_EQ(pair->childCount(), 2);
        const engine::Rect frame = screen().nodes().m_spriteInvalidReel->worldBounds();
        // Through a whole breath, at its widest too.
        for (float seconds = 0; seconds < 2; seconds += 0.1f) {
            for (const auto& beast : pair->children()) {
                const auto drawn = engine::drawnArea(beast.get());
                ASSERT_TRUE(drawn);
                EXPECT_GE(drawn->minX(), 0) << seconds;
                EXPECT_LE(drawn->maxX(), static_cast<float>(width)) << seconds;
                EXPECT_TRUE(drawn->maxX() <= frame.minX() || drawn->minX() >= frame.maxX())
                    << drawn->minX() << " to " << drawn->maxX() << " over the frame from " << frame.minX()
                    << " to " << frame.maxX() << " at " << seconds;
            }
            wait(0.1f);
        }
        quit();
    }
}

// Chili Rapids' tournament box, which hangs from the top bar at the window's left, stands clear of the
// frame's posts and the stars that crown them: on a narrow window it lay over the left one's star.
TEST_F(MachineSceneTest, ChiliRapidsTournamentBoxStandsClearOfTheFramesPostsInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("RuvudArav"));
        const engine::Node* box = screen().nodes().m_nodeTournament.get();
        ASSERT_TRUE(box && box->isVisible());
        const auto drawn = engine::drawnArea(box);
        ASSERT_TRUE(drawn);
        const std::vector<engine::Node*> posts = findAll<engine::Node>("machine_post");
        ASSERT_EQ(posts.size(), 2u);
        for (const engine::Node* post : posts) {
            const engine::Rect crowned = post->worldBounds();
            const bool over = drawn->maxX() > crowned.minX() && drawn->minX() < crowned.maxX() &&
                              drawn->maxY() > crowned.minY() && drawn->minY() < crowned.maxY();
            EXPECT_FALSE(over) << "the box reaches " << drawn->maxX() << "; the post stands from "
                               << crowned.minX();
        }
        quit();
    }
}

// Golden Orchard's outer jackpots, the GRAND and the MINI, stand over the frame's corners and its posts,
// clear of them: the posts' apples and the frame's corner knobs show whole under them, where the plates lay
// on the knobs' tops at both widths.
TEST_F(MachineSceneTest, GoldenOrchardsOuterJackpotsStandClearOverTheFramesCornersInAnyWindow) {
    // A post's picture stands a little over its apple's leaf and the frame's corner knob beside it: a plate
    // may come this far under the post's top, in the machine's points, and leave them whole.
    constexpr float kUnderPostTop = 8;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("OrchardNew"));
        const std::vector<engine::Node*> posts = findAll<engine::Node>("machine_post");
        ASSERT_EQ(posts.size(), 2u);
        for (const char* name : {"lab_grand", "lab_mini"}) {
            const auto* label = find<engine::Label>(name);
            ASSERT_TRUE(label && label->parent()) << name;
            const auto plate = engine::drawnArea(label->parent());
            ASSERT_TRUE(plate);
            for (const engine::Node* post : posts) {
                const engine::Rect standing = post->worldBounds();
                const float scale = standing.size.height / post->height();
                if (plate->maxX() < standing.minX() || plate->minX() > standing.maxX()) {
                    continue;
                }
                EXPECT_GE(plate->minY(), standing.maxY() - kUnderPostTop * scale)
                    << name << "'s plate comes down to " << plate->minY() << ", the post's top at "
                    << standing.maxY();
            }
        }
        quit();
    }
}

// Golden Orchard's moon stood under its MINI plate in the widest window: in its piece at the window's edge it
// hangs under the plates that take the corner over the frame, clear of each of them at any width.
TEST_F(MachineSceneTest, GoldenOrchardsMoonHangsClearOfItsJackpotPlatesInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("OrchardNew"));
        const engine::Node* moon = find("scene_at_edge");
        ASSERT_TRUE(moon);
        const engine::Rect hung = moon->worldBounds();
        for (const char* name : {"lab_mini", "lab_minor", "lab_major", "lab_grand"}) {
            const auto* label = find<engine::Label>(name);
            ASSERT_TRUE(label && label->parent()) << name;
            const auto plate = engine::drawnArea(label->parent());
            ASSERT_TRUE(plate);
            const bool over = plate->maxX() > hung.minX() && plate->minX() < hung.maxX() &&
                              plate->maxY() > hung.minY() && plate->minY() < hung.maxY();
            EXPECT_FALSE(over) << name << "'s plate comes down to " << plate->minY() << "; the moon's piece "
                               << "reaches up to " << hung.maxY();
        }
        quit();
    }
}

// Frame Fortune's count stands in the crest at its title's right: where it came down over the frame's top rim
// it covered the rim's lights at the corner.
TEST_F(MachineSceneTest, FrameFortunesCountStandsOverTheFramesRimInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("DoriVezi"));
        const auto* count = find<engine::Label>("currspinnum");
        ASSERT_TRUE(count && count->parent() && !count->parent()->children().empty());
        const engine::Rect plate = count->parent()->children().front()->worldBounds();
        const engine::Rect frame = find<engine::Node>("invalid_reel")->worldBounds();
        const engine::Rect lastReel = find<engine::Node>("reel_unit4")->worldBounds();
        const float rimTop = lastReel.maxY() + (frame.maxX() - lastReel.maxX());
        EXPECT_GE(plate.minY(), rimTop) << "the count's plate comes down to " << plate.minY();
        EXPECT_LE(plate.maxX(), lastReel.maxX()) << "the count's plate reaches the frame's corner";
        quit();
    }
}

// The words and figures that machines set into the crests over their frames, a feature's rule or its pools,
// read in either window at a size above the least legible one: Frame Fortune's rule and Vault Breaker's
// pools once stood under 14 pixels high in a 4:3 window, and the pools' names, lettered into their tabs'
// picture, under 12.
TEST_F(MachineSceneTest, TheWordsOnAFramesCrestReadInAnyWindow) {
    constexpr float kCrestLetters = 14;
    struct Crest {
        std::vector<std::string> members; ///< labels whose plates hold the crest's words
        std::size_t words;                ///< how many words it sets
    };
    const std::map<std::string, Crest> crests{
        {"DoriVezi", {{"topdescribe", "currspinnum"}, 4}},
        {"Vuzid", {{"lab_grand"}, 8}}, // four pools, each a name over its figure
    };
    for (const auto& [key, crest] : crests) {
        const auto& members = crest.members;
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(key + " at " + std::to_string(width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            std::set<const engine::Label*> words;
            for (const std::string& member : members) {
                engine::Node* node = find(member);
                ASSERT_TRUE(node && node->parent()) << member;
                engine::Node* plate = dynamic_cast<engine::Label*>(node) ? node->parent() : node;
                for (const engine::Label* label : findAll<engine::Label>({}, plate)) {
                    if (label->isShown() && !label->text().empty()) {
                        words.insert(label);
                    }
                }
            }
            EXPECT_GE(words.size(), crest.words) << "the crest's words";
            const float barBottom = screen().nodes().m_spriteShotTop->worldBounds().minY();
            for (const engine::Label* label : words) {
                EXPECT_GE(letterPixels(*label), kCrestLetters) << label->text();
                EXPECT_LE(label->worldBounds().maxY(), barBottom) << label->text() << " under the bar";
            }
            quit();
        }
    }
}

// The pools' and ladders' words over the reels read in a narrow window too: each tier's name on its pill,
// each rapid row's count on its badge and the "BET UP" over a row that the bet cannot win. Lettered into
// their pictures as large as a pill or badge held, a 4:3 window drew them at 6 to 9 pixels. The titled pools'
// plates are their family's, which stands them two a side of the title, in a row under it or as wide as their
// figures ask. Chili Rapids' ladder, a row of tabbed meters, names each row "5 RAPID" and up on its tab, and
// its row of nine's amount, the longest, stood squeezed to 13 pixels. Olympus Bolts' pools, low plates
// stacked two a side of its title, drew their figures at 12, and so did Firefly Hollow's Grand and Major,
// which its screen draws at a smaller scale than its Minor and Mini. A pool's panel shows nine digits at that
// size too, where the link machines' plates beside their pills drew "999,999,999" at 12.8 to 13.7, and so
// does each row of the twin rapids' ladders, whose shorter rows drew it at 11.6 to 13.
TEST_F(MachineSceneTest, ThePoolsAndLaddersOverTheReelsReadInAnyWindow) {
    constexpr float kLetters = 14;
    constexpr int kGrandTag = 102, kMiniTag = 105;
    struct Header {
        const char* key;
        const char* member; ///< the node that holds the ladders; none for the pools' panel
        std::size_t words;  ///< names and figures, or counts and figures
        const char* first;  ///< the first tier's or row's name, where a label names it
    };
    // The node that holds both, or null.
    const auto holding = [](engine::Node* one, const engine::Node* other) {
        for (; one; one = one->parent()) {
            for (const engine::Node* up = other; up; up = up->parent()) {
                if (up == one) {
                    return one;
                }
            }
        }
        return one;
    };
    for (const Header& header :
         {Header{"ZiDozez", nullptr, 8, "GRAND"}, Header{"RiduzUvuda", nullptr, 8, "GRAND"},
          Header{"VevivOzovivezu", nullptr, 8, "GRAND"}, Header{"ZozoVore", nullptr, 8, "GRAND"},
          Header{"ZivoRivoveVizidAzizo", "jackpotNode", 20, "5"},
          Header{"RazovoZuved", "jackpotNode", 20, "5"}, Header{"RuvudArav", "lab_jp_range_5", 10, "5 RAPID"},
          Header{"VuvedIveru", nullptr, 4, nullptr}, Header{"DudorEderav", nullptr, 8, "GRAND"},
          Header{"RorovadArurozav", nullptr, 8, "GRAND"}, Header{"RuzeZirur", nullptr, 8, "GRAND"},
          Header{"VedavoDeduvu", nullptr, 8, "GRAND"}, Header{"ViziRirid", nullptr, 8, "GRAND"},
          Header{"Vuzid", nullptr, 8, "GRAND"}}) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(fmt::format("{} at {}", header.key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(header.key));
            wait(1); // the pools' figures are written, and Firefly Hollow's scaled, on the screen's timer
            engine::Node* panel = nullptr;
            if (header.member && std::string_view(header.member).starts_with("lab_jp_range")) {
                panel = holding(find(header.member), find("lab_jp_range_9"));
            } else if (header.member) {
                panel = find(header.member);
            } else {
                // The panel holds the figures, the Grand's to the Mini's, and the plates that name them.
                const std::vector<engine::Label*> all = findAll<engine::Label>();
                const auto tagged = [&](int tag) -> engine::Node* {
                    const auto found = std::ranges::find_if(
                        all, [tag](const engine::Label* label) { return label->tag() == tag; });
                    return found == all.end() ? nullptr : *found;
                };
                panel = holding(tagged(kGrandTag), tagged(kMiniTag));
            }
            ASSERT_TRUE(panel) << "the panel";
            std::size_t words = 0;
            std::set<std::string> seen;
            for (engine::Label* label : findAll<engine::Label>({}, panel)) {
                if (label->isShown() && !label->text().empty()) {
                    ++words;
                    seen.insert(label->text());
                    EXPECT_GE(letterPixels(*label), kLetters) << label->text();
                    // A pool may grow to nine digits: its figure still reads at the same size.
                    if (std::isdigit(static_cast<unsigned char>(label->text().front())) &&
                        label->text().find(',') != std::string::npos) {
                        const std::string shown = label->text();
                        label->setText("999,999,999");
                        EXPECT_GE(letterPixels(*label), kLetters)
                            << "a pool of nine digits, in place of " << shown;
                        label->setText(shown);
                    }
                }
            }
            EXPECT_GE(words, header.words);
            EXPECT_TRUE(!header.first || seen.contains(header.first)) << "the first tier names itself";
            quit();
        }
    }
}

// The captions that the bars and a machine's own plates set over their figures read in a narrow window too:
// the bottom bar's TOTAL BET and WIN on every machine, and Slipper Castle's COLLECTED over its path, came
// down to 13 pixels in a 4:3 window.
TEST_F(MachineSceneTest, TheCaptionsOverTheFiguresReadInAnyWindow) {
    constexpr float kLetters = 14;
    const std::map<std::string, std::vector<std::string>> captions{
        {"OrchardNew", {"TOTAL BET", "WIN"}},
        {"Eskimo", {"TOTAL BET", "WIN"}},
        {"Ghost", {"TOTAL BET", "WIN"}},
        {"Vuvuzedoruzur", {"TOTAL BET", "WIN"}},
        {"DodozadER", {"TOTAL BET", "WIN", "COLLECTED"}}};
    for (const auto& [key, words] : captions) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {static_cast<float>(width), 768};
            ASSERT_TRUE(openMachine(key));
            for (const std::string& word : words) {
                const std::vector<engine::Label*> all = findAll<engine::Label>();
                const auto shown = std::ranges::find_if(all, [&word](const engine::Label* label) {
                    return label->isShown() && label->text() == word;
                });
                ASSERT_NE(shown, all.end()) << word;
                EXPECT_GE(letterPixels(**shown), kLetters) << word;
            }
            quit();
        }
    }
}

// The small line that the spin button's pictures letter under their word, "HOLD FOR AUTO" under SPIN and the
// kind of spins under a count, reads in a narrow window too: its capitals, white on the button's green, stand
// as tall as those of letters 14 pixels high, where a 4:3 window drew them at 10.
TEST_F(MachineSceneTest, TheSpinButtonsSmallLineReadsInAnyWindow) {
    constexpr float kLetters = 14;
    constexpr float kCapitalsOverSize = 0.7f; // of the pack's font, less a pixel that its edges blend away
    for (const int width : {1024, 1370}) {
        options.window = {static_cast<float>(width), 768};
        ASSERT_TRUE(openMachine());
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        auto* word = find<engine::Sprite>("spin_word");
        ASSERT_TRUE(word && word->isShown());
        for (const char* picture : {"Orchard_spin.png", "Orchard_auto.png", "Orchard_spin_free_words.png",
                                    "Orchard_spin_reward_words.png"}) {
            SCOPED_TRACE(fmt::format("{} at {}", picture, width));
            word->setPicture(picture);
            const engine::Rect at = word->worldBounds();
            const engine::Image drawn = drawScene(*surface);
            // The rows of white in the picture's lower third, where the small line stands under the word.
            int rows = 0;
            for (int y = static_cast<int>(at.minY()); y < static_cast<int>(at.minY() + at.size.height / 3);
                 ++y) {
                const int row = drawn.height() - 1 - y;
                for (int x = static_cast<int>(at.minX()); x < static_cast<int>(at.maxX()); ++x) {
                    const engine::Color seen = drawn.pixel(x, row);
                    if (seen.r > 225 && seen.g > 225 && seen.b > 225) {
                        ++rows;
                        break;
                    }
                }
            }
            EXPECT_GE(static_cast<float>(rows), kLetters * kCapitalsOverSize - 1);
        }
        quit();
    }
}

// Bamboo Shuffle's frame is one picture behind its reels, which a narrow window draws taller about its
// middle: its title rises with the frame's top rail, as high over the rail as in the widest window, where it
// stood over the rail's whole height there.
TEST_F(MachineSceneTest, BambooShufflesTitleStandsOnItsFramesTopRailInAnyWindow) {
    constexpr float kSameHeight = 2;
    std::map<int, float> overTheRail;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {static_cast<float>(width), 768};
        ASSERT_TRUE(openMachine("Panda"));
        const engine::Sprite* frame = screen().nodes().m_spriteReelBg;
        ASSERT_TRUE(frame && screen().nodes().m_header);
        const auto title = engine::drawnArea(screen().nodes().m_header.get());
        ASSERT_TRUE(title);
        const engine::Node* reel = find("reel_unit0");
        const float scale = reel->worldBounds().size.width / reel->width();
        overTheRail[width] = (title->minY() - frame->worldBounds().maxY()) / scale;
        quit();
    }
    EXPECT_NEAR(overTheRail[1024], overTheRail[1370], kSameHeight) << "in points of the machine";
}

// Frame Fortune's rule stands above the reels, in the crest at its title's left, on a plate of its own that
// goes with it when free spins hide it. Set in the cabinet's foot, it stood under the bottom bar of the
// widest window.
TEST_F(MachineSceneTest, FrameFortunesRuleStandsAboveTheReelsInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("DoriVezi"));
        const auto* rule = find<engine::Node>("topdescribe");
        ASSERT_TRUE(rule);
        const auto drawn = engine::drawnArea(rule);
        ASSERT_TRUE(drawn);
        const engine::Rect frame = find<engine::Node>("invalid_reel")->worldBounds();
        const engine::Rect firstReel = find<engine::Node>("reel_unit0")->worldBounds();
        const float rimTop = firstReel.maxY() + (firstReel.minX() - frame.minX());
        EXPECT_GE(drawn->minY(), rimTop) << "the rule comes down to " << drawn->minY();
        EXPECT_LE(drawn->maxY(), screen().nodes().m_spriteShotTop->worldBounds().minY())
            << "under the top bar";
        EXPECT_GE(drawn->minX(), frame.minX()) << "the rule reaches past the frame";
        const auto* count = find<engine::Label>("currspinnum");
        ASSERT_TRUE(count && count->parent());
        EXPECT_FALSE(drawn->intersects(count->parent()->children().front()->worldBounds()))
            << "over the count";
        // The plate is drawn with the words, so that hiding the rule leaves no empty plate.
        const auto words = std::ranges::find_if(rule->children(), [](const auto& child) {
            return dynamic_cast<const engine::Label*>(child.get());
        });
        ASSERT_NE(words, rule->children().end());
        EXPECT_GT(drawn->size.width, (*words)->worldBounds().size.width + 4)
            << "the rule's node draws no plate";
        quit();
    }
}

// The privileges' fold button stands at the window's right edge, just above the bottom bar: where it stood
// higher it covered Sands of Time's free spins' ladder beside the frame, and on a narrow window the foot of
// what machines stand there (Thunder Coins' coil, Yin Yang Rapids' lanterns, Gold Heist's lamp, a figure).
// Frame Fortune's frame stands wider there than the others', leaving a column narrower than the button.
TEST_F(MachineSceneTest, ThePrivilegesFoldButtonStandsClearOfWhatStandsBesideTheFrameAndOfTheBottomBar) {
    for (const int width : {1024, 1370}) {
        for (const char* key :
             {"Egpyt", "ViziRirid", "RazovoZuved", "Zorev", "Candy", "ZUZURE", "DoriVezi"}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            Privileges::grant(PrizeKind::RespinTime, 1800);
            wait(1.5f);
            auto* privileges = find<SpecialPrivilegeLayer>();
            ASSERT_TRUE(privileges) << "a privilege runs";
            const auto button = engine::drawnArea(find("menu_btn", privileges));
            ASSERT_TRUE(button);
            const auto report = [&](const engine::Rect& drawn) {
                return fmt::format("the button from {}, {} to {}, {} over a piece from {}, {} to {}, {}",
                                   button->minX(), button->minY(), button->maxX(), button->maxY(),
                                   drawn.minX(), drawn.minY(), drawn.maxX(), drawn.maxY());
            };
            const ScreenNodes& nodes = screen().nodes();
            const auto frame = frameAsDrawn(nodes.m_spriteInvalidReel.get());
            ASSERT_TRUE(frame);
            EXPECT_FALSE(button->intersects(*frame)) << report(*frame);
            // What stands beside the frame: the pieces of the machine's body narrower than its backdrop. On
            // the design's window only their pictures' clear margins reach under the button.
            for (const auto& piece : nodes.m_spriteInvalidReel->parent()->children()) {
                const auto drawn = engine::drawnArea(piece.get());
                if (width < 1370 && drawn && drawn->size.width < width / 3.0f &&
                    drawn->minX() < static_cast<float>(width)) {
                    EXPECT_FALSE(button->intersects(*drawn)) << piece->name() << ": " << report(*drawn);
                    // What stands over it leaves a gap, where Frame Fortune's small board sat on its top.
                    if (drawn->minY() >= button->center().y && drawn->maxX() > button->minX() &&
                        drawn->minX() < button->maxX()) {
                        EXPECT_GE(drawn->minY() - button->maxY(), 3.9f)
                            << piece->name() << ": " << report(*drawn);
                    }
                }
            }
            if (auto* ladder = find<DownModeProgressNode>()) {
                for (const engine::Node* piece : findAll<engine::Node>({}, ladder)) {
                    const auto drawn = engine::drawnArea(piece);
                    if (piece->childCount() == 0 && drawn && drawn->minX() < static_cast<float>(width)) {
                        EXPECT_FALSE(button->intersects(*drawn)) << "the ladder: " << report(*drawn);
                    }
                }
            }
            EXPECT_LE(button->maxX(), static_cast<float>(width));
            EXPECT_GE(button->minY(), nodes.m_spriteMiddleBg->worldBounds().maxY());
            quit();
        }
    }
}

// The words on a cascade's ladder, its FREE SPINS caption and its steps' counts, read at 14 pixels in a 4:3
// window too, where the ladder stands smaller and its caption came down to 13.5.
TEST_F(MachineSceneTest, ACascadesLadderReadsInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {static_cast<float>(width), 768};
        ASSERT_TRUE(openMachine("Egpyt"));
        auto* ladder = find<DownModeProgressNode>();
        ASSERT_TRUE(ladder);
        const auto words = expectEachWordLegible(findAll<engine::Label>({}, ladder));
        EXPECT_GE(words.size(), 5u) << "the caption and the counts of four steps";
        for (const engine::Label* label : words) {
            EXPECT_GE(letterPixels(*label), 14) << label->text();
        }
        quit();
    }
}

// A cascade's meter stands on the frame's right post, at z-order 127 over all beside it: where it stood just
// outside the post it hid Sands of Time's right torch and, on a narrow window, Sugar Tumble's right jar and
// lollipop. What it draws and what stands beside the frame at that side share no pixel, at either width: each
// is found as what changes when it goes, for their pictures' clear margins overlap. Its marks stay off the
// reels.
TEST_F(MachineSceneTest, ACascadesMeterStandsClearOfWhatStandsBesideTheFrame) {
    for (const int width : {1024, 1370}) {
        for (const char* key : {"Egpyt", "Candy"}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            const auto surface = engine::Offscreen::open({width, 768});
            if (!surface) {
                GTEST_SKIP() << "this machine cannot draw";
            }
            auto& meters = screen().part<ScreenMeters>();
            meters.showMultiplierBar();
            engine::Node* meter = meters.cascadeBar();
            if (!meter) {
                meter = meters.multiplierBar();
            }
            ASSERT_TRUE(meter && meter->isShown());
            const auto& reels = screen().nodes().m_spriteReelUnit;
            const float reelsRight = reels[reelConfig().getReelColumnNum() - 1]->worldBounds().maxX();
            for (const engine::Node* mark : findAll<engine::Node>({}, meter)) {
                const auto drawn = engine::drawnArea(mark);
                if (mark->childCount() == 0 && drawn && !drawn->size.isEmpty()) {
                    EXPECT_GE(drawn->minX(), reelsRight - 0.5f) << "over the reels";
                }
            }
            float post = 0;
            for (const engine::Node* part : findAll<engine::Node>("machine_post")) {
                post = std::max(post, part->worldBounds().minX());
            }
            ASSERT_GT(post, width / 2.0f);
            // What stands beside the frame: the pieces of the machine's body and of its backdrop narrower
            // than a third of the window that stand from the right post out.
            const auto inMeter = [&meter](const engine::Node* node) {
                for (; node; node = node->parent()) {
                    if (node == meter->parent()) {
                        return true;
                    }
                }
                return false;
            };
            std::vector<engine::Node*> beside;
            engine::Node* body = screen().nodes().m_spriteInvalidReel->parent();
            for (engine::Node* layer : {body, GameScene::Instance()->child(GAME_SCENE_BACKGROUND)}) {
                for (engine::Node* piece : findAll<engine::Node>({}, layer)) {
                    const auto drawn = engine::drawnArea(piece);
                    if (piece->childCount() == 0 && piece->isShown() && piece->name() != "machine_post" &&
                        !inMeter(piece) && drawn && drawn->size.width < width / 3.0f &&
                        drawn->minX() >= post && drawn->minX() < static_cast<float>(width)) {
                        beside.push_back(piece);
                    }
                }
            }
            ASSERT_FALSE(beside.empty()) << "nothing stands beside the frame";
            const auto draw = [&] {
                surface->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
                return surface->pixels();
            };
            const auto showBeside = [&beside](bool shown) {
                for (engine::Node* piece : beside) {
                    piece->setVisible(shown);
                }
            };
            const engine::Image whole = draw();
            meter->setVisible(false);
            const engine::Image withoutMeter = draw();
            showBeside(false);
            const engine::Image bare = draw();
            showBeside(true);
            meter->setVisible(true);
            // A pixel that two drawings give plainly apart; the faint edge that a picture drawn smaller
            // smears over its neighbour, or the halo of a flame on the sky, is not ink.
            const auto differ = [](engine::Color one, engine::Color other) {
                constexpr int kPlain = 64;
                return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
                       kPlain;
            };
            int meterInk = 0;
            int besideInk = 0;
            int shared = 0;
            for (int row = 0; row < whole.height(); ++row) {
                for (int column = static_cast<int>(post); column < whole.width(); ++column) {
                    const bool ofMeter = differ(whole.pixel(column, row), withoutMeter.pixel(column, row));
                    const bool ofBeside = differ(withoutMeter.pixel(column, row), bare.pixel(column, row));
                    meterInk += ofMeter ? 1 : 0;
                    besideInk += ofBeside ? 1 : 0;
                    shared += ofMeter && ofBeside ? 1 : 0;
                }
            }
            ASSERT_GT(meterInk, 0) << "the meter draws nothing";
            ASSERT_GT(besideInk, 0) << "nothing beside the frame draws";
            EXPECT_EQ(shared, 0) << "the meter lies over " << shared
                                 << " pixels of what stands beside the frame";
            quit();
        }
    }
}

// Storm Totem's reward tips stand beside the frame at the left, over its totem pole: where they stood lower
// they hid the pole's thunderbird. What a tip draws and what stands beside the frame at that side share no
// pixel, at either width, and the storm's bolts keep off it.
TEST_F(MachineSceneTest, StormTotemsRewardTipStandsClearOfThePoleAndTheBolts) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(fmt::format("at {}", width));
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("ZazadozurAviz"));
        const auto surface = engine::Offscreen::open({width, 768});
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        screen().playTimeline("10f2jin");
        step();
        engine::Node* tips = findAll<engine::Node>("reward_tips").at(0);
        std::vector<engine::Node*> tipMarks;
        for (engine::Node* mark : findAll<engine::Node>({}, tips)) {
            const auto drawn = engine::drawnArea(mark);
            if (mark->childCount() == 0 && mark->isShown() && drawn && !drawn->size.isEmpty()) {
                tipMarks.push_back(mark);
            }
        }
        ASSERT_FALSE(tipMarks.empty()) << "no tip is shown";
        float post = static_cast<float>(width);
        for (const engine::Node* part : findAll<engine::Node>("machine_post")) {
            post = std::min(post, part->worldBounds().maxX());
        }
        ASSERT_LT(post, width / 2.0f);
        // What stands beside the frame: the pieces of the machine's body and of its backdrop narrower than a
        // third of the window that stand from the left post out; the storm's bolts lie over all of it.
        const auto inTips = [tips](const engine::Node* node) {
            for (; node; node = node->parent()) {
                if (node == tips) {
                    return true;
                }
            }
            return false;
        };
        std::vector<engine::Node*> beside;
        engine::Node* body = screen().nodes().m_spriteInvalidReel->parent();
        for (engine::Node* layer : {body, GameScene::Instance()->child(GAME_SCENE_BACKGROUND)}) {
            for (engine::Node* piece : findAll<engine::Node>({}, layer)) {
                const auto drawn = engine::drawnArea(piece);
                if (piece->childCount() == 0 && piece->isShown() && piece->name() != "machine_post" &&
                    !inTips(piece) && drawn && drawn->size.width < width / 3.0f && drawn->maxX() <= post &&
                    drawn->maxX() > 0) {
                    beside.push_back(piece);
                }
            }
        }
        ASSERT_FALSE(beside.empty()) << "nothing stands beside the frame";
        const auto draw = [&] {
            surface->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
            return surface->pixels();
        };
        const auto show = [](const std::vector<engine::Node*>& pieces, bool shown) {
            for (engine::Node* piece : pieces) {
                piece->setVisible(shown);
            }
        };
        const engine::Image whole = draw();
        show(tipMarks, false);
        const engine::Image withoutTip = draw();
        show(beside, false);
        const engine::Image bare = draw();
        show(beside, true);
        show(tipMarks, true);
        const auto differ = [](engine::Color one, engine::Color other) {
            constexpr int kPlain = 64;
            return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > kPlain;
        };
        int tipInk = 0;
        int besideInk = 0;
        int shared = 0;
        for (int row = 0; row < whole.height(); ++row) {
            for (int column = 0; column < static_cast<int>(post); ++column) {
                const bool ofTip = differ(whole.pixel(column, row), withoutTip.pixel(column, row));
                const bool ofBeside = differ(withoutTip.pixel(column, row), bare.pixel(column, row));
                tipInk += ofTip ? 1 : 0;
                besideInk += ofBeside ? 1 : 0;
                shared += ofTip && ofBeside ? 1 : 0;
            }
        }
        ASSERT_GT(tipInk, 0) << "the tip draws nothing";
        ASSERT_GT(besideInk, 0) << "nothing beside the frame draws";
        EXPECT_EQ(shared, 0) << "the tip lies over " << shared << " pixels of what stands beside the frame";
        // The bolts blink, so their place is weighed, not their pixels: each bolt's mark, not its glow, stays
        // off every tip.
        const auto bolts = findAll<engine::Node>("storm_bolts");
        ASSERT_EQ(bolts.size(), 1u);
        int marks = 0;
        for (const engine::Node* bolt : findAll<engine::Node>({}, bolts[0])) {
            const auto drawn = engine::drawnArea(bolt);
            const auto* picture = dynamic_cast<const engine::Sprite*>(bolt);
            if (bolt->childCount() != 0 || !drawn || (picture && picture->blend() == engine::Blend::Add)) {
                continue;
            }
            ++marks;
            for (const engine::Node* mark : tipMarks) {
                EXPECT_FALSE(drawn->intersects(*engine::drawnArea(mark))) << "a bolt crosses the tip";
            }
        }
        EXPECT_EQ(marks, 2) << "the storm has a bolt at each side";
        quit();
    }
}

// The plain machines stand their mascot at the frame's left: the frame's rim once cut its side nearest the
// reels, and a narrow window's edge its other side. Beside six reels Lantern Night's dragon and Blossom
// Gate's dolls shrank to less than three fifths of their size there, small beside the frame.
TEST_F(MachineSceneTest, AMascotBesideTheFrameStandsWholeBetweenTheWindowsEdgeAndTheFrame) {
    struct Mascot {
        const char* machine;
        float kept; // The least share of its size that it keeps on a narrow window.
    };
    for (const int width : {1024, 1370}) {
        for (const auto [key, kept] :
             {Mascot{"Eskimo", 0.6f}, Mascot{"China", 0.85f}, Mascot{"Submarine", 0.6f},
              Mascot{"India", 0.6f}, Mascot{"Japan", 0.85f}, Mascot{"Zerod", 0.6f}, Mascot{"Vade", 0.6f},
              Mascot{"Pirates", 0.6f}, Mascot{"Zeus", 0.6f}, Mascot{"Vovododoz", 0.6f}, Mascot{"Wolf", 0.6f},
              Mascot{"Gorilla", 0.6f}, Mascot{"Cowboy", 0.6f}, Mascot{"Vantor", 0.6f}, Mascot{"Monkey", 0.6f},
              Mascot{"HolyRing", 0.6f}}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            const std::vector<engine::Node*> standing = findAll<engine::Node>("machine_character");
            ASSERT_EQ(standing.size(), 1u);
            const engine::Rect drawn = standing.front()->worldBounds();
            EXPECT_GE(drawn.minX(), 0);
            EXPECT_LE(drawn.maxX(), screen().nodes().m_spriteInvalidReel->worldBounds().minX() + 0.5f);
            // What it holds towards the reels goes behind the frame's post, not over it (Velvet Masquerade's
            // fan lay over it): the posts are drawn after it.
            const std::vector<engine::Node*> drawnInOrder = nodes();
            const auto at = [&](const engine::Node* node) { return std::ranges::find(drawnInOrder, node); };
            for (const engine::Node* post : findAll<engine::Node>("machine_post")) {
                EXPECT_GT(at(post), at(standing.front()));
            }
            EXPECT_GE(drawn.size.width,
                      kept * GameScene::Instance()->reelScale() * standing.front()->size().width);
            quit();
        }
    }
}

// Clockwork Tower's mode button stood over the frame's left edge at both widths: it stands whole between
// the window's edge and the frame's post.
TEST_F(MachineSceneTest, ClockworkTowersModeButtonStandsBesideTheFramesPostAtAnyWidth) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("VuvavorovUrura"));
        const engine::Node* badge = find("mode_badge");
        ASSERT_TRUE(badge);
        float post = static_cast<float>(width);
        for (const engine::Node* part : findAll<engine::Node>("machine_post")) {
            post = std::min(post, part->worldBounds().minX());
        }
        const engine::Rect drawn = badge->worldBounds();
        EXPECT_GE(drawn.minX(), 0);
        EXPECT_LE(drawn.maxX(), post + 0.5f) << "over the frame's post";
        quit();
    }
}

// Red Hood Woods', Clover Hollow's and Beanstalk Heights' cottages, Thunder Peak's temple, Queen of
// Thunder's colossus, the city's moon (Gold Heist, Clockwork Tower), the canyons' suns under their
// landmarks (Dusty Spurs, Dawn Duel), Witch's Brew's crescent and the haunted house's moon (Moonlit Manor,
// Pumpkin Moon) stood off the picture's middle that a narrow window shows, or were cut by its edge; the
// suns and moons that the dressed scenes hung beside each width's frame (Frosty Dice, Sleigh Bells, Dragon
// Fist), Emerald Road's and Gold Rush Express' suns and Crow's Harvest's and Pumpkin Hex's moons were hidden
// by the other width's frame, or cut by it to a sliver, as were Golden Orchard's moon, the sea's low sun over
// its road (Skull Cove, Shark Storm) and Whisker Parlour's window on the moon: the backdrop stands each at
// the window's edge, where most of it shows beside the frame's post at any width. The queen stands whole
// there, clear of the post.
TEST_F(MachineSceneTest, APieceOfTheSceneAtTheWindowsEdgeShowsBesideTheFrameAtAnyWidth) {
    struct Piece {
        const char* machine;
        bool right;
        float shown; // The least share of its width that shows beside the post.
    };
    for (const Piece piece : {Piece{"RiVedidir", true, 0.6f},
                              Piece{"CrockGold", true, 0.6f},
                              Piece{"Zovo", true, 0.6f},
                              Piece{"Zeus", false, 0.5f},
                              Piece{"NilequeenPlus", true, 1.0f},
                              Piece{"Zorev", false, 0.6f},
                              Piece{"VuvavorovUrura", false, 0.6f},
                              Piece{"Cowboy", false, 0.6f},
                              Piece{"Vuver", true, 0.6f},
                              Piece{"Vovaro", true, 0.6f},
                              Piece{"Ghost", true, 0.6f},
                              Piece{"Halloween", true, 0.6f},
                              Piece{"Dazov", false, 0.6f},
                              Piece{"Christmas", true, 0.6f},
                              Piece{"Dragonfist", false, 0.6f},
                              Piece{"Oz", false, 0.6f},
                              Piece{"Zuvezur", false, 0.6f},
                              Piece{"Zizo", true, 0.6f},
                              Piece{"VevivOzovivezu", true, 0.6f},
                              Piece{"OrchardNew", true, 0.6f},
                              Piece{"Pirates", true, 0.6f},
                              Piece{"Voziz", true, 0.6f},
                              Piece{"Cat", true, 0.6f}}) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(std::string(piece.machine) + " " + std::to_string(width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(piece.machine));
            const engine::Node* edge = find("scene_at_edge");
            ASSERT_TRUE(edge);
            const engine::Rect drawn = edge->worldBounds();
            EXPECT_GE(drawn.minX(), 0);
            EXPECT_LE(drawn.maxX(), static_cast<float>(width));
            // The inner side of the frame's post on the piece's side.
            float post = piece.right ? 0.0f : static_cast<float>(width);
            for (const engine::Node* part : findAll<engine::Node>("machine_post")) {
                const engine::Rect bounds = part->worldBounds();
                post = piece.right ? std::max(post, bounds.maxX()) : std::min(post, bounds.minX());
            }
            ASSERT_EQ(post > width / 2.0f, piece.right);
            const float beside = piece.right ? drawn.maxX() - post : post - drawn.minX();
            EXPECT_GE(beside, piece.shown * drawn.size.width) << "the frame hides the piece";
            quit();
        }
    }
}

// The stage's curtains hung in its picture at a fifth of its width a side, so that a narrow window, which
// shows the picture's middle, showed a sliver of each: a curtain stands at each of the window's edges, its
// gathered waist and tassel beside the frame's post at any width.
TEST_F(MachineSceneTest, TheStagesCurtainsHangAtBothOfTheWindowsEdgesAtAnyWidth) {
    for (const char* key : {"Zarer", "ZidaDovud", "Vuvizo", "Zoriru"}) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(openMachine(key));
            const std::vector<engine::Node*> curtains = findAll<engine::Node>("scene_at_edge");
            ASSERT_EQ(curtains.size(), 2u);
            float left = static_cast<float>(width);
            float right = 0;
            for (const engine::Node* part : findAll<engine::Node>("machine_post")) {
                left = std::min(left, part->worldBounds().minX());
                right = std::max(right, part->worldBounds().maxX());
            }
            for (const engine::Node* curtain : curtains) {
                const engine::Rect drawn = curtain->worldBounds();
                const bool atTheRight = drawn.center().x > width / 2.0f;
                EXPECT_LE(atTheRight ? width - drawn.maxX() : drawn.minX(), 1.0f) << "off the window's edge";
                const float beside = atTheRight ? drawn.maxX() - right : left - drawn.minX();
                EXPECT_GE(beside, 0.45f * drawn.size.width) << "the frame hides the curtain";
            }
            EXPECT_NE(curtains[0]->worldBounds().center().x > width / 2.0f,
                      curtains[1]->worldBounds().center().x > width / 2.0f)
                << "both curtains on one side";
            quit();
        }
    }
}

TEST_F(MachineSceneTest, EveryScreenStartsFromTheUsualReelMotionAndAThemeKeepsItsOwn) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    EXPECT_EQ(reelConfig().getNormalMoveSpeed(), 2000);
    EXPECT_EQ(reelConfig().getDownJumpHeight(), 10);
    // The next screen is the plain one, on the same layout.
    gameState().setCurrLevelCsvName(kPlainMachine);
    engine::director().replaceScene(GameScene::createScene());
    step();
    EXPECT_EQ(reelConfig().getNormalMoveSpeed(), 2500);
    EXPECT_EQ(reelConfig().getDownJumpHeight(), 20);
}

TEST_F(MachineSceneTest, WhereTheWholeGridMovesOnePictureTakesTheFramesPlace) {
    ASSERT_TRUE(openMachine("Panda"));
    const ScreenNodes& nodes = screen().nodes();
    ASSERT_TRUE(nodes.m_spriteReelBg);
    EXPECT_EQ(nodes.m_spriteReelBg->pictureName(), "reel_bg_Panda.jpg");
    EXPECT_FALSE(nodes.m_spriteInvalidReel->isVisible());
    EXPECT_LT(nodes.m_spriteReelBg->position().distanceTo(nodes.m_spriteInvalidReel->positionIn(&screen())),
              0.5f);
    // On this machine it also makes up for the screen's scale, upright.
    EXPECT_FLOAT_EQ(nodes.m_spriteReelBg->scaleY(), 2 - GameScene::Instance()->reelScale());
}

TEST_F(MachineSceneTest, AThemesScreenIsChosenByItsKey) {
    struct ThemedScreen : GameMainLayer {};
    ASSERT_TRUE(openMachine());
    GameScene::registerScreen(kPlainMachine, engine::Loader<ThemedScreen>());
    engine::director().replaceScene(GameScene::createScene());
    step();
    EXPECT_EQ(GameMainLayer::Instance(), find<ThemedScreen>());
}

TEST_F(MachineSceneTest, AMachineWithoutItsLayoutIsOfferedForDownloadAgain) {
    // A downloaded machine of the lobby, whose tile keeps the download's state.
    const std::string machine = "Ghost";
    ASSERT_TRUE(openMachine(machine));
    const std::string key = "download_status_" + machine;
    ASSERT_NE(settings().getInt(key), 0);
    expectFault("NoSuchScreen");
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.sSlotGameUI = "NoSuchScreen"; });
    engine::director().replaceScene(GameScene::createScene());
    step();
    EXPECT_EQ(settings().getInt(key), 0);
    EXPECT_TRUE(tapMember("raise_bet"));
    // Home still leads out.
    ASSERT_TRUE(tapMember("home"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
}

// A damaged screen that still reads, but has lost a reel, would start spins that never end.
TEST_F(MachineSceneTest, AScreenThatLacksAReelIsLeftLikeOneThatDidNotLoad) {
    const std::string machine = "Ghost";
    ASSERT_TRUE(openMachine(machine));
    const std::string key = "download_status_" + machine;
    ASSERT_NE(settings().getInt(key), 0);
    const std::string screen = CsvUtil::sharedCsvUtil()->getCsvLevelInfoSlotGameUI();
    std::string layout = *engine::Files::shared().read(screen + ".ccbi");
    const std::size_t at = layout.find("\"reel_unit3\"");
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, 12, "\"reel_unitX\"");
    ASSERT_TRUE(engine::Files::writeFile(profile() + "DamagedScreen.ccbi", layout));
    ASSERT_TRUE(engine::Files::writeFile(profile() + "DamagedScreenBg.ccbi",
                                         *engine::Files::shared().read(screen + "Bg.ccbi")));
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.sSlotGameUI = "DamagedScreen"; });
    expectFault("lacks the member \"reel_unit3\"");
    engine::director().replaceScene(GameScene::createScene());
    step();
    EXPECT_TRUE(logged("lacks one of its reels"));
    EXPECT_EQ(GameMainLayer::Instance(), nullptr);
    EXPECT_EQ(settings().getInt(key), 0) << "the lobby offers it for download again";
    ASSERT_TRUE(tapMember("home"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
}

// Another of the machine's layouts under its screen's name, or under its backdrop's, still reads and shows
// its pictures: the one opened on a backdrop without reels, the other built a second screen as the backdrop.
TEST_F(MachineSceneTest, AScreenOrBackdropSwappedForAnotherLayoutIsLeftLikeOneThatDidNotLoad) {
    const std::string machine = "Ghost";
    const std::string key = "download_status_" + machine;
    ASSERT_TRUE(openMachine(machine));
    const int downloaded = settings().getInt(key);
    ASSERT_NE(downloaded, 0);
    for (const bool screenSwapped : {true, false}) {
        SCOPED_TRACE(screenSwapped ? "the screen holds the backdrop" : "the backdrop holds the screen");
        ASSERT_TRUE(openMachine(machine));
        settings().setInt(key, downloaded);
        const std::string screen = CsvUtil::sharedCsvUtil()->getCsvLevelInfoSlotGameUI();
        // One layout under both names: the backdrop's, or the screen's.
        const std::string both =
            *engine::Files::shared().read(screen + (screenSwapped ? "Bg.ccbi" : ".ccbi"));
        ASSERT_TRUE(engine::Files::writeFile(profile() + "SwappedScreen.ccbi", both));
        ASSERT_TRUE(engine::Files::writeFile(profile() + "SwappedScreenBg.ccbi", both));
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [](CsvLevelsInfo& level) { level.sSlotGameUI = "SwappedScreen"; });
        engine::director().replaceScene(GameScene::createScene());
        step();
        EXPECT_TRUE(logged(screenSwapped
                               ? "SwappedScreen.ccbi of Ghost is of game_screen_bg, not of game_screen"
                               : "SwappedScreenBg.ccbi of Ghost is of game_screen, not of game_screen_bg"));
        EXPECT_EQ(GameMainLayer::Instance(), nullptr);
        EXPECT_EQ(settings().getInt(key), 0) << "the lobby offers it for download again";
        ASSERT_TRUE(tapMember("home"));
        EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    }
}

// A player out of coins who goes home leaves the offers' chain behind with the machine: the bonus wheel,
// opened later from the lobby, would lead its back button into a machine that is no longer in play, built
// with the tables of another.
TEST_F(MachineSceneTest, AnOutOfCoinsChainEndsWithItsMachine) {
    ASSERT_TRUE(openMachine("Ghost"));
    setCoins(0);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return gameState().getNoCoinProcessManager()->getInNoCoinPrecess(); }, 5));
    screen().clickBackHomeButton();
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    EXPECT_FALSE(gameState().getNoCoinProcessManager()->getInNoCoinPrecess());

    settings().setBool(MultipRotaryLayer::kVisitedKey, true);
    wait(2);
    SceneManage::SWitchToScene(eSceneId::MultiplierWheel, eAnimationType::Fade, 0.5f);
    ASSERT_TRUE(waitUntil([] { return MultipRotaryLayer::Instance() != nullptr; }));
    wait(1);
    ASSERT_TRUE(tapMember("menu", MultipRotaryLayer::Button::Back));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
}

TEST_F(MachineSceneTest, ACascadingMachineKeepsOneBarAndTakesOneBetASpin) {
    ASSERT_TRUE(openMachine("Candy"));
    engine::director().pushScene(engine::create<engine::Scene>());
    step();
    engine::director().popScene();
    step();
    EXPECT_EQ(findAll<CandyProgressNode>().size(), 1u);

    const std::int64_t expected = coins() - totalBet();
    startSpin(losingGrid());
    engine::post(ScreenMessage::kSpinPressed);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), expected);
}

TEST_F(MachineSceneTest, TheMultiplierRisesOnlyForAWinAndSinksForANewSpin) {
    ASSERT_TRUE(openMachine("Candy"));
    ScreenMeters& meters = screen().part<ScreenMeters>();
    meters.showMultiplierBar();
    CandyProgressNode& bar = *meters.multiplierBar();
    for (const auto& [won, multiplier] :
         {std::pair{false, 2}, {true, 3}, {true, 4}, {true, 5}, {true, 6}, {true, 6}}) {
        bar.setaddRase(won);
        bar.updateTimes();
        wait(1.1f);
        EXPECT_EQ(gameState().getCandyProgressTimer(), multiplier);
    }
    meters.hideMultiplierBar();
    wait(1);
    EXPECT_EQ(gameState().getCandyProgressTimer(), 2);
    EXPECT_EQ(bar.percent(), 0);
}

TEST_F(MachineSceneTest, TheCascadeBarRisesByStepsAndDrains) {
    ASSERT_TRUE(openMachine());
    auto* bar = DownModeProgressNode::createDownModeProgressNode(&screen());
    screen().addChild(bar);
    for (const int percent : {14, 28, 42, 56, 70, 84, 98, 100}) {
        bar->updateProgressNode();
        bar->showProgressEffect();
        wait(1);
        EXPECT_EQ(bar->percent(), percent);
    }
    bar->drain();
    wait(1.5f);
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_EQ(gameState().progress.downModeStep, 0);
}

using MachineWidgetTest = PreparedGameTest;

TEST_F(MachineWidgetTest, TheMovingBarReplaysItsOverflowAndStoresIt) {
    settings().setInt(MoveProgressNode::kCountKey, 8);
    auto* bar = MoveProgressNode::createMoveProgressNode();
    show(bar);
    bar->updateProgressNode(5);
    wait(3);
    EXPECT_EQ(bar->percent(), 100);
    bar->updateMoreProgress();
    wait(3);
    EXPECT_EQ(bar->percent(), 30);
    bar->removeFromParent();
    EXPECT_EQ(settings().getInt(MoveProgressNode::kCountKey), 3);
}

TEST_F(MachineWidgetTest, ShakesEndWhereTheyBeganAndCirclesTurnClockwise) {
    auto* node = engine::create<engine::Node>();
    show(node);
    node->run(CCFallOffShake::create(1, 10));
    wait(0.2f);
    EXPECT_NE(node->position(), engine::Vec2());
    wait(1);
    EXPECT_EQ(node->position(), engine::Vec2());

    node->run(CircleBy::create(1, {10, 0}, 90));
    wait(1.1f);
    EXPECT_LT(node->position().distanceTo({10, 10}), 0.01f);
}

TEST(FlightAngleTest, RunsClockwiseFromStraightUp) {
    const std::pair<engine::Vec2, float> cases[] = {{{0, 1}, 0},    {{1, 1}, 45},   {{1, 0}, 90},
                                                    {{0, -1}, 180}, {{-1, 0}, -90}, {{-1, -1}, -135},
                                                    {{0, 0}, -90}};
    for (const auto& [step, degrees] : cases) {
        EXPECT_NEAR(GameMainLayer::getWildAngle(step, {}), degrees, 0.01f);
    }
}

} // namespace
