"""Every machine's screen shows its title on its banner, also where its pools, ladders or meter take the room over
its frame: a header that stands in place of the title must hold the title too.

Every module is imported as the generator does, and each logo that is painted is noted with its title; a machine's
folder, in which its screen is declared, must show one that spells the machine's own title.

A mascot at a title's left end stands clear of the first letter on every banner it stands on, however far it reaches
out: what shows of the one and of the other is kept apart by well over a third of the banner's height. Each such
banner is painted with the mascot in one flat colour and the letters in another, and again with both black, so that
the difference holds each one's own alpha, the letters' where the mascot leaves them showing."""

import importlib
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from PIL import Image, ImageChops  # noqa: E402

from content.kit import pack, paint  # noqa: E402
from content.machine import painters  # noqa: E402

CLEARANCE = 0.38  # Of the banner's height, at least, between the mascot and the first letter.
SHOWN = 64  # An alpha that shows.

titles = {}  # a logo's picture -> the title it spells
mascots = {}  # a logo's picture that shows a mascot -> the picture and its title
paint_logo = painters.marquee


def noted_logo(width, height, palette, title, mascot, *args, **options):
    picture = paint_logo(width, height, palette, title, mascot, *args, **options)
    titles[picture.name] = " ".join(title.split()).upper()
    if mascot:
        mascots[picture.name] = (picture, titles[picture.name])
    return picture


painters.marquee = noted_logo
for source in generator.own_sources():
    if source.suffix == ".py" and source.name != "__main__.py":
        importlib.import_module(generator.module_name(source))
for step in pack._last_steps:
    step()

from content.catalogue import MACHINES  # noqa: E402

shown = {}  # a folder -> the titles that it shows
for name, (recipe, places) in pack._art.items():
    for place in places:
        if name in titles:
            shown.setdefault(place, set()).add(titles[name])

missing = []
for machine in MACHINES:
    with machine.folder():
        place = pack._places[-1]
    if machine.title.upper() not in shown.get(place, set()):
        missing.append(f"{machine.key} ({machine.title})")
glyph, lettering = paint.glyph, paint.title_lettering


def keyed(image, color):
    """The image in one colour, its alpha kept, so that the layout painted from it is the same."""
    flat = Image.new("RGBA", image.size, color + (0,))
    flat.putalpha(image.getchannel("A"))
    return flat


def painted(picture, figure, letters):
    paint.glyph = lambda *args, **options: keyed(glyph(*args, **options), figure)
    paint.title_lettering = lambda *args, **options: keyed(lettering(*args, **options), letters)
    try:
        image = picture._render()  # Laid on black, so that what shows of it over a clear edge counts as little.
        return Image.alpha_composite(Image.new("RGBA", image.size, (0, 0, 0, 255)), image).convert("RGB")
    finally:
        paint.glyph, paint.title_lettering = glyph, lettering


crowded = []
for picture, title in mascots.values():
    apart = ImageChops.subtract(painted(picture, (0, 255, 0), (255, 0, 0)), painted(picture, (0, 0, 0), (0, 0, 0)))
    figure, letters = (apart.getchannel(band).point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
                       for band in "GR")
    height = picture.size[1]
    if not figure or not letters or letters[0] - figure[2] < CLEARANCE * height:
        gap = f"{letters[0] - figure[2]} points" if figure and letters else "nothing"
        crowded.append(f"{title} ({picture.size[0]} by {height}): {gap} between its mascot and its first letter")
if missing or crowded:
    sys.exit("These machines' screens show no title:\n  " + "\n  ".join(missing) if missing else
             "These titles' mascots crowd their first letter:\n  " + "\n  ".join(crowded))
print(f"{len(MACHINES)} machines show their titles, {len(mascots)} banners their mascot clear of the title")
