"""The pick-board machines: free-spin features over the reels, and a bonus game of hidden prizes on point boards."""

from content.kit.colors import *
from content.kit.scenery import Canyon, Dunes

from .machine import ANY_REEL, Machine, bonuses, weights

ROWS = [
    # Slot mode 63: its pricing reads the listed wild multipliers (the dolphin's x2 to x5) and it draws no big symbols,
    # fixed reels or stacks of its own, which would fight the dolphin's wild reel.
    Machine("Vuvuzedoruzur", "Dolphin Reef", "🐬 🐢 🐙 🐠 🦀", LAGOON, letter_charm="🪸", wild="🌊", scatter="🐚", bonus="🫧", rows=4,
            slot_mode=63, bonus_game=True, lobby_rank=3, pay_scale=0.52, scene="headland", frame="gold",
            # Breakers over the frame, a harbour's lamps, its name and dolphin gathered at the middle of a pennant
            # spread across its top,
            cabinet={"shape": "waves", "finial": "lantern", "title": "sash"},
            flank="pennants"),  # and its bunting.
    # Slot mode 76, the plain mode that runs a machine's own rules: the free spins' wild reel is the rules' alone, and
    # no shared feature of a mode's own reads the grid. No bonus symbols land: nothing opens its board. Its pay_scale
    # is set by tier 1.0 over 3,000,000 spins: at 0.74 it returned 0.977 at seed 1119312399; at 0.757, 1.004 and 1.005
    # at seeds 2567619164 and 534459438.
    Machine("VovivuzidAri", "Outback Bounty", "🦘 🐨 🪃 🦎 🦂", SUNSET, letter_charm="🌵", wild="🌞~0", scatter="🪨", bonus="🥚",
            slot_mode=76, lobby_rank=14, pay_scale=0.757, scene="savanna", frame="wood",
            cabinet={"shape": "mesas"}, flank="figures", prop="🦘 🐨",  # Red buttes, a kangaroo and a koala.
            features={"random_special_show_col_prob": ANY_REEL}),
    # Slot mode 76: the UFOs' wilds are the rules' own. Three bonus symbols on a line play their banner and the
    # machine goes on, since no game opens here.
    # A farm at night under a violet sky, where the saucers come: apart from Golden Orchard's green hills.
    Machine("Zaraz", "Alien Acres", "👽 🐄 🚜 🌽‍👽 🐔", palette(262, GREEN, -20), letter_charm="💫", wild="👾", scatter="📡", bonus="🛸",
            slot_mode=76, lobby_rank=24, pay_scale=0.55, scene="farm", frame="wood", letters="wood",
            tile="circle", cabinet={"shape": "dome", "finial": "beacon"},  # A saucer's dome and its lights over a barn's
            # boards, a beacon on each post, and at the sides the visitor and the cow it came for.
            flank="figures", prop="👽 🐄",
            features={**bonuses(6, 1),
                      "add_bonus_prob": weights(70, 25, 5),  # Bonus symbols added to a free spin without one.
                      "symbol_change_to_wild_prob": weights(30, 40, 20, 10)}),  # Cells a UFO turns wild.
    # Slot mode 76: the fixed wild reel is the rules' alone; the reels draw the big wild over it from the row.
    Machine("Vezedur", "Meteor Canyon", "🦖 🦕 🔭 🦴 🪺", EMBER, letter_charm="⭐", wild="☄️", scatter="🪐", bonus="🚀", slot_mode=76,
            lobby_rank=29, pay_scale=0.64, scene="canyon", frame="stone", tile="hexagon",
            cabinet={"shape": "spines"}, flank="torches",  # A ridge of a dinosaur's back plates between fires.
            # Its tile leads with the meteor striking the canyon as its dinosaurs flee, where Stone Age Giants has its
            # giant.
            key_art="☄️ 🦖 🦕 🔭",
            features={"fs_bonus_prob": weights(60, 40),  # A meteorite spin, or a fixed wild reel.
                      "rand_change_big_prob": ANY_REEL,
                      "random_change_symbol_prob": weights(30, 30, 25, 15)},
            scenery=Canyon("dusk", "left", "spires", "grass", sky="meteor")),  # The choice symbols a meteorite turns.
    # Slot mode 52, whose bought repeat of the free spins restarts with the count of the chest pick.
    # A genie's night over the desert, in silver, apart from the sunlit sands of Frame Fortune's gold.
    Machine("Rizozur", "Lamp of Wishes", "🧞 🐫 🕌 🗝️ 🏺", palette(268, GOLD, 16), letter_charm="🌙", wild="💫", scatter="🪬", bonus="🪔",
            slot_mode=52, lobby_rank=19, pay_scale=0.51, scene="dunes", frame="silver", ornament="stars", tile="diamond",
            face="regal", cabinet={"shape": "spires"}, flank="figures", prop="🧞 🐫",  # Minarets, the genie and a camel.
            features={**bonuses(6, 1),
                      "free_spin_bonus_change_big_wild_prob": weights(50, 35, 15)},
            scenery=Dunes("dusk", "caravan")),  # Lamps added in a free spin.
    # Slot mode 76, the plain mode that runs a machine's own rules: the tractors' wilds are the rules' alone, and an
    # owed big win is spent as their budget of eight. Three bonus symbols on a line open the animal roulette.
    Machine("Zevo", "Tractor Farm", "🐄 🐖 🐑 🌾 🥕", palette(34, GREEN, -20), letter_charm="🌻", wild="🐓", scatter="🏡", bonus="🚜",
            slot_mode=76, bonus_game=True, lobby_rank=33, pay_scale=0.522, scene="barnyard", frame="wood", tile="circle",
            # A barn's roof over its boards, where it had Dolphin Reef's ship's rope, a pig and a sheep standing on
            # the ground at its foot.
            cabinet={"shape": "gable", "rim": "planks"}, flank="figures", prop="🐖‍🚜 🐑‍🚜",
            features={"rand_change_to_wild_prob": weights(40, 35, 15, 7, 3),  # Wilds a moving row turns.
                      "move_row_change_to_wild_prob": weights(0, 40, 35, 25),
                      "random_one_bool_tag": weights(85, 15)}),  # A free spin without a tractor gets one.
    # Slot mode 72, whose reels draw and dress the special scatters and bonuses of the spin's lists and whose lines
    # are the machine's own show. The special scatters chain into free spins, and the slippers fill the collect path.
    # Its scene is the ball's palace at midnight, under fireworks, apart from Crimson Night's castle. Its lines pay
    # at a scale that leaves room for the free spins, whose wand wilds stand in every spin of the round. That scale is
    # set by tier 1.0 over 3,000,000 spins: at 1.1 it returned 1.018; at 1.085, 0.998 and 1.003 at seeds 2210826991
    # and 1876746825.
    Machine("DodozadER", "Slipper Castle", "👸 🎃‍👑 🐭 🕰️ 👑‍🫧", palette(318, GOLD, -14), wild="🪄", scatter="⭐",
            bonus="👠", slot_mode=72, lobby_rank=None, pay_scale=1.085, scene="palace", frame="gold", tile="arch",
            face="regal", cabinet={"shape": "turrets"}, flank="none",  # The palace's towers and ribbons over the frame, the
            # fairy's star on each post.
            features={
                "random_special_symbol_prob": weights(330, 300, 200, 100, 60, 6),  # Fairy stars; five make a chain.
                "random_special_symbol_prob_free": weights(300, 300, 220, 120, 60, 4),
                "random_change_symbol_prob": weights(70, 25, 5),  # Stars added to those drawn.
                "random_one_bool_tag": weights(60, 40),  # A star that turns into a wand wild.
                "random_inrs_special_symbol_prob": weights(55, 25, 12, 5, 2, 1),  # Slippers a paid spin lands.
                "symbol_show_col": weights(50, 50),  # Four or more slippers stack on one of the first reels.
                "random_one_symbol_type": weights(0, 0, 20, 40, 25, 10, 5),  # Picks of the castle's bonus.
                "random_bouns_game_rase": weights(5, 25, 30, 25, 10, 5),  # What each pick adds to the multiplier.
            }, key_art="👠 👸 🎃‍👑 🐭 🕰️"),
]
