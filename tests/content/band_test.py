"""A special symbol's word (WILD, SCATTER, BONUS, RAPID) stands on a slim band along the foot of its cell, so that
its picture reads whole above it, in the cells of every grid: a banner across the lower half of the picture hid the
bee of a wild. And every picture of a machine's pay table stands in one frame: a fifth picture standing loose beside
four framed ones read as another machine's."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.kit.colors import BLUE, GOLD, RED, WHITE  # noqa: E402
from content.kit import paint  # noqa: E402
from content.reels import painters  # noqa: E402
from content.reels.symbols import LETTERS, Looks  # noqa: E402

CELLS = ((160, 160), (180, 160), (180, 120), (124, 124))
PICTURES = ("🏆", "🐝")  # One that fills its square to its foot, and the wild's bee that the banner cut in half.
SPECIALS = ("wild", "emblem")


def painted(kind, glyph, side, caption):
    image = paint.canvas(*side)
    painter = painters.wild if kind == "wild" else painters.emblem
    arguments = (RED, caption, "gold", "rounded", WHITE) if kind == "wild" else (BLUE, caption, GOLD)
    painter.__wrapped__(image, glyph, *arguments)
    return image


def shown(kind, glyph, side, caption):
    """The pixels where the picture shows: those that change when the picture alone changes its colour."""
    first, second = painted(kind, glyph, side, caption), painted(kind, f"{glyph}~180", side, caption)
    return ImageChops.difference(first, second).convert("L").point(lambda value: 255 * (value > 24))


def changed(first, second):
    """The box of what differs between two pictures."""
    return ImageChops.difference(first, second).convert("L").point(lambda value: 255 * (value > 8)).getbbox()


def count(mask):
    return sum(1 for value in mask.getdata() if value)


failures = []
captioned = painters._caption
for side in CELLS:
    for kind in SPECIALS:
        for glyph in PICTURES:
            where = f"a {kind} of {glyph} in a {side[0]}x{side[1]} cell"
            with_band = shown(kind, glyph, side, "SCATTER")
            # The band's place: what the caption's painting lays on the symbol.
            band = changed(painted(kind, glyph, side, "SCATTER"), painted(kind, glyph, side, ""))
            painters._caption = lambda *arguments: None
            try:
                whole = shown(kind, glyph, side, "SCATTER")
                bare = painted(kind, glyph, side, "SCATTER")
            finally:
                painters._caption = captioned
            plate = changed(painted(kind, glyph, side, "SCATTER"), bare)
            hidden = count(ImageChops.subtract(whole, with_band)) / max(1, count(whole))
            if hidden > 0.03:
                failures.append(f"{where}: its caption hides {hidden:.0%} of its picture")
            if not plate or plate[3] - plate[1] > side[1] * 0.24 or plate[1] < side[1] * 0.68:
                failures.append(f"{where}: its caption's band is no slim band at its foot (rows {plate and plate[1::2]})")
            if not band:
                failures.append(f"{where}: its caption writes nothing")


def edges(image):
    """Where each row of a symbol's lower half starts and ends: its frame's sides, where it stands in one."""
    alpha = image.getchannel("A").point(lambda value: 255 * (value > 128))
    rows = []
    for y in range(round(image.height * 0.55), round(image.height * 0.92)):
        box = alpha.crop((0, y, image.width, y + 1)).getbbox()
        rows.append((box[0], box[2]) if box else (None, None))
    return rows


def alike(rows, others):
    """Whether two symbols' rows start or end together: a picture may reach out past its frame's side in a row, or a
    twinkle stand beside it, but not on both sides."""
    return sum(1 for (left, right), (first, last) in zip(rows, others)
               if None not in (left, first) and (abs(left - first) <= 3 or abs(right - last) <= 3)) >= 0.65 * len(rows)


for machine in MACHINES:
    looks = Looks(machine)
    pictures = {glyph: edges(looks.pay(rank).image()) for rank, glyph in enumerate(machine.pay_glyphs)
                if glyph not in LETTERS}
    for glyph, rows in pictures.items():
        if not any(alike(rows, others) for other, others in pictures.items() if other != glyph):
            failures.append(f"{machine.title}: its {glyph} stands in another setting than the rest of its pictures")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
