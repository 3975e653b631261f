"""Machines that change symbols on paid spins: into wilds, wild reels, multipliers or respins."""

from content.kit.colors import *
from content.kit.scenery import Canyon, Deep, Dunes, Festival, Party, Savanna, Skyline, Snowfield

from .machine import ANY_REEL, Machine, bonuses, grid, spread_by_tier, weights

WILD_REELS = {"change_to_wild_prob": [100, 5, 2, 0]}  # Spins of a hundred with one, two and three.
RESPINS = {"reward_autospin_symbol_prob": [3, 6], "invaild_reward_autospin_symbol_prob": [15]}
NO_SMALL_WILDS = {"comm_small_wild_prob": [-1] * 5}
MARKED_REELS = {"freespin_special_change_bigwild_prob": weights(25, 50, 22, 3)}  # In a free spin.
GIANT_SYMBOL = {"change_big_symbol_prob": [8], "change_invaild_big_symbol_prob": [25]}

ROWS = [
    # Whole reels turn wild.
    Machine("War", "Sky Aces", "🧑‍✈️ 🎖️ 🪖 📻 🧭", palette(92, SILVER, -20, 0.7), "🛩️", "🪂", "🎯", slot_mode=5,
            bonus_game=True, features=WILD_REELS, pay_scale=0.586, flank="airfield",
            scenery=Skyline("night", "spire")),  # The airfield's beacon masts.
    Machine("Arab", "Three Wishes", "👸 🕌 🐪 💍 🏺", palette(262, drift=34), "🧞", "🌙", "🪔", slot_mode=8,
            bonus_game=True, features=WILD_REELS, lobby_rank=56, pay_scale=0.614, key_art="🕌 👸 🐪 🪔 💍",
            flank="none",  # Its palace stands beside the frame, where its family's wings hid the domes.
            scenery=Dunes("night", "palace", "crescent")),
    Machine("Terracotta", "Clay Legion", "🐎 🏹 🛡️‍🏺 🏺 🥁", palette(16, COPPER, saturation=0.8), "🗡️", "🏯", "📜",
            slot_mode=8, bonus_game=True, features=WILD_REELS, pay_scale=0.625, scene="festival", frame="stone",
            cabinet={"shape": "battlements"},
            scenery=Festival("maple")),  # Its emperor's wall.
    # Its pay_scale is set by tier 1.0: at 0.374 it returned 0.987, 0.984 and 0.980 over 3,000,000 spins at seeds
    # 3183093239, 1959528689 and 2366891200; at 0.380, 0.999 and 1.002 over 3,000,000 at seeds 1772236789 and 906562256.
    Machine("CrockGold", "Clover Hollow", "🎩‍🍀 🍺 🎻 🍄‍🍀 🐑", palette(128, drift=-28), "🍀", "🌈", "💰", slot_mode=6,
            bonus_game=True, features={"bonus_prob": [240, 20, 6, 2, 0, 0]}, lobby_rank=64, pay_scale=0.380,
            scene="glen"),
    Machine("Vir777", "Neon Sevens", "7️⃣ 🔔 🍒 🍋 🍇", palette(286, PINK, 30), "🎰", "🌟", "💎", slot_mode=6,
            features=bonuses(10, 3), pay_scale=0.506,
            scenery=Party("neon", "sparkles")),
    Machine("Rereri", "Firefly Glade", "🧚 🦋 🐞 🌷 🍄‍🐞", palette(170, drift=-40), "🪄", "🌼", "✨", slot_mode=6,
            features={**bonuses(10, 3), "free_spin_bonus_change_big_wild_prob": weights(55, 35, 10)}, pay_scale=0.345,
            scene="glade", frame="wood", ornament="stars"),
    Machine("Vuzod", "Big Top Bonanza", "🤡 🦁 🤹 🍿 🎈", palette(352, CREAM), "🎪", "🎟️", "🎩‍🤡", slot_mode=16,
            bonus_game=True, features={"change_to_bigwild_prob": weights(920, 65, 13, 2)}, lobby_rank=66,
            pay_scale=0.566, key_art="🎪 🤡 🦁 🤹 🍿",
            scenery=Party("bulbs", "balloons")),
    Machine("Roviz", "Twin Rockets", "👩‍🚀 👽 🤖 🌍 🌙", palette(236, TEAL, 26), "🚀", "🌠", "🛸", slot_mode=35,
            features={**bonuses(0), "appear_booter_prob": weights(80, 17, 3),
                      "free_spin_bonus_change_big_wild_prob": weights(55, 45)}, pay_scale=0.571,
            flank="gantry"),  # Launch gantries at the sides, where the set's lit orbs stood on posts.
    Machine("Zudorur", "Phoenix Rising", "🦚‍🔥 👑‍🪶 🪶‍🔥 🏺 🌋", palette(8, ORANGE, 28), "🔥‍🪶", "🌞", "🥚", slot_mode=36,
            features={**bonuses(12, 3, 1), "free_spin_bonus_change_big_wild_prob": weights(30, 50, 20)}, lobby_rank=70,
            pay_scale=0.248,
            scenery=Dunes(landmark="ruins", sky="embers")),
    Machine("RiVedidir", "Red Hood Woods", "👧 👵 🧺 🥧‍🧺 🍄‍👧", palette(140, RED, saturation=0.8), "🐺‍👧", "🏡", slot_mode=43,
            features={**NO_SMALL_WILDS, "show_wild_prob": weights(78, 19, 3)}, pay_scale=0.181, scene="woods",
            # Carved wood: a vine of leaves in its frame, leaves behind its banner's ends, a cottage's gable over it and
            # a carved acorn on each post, where the family's flames burned; its name carved into a beam across the
            # frame from post to post, the girl at its middle. Its wild, the big bad wolf, stands at the frame's left
            # watching the reels, as the wolf whose howl greets a full screen; ivy climbs its reels.
            flank="figures", prop="🐺‍👧", letters="woodland",  # Its card letters dressed in its woods' leaves and acorns.
            cabinet={"rim": "carved", "crest": "leaves", "shape": "gable", "finial": "acorn", "title": "lintel"}),

    # Single cells turn wild. Its pay_scale is set by tier 1.0 over 6,000,000 spins: at 0.355 it returned 1.016 over
    # 3,000,000 at seed 1168932546; at 0.35, 1.002 and 1.002 at seeds 3144551013 and 3556386967.
    Machine("Christmas", "Sleigh Bells", "🦌‍🔔 🎄 ⛄ 🔔 🧦", palette(354, GREEN, -10), "🎅‍🔔", "🌟", "🎁", slot_mode=17,
            features={**bonuses(20, 8, 2), "move_change_to_wild_multi_prob": weights(70, 24, 5, 1)}, lobby_rank=73,
            pay_scale=0.35,
            scenery=Snowfield("night", False, "village")),
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.465 it returned 1.018 at seed 2020929010; at 0.4568,
    # 1.000 and 1.002 at seeds 2976297009 and 2375120121.
    Machine("Ox", "Prairie Stampede", "🦃 🐺‍🌾 🦌‍🌾 🪶‍🌾 🌾", palette(30, drift=20), "🦬", "🌄", "🐂", slot_mode=26,
            features={**bonuses(12, 3, 1), "move_row_change_to_wild_prob": weights(0, 45, 35, 15, 5)}, lobby_rank=61,
            pay_scale=0.4568, key_art="🦬 🐂 🦃 🌾 🪶‍🌾",
            hero="🦬",
            scenery=Canyon("dawn", "left", "butte", "grass")),  # The herd's bison on its title, where its best pay symbol is the plains' turkey.
    Machine("Vizirad", "Potion Tower", "🧙‍♀️ 🦉‍🧪 📖 🧪 🕯️‍🦉", palette(268, TEAL), "🪄", "🌙", "🔮‍🦉", slot_mode=28,
            features={**bonuses(12, 3, 1), **MARKED_REELS, "bonus_round_change_to_wild_prob": weights(0, 45, 35, 15, 5)},
            lobby_rank=69, pay_scale=0.355, key_art="🧪 🦉‍🧪 📖 🧙‍♀️ 🕯️‍🦉",
            scene="alchemy", frame="jade", face="bookman"),  # Named: the alchemist's room at the top of its tower.
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.334 it returned 1.018 at seed 2020929010, at 0.3281
    # 1.015 and 1.014 at seeds 2976297009 and 2375120121, at 0.315 0.977 and 0.978 at seeds 69393838 and 1700559973,
    # at 0.323 1.007 and 1.010 at seeds 1931346304 and 2039179413; at 0.3205, 0.996 and 0.996 at seeds 654343497 and
    # 2428118977.
    Machine("DozudEver", "Mad Tea Party", "🐇 🎩‍🫖 🫖 🧁 ⏱️", palette(306, TEAL, -26), "😸", "🗝️", "🍄‍🫖", slot_mode=31,
            features={**bonuses(3), **MARKED_REELS}, pay_scale=spread_by_tier(0.3205, 1.2, 2.2), scene="teaparty", frame="jade", face="regal"),
    Machine("Zovo", "Beanstalk Heights", "🪿 🐄 🎻 🥚 🪓‍🫘", palette(104, drift=60), "🌱", "🏰", "🫘",
            slot_mode=37, scene="heights",
            features={**bonuses(12, 3, 1), "symbol_change_to_wild_prob": weights(0, 0, 45, 35, 20),
                      "free_spin_bonus_change_big_wild_prob": weights(50, 50),
                      "special_symbol_change_to_big_wild_prob": weights(0, 70, 27, 3),
                      "free_spin_bonus_appear_pos_prob": ANY_REEL}, lobby_rank=77, pay_scale=0.425),
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.444 it returned 1.015 at seeds 1119312399 and
    # 2020929010, at 0.4373 0.994 and 0.994 at seeds 2976297009 and 2375120121; at 0.4392, 1.004 and 1.002 at seeds
    # 69393838 and 1700559973.
    Machine("Dolphin", "Dolphin Bay", "🐳 🐢 🐠 🪼 🐚", palette(194, drift=-18), "🐬", "🏝️", slot_mode=40,
            features={"random_symbol_change_to_wild_prob": [4], "random_invalid_wild_prob": [12]}, lobby_rank=59,
            pay_scale=0.4392,
            scenery=Deep("shallow")),
    # In the queen's hall on the Nile by moonlight: its lotus columns at the sides and her lotus pool before the reels.
    Machine("Nilequeen", "Lotus Queen", "🐈‍⬛ 🐊 🪲 🏺‍🪷 🪷", palette(188, drift=24), "👸", "☀️", letter_charm="🌾", slot_mode=42,
            scene="lotus", flank="none", cabinet={"shape": "dome"},
            features={**NO_SMALL_WILDS, "symbol_change_to_wild_prob": weights(85, 13, 2),
                      "symbol_freespin_change_to_wild_prob": weights(60, 32, 8)}, pay_scale=0.347),
    # Its king and queen are chess pieces of gold and silver, robed in velvet and ermine, beside a rook and a knight.
    Machine("Zezi", "Royal Gambit", "🫅 🫅‍♀️ ♜ ♞ ♟️", palette(250, saturation=0.85), "👑‍♟️", "⚜️", "🎁~45+♞", letter_charm="💎", slot_mode=45,
            features={**bonuses(20, 8, 2), "symbol_change_to_wild_prob": weights(0, 0, 0, 35, 35, 20, 10),
                      "reward_autospin_add_wild_prob": weights(20, 55, 25)}, pay_scale=0.595, scene="board",
            frame="marble", title_finish="gold", tile="chequer",  # Its pictures on squares of the board, chequered.
            flank="figures", prop="♞ ♜", cabinet={"shape": "chequer", "finial": "pawn", "rim": "gilt", "title": "plate",
                                                  "crest": "crown"}),
            # A palace's marble and gilt: a knight and a rook beside the board's ranks and files, a pawn on each post,
            # its name in gold at the middle under a crown.
    Machine("Rhino", "Savanna Charge", "🐘 🦒 🦓 🐆 🦩", palette(36, COPPER, 14), "🌳‍🌾", "🌅", "🦏", slot_mode=46,
            features={**bonuses(12, 3), "random_change_to_wild_prob": weights(10, 30, 35, 20, 5),
                      "symbol_change_to_wild_prob": weights(0, 15, 35, 35, 15),
                      "freespin_change_end_line": weights(45, 55)}, lobby_rank=76, pay_scale=0.577,
            key_art="🦏 🐘 🦒 🦓 🐆",
            scenery=Savanna("noon", "mountain")),

    # Wilds that multiply.
    # In the army's camp on the plain at sunset before the battle, where Olympus Bolts and Sun Chariot keep the
    # colonnade; nothing stands beside its frame, so that the king's tent and the fire show. Its pay_scale is set by
    # tier 1.0: at 0.383 it returned 1.016, 1.015 and 1.022 over 3,000,000 spins at seeds 2366891200, 2424638239 and
    # 2247531227; at 0.380, 1.008 and 1.002 over 3,000,000 at seeds 2250202550 and 15480283.
    Machine("Sparta", "Bronze Shields", "🦁 🛡️‍🏛️ 🏛️ 🏺 🫒", palette(4, COPPER, saturation=0.9), "⚔️‍🏛️", "🔥‍🛡️", "🏆",
            slot_mode=10, bonus_game=True, scene="camp",
            features={"change_to_multi_wild_prob": [100, 8, 3, 1], "rand_wild_multi_prob": weights(0, 60, 25, 10, 5)},
            lobby_rank=68, pay_scale=0.380, key_art="🛡️‍🏛️ 🦁 🏛️ ⚔️‍🏛️ 🏺"),
    Machine("Classical", "Lucky Bells", "🔔 💎 🍉 🍒 🍋 🍊 🍇", palette(358, drift=-20), "7️⃣", "⭐", "🎰", slot_mode=14,
            bonus_game=True, features={"small_wild_rand_multi_prob": lambda payout: weights(round(100 * (payout - 0.85)), 65, 25, 7, 3)},
            lobby_rank=57, pay_scale=0.375,
            scenery=Party("bulbs", "confetti")),

    # A symbol as wide as three reels. Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.718 it returned
    # 0.981 at seed 1119312399, at 0.732 0.993 and 0.997 at seeds 2567619164 and 534459438; at 0.737, 0.999 and 0.996
    # at seeds 3478630954 and 3819820702.
    Machine("Cat", "Whisker Parlour", "😻 🐟 🧶 🥛 🐁", palette(326, CREAM, saturation=0.8), "🐈", "🐾", "📦",
            slot_mode=15, bonus_game=True, features=GIANT_SYMBOL, lobby_rank=63, pay_scale=0.737, scene="parlour"),
    Machine("CnDragon", "Pearl Dragon", "🐉~320 🐢 🎏 🧧 🏮", palette(350, drift=24), "🐲", "🌕", "🦪", slot_mode=15,
            bonus_game=True, features=GIANT_SYMBOL, pay_scale=0.725, scene="deep", frame="jade",
            flank="figures", prop="🐉~320", cabinet={"shape": "coral"},  # Its dragon at each side under the reef's coral,
            scenery=Deep(floor="coral")),  # where Dolphin Bay's kelp fans out beside its crowned frame.

    # Respins.
    Machine("Panda", "Bamboo Shuffle", "🐼 🦊 🥟 🍵 🪷", palette(118, CREAM, -24), "🎋", "🎍", "🥠", slot_mode=18,
            bonus_game=True, lobby_rank=55, pay_scale=0.605,
            # Its mountains over a frame of canes under paper lanterns, bamboo on a rock at the sides; the frame
            # square, as straight canes are, and as the one picture that stands for it while its grid moves is.
            cabinet={"shape": "peaks", "rim": "cane", "finial": "lantern", "body": "box"}, flank="bamboo",
            scenery=Festival("bamboo", (110, 220, 150))),
    Machine("RidUzur", "Valkyrie Ride", "🧝‍♀️ 🐎 🛡️‍🪽 ⚔️‍🪽 🍖", palette(200, SILVER, 20), "🪽", "🌌", slot_mode=20,
            **grid("4x5"), features=RESPINS, lobby_rank=75, pay_scale=0.403, flank="runes"),  # Rune pillars under wings.
    Machine("Dodazezovaro", "Honey Hive", "🐻 🍯 🌻 🐞 🌼", palette(42, CREAM, 8), "🐝‍👑", "🌈", slot_mode=20,
            features=RESPINS, pay_scale=0.321, scene="apiary", key_art="🐝‍👑 🍯 🌻 🐻 🌼"),
]
