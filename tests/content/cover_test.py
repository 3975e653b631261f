"""A tall wild that a link machine's screen lays over a run of the reel's own wilds covers them whole: the reel still
shows them beneath it, and the caption at the foot of the lowest stands lower in its cell than a tall plate's rim in
its run, so that a sliver of it showed under the tall wild's foot on Thunder Coins and Mermaid's Pearls. So does the
tall wild that a row's reels lay over a whole reel and hold there, as Firefly Glade's leaves do, over the wilds that
its reel goes on landing beneath.

Each run is laid as the screen lays it, the reel's wild in every cell and the tall wild over them at the scale that
the screen shows it, and no solid pixel of the wilds beneath may be left uncovered by the tall wild's solid ones."""

import sys
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.machine.rows import symbol_art  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402

SOLID = 160  # An alpha that shows plainly.
MARGIN = 16  # Room round the run, for what reaches past it.
# The machines that lay tall wilds over their reels' wilds, the runs that they lay and the scale that they show them
# at.
RUNS = {"ViziRirid": ((3,), 1), "RorovadArurozav": ((2, 3), 1), "RuzeZirur": ((2, 3), 1), "VuvedIveru": ((2, 3), 0.75)}



def uncovered(looks, rows, picture, rise, shown_at):
    """The box of the solid pixels of a reel's wilds in every cell of a run that the tall wild laid over them as the
    screen lays it leaves uncovered, or None."""
    width, height = looks.width, looks.height
    wild = looks.wild().image()
    size = (width + 2 * MARGIN, height * rows + 2 * MARGIN)
    under = Image.new("L", size)
    for row in range(rows):
        under.paste(wild.getchannel("A"), (MARGIN, MARGIN + height * row))
    shown = picture.image().resize((round(picture.size[0] * shown_at), round(picture.size[1] * shown_at)))
    over = Image.new("L", size)
    # Its picture's centre stands `rise` over the lowest cell's centre, at the scale it is shown at.
    middle = (size[0] / 2, MARGIN + height * (rows - 0.5) - rise * shown_at)
    over.paste(shown.getchannel("A"), (round(middle[0] - shown.width / 2), round(middle[1] - shown.height / 2)))
    left = ImageChops.subtract(under.point(lambda level: 255 if level >= SOLID else 0),
                               over.point(lambda level: 255 if level >= SOLID else 0))
    return left.getbbox()


failures = []
for key, (lengths, shown_at) in RUNS.items():
    looks = Looks(BY_KEY[key])
    for rows in lengths:
        picture, (_, rise) = looks.covering_wild(rows, shown_at)
        if box := uncovered(looks, rows, picture, rise, shown_at):
            failures.append(f"{key}: a run of {rows} leaves its wilds uncovered from {box[:2]} to {box[2:]} of its cells "
                            f"(with a margin of {MARGIN})")
whole_reels = [key for key in BY_KEY if "Socre_%s_10" in symbol_art(key, "wholeReelLayout")]
if not whole_reels:
    failures.append("no machine lays a tall wild over a whole reel")
for key in whole_reels:
    looks = Looks(BY_KEY[key])
    picture, (_, rise) = looks.whole_reel_wild()
    if box := uncovered(looks, looks.machine.rows, picture, rise, 1):
        failures.append(f"{key}: its whole reel's wild leaves the wilds beneath uncovered from {box[:2]} to {box[2:]} "
                        f"of its cells (with a margin of {MARGIN})")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
