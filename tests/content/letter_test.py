"""The card letters stand back from the pictures by their size and their muted colours, never by sinking into their
reels: on every machine the face of each of A, K, Q and J stands out from the middle of its reels' drum as the lit
finishes do, where a grey stone read dull blue and grey on a dark teal drum."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine import painters as machine_painters  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402

CONTRAST = 20  # Of brightness, that a letter's face stands above its drum's lit middle, as the dullest of wood and metal do.


def brightness(pixel):
    return 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2]


def face(image):
    """The brightness of a letter's face: the brighter half of its opaque pixels, which leaves out its dark outline."""
    values = sorted(brightness(pixel) for pixel in image.getdata() if pixel[3] > 250)
    lit = values[len(values) // 2:]
    return sum(lit) / len(lit)


failures = []
for machine in MACHINES:
    looks, (width, height) = Looks(machine), machine.cell_size
    drum = machine_painters.reel(width, height * machine.rows, machine.palette, machine.look.frame).image()
    ground = brightness(drum.getpixel((width // 2, height * machine.rows // 2)))
    for rank, glyph in enumerate(machine.pay_glyphs):
        if glyph in ("A", "K", "Q", "J") and face(looks.pay(rank).image()) < ground + CONTRAST:
            failures.append(f"{machine.title}: its {machine.look.letters} {glyph} reads {face(looks.pay(rank).image()):.0f} "
                            f"on a drum of {ground:.0f}")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
