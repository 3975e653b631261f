"""The loading and transition scenes."""

from content.app.painters import spinner
from content.kit import *

GLYPHS = ("🍒", "💎", "🔔", "🍀", "⭐", "🍋")
STAGE = art.backdrop(*art.SCREEN, ROYAL, GLYPHS)
TITLE = art.words(760, 150, "REELHAVEN")


def reel(symbol):
    return art.layered(150, 170, art.box(150, 170, CREAM, 20), art.emoji(112, 112, symbol), art.frame(150, 170, GOLD, 20))


REELS = art.layered(560, 230, art.panel(560, 230, EMBER), *[(reel(symbol), 166 * (place - 1), 0)
                                                            for place, symbol in enumerate(("🍒", "💎", "🔔"))])

# The root is put at the middle of the screen.
layout("Orchard_Loading", group(
    sprite(STAGE, scale=1.25),
    sprite(art.rays(360, 360, GOLD, 12), scale=3.2, blend="add", opacity=120).at(0, 40).play("idle", motion.turn(4.0, 30)),
    sprite(TITLE).at(0, 200).play("idle", motion.pulse(4.0, 1.04, beats=2)),
    sprite(REELS).at(0, -20),
    sprite(art.coin_pile(190, 140)).at(-340, -90),
    sprite(art.coin_pile(190, 140)).at(340, -90),
    label("LOADING…", 36, CREAM).at(0, -215).play("idle", motion.blink(4.0, 120, beats=3)),
    text("Played with virtual coins. No real money can be won.", 22).at(0, -320),
), {"idle": Timeline(loop=True)}, "idle")

with pack.folder("Common"):
    WIDE = (1800, 768)
    art.layered(*WIDE, art.backdrop(*WIDE, ROYAL, GLYPHS), (TITLE, 0, 200), (REELS, 0, -20),
                (art.box(1000, 90, INK, 45, 0.6), 0, -234)).named("Orchard_kaichang.png")
    for step in range(10):
        spinner(128, 128, step % 9).named(f"Orchard_loading_{step}.png")

    # Low enough to stand between the title and the loading line; the button hangs from its bottom edge.
    art.layered(620, 248, art.panel(620, 248), (art.emoji(90, 90, "📡"), 0, 62),
                (art.words(480, 50, "CONNECTION LOST"), 0, -10)).named("reconnect_bg.png")
    for name, color in (("btn_reconn.png", GREEN), ("btn_reconns.png", darker(GREEN))):
        art.layered(280, 80, art.button(280, 80, color), (art.words(210, 40, "RECONNECT", WHITE), 0, 3)).named(name)
