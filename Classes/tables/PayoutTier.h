#pragma once

/// Which variant of a machine's level table is in force, named after the return that it is tuned to.
/// The values are stored in the settings.
enum PAYOUT_CTRL_MODE : int {
    PAYOUT_0P9 = 0,
    PAYOUT_2P0 = 1,
    PAYOUT_0P5 = 2,
    PAYOUT_0P85 = 3,
    PAYOUT_1P0 = 4,
    PAYOUT_1P2 = 5,
    PAYOUT_1P5 = 6,
};

inline constexpr const char* kCurrPayoutModeKey = "curr_payout_mode";
inline constexpr const char* kNextPayoutSpinIdxKey = "next_payout_spin_idx";
