"""Machines whose attraction is a bonus game, a tall symbol or an unusual grid."""

from content.kit.colors import *
from content.kit.scenery import Canyon, Deep, Festival, Forest, Jungle, Snowfield

from .machine import Machine, grid

FULL_REELS = {"square_symbol_prob": [400, 24, 6, 1]}  # Spins of the cycle with one, two and three.

ROWS = [
    # Small wilds.
    Machine("Eskimo", "Polar Lights", "🐧 🦭 🐺‍❄️ 🦌‍🧊 🐟", LAGOON, "⛄", "❄️", "🧊", slot_mode=1, bonus_game=True,
            lobby_rank=53, pay_scale=1.07,
            scenery=Snowfield(landmark="icebergs")),
    # Under the festival night's clouds, where Blossom Gate keeps the gabled hall.
    Machine("China", "Lantern Night", "🐉‍🏮 🧧 🥮 🍊 🪭", palette(2, drift=22), "🏮", "🎆", "🪙", slot_mode=1,
            bonus_game=True, **grid("4x6"), lobby_rank=67, pay_scale=1.073, key_art="🏮 🐉‍🏮 🧧 🥮 🪭",
            cabinet={"shape": "cloud"},
            tile="hexagon", picture_scale=1.1),  # Six-sided as its lanterns, filling its cells wider than tall.
    Machine("Submarine", "Twenty Fathoms", "🐙 🦑 🐡 🦀 🐚", palette(204, COPPER, -24), "🤿", "⚓", "🐠", slot_mode=1,
            bonus_game=True, **grid("4x5"), lobby_rank=58, pay_scale=1.063,
            scenery=Deep("abyss", "wreck")),
    # Its pay_scale is set by tier 1.0: at 1.049 it returned 0.985 and 0.984 over 3,000,000 spins at seeds 559414504
    # and 3181024551; at 1.065, 0.998 and 0.997 over 3,000,000 at seeds 2047630006 and 368946568.
    Machine("India", "Spice Palace", "🐘 🦚 🪔 🌶️ 🥭", palette(334, drift=36), "🐅", "🪷", "🫖", slot_mode=1,
            bonus_game=True, **grid("3-4-4-4-3"), lobby_rank=62, pay_scale=1.065, scene="bazaar", tile="arch"),
    Machine("Japan", "Blossom Gate", "🎎‍🌸 🎏 🍣 🍵 🍙", palette(338, CREAM, saturation=0.75), "🗻", "🌸", "⛩️",
            slot_mode=1, bonus_game=True, **grid("3x6"), pay_scale=1.085,
            hero="🎎‍🌸",
            scenery=Festival("blossom", (250, 244, 230))),  # The festival's dolls on their dais, before a gold screen, beside the reels.
    Machine("Zerod", "Comet Chasers", "🧑‍🚀 🛸 🪐 🛰️ 🔭", palette(246, SILVER), "🚀", "☄️", slot_mode=1,
            **grid("3-4-5-4-3"), lobby_rank=74, pay_scale=1.0),
    # A masked ball in a gilded ballroom, where Swan Ballet and the others of the stage keep its curtains: its gilt
    # frame domed as the ballroom's ceiling, its name on a ribbon, gems on its posts and its masks in gilt ovals on a
    # velvet valance over its short reels and a gilt balustrade under them, where Witch's Brew keeps its potions on
    # cobwebbed shelves under a point of glass.
    Machine("Vade", "Velvet Masquerade", "💃‍🎭 🎻 🥂 🌹 🕯️‍🎭", palette(296, drift=26), "🎭", "💌", letter_charm="🪶", slot_mode=1,
            **grid("4-3-3-3-4"), pay_scale=1.0, scene="ballroom",
            cabinet={"body": "domed", "banner": "ribbon", "crest": "wings", "finial": "gem", "caps": "wild",
                     "cap_kind": "drape"}),  # A ballroom's valance over its short reels, its balustrade under them.

    # Tall wilds. Its pay_scale is set by tier 1.0: at 1.07 it returned 0.983, 0.988 and 0.984 over 3,000,000 spins at
    # seeds 3183093239, 1959528689 and 2366891200; at 1.086, 0.996 and 0.999 over 3,000,000 at seeds 1772236789 and
    # 906562256.
    Machine("Pirates", "Skull Cove", "🦜‍🏴‍☠️ ⚓ 🧭 💣 🗡️", OCEAN, "🏴‍☠️", "🗺️", "💰", slot_mode=0, bonus_game=True,
            lobby_rank=52, pay_scale=1.086, hero="🦜‍🏴‍☠️"),  # The captain's parrot, in his hat, beside the reels.
    # On the summit of the gods' mountain in a storm, where Sun Chariot keeps the colonnade.
    Machine("Zeus", "Thunder Peak", "🦅 🏛️ 🏺 🍇 🌿", palette(224, drift=-22), "⚡‍🔱", "🌩️", "🔱", slot_mode=0,
            bonus_game=True, pay_scale=1.056, key_art="🌩️ 🦅 🏛️ 🏺 🔱", scene="summit"),
    Machine("Vovododoz", "Outback Hop", "🐨 🐊 🦎 🪃 🌵", palette(24, TEAL), "🦘", "🌅", "🎒", slot_mode=0,
            bonus_game=True, features={"new_big_symbol_prob": [(100, 0, 0)] + [(100, 30, 20)] * 4}, pay_scale=1.086,
            # The outback's sunrise over a frame of carved wood twined with leaves, on spiked posts, where Dusty Spurs
            # stands under mesas on capped posts and Outback Bounty under mesas on star-capped ones.
            cabinet={"shape": "sunrise", "finial": "spike", "rim": "carved"},
            scenery=Canyon("noon", "left", "dome", "gum", rock=(196, 92, 52))),

    # A tall best symbol, which fills whole reels.
    Machine("Wolf", "Moonlit Pack", "🐺‍🌕 🦉‍🌕 🦌‍🌕 🐇 🌲", palette(232, SILVER, -18, 0.8), "🌕", "🐾", "⛺‍🌕", letter_charm="🍂", slot_mode=4,
            bonus_game=True, features=FULL_REELS, pay_scale=0.323, hero="🐺‍🌕",
            scenery=Forest(moon=(232, 238, 255))),  # The pack's wolf howls beside the reels.
    Machine("Gorilla", "Silverback Falls", "🦍 🐆 🦜 🍌 🥥", palette(152, drift=-30), "🌴", "🌺", "🥁", slot_mode=4,
            bonus_game=True, features=FULL_REELS, pay_scale=0.322, frame="stone",
            scenery=Jungle(landmark="falls")),
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.328 it returned 1.019 at seed 1119312399, at 0.322
    # 0.989 and 0.990 at seeds 2567619164 and 534459438; at 0.3242, 0.997 and 1.000 at seeds 3478630954 and
    # 3819820702.
    Machine("Cowboy", "Dusty Spurs", "🤠 🐎 👢 🌵 🪕", palette(28, COPPER, 16), "⭐", "🌄", "💰", slot_mode=4,
            bonus_game=True, features=FULL_REELS, lobby_rank=60, pay_scale=0.3242,
            scenery=Canyon("sunset", "left", "butte", "saguaro")),
    Machine("Vantor", "Midnight Manor", "🧛‍🌹 🦇 🍷 🌹 🕯️‍🦇", palette(346, SILVER, -14), "🏰‍🪨", "🌙", "⚰️", slot_mode=4,
            bonus_game=True, features=FULL_REELS, pay_scale=0.328),
    # Its pay_scale is set by tier 1.0 over 3,000,000 spins: at 0.327 it returned 1.019 at seed 2020929010, at 0.321
    # 0.995 and 0.986 at seeds 2976297009 and 2375120121; at 0.3231, 1.000 and 0.998 at seeds 69393838 and 1700559973.
    Machine("Monkey", "Peach Mountain", "🐒 🐷 🐴 📿 🎋", palette(12, drift=26), "☁️", "🍑", "📜", slot_mode=4,
            bonus_game=True, features=FULL_REELS, pay_scale=0.3231, cabinet={"shape": "peaks"},
            scenery=Festival("peach", (255, 196, 60))),  # Its mountain.
    Machine("HolyRing", "Wizard's Vow", "🧙 🧝 🏹 🛡️‍🧝 🍄‍🧙", palette(164, drift=-34, saturation=0.85), "💍", "🔮‍🧙", "📖",
            slot_mode=4, bonus_game=True, features=FULL_REELS, pay_scale=0.318, scene="vale"),
]
