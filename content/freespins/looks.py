"""Each machine's look for the popups that all machines share: a framed window onto the machine's own scenery with its
scatter, wild and best symbol standing in it, before its family's light, under the crest of its cabinet. The shared popups mark its place (`look_place`), and the game lays the
machine's "<key>_PopupLook" there in place of the stock picture, and the face of their panel in the machine's colour
("<key>_PopupFace", where `face_place` marks it), so that FREE SPINS WIN on a sweet shop shows sweets in
the shop, and not the coins of every machine.

It is made of what each machine already has, its backdrop and its symbols' pictures, and of stock pieces that every
machine shares (the crests and lights of the big wins' among them), so that it costs each machine a layout and no
picture.
"""

import functools

from PIL import ImageChops

from content.catalogue import MACHINES
from content.kit import *
from content.reels.symbols import Looks

LOOK = (500, 196)  # The window onto the scenery.
FRAME = 10  # Of the gold frame round it, each side.
SCENERY_SCALE = 0.46  # Of the machine's backdrop, which shows its ground under the window's bottom edge.
SCENERY_RISE = 40
IDLE_SECONDS = 2.0
FACE_RIM = 7  # Of a dialog's panel, which its face leaves showing.
FACE_CORNER = 40  # Of the face's picture, kept as they are as it stretches to its panel.
# The rim of a dialog's panel and of the look's window in the material of the machine's own reel frame: a hollow
# picture that stretches to its panel by its corners.
RIM, RIM_CORNER, RIM_WIDTH = 72, 28, 13
# Inside the rim of a dialog's panel, a line of the rim's material inlaid round its face, with an ornament of the
# machine's family at each corner, as the game's own dialogs have a rosette: hollow too, stretched by corners that hold
# the ornaments.
TRIM, TRIM_CORNER, TRIM_INSET = 120, 46, 21


@art.painter
def _face(image):
    """A panel's face in grey, which the machine's colour tints: lit from the top, falling to shade at its foot. It
    leaves the panel's rim clear, all round."""
    size = width, height = image.size
    face = paint.rounded(size, 24, FACE_RIM)
    paint.fill(image, face, paint.gradient(size, WHITE, (176, 176, 176), (104, 104, 104)))
    paint.fill(image, paint.both(face, paint.shifted(paint.falloff(size, 1.6), 0, -height * 0.3)), WHITE, 0.3)
    paint.inner_shadow(image, face, 5, 2)


FACE = _face(160 + 2 * FACE_RIM, 160 + 2 * FACE_RIM)


@art.painter(colors=64)
def _rim(image, material, glow):
    """A rounded rim of a material with a dark edge, lit along its top, a bead of its light running round inside a
    groove along its inner edge; hollow, so that the panel's face shows."""
    size = image.size
    color = paint.material_color(material, glow)
    edge = paint.without(paint.rounded(size, RIM_CORNER), paint.rounded(size, RIM_CORNER - RIM_WIDTH - 1, RIM_WIDTH + 1))
    paint.fill(image, edge, darker(color, 0.6))
    ring = paint.without(paint.rounded(size, RIM_CORNER - 1, 1), paint.rounded(size, RIM_CORNER - RIM_WIDTH + 1,
                                                                                 RIM_WIDTH - 1))
    paint.fill(image, ring, paint.material(size, material, glow))
    paint.gloss(image, ring, 0.35, 0.3)
    groove = RIM_WIDTH - 4
    paint.fill(image, paint.without(paint.rounded(size, RIM_CORNER - groove, groove),
                                    paint.rounded(size, RIM_CORNER - groove - 1.5, groove + 1.5)), darker(color, 0.55), 0.8)
    paint.fill(image, paint.without(paint.rounded(size, RIM_CORNER - groove - 1.5, groove + 1.5),
                                    paint.rounded(size, RIM_CORNER - groove - 3, groove + 3)), lighter(color, 0.55))


@art.painter(colors=64)
def _trim(image, material, glow):
    """The line inlaid round a dialog's face, in the rim's material."""
    size = image.size
    color = paint.material_color(material, glow)
    inset, corner = TRIM_INSET, TRIM_CORNER - TRIM_INSET + 4
    line = paint.without(paint.rounded(size, corner, inset), paint.rounded(size, corner - 2, inset + 2))
    paint.fill(image, paint.shifted(line, 0, 1), darker(color, 0.7), 0.5)
    paint.fill(image, line, lighter(color, 0.2), 0.75)


# What stands at each corner of the line, by the machine's family: the rosette of the plain cabinets, the star of free
# spins, the crescent of the transforming night, the crown of the wilds, the link of a chain, the drop of the
# cascades, the diamond of the features, the clover of the pick boards and the spark of the rapid ladders.
CORNER_ORNAMENTS = {"free_spins": "star", "transforms": "crescent", "wilds": "crown", "link": "ring", "cascades": "drop",
                    "features": "diamond", "pick_boards": "clover", "rapid": "spark"}
ORNAMENT_RADIUS = 16
# The ornaments' picture, its corners wide enough to hold them whole, so that nothing of them stretches along the sides.
ORNAMENTS, ORNAMENTS_CORNER = 150, 64


def _ornament(size, kind, x, y, radius):
    """The mask of one corner's ornament round (x, y)."""
    width, height = size

    def disc(cx, cy, r):
        return paint.ellipse(size, (cx - r, cy - r, width - cx - r, height - cy - r))

    if kind == "star":
        return paint.polygon(size, paint.star_points((x, y), radius * 1.15, radius * 0.48, 5))
    if kind == "crescent":
        return paint.without(disc(x, y, radius), disc(x + radius * 0.42, y - radius * 0.3, radius * 0.82))
    if kind == "crown":
        top, foot = y - radius * 0.85, y + radius * 0.6
        return paint.polygon(size, [(x - radius, foot), (x - radius, top), (x - radius * 0.5, y - radius * 0.1), (x, top - 3),
                                    (x + radius * 0.5, y - radius * 0.1), (x + radius, top), (x + radius, foot)])
    if kind == "ring":
        return paint.without(disc(x, y, radius), disc(x, y, radius * 0.55))
    if kind == "drop":
        return paint.polygon(size, [(x, y - radius * 1.2), *[paint.around((x, y + radius * 0.2), radius * 0.8, angle)
                                                              for angle in range(50, 311, 10)]])
    if kind == "diamond":
        return paint.polygon(size, [(x, y - radius * 1.15), (x + radius * 0.85, y), (x, y + radius * 1.15),
                                    (x - radius * 0.85, y)])
    if kind == "clover":
        leaf = radius * 0.5
        return paint.polygon(size, *[[paint.around((x + dx, y + dy), leaf, angle) for angle in range(0, 360, 15)]
                                     for dx, dy in ((0, -leaf), (leaf, 0), (0, leaf), (-leaf, 0))])
    if kind == "spark":
        return paint.polygon(size, paint.star_points((x, y), radius * 1.25, radius * 0.3, 4))
    return paint.polygon(size, paint.star_points((x, y), radius * 0.75, radius * 0.28, 8))


@art.painter(colors=64)
def _ornaments(image, kind):
    """The ornaments at the line's corners in pale metal, for a tint of the rim's material: shaded, lit and studded."""
    size = width, height = image.size
    corners = [(x, y) for x in (TRIM_INSET + 12, width - TRIM_INSET - 12) for y in (TRIM_INSET + 12, height - TRIM_INSET - 12)]
    whole = functools.reduce(ImageChops.lighter, [_ornament(size, kind, x, y, ORNAMENT_RADIUS) for x, y in corners])
    paint.fill(image, paint.shifted(whole, 1, 1.5), (60, 60, 60), 0.6)
    paint.fill(image, whole, paint.metal(size, (236, 236, 236)))
    paint.gloss(image, whole, 0.35, 0.5)
    for x, y in corners:
        stud = paint.ellipse(size, (x - 2.5, y - 2.5, width - x - 2.5, height - y - 2.5))
        paint.fill(image, stud, WHITE)


def _glow_of(machine):
    """The light of a neon rim, which is the machine's; other materials keep their own."""
    return machine.palette.light if machine.look.frame == "neon" else WHITE


def _named(kind, material, glow, painter, side):
    name = f"Orchard_popup_{kind}_{material}" + (f"_{glow[0]:02x}{glow[1]:02x}{glow[2]:02x}" if glow != WHITE else "") + ".png"
    if name not in RIMS:
        RIMS[name] = painter(side, side, material, glow)
    return name


def rim(machine, stock_gold=True):
    """The name of the machine's rim for its popups, or None where the stock gold serves (unless not
    `stock_gold`). The rims are shared, from the game's own pictures, so that a machine's download carries none."""
    material = machine.look.frame
    if material == "gold" and stock_gold:
        return None
    return _named("rim", material, _glow_of(machine), _rim, RIM)


def trim(machine):
    """The name of the line inlaid round a popup's face, in the machine's material."""
    return _named("trim", machine.look.frame, _glow_of(machine), _trim, TRIM)


RIMS = {}


def look_place(stock, scale=1.0):
    """Where the machine's look goes, holding the picture that shows on a machine without one."""
    width, height = LOOK[0] + 2 * FRAME, LOOK[1] + 2 * FRAME
    return group(stock, member="machine_look", scale=scale, extent=(width, height))


def face_place(window):
    """Marks the face of a `window`'s panel for the machine's own colour, and its rim for the machine's material."""
    panel = window.find("panel")
    place = group(member="machine_face", size=panel.extent, anchor=(0.5, 0.5))
    window.children.insert(window.children.index(panel) + 1, place)
    return window


def _standing(picture, height, x, y, time, step):
    """A symbol standing in the window, as tall as `height` and no wider, bobbing gently out of step with the
    others."""
    scale = height / max(picture.size)
    # A timeline's scale multiplies the one that the layout gives the sprite.
    return sprite(picture, scale=scale).at(x, y).play("idle", motion.bob(IDLE_SECONDS, 4 + step, 1), **{
        "scale": [(0, 1), (time, 1.04, "inOut"), (IDLE_SECONDS, 1)]})


def popup_look(machine, crest=(), shine=None):
    """The window onto the machine's scenery with its own symbols standing in it: the scatter that wins free spins
    before its wild and its best symbol. Behind it the `crest` of its cabinet rises over the window's top, and the
    `shine` of its family's celebration turns where a machine has one, in place of the stock beams."""
    width, height = LOOK
    scenery = sprite(scenes.scene(*art.SCREEN, machine.palette, machine.look.scene, machine.key, dress=machine.scenery),
                     scale=SCENERY_SCALE).at(width / 2, height / 2 + SCENERY_RISE)
    window = Node("clip", scenery, size=LOOK).at(-width / 2, -height / 2)
    # The ground darkens towards the window's foot, where the symbols' shadows fall.
    ground = sprite(art.glow(width, 100, INK, 1.2), opacity=200).at(0, -height / 2 + 34)
    beams = shine or sprite(art.rays(360, 360, GOLD, 12), scale=0.95, blend="add", opacity=150).at(0, 6)
    beams.play("idle", motion.turn(IDLE_SECONDS, 20))
    looks = Looks(machine)
    symbols = [_standing(looks.wild(), 150, -158, -10, 0.7, 1), _standing(looks.pay(0), 150, 158, -10, 1.3, 2),
               _standing(looks.free_spins_symbol(), 184, 0, -2, 1.0, 0)]
    framed = (width + 2 * FRAME, height + 2 * FRAME)
    own = rim(machine)
    frame = nine_slice(own, framed, insets=[RIM_CORNER] * 4) if own else sprite(art.frame(*framed, GOLD, 18, 6))
    root = group(*crest, window, ground, beams, symbols, frame, extent=(width + 2 * FRAME, height + 2 * FRAME))
    layout(f"{machine.key}_PopupLook", root, {"idle": Timeline(IDLE_SECONDS, loop=True)}, "idle")


def face_layers(machine, size=None):
    """The layers of a panel in the machine's look, bottom first: its face in the machine's colour, the line inlaid
    round it with its family's ornament at each corner, and their rim in the material of its frame; each as large as
    the panel, or their pictures' own size for the game to stretch."""
    kind = CORNER_ORNAMENTS.get(machine.family, "rosette")
    ornaments = f"Orchard_popup_corners_{kind}.png"
    if ornaments not in RIMS:
        RIMS[ornaments] = _ornaments(ORNAMENTS, ORNAMENTS, kind)
    metal = paint.material_color(machine.look.frame, _glow_of(machine))
    return [nine_slice(FACE, size or FACE.size, color=machine.palette.mid, insets=[FACE_CORNER + FACE_RIM] * 4),
            nine_slice(trim(machine), size or (TRIM, TRIM), insets=[TRIM_CORNER] * 4),
            nine_slice(ornaments, size or (ORNAMENTS, ORNAMENTS), color=lighter(metal, 0.15), insets=[ORNAMENTS_CORNER] * 4),
            nine_slice(rim(machine, stock_gold=False), size or (RIM, RIM), insets=[RIM_CORNER] * 4)]


def popup_face(machine):
    """The face of the shared popups' panels in the machine's look, each layer stretched over the panel."""
    layout(f"{machine.key}_PopupFace", group(*face_layers(machine), size=FACE.size, anchor=(0.5, 0.5)))


def in_machine_look(window, machine):
    """Lays a machine's own `window` in its look, as the shared popups are laid on it: the layers over its panel."""
    panel = window.find("panel")
    window.children.insert(window.children.index(panel) + 1, group(*face_layers(machine, panel.extent)))
    return window


# Each machine's look is laid with its celebrations (content/machine/wins/celebrations.py), which give its crest.
for machine in MACHINES:
    with machine.folder():
        popup_face(machine)
with pack.folder("Common"):
    for name, picture in RIMS.items():
        picture.named(name)
