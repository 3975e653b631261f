"""The card letters stand back from the pictures by their size, never by sinking into their reels: on every machine the
face of each of A, K, Q and J stands well out from the middle of its reels' drum, where a grey stone read dull blue and
grey on a dark teal drum and Moonlit Manor's purple A sank into its purple drum; and each is parted from its drum at its
edge by a dark outline."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine import painters as machine_painters  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402

# Of brightness, that a letter's face stands above its drum's lit middle, where Moonlit Manor's purple A stood 71 above
# its purple drum and sank into it.
CONTRAST = 75
OUTLINE = 12  # And that its darkest fiftieth (its outline) stands below it; a neon tube is its own light, on a dark plate.


def brightness(pixel):
    return 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2]


def outline(image):
    """The brightness of a letter's darkest fiftieth, its outline."""
    values = sorted(brightness(pixel) for pixel in image.getdata() if pixel[3] > 250)
    return values[len(values) // 50]


def face(image):
    """The brightness of a letter's face: the brighter half of its opaque pixels, which leaves out its dark outline."""
    values = sorted(brightness(pixel) for pixel in image.getdata() if pixel[3] > 250)
    lit = values[len(values) // 2:]
    return sum(lit) / len(lit)


def middle(drum, x, y, reach=6):
    """The brightness of a drum's lit middle at (x, y): the median of the pixels round it, so that a line of the
    pattern that shows through the drum and happens to cross the very middle does not stand for the whole."""
    box = drum.crop((x - reach, y - reach, x + reach + 1, y + reach + 1))
    values = sorted(brightness(pixel) for pixel in box.getdata())
    return values[len(values) // 2]


failures = []
for machine in MACHINES:
    looks, (width, height) = Looks(machine), machine.cell_size
    drum = machine_painters.reel(width, height * machine.rows, machine.palette, machine.look.frame).image()
    kind = machine_painters.backing_of(machine.look.frame, machine.look.scene)
    drum.alpha_composite(machine_painters.reel_backing(width, height * machine.rows, kind).image())
    ground = middle(drum, width // 2, height * machine.rows // 2)
    for rank, glyph in enumerate(machine.pay_glyphs):
        if glyph not in ("A", "K", "Q", "J"):
            continue
        picture, finish = looks.pay(rank).image(), machine.look.letters
        if face(picture) < ground + CONTRAST:
            failures.append(f"{machine.title}: its {finish} {glyph} reads {face(picture):.0f} on a drum of {ground:.0f}")
        if finish != "neon" and outline(picture) > ground - OUTLINE:
            failures.append(f"{machine.title}: its {finish} {glyph}'s outline reads {outline(picture):.0f} on a drum of "
                            f"{ground:.0f}")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
