#pragma once

/// A jackpot tier, from the smallest pool up.
enum JACKPOT_TYPE : int {
    JACKPOT_MINI = 0,
    JACKPOT_MINOR = 1,
    JACKPOT_MAJOR = 2,
    JACKPOT_GRAND = 3,
    JACKPOT_GRAND_PLUS = 4,
};
