"""Machines whose features turn symbols into wilds or big wilds, move scatters, or write whole grids."""

from content.kit.colors import *
from content.kit.scenery import Canyon, Castle, Festival, Forest, Jungle, Party, Peaks, Skyline, Snowfield

from .machine import ANY_REEL, OFF_STRIPS, Machine, bonuses, grid, spread_by_tier, weights


# How many stacks of the best symbol a spin draws, how tall, and what a winning wild multiplies by in free spins
# (twice the index drawn: never 0).
STACKS = {"random_change_big_symbol_prob": weights(70, 25, 5), "random_fs_change_big_symbol_prob": weights(40, 40, 20),
          "random_big_symbol_length_prob": weights(0, 0, 60, 30, 10),
          "random_fs_big_symbol_length_prob": weights(0, 0, 40, 35, 25), "random_symbol_mulitip": weights(0, 60, 30, 10)}
# The fixed reel of a round of free spins, and how many wilds its big wild throws on each of them.
FIXED_REEL_THROWS = {"rand_change_big_prob": ANY_REEL, "rand_change_to_wild_prob": weights(20, 35, 30, 15)}
# Stacks over whole reels (rows without a total): none, one reel or two; a tiger (type 0) for one stack in eight,
# never a wild; and the odd cell of a stack that shows something else.
TIGER_STACKS = {
    **{f"stacked_{place}_column_prob": [80, 17, 3] for place in ("1st", "2nd", "3rd", "4th", "5th")},
    "stacked_symbol_prob": [12, 10, 10, 10, 10, 10, 10, 10, 10, 0],
    "stacked_disturb_1_column_prob": [60, 30, 10],
    "stacked_disturb_2_column_prob": [50, 30, 20],
}


def _fox_wilds(payout):
    """How many wilds land on a base spin: the reels that they grow make much of the machine's return, so the tier
    sets how often none lands."""
    return weights(max(5, round(30 + 80 * (1.0 - payout))), 40, 20, 10)


def _lava_features(payout):
    """How often a spin starts the fire ball or the volcano, which make much of the machine's return."""
    share = max(0.2, payout)
    fire, volcano = round(50 * share), round(40 * share)
    return weights(fire, volcano, 1000 - fire - volcano)


def _money_boxes(payout):
    """How often a reel's dropped wilds hold money boxes: they make most of the machine's return, so the tier sets
    how often they come."""
    boxes = round(100 * min(0.6, max(0.02, 0.2 + 1.2 * (payout - 1.0))))
    return weights(100 - boxes, boxes)


def _pairs(payout):
    """How many spins of a thousand place one pair or two: pairs make most of Rureru's return, so they grow with the
    tier."""
    return weights(1000 - round(30 * payout), round(28 * payout), round(2 * payout))


def _stamps(payout):
    """How many spins of a thousand the elephant stamps a reel wild on: its respins make much of Revaveri's return, so
    they grow with the tier."""
    return weights(1000 - round(70 * payout**2), round(70 * payout**2))


def _free_spin_pairs(payout):
    return weights(100 - round(40 * payout), round(35 * payout), round(5 * payout))


ROWS = [
    # A bonus symbol haunts its reel, which stays a big wild through two reward spins; in free spins a reel is wild.
    Machine("Ghost", "Moonlit Manor", "🧛 🦇 🕷️ 🎃 ⚰️", palette(272, SILVER, 26), letter_charm="🕸️", wild="👻", scatter="🌕", bonus="🔮‍👻",
            slot_mode=76, features={**bonuses(8), "symbol_show_col": ANY_REEL}, lobby_rank=1, pay_scale=0.45,
            scene="haunted", frame="stone", ornament="gems", letters="stone", face="bookman",
            # The manor's count, the figure on its title, with his coffin and a spider at his feet and its ghost, the
            # wild, at his shoulder; Crimson Night's hero is its countess, and Pumpkin Hex's bats and pumpkin stay its
            # own.
            # The manor's iron gate and dead trees; its title on a sash, so that the gate shows beside it where the
            # family's lintel would cover it, and its count standing beside the reels, not on the sash.
            key_art="🧛 ⚰️ 🕷️ 👻", cabinet={"shape": "gate", "title": "sash", "mascot": "side"}, flank="trees"),
    # In free spins the lantern on the middle reel's top cell spreads its symbol, and every cell of it turns wild; a
    # wild lantern spreads wilds of 2. Three bonus symbols open the lantern pick. Its pay_scale is set by tier 1.0
    # over 3,000,000 spins: at 0.56 it returned 0.984 at seed 1119312399, at 0.569 1.006 and 1.003 at seeds 2567619164
    # and 534459438; at 0.568, 1.004 and 1.004 at seeds 3478630954 and 3819820702.
    Machine("Vezuriz", "Koi Lanterns", "🐟~18 🐠 🪷 🧧 🎐", palette(350, GOLD, 16), wild="🏮", scatter="🎆", bonus="🪔",
            slot_mode=63, bonus_game=True, **grid("4x5"), lobby_rank=None, pay_scale=0.568,
            features={"random_change_symbol_prob": weights(10, 25, 30, 20, 10, 5)},
            # Its pictures stand in moon gates a size up, where round plates left them small in its wide cells.
            scene="festival", frame="jade", ornament="stars", tile="arch", picture_scale=1.1, letters="gem",
            face="script",
            title_finish="gold",  # Its name in gold on the red lintel, where the jade read dark on it.
            flank="koi",
            scenery=Festival("blossom", (255, 196, 60))),  # Lacquered poles, each hanging a koi lantern from its crook.
    # Romeo (type 0) and his rose (type 1) fill neighbouring reels before the reels run, and pay as one wild two
    # reels wide; the Romeo reel is never the first.
    Machine("Rureru", "Rose & Romeo", "🤴 👸 🌹 💌 🏰", palette(342, GOLD, 14), wild="💞", scatter="🌙", slot_mode=76,
            features={"random_symbol_pair_prob": _pairs, "random_symbol_fs_pair_prob": _free_spin_pairs,
                      "random_special_show_col_prob": weights(0, 10, 20, 30, 40)},
            lobby_rank=None, pay_scale=0.294, scene="castle", frame="gold", ornament="gems", tile="arch",
            letters="gem", face="script",
            scenery=Castle("dawn", "right", "roses", "stars")),
    # Stacks of the four best symbols on the middle row may hatch from eggs; in free spins a drawn reel is wild, and
    # an owed big win comes on two free spins chosen for it. Its pay_scale is set by tier 1.0 over 1,000,000 spins: at
    # 0.75 it returned 0.979, 0.977 and 0.968 at seeds 516224874, 1458419078 and 1553390188; at 0.77, 1.017 and
    # 1.018 at seeds 1078694058 and 1979394068. Over 3,000,000 spins at seeds 3183093239, 1959528689 and 2366891200,
    # 0.77 read 1.018, 1.013 and 1.018, and its return steps unevenly with the scale: 0.750 read 0.976, 0.976 and
    # 0.974, 0.752 1.006, 1.002 and 1.007, 0.755 0.986, 0.986 and 0.984, 0.756 0.987, 0.987 and 0.985, 0.762 1.017,
    # 1.012 and 1.017. At 0.753 (one table from 0.752 to 0.754) it returned 1.006 and 1.003 at seeds 1772236789 and
    # 906562256.
    Machine("Vodizido", "Dragon Hatchery", "🐉~275 🦖 🐲~275 🦎 💎", palette(150, GOLD, 16), wild="🔥‍🪺", scatter="🌋", slot_mode=65,
            features={"fs_big_wild_full_col": ANY_REEL, "random_one_bool_tag": weights(60, 40)},
            lobby_rank=None, pay_scale=0.753, scene="crag", frame="jade", ornament="gems", tile="hexagon",
            letters="gem", face="regal"),
    # The elephant stamps a drawn reel wild and holds it through up to three respins until it pays; in free spins a
    # reel is wild and ice covers cells of one drawn symbol.
    Machine("Revaveri", "Frost Elephant", "🐘 🐻‍❄️ 🦌‍🌨️ 🐺‍🌨️ 🏔️", palette(200, SILVER, 18), wild="❄️", scatter="🌨️",
            slot_mode=65, features={"fs_bonus_prob": _stamps, "symbol_change_to_wild_prob": ANY_REEL,
                                    "rand_change_big_prob": ANY_REEL,
                                    "symbol_freespin_change_to_wild_prob": weights(5, 10, 20, 25, 20, 12, 8)},
            lobby_rank=None, pay_scale=0.57, scene="snow", frame="ice", ornament="gems", tile="shield", letters="ice",
            face="tall", key_art="🐘~200 🐻‍❄️ 🦌‍🌨️ 🐺‍🌨️ 🏔️",
            scenery=Snowfield("noon", False, "mountains")),
    # Three gears on a line from the first reel set the clock going: 8, 10 or 15 free spins, whose lines pay twice;
    # from the sixth bet the middle reel is a tower of six rows on 60 lines. The waiting spins may be traded for coins.
    Machine("VuvavorovUrura", "Clockwork Tower", "🕰️ 🎩‍⚙️ 🔭 🗝️ 🎻", palette(32, COPPER, 14, 0.85), wild="🔧",
            scatter="⏳", bonus="🔩", free_spins_from=("⚙️", "GEAR"), slot_mode=71, rows=3, reels=5, lines=30, matrix="3-3-6-3-3", lobby_rank=None,
            pay_scale=0.77, change_reel={"line_num": 60},
            features={"freespin_prob": [120, 1, 6], "rand_add_spec_symbol_num": weights(0, 0, 0, 70, 20, 10),
                      "rand_add_invalid_spec_symbol_num": weights(0, 20, 50, 30),
                      "scatter_prob": [240, 0, 0, 0, 0, 0]},
            scene="city", frame="bronze", ornament="rivets", tile="octagon", letters="metal", face="deco",
            flank="clockwork",
            scenery=Skyline("night", "clock")),
    # Free spins: wool balls land, and each that wins nothing divides into two wilds that stay until they win. Its
    # name on a sash under its row of hearts: the tournament's panel stands over the left post, where a lintel's end
    # would lie under it. Its pay_scale is set by tier 1.0: at 0.37 it returned 1.047 over 300,000 spins at seed
    # 4008049679, 0.977 and 1.034 over 600,000 at seeds 1765470753 and 4074921412, and 1.015 over 6,000,000 at seed
    # 1119312399; at 0.365, 0.999 and 0.997 over 3,000,000 at seeds 2567619164 and 534459438. At one scale for all
    # its return spreads narrower than the tiers (0.918 at 0.85, 1.088 at 1.2), since its wool balls' wilds pay most
    # of it, so its lines scale 1.2 % more for each hundredth of payout over 1.0 and 1.8 % less for each under 0.95.
    # Over 2,000,000 spins at seeds 3667660130 and 2834598054 it returned 0.866 and 0.868 at 0.85, 0.964 and 0.978 at
    # 0.95, 0.978 and 0.994 at 1.0, 1.196 and 1.198 at 1.2.
    Machine("WoolBall", "Wool Ball Kittens", "🐈 🐟 🥛 🐭 🐦", palette(330, GOLD, 20), wild="🧶", scatter="🐾", bonus="🧸",
            slot_mode=48, features={"rand_change_to_wild_prob": weights(40, 40, 15, 5)}, lobby_rank=8,
            pay_scale=spread_by_tier(0.365, 1.2, 1.8), scene="party", frame="candy", tile="circle", letters="candy",
            face="deco", cabinet={"title": "sash"},
            scenery=Party("bokeh", "balloons")),
    # Zombies bite a neighbour, a human first, which turns wild; in free spins the middle cell is a zombie. Its girl
    # in her raincoat, its man and its dog are the town's survivors, painted as its zombies are (content/kit/people.py).
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: its return steps, not glides, near 1.0, from 0.987 at
    # 0.2675 to 1.008, 1.012 and 1.010 at 0.2677 (seeds 186454626, 2210826991 and 1876746825), where 0.27 gave 1.018.
    Machine("Zombie", "Zombie Night", "🧒 👨 🐕‍🦺 🧠 🔦", palette(180, SILVER, -14, 0.7), letter_charm="🦴", wild="🧟", scatter="☣️",
            bonus="🪦", slot_mode=58, lobby_rank=15, pay_scale=0.2677, scene="graveyard", frame="iron", ornament="rivets",
            tile="shield", letters="stone", face="tall", key_art="🧟 🧠 🔦 👨 🪦", hero="🧟",
            # Rusted iron and a cemetery's fence, where Moonlit Manor stands in stone under spires and torches.
            flank="fence", cabinet={"banner": "plate", "finial": "spike", "shape": "plain"}),
    # The moon brings men onto reels without it, and each man's reel turns into a werewolf, a big wild: the painted
    # werewolf of its tile, where the reels showed the set's wolf's head.
    Machine("ZadavivaDiz", "Werewolf Moon", "🧔‍🌲 🪓‍🌲 🏚️ ⛓️ 🗡️", palette(222, SILVER, -18, 0.8), wild="🐺‍🧔", scatter="🌲",
            bonus="🌕~0", slot_mode=25, features={**bonuses(14, 2), "rand_change_to_wild_prob": weights(30, 50, 20)},
            lobby_rank=20, pay_scale=0.62, scene="forest", frame="wood", ornament="rivets", tile="shield",
            letters="wood", face="bookman", key_art="🐺‍🧔 🪓‍🌲 🗡️ 🌕~0",
            scenery=Forest(moon=(230, 90, 70), trees="bare")),  # The werewolf howls at the red moon behind it.
    # Wilds drop onto drawn reels, one to three each; a reel's wilds may hold money boxes of half the total bet. Its
    # pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.3 it returned 1.021 at seed 1119312399; at 0.2938, 1.002
    # and 1.004 at seeds 2567619164 and 534459438.
    Machine("RavEzeR", "Prospector's Luck", "⛏️ 🪙 🏜️ 🐎 🤠", palette(44, GOLD, 12), wild="💰", scatter="⭐", slot_mode=70,
            features={"random_column_prob": weights(45, 35, 15, 5), "random_column_free_prob": weights(0, 30, 40, 30),
                      "random_one_column_prob": weights(0, 20, 20, 20, 20, 20),
                      "random_one_row_symbol_prob": weights(0, 50, 35, 15),
                      "random_change_symbol_prob": _money_boxes},
            lobby_rank=41, pay_scale=0.2938, scene="canyon", frame="wood", ornament="rivets", letters="wood",
            face="spartan", flank="carts", prop="🤠 🪙",  # Its mine's carts, where Wolf Totem's canyon is lit by torches.
            scenery=Canyon("sunset", "right", "arch", "saguaro")),
    # A 1 beside a 0 in a row: both turn wild; in free spins a fixed big wild sends butterflies to every other 1.
    Machine("Duzado", "Butterfly Meadow", "🌸 🦋 🐝‍🌸 🍯 🪻", palette(300, GOLD, 18), wild="🌺", scatter="🌈", slot_mode=60,
            features={"rand_change_big_prob": ANY_REEL}, lobby_rank=40, pay_scale=0.41, scene="jungle", frame="wood",
            tile="arch", letters="candy", face="script",
            # Butterflies hover at its sides, where Leaf Spirit's torches stood at its posts too.
            flank="figures", prop="🦋",
            scenery=Jungle("dawn", flora="flowers", air="butterflies")),
    # The centre cell decides: a wild there spreads to drawn cells, and a bonus symbol there is taken by the crow,
    # which drops a big wild onto the second or fourth reel. Scatters and bonus symbols show nowhere else, nor on the
    # strips that run by, where a scatter would promise what never lands. Its pay_scale is set by tier 1.0 over
    # 3,000,000 spins: at 0.355 it returned 1.019 at seed 2020929010; at 0.3484, 0.999 and 1.002 at seeds 2976297009
    # and 2375120121.
    Machine("Zizo", "Crow's Harvest", "🌾 🎃 🌽‍🐦‍⬛ 🍎 🧺", palette(32, COPPER, 14, 0.9), wild="🐦‍⬛", scatter="🌻",
            bonus="🥚", slot_mode=76, lobby_rank=None, pay_scale=0.3484,
            features={"invalid_scatter_prob": OFF_STRIPS,
                      "symbol_change_to_wild_prob": weights(5, 12, 83),
                      "rand_change_to_wild_prob": weights(10, 30, 30, 20, 10),
                      "rand_change_big_prob": weights(0, 50, 0, 50, 0)},
            scene="harvest", frame="wood", ornament="rivets", tile="arch", letters="wood", face="bookman",
            plates={2: hsv(222, 0.6, 0.56)}),  # Its ripe ear on the dusk's blue, where its gold and straw sank into brown.
    # A bonus symbol calls the cannon, whose balls turn drawn cells wild; in free spins they turn whole reels wild.
    Machine("Vuvizo", "Circus Cannon", "🤡 🐘 🦁 🎪 🎩‍🎪", palette(354, GOLD, 16), wild="🎯", scatter="🎟️", bonus="💣",
            slot_mode=76, lobby_rank=None, pay_scale=0.32,
            features={**bonuses(14, 3), "rand_change_to_wild_prob": weights(0, 30, 35, 25, 10),
                      "free_spin_bonus_change_big_wild_prob": weights(0, 60, 30, 10),
                      "random_special_show_col_prob": ANY_REEL},
            scene="bigtop", frame="gold", ornament="bulbs", tile="rounded", letters="candy", face="deco"),
    # A bonus symbol lays the magnifier on the reels: it searches a square of four cells, up to four of which turn
    # wild; in free spins a bonus symbol may be added.
    Machine("Zazaro", "Sleuth's Lens", "🕵️ 🎩‍🔍 🗝️ 📜 🕯️‍🔍", palette(214, COPPER, -12, 0.75), wild="👣", scatter="🚂",
            bonus="🧩", slot_mode=56, lobby_rank=None, pay_scale=0.5,
            features={**bonuses(14, 3), "random_symbol_change_to_wild_prob_zazaro": weights(10, 25, 35, 20, 10),
                      "symbol_change_to_wild_prob": weights(0, 15, 35, 30, 20), "fs_bonus_prob": weights(50, 50)},
            scene="city", frame="bronze", ornament="rivets", tile="octagon", letters="metal", face="bookman",
            key_art="🔍 🕵️ 🎩‍🔍 🗝️", flank="gaslamps",
            scenery=Skyline("fog", "clock")),  # The street's gas lamps at the sides.
    # Stacked tigers: a reel full of them turns into a big wild; in free spins a drawn reel is wild.
    Machine("ZizedArora", "Tiger Dawn", "🐅 🀄 🏯 🎍 🐉", palette(28, GOLD, 16), wild="🐯‍⬜", scatter="🌄", bonus="📜",
            slot_mode=76, features={"fs_big_wild_full_col": ANY_REEL, **TIGER_STACKS}, lobby_rank=25,
            pay_scale=0.53,
            scene="dawn", frame="jade", tile="octagon", letters="gem", face="classic"),
    # Free spins hold a reel wild; a 9 beside it turns its reel wild too. Three bonus symbols open a pick of cards.
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.58 it returned 0.976; at 0.602, 1.001 and 1.001 at
    # seeds 2210826991 and 1876746825.
    Machine("RereriNew", "Leaf Spirit", "🧚‍🍂 🐌 🐸 🐞 🌼", palette(118, GOLD, -20), letter_charm="🌿", wild="🍃", scatter="🌳", bonus="🌰",
            slot_mode=76, bonus_game=True, lobby_rank=27, pay_scale=0.602,
            features={"symbol_show_col": weights(30, 30, 20, 10, 10), "symbol_show_col_free_spin": ANY_REEL,
                      "random_one_bool_tag": weights(70, 30)},
            scene="jungle", frame="wood", tile="arch", letters="wood", face="script",
            scenery=Jungle("dawn", leaves=(190, 110, 40), air="leaves")),
    # Free spins: a giant holds the first reel wild, and small ones drop onto drawn cells, which turn wild. Its valley
    # of the stone age has the giant's cave and the hide huts of the camp, where Meteor Canyon keeps the red canyon.
    Machine("RuzavezaZid", "Stone Age Giants", "🦣 🦖 🪵 🍖 🦴", palette(34, COPPER, 14, 0.85), letter_charm="🔥", wild="🧔‍🪨", scatter="🛖",
            bonus="🪺", slot_mode=76, lobby_rank=32, pay_scale=0.53, **grid("4x5"),
            features={"rand_change_to_wild_prob": weights(25, 40, 25, 10),
                      "symbol_show_col_free_spin": weights(0, 25, 25, 25, 25)},
            scene="cave", frame="stone", ornament="rivets", tile="hexagon", letters="stone", face="spartan",
            # Its tile stands the giant of its wild over the mammoth, a roast and a hut, with no dinosaur: Meteor
            # Canyon's tile has its meteor and dinosaurs, and Mammoth Valley's hero is the mammoth.
            key_art="🧔‍🪨 🦣 🍖 🛖"),
    # In free spins the fixed reel stands wild and its big wild throws more wilds; Ravo's land on a wild as a wild of 2.
    # Its best symbol is the raven king cast in gold, beside the black raven of its wild. Its pay_scale is set by tier
    # 1.0: at 0.40 it returned 1.017 and 1.016 over 3,000,000 spins at seeds 559414504 and 3181024551; at 0.3936,
    # 1.004 and 1.004 over 3,000,000 at seeds 2047630006 and 368946568.
    Machine("Ravo", "Raven Crown", "🐦‍⬛‍🪙 👑‍🌑 🗝️ 🕯️‍👑 📜", palette(228, GOLD, 22), wild="🐦‍⬛", scatter="🌕", bonus="🪙",
            slot_mode=60, bonus_game=True, features=FIXED_REEL_THROWS, lobby_rank=None, pay_scale=0.3936,
            scene="forest", frame="bronze", ornament="rivets", face="regal", key_art="🐦‍⬛ 👑‍🌑 🗝️ 🕯️‍👑 📜",
            scenery=Forest("dawn", sky="ravens")),
    Machine("ZivUdo", "Ember Forge", "🔥‍⚒️ ⚒️ 🛡️‍⚒️ 🪓‍🔥 ⛓️", palette(18, ORANGE, 16), wild="🌋", scatter="☄️", bonus="💎",
            slot_mode=60, bonus_game=True, features=FIXED_REEL_THROWS, lobby_rank=None, pay_scale=0.51,
            scene="volcano", frame="stone", ornament="gems", face="tall",
            flank="figures", prop="🔥‍⚒️"),  # Its forge's hearth glowing at each side, where Lava Peak's slopes stand bare.
    # A bonus symbol throws gold coins that turn cells wild; in free spins the fixed reel stands wild.
    # Its festival is lit at dusk, a shade brighter than the plain palette's night, so that the ox stands out.
    Machine("Zivevozo", "Golden Ox", "🐂 🧧 🏮 🪭 🥮",
            Palette(hsv(356, 0.78, 0.46), hsv(8, 0.74, 0.8), hsv(34, 0.56, 0.98), GOLD), wild="🐃", scatter="🎆", bonus="💰~0",
            slot_mode=60, features={**bonuses(14, 3), **FIXED_REEL_THROWS}, lobby_rank=11, pay_scale=0.58,
            scene="festival", frame="gold", ornament="bulbs", face="classic",
            key_art="🐂 🥮 🪭 🎆", flank="oxhorns",
            scenery=Festival("maple", (255, 196, 60), landmark="gate", sky="fireworks")),  # Under the ox's horns at the sides. Mooncake and fan: the red packet and lantern lead Coin Tree Fortune's and others'.
    # A bonus symbol sends wilds to other cells; in free spins the fixed reel stands wild and turns the three symbols
    # below the best to stone wilds.
    Machine("NilequeenNew", "Sun Queen", "👸‍🌞 🐍‍🌞 🪲 🏺‍🌞 🐈‍⬛", palette(40, GOLD, 18), letter_charm="🪷", wild="🌞‍🪽", scatter="🔺", bonus="🌴",
            slot_mode=60, features={**bonuses(14, 3), **FIXED_REEL_THROWS,
                                    "rand_change_fs_678_symbol": weights(20, 35, 30, 15)},
            lobby_rank=17, pay_scale=0.37, scene="nile", frame="gold", ornament="gems", face="regal",
            # The sun rising over her, beside her title's sash, and the winged sun on a papyrus column at each side.
            cabinet={"shape": "sunrise", "title": "sash"}, flank="papyrus"),
    # Every wild doubles its lines; outside free spins one wild at most stays, and the n-th free spin pays n times.
    # Her colossi stand at the sides of her stormy river, so nothing stands beside the frame: lapis starred with gold,
    # as her tombs' ceilings are. Her pay_scale is set by tier 1.0: at 0.52 she returned 0.985 and 0.966 over 600,000
    # spins at seeds 21866095 and 90253325; at 0.534, 1.022 and 1.022 over 3,000,000 at seeds 559414504 and
    # 3181024551; at 0.527, 1.007 and 1.000 over 3,000,000 at seeds 2047630006 and 368946568.
    Machine("NilequeenPlus", "Queen of Thunder", "🐈‍⬛ 🦛 🪲 🏺‍🦛 ⚱️‍🦛", palette(212, GOLD, 20), wild="⚡~190", scatter="🔺",
            slot_mode=76, lobby_rank=39, pay_scale=0.527, scene="tempest", frame="lapis", ornament="stars", face="classic",
            cabinet={"shape": "steps"}, flank="none", key_art="🦛 ⚡~190 🪲 🐈‍⬛ 🔺"),
    # The best symbol stacked on a reel stands as one tall symbol when it wins; in free spins winning wilds multiply.
    # Its pay_scale is set by tier 1.0: at 0.6 it returned 0.979 over 3,000,000 spins at seed 2020929010; at 0.6075,
    # 0.986 and 0.991 over 6,000,000 at seeds 654343497 and 2428118977. Its table at 1.0 steps between 0.6075 and
    # 0.6085, which reads 1.013 and 1.011 there, so 0.6075 stands nearest 1.0.
    Machine("Dragonfist", "Dragon Fist", "🐲‍🏮 🥋 🏮 🐼 🪭", palette(0, GOLD, 14), wild="🔥‍🥋", scatter="☯️", slot_mode=63,
            **grid("4x5"), features=STACKS, lobby_rank=22, pay_scale=0.6075, scene="festival", frame="gold",
            ornament="bulbs", face="spartan", tile="octagon",  # Round plates left its pictures small in wide cells.
            flank="dummies",
            scenery=Festival("pine", hour="dawn", landmark="hall", sky="cranes")),  # The training hall's wooden dummies.
    # Each rose calls a kiss onto another reel: both turn wild, and in free spins the kiss's whole reel does.
    Machine("SleepingBeauty", "Sleeping Rose", "👸 🤴 🧚 🦄 🕊️", palette(330, SILVER, 18), wild="💋", scatter="🏰",
            bonus="🌹", slot_mode=50, lobby_rank=42, pay_scale=0.34, key_art="🌹 👸 🤴 🧚 🦄",
            features={**bonuses(14, 3), "fs_bonus_prob": weights(30, 70), "rand_change_big_prob": weights(25, 75),
                      "random_change_symbol_prob": weights(40, 40, 15, 5)},
            scene="castle", frame="silver", ornament="gems", tile="arch", letters="gem", face="bookman",
            scenery=Castle("night", "left", "roses", "stars")),
    # Every wild on a winning line multiplies it; in free spins a drawn reel is wild and multiplies by 1 plus the
    # kinds of the three best symbols on the grid.
    Machine("DoruZodorUdi", "Totem Drums", "🥁 🪶‍🥁 🦬 🏹 🌵", palette(16, COPPER, 12), wild="🗿‍🥁", scatter="🔥‍🥁",
            slot_mode=62, features={"fs_big_wild_full_col": ANY_REEL,
                                    "random_one_symbol_rase": weights(0, 0, 60, 30, 10)},
            lobby_rank=43, pay_scale=0.226, scene="canyon", frame="wood", ornament="rivets", tile="shield",
            # Its title on a sash over the mesas and fire on its posts, where it stood in Thunder Drake's cabinet.
            letters="wood", face="tall", cabinet={"title": "sash", "finial": "flame"},
            scenery=Canyon("dusk", "right", "butte", "grass")),
    # Free spins: three suns stand wild on the last reel, one a row; each that wins stays, the others roll left.
    Machine("Sun", "Sun Chariot", "🌞 🐎 🏛️ 🛞~45 🏹", palette(36, GOLD, 22), wild="☀️", scatter="🌅", bonus="🪙",
            slot_mode=54, lobby_rank=30, pay_scale=0.83,
            scene="temple", frame="gold", ornament="stars", tile="octagon", letters="metal", face="classic"),
    # In free spins the number of wolves on the reels is drawn, and every wolf turns into the gold wolf.
    # A carved totem at sunset in the canyon, where Werewolf Moon is a wood at night.
    Machine("WolfTotem", "Wolf Totem", "🐺‍🪶 🦬 🏹 🌵 🛖", palette(22, GOLD, 16, 0.85), wild="🪶‍🐺", scatter="🌕",
            slot_mode=76, **grid("4x5"), features={"random_change_symbol_prob": weights(5, 10, 20, 25, 20, 12, 8)},
            lobby_rank=44, pay_scale=0.91, scene="canyon", frame="bronze", ornament="gems", tile="hexagon",
            letters="stone", face="tall", key_art="🐺‍🪶 🦬 🏹 🌵 🛖",
            scenery=Canyon("night", "left", "butte", "grass")),  # Its tile stands the wolf of its free spins.
    # A bonus symbol calls one to three reels, chosen by fixed patterns, that turn into big wilds at the stop.
    Machine("ZiruVidu", "Thunder Drake", "🐲~205 🗡️ 🛡️‍🐲 💍 🏰‍🪨", palette(150, SILVER, 12), wild="⚡‍🐲", scatter="🌋", bonus="🥚",
            slot_mode=76, lobby_rank=45, pay_scale=0.43,
            features={**bonuses(14, 3), "symbol_change_to_wild_prob": weights(20, 40, 30, 10),
                      "show_wild_prob": weights(20, 40, 30, 10), "random_one_bool_tag": weights(60, 40)},
            scene="peaks", frame="stone", ornament="rivets", tile="shield", letters="stone", face="tall",
            # A drake on its hoard at each side and the castle's battlements over the frame.
            flank="hoard", prop="🐲", cabinet={"shape": "battlements", "finial": "spike"},
            scenery=Peaks("night", "castle")),
    # In free spins the reaper strikes: 9s grow into big wilds over their reels, and his fire turns more cells wild.
    Machine("Vuruv", "Reaper's Night", "💀 🦉‍💀 🕯️‍💀 🗝️ 📜", palette(8, SILVER, -20, 0.75), wild="⚰️", scatter="🌑",
            slot_mode=30, lobby_rank=None, pay_scale=0.5,
            features={"freespin_special_change_bigwild_prob": weights(40, 45, 15), "random_special_show_col_prob": ANY_REEL,
                      "symbol_change_to_wild_prob": weights(10, 40, 35, 15)},
            scene="abbey", frame="bronze", ornament="rivets", tile="shield", letters="stone", face="tall"),
    # A fire ball's bonus symbol rains stones that turn cells wild on a reward spin; the volcano fills reel 0 with
    # its best symbol and collects more over reward spins, and a reel full of them stands as one.
    Machine("RuzereraVeva", "Lava Peak", "🌋 🦖 🦕 🪨 🦴", palette(14, COPPER, 10), wild="🔥‍🌋", scatter="💎", bonus="☄️",
            slot_mode=76, lobby_rank=None, pay_scale=0.14,
            features={"random_one_play_type": _lava_features,
                      "random_one_symbol_num": weights(0, 0, 0, 8, 12, 16, 18, 16, 12, 8, 5, 3, 2),
                      "random_change_symbol_prob": weights(0, 0, 35, 30, 20, 15)},
            scene="volcano", frame="bronze", ornament="rivets", tile="hexagon", letters="stone", face="spartan"),
    # A bonus symbol calls a shark, which turns its reel into a big wild; in free spins the sharks leap over drawn
    # reels instead.
    Machine("Voziz", "Shark Storm", "🦈 🐙 🐠 🐢 🐚", palette(206, SILVER, -14), wild="🌊", scatter="⚓", bonus="🦷",
            slot_mode=76, lobby_rank=None, pay_scale=0.34,
            features={**bonuses(14, 3), "free_spin_bonus_change_big_wild_prob": weights(30, 45, 20, 5),
                      "symbol_change_to_wild_prob": ANY_REEL},
            scene="sea", frame="silver", ornament="rivets", tile="circle", letters="metal", face="tall"),
    # One paw print stays, and its reel, drawn by weight, turns into the wolf's big wild with a few cells elsewhere;
    # in free spins a paw print always lands. A black wolf hunts a pine wood under the crescent moon, among its black
    # bear and boar, where Howling Ridge's grey wolf howls over the peaks by its camp fires. Its pay_scale is set by
    # tier 1.0 over 3,000,000 spins: at 0.25 it returned 1.023 at seed 1119312399, at 0.2443 0.993 and 0.996 at seeds
    # 2567619164 and 534459438; at 0.2454, 1.000 and 1.002 at seeds 3478630954 and 3819820702.
    Machine("Zezodidod", "Midnight Claw", "🐺‍🌑 🐻‍🌑 🐗‍🌑 🦅 🌲", palette(236, SILVER, -16, 0.8), wild="🌙", scatter="🏔️",
            bonus="🐾", slot_mode=76, lobby_rank=None, pay_scale=0.2454,
            features={**bonuses(14, 3), "freespin_special_change_bigwild_prob": ANY_REEL,
                      "symbol_change_to_wild_prob": weights(40, 35, 20, 5),
                      "symbol_freespin_change_to_wild_prob": weights(10, 40, 35, 15)},
            scene="forest", flank="trees", frame="stone", ornament="gems", tile="shield", letters="stone",
            face="bookman", key_art="🐻‍🌑 🐺‍🌑 🐗‍🌑 🦅 🌲",
            scenery=Forest("dusk", sky="bats")),  # The bear's claw, where Wolf Totem's hero is its wolf.
    # Wilds land, and a reel whose wild wins turns wild; in free spins a drawn reel is a big wild, and every fox on
    # the reels raises its multiplier by one. Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.13 it
    # returned 1.021 at seed 1119312399; at 0.1273, 1.001 and 1.000 at seeds 2567619164 and 534459438.
    Machine("RarovivIra", "Crystal Fox", "🦊 🦌‍❄️ 🦉‍❄️ ❄️ 🌲", palette(196, SILVER, -14), wild="💎‍❄️", scatter="🌠",
            slot_mode=62, features={"rand_change_big_prob": ANY_REEL,
                                    "random_change_symbol_prob": _fox_wilds,
                                    "symbol_freespin_change_to_wild_prob": weights(30, 35, 20, 10, 5)},
            lobby_rank=None, pay_scale=0.1273, scene="snow", frame="ice", ornament="stars", tile="diamond",
            letters="gem", face="classic", flank="figures", prop="🦊", cabinet={"shape": "facets", "finial": "gem"},
            scenery=Snowfield("dawn", False, "crystals")),  # Its fox at each side, where Frost Elephant's snow is bare.
    # A viking (the bonus symbol) throws his axe, a wild, onto another reel, which turns wild from top to bottom.
    # Its tile lays the axe before the boat at the left, where at the right its dark head sank into the wave. Its painted
    # round shields hang on cords beside the frame, in the sky that a narrow window leaves.
    Machine("VovEveraza", "Viking Axes", "🧔 🐺‍⛵ 🛡️‍⛵ ⛵ 🍺", palette(205, SILVER, -8, 0.8), wild="🪓‍⛵", scatter="⚡‍🪓",
            bonus="🪖", slot_mode=50, lobby_rank=None, pay_scale=0.52, key_art="⛵ 🪓‍⛵ 🛡️‍⛵ 🌊 🍺",
            features={**bonuses(16, 4, 1), "rand_change_to_wild_prob": weights(50, 50),
                      "symbol_change_to_wild_prob": weights(30, 40, 20, 10)},
            scene="snow", frame="wood", ornament="rivets", tile="shield", letters="wood", face="spartan",
            flank="pennants", prop="🛡️‍⛵",
            scenery=Snowfield("night", True, "fjord")),
    # Six reels. A spin may call the emperor and the empress onto two reels, which stay wild through a respin; in free
    # spins the two stand wild on the outer reels.
    Machine("ZudevivIvEved", "Dragon Throne", "🐉 🏯 🏮 🪭 🍵", palette(350, GOLD, 10), wild="🤴‍🐉", scatter="🧧", slot_mode=76,
            **grid("3x6"), lobby_rank=None, pay_scale=0.225,
            features={"normal_special_play_prob": weights(92, 8), "normal_wild1_pos_prob": weights(10, 20, 20, 20, 20, 10),
                      "normal_wild2_pos_prob": weights(10, 20, 20, 20, 20, 10),
                      # The figures stand as tall as a reel, so they come only with the reels that they cover.
                      "comm_small_wild_prob": [-1] * 6},
            scene="festival", frame="jade", ornament="gems", tile="octagon", letters="gem", face="regal",
            flank="dragons",
            scenery=Festival("pine", (255, 196, 60))),  # Columns each climbed by a golden dragon to the flaming pearl.
]
