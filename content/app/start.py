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

# The desktop's stand-in for an ad or a rewarded video: a card on the game's backdrop, with its headline on a ribbon,
# a screen where the advertiser's film would run, a dial whose golden ring runs down the seconds, and a Skip button.
AD_GLYPHS = ("🎬", "📺", "🍿", "⭐", "🎞️", "🎥")
AD_SCREEN, AD_DIAL = (600, 200), 112


@art.painter
def ad_screen(image):
    """A screen with a film's clapper in a burst of light, framed in gold."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, 22), paint.metal(size, GOLD))
    glass = paint.rounded(size, 18, 6)
    paint.fill(image, glass, paint.gradient(size, mix(ROYAL.mid, ROYAL.light, 0.4), ROYAL.dark))
    beams = art.rays(width, width, lighter(ROYAL.light, 0.3), 16).image()
    paint.place(image, beams.crop((0, (width - height) // 2, width, (width + height) // 2)), (width / 2, height / 2), 0.5)
    paint.place(image, paint.glyph("🎬", height * 0.7), (width / 2, height / 2))
    for glyph, x, y in (("🍿", 0.16, 0.62), ("🎞️", 0.84, 0.4), ("⭐", 0.3, 0.26), ("⭐", 0.72, 0.76)):
        paint.place(image, paint.glyph(glyph, height * 0.3), (width * x, height * y), 0.9)
    paint.inner_shadow(image, glass, 5, 4, 0.7)
    paint.gloss(image, paint.rounded(size, 18, (6, 6, 6, height * 0.5)), 0.12)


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
    # The spent part of the ring shows the dial's own rim, dark beside the gold that is left.
    art.medal(AD_DIAL, AD_DIAL, ROYAL.dark, darker(ROYAL.mid, 0.45)).named("SampleAd_dial.png")
    ad_sweep(AD_DIAL, AD_DIAL).named("SampleAd_sweep.png")
    art.button(200, 64, BLUE).named("SampleAd_skip.png")
    fonts.named_font("SampleAd_headline.fnt", 46)
    fonts.named_font("SampleAd_count.fnt", 56, GOLD)
    fonts.named_font("SampleAd_button.fnt", 30)
