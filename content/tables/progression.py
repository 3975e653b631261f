"""Player levels and their bets, VIP levels, the reward bar and the level-up bonus."""

from .cells import nice, ship_table

LEVEL_COUNT = 269
USUAL_LINES = 30
COINS_PER_EXPERIENCE = 1000

# Each line bet and the level that unlocks it. Jackpots price a bet by its index in the top level's ladder, so every
# ladder must begin like the next.
BETS = {2_000: 1, 4_000: 1, 10_000: 1, 20_000: 3, 40_000: 7, 100_000: 14, 200_000: 25, 400_000: 40, 1_000_000: 65,
        2_000_000: 100, 4_000_000: 150, 10_000_000: 210}


def ladder(level):
    return [bet for bet, unlocked in BETS.items() if unlocked <= level]


def usual_bet(level):
    """The total bet that a player of this level is expected to play: it glides from rung to rung, below the top."""
    rungs = [(unlocked, bet) for bet, unlocked in BETS.items()][2:] + [(LEVEL_COUNT + 1, 15_000_000)]
    (start, low), (end, high) = next(pair for pair in zip(rungs, rungs[1:]) if level < pair[1][0])
    return low * (high / low) ** ((level - start) / (end - start)) * USUAL_LINES * 0.4


def spins_to_pass(level):
    return 5 + 3 * level ** 0.75


ship_table("Orchard_each_level_experience", [
    [level, nice(spins_to_pass(level) * usual_bet(level) / COINS_PER_EXPERIENCE, 3), nice(2 * usual_bet(level)),
     ladder(level)]
    for level in range(1, LEVEL_COUNT + 1)])

# Level, points to leave it, then the coin, login and gem bonuses in percent.
VIP_POINTS = [100, 250, 500, 1_000, 2_000, 4_000, 7_500, 12_000, 20_000, 35_000, 60_000, 100_000, 175_000, 300_000,
              500_000]
VIP_BONUS = [0, 5, 10, 15, 20, 30, 40, 50, 65, 80, 100, 125, 150, 175, 200]
ship_table("Orchard_Cvs_Vip_Info", [[level, points, bonus, bonus, bonus // 2]
                                    for level, (points, bonus) in enumerate(zip(VIP_POINTS, VIP_BONUS), 1)])

# Step, the winnings that pass it, its prize, and its prize as a new best.
ship_table("Orchard_Cvs_Reward_Info", [
    [step, nice(2_000_000 * 1.2 ** step), nice(100_000 * 1.2 ** step), nice(250_000 * 1.2 ** step)]
    for step in range(1, 51)])

# Above level 199 the ring of the level-up bonus stops by these weights.
ship_table("Orchard_Cvs_Level_Up_Reward", {
    "Coins500000": 8, "Coins800000": 10, "Coins1000000": 10, "Coins1500000": 12, "Coins2500000": 10, "Coins5000000": 6,
    "Coins8000000": 3, "RespinTimeExp10": 6, "RespinTimeExp15": 4, "RespinTimeExp20": 2, "DoubleTimeExp10": 7,
    "DoubleTimeExp20": 5, "DoubleTimeExp30": 3, "VipPoint50": 6, "VipPoint100": 3, "MultipWheel": 5}.items())

# Below that, each band of ten levels has its coins, a fixed reward, and the reward that the ring stops on.
FIXED_REWARDS = ["Coins500000", "Coins800000", "Coins1000000", "Coins1500000", "Coins2500000"]
RING_REWARDS = ["DoubleTimeExp10", "MultipWheel", "Coins1500000", "RespinTimeExp10", "VipPoint50", "Coins2500000",
                "DoubleTimeExp20", "RespinTimeExp15", "VipPoint100", "Coins5000000", "DoubleTimeExp30", "MultipWheel",
                "RespinTimeExp20", "Coins8000000"]
ship_table("Orchard_Cvs_Level_Up_Fixed", [
    [band * 10 + 9, 1_000_000 + 125_000 * band, FIXED_REWARDS[band // 4], RING_REWARDS[band % len(RING_REWARDS)]]
    for band in range(20)])
