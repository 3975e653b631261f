"""Dolphin Reef's bubble board opens on a choice of three turtles, which the game tells apart only by where they
stand: the reef under them gives each a place of its own (three identical turtles on three sand discs read as one
option shown three times), and its clouds drift in the sky over the headland, never in the sea below it."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.themes import vuvuzedoruzur  # noqa: E402
from content.themes.pickboard import CHOICE_PLACES  # noqa: E402

SIZE = (900, 520)  # The choice's plate.
SCREEN_HEIGHT = 768
HORIZON = 0.45  # Of the screen's height from its foot: the sea's far edge behind the board.

failures = []
plate = vuvuzedoruzur.reef_choice(*SIZE, BY_KEY["Vuvuzedoruzur"].palette).image().convert("RGB")


def ground(place):
    """The mean colour of what a turtle stands on: the plate just under its foot."""
    x, y = SIZE[0] / 2 + place[0], SIZE[1] / 2 - place[1] + 70
    pixels = list(plate.crop((round(x - 90), round(y), round(x + 90), round(y + 24))).getdata())
    return [sum(channel) / len(pixels) for channel in zip(*pixels)]


grounds = [ground(place) for place in CHOICE_PLACES]
for first in range(3):
    for second in range(first + 1, 3):
        apart = sum((a - b) ** 2 for a, b in zip(grounds[first], grounds[second])) ** 0.5
        if apart < 40:
            failures.append(f"turtles {first + 1} and {second + 1} stand on alike ground ({apart:.0f} apart)")
for x, y, size, _ in vuvuzedoruzur.CLOUDS:
    if y - size / 2 < SCREEN_HEIGHT * HORIZON:
        failures.append(f"the cloud at ({x}, {y}) hangs below the horizon, in the sea")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
