"""Dolphin Reef's bubbles lie in the sea: the board under them is water lit from the surface over a floor of sand,
not a flat panel of the machine's colour; each bubble is clear, the water showing through its middle inside a skin
that catches the light, not an opaque picture in a glow; and the fifteen differ in size, each still clear of its
neighbours so that no tap lands on two."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.themes import vuvuzedoruzur  # noqa: E402
from content.themes.pickboard import PRIZE  # noqa: E402

SIZE = (900, 520)  # The prizes' board.
PITCH = (170, 160)  # Between the places' middles, across and down.
PLACES = 15

failures = []
board = vuvuzedoruzur.BOARD
palette = BY_KEY["Vuvuzedoruzur"].palette


def mean(image, box):
    pixels = [pixel if isinstance(pixel, tuple) else (pixel,) for pixel in image.crop(box).getdata()]
    return [sum(channel) / len(pixels) for channel in zip(*pixels)]


if not getattr(board, "prize_plate", None):
    failures.append("the bubbles lie on the stock panel")
else:
    plate = board.prize_plate(*SIZE, palette).image().convert("RGB")
    width, height = SIZE
    surface, water, floor = (mean(plate, (60, top, width - 60, top + 30)) for top in (14, height // 2 - 15, height - 44))
    if sum(surface) < sum(water) + 60:
        failures.append(f"the water under the surface is no lighter than the middle ({surface} against {water})")
    # Sand is warm where the water is cool.
    if floor[0] - floor[2] < 20 or water[0] - water[2] > -20:
        failures.append(f"the board's foot reads as no sand under water ({floor} under {water})")

if not getattr(board, "cover_art", None):
    failures.append("a bubble is the stock glyph in a glow")
else:
    cover = board.cover_art(PRIZE, PRIZE, palette).image()
    middle = mean(cover.convert("RGBA").getchannel("A"), (PRIZE * 0.45, PRIZE * 0.62, PRIZE * 0.7, PRIZE * 0.8))[0]
    if middle > 140:
        failures.append(f"the water does not show through a bubble's middle (alpha {middle:.0f})")

sizes = tuple(getattr(board, "sizes", ()))
if len(sizes) != PLACES or max(sizes) - min(sizes) < 0.1:
    failures.append(f"the bubbles are all of a size ({sizes})")
elif PRIZE * max(sizes) >= min(PITCH):
    failures.append(f"a bubble of {max(sizes)} reaches over its neighbour's place")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
