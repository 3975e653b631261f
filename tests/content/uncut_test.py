"""Every painted hero stands whole in its picture: what reaches up, a horn, an ear or a raised wing, ends in its own
outline under the picture's top edge, where painting it past the canvas cut it off flat along a run of that edge.

Each hero is painted as the pack paints it, and the longest run of solid pixels along its picture's top row is measured;
a rounded top touches that row for a few pixels only. The foot is left alone, a bust ending at its picture's foot, and
so are the sides but for the figures that end within them, whose tail, wing tips or shoulders ran past them: a head in
profile may end at its neck."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content.kit import mascots  # noqa: E402

SOLID = 200  # An alpha that is part of the figure, beyond its soft rim.
FLAT = 0.15  # Of the picture's width, the longest run along its top that a whole outline leaves.
# The tiger's lashing tail, the eagle's spread wings, the apes' shoulders.
WHOLE_SIDES = ("🐅", "🦅", "🦍", "🦧")


def longest_run(alphas):
    best = run = 0
    for alpha in alphas:
        run = run + 1 if alpha >= SOLID else 0
        best = max(best, run)
    return best


def main():
    cut = []
    for glyph, paint_hero in mascots.painted().items():
        picture = paint_hero()
        alpha = picture.getchannel("A")
        run = longest_run(alpha.getpixel((x, 0)) for x in range(picture.width))
        if run > FLAT * picture.width:
            cut.append(f"{glyph}: {run} of {picture.width} pixels along its top")
        for side, x in (("left", 0), ("right", picture.width - 1)) if glyph in WHOLE_SIDES else ():
            run = longest_run(alpha.getpixel((x, y)) for y in range(picture.height))
            if run > FLAT * picture.height:
                cut.append(f"{glyph}: {run} of {picture.height} pixels along its {side} side")
    for line in cut:
        print(f"cut off: {line}")
    return 1 if cut else 0


if __name__ == "__main__":
    sys.exit(main())
