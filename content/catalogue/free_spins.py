"""Machines that keep their feature for the free spins."""

from content.kit.colors import *
from content.kit.scenery import Canyon, Castle, Deep, Dunes, Forest, Jungle, Party, Peaks, Skyline, Snowfield

from .machine import ANY_REEL, Machine, bonuses, spread_by_tier, weights

STICKY_WILDS = {"free_wild_prob": weights(45, 43, 11, 1)}  # New ones in a spin.
RISING_SYMBOL = {"freespin_change_to_special": [4, 5, 6, 7]}  # The ranks that may be chosen; 9 is the best.
# Their free spins, and not the luck of the reels, make most of their return: the tier sets how often they come.
WILD_BLOCKS = {"free_big_wild_prob": weights(60, 20, 20), "freespin_cross_prob": [30],
               "scatter_prob": lambda payout: [960, 192, 80, round(7.5 * payout), 0, 0]}
WILD_SPOUTS = {**bonuses(0), "freespin_special_change_bigwild_prob": weights(35, 55, 10),
               "random_special_show_col_prob": ANY_REEL, "symbol_change_to_wild_prob": weights(10, 45, 35, 10)}

ROWS = [
    # Wilds and symbols that stay.
    # Golden Tomb: a stepped pyramid, a winged tablet and fire bowls.
    Machine("Pharaoh", "Golden Tomb", "🐈‍⬛ 🦅‍🏺 🐍‍🏺 🪲 🏺‍🐺", palette(40, BLUE, 8), "👑‍🏺", "🌞", "⚱️‍👑", slot_mode=11,
            bonus_game=True, features=STICKY_WILDS, lobby_rank=54, pay_scale=0.51, scene="dunes", frame="gold", tile="arch",
            face="classic", key_art="🏺‍🐺 🐈‍⬛ 👑‍🏺 🦅‍🏺 🐍‍🏺", flank="torches",
            cabinet={"shape": "steps", "banner": "tablet", "crest": "wings", "finial": "gem"},
            scenery=Dunes()),
    # Pumpkin Moon: a full moon, bats' wings and a graveyard's fence. At one scale for all, 0.518, its return spread
    # narrower than the tiers (0.918 at 0.85, 0.980 at 0.95, 1.005 at 1.0 and 1.109 at 1.2 over 1,000,000 spins at
    # seeds 2731308265 and 1749278160), so its lines scale 0.9 % more for each hundredth of payout over 1.0 and 1.9 %
    # less for each under 0.95: at seeds 1205180634 and 3766582593 it returned 0.852 and 0.847 at 0.85, 0.965 and
    # 0.945 at 0.95, 0.995 and 1.011 at 1.0, 1.193 and 1.221 at 1.2.
    Machine("Halloween", "Pumpkin Moon", "🧙‍♀️ 👻 🦇 🕷️ 🍬", palette(276, ORANGE), "🎃", "🌕", "🏚️", slot_mode=11,
            bonus_game=True, features=STICKY_WILDS, pay_scale=spread_by_tier(0.518, 0.9, 1.9), key_art="🦇 👻 🧙‍♀️ 🕷️ 🍬", flank="fence",
            cabinet={"shape": "dome", "banner": "scroll", "crest": "wings", "finial": "lantern"}),
    Machine("Diamond", "Gem Vault", "👑‍💎 💍 💎‍🟥 💎‍🟩 💎‍🟦", palette(218, SILVER, 30), "💎", "✨", slot_mode=23, lobby_rank=72,
            pay_scale=0.396, scene="vault", frame="silver", flank="vault",  # A cut stone's outline, and a
            # strongroom's riveted pillar at each side set with gems, a great diamond in the prongs on top.
            cabinet={"shape": "facets", "banner": "gem", "crest": "none", "finial": "gem"}),
    # Frost Crown: an ice queen's crown in falling snow.
    Machine("RovozaRedizeVuva", "Frost Crown", "🦢 🦌‍👸 🛷 ⛸️ 🧤", palette(198, WHITE, 14, 0.8), "👸", "❄️", slot_mode=24,
            features={"freespin_fix_reel_prob": [60], "freespin_add_fix_prob": weights(45, 40, 15)}, lobby_rank=78,
            pay_scale=0.313, flank="torches",  # Its ice palace stands beside the frame behind a torch, where wings of frost hid its towers.
            cabinet={"shape": "crown", "banner": "ribbon", "crest": "none", "finial": "star"},
            scenery=Snowfield("dusk", False, "palace")),
    # Mammoth Valley: a mammoth's tusks, a bone on a rock.
    Machine("Stoneage", "Mammoth Valley", "🦣 🦕 🍖 🪨 🦴", palette(32, CREAM, 30), "🌋", "🔥‍🦣", slot_mode=24,
            features={"freespin_fix_reel_prob": [60], "freespin_add_fix_prob": weights(45, 40, 15)}, pay_scale=0.136,
            prop="🦣 🦕", flank="figures",  # The valley's mammoth and a long-necked dinosaur at the sides.
            cabinet={"shape": "tusks", "banner": "tablet", "crest": "none", "finial": "flame"},
            scenery=Peaks("dawn", "volcano")),
    # Robin's Purse: an outlaw's lodge and the purse it took.
    Machine("ZazEdurev", "Robin's Purse", "🦊 🎯 🍗 🪶‍🏹 🌳", palette(122, COPPER), "🏹", "📯", "💰", slot_mode=41,
            features={**bonuses(0), "rand_change_big_prob": weights(0, 30, 40, 30, 0),
                      "rand_change_to_wild_prob": weights(25, 40, 25, 10)}, pay_scale=0.516, key_art="🏹 🦊 🎯 🍗 🪶‍🏹",
            flank="chests",
            cabinet={"shape": "gable", "banner": "ribbon", "crest": "none", "finial": "spike"},
            scenery=Forest("noon", trees="oaks")),

    # A chosen symbol that rises in rank.
    Machine("Lion", "Golden Mane", "🦁 🐘 🦒 🦓 🐗", SUNSET, "👑‍🦁", "🌅", "🐾",
            slot_mode=13, bonus_game=True, features=RISING_SYMBOL, lobby_rank=79, pay_scale=0.575, frame="wood",
            scene="pride", flank="none",  # The king's crown over the frame, fronds behind his banner, and the savanna at the sides.
            cabinet={"shape": "crown", "crest": "fronds", "finial": "crown"}),
    # Emerald Road: the emerald city's spires, and a tower of its green glass at each side.
    Machine("Oz", "Emerald Road", "👧‍🌾 🦁 🤖 🐕 👠", palette(146, drift=-14), "🌪️", "🌈", "🏰", slot_mode=13,
            bonus_game=True, features=RISING_SYMBOL, pay_scale=0.637, frame="jade", tile="diamond", scene="road",
            key_art="🏰~130 👧‍🌾 🦁 🤖 👠", flank="emerald",
            cabinet={"shape": "spires", "banner": "gem", "crest": "none", "finial": "gem"}),
    # Swan Ballet: a ballet's stage between curtains, under an opera house's dome and a swan's wings.
    Machine("ZidaDovud", "Swan Ballet", "🩰 🎻 🌹 🎀 🪞", palette(284, CREAM, saturation=0.7), "🦢", "🌙", slot_mode=38,
            features=RISING_SYMBOL, pay_scale=0.605, flank="none", scene="ballet",
            title_finish="marble",  # Ivory letters: in its bronze, the script's fine strokes read dark on its plate.
            cabinet={"shape": "dome", "banner": "plate", "crest": "wings", "finial": "crown"}),

    # Reels that turn wild.
    Machine("Thor", "Storm Hammer", "🧔‍⚡ 🐐 🛡️‍⚡ 🪓‍⚡ 🍺", palette(216, SILVER, saturation=0.7), "🔨", "🌩️", "🌈",
            slot_mode=12, bonus_game=True, features=WILD_BLOCKS, pay_scale=0.110, key_art="🔨 🐐 🛡️‍⚡ 🌩️ 🧔‍⚡",
            scene="storm", frame="stone", prop="🧔‍⚡ 🐐", flank="figures",  # The god and his goat, in stone under the storm,
            cabinet={"shape": "runestones", "banner": "notched", "crest": "horns", "finial": "cap"}),  # rune stones it split.
    Machine("Dragon", "Ember Hoard", "🐉‍🔥 👑‍🔥 🛡️‍🔥 🗡️ 🥚‍🔥", EMBER, "🐲‍🔥", "🔥‍💰", slot_mode=12, features=WILD_BLOCKS,
            pay_scale=0.115, scene="volcano", key_art="🐉‍🔥 👑‍🔥 🥚‍🔥 🛡️‍🔥 🗡️",  # The hoard's dragon, in its fire,
            flank="figures", prop="🐉‍🔥", ornament="rivets",  # the dragon itself guarding each side, in forged bronze,
            cabinet={"shape": "spines", "banner": "notched", "crest": "flames", "finial": "flame"}),  # and the spines of its back.
    # Carnival Drums: a parade's cloud of colour and its flags. Its pay_scale is set by tier 1.0: at 0.755 it returned
    # 1.014, 1.019 and 1.016 over 3,000,000 spins at seeds 3183093239, 1959528689 and 2366891200; at 0.743, 1.004 and
    # 1.000 over 3,000,000 at seeds 1772236789 and 906562256.
    Machine("DivuriVivovo_r2", "Carnival Drums", "💃 🦜 🥁 🎺 🍹", palette(312, GREEN, 44), "🎭", "🎉", slot_mode=7,
            features={"random_fs_reel_add_bigwild": ANY_REEL}, pay_scale=0.743, key_art="🎺 💃 🥁 🦜 🍹", flank="pennants",
            hero_size=1.3,  # The dancer's plumes fan out over the banner.
            cabinet={"shape": "cloud", "banner": "bubble", "crest": "fan", "finial": "star"},
            scenery=Party("bokeh", "streamers")),
    # Cupid's Garden: hearts, and cupid's wings.
    Machine("Vedudadora", "Cupid's Garden", "🕊️ 🌹 💍 🍫 💌", palette(340, saturation=0.85), "💘", "💖", slot_mode=19,
            features={"freespin_change_to_bigwild_prob": weights(30, 50, 18, 2)}, pay_scale=0.587, scene="garden",
            frame="gold", flank="wings",
            cabinet={"shape": "hearts", "banner": "ribbon", "crest": "wings", "finial": "gem"}),
    # Starlit Meadow: a fairy castle's walls and towers.
    Machine("Unicorn", "Starlit Meadow", "🧚 🦋 🌷 🍄‍🦄 💎", palette(280, PINK, 40, 0.8), "🦄", "🌈", slot_mode=27,
            features={**bonuses(0), "freespin_special_change_bigwild_prob": weights(25, 50, 22, 3)}, lobby_rank=80,
            pay_scale=0.647, key_art="🦋 🧚 🌷 🍄‍🦄 💎", scene="castle", flank="pennants",
            cabinet={"shape": "battlements", "banner": "pennant", "crest": "none", "finial": "star"},
            scenery=Castle("night", "right", "flowers", "stars")),
    # Dawn Duel: a bank's false front on a corral's fence.
    Machine("Vuver", "Dawn Duel", "🕵️‍🌵 🐎 🥃 🃏 🌵", palette(18, SILVER), "🔫", "🌄", slot_mode=30, features=WILD_SPOUTS,
            pay_scale=0.471, flank="fence",
            cabinet={"shape": "vault", "banner": "plate", "crest": "none", "finial": "cap"},
            scenery=Canyon("dawn", "right", "spires", "saguaro")),
    # Tidal Throne: shells and pearls under the sea king's bubbles.
    Machine("Zaviriv", "Tidal Throne", "🧜‍♂️ 🐋 🦈 🦞 🐚", palette(206, TEAL, -26), "🔱", "🌊", slot_mode=30,
            features=WILD_SPOUTS, pay_scale=0.519, flank="bubbles",
            cabinet={"shape": "shells", "banner": "wave", "crest": "fan", "finial": "shell"},
            scenery=Deep(floor="columns")),  # A pearl in its shell.
    # The mermaid sings on a reef deep in indigo water, her own creatures round her: apart from Dolphin Reef's teal
    # sea at the surface, its dolphin, fish and shells, and from Sugar Tumble's pink. Her name rides its wave from the
    # left post and the coral spreads over the rest of the top, where Sugar Tumble's stands at the middle of its awning.
    Machine("Mermaid", "Coral Serenade", "🪼 🪸 🐡 🦀 🦑", palette(250, PINK, 24, 0.85), "🧜‍♀️", "🦪", slot_mode=32,
            lobby_rank=81, pay_scale=0.703, key_art="🧜‍♀️ 🪼 🪸 🐡 🦀", hero="🧜‍♀️", scene="reef", flank="kelp",
            letters="gem", cabinet={"shape": "coral", "banner": "wave", "crest": "none", "finial": "cap", "title": "corner"}),
    # Howling Ridge: the ridge's peaks, antlers and camp fires.
    Machine("Rez", "Howling Ridge", "🐻 🦌‍🌄 🦉‍🌄 🪶‍🌄 🏕️‍🌄", palette(226, COPPER, 28), "🐺‍🌄", "🌕‍🐺", slot_mode=33,
            features={"freespin_change_end_line": weights(65, 35)}, pay_scale=0.455, scene="peaks",
            key_art="🐺‍🌄~205 🐻 🦌‍🌄 🦉‍🌄 🏕️‍🌄", flank="torches",
            cabinet={"shape": "peaks", "banner": "scroll", "crest": "horns", "finial": "spike"},
            scenery=Peaks("dusk", "moon")),
    # Midnight Sparkle: a firework's burst over a lit sign. Its pay_scale is set by tier 1.0: at 0.731 it returned
    # 1.020 and 1.016 over 3,000,000 spins at seeds 559414504 and 3181024551; at 0.718, 0.997 and 0.996 over 3,000,000
    # at seeds 2047630006 and 368946568.
    Machine("NewYear", "Midnight Sparkle", "🍾 🥂 🎊 🕛 🎈", palette(254, drift=40), "🎆", "🎇", slot_mode=47,
            features={"freespin_special_change_bigwild_prob": weights(30, 50, 18, 2),
                      "random_special_show_col_prob": ANY_REEL}, pay_scale=0.718, flank="bulbs",
            cabinet={"shape": "sunrise", "banner": "ticket", "crest": "fan", "finial": "star"},
            scenery=Party("fireworks", "confetti")),

    # Wilds that fly in or roam.
    # Canyon Wings: a mesa's terraces under the eagle's wings.
    Machine("Eagle", "Canyon Wings", "🐻 🐏 🦊 🐍‍🌵 🌵", palette(14, TEAL, 22), "🦅", "🏜️", slot_mode=29,
            features={"free_spin_special_symbol_prob": weights(45, 45, 10),
                      "symbol_change_to_wild_prob": weights(0, 0, 45, 35, 20)}, pay_scale=0.701,
            key_art="🦅 🐻 🐏 🦊 🐍‍🌵", flank="wings",  # Its wilds' eagle, where Howling Ridge's hero is its bear.
            cabinet={"shape": "steps", "banner": "pennant", "crest": "wings", "finial": "spike"},
            scenery=Canyon("noon", "right", "arch", "saguaro", sky="eagles")),
    # Golden Goal: a stadium's scoreboard and its floodlights.
    # Golden Goal: the stadium's floodlight masts at the sides.
    # Its pay_scale is set by tier 1.0 over 1,000,000 spins: at 0.668 it returned 0.967, 0.974 and 0.969 at seeds
    # 516224874, 1458419078 and 1553390188; at 0.689, 1.004 and 1.005 at seeds 1078694058 and 1979394068.
    Machine("Raze", "Golden Goal", "🏆 🥇 👟 🧤 📣‍⚽", palette(132, WHITE), "⚽", "🏟️", "🪙", slot_mode=34,
            features=bonuses(10, 3, 1), lobby_rank=82, pay_scale=0.689, scene="city", flank="floodlight",
            cabinet={"shape": "marquee", "banner": "plate", "crest": "none", "finial": "star"},
            scenery=Skyline("dusk", "spire")),
    # The assayer's scales and a railway in the sun, where Royal Gambit has its knight on a board at night: the two
    # stand side by side in the VIP room.
    # Gold Rush Express: gold nuggets, a pick on a heap of gold, and a poke of gold where the store has its money bag.
    Machine("Zuvezur", "Gold Rush Express", "👷 🪨‍⛏️ ⛏️ 💰‍⛏️ ⚖️", palette(26, saturation=0.8), "🚂", "🛤️", "🧨", slot_mode=44,
            features={**bonuses(12, 3, 1), "bonus_round_change_to_wild_prob": weights(20, 55, 25)}, pay_scale=0.416,
            # The miner rides his cart of gold at the left, and a second cart heaped with gold stands on the track at the right.
            # Its name on a station's lit board that crowns its frame.
            scene="rails", prop="👷 🪨‍⛏️", flank="carts",
            cabinet={"shape": "facets", "banner": "marquee", "crest": "none", "finial": "lantern", "title": "board"}),

    # Games of their own.
    # Fortune Wheels: a casino's lit board.
    Machine("Vavevo", "Fortune Wheels", "🏎️ 💎 🛥️ 💰 ⌚", ROYAL, "🤵", "🎡‍🪙", slot_mode=22,
            features={"scatter_prob": [240, 48, 20, 4, 0, 0]}, pay_scale=0.886, flank="bulbs",
            cabinet={"shape": "marquee", "banner": "ticket", "crest": "wings", "finial": "crown"},
            scenery=Skyline("night", "wheel")),
    # Hatchling Isle: a young dragon's spines over a palm.
    Machine("QDragon", "Hatchling Isle", "🐲 🏰‍🪨 🦖 🍖 🦕", palette(166, ORANGE), "🐣", "🥚", slot_mode=39,
            features={"free_spin_add_dragon_prob": weights(30, 40, 22, 8)}, lobby_rank=65, pay_scale=0.49,
            key_art="🐣 🐲 🥚 🦖 🦕", scene="jungle", prop="🦖 🦕", flank="figures",
            cabinet={"shape": "spines", "banner": "bubble", "crest": "none", "finial": "egg"},
            scenery=Jungle(landmark="volcano")),  # An egg in its nest.
]
