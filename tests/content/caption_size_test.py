"""The word on a special symbol (WILD, SCATTER, BONUS, a free spin's own word) and a link coin's jackpot name read at
14 pixels or more in a 4:3 window, where the reels stand at 0.845 of their points, on every machine, whole and inside
their cell: the band at a short cell's foot held its letters at a fifth of the cell, which wrote Comet Chasers' and
Crimson Night's words at 12.8 and Storm Totem's at 9.5, its jackpot names at 13.5."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.kit import paint  # noqa: E402
from content.kit.colors import BLUE, RED  # noqa: E402
from content.reels import painters  # noqa: E402

SHOWN_AT = 0.845  # The reels' scale in a window of 4:3 (the machine screen's tablet scale).
INKS = ((0, 255, 0, 255), (255, 0, 255, 255))  # Two fills that nothing else paints: where they differ, letters.


def fill(first, second):
    return ImageChops.difference(first, second).convert("L").point(lambda value: 255 * (value > 60)).getbbox()


def letters(paint_in, size):
    """The box of the letters' fill, and that of all that the caption lays on a bare cell."""
    first, second = paint.canvas(*size), paint.canvas(*size)
    paint_in(first, INKS[0])
    paint_in(second, INKS[1])
    return fill(first, second), first.getchannel("A").getbbox()


# The height of the fill of capitals at 14, measured as the captions' are.
LEAST = (lambda box: box[3] - box[1])(fill(*(paint.lettering("SCATTER", 14, ink) for ink in INKS)))


def coin_caption(name):
    def paint_in(image, ink):
        cream, painters.CREAM = painters.CREAM, ink
        try:
            painters.coin.__wrapped__(image, RED, name)
        finally:
            painters.CREAM = cream
    return paint_in


failures = []
for size in sorted({machine.cell_size for machine in MACHINES}):
    owners = [machine for machine in MACHINES if machine.cell_size == size]
    words = {"WILD", "SCATTER", "BONUS", *(m.free_spins_from[1] for m in owners if m.free_spins_from)}
    cases = [(word, lambda image, ink, word=word: painters._band(image, word, ink, BLUE)) for word in sorted(words)]
    cases += [(f"coin {name}", coin_caption(name)) for name in ("GRAND", "MAJOR", "MINOR", "MINI")]
    for word, paint_in in cases:
        banded = not word.startswith("coin")
        where = f"{word} in a {size[0]}x{size[1]} cell ({owners[0].title}"
        where += f" and {len(owners) - 1} more)" if len(owners) > 1 else ")"
        box, laid = letters(paint_in, size)
        if not box:
            failures.append(f"{where}: no letters")
            continue
        if (box[3] - box[1]) * SHOWN_AT < LEAST:
            failures.append(f"{where}: letters {(box[3] - box[1]) * SHOWN_AT:.1f} pixels high in a 4:3 window, where "
                            f"14's capitals stand {LEAST}")
        # A band lies at the cell's foot and within it; a coin's name on its face.
        if box[0] < 1 or box[2] > size[0] - 1 or (banded and (laid[1] < size[1] * 0.6 or laid[3] > size[1])):
            failures.append(f"{where}: cut at the cell's edge (letters {box}, caption {laid})")
print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
