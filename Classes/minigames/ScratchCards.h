#pragma once

#include <array>
#include <cstdint>

namespace engine {
class Node;
}

/// The seven symbols of a scratch card; the number is that of the symbol's picture.
enum class REWARD_SYMBOL_TYPE {
    Million = 0,
    SixHundredK,
    FiveHundredK,
    FourHundredK,
    TwoHundredK,
    OneFiftyK,
    OneHundredK
};

/// The rules of the scratch cards, without their screens: the cards in hand, each card's prize (drawn before
/// it is scratched, and kept until the card is finished) and the other settings that the popups share.
namespace ScratchCards {

inline constexpr const char* kCardsKey = "scratch_card_video_num";
inline constexpr const char* kRewardKey = "scratch_card_reward";
inline constexpr const char* kFirstFinishedKey = "scratch_card_video_first_eraser_ok";
inline constexpr const char* kFinishedTodayKey = "scratch_card_video_show_times";
inline constexpr const char* kLastShownKey = "scratch_card_video_lastshow_time";
inline constexpr const char* kMsgCardsChanged = "update_scratch_card_num";
inline constexpr const char* kMsgNextCard = "init_data_card";
inline constexpr const char* kMsgOfferDone = "update_scratch_card_video_node";
inline constexpr int kSymbols = 7;
inline constexpr int kCells = 9;
/// A video is offered while no more cards than this were finished today.
inline constexpr int kMostVideosADay = 2;
/// The tags of the video offer and the tip, on whatever holds the card popup. They are kept apart from the
/// lobby's own (its reminder bubble is 507 and its task tip 508), which would otherwise stop every offer.
inline constexpr int kVideoOfferTag = 8977;
inline constexpr int kTipTag = 8978;

inline constexpr std::array<std::int64_t, kSymbols> kPrizes = {1'000'000, 600'000, 500'000, 400'000,
                                                               200'000,   150'000, 100'000};

std::int64_t prizeOf(REWARD_SYMBOL_TYPE type);
/// The cards held; a damaged count below none holds none.
int cardsInHand();
/// The pending card's prize, drawn and stored first when none is.
REWARD_SYMBOL_TYPE randomRewardType();
/// The prize three times and each other symbol once.
std::array<REWARD_SYMBOL_TYPE, kCells> cardContent(REWARD_SYMBOL_TYPE prize);
/// A finished card: pays its prize, and saves the balance with the card that it used up.
std::int64_t finishCard(REWARD_SYMBOL_TYPE prize);
/// A video was watched for a card: one more, and the popup, if `host` holds one, shows it.
void grantVideoCard(engine::Node* host);

} // namespace ScratchCards
