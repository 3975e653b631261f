"""Machines whose features are games and choices of their own, built on the themed machines' shared pieces."""

from content.kit.colors import *
from content.kit.scenery import Dunes, Jungle, Peaks, Skyline

from .machine import ANY_REEL, Machine, grid, spread_by_tier, weights


def _stomp_scale(payout):
    """Jungle Stomp's line scale by tier. At one scale for all its return spreads wider than the tiers (0.79 at 0.85,
    1.33 at 1.2, at 0.368), so its lines scale 0.3 % more for each hundredth of payout under 1.0 and as much less
    over it. Over 1,000,000 spins at seeds 1616166847 and 1214841093 it returned 0.831 and 0.835 at 0.85, 0.957 and
    0.946 at 0.95, 1.010 and 1.004 at 1.0, 1.210 and 1.205 at 1.2."""
    return 0.368 * (1 - 0.3 * (min(1.2, max(0.85, payout)) - 1.0))


ROWS = [
    # Whole special columns send the witch over the reels, and a bonus grid offers free spins or the bottles. Her bog
    # glows green under a crescent, in a cabinet of jade, where Moonlit Manor's manor is purple under a full moon.
    Machine("Vovaro", "Witch's Brew", "🧙‍♀️ 🐈‍⬛‍🧹 🔮‍🧹 🍄‍🧹 🕯️‍🧹", palette(150, COPPER, 22), "🧹", "🌙‍🧹", "🧪", letter_charm="🪄", slot_mode=2,
            bonus_game=True, **{**grid("3-4-3-4-3"), "lines": 50}, lobby_rank=5, pay_scale=0.61, scene="bog",
            frame="jade", ornament="bulbs", letters="gem", face="script",
            title_finish="marble",  # Ivory letters, where the jade's read dark on its green board.
            # Her pictures stand in pointed arches a size up, as tall as her cells, where round plates left them
            # small in cells wider than tall.
            tile="arch", picture_scale=1.15,
            flank="cauldron",  # Her cauldron bubbling on its fire at each side.
            # Her potions on cobwebbed plank shelves over and under the short reels; a frame of glass with her brew
            # bubbling round it, rising to a point as her hat does under her cottage's gable; her name on a scroll
            # drawn out across the middle of its top over the point, as a title stands centred on every frame, where
            # the family's raised board ran across it as a band of bulbs; a bog lantern on each post. Velvet Masquerade keeps a gilt frame, a dome, and its masks on a
            # velvet valance and a gilt balustrade, where both capped their short reels with a row of tiles.
            cabinet={"caps": "bonus", "cap_kind": "shelf", "shape": "gable", "finial": "lantern", "body": "peaked",
                     "rim": "brew", "title": "sash", "banner": "scroll", "crest": "none"},
            features={
                "random_change_symbol_prob": weights(12, 18, 70),  # Plain, special, or the type stays.
                "fs_bonus_prob": weights(55, 45),  # A free spin with a whole wild column, or without.
                "rand_change_big_prob": ANY_REEL,  # Its reel.
                "rand_change_to_wild_prob": weights(0, 0, 25, 35, 25, 15),  # Small wilds that the witch leaves.
                "big_symbol_prob": [(100, 0, 0), (100, 30, 10), (100, 0, 0), (100, 30, 10), (100, 0, 0)],
            }),
    # Every base-game wild is a coin for the tree; from fifty coins the tree may start its jackpot game, and in
    # free spins it drops coins that turn cells wild. It stands in the fortune garden's courtyard under the coin tree,
    # where Golden Ox keeps the festival, with nothing beside its frame so that the tree and the moon gate show.
    Machine("ZozoVore", "Coin Tree Fortune", "🌳‍🪙 🧧 🏮 🎐 🍊", palette(8, GOLD, 10), "🪙", "🌸", "🎁", slot_mode=76,
            jackpot=True, lobby_rank=10, pay_scale=0.6, scene="courtyard", frame="gold", ornament="bulbs",
            tile="circle", letters="gem",
            key_art="🌳‍🪙 🍊 🪙 🌸",  # The tree's fruit and coin, where Golden Ox and Yin Yang Rapids have their own.
            features={
                "random_one_symbol_num": weights(90, 10),  # From fifty coins: no jackpot game, or one.
                "random_change_symbol_prob": weights(15, 25, 25, 20, 10, 5),  # Coins the tree drops in a free spin.
                "jackpot_rase_prob": weights(640, 260, 90, 10),  # Mini, minor, major, grand.
            }),
    # In free spins wilds drop and stomp into the cells beside them, each a wild with a multiplier of its own.
    Machine("RivavAvo", "Jungle Stomp", "🦍 🐆 🦥 🍌 🥥", palette(118, GOLD, -16), "🌺", "🌋", "🥁", slot_mode=63,
            lobby_rank=26, pay_scale=_stomp_scale, scene="jungle", frame="wood", ornament="gems", tile="hexagon",
            features={
                "symbol_change_to_wild_prob": weights(55, 40, 5),  # Wilds dropped in a free spin.
                "freespin_wild_continue_move": weights(35, 50, 15),  # The most steps of a walk.
                "random_symbol_mulitip": weights(0, 0, 85, 13, 2),  # A walk cell's multiplier, 2 to 4.
            }, key_art="🦧 🦍 🦥 🍌 🥥",
            scenery=Jungle("noon", flora="palms")),
    # Sticky wilds come down a row a spin, fuses blast squares of wilds, Santa's sled drops more from his first bet
    # step on, and three scatters open a pick of falling balls that shows the free spins won. Its sleigh crosses the
    # moon over a snowy village's roofs on Christmas Eve, where Sleigh Bells and the ice machines keep the snowfields.
    Machine("Rovivazad2018", "Santa's Sleigh Ride", "🎅 🦌‍🎅 🎄‍🎅 ⛄‍🎅 🧦‍🎅", palette(352, GREEN, 14), "🌟‍🎅", "🔔‍🎅", "🎁",
            slot_mode=76, lobby_rank=6, pay_scale=0.195, scene="rooftops", frame="gold", ornament="bulbs", tile="rounded",
            letters="candy", cabinet={"finial": "star"},  # The star of a tree on its posts.
            features={
                "freespin_prob": weights(0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 40, 0, 20, 0, 0, 10),  # 8, 10, 12 or 15 spins.
                "normal_wild1_pos_prob": weights(90, 10),  # New sticky wilds a spin.
                "freespin_wild1_pos_prob": weights(60, 35, 5),
                "random_change_symbol_prob": weights(96, 4),  # The sled comes, from Santa's first step.
                "random_one_symbol_num": weights(90, 10),  # The same in free spins.
                "normal_wild2_pos_prob": weights(0, 30, 50, 20),  # The sled's wilds.
                "freespin_wild2_pos_prob": weights(0, 30, 50, 20),
                "random_change_big_symbol_prob": weights(92, 8),  # Fuses a spin.
                "random_fs_change_big_symbol_prob": weights(85, 15),
            },
            level_data={
                "wild_bornrow": 1, "fuse_latticenumber": 3, "choose_num": 3, "onemin_num": 2, "onemax_num": 6,
                "bigwin_freespinnum": [12, 15], "descendarow_time": 0.5, "wild_xmovedistance": 12,
                "fusewild_movetime": 0.6, "santaclaus_action": [1, 3, 5], "santaclaus_movetime": 0.6,
                "santaclaus_movedistance": 200, "sled_bornposx": 160, "sled_bornposy": 150, "sled_tuoweiposx": 70,
                "sled_tuoweiposy": -10, "sled_outofscrrentime": 1.2, "sled_endtime": 2.4,
                "santaclauswild_entertime": 0.4, "ball_radius": 50, "ballmove_range": 40, "ball_bornposy": 80,
                "ball_bornnum": 3, "ball_borntimeinterval": 1.2, "ballspeed_x": 40, "ballspeed_y": 160,
                "ball_touchradius": 70, "ball_moveduration": 0.6,
            }),
    # A bonus symbol turns and lays a path of wilds; in free spins the centre's symbol calls its like into a rainbow.
    # Under a rainbow that stands in two clouds over green hills, in a frame of ice; the sweets are
    # Sugar Tumble's.
    Machine("ZUZURE", "Rainbow Rush", "🦄 🦋 🎈 🪁 🎀", palette(212, GOLD, 20), "🌈", "⭐", "🧭", slot_mode=76,
            lobby_rank=16, pay_scale=0.45, scene="meadow", frame="ice", ornament="stars", tile="circle",
            letters="gem", cabinet={"shape": "rainbow", "banner": "arch", "finial": "star"},
            flank="figures", prop="🦄 🦋",  # Its unicorn and a butterfly at the sides.
            features={
                "bonus_prob": [240, 18, 1, 0, 0, 0],  # Of a cycle of spins, those with one or two bonus symbols.
                "invalid_bonus_prob": [24] * 5,
                "random_change_symbol_prob": weights(45, 30, 15, 8, 2),  # Cells that take the tag in a free spin.
            }),
    # A spin that wins free spins turns the roulette to one of the six best symbols; through the free spins every
    # cell that shows it stays fixed, and keeps it for the rest of the round.
    Machine("Zoriru", "Carnival Roulette", "🎭 🦜 🎷 🎠 🍭", palette(330, GOLD, 18), "🎪", "🎟️", "🎁", slot_mode=55,
            lobby_rank=12, pay_scale=spread_by_tier(0.6, 0.55, 0.6), scene="carnival", frame="gold", ornament="bulbs", tile="diamond",
            letters="candy",
            features={
                "random_choice_symbol_prob": weights(10, 12, 16, 18, 20, 24),  # The symbol the roulette shows.
            }),
    # Bonus symbols leave wild frames that stay from spin to spin with their bet, and every tenth base spin turns
    # them all wild; three scatters offer three kinds of free spins whose frames fly onto new cells each spin.
    Machine("DoriVezi", "Frame Fortune", "🦚 🏺 🏵️ 🐘 🪔", palette(32, TEAL, 12), "🖼️", "🧿", "🔲", slot_mode=76,
            lobby_rank=31, pay_scale=0.205, scene="dunes", frame="gold", ornament="gems", tile="arch", letters="gem",
            # A picture frame's raised crest, where the family's box left it square; its foot a plaque for its rule.
            cabinet={"body": "stepped", "flush_foot": True},
            features={
                "random_special_symbol_prob": weights(80, 15, 5),  # Bonus symbols a base spin gets, 0 to 2.
                "fs0_comm_symbol_prob_8": 9, "fs0_comm_symbol_prob_1": 0,
                "fs1_comm_symbol_prob_8": 7, "fs1_comm_symbol_prob_1": 0,
                "fs2_comm_symbol_prob_8": 11, "fs2_comm_symbol_prob_1": 0,
                "fs0_big_symbol_prob": [(100, 0, 0)] * 5,
                "fs1_big_symbol_prob": [(100, 0, 0)] * 5,
                "fs2_big_symbol_prob": [(100, 0, 0)] * 5,
            },
            level_data={
                "wildsettlement_spinnum": 10, "quickrun_scalenum": 1.08, "quickrun_scaletime": 0.3,
                "slotmove_time": 0.5, "freespinwildframe_takeofftime": 0.3, "freespinwildframe_movetime": 0.5,
                "freespinwildframe_landtime": 0.2, "freespinwildframe_num": "8,3,5;12,2,5;5,5,3",
            },
            scenery=Dunes("dawn", "oasis")),
    # Thieves pair with gold boxes and bags and steal them, turning wild; in free spins a laser line catches the
    # thieves on it and the others escape as wilds. Its case and its gem stand on a safe's steel and on the silver of
    # its frame, where its blue's turns gave them green and olive plates that nothing of its night shows.
    Machine("Zorev", "Gold Heist", "🦹 🥷 🧰 💼 💎~280", palette(210, GOLD, -10), "🚁", "🚓", "🗺️", slot_mode=63,
            lobby_rank=21, pay_scale=0.415, scene="city", frame="silver", ornament="bulbs", tile="rounded",
            letters="neon", plates={3: hsv(198, 0.5, 0.62), 4: hsv(222, 0.14, 0.84)},  # A safe's steel, and silver.
            features={
                "random_symbol_pair_prob": weights(70, 22, 7, 1),  # Pairs a base spin adds, 0 to 3.
                "random_symbol_fs_pair_prob": weights(40, 35, 18, 7),  # Thieves a free spin drops, 0 to 3.
            },
            scenery=Skyline("fog", "dome")),
    # A spin that wins free spins asks the player to back Quennel or Borsk; through the round the backed candidate's
    # big wild holds one reel wild, and an election won pays the round's win once more. Its name on a plate under the
    # capitol's dome, between a rally's bunting, where Gold Heist's night stands on its board between lamp posts.
    Machine("Reriredu", "Election Night", "👩‍💼 🧑‍💼 🗳️ 📣‍🗳️ 🏛️", palette(222, RED, 12), "🎖️", "⭐", "📜",
            slot_mode=60, lobby_rank=None, pay_scale=0.74, scene="city", frame="gold", ornament="stars",
            tile="shield", letters="gem", flank="pennants", cabinet={"shape": "dome", "title": "plate"},
            features={
                "rand_change_big_prob": ANY_REEL,  # The reel that the big wild holds through a round.
                "rand_change_to_wild_prob": weights(70, 20, 10),  # A count of cells turned wild, 0 to 2.
            },
            scenery=Skyline("night", "dome")),
    # Every wild that lands multiplies its lines; in free spins a reindeer's sled may cross the reels and throw
    # multiplier wilds onto them. Three bonus symbols on a line open the dice board. Its pay_scale is set by tier 1.0
    # over 600,000 spins: at 0.25 it returned 0.968 and 0.986 at seeds 21866095 and 90253325; at 0.257, 1.000 and
    # 1.007 at seeds 39296505 and 98204516.
    Machine("Dazov", "Frosty Dice", "⛄ 🦌‍🧣 🏔️ 🧣 ☕", palette(205, SILVER, 16), "❄️", "⭐", "🎲", slot_mode=63,
            bonus_game=True, lobby_rank=None, pay_scale=0.257, scene="peaks", frame="silver", ornament="stars", tile="shield",
            letters="gem",
            features={
                "random_one_bool_tag": weights(55, 45),  # A free spin whose sled throws wilds, or not.
                "random_change_symbol_prob": weights(0, 0, 45, 40, 15),  # Wilds it throws.
                "random_one_symbol_rase": weights(0, 0, 85, 15),  # A landed wild's multiplier, 2 or 3.
                "random_one_symbol_rase_freespin": weights(0, 0, 70, 25, 5),  # A thrown wild's.
            },
            scenery=Peaks("noon", "cabin")),
    # Slot mode 74, whose wilds land only as big symbols and whose rules hook runs: a whole tall symbol on a middle
    # reel is the base game's big wild column, and the free spins' big wild is the rules' own. Three bonus symbols on
    # a line open the coffin pick. Its night is a vampire's: a blood moon and bats over gothic spires.
    Machine("ZurozarOre", "Crimson Night", "🧛‍♂️ 🧛‍♀️ 🦇 🍷 🕯️‍🍷", palette(352, SILVER, 12), wild="🌹", scatter="🌕",
            bonus="⚰️", slot_mode=74, bonus_game=True, lobby_rank=None, pay_scale=0.44, scene="gothic", frame="silver",
            tile="shield", letters="gem", face="classic", flank="curtains", **grid("3-4-5-4-3"),  # The count's drapes.
            hero="🧛‍♀️", key_art="🧛‍♀️ 🦇 🍷 🧛‍♂️ 🌕",  # Its countess, where Moonlit Manor's hero is its count.
            # A church's window: silver tracery lit red from within, pinnacles over it, candle flames on its posts,
            # its name on a carved plate of its own and roses over and under its short reels, where Witch's Brew has a lit
            # board round its reels and its potions there.
            cabinet={"finial": "flame", "rim": "lancet", "shape": "spires", "title": "plate", "banner": "notched",
                     "caps": "wild"},
            features={
                "big_symbol_prob": [(100, 0, 0), (100, 30, 16), (100, 30, 16), (100, 30, 16), (100, 0, 0)],
                "rand_change_to_wild_prob": weights(20, 35, 30, 15),  # Small wilds beside a big wild column.
                "fs_big_wild_full_col": weights(0, 30, 40, 30, 0),  # The reel of the free spins' first big wild.
                "random_one_bool_tag": weights(90, 10),  # A row of a searched reel that takes the partner.
            }),
]
