#pragma once

/// Layout names; "%s" is the machine. "Socre" and "Score" are different prefixes.
namespace reels::art {
inline constexpr const char* kWild = "Socre_%s_Wild.ccbi";
inline constexpr const char* kWild2 = "Socre_%s_Wild2.ccbi";
inline constexpr const char* kSecondWild = "Socre_%s_Wild_2.ccbi";
inline constexpr const char* kThirdWild = "Socre_%s_Wild_3.ccbi";
inline constexpr const char* kSpecialWild = "Score_%s_Special_%d.ccbi";
inline constexpr const char* kBigWild = "Score_%s_Big_Wild.ccbi";
inline constexpr const char* kBigWild1 = "Score_%s_Big_Wild_1.ccbi";
/// The big wild's second form, which it changes into; also the last reel's, beside the first reel's above.
inline constexpr const char* kBigWild2 = "Score_%s_Big_Wild_2.ccbi";
/// The other big wild, which a second kind of growth gives.
inline constexpr const char* kOtherBigWild = "Score_%s_Big_Wild2.ccbi";
inline constexpr const char* kFirstReelWild = "Socre_%s_Big_Wild.ccbi";
inline constexpr const char* kTallWild = "Socre_%s_10_%d.ccbi";
inline constexpr const char* kLargeSymbol = "Socre_%s_10.ccbi";
inline constexpr const char* kWideCoinSymbol = "Socre_%s_BigSymbol.ccbi";
inline constexpr const char* kBestSymbol = "Socre_%s_9.ccbi";
/// The best symbol in a single cell, on a machine whose big symbols are of that kind.
inline constexpr const char* kLoneBestSymbol = "Socre_%s_9_Single.ccbi";
inline constexpr const char* kValue = "Socre_%s_Special_Rase.ccbi";
inline constexpr const char* kIce = "Socre_%s_icebreak.ccbi";
} // namespace reels::art
