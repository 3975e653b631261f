"""The wild that a row's reels lay over a stopped cell, as Dawn Duel's gun shoots one, covers that cell's own symbol
whole: the reel goes on showing the symbol beneath, and the pictures of the high symbols break out over their frames'
tops, higher than a wild's plate inset from its cell's edge, so that a whiskey glass's rim or a cactus's tip showed
over the wild's top.

Every symbol of the machine is laid in a cell with the wild over it as the reel lays it, centred on the cell, and no
solid pixel of the symbol beneath may be left uncovered by the wild's solid ones."""

import sys
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.machine.rows import ROWS, wild_entry_art  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402

SOLID = 160  # An alpha that shows plainly.
MARGIN = 16  # Room round the cell, for what reaches past it.


def solid(picture, size):
    """The solid pixels of a picture centred in a cell's box of `size`."""
    image = picture.image() if hasattr(picture, "image") else picture
    box = Image.new("L", size)
    box.paste(image.getchannel("A"), (round((size[0] - image.width) / 2), round((size[1] - image.height) / 2)))
    return box.point(lambda level: 255 if level >= SOLID else 0)


failures = []
keys = [key for key in ROWS if wild_entry_art(key) and key in BY_KEY]
if "Vuver" not in keys:
    failures.append("Dawn Duel lays no wild over a stopped cell")
for key in keys:
    looks = Looks(BY_KEY[key])
    if not (entry := looks.entry_wild()):
        continue
    name, wild = entry
    size = (looks.width + 2 * MARGIN, looks.height + 2 * MARGIN)
    over = solid(wild, size)
    beneath = {f"pay symbol {rank}": looks.pay(rank) for rank in range(9)}
    beneath.update(scatter=looks.scatter(), bonus=looks.bonus(), wild=looks.wild())
    for what, picture in beneath.items():
        if box := ImageChops.subtract(solid(picture, size), over).getbbox():
            failures.append(f"{key}: {name % key} leaves its cell's {what} showing from {box[:2]} to {box[2:]} "
                            f"(with a margin of {MARGIN})")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
