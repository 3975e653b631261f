"""A title that stands on its family's lit board over the frame fills that board: from the mascot's left edge to the
name's last letter, what shows of them spans all of the board but a margin of bulbs at its ends, and the name's
letters alone a good share of it. Four such boards stood out to the frame's corners round names that filled a quarter
to a third of them.

Each board is painted with the mascot in one flat colour and the letters in another, and again with both black, so
that the difference holds what shows of each, and is measured against what shows of the whole board."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from PIL import Image, ImageChops  # noqa: E402

from content.catalogue import MACHINES  # noqa: E402
from content.kit import paint, titles  # noqa: E402
from content.machine.cabinets import cabinet_of  # noqa: E402
from content.machine.screen import _title, frame_size  # noqa: E402

EMPTY = 1.6  # Of the board's height, at most, beside the mascot and the name, both ends together.
LETTERS = 0.4  # Of the board's width, at least, that the name's letters span.
SHOWN = 64  # An alpha that shows.
glyph, lettered = paint.glyph, titles.lettered


def keyed(image, color):
    flat = Image.new("RGBA", image.size, color + (0,))
    flat.putalpha(image.getchannel("A"))
    return flat


def painted(picture, figure, letters):
    paint.glyph = lambda *args, **options: keyed(glyph(*args, **options), figure)
    titles.lettered = lambda *args, **options: keyed(lettered(*args, **options), letters)
    try:
        image = picture._render()
        return image, Image.alpha_composite(Image.new("RGBA", image.size, (0, 0, 0, 255)), image).convert("RGB")
    finally:
        paint.glyph, titles.lettered = glyph, lettered


failures, boards = [], 0
for machine in MACHINES:
    if cabinet_of(machine).title != "board":
        continue
    boards += 1
    picture = _title(machine, frame_size(machine)[0], mascot=True).keys["picture"]
    image, keyed_apart = painted(picture, (0, 255, 0), (255, 0, 0))
    _, black = painted(picture, (0, 0, 0), (0, 0, 0))
    apart = ImageChops.subtract(keyed_apart, black)
    figure, letters = (apart.getchannel(band).point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
                       for band in "GR")
    board = image.getchannel("A").point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
    if not figure or not letters or not board:
        failures.append(f"{machine.key} ({machine.title}): its board shows no mascot or no name")
        continue
    height, width = picture.size[1], board[2] - board[0]
    empty = width - (letters[2] - min(figure[0], letters[0]))
    share = (letters[2] - letters[0]) / width
    if empty > EMPTY * height or share < LETTERS:
        failures.append(f"{machine.title}: its name's letters span {share:.0%} of a board {width} wide, which stands "
                        f"{empty} points empty beside its mascot and name")
if not boards:
    failures.append("no machine stands its title on its family's board")
if failures:
    sys.exit("These titles stand on boards wider than they fill:\n  " + "\n  ".join(failures))
print(f"{boards} titles fill their boards")
