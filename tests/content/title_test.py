"""Every machine's screen shows its title on its banner, also where its pools, ladders or meter take the room over
its frame: a header that stands in place of the title must hold the title too.

Every module is imported as the generator does, and each logo that is painted is noted with its title; a machine's
folder, in which its screen is declared, must show one that spells the machine's own title.

A mascot at a title's left end stands clear of the first letter on every banner it stands on, however far it reaches
out: what shows of the one and of the other is kept apart by well over a third of the banner's height. Each such
banner is painted with the mascot in one flat colour and the letters in another, and again with both black, so that
the difference holds each one's own alpha, the letters' where the mascot leaves them showing.

Every logo's title is lettered cleanly, as the lobby's tiles are, in light letters: what shows of them is edged by one
dark outline, not a light rim outside a dark line, which comes out lumpy and melts the letters together at a logo's size,
and a title on two lines keeps clear rows between them and stands inside its banner, clear of its rim. Each logo is
painted with its letters in one flat colour and again black, so that the difference holds where its letters show, and
their edge is measured in the logo itself."""

import importlib
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from PIL import Image, ImageChops, ImageFilter, ImageStat  # noqa: E402

from content.kit import pack, paint, titles as lettering  # noqa: E402
from content.machine import painters  # noqa: E402
from content.machine.cabinets import CROWN_RISE  # noqa: E402

CLEARANCE = 0.38  # Of the banner's height, at least, between the mascot and the first letter.
SHOWN = 64  # An alpha that shows.
SOLID = 200  # An alpha from which a letter's pixel is part of its outline, beyond its soft shadow.
RIM = 0.06  # Of the banner's height, what a title on two lines keeps clear inside its edge above and below.
DARK_RIM = 0.6  # Of the lightness of its letters' insides, that a title's outer edge has at the most.
LIGHT_LETTERS = 120  # The lightness of a title's letters' insides, at the least: Witch's Brew's jade on its green
# board and Swan Ballet's bronze on its plate read darker than every other logo.
SCRIPT_LETTERS = 136  # And of a title in script, whose fine strokes in small letters show little of their fill: in
# the frame's gold unlit, Koi Lanterns, Velvet Masquerade, Carnival Roulette and Rose & Romeo read about 125.

titles = {}  # a logo's picture -> the title it spells
mascots = {}  # a logo's picture that shows a mascot -> the picture and its title
logos = {}  # a logo's picture -> the picture and the title as it is set, with its line breaks
paint_logo = painters.marquee


def noted_logo(width, height, palette, title, mascot, *args, **options):
    picture = paint_logo(width, height, palette, title, mascot, *args, **options)
    titles[picture.name] = " ".join(title.split()).upper()
    logos[picture.name] = (picture, title)
    if mascot:
        # A crown behind the banner stands in room over it: the banner is as high as the picture without that room.
        crowned = len(args) > 2 and args[2] == "crown"
        mascots[picture.name] = (picture, titles[picture.name], height - CROWN_RISE if crowned else height)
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
glyph, lettered = paint.glyph, lettering.lettered


def keyed(image, color):
    """The image in one colour, its alpha kept, so that the layout painted from it is the same."""
    flat = Image.new("RGBA", image.size, color + (0,))
    flat.putalpha(image.getchannel("A"))
    return flat


def on_black(image):
    """Laid on black, so that what shows of it over a clear edge counts as little."""
    return Image.alpha_composite(Image.new("RGBA", image.size, (0, 0, 0, 255)), image).convert("RGB")


def painted(picture, figure, letters):
    if figure:
        paint.glyph = lambda *args, **options: keyed(glyph(*args, **options), figure)
    lettering.lettered = lambda *args, **options: keyed(lettered(*args, **options), letters)
    try:
        return on_black(picture._render())
    finally:
        paint.glyph, lettering.lettered = glyph, lettered


def lettering_faults(picture, title):
    """What is wrong with the lettering of a logo's title: its outer edge lighter than a dark outline, or two lines
    that run together."""
    shows = ImageChops.subtract(painted(picture, None, (255, 0, 0)), painted(picture, None, (0, 0, 0))).getchannel("R")
    solid = shows.point(lambda alpha: 255 if alpha > SOLID else 0)
    if not solid.getbbox():
        return [f"{title!r}: its letters do not show"]
    faults = []
    edge = ImageChops.subtract(solid, solid.filter(ImageFilter.MinFilter(3)))
    inside = solid.filter(ImageFilter.MinFilter(5))
    grey = on_black(picture._render()).convert("L")
    rim, body = ImageStat.Stat(grey, edge).mean[0], ImageStat.Stat(grey, inside).mean[0]
    least = SCRIPT_LETTERS if title != title.upper() else LIGHT_LETTERS
    if body < least:
        faults.append(f"{title!r}: its letters are as dark as {body:.0f}, darker than {least}")
    if rim > DARK_RIM * body:
        faults.append(f"{title!r}: its title's outer edge is as light as {rim:.0f} about letters of {body:.0f}, not in "
                      "one dark outline")
    if "\n" in title:
        box = shows.point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
        rows = [max(shows.crop((box[0], row, box[2], row + 1)).getdata()) for row in range(box[1], box[3])]
        middle = rows[round(len(rows) * 0.3):round(len(rows) * 0.7)]
        if min(middle) >= SHOWN:
            faults.append(f"{title!r}: its two lines run together, no row between them clearer than {min(middle)}")
        faults += unframed(picture, title, solid)
    return faults


def unframed(picture, title, solid):
    """A title on two lines stands inside its banner, clear of its rim above and below in every column where its
    letters show: Slipper Castle's filled its pennant from rim to rim, and the ends of its second line crossed the
    pennant's slanting foot."""
    lettering.lettered = lambda *args, **options: Image.new("RGBA", lettered(*args, **options).size)
    try:
        banner = picture._render().getchannel("A").point(lambda alpha: 255 if alpha > SOLID else 0)
    finally:
        lettering.lettered = lettered
    rim = RIM * picture.size[1]
    for x in range(picture.size[0]):
        letters = solid.crop((x, 0, x + 1, solid.size[1])).getbbox()
        if not letters:
            continue
        behind = banner.crop((x, 0, x + 1, banner.size[1])).getbbox()
        if not behind or letters[1] < behind[1] + rim or letters[3] > behind[3] - rim:
            return [f"{title!r}: its letters reach the banner's rim at column {x}, rows {letters[1]} to {letters[3]} "
                    f"within {behind[1]} to {behind[3]}"]
    return []


crowded = []
for picture, title, height in mascots.values():
    apart = ImageChops.subtract(painted(picture, (0, 255, 0), (255, 0, 0)), painted(picture, (0, 0, 0), (0, 0, 0)))
    figure, letters = (apart.getchannel(band).point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
                       for band in "GR")
    if not figure or not letters or letters[0] - figure[2] < CLEARANCE * height:
        gap = f"{letters[0] - figure[2]} points" if figure and letters else "nothing"
        crowded.append(f"{title} ({picture.size[0]} by {height}): {gap} between its mascot and its first letter")
lumpy = [fault for picture, title in logos.values() for fault in lettering_faults(picture, title)]
if missing or crowded or lumpy:
    sys.exit("These machines' screens show no title:\n  " + "\n  ".join(missing) if missing else
             "These titles' mascots crowd their first letter:\n  " + "\n  ".join(crowded) if crowded else
             "These logos' titles are not lettered cleanly:\n  " + "\n  ".join(lumpy))
print(f"{len(MACHINES)} machines show their titles, {len(mascots)} banners their mascot clear of the title, "
      f"{len(logos)} logos lettered cleanly")
