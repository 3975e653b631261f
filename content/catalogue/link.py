"""The link machines: coins that lock for a round of respins, worth a multiple of the bet or a jackpot."""

from content.kit.colors import *
from content.kit.scenery import Canyon, Castle, Deep, Jungle, Party

from .machine import Machine, grid, spread_by_tier, weights

# How many coins a round ends with, when it is planned at its first respin: from the six that start it to the
# full window of fifteen, above fourteen the Grand.
ROUND_TOTALS = weights(0, 0, 0, 0, 0, 0, 300, 250, 180, 120, 70, 40, 20, 10, 6, 4)

# The link machines whose free spins show a big symbol over the middle reels: the rows that they share.
BIG_SYMBOL_FEATURES = {
                "random_special_symbol_prob": weights(580, 240, 120, 60, 28, 14, 3, 1),
                "random_special_symbol_prob_free": weights(120, 20, 8, 4, 2, 1),  # Beside the big symbol: six start a round.
                "random_inrs_special_symbol_prob": weights(0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 250, 120, 60, 25, 8, 2),
                "random_inrs_special_symbol_prob_free": weights(0, 0, 50, 30, 15, 4, 1),  # A big coin's round, on reels 0 and 4.
                "random_change_symbol_prob": weights(0, 60, 30, 10),
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 10, 4, 1, 0),  # No Grand coin: full reels win it.
                # The free spins' big symbol: a pay symbol mostly, now and then a scatter (three more) or a coin.
                "random_one_symbol_type": weights(4, 6, 8, 10, 12, 14, 16, 18, 20, 2, 1, 0),
                "random_big_one_symbol_rase": weights(0, 30, 25, 20, 15, 10),  # A big coin's multiple, 1 to 5.
                "random_change_big_symbol_prob": weights(85, 15),  # A tall wild, or none.
                "random_big_symbol_length_prob": weights(0, 0, 2, 1),  # Two or three cells tall.
}

ROWS = [
    # A thunderstorm over the peaks: its thunderbird, tornado, gust, rain and the rainbow after it, and a storm cloud
    # for its wild; Olympus Bolts keeps the bolt and the temple. Indigo and gold under bolts and no moon. Its neon
    # frame carries a live wire round the reels, between coils that throw sparks, with a bolt on each post, where its
    # family stood in a riveted bank between lit towers.
    # Its thunderbird grips the lightning in its talons and its plume is the bird's own; on its tile the plume and
    # a coin struck with its bolt lie at its feet and a tornado touches down far off behind it, where a bolt was pasted
    # on the eagle as a badge and a tornado and a gust lay about it. Its pay_scale is set by tier 1.0: at 0.46 it
    # returned 0.983 and 0.984 over 3,000,000 spins at seeds 559414504 and 3181024551; at 0.4677, 1.008 and 1.003 over
    # 3,000,000 at seeds 2047630006 and 368946568.
    Machine("ViziRirid", "Thunder Coins", "🦅‍⚡ 🌪️ 💨 🌧️‍⚡ 🪶‍⚡", palette(236, GOLD, -20), wild="🌩️", scatter="🌀",
            bonus="🪙", slot_mode=68, jackpot=True, lobby_rank=2, pay_scale=0.4677, scene="storm", frame="neon",
            ornament="bulbs", key_art="🦅‍⚡ 🪶‍⚡ 🪙‍⚡ 🌪️",
            cabinet={"rim": "circuit", "finial": "bolt", "shape": "plain"}, flank="coils",
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_special_symbol_prob_free": weights(60, 20, 10, 5, 3, 2),  # Beside the middle reel's three.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                "random_inrs_special_symbol_prob_free": ROUND_TOTALS,
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                # A coin's value less one: 1 to 6 times the bet, then the Mini, Minor, Major and Grand.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                "random_one_symbol_rase_freespin": weights(360, 250, 160, 90, 55, 35, 30, 12, 5, 1),
                "random_change_big_symbol_prob": weights(88, 12),  # A tall wild, or none.
                "random_big_symbol_length_prob": weights(0, 0, 0, 1),  # Three cells tall.
            }),
    # A gold strongroom between its safes, where Gold Heist stands in silver between lit towers,
    # before a bank's wall of deposit boxes and the red beams of its alarm, where Gold Heist stands in a city's night.
    # Its pay_scale is set by tier 1.0 over 2,000,000 spins: at 0.78 it returned 1.005 and 1.000 at seeds 4217 and
    # 90731.
    Machine("Vuzid", "Vault Breaker", "💰 💎~140 🔑 👑 💵", palette(145, GOLD, -15), wild="🔐", scatter="🚨", bonus="🪙",
            slot_mode=73, jackpot=True, lobby_rank=7, pay_scale=0.78, scene="deposit", frame="gold", ornament="rivets",
            tile="octagon", flank="safe",
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                # A block's value: outcomes 0 to 4 pick its multiple, 5 to 8 make it the Mini to the Grand.
                "random_martix_rase_2x2_prob": weights(500, 300, 150, 50, 0, 30, 10, 2, 0),
                "random_martix_rase_3x2_prob": weights(500, 300, 150, 50, 0, 40, 15, 4, 0),
                "random_martix_rase_2x3_prob": weights(500, 300, 150, 50, 0, 40, 15, 4, 0),
                "random_martix_rase_4x2_prob": weights(500, 300, 150, 50, 20, 40, 20, 6, 1),
                "random_martix_rase_3x3_prob": weights(500, 300, 150, 50, 20, 40, 25, 8, 1),
                "random_martix_rase_5x2_prob": weights(500, 300, 150, 50, 20, 30, 25, 10, 2),
                "random_martix_rase_4x3_prob": weights(500, 300, 150, 50, 20, 20, 25, 15, 3),
                "random_martix_rase_5x3_prob": weights(500, 250, 120, 60, 20, 0, 20, 20, 10),
                # In free spins: up to two runs of wilds down a reel, two or three cells long.
                "random_change_big_symbol_prob": weights(40, 40, 20),
                "random_big_symbol_length_prob": weights(0, 0, 70, 30),
            }),
    Machine("RorovadArurozav", "Mermaid's Pearls", "🧜 🐚 🦈 🐠 🦀", palette(195, TEAL, -10), wild="🔱", scatter="🌊",
            bonus="🪙", slot_mode=69, jackpot=True, lobby_rank=13, pay_scale=0.44, scene="deep", frame="silver",
            features=dict(BIG_SYMBOL_FEATURES),
            scenery=Deep(floor="kelp")),
    # Slot mode 68, as Thunder Coins: a link mode whose bought repeat of free spins the screen restarts itself, and
    # which draws no big symbol of its own. Its row asks for the listed wild multipliers of its free spins.
    Machine("VedavoDeduvu", "Diamond Strike", "💎 ⌚ 🍾 🎩‍💎 🎤", palette(300, GOLD, -14), wild="🪩", scatter="🎰",
            bonus="🪙", slot_mode=68, jackpot=True, lobby_rank=36, pay_scale=0.6, scene="party", frame="neon",
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                # A coin's value less one: 1 to 6 times the bet, then the Mini, Minor, Major and Grand.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                # Free spins: how many wilds multiply their lines, and each one's multiplier (the index itself).
                "random_one_symbol_num": weights(30, 40, 22, 8),
                "random_one_symbol_rase_freespin": weights(0, 0, 55, 30, 12, 3),
            },
            scenery=Party("mirrorball", "sparkles")),
    # Slot mode 69: in free spins the outcome control draws a big symbol over the three middle reels, which the
    # rules hold; a bonus drawn there is the big special. It stands in the pharaoh's treasury, where it stood in the
    # tombs' dunes; its cat goddesses sit at its sides in place of a pair of torches. At one scale for all, 0.44, its
    # return spread narrower than the tiers (0.953 at 0.85, 0.989 at 0.95, 1.015 at 1.0 and 1.074 at 1.2 over
    # 1,000,000 spins at seeds 2731308265 and 1749278160), so its lines scale 1.2 % more for each hundredth of payout
    # over 1.0 and 3.2 % less for each under 0.95: at seeds 1205180634 and 3766582593 it returned 0.856 and 0.850 at
    # 0.85, 0.994 and 0.989 at 0.95, 1.007 and 1.010 at 1.0, 1.204 and 1.195 at 1.2.
    Machine("ZiDozez", "Pharaoh's Bolt", "👸 🐫 🏺‍⚡ 🪲 ⚱️‍⚡", palette(40, GOLD, 14), wild="⚡‍⚱️", scatter="🐈‍⬛",
            bonus="🪙", slot_mode=69, jackpot=True, lobby_rank=38, pay_scale=spread_by_tier(0.44, 1.2, 3.2), scene="treasury", frame="gold",
            flank="none",
            key_art="🪲 👸 🏺‍⚡ 🐫 ⚱️‍⚡",
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                # Free spins: coins beside the big symbol (six fill the window), and a big special's round total.
                "random_special_symbol_prob_free": weights(600, 250, 100, 35, 10, 4, 1),
                "random_inrs_special_symbol_prob_free": weights(0, 30, 30, 20, 12, 6, 2),
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                # The free spins' big symbol: the pay symbols, the scatter (three more spins), the big special,
                # the wild; and the big special's multiple of the bet.
                "random_one_symbol_type": weights(3, 4, 5, 8, 10, 12, 14, 16, 18, 4, 3, 1),
                "random_big_one_symbol_rase": weights(0, 0, 0, 30, 25, 20, 12, 8, 3, 2),
            }),
    # Slot mode 68, as Diamond Strike, whose rules it shares.
    # Under its dragon's ridge of spines, where the festival's other machines stood under one gabled hall, and between
    # its dragon on a heap of gold coins at each side, which shows beside the pools that hide most of the ridge.
    # Its own New Year's night over the palace, where it stood in the festival's lanterns; its symbols on arched
    # plates and its own six-sided palace lantern, where it showed Thunder Coins' diamonds and Yin Yang Rapids'
    # lantern. Its wild is the whole red dragon coiled, which its reels tell at a glance from the head over a coin that
    # is its top symbol.
    Machine("RiduzUvuda", "Red Dragon Coins", "🐉‍🪙 🏮‍🐉 🧧 🪭 🎋", palette(2, GOLD, 16), wild="🐉‍🧧", scatter="🎆",
            bonus="🪙", slot_mode=68, jackpot=True, lobby_rank=37, pay_scale=0.6, scene="newyear", frame="jade", tile="arch",
            cabinet={"shape": "spines"}, flank="hoard", prop="🐉‍🪙",
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                # Free spins: how many wilds multiply their lines, and each one's multiplier (the index itself).
                "random_one_symbol_num": weights(30, 40, 22, 8),
                "random_one_symbol_rase_freespin": weights(0, 0, 55, 30, 12, 3),
            }),
    # A temple's marble on the gods' mountain, seen across the Aegean in a storm, apart from Thunder Coins' storm and
    # Thunder Peak's summit: a frieze with its gold key round the reels under a pediment, between marble columns, a
    # gold palmette on each post.
    Machine("VuvedIveru", "Olympus Bolts", "🏛️ 🦉‍🏛️ 🕊️ 🌿~48 🪽~45", palette(200, GOLD, 10), wild="⚡‍🏛️", scatter="🏆",
            bonus="🪙", slot_mode=69, jackpot=True, lobby_rank=34, pay_scale=0.445, scene="olympus", frame="marble",
            ornament="gems", tile="arch", cabinet={"rim": "meander", "finial": "palmette", "shape": "pediment"},
            flank="columns",
            # Its coins draw a GRAND as well, a tenth as often as a MAJOR, so that the bet that opens the GRAND
            # opens something: below it a GRAND coin is lowered, while a full window wins the GRAND at any bet.
            features=dict(BIG_SYMBOL_FEATURES,
                          random_one_symbol_rase=weights(4000, 2500, 1500, 800, 500, 300, 100, 40, 10, 1))),
    # A pond's carved jade: lotus petals round the reels and along the top, a lotus bud on each post, and a lotus
    # growing from the water at each side.
    Machine("RuzeZirur", "Lotus Storm", "🪷 🐟~25 🦆 🍵 💧", palette(160, TEAL, -5), wild="🐉‍🪷", scatter="⛈️",
            bonus="🪙", slot_mode=69, jackpot=True, lobby_rank=35, pay_scale=0.445, scene="jungle", frame="jade",
            cabinet={"rim": "lotus", "finial": "bud", "shape": "petals"}, flank="lotus",
            features=dict(BIG_SYMBOL_FEATURES),
            scenery=Jungle("night", flora="lotus", air="rain")),
    # The witch's pumpkin patch by her cottage under the harvest moon, where Moonlit Manor keeps the haunted manor;
    # nothing stands at its sides, where Pharaoh's Bolt stands between torches.
    Machine("VevivOzovivezu", "Pumpkin Hex", "🎃 🧙 🦇 🕸️ 🍬", palette(28, GOLD, -12), wild="🪄", scatter="💀", bonus="🪙",
            slot_mode=68, jackpot=True, lobby_rank=23, pay_scale=0.60, scene="patch", frame="bronze", tile="arch",
            flank="none", key_art="🎃 🧙 🍬 🪄",  # The hex's wizard, sweets and wand; Moonlit Manor's tile has no pumpkin.
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_special_symbol_prob_free": weights(60, 20, 10, 5, 3, 2),  # Three at least land.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                "random_inrs_special_symbol_prob_free": ROUND_TOTALS,
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                # A coin's value less one: 1 to 6 times the bet, then the Mini, Minor, Major and Grand.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                "random_change_big_symbol_prob": weights(70, 22, 8),  # Reels turned wild in a free spin.
                # The grand reward of a full window: 30 to 100 times the bet, or the Grand's pool.
                "random_fulllightingreward_prob": weights(30, 25, 15, 10, 8, 6, 4, 2),
            }),
    # Slot mode 67: a link mode without the respin data that 68 and 69 reset, which this machine's screen has no
    # handler for; no jackpot pools. The first respin's draw is the round's total less eight.
    Machine("RidEzore", "Ruby Hearts", "💍 👑‍🌹 🌹 💐 🥂", palette(345, GOLD, -8), wild="💖", scatter="💌",
            bonus="💎~350", slot_mode=67, jackpot=False, lobby_rank=28, pay_scale=0.83, scene="castle", frame="gold",
            flank="hearts",  # Columns of rose gold, a ruby heart on each.
            key_art="💎‍❤️ 💍 🌹 👑‍🌹",  # A ruby cut as a heart, where its ring stood round the tile's light as a bare disc.
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 5, 2, 1),  # Gems on a spin.
                # The whole round's gems less eight.
                "random_inrs_special_symbol_prob": weights(300, 250, 180, 120, 70, 40, 20),
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Gems a step of a planned round adds.
                # A starting gem's multiple less one; every later gem starts at one and grows.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30),
            },
            scenery=Castle("dusk", "left", "roses", "hearts")),
    # Slot mode 68: its screen restarts a bought repeat of free spins itself, and a granted spin is free, so the
    # round chosen over the scatters' free spins costs nothing. Three coins start a round; only the lit group pays.
    Machine("DudorEderav", "Firefly Hollow", "🦉‍🌳 🍄‍🦉 🐸 🦔 🫙‍✨", palette(95, GOLD, -16), wild="🌳‍✨", scatter="🌙",
            bonus="🪙", slot_mode=68, jackpot=True, lobby_rank=None, pay_scale=0.55, scene="hollow", frame="wood",
            tile="circle",
            features={
                "random_special_symbol_prob": weights(700, 200, 60, 14, 4, 2),  # Coins on a spin; three start a round.
                # The round's whole count, from five to the full window.
                "random_inrs_special_symbol_prob": weights(0, 0, 0, 0, 0, 300, 250, 180, 120, 70, 40, 20, 10, 5, 3, 2),
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins one plan of the round lands.
                # A coin's value less one outside a round: 1 to 6 times the bet, then the Mini to the Grand; in a
                # round every coin is worth one and grows, and the jackpots keep their tier.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                "random_change_big_symbol_prob": weights(60, 30, 10),  # Moving wilds in a free spin.
                "random_big_symbol_length_prob": weights(5, 20, 30, 45),  # Where one enters: above, or rows 2 to 0.
            }),
    # Slot mode 76, the plain new-level mode: its reward round fixes pay symbols and wilds, not coins, and its rules
    # draw its tall runs themselves, so no mode's own feature reads its grid; it has no respin data to reset.
    Machine("ZazadozurAviz", "Storm Totem", "🗿‍🌪️ 🦅 🐺‍🔥 🪶‍🌪️ 🔥‍🌪️", palette(210, GOLD, 12), wild="⚡‍🗿", scatter="🌪️",
            slot_mode=76, lobby_rank=None, pay_scale=0.407, scene="canyon", frame="stone", tile="shield",
            flank="totem",  # A totem pole at each side, the thunderbird spreading its wings over it.
            # Its storm carved on the blocks over and under its shorter reels, where its tornado would be taken
            # for scatters that landed there.
            cabinet={"cap_glyph": "🌩️"},
            **grid("3-4-5-6-7-7"),
            features={
                "random_change_big_symbol_prob": weights(80, 16, 4),  # Runs of a reel rewritten on a spin.
                "random_fs_change_big_symbol_prob": weights(70, 25, 5),
                "random_big_symbol_length_prob": weights(0, 0, 50, 30, 20),  # Two to four cells long.
                # In a hundred: a spin starts the reward round; the strips tease one.
                "reward_autospin_symbol_prob": [2],
                "invaild_reward_autospin_symbol_prob": [10],
            },
            scenery=Canyon("night", "right", "spires", "saguaro")),
    # Slot mode 76, the plain new-level mode: its lock respin locks pay symbols, not coins, so no mode's coin
    # handling reads its grid, and it has no respin data for 68 or 69 to reset. A lost temple's mossy stone under its
    # stepped top, its parrots at the sides, where Lotus Storm's pond stands in jade between torches.
    Machine("DodAzezar", "Emerald Lock", "🐍‍🔒 🗿~40 🪘 🦜‍🌿 🌿", palette(140, GOLD, -10), wild="🐊", scatter="🌋",
            slot_mode=76, lobby_rank=18, pay_scale=1.0, scene="jungle", frame="stone", **grid("4x5"),
            cabinet={"shape": "steps"}, flank="figures", prop="🦜‍🌿",
            features={
                "random_one_play_type": weights(1, 99),  # A lock respin starts on one spin in 100.
                "random_one_symbol_num": weights(30, 25, 20, 15, 10, 8, 6, 4, 2, 1),  # 9s it drops outside reel 1.
                "random_column_prob": weights(60, 30, 10),  # Stacked reels outside it.
                "random_column_free_prob": weights(40, 40, 20),
                "random_one_column_prob": weights(0, 20, 20, 20, 20, 20),  # Reel numbers 1 to 5.
                "random_one_column_free_prob": weights(0, 20, 20, 20, 20, 20),
                "random_one_row_symbol_prob": weights(0, 40, 35, 20, 5),  # One to four rows high.
                "random_change_symbol_prob": weights(50, 50),  # Free spins stack the 8 or the 9.
            },
            scenery=Jungle("noon", landmark="temple")),
]
