#pragma once

#include <array>
#include <numbers>

// Fixed lists that several features share.

/// Rows x reels, or the rows of each reel from left to right.
inline constexpr std::array g_reelLayoutNames = {
    "3x5",       "4x5",         "4x6",       "3x6",       "3x6_1",     "2-3-3-3-2",   "3-4-4-4-3",
    "3-4-3-4-3", "3-4-5-6-7-7", "4-3-3-3-4", "4-3-4-3-4", "3-4-5-4-3", "3-4-4-4-4-3", "3-3-6-3-3"};

inline constexpr std::array g_lottoTicketKinds = {"copper", "silver", "golden"};
inline constexpr std::array g_lottoTicketRanks = {"Bronze1", "Silver1", "gold1"};
inline constexpr std::array g_lottoTicketImages = {
    "Orchard_lotto_Lottery_big_3.png", "Orchard_lotto_Lottery_big_2.png", "Orchard_lotto_Lottery_big_1.png"};
inline constexpr std::array g_lottoTicketCountKeys = {"lotto_copper_ticket_num", "lotto_silver_ticket_num",
                                                      "lotto_golden_ticket_num"};
inline constexpr std::array g_lottoTicketProductIds = {
    "reelhaven_bronze_lotto_1", "reelhaven_bronze_lotto_2", "reelhaven_bronze_lotto_3",
    "reelhaven_silver_lotto_1", "reelhaven_silver_lotto_2", "reelhaven_silver_lotto_3",
    "reelhaven_gold_lotto_1",   "reelhaven_gold_lotto_2",   "reelhaven_gold_lotto_3"};

/// The prize kinds as the lotto table spells them, and the picture of each.
inline constexpr std::array g_lottoPrizeKinds = {"cion",   "diamond", "respin", "double", "multiple",
                                                 "golden", "silver",  "copper", "jackpot"};
inline constexpr std::array g_lottoPrizeImages = {
    "Orchard_lotto_cion.png",          "Orchard_lotto_diamond.png",       "Orchard_lotto_respintime.png",
    "Orchard_lotto_doubleexp.png",     "Orchard_lotto_multiplewheel.png", "Orchard_lotto_Lottery_big_1.png",
    "Orchard_lotto_Lottery_big_2.png", "Orchard_lotto_Lottery_big_3.png", "Orchard_lotto_jackpot.png"};

/// The tickets given for levels: the picture of each, and the count that it raises.
inline constexpr std::array g_lottoIntroduceImages = {
    "Orchard_lotto_introduce_Lottery_2.png", "Orchard_lotto_introduce_Lottery_2.png",
    "Orchard_lotto_introduce_Lottery_2.png", "Orchard_lotto_introduce_Lottery_2.png",
    "Orchard_lotto_introduce_Lottery_1.png", "Orchard_lotto_introduce_Lottery_1.png"};
inline constexpr std::array g_lottoLevelTicketKeys = {"lotto_silver_ticket_num", "lotto_silver_ticket_num",
                                                      "lotto_silver_ticket_num", "lotto_silver_ticket_num",
                                                      "lotto_golden_ticket_num", "lotto_golden_ticket_num"};

inline constexpr std::array g_difficultyNames = {"easy", "normal", "hard"};

inline constexpr std::array g_symbolNames = {"SYMBOL_SCORE_9", "SYMBOL_SCORE_8", "SYMBOL_SCORE_7",
                                             "SYMBOL_SCORE_6", "SYMBOL_SCORE_5", "SYMBOL_SCORE_4",
                                             "SYMBOL_SCORE_3", "SYMBOL_SCORE_2", "SYMBOL_SCORE_1",
                                             "SYMBOL_SCATTER", "SYMBOL_BONUS",   "SYMBOL_WILD"};

inline constexpr std::array g_fixedDates = {"2017-12-19 00:00:00", "2017-12-26 00:00:00"};

inline constexpr std::array g_piggyProductIds = {"reelhaven_pig_a", "reelhaven_pig_b", "reelhaven_pig_c"};

inline constexpr float g_pi = std::numbers::pi_v<float>;
inline constexpr float g_twoPi = 2 * g_pi;

/// A count and a probability for each band of win multiples.
inline constexpr std::array g_winMultipleStatLabels = {
    "赢钱倍数为0：    %7d  概率：%.6f", "赢钱倍数为0~0.5：%7d  概率：%.6f",
    "赢钱倍数为0.5~1：%7d  概率：%.6f", "赢钱倍数为1~4：  %7d  概率：%.6f",
    "赢钱倍数为4~8：  %7d  概率：%.6f", "赢钱倍数为8~16： %7d  概率：%.6f",
    "赢钱倍数为16~24：%7d  概率：%.6f", "赢钱倍数为24~50：%7d  概率：%.6f",
    "赢钱倍数为50以上：%7d  概率：%.6f"};

/// The database's name until the store opens its own.
inline constexpr const char* cDBName = "gamedb";
