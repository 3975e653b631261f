"""Machines whose features turn symbols into wilds or big wilds, move scatters, or write whole grids."""

from content.kit.colors import *

from .machine import ANY_REEL, Machine, bonuses, grid, weights

ROWS = [
    # A bonus symbol haunts its reel, which stays a big wild through two reward spins; in free spins a reel is wild.
    Machine("Ghost", "Moonlit Manor", "🧛 🦇 🕷️ 🎃 ⚰️", palette(272, SILVER, 26), wild="👻", scatter="🌕", bonus="🔮",
            slot_mode=76, features={**bonuses(8), "symbol_show_col": ANY_REEL}, lobby_rank=12, pay_scale=0.45,
            scene="haunted", frame="stone", ornament="gems", letters="stone", face="bookman"),
    # Free spins: wool balls land, and each that wins nothing divides into two wilds that stay until they win.
    Machine("WoolBall", "Wool Ball Kittens", "🐈 🐟 🥛 🐭 🐦", palette(330, GOLD, 20), wild="🧶", scatter="🐾", bonus="🎀",
            slot_mode=48, features={"rand_change_to_wild_prob": weights(20, 45, 25, 10)}, lobby_rank=None,
            pay_scale=0.5, scene="party", frame="candy", tile="circle", letters="candy", face="deco"),
    # Zombies bite a neighbour, a human first, which turns wild; in free spins the middle cell is a zombie.
    Machine("Zombie", "Zombie Night", "👧 👨 🐕 🧠 🔦", palette(96, SILVER, -14, 0.7), wild="🧟", scatter="🧪",
            bonus="🪦", slot_mode=58, lobby_rank=None, pay_scale=0.5, scene="city", frame="stone", ornament="rivets",
            tile="shield", letters="stone", face="tall"),
    # The moon brings men onto reels without it, and each man's reel turns into a werewolf, a big wild.
    Machine("ZadavivaDiz", "Werewolf Moon", "🧔 🪓 🏚️ 🕯️ 🦉", palette(222, SILVER, -18, 0.8), wild="🐺", scatter="🌲",
            bonus="🌕", slot_mode=25, features={**bonuses(14, 2), "rand_change_to_wild_prob": weights(30, 50, 20)},
            lobby_rank=None, pay_scale=0.5, scene="forest", frame="wood", ornament="rivets", tile="shield",
            letters="wood", face="bookman"),
    # Stacked tigers: a reel full of them turns into a big wild; in free spins a drawn reel is wild.
    Machine("ZizedArora", "Tiger Dawn", "🐯 🦚 🏮 🪷 🐉", palette(28, GOLD, 16), wild="🐅", scatter="☀️", bonus="🧧",
            slot_mode=76, features={"fs_big_wild_full_col": ANY_REEL}, lobby_rank=None, pay_scale=0.5,
            scene="temple", frame="jade", tile="octagon", letters="gem", face="classic"),
    # Free spins hold a reel wild; a 9 beside it turns its reel wild too. Three bonus symbols open a pick of cards.
    Machine("RereriNew", "Leaf Spirit", "🧚 🍄 🐸 🦋 🌼", palette(118, GOLD, -20), wild="🍃", scatter="🌳", bonus="🌰",
            slot_mode=76, bonus_game=True, lobby_rank=None, pay_scale=0.5,
            features={"symbol_show_col": weights(30, 30, 20, 10, 10), "symbol_show_col_free_spin": ANY_REEL,
                      "random_one_bool_tag": weights(70, 30)},
            scene="jungle", frame="wood", tile="arch", letters="wood", face="script"),
    # Free spins: a giant holds the first reel wild, and small ones drop onto drawn cells, which turn wild.
    Machine("RuzavezaZid", "Stone Age Giants", "🦣 🦖 🪨 🔥 🦴", palette(34, COPPER, 14, 0.85), wild="🗿", scatter="🌋",
            bonus="🥚", slot_mode=76, lobby_rank=None, pay_scale=0.5, **grid("4x5"),
            features={"rand_change_to_wild_prob": weights(25, 40, 25, 10),
                      "symbol_show_col_free_spin": weights(0, 25, 25, 25, 25)},
            scene="canyon", frame="stone", ornament="rivets", tile="hexagon", letters="stone", face="spartan"),
]
