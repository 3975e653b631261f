"""The loading and transition scenes."""

import math

from content.app.painters import spinner
from content.kit import *
from content.lobby import painters as lobby
from content.tables.lobby import LARGE, TILES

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

# While no advertiser has a film to show, an ad or a rewarded video runs the game's own: a card on the game's backdrop,
# with its headline on a ribbon, a screen where the lobby's machines roll by, a dial whose golden ring runs down the
# seconds, and a Skip button.
AD_GLYPHS = ("🎬", "📺", "🍿", "⭐", "🎞️", "🎥")
AD_SCREEN, AD_DIAL = (600, 200), 112
FILM_TILES = 8  # The first machines of the lobby, in its order.
FILM_TILE = (292, 512)  # The lobby's large tile, whose pictures the film shows.
FILM_SCALE = 0.34
FILM_PITCH = 116
FILM_SECONDS = 9.0


@art.painter
def ad_screen(image):
    """A screen framed in gold: dark glass, for the film that plays on it."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, 22), paint.metal(size, GOLD))
    glass = paint.rounded(size, 18, 6)
    paint.fill(image, glass, paint.gradient(size, ROYAL.mid, ROYAL.dark))
    paint.inner_shadow(image, glass, 5, 4, 0.7)


def film():
    """The lobby's first machines roll across the screen, as their tiles, and come round again."""
    large = [tile.machine for tile in TILES if tile.size == LARGE][:FILM_TILES]
    pictures = [lobby.machine_tile(machine, *FILM_TILE) for machine in large]
    width, height = AD_SCREEN[0] - 16, AD_SCREEN[1] - 16
    shown = math.ceil(width / FILM_PITCH) + 1
    strip = group(*[sprite(picture, scale=FILM_SCALE).at(FILM_PITCH * (index + 0.5), height / 2)
                    for index, picture in enumerate(pictures + pictures[:shown])])
    strip.play("roll", move=[(0, (0, 0)), (FILM_SECONDS, (-FILM_PITCH * len(pictures), 0))])
    screen = Node("clip", strip, size=(width, height)).at(-width / 2, -height / 2)
    layout("SampleAd_film", group(screen), {"roll": Timeline(loop=True)}, "roll")


@art.painter
def ad_sweep(image):
    """The ring of the dial that is left of the ad."""
    paint.fill(image, paint.without(paint.ellipse(image.size), paint.ellipse(image.size, 12)),
               paint.metal(image.size, GOLD))


with pack.folder("Common"):
    art.backdrop(*art.SCREEN, ROYAL, AD_GLYPHS).named("SampleAd_backdrop.png")
    art.panel(240, 240, ROYAL).named("SampleAd_card.png")
    art.ribbon(540, 96, RED).named("SampleAd_ribbon.png")
    ad_screen(*AD_SCREEN).named("SampleAd_screen.png")
    film()
    # The spent part of the ring shows the dial's own rim, dark beside the gold that is left.
    art.medal(AD_DIAL, AD_DIAL, ROYAL.dark, darker(ROYAL.mid, 0.45)).named("SampleAd_dial.png")
    ad_sweep(AD_DIAL, AD_DIAL).named("SampleAd_sweep.png")
    art.button(200, 64, BLUE).named("SampleAd_skip.png")
    fonts.named_font("SampleAd_headline.fnt", 46)
    fonts.named_font("SampleAd_count.fnt", 56, GOLD)
    fonts.named_font("SampleAd_button.fnt", 30)
