"""Dragon & Tiger's dragon and tiger stand beside the frame clear of the pagodas that its backdrop stands on the crags
beside each window width's frame, breathing included, on the widest window and on a narrow one, where their heads
stood over the pagodas' lower roofs."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit import art, paint, scenes  # noqa: E402
from content.themes import zivorivovevizidazizo as dragon_tiger  # noqa: E402

NARROW, NARROW_SCALE = 1024, 0.845  # A narrow window's width, and what every screen takes on it.
SOLID = 200  # The opacity of what the pagodas are built of, above the mist that lies at their feet.

width, height = art.SCREEN
pagodas = paint.canvas(width, height)
scenes._peak_landmarks(scenes.Scenery(pagodas, dragon_tiger.MACHINE.palette, "pagodas"), "pagoda", (90, 100, 110), False)
solid = pagodas.getchannel("A").point(lambda value: 255 if value >= SOLID else 0)

failures = []
for name, glyph, side in (("dragon", "🐲", -1), ("tiger", "🐯", 1)):
    face = art.emoji(round(dragon_tiger.BEAST * 0.8), round(dragon_tiger.BEAST * 0.8), glyph).image()
    left, top, right, bottom = face.getchannel("A").point(lambda value: 255 if value >= 64 else 0).getbbox()
    for window, scale in ((width, 1.0), (NARROW, NARROW_SCALE)):
        # The backdrop stands unscaled in the window's middle; the screen in front of it takes `scale`.
        middle_x = width / 2 + scale * side * (dragon_tiger.POST_EDGE + dragon_tiger.NARROW_EDGE) / 2
        middle_y = height / 2 - scale * dragon_tiger.FIGURE_Y
        grow = scale * dragon_tiger.BREATH
        half = face.width / 2
        box = tuple(round(value) for value in (middle_x + (left - half) * grow, middle_y + (top - half) * grow,
                                                middle_x + (right - half) * grow, middle_y + (bottom - half) * grow))
        if solid.crop(box).getbbox():
            failures.append(f"the {name} on a window {window} wide stands over a pagoda, from {box}")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
