"""A high symbol's picture stands in its frame and breaks out over the frame's top, set off by a dark outline, in
every shape of frame and in the cells of every grid: a picture that lay inside a plate read as an emoji on a
button. And on every machine that a player can open a high symbol fills its cell as the others do: a round plate in a
cell wider than tall left Witch's Brew's, Koi Lanterns' and Lantern Night's pictures small circles in the middle of
their reels."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.kit.colors import BLUE, RED, WHITE  # noqa: E402
from content.reels.symbols import LETTERS, Looks  # noqa: E402
from content.kit import paint  # noqa: E402
from content.kit.looks import TILES  # noqa: E402
from content.machine import painters as machine_painters  # noqa: E402
from content.machine.cabinets import cap_glyph  # noqa: E402
from content.machine.screen import rows_of  # noqa: E402
from content.reels import painters  # noqa: E402

CELLS = ((160, 160), (180, 160), (180, 120))
FILLED = (0.65, 0.78)  # Of its cell's width and height, what a high symbol spans at the least.
CAP_FILLED = (0.7, 0.6)  # Of a half-cell block's width and height, what its pictures span at the least.
PICTURE = "🏆"  # A tall one, that fills its square from top to foot.


def tops(first, second):
    """The first row that anything of a symbol reaches, and the first row of its frame's face, which alone differs
    between two symbols whose faces differ in colour."""
    differ = ImageChops.difference(first, second).convert("L").point(lambda value: 255 * (value > 6))
    return first.getchannel("A").point(lambda value: 255 * (value > 200)).getbbox()[1], differ.getbbox()[1]


def outlined(image, above):
    """Whether the topmost pixel of nearly every column that the picture fills above row `above` is dark; and how many
    columns it fills there."""
    alpha = image.getchannel("A")
    edge = []
    for x in range(image.width):
        for y in range(above):
            if alpha.getpixel((x, y)) > 200:
                edge.append(image.getpixel((x, y)))
                break
    lit = [pixel for pixel in edge if sum(pixel[:3]) / 3 > 70]
    return bool(edge) and len(lit) <= len(edge) * 0.15, len(edge)


failures = []
for width, height in CELLS:
    rim = 8  # The most that a frame's rim stands over its face.
    symbols = {f"{shape}{' golden' * golden}": [painters.tile(width, height, PICTURE, color, golden, "gold", shape,
                                                               WHITE).image() for color in (RED, BLUE)]
               for shape in TILES for golden in (False, True)}
    symbols["wild"] = [painters.wild(width, height, PICTURE, color, "WILD", "gold", "rounded", WHITE).image()
                       for color in (RED, BLUE)]
    for name, (first, second) in symbols.items():
        top, face = tops(first, second)
        where = f"{name} in a {width}x{height} cell"
        if top > face - rim - height * 0.05:
            failures.append(f"{where}: the picture's top (row {top}) stands no higher than its frame (face: row {face})")
            continue
        dark, columns = outlined(first, face - rim)
        if not dark:
            failures.append(f"{where}: the picture's edge over its frame is not outlined dark ({columns} columns)")
    loose = painters.loose(width, height, PICTURE).image()
    if not outlined(loose, height)[0]:
        failures.append(f"a symbol without a frame in a {width}x{height} cell is not outlined dark")

for machine in (machine for machine in MACHINES if not machine.retired):
    looks = Looks(machine)
    for rank, glyph in enumerate(machine.pay_glyphs[:5]):
        if glyph in LETTERS:
            continue
        picture = looks.pay(rank).image()
        left, top, right, bottom = picture.getchannel("A").point(lambda value: 255 * (value >= 128)).getbbox()
        wide, tall = (right - left) / picture.width, (bottom - top) / picture.height
        if wide < FILLED[0] or tall < FILLED[1]:
            failures.append(f"{machine.title}'s {glyph} spans {wide:.2f} of its cell's width and {tall:.2f} of its "
                            f"height, less than {FILLED[0]} and {FILLED[1]}")

for machine in MACHINES:
    rows = rows_of(machine)
    if machine.retired or len(set(rows)) == 1:
        continue
    width, height = machine.cell_size
    glyph = cap_glyph(machine)
    for room in {(machine.rows - count) * height // 2 for count in rows} - {0}:
        if room * 2 > height:
            continue  # A block a whole cell tall or more holds its picture as a cell does.
        cap = machine_painters.reel_cap(width, room, machine.palette, machine.look, glyph).image()
        shown = paint.canvas(width, room)
        for centre, side in machine_painters.cap_pictures((width, room)):
            paint.place(shown, paint.glyph(glyph, side), centre)
        left, top, right, bottom = shown.getchannel("A").point(lambda value: 255 * (value >= 128)).getbbox()
        wide, tall = (right - left) / width, (bottom - top) / room
        if cap.size != (width, room) or wide < CAP_FILLED[0] or tall < CAP_FILLED[1]:
            failures.append(f"{machine.title}'s block over a short reel shows its {glyph} over {wide:.2f} of its width "
                            f"and {tall:.2f} of its height, less than {CAP_FILLED[0]} and {CAP_FILLED[1]}")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
