"""Retired machines: complete machines that no lobby lists. `./play --machine KEY` and the developer tools open
them; their screens stand in the game's developer-only registry (Classes/app/RetiredMachines.cpp)."""

from content.kit.colors import *

from .machine import ANY_REEL, Machine, bonuses, grid, weights


def retired(*fields, **named):
    """A machine that plays whole but is kept out of the lobby, the carousel and the VIP room."""
    return Machine(*fields, **named, lobby_rank=None, retired=True)


# Each plays in slot mode 76, the plain mode of a machine with rules of its own: the reels draw no big symbols,
# fixed reels or stacks of their own, so nothing but the machine's rules rewrites the grid. Chili Elder plays in
# slot mode 74, whose wilds land as big symbols and whose reels draw one at the offset that its rules give.
ROWS = [
    # Every winning spin sends a wave that pushes all symbols one reel to the right and plays the shifted grid. Its
    # pay_scale is set by tier 1.0 over 600,000 spins: at 0.59 it returned 1.028 and 1.023 at seeds 1422085813 and
    # 310130850; at 0.575, 0.994 and 0.990 at seeds 1078694058 and 1979394068.
    retired("Dedad", "Tidal Treasure", "🐙 🦀 🐚 🐠 ⚓", palette(200, SILVER, -14), wild="🌊", scatter="🧭",
            slot_mode=76, pay_scale=0.575, scene="sea", frame="silver", tile="circle", letters="gem", face="deco"),
    # A bonus symbol plants the best symbol, which its discharge turns wild; scatters carry free spins of 1 or 2. Its
    # pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.72 it returned 0.978 at seed 1119312399; at 0.736, 1.004
    # and 1.003 at seeds 2567619164 and 534459438.
    retired("Voltaic", "Voltage Express", "🚂 ⚡ 🔋 🛤️ 💡", palette(52, SILVER, 16), wild="🔌", scatter="🎫",
            bonus="🌩️", slot_mode=76, features={**bonuses(8), "random_change_symbol_prob": weights(10, 20, 30, 25, 15),
                                                 "symbol_change_to_wild_prob": weights(80, 15, 5)},
            pay_scale=0.736, scene="city", frame="neon", tile="hexagon", letters="neon", face="spartan"),
    # Every winning spin raises a fruit reel of three fruits, whose values multiply each line win.
    retired("Vovur", "Fruit Rise", "🍉 🍇 🍓 🍋 🍒", palette(330, GOLD, 20), wild="🍍", scatter="🧺",
            slot_mode=76, side_reel=True, pay_scale=0.058, scene="festival", frame="candy", tile="circle", letters="candy", face="deco"),
    # A bonus symbol pushes half-shown big wilds into place and the board shakes; in free spins every spin does. Its
    # pay_scale is set by tier 1.0: at 0.525 it returned 1.021 and 1.025 over 600,000 spins at seeds 1422085813 and
    # 310130850, and 1.0256 and 1.0229 over 4,000,000 at seeds 847209373 and 1825487126; at 0.515, 0.997 and 1.002
    # over 4,000,000 at seeds 449094975 and 1066543031.
    retired("Zovudirazavi", "Chili Elder", "🌶️ 🧓 🌮 🥑 🌽", palette(8, GOLD, 14), wild="🔥", scatter="🪅",
            bonus="🌵", slot_mode=74, features={**bonuses(8), "rand_change_big_prob": weights(10, 45, 35, 10),
                                                "random_change_symbol_prob": weights(30, 45, 20, 5),
                                                "symbol_show_col": ANY_REEL, "symbol_show_col_free_spin": ANY_REEL},
            pay_scale=0.515, scene="canyon", frame="wood", tile="shield", letters="wood", face="tall"),
    # A bonus symbol draws the wilds of its row towards it; free spins fill reels with the taiji's symbol.
    retired("Zazariro", "Taiji Harmony", "🐉 🐅 🏯 🎋 🏮", palette(0, GOLD, 10), wild="☯️", scatter="🔔",
            bonus="🪷", slot_mode=76, features={**bonuses(8), "random_change_symbol_prob": weights(10, 30, 30, 20, 10),
                                                "random_one_symbol_type": weights(*[10] * 9)},
            pay_scale=0.711, scene="festival", frame="jade", tile="octagon", letters="stone", face="regal"),
    # A bonus symbol rolls three dice and pays their sum times the bet; in free spins a reel may turn wild.
    retired("Zarer", "Lucky Dice", "🎩 🍸 💎 🎺 🌹", palette(140, GOLD, -12), wild="🌟", scatter="🎰",
            bonus="🎲", slot_mode=76, features={**bonuses(3), "fs_bonus_prob": weights(70, 30), "rand_change_big_prob": ANY_REEL},
            pay_scale=0.71, scene="stage", frame="gold", tile="diamond", letters="metal", face="deco"),
    # A bonus symbol gathers one pay symbol and turns it wild; in free spins two wilds roam, doubling up to 8.
    retired("Rorovur", "Roaming Wilds", "🦁 🦓 🦒 🐘 🦏", palette(34, COPPER, 12), wild="🐾", scatter="🌅",
            bonus="🥁", slot_mode=76, features={**bonuses(10), "rand_change_to_wild_prob": weights(0, 10, 30, 30, 20, 10)},
            pay_scale=0.5, scene="savanna", frame="bronze", tile="shield", letters="wood", face="spartan"),
    # Every win freezes the cells that won nothing and respins the others; a bonus reel turns into a big wild.
    retired("ZezUzu", "Frost Peaks", "🏔️ 🦅 🐐 ❄️ 🎿", palette(196, SILVER, -18, 0.8), wild="⛄", scatter="🌨️",
            bonus="🧊", slot_mode=76, **grid("4x5"), features={**bonuses(6), "symbol_show_col": ANY_REEL},
            pay_scale=0.69,
            scene="peaks", frame="ice", tile="hexagon", letters="gem", face="bookman"),
    # Fire and ice hold the outer reels for three spins; in free spins one reel is held wild through the round. Its
    # pay_scale is set by tier 1.0: at 0.882 it returned 1.029 over 3,000,000 spins at seed 1119312399, and 1.013 and
    # 1.026 over 6,000,000 at seeds 820897236 and 3155300316; at 0.876, 0.986 and 0.991 there. Its table at 1.0 steps
    # between 0.876 and 0.877: from 0.877 to 0.879 it is one table, which reads 1.020 and 1.031 over 6,000,000 at
    # seeds 69393838 and 1700559973, so 0.876 stands nearest 1.0.
    retired("RuvUdaz", "Fire & Ice Wolf", "🔥 🧊 🐺 🗻 🌙", palette(220, SILVER, -20, 0.9), wild="🐾", scatter="🌕",
            slot_mode=76, **grid("3x6"), features={"fs_big_wild_full_col": weights(25, 15, 15, 15, 15, 15),
                                                   "random_one_bool_tag": weights(50, 50),
                                                   # Every draw takes the wilds away, so the tier sets how often
                                                   # free spins come.
                                                   "scatter_prob": lambda payout: [960, 192, 80, round(20 * (payout - 0.55)), 4, 0]},
            pay_scale=0.876, scene="snow", frame="ice", tile="shield", letters="stone", face="tall"),
    # Bonus symbols send bones that turn cells wild; free spins hold every cell of a symbol the award drew. Its
    # pay_scale is set by tier 1.0 over 600,000 spins: at 0.45 it returned 0.959 and 0.967 at seeds 1422085813 and
    # 310130850; at 0.467, 0.989 and 0.996 at seeds 1078694058 and 1979394068.
    retired("Zadadi", "Top Dog Bones", "🐶 🐩 🐕 🏠 🥎", palette(28, GOLD, 8), wild="🦴", scatter="🏆",
            bonus="🍖", slot_mode=76, features={**bonuses(8), "random_change_symbol_prob": weights(0, 0, 30, 35, 25, 10),
                                                "random_one_symbol_type": weights(4, 6, 8, 10, 12, 14, 16, 18, 20)},
            pay_scale=0.467,
            scene="hills", frame="wood", tile="circle", letters="candy", face="deco"),
    # A bonus symbol gathers the top symbol on drawn cells that turn wild; in free spins its reels turn wholly wild.
    # Its pay_scale is set by tier 1.0 over 600,000 spins: at 0.45 it returned 0.968 and 0.968 at seeds 90253325 and
    # 21866095; at 0.465, 1.002 and 1.011 at seeds 94186438 and 93498849.
    retired("RuzovIde", "Bamboo Panda Grove", "🎋 🥟 🍵 🪭 🏮", palette(120, GOLD, -6), wild="🐼", scatter="🏯",
            bonus="🥢", slot_mode=76, features={**bonuses(8), "random_one_bool_tag": weights(50, 50),
                                                "rand_change_big_prob": weights(0, 55, 35, 10),
                                                "rand_change_to_wild_prob": weights(0, 0, 30, 40, 30)},
            pay_scale=0.465, scene="forest", frame="jade", tile="octagon", letters="stone", face="regal"),
    # A bonus symbol's tiger runs along its row to the first reel, turning every cell it passes wild; in free spins
    # a pair of the two top symbols side by side turns its two reels into the halves of one big wild. Its pay_scale
    # is set by tier 1.0 over 600,000 spins: at 0.28 it returned 1.032 and 1.042 at seeds 1422085813 and 310130850;
    # at 0.27, 0.994 and 0.989 at seeds 1078694058 and 1979394068.
    retired("Varozavo", "Stripe Sprint", "🐯 🐆 🌴 🪘 🥥", palette(24, GOLD, -4), wild="🐾", scatter="🌺",
            bonus="🐅", slot_mode=76, features={**bonuses(8), "random_one_bool_tag": weights(60, 40),
                                                "symbol_show_col": weights(25, 25, 25, 25, 0)},
            pay_scale=0.27,
            scene="jungle", frame="bronze", tile="shield", letters="wood", face="spartan"),
    # A bonus symbol puts a wild on drawn reels, which turn into big wilds; free spins hold one drawn column wild
    # through the round, and the statues of each free spin turn wild.
    retired("Duvuzi", "Stone Gaze", "🐍‍🗿 🏺 🗿 🛡️ 🏛️", palette(150, GOLD, -10), wild="🪨", scatter="👁️",
            bonus="🌀", slot_mode=76, features={**bonuses(8), "rand_change_to_wild_prob": weights(0, 40, 40, 20),
                                                "rand_change_big_prob": ANY_REEL,
                                                "random_change_symbol_prob": weights(20, 30, 30, 20)},
            pay_scale=0.28, scene="temple", frame="stone", tile="shield", letters="stone", face="regal"),
    # In free spins every wild draws a multiplier, and a line pays times the multipliers of its wilds.
    retired("Zuza", "High Roller Wilds", "💵 💍 🎩 🥂 🕶️", palette(275, GOLD, 6), wild="💎", scatter="⭐",
            bonus="💰", slot_mode=76, features={"random_one_symbol_rase": weights(0, 0, 50, 30, 15, 5)},
            pay_scale=0.68, scene="city", frame="gold", tile="diamond", letters="metal", face="deco"),
    # A landed scatter turns its reel or its row wild, each wild paying a score; three bonus symbols open seven boxes.
    retired("Taobao", "Bargain Bazaar", "👜 👠 ⌚ 💄 🧸", palette(330, GOLD, 10), wild="🏷️", scatter="🛒",
            bonus="📦", slot_mode=76, bonus_game=True,
            features={"random_one_bool_tag": weights(50, 50), "scatter_prob": [240, 4, 2, 3, 1, 0]},
            pay_scale=0.32, scene="festival", frame="candy", tile="rounded", letters="candy", face="deco"),
    # In free spins the fifth reel is one big wild, and a drawn number of bananas turn wild as the reels stop.
    retired("Zuverev", "Rainforest Kong", "🐒 🍌 🥥 🌺 🦜", palette(110, COPPER, -8), wild="🦍", scatter="⛈️",
            bonus="🌴", slot_mode=76, features={"rand_change_big_prob": weights(20, 30, 25, 15, 10)},
            pay_scale=0.46, scene="jungle", frame="wood", tile="shield", letters="wood", face="spartan"),
    # Every bonus symbol is a gold, silver or copper medal that flies into a row of six; a full row pays its medals,
    # or the player spins the whole win on the wheel. In free spins one reel turns wholly wild.
    retired("Vav", "Carnival Medals", "💃 🦜 🥁 🎭 🍹", palette(48, GOLD, 22), wild="🎉", scatter="🎊",
            bonus="🏅", slot_mode=76, features={**bonuses(16, 4, 1), "random_freespin_bonus_prob": [120, 16, 4, 1, 0, 0],
                                                "random_bonus_type": weights(20, 35, 45), "rand_change_big_prob": ANY_REEL},
            pay_scale=0.67, scene="festival", frame="gold", tile="circle", letters="candy", face="spartan"),
]
