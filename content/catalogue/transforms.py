"""Machines whose features turn symbols into wilds or big wilds, move scatters, or write whole grids."""

from content.kit.colors import *

from .machine import ANY_REEL, Machine, bonuses

ROWS = [
    # A bonus symbol haunts its reel, which stays a big wild through two reward spins; in free spins a reel is wild.
    Machine("Ghost", "Moonlit Manor", "🧛 🦇 🕷️ 🎃 ⚰️", palette(272, SILVER, 26), wild="👻", scatter="🌕", bonus="🔮",
            slot_mode=76, features={**bonuses(8), "symbol_show_col": ANY_REEL}, lobby_rank=12, pay_scale=0.45,
            scene="haunted", frame="stone", ornament="gems", letters="stone", face="bookman"),
]
