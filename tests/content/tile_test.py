"""A lobby tile's badges never stand on its hero: the padlock and the level, the download badge and, in the VIP room,
the crown's level stand in a band along the tile's upper edge that the key art leaves clear of the hero's face. And
the hero stands large in the scene, not shrunk to a sticker, nor a ring round an empty middle, which the hero's light
fills as a bare disc. The VIP room's strip at rest stands its tiles whole
between the drapes or behind them.

Every tile's title, the machines' and the events', is lettered alike and cleanly: one dark outline round its letters
(a light rim outside a dark line comes out lumpy at a tile's size), its two lines, where it takes two, apart with clear
rows between them, and all of it on its plate. Under the veil of a locked tile, and of a downloading one under its
full cover, the title keeps most of its letters' lightness, so that a grey or a jade title reads there too.

Each tile is painted as the lobby paints it, with its hero's picture dyed one colour that nothing else on the tile
has, so that what of the hero shows is found wherever the scene's figures and coins stand before it."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageStat  # noqa: E402

from content.catalogue import MACHINES  # noqa: E402
from content.kit import titles as lettering  # noqa: E402
from content.lobby import painters, tiles, vip_room  # noqa: E402
from content.tables.lobby import LARGE, TILES  # noqa: E402

MARK = (255, 0, 255)
LEAST_SHARE = 0.35  # Of the tile's width or height, that the hero's picture takes at the least.
HOLLOW = 0.15  # Of the hero's box, that the largest hole inside its outline takes at the most.
drawn = painters._hero
heroes = []  # The hero of each tile painted, as the tile has it.


def marked_hero(*args):
    """The hero as the tile would paint it, every pixel of it in the mark's colour."""
    hero = drawn(*args)
    heroes.append(hero)
    solid = Image.new("RGBA", hero.size, MARK)
    solid.putalpha(hero.getchannel("A").point(lambda level: 255 if level > 128 else 0))
    return solid


painters._hero = marked_hero
DARK_RIM = 0.6  # Of the lightness of its letters' insides, that a title's outer edge has at the most.
CLEAR_GAP = 64  # The opacity under which a row between a title's lines is clear.
VEILED = 0.7  # Of its letters' lightness, that a title keeps under a veil at the least.
lettered = lettering.lettered
lines = []  # Each line of the last tile's title as it was lettered.
laid = painters.paint.place
titles = []  # Each tile's title as it was laid on its plate, and where its middle stood.


def noted_line(*args):
    lines.append(lettered(*args))
    return lines[-1]


def noted_place(image, other, centre=None, opacity=1.0):
    tall = image.height > image.width * 1.2
    at = image.height * (painters.LARGE_TITLE_AT if tall else painters.SMALL_TITLE_AT)
    if centre and abs(centre[0] - image.width / 2) < 1 and abs(centre[1] - at) < 1:
        titles.append((other.copy(), centre))
    return laid(image, other, centre, opacity)


lettering.lettered = noted_line
painters.paint.place = noted_place


def hero_box(picture):
    """The box of what of the hero shows, or None."""
    red, green, blue, _ = picture.split()
    marked = Image.merge("RGB", (red, green, blue)).point(lambda level: 255 if level > 230 else 0)
    magenta = Image.eval(green, lambda level: 255 if level < 30 else 0)
    mask = Image.composite(marked.getchannel("R"), Image.new("L", picture.size), magenta)
    mask = Image.composite(mask, Image.new("L", picture.size), marked.getchannel("B"))
    return mask.getbbox()


def hollow(hero):
    """The share of the hero's box that the largest hole inside its outline takes."""
    solid = hero.getchannel("A").point(lambda level: 255 if level > 128 else 0)
    solid = solid.crop(solid.getbbox())
    holes = Image.new("L", (solid.width + 2, solid.height + 2))
    holes.paste(solid, (1, 1))
    ImageDraw.floodfill(holes, (0, 0), 255)  # Whatever is still clear is enclosed.
    holes = ImageChops.invert(holes)
    largest = 0
    while box := holes.getbbox():
        row = [holes.getpixel((x, box[1])) for x in range(box[0], box[2])]
        one = holes.copy()
        ImageDraw.floodfill(one, (box[0] + row.index(255), box[1]), 128)
        hole = one.point(lambda level: 255 if level == 128 else 0)
        largest = max(largest, hole.histogram()[255])
        holes = ImageChops.subtract(holes, hole)
    return largest / (solid.width * solid.height)


def ring(width, thickness):
    """A fixture: a ring of a thickness, or a disc when it is as thick as half its width."""
    picture = Image.new("RGBA", (width, width))
    ImageDraw.Draw(picture).ellipse((0, 0, width - 1, width - 1), (255, 0, 0, 255))
    if thickness < width / 2:
        ImageDraw.Draw(picture).ellipse((thickness, thickness, width - thickness, width - thickness), (0, 0, 0, 0))
    return picture


def band_bottom(node, height):
    """How far below the tile's upper edge a badge reaches: its place is from the tile's middle, upwards."""
    _, y = node.keys["pos"]
    return height / 2 - (y - node.extent[1] / 2)


def painted(tile):
    """A tile's picture, its title's lines and its title noted anew."""
    lines.clear()
    titles.clear()
    return tile.image()


def title_faults(name, size):
    """What is wrong with the title of the tile painted last: its outer edge lighter than a dark outline, two lines
    that run together, or lettering that leaves its plate."""
    picture, (x, y) = titles[-1]
    faults = []
    solid = picture.getchannel("A").point(lambda level: 255 if level > 200 else 0)
    edge = ImageChops.subtract(solid, solid.filter(ImageFilter.MinFilter(3)))
    inside = solid.filter(ImageFilter.MinFilter(5))
    grey = picture.convert("RGB").convert("L")
    rim, body = ImageStat.Stat(grey, edge).mean[0], ImageStat.Stat(grey, inside).mean[0]
    if rim > DARK_RIM * body:
        faults.append(f"{name}: its title's outer edge is as light as {rim:.0f} about letters of {body:.0f}, "
                      "not in one dark outline")
    if len(lines) > 2:
        # Lettered once whole, then again in two lines: the rows between the lines' letters stay clear.
        alpha = picture.getchannel("A")
        rows = [max(alpha.crop((0, row, picture.width, row + 1)).getdata()) for row in range(picture.height)]
        middle = rows[round(picture.height * 0.3):round(picture.height * 0.7)]
        if min(middle) >= CLEAR_GAP:
            faults.append(f"{name}: its title's two lines run together, no row between them clearer than {min(middle)}")
    box = picture.getchannel("A").point(lambda level: 255 if level > CLEAR_GAP else 0).getbbox()
    left, top = x - picture.width / 2 + box[0], y - picture.height / 2 + box[1]
    right, bottom = x - picture.width / 2 + box[2], y - picture.height / 2 + box[3]
    plate_top = size[1] * (painters.LARGE_PLATE_TOP if size[1] > size[0] * 1.2 else painters.SMALL_PLATE_TOP)
    if left < painters.FRAME_INSIDE or right > size[0] - painters.FRAME_INSIDE or top < plate_top or \
            bottom > size[1] - painters.FRAME_INSIDE:
        faults.append(f"{name}: its title spans {left:.0f}-{right:.0f} by {top:.0f}-{bottom:.0f}, off its plate")
    return faults


def veils(size):
    """The veils that a locked tile and a downloading one, under its full cover, lay over the tile."""
    def picture(node):
        return node.keys["picture"].image()

    veiled = picture(tiles.download(size).children[0])
    veiled.alpha_composite(tiles.cover(size).image())
    return {"locked": picture(tiles.lock(size).children[0]), "downloading": veiled}


def veiled_faults(name, tile):
    """A title under a veil that dims its letters so far that they read no more."""
    picture, (x, y) = titles[-1]
    inside = Image.new("L", tile.size)
    inside.paste(picture.getchannel("A").point(lambda level: 255 if level > 200 else 0).filter(ImageFilter.MinFilter(5)),
                 (round(x - picture.width / 2), round(y - picture.height / 2)))
    bare = ImageStat.Stat(tile.convert("RGB").convert("L"), inside).mean[0]
    faults = []
    for state, veil in veils(tile.size).items():
        under = tile.copy()
        under.alpha_composite(veil)
        kept = ImageStat.Stat(under.convert("RGB").convert("L"), inside).mean[0] / bare
        if kept < VEILED:
            faults.append(f"{name}: on a {state} tile its title keeps {kept:.0%} of its letters' lightness of {bare:.0f}")
    return faults


failures = []
if not (hollow(ring(100, 20)) > HOLLOW > hollow(ring(100, 50)) == 0):
    failures.append(f"a ring's hole takes {hollow(ring(100, 20)):.2f} of its box and a disc's {hollow(ring(100, 50)):.2f}")
cases = [(tile.machine, tiles.LARGE_TILE if tile.size == LARGE else tiles.SMALL_TILE) for tile in TILES]
for machine, size in cases:
    lock = tiles.lock(size, machine.jackpot).children[1]
    tip = tiles.download_tip(size, machine.jackpot)
    band = max(band_bottom(lock, size[1]), band_bottom(tip, size[1]))
    image = painted(painters.machine_tile(machine, *size))
    box = hero_box(image)
    failures += title_faults(machine.title, size) + veiled_faults(machine.title, image)
    if not box:
        failures.append(f"{machine.title}: the hero does not show on its tile")
    elif box[1] < band:
        failures.append(f"{machine.title}: the hero reaches {box[1]} points from the top, under the badges to {band:.0f}")
    elif max((box[2] - box[0]) / size[0], (box[3] - box[1]) / size[1]) < LEAST_SHARE:
        failures.append(f"{machine.title}: the hero takes {box[2] - box[0]} by {box[3] - box[1]} points of {size}")
    if hollow(heroes[-1]) > HOLLOW:
        failures.append(f"{machine.title}: its hero is a ring round a hole of {hollow(heroes[-1]):.0%} of its box, "
                        "which the tile's light fills as a bare disc")

for _, name, title, colors, glyphs, scene in tiles.ENTRANCES:
    painted(tiles.event_face(name, title, colors, glyphs, scene))
    failures += title_faults(title, tiles.LARGE_TILE)

# The VIP room's level badge stands under its crown; the tile keeps the band down to it clear.
for key in vip_room.VIP_ROOM_SHOWN:
    machine = next(machine for machine in MACHINES if machine.key == key)
    box = hero_box(painters.machine_tile(machine, *vip_room.TILE, clear_top=vip_room.BADGES_BOTTOM).image())
    if not box or box[1] < vip_room.BADGES_BOTTOM:
        failures.append(f"VIP room, {machine.title}: the hero shows in {box}, under the level's badge")

# The VIP room's strip comes to rest with a slot at the middle of the screen, or where it starts. Then each of its
# tiles stands whole between the drapes, or behind one but for a sliver of its edge, which tells that the strip goes
# on: never half under a drape, as one stood.
SLIVER = 0.2  # Of a tile's width.
SCREEN = 1370
top, foot = vip_room.STRIP_Y - vip_room.TILE[1] / 2, vip_room.STRIP_Y + vip_room.TILE[1] / 2
reaches = [vip_room.drape_reach(vip_room.DRAPE_WIDTH, (y - vip_room.TOP_HEIGHT) / vip_room.DRAPE_HEIGHT)
           for y in range(round(top), round(foot), 4)]  # How far the drapes reach in, down the tiles' height.
slots = [vip_room.FIRST_X + index * vip_room.PITCH for index in range(7)]
for shift in (0, *(SCREEN / 2 - x for x in slots)):
    for index, x in enumerate(slots):
        left, right = x + shift - vip_room.TILE[0] / 2, x + shift + vip_room.TILE[0] / 2
        whole = all(reach <= left and right <= SCREEN - reach for reach in reaches)
        shown = max(min(right, SCREEN - reach) - max(left, reach) for reach in reaches)
        if not whole and shown > SLIVER * vip_room.TILE[0]:
            failures.append(f"VIP room, strip moved {shift:.0f}: slot {index + 1} shows {shown:.0f} of its "
                            f"{vip_room.TILE[0]} points, half under a drape")

print("\n".join(failures) or f"{len(cases) + len(vip_room.VIP_ROOM_SHOWN)} tiles keep their badges off their heroes and their "
      "titles clean on their plates and legible under their veils; the VIP room's tiles stand whole between its drapes "
      "or behind them")
sys.exit(1 if failures else 0)
