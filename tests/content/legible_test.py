"""Pictures that a player could not read at a reel's size are painted to read as what they are, told by the colours
that make them out there: Golden Orchard's wild, the first that a newcomer meets, is a honey bee, warm gold banded in
dark brown under clear wings, where the set's read as a striped barrel under a blue blob with no head; and Yin Yang
Rapids' wind chime hangs tubes of bronze from a red lacquered bar over a red tassel, where the set's glass bell and
paper tag read as a blue cloud; and Witch's Brew's scatter shows its witch lit in her colours across the moon, a
plum cloak, red hair and a broom of wood and straw, where she crossed it as a flat black silhouette; and Howling
Ridge's wolf sits grey and lit on its crag against the moon, where half the picture was its black silhouette."""

import colorsys
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.kit import paint  # noqa: E402

REEL_SIZE = 96  # About the points that a symbol's picture stands in on the reels.


def kind(red, green, blue):
    """The colour that a pixel reads as at a glance, or None."""
    hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green / 255, blue / 255)
    hue *= 360
    if value < 0.32:
        return "dark"
    if saturation > 0.35 and 18 <= hue <= 58:
        return "warm"  # Honey, gold and bronze.
    if saturation > 0.4 and 190 <= hue <= 300:
        return "blue"
    if saturation > 0.5 and (hue < 12 or hue > 345):
        return "red"
    return None


def shares(glyph):
    """Of what shows of a glyph's picture at a reel's size, the share of each colour."""
    counts, shown = {}, 0
    for *color, alpha in paint.fitted(paint._drawn(glyph), REEL_SIZE, REEL_SIZE).getdata():
        if alpha >= 200:
            shown += 1
            counts[kind(*color)] = counts.get(kind(*color), 0) + 1
    return {name: counts.get(name, 0) / shown for name in ("dark", "warm", "blue", "red")}


# A glyph, and the least (or, negative, the most) share of each colour that shows of it.
WANTED = ((BY_KEY["OrchardNew"].wild, {"warm": 0.35, "dark": 0.15, "blue": -0.05}),
          ("🎐", {"warm": 0.3, "red": 0.1, "blue": -0.05}),
          (BY_KEY["Vovaro"].scatter, {"dark": -0.1, "blue": 0.05, "warm": 0.04}),
          (BY_KEY["Rez"].scatter, {"dark": -0.3}))
assert "🎐" in BY_KEY["RazovoZuved"].glyphs.split()

failures = []
for glyph, wanted in WANTED:
    shown = shares(glyph)
    for name, least in wanted.items():
        if (shown[name] < least) if least > 0 else (shown[name] > -least):
            failures.append(f"{glyph}: {shown[name]:.2f} of it shows {name}, where it wants {'at least' if least > 0 else 'at most'} "
                            f"{abs(least)}")
print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
