#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "minigames/LottoBuyTip.h"
#include "minigames/LottoInfoLayer.h"
#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "minigames/LottoStoreLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pixels.h"
#include "tools/standin/StandinServer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

class Lotto : public GameTest {
public:
    static engine::Settings& settings() { return engine::Settings::shared(); }

    void openLotto() {
        show(LottoLayer::createScene());
        wait(1);
    }
    /// Opens a card of the tier and waits for its numbers' draw and its reward to show.
    std::string openCard(int tier) {
        EXPECT_TRUE(tapMember(kMenus[tier], LottoLayer::OpenCopper + 100 * tier)) << describe();
        wait(kDrawAndReveal);
        return textOf("reward_num");
    }
    void collect() {
        ASSERT_TRUE(tapLabel("COLLECT")) << describe();
        wait(2);
    }

    static constexpr std::array kMenus = {"menu_copper", "menu_silver", "menu_golden"};
    /// The card's flight with the draw of its numbers, and its prize's reveal up to its button.
    static constexpr float kDrawAndReveal = 6.5f;
};

TEST_F(Lotto, ACardIsPaidOnceAndAQuitBeforeCollectingBringsItsRewardBack) {
    ASSERT_TRUE(start());
    openLotto();
    EXPECT_EQ(textOf("lab_copper_num"), "x3");

    scriptDraws({0});
    EXPECT_EQ(openCard(0), "x1") << "the first card ever is a wheel spin";
    EXPECT_EQ(textOf("reward_name"), "SPIN OF THE MULTIPLIER WHEEL") << "not a multiplier of one";
    EXPECT_EQ(textOf("lab_copper_num"), "x2");
    collect();
    EXPECT_EQ(settings().getInt(LottoManager::kWheelSpinsKey), 1);

    EXPECT_EQ(openCard(0), "15min") << "the second is copper's respin time";
    EXPECT_EQ(textOf("reward_name"), "OF REPEAT RESPINS");
    collect();
    EXPECT_EQ(settings().getInt(LottoManager::kOpenedCardsKey), 2);
    EXPECT_EQ(settings().getInt("lotto_copper_ticket_num"), 1);

    const std::string third = openCard(0);
    EXPECT_FALSE(third.empty());
    quit();
    ASSERT_TRUE(restart());
    openLotto();
    EXPECT_EQ(textOf("lab_copper_num"), "x1") << "the card was not used up";
    scriptDraws({12345});
    EXPECT_EQ(openCard(0), third);
    collect();
    EXPECT_EQ(textOf("lab_copper_num").front(), 'x');
    EXPECT_EQ(settings().getInt("lotto_copper_card_result"), -1);
}

// A card's prize is the game's one draw; the colour it turns over in is look alone.
TEST_F(Lotto, ACardTakesOfTheGamesStreamOnlyItsPrizesDraw) {
    ASSERT_TRUE(start());
    openLotto();
    const engine::Random before = engine::rng();
    EXPECT_FALSE(openCard(0).empty()) << "the first card ever draws which of its two prizes it gives";
    std::optional<int> taken;
    for (int values = 0; values < 100 && !taken; ++values) {
        if (before.peek(values) == engine::rng().peek(0)) {
            taken = values;
        }
    }
    EXPECT_EQ(taken, 1);
}

TEST_F(Lotto, AKillWhileTheCollectedPrizeFliesLeavesTheNextCardToADrawOfItsOwn) {
    ASSERT_TRUE(start());
    settings().setBool(LottoManager::kFirstRewardKey, true);
    settings().setBool(LottoManager::kSecondRewardKey, true);
    openLotto();
    const std::vector<LottoRewardInfo>& prizes = LottoManager::getInstance()->weightedRewards("copper");
    ASSERT_GT(prizes.size(), 2u);
    scriptDraws({0});
    openCard(0);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(0.2f); // the prize is paid and still on its way to its counter
    kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(settings().getInt("lotto_copper_ticket_num"), 2) << "the card was spent with its prize";
    EXPECT_EQ(settings().getInt("lotto_copper_card_result", -1), -1) << "the paid draw is not kept";
    openLotto();
    scriptDraws({1});
    openCard(0);
    EXPECT_EQ(settings().getInt("lotto_copper_card_result", -1), 1) << "the next card is drawn afresh";
}

TEST_F(Lotto, PressingCollectAgainGrantsNothingMore) {
    ASSERT_TRUE(start());
    openLotto();
    scriptDraws({0});
    openCard(0);
    auto* layer = find<LottoLayer>();
    ASSERT_TRUE(layer->isCardOpen());
    ASSERT_TRUE(tapLabel("COLLECT"));
    EXPECT_FALSE(layer->isCardOpen());
    // The panel takes a moment to leave, and its button works while it is there.
    ASSERT_TRUE(tapLabel("COLLECT")) << "the second press must reach the button";
    wait(2);
    EXPECT_EQ(settings().getInt(LottoManager::kWheelSpinsKey), 1);
}

TEST_F(Lotto, TheTenthCardGivesASilverOne) {
    ASSERT_TRUE(start());
    settings().setInt(LottoManager::kOpenedCardsKey, 9);
    settings().setBool(LottoManager::kFirstRewardKey, true);
    settings().setBool(LottoManager::kSecondRewardKey, true);
    openLotto();
    openCard(0);
    collect();
    wait(2);
    EXPECT_EQ(settings().getInt(LottoManager::kOpenedCardsKey), 0);
    EXPECT_GE(settings().getInt("lotto_silver_ticket_num"), 1);
    EXPECT_EQ(textOf("lab_silver_num"), fmt::format("x{}", settings().getInt("lotto_silver_ticket_num")));
}

// The tenth card's collect stores its prize and the full bar's silver card in one write: a game killed while
// the prize flies, before the bar lights, keeps the silver card and an empty bar, where it came back with ten
// opened and no card, and the bar gave its card only at the eleventh.
TEST_F(Lotto, AKillAsTheTenthCardsPrizeFliesKeepsTheFullBarsSilverCard) {
    ASSERT_TRUE(start());
    settings().setInt(LottoManager::kOpenedCardsKey, 9);
    settings().setBool(LottoManager::kFirstRewardKey, true);
    settings().setBool(LottoManager::kSecondRewardKey, true);
    openLotto();
    const int silver = settings().getInt("lotto_silver_ticket_num");
    const std::vector<LottoRewardInfo>& prizes = LottoManager::getInstance()->weightedRewards("copper");
    const auto noSilver = std::ranges::find_if(prizes, [](const LottoRewardInfo& prize) {
        return prize.rewardKind != LottoRewardKind::SilverCards;
    });
    ASSERT_NE(noSilver, prizes.end());
    scriptDraws({static_cast<std::uint32_t>(noSilver - prizes.begin())});
    openCard(0);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(0.2f); // the prize is paid and still on its way to its counter
    kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(settings().getInt(LottoManager::kOpenedCardsKey), 0);
    EXPECT_EQ(settings().getInt("lotto_silver_ticket_num"), silver + 1);
    openLotto();
    EXPECT_EQ(textOf("lab_silver_num"), fmt::format("x{}", silver + 1));
}

// Counts that only a damaged or edited settings file holds: one below none holds no card, and one at the most
// that the record's count holds stays there as a card is won, where it wrapped round to below none.
TEST_F(Lotto, ADamagedCardCountNeitherWrapsNorHoldsCardsBelowNone) {
    ASSERT_TRUE(start());
    settings().setInt(LottoManager::kOpenedCardsKey, 9);
    settings().setBool(LottoManager::kFirstRewardKey, true);
    settings().setBool(LottoManager::kSecondRewardKey, true);
    settings().setInt("lotto_copper_ticket_num", -4);
    settings().setInt("lotto_silver_ticket_num", std::numeric_limits<int>::max());
    settings().setInt("lotto_golden_ticket_num", 1);
    openLotto();
    EXPECT_EQ(textOf("lab_copper_num"), "x0");
    const std::vector<LottoRewardInfo>& prizes = LottoManager::getInstance()->weightedRewards("golden");
    const auto noCopper = std::ranges::find_if(prizes, [](const LottoRewardInfo& prize) {
        return prize.rewardKind != LottoRewardKind::CopperCards;
    });
    ASSERT_NE(noCopper, prizes.end());
    scriptDraws({static_cast<std::uint32_t>(noCopper - prizes.begin())});
    openCard(2);
    collect();
    wait(2);
    EXPECT_EQ(settings().getInt(LottoManager::kOpenedCardsKey), 0) << "the tenth card's silver one was given";
    EXPECT_EQ(settings().getInt("lotto_silver_ticket_num"), std::numeric_limits<int>::max());
    EXPECT_EQ(settings().getInt("lotto_copper_ticket_num"), 0);
    EXPECT_EQ(textOf("lab_copper_num"), "x0");
}

TEST_F(Lotto, ADamagedCopperCountAtStartTakesNoCardsOfTheOtherTiers) {
    ASSERT_TRUE(start());
    settings().setInt("lotto_copper_ticket_num", -4);
    settings().setInt("lotto_silver_ticket_num", 7);
    settings().setInt("lotto_golden_ticket_num", 2);
    ASSERT_TRUE(restart());
    EXPECT_EQ(settings().getInt("lotto_silver_ticket_num"), 7);
    EXPECT_EQ(settings().getInt("lotto_golden_ticket_num"), 2);
    EXPECT_EQ(LottoManager::cardCount(LottoStoreType::Copper), 0) << "the first start's gift is given once";
}

// The opened cards toward the free silver one run from none to the tenth; a damaged count outside them is
// read as the nearest, so that the bar neither runs backwards nor past its end.
TEST_F(Lotto, ADamagedCountOfOpenedCardsStaysOnTheBar) {
    ASSERT_TRUE(start());
    for (const auto& [stored, shown] :
         {std::pair{-1000, "0/10"}, {std::numeric_limits<int>::max(), "9/10"}}) {
        SCOPED_TRACE(stored);
        settings().setInt(LottoManager::kOpenedCardsKey, stored);
        openLotto();
        EXPECT_EQ(textOf("lab_progress"), shown);
    }
    openCard(0);
    collect();
    wait(2);
    EXPECT_EQ(settings().getInt(LottoManager::kOpenedCardsKey), 0) << "the tenth card gave the silver one";
    EXPECT_EQ(settings().getInt("lotto_silver_ticket_num"), 1);
}

TEST_F(Lotto, CardsAreBoughtByThePackAndReported) {
    ASSERT_TRUE(start());
    openLotto();
    ASSERT_TRUE(tapMember("menu_silver", 201));
    wait(1);
    ASSERT_NE(find<LottoStoreLayer>(), nullptr);
    ASSERT_TRUE(tapLabel("$8.99")) << describe();
    platform.finishPurchase(false);
    wait(1);
    EXPECT_NE(find<LottoStoreLayer>(), nullptr) << "a failed purchase keeps the shop open";
    EXPECT_EQ(settings().getInt("lotto_silver_ticket_num"), 0);

    ASSERT_TRUE(tapLabel("$8.99"));
    platform.finishPurchase();
    ASSERT_NE(waitFor<LottoBuyTip>(5), nullptr);
    EXPECT_EQ(find<LottoStoreLayer>(), nullptr);
    EXPECT_EQ(textOf("num"), "x 15");
    EXPECT_EQ(settings().getInt("lotto_silver_ticket_num"), 15);
    const std::vector<engine::Json> records = server().reports("ipadverify");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["price"].asInt(), 899);
    EXPECT_EQ(records[0]["productId"].asString(), "reelhaven_silver_lotto_2");

    ASSERT_TRUE(tapLabel("GREAT"));
    wait(1);
    EXPECT_EQ(find<LottoBuyTip>(), nullptr);
    EXPECT_EQ(textOf("lab_silver_num"), "x15");
}

TEST_F(Lotto, ThePrizeTableShowsEveryTier) {
    ASSERT_TRUE(start());
    openLotto();
    ASSERT_TRUE(tapMember("menu_info", LottoLayer::Info));
    wait(1);
    ASSERT_NE(find<LottoInfoLayer>(), nullptr);
    const LottoManager& lotto = *LottoManager::getInstance();
    EXPECT_EQ(textOf("lab_golden_jackpot"), lotto.getLottoJackpot("golden"));
    EXPECT_EQ(textOf("lab_copper_coin"), lotto.getLottoCoins("copper"));
}

} // namespace

namespace {

TEST_F(Lotto, ACardFliesOutAndTurnsOverBeforeItsPrizeShows) {
    ASSERT_TRUE(start());
    openLotto();
    ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
    const engine::Node* prize = find("node_reward");
    ASSERT_NE(prize, nullptr);
    wait(5.0f);
    EXPECT_FALSE(prize->isShown()) << "the card's numbers are still being drawn";
    ASSERT_TRUE(waitUntil([prize] { return prize->isShown(); }, 1.5f));
    wait(1.5f);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(2);
    EXPECT_EQ(settings().getInt("lotto_copper_ticket_num"), 2);
}

// The numbers drawn onto a card fall onto it from just above it: no ball passes over the balances on their
// way.
TEST_F(Lotto, TheDrawnBallsFallClearOfTheBalances) {
    ASSERT_TRUE(start());
    openLotto();
    std::vector<engine::Rect> balances;
    for (const char* name : {"lab_coin", "lab_diamond"}) {
        const engine::Node* balance = find(name);
        ASSERT_TRUE(balance) << name;
        balances.push_back(balance->worldBounds());
    }
    ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
    int seen = 0;
    for (float time = 0; time < 5; time += 0.05f) {
        wait(0.05f);
        for (const engine::Node* ball : findAll<engine::Node>("drawn_ball")) {
            if (!ball->isShown() || ball->opacity() == 0) {
                continue;
            }
            ++seen;
            for (const engine::Rect& balance : balances) {
                EXPECT_FALSE(ball->worldBounds().intersects(balance))
                    << "at " << time << " s a ball stands at " << ball->worldBounds().minY() << " to "
                    << ball->worldBounds().maxY() << " over a balance from " << balance.minY();
            }
        }
    }
    EXPECT_GT(seen, 0) << "the balls were drawn";
}

// The card's numbers are drawn among others, one ball at a time: each is called alone, large, and either
// lands on the card or beside the drum before the next leaves the drum, so that the ball on show is the one
// being stamped; the count of matches rises by one as each of the card's three lands, and the prize comes
// only after the third.
TEST_F(Lotto, ACardsNumbersAreDrawnOneByOneAndMatchedBeforeItsPrize) {
    ASSERT_TRUE(start());
    settings().setInt("lotto_silver_ticket_num", 1);
    openLotto();
    ASSERT_TRUE(tapMember(kMenus[1], LottoLayer::OpenCopper + 100));
    const engine::Node* prize = find("node_reward");
    ASSERT_NE(prize, nullptr);
    std::map<const engine::Node*, float> cameOut;
    std::map<const engine::Node*, engine::Vec2> lastSeen;
    // When each ball last moved: it has landed from then on.
    std::map<const engine::Node*, float> landed;
    std::vector<std::string> counts;
    for (float time = 0; !prize->isShown() && time < kDrawAndReveal; time += 0.05f) {
        wait(0.05f);
        int called = 0;
        for (const engine::Node* ball : findAll<engine::Node>("drawn_ball")) {
            if (ball->isShown() && ball->opacity() > 0) {
                cameOut.try_emplace(ball, time);
                const engine::Vec2 at = ball->worldBounds().center();
                if (const auto seen = lastSeen.find(ball);
                    seen == lastSeen.end() ||
                    std::abs(seen->second.x - at.x) + std::abs(seen->second.y - at.y) > 1) {
                    landed[ball] = time;
                }
                lastSeen[ball] = at;
                called += ball->scale() > 1.45f;
            }
        }
        EXPECT_LE(called, 1) << "at " << time << " s two numbers are called at once";
        for (const std::string& text : texts()) {
            if (text.ends_with(" / 3") && (counts.empty() || counts.back() != text)) {
                counts.push_back(text);
            }
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"0 / 3", "1 / 3", "2 / 3", "3 / 3"}))
        << "the matches counted up one by one, all before the prize";
    ASSERT_EQ(cameOut.size(), 5U) << "five balls drawn";
    std::vector<std::pair<float, float>> times; // Out of the drum, and landed.
    for (const auto& [ball, time] : cameOut) {
        times.emplace_back(time, landed[ball]);
    }
    std::ranges::sort(times);
    for (std::size_t index = 1; index < times.size(); ++index) {
        EXPECT_GT(times[index].first - times[index - 1].second, 0.15f)
            << "ball " << index << " came out before the one before had landed";
    }
    // Where they came to rest, as the card turned: three on the card in the middle, two beside the drum.
    int onTheCard = 0;
    for (const auto& [ball, seen] : lastSeen) {
        onTheCard += std::abs(seen.x - engine::screenCenter().x) < 160;
    }
    EXPECT_EQ(onTheCard, 3);
}

// An opened card shows numbers of its own, drawn as it opens: three apart, in ascending order, each brought
// by a drawn ball that lands on it, and two drawn numbers that miss it. Another card shows others, where
// every card of a tier printed the same three. The seven balls left tumbling in the drum carry seven more,
// so that no number drawn out of the drum still tumbles in it, where they carried the same seven each time.
TEST_F(Lotto, EachOpenedCardShowsNumbersOfItsOwnWhichItsDrawBrings) {
    ASSERT_TRUE(start());
    settings().setInt("lotto_copper_ticket_num", 3);
    openLotto();
    std::set<std::vector<std::string>> cards;
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
        wait(1);
        std::vector<std::string> printed(3), drawn(5);
        for (const engine::Label* number : findAll<engine::Label>("number_copper")) {
            ASSERT_TRUE(number->tag() >= 0 && number->tag() < 5) << number->tag();
            const bool onABall = number->parent() && number->parent()->name() == "drawn_ball";
            ASSERT_TRUE(onABall || number->tag() < 3);
            (onABall ? drawn : printed)[number->tag()] = number->text();
        }
        std::vector<int> values;
        for (const std::string& text : drawn) {
            ASSERT_FALSE(text.empty());
            values.push_back(std::stoi(text));
            EXPECT_TRUE(values.back() >= 1 && values.back() <= 36) << text;
        }
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 5U) << "five numbers apart";
        EXPECT_TRUE(std::ranges::is_sorted(values.begin(), values.begin() + 3)) << "the card's, in order";
        EXPECT_EQ(printed, std::vector<std::string>(drawn.begin(), drawn.begin() + 3))
            << "each of the card's numbers is brought by a ball";
        const std::vector<engine::Label*> tumbling = findAll<engine::Label>("number_drum");
        EXPECT_EQ(tumbling.size(), 7U);
        for (const engine::Label* number : tumbling) {
            ASSERT_FALSE(number->text().empty());
            values.push_back(std::stoi(number->text()));
            EXPECT_TRUE(values.back() >= 1 && values.back() <= 36) << number->text();
        }
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size())
            << "a number drawn out of the drum still tumbles in it";
        cards.insert(printed);
        wait(kDrawAndReveal - 1);
        collect();
    }
    EXPECT_GT(cards.size(), 1U) << "every card showed the same numbers";
}

// A drawn number that misses the card drops into the tray under the drum, where a caption says that it
// missed: without one, a newcomer took the ball lying there for a stray.
TEST_F(Lotto, TheNumbersThatMissTheCardRestOverACaptionThatSaysSo) {
    ASSERT_TRUE(start());
    settings().setInt("lotto_copper_ticket_num", 1);
    openLotto();
    ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
    wait(kDrawAndReveal - 2);
    const engine::Label* caption = findLabel("MISSED");
    ASSERT_TRUE(caption && caption->isShown()) << "no caption under the tray";
    const engine::Rect words = caption->worldBounds();
    int missed = 0;
    for (const engine::Label* number : findAll<engine::Label>("number_copper")) {
        if (number->tag() < 3 || !number->parent() || number->parent()->name() != "drawn_ball") {
            continue;
        }
        ++missed;
        const engine::Rect ball = number->parent()->worldBounds();
        EXPECT_GE(ball.minY(), words.maxY()) << "the missed ball lies over its caption";
        EXPECT_LT(ball.minY() - words.maxY(), ball.size.height) << "far from its caption";
        EXPECT_TRUE(ball.center().x >= words.minX() - ball.size.width &&
                    ball.center().x <= words.maxX() + ball.size.width)
            << "beside its caption";
    }
    EXPECT_EQ(missed, 2);
}

// From the card's arrival to its prize's button, the rest of the screen stays dimmed: it does not light up
// for a moment as the card turns away and its prize comes.
TEST_F(Lotto, TheScreenStaysDimmedFromTheCardToItsPrize) {
    ASSERT_TRUE(start());
    openLotto();
    ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
    wait(0.6f);
    for (float time = 0.6f; time < kDrawAndReveal; time += 0.05f) {
        float darkest = 0;
        for (const engine::Node* dim : findAll<engine::Node>("dim")) {
            if (!dim->isShown()) {
                continue;
            }
            // As drawn: its ancestors' opacity multiplies its own.
            float shown = 255;
            for (const engine::Node* node = dim; node; node = node->parent()) {
                shown *= static_cast<float>(node->opacity()) / 255;
            }
            darkest = std::max(darkest, shown);
        }
        EXPECT_GE(darkest, 150) << "at " << time << " s";
        wait(0.05f);
    }
}

// The card turns away into its prize: from its arrival in the middle until the prize's button, the card or
// its prize is on show, and the dimmed screen never stands empty between them.
TEST_F(Lotto, TheCardTurnsStraightIntoItsPrize) {
    ASSERT_TRUE(start());
    openLotto();
    engine::Node* draw = find("node_ball");
    const engine::Node* prize = find("reward_icon");
    ASSERT_TRUE(draw && prize) << describe();
    const auto seen = [](const engine::Node& node) {
        float shown = 255;
        for (const engine::Node* at = &node; at; at = at->parent()) {
            shown *= static_cast<float>(at->opacity()) / 255;
        }
        return node.isShown() && shown > 64 && node.worldBounds().size.width > 2;
    };
    ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
    constexpr float kStep = 0.05f;
    wait(0.6f);
    float empty = 0;
    float longest = 0;
    bool revealed = false;
    for (float time = 0.6f; time < kDrawAndReveal; time += kStep) {
        bool card = false;
        for (const engine::Node* node : nodes(draw)) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            card = card || (sprite && sprite->pictureName().starts_with("Orchard_lotto_Lottery_big_") &&
                            seen(*sprite));
        }
        revealed = revealed || seen(*prize);
        empty = card || seen(*prize) ? 0 : empty + kStep;
        longest = std::max(longest, empty);
        wait(kStep);
    }
    EXPECT_TRUE(revealed);
    EXPECT_LE(longest, 3.5f * kStep) << "the dimmed screen stood empty between the card and its prize";
}

// While the numbers are drawn, the draw's words and the count of matches stand clear of the three tiers'
// cards, on the design's window and on a narrow one that shrinks the draw.
class LottoWindows : public Lotto, public testing::WithParamInterface<engine::Size> {};

TEST_P(LottoWindows, TheDrawsWordsStandClearOfTheTiersCards) {
    options.window = GetParam();
    ASSERT_TRUE(start());
    openLotto();
    ASSERT_TRUE(tapMember(kMenus[0], LottoLayer::OpenCopper));
    wait(5.2f); // All three of the card's numbers out, before it turns.
    std::vector<engine::Rect> cards;
    for (const engine::Sprite* card : findAll<engine::Sprite>()) {
        if (card->isShown() && card->pictureName().starts_with("Orchard_lotto_Lottery_big_")) {
            cards.push_back(card->worldBounds());
        }
    }
    ASSERT_GE(cards.size(), 3U) << describe();
    int words = 0;
    for (const engine::Label* label : findAll<engine::Label>()) {
        const std::string& text = label->text();
        if (!label->isShown() || (text != "MATCHED" && text != "LUCKY DRAW" && !text.ends_with(" / 3"))) {
            continue;
        }
        ++words;
        for (const engine::Rect& card : cards) {
            const engine::Size common = label->worldBounds().intersection(card).size;
            EXPECT_LE(common.width * common.height, 1) << "\"" << text << "\" over a card";
        }
    }
    EXPECT_EQ(words, 3) << "the drum's caption, MATCHED and one count";
}

// The bar toward the free silver card counts the opened cards, and on a first visit the hand that points at
// the first OPEN hangs clear of the bar and its count.
TEST_P(LottoWindows, TheBarCountsTowardTheFreeCardClearOfTheFirstVisitsHand) {
    options.window = GetParam();
    ASSERT_TRUE(start());
    settings().setInt(LottoManager::kOpenedCardsKey, 3);
    openLotto();
    EXPECT_EQ(textOf("lab_progress"), "3/10");
    auto* lotto = find<LottoLayer>();
    engine::Node* bar = find<engine::Node>("node_progress");
    ASSERT_TRUE(lotto && bar) << describe();
    constexpr int kGuideTag = 10000;
    engine::Node* guide = lotto->child(kGuideTag);
    ASSERT_TRUE(guide) << "no hand on a first visit";
    const auto pieces = [this](engine::Node* root) {
        std::vector<engine::Rect> found;
        for (const engine::Node* node : nodes(root)) {
            if (node->isShown() && node->size().width > 0 && node->size().height > 0) {
                found.push_back(node->worldBounds());
            }
        }
        return found;
    };
    const std::vector<engine::Rect> hand = pieces(guide);
    ASSERT_FALSE(hand.empty());
    for (const engine::Rect& piece : pieces(bar->parent())) {
        for (const engine::Rect& finger : hand) {
            const engine::Size common = finger.intersection(piece).size;
            EXPECT_LE(common.width * common.height, 1) << "the hand over the bar at " << piece.origin.x;
        }
    }
    openCard(0);
    collect();
    EXPECT_EQ(textOf("lab_progress"), "4/10");
}

// On a window wider than the design's, as a 21:9 phone's, the lotto's backdrop covers the window, where black
// showed at its sides.
TEST_F(Lotto, OnAWiderWindowTheScreenReachesBothSides) {
    options.window = {2560, 1080};
    ASSERT_TRUE(start());
    openLotto();
    ASSERT_GT(engine::visibleSize().width, 1800);
    expectNoRowLeftBare();
}

INSTANTIATE_TEST_SUITE_P(Windows, LottoWindows,
                         testing::Values(engine::Size{1370, 768}, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& window) {
                             return std::to_string(static_cast<int>(window.param.width)) + "Wide";
                         });

} // namespace
