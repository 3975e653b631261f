"""The template of a machine's screen and backdrop.

Every machine of the catalogue gets the plain one, unless its theme calls `machine_screen` or `machine_backdrop` itself:

    machine_screen(BY_KEY["OrchardNew"], header=jackpot_row, extras=[group(member="basket").at(520, 0)])
"""

from content.catalogue import MACHINES
from content.catalogue.machine import REEL_AREA
from content.kit import *
from content.kit import colors

from . import painters, stage
from .cabinets import (BEHIND_FLANKS, BOARD_MARGIN, BODY_LIFT, CHARACTER_FLANKS, CREST_WIDTH, CROWN_RISE, DRESSED_FLANKS,
                       FACING_RIGHT, FIGURE_FLANKS, FINIAL_HEIGHT, FLANK_WIDTH, JOINED_CAPS, PILLARS, RISE, TITLE_SPANS, WHOLE_FLANKS,
                       cabinet_of, cap_glyph)

SCREEN_HEIGHT = 592  # What the bars leave free at the design width, so that the screen is then drawn unscaled.
REEL_GAP = 4
RIM = 22
# The frame's rails and bulbs lie within this of its edge.
FRAME_INSET = RIM + 10
POST_WIDTH = 34
METER_SCALE = 0.8  # Of an upright meter on the frame's right post, whose widest marks are 60 points across.
METER_OFFSET = 2  # Of its middle, from the frame's edge: its widest marks then reach from the reels to the post's outer edge.
PLINTH_HEIGHT = 110  # The cabinet's foot under the frame, as much as a narrow window shows under smaller reels.
CHARACTER_WIDTH = 150  # Of a character standing at a side of the frame, beside its post.
CART_WIDTH = 200  # Of an ore cart at a side of the frame, its near end under the frame's rim.
MASCOT_WIDTH = 236  # Of a mascot standing beside the reels, a head taller than the characters at the sides.
MASCOT_MARGIN = 14  # Kept between a mascot beside the reels and the window's edge.
SIDE_MASCOT_UNDER_POST = 12  # What of a mascot beside the frame lies under its post: the outer edge of its halo.
REELS_Y = -30  # The middle of the reels, below that of the screen to make room for the header.
WIDE_SYMBOL_MODES = (15, 69)
TALL_REEL_MODE = 71  # Its middle reel's six rows are half as high: the reel is as tall as the others.
MOVE_ALL_SYMBOL_MODE = 18
NIGHT = colors.palette(262, drift=34)
CASED_FACES = ("script",)  # Faces whose capitals alone do not read: titles keep their small letters.

_screens, _backdrops = set(), set()


def rows_of(machine):
    """The rows of each reel, as tall as they stand."""
    if machine.slot_mode == TALL_REEL_MODE:
        return [machine.rows] * machine.reels
    return [int(rows) for rows in machine.matrix.split("-")] if "-" in machine.matrix else [machine.rows] * machine.reels


def reels_size(machine):
    width, height = machine.cell_size
    return machine.reels * (width + REEL_GAP) - REEL_GAP, machine.rows * height


def frame_size(machine):
    return tuple(side + 2 * RIM for side in reels_size(machine))


def top_lift(machine, x):
    """How far the frame's top stands over its upper corners `x` from the reels' middle, where its family's body lifts
    it (`cabinets.BODIES`): what stands along the top may follow it."""
    width, height = frame_size(machine)
    body = cabinet_of(machine).body
    lift = BODY_LIFT[body]
    across = min(width, max(0, x + width / 2))  # Beyond the frame's sides, its corners' height.
    return lift - painters.top_edge((width, height + lift), body, lift, 0, across) if lift else 0


def reels_y(machine):
    """The middle of the machine's reels. Reels that a row keeps shorter, for a header of its own over them, stand on
    the bottom line of the others, so that the room that they leave lies between the frame and the title, not in a
    gap over the bottom bar."""
    return REELS_Y - (REEL_AREA[1] - reels_size(machine)[1]) / 2 if machine.reel_height else REELS_Y


def title_plate(machine, width=None, height=84, two_lines=False, crest=True, mascot=None, widest=None, spread=False,
                parted=0):
    """The machine's logo on its family's banner, as wide as its title needs, but never wider than `widest`; where a
    panel leaves it little width, its title on `two_lines`, broken at the space nearest its middle, on the banner
    alone, without its family's crest or its mascot. `mascot` keeps or drops the mascot apart from the crest. Over the
    frame in place of a header, it may `spread` across the share of the frame's width that its family's title spans,
    its mascot and name gathered at the middle; `parted`, its words either side of that much of its middle, left clear
    for a figure that perches there."""
    look, cabinet = machine.look, cabinet_of(machine)
    mascot = crest if mascot is None else mascot
    title = machine.title if look.face in CASED_FACES else machine.title.upper()
    if two_lines and " " in title:
        spaces = [index for index, letter in enumerate(title) if letter == " "]
        middle = min(spaces, key=lambda index: abs(2 * index - len(title)))
        title = title[:middle] + "\n" + title[middle + 1:]
    # Carved into the frame, the title has no banner of its own to crest: the lintel runs out to the posts' edges.
    carved = spread and not width and cabinet.title == "lintel"
    # Spread over the frame, a lit board crowns it: its top rises from its ends to its middle.
    crowning = spread and not width and cabinet.title == "board" and cabinet.banner == "marquee"
    banner = "lintel" if carved else "crowning" if crowning else cabinet.banner
    shape = cabinet.crest if crest and not carved else "none"
    # A crown behind the title rises over the frame alone, where the room over the banner is the screen's.
    shape = "none" if shape == "crown" and not spread else shape
    crest = 2 * CREST_WIDTH[shape] * height + (0.9 * height if banner in ("ribbon", "scroll") else 0)
    figure = machine.hero_size if mascot else 1.0
    fit = min(widest or 760 + crest, max(map(paint.typeface(height * 0.5, paint.FACES[look.face]).getlength,
                                             title.split("\n"))) + (2.1 + figure - 1) * height + crest + parted)
    spread = TITLE_SPANS[cabinet.title] * frame_size(machine)[0] if spread and not width else 0
    if cabinet.title == "board":
        spread = min(spread, fit + 2 * BOARD_MARGIN * height)
    if carved:
        spread += 2 * (POST_WIDTH - 6)
    gathered = {"gather": True} if spread > fit else {}
    width = width or max(fit, spread)
    # A crown's room lies over the banner, which stands that much lower over the frame's top rail, so that the crown
    # keeps under the bar over the screen.
    rise = CROWN_RISE if shape == "crown" else 0
    plate = sprite(painters.marquee(width, height + rise, machine.palette, title, machine.mascot if mascot else "", look,
                                    banner, shape, figure, finish=machine.title_finish, parted=parted, **gathered))
    return plate.at(0, -rise / 2) if rise else plate


def header_board(machine, width, height):
    """The board, `width` by `height`, that a header of jackpots stands on over the frame's top, framed in the make of
    the machine's own frame."""
    return sprite(painters.header_board(width, height, machine.palette, machine.look, cabinet_of(machine).rim))


def reel_drum(machine, rows=None, palette=None):
    """The drum of one of the machine's reels of `rows` cells (all its rows by default), in its own colours or in
    `palette`'s, with its backing laid over it (`painters.reel_backing`) as a child that takes the drum's tint."""
    width, height = machine.cell_size
    rows = rows or machine.rows
    backing = painters.reel_backing(width, rows * height, painters.backing_of(machine.look.frame, machine.look.scene))
    return sprite(painters.reel(width, rows * height, palette or machine.palette, machine.look.frame),
                  sprite(backing))


def _reels(machine, left_over_right=False):
    """The code takes the whole geometry from these: each is as large as its cells, and placed by its corner. With
    `left_over_right` each drum lies over those to its right, in a group of their own where the others lie, so that
    what a reel holds across the reels to its right shows over their drums."""
    width, height = machine.cell_size
    left = -reels_size(machine)[0] / 2
    raised = 1 if machine.slot_mode in WIDE_SYMBOL_MODES else None  # It carries a symbol that covers the next two.
    count = len(rows_of(machine))
    drums = [reel_drum(machine, rows).set(member=f"reel_unit{index}", anchor=(0, 0),
                                          z=count - index if left_over_right else int(index == raised))
             .at(left + index * (width + REEL_GAP), reels_y(machine) - rows * height / 2)
             for index, rows in enumerate(rows_of(machine))]
    return group(drums) if left_over_right else drums


def _reel_caps(machine):
    width, height = machine.cell_size
    glyph, kind = cap_glyph(machine), cabinet_of(machine).cap_kind
    span = width + REEL_GAP if kind in JOINED_CAPS else width
    caps = []
    for index, rows in enumerate(rows_of(machine)):
        room = (machine.rows - rows) * height // 2
        x = (index - (machine.reels - 1) / 2) * (width + REEL_GAP)
        caps += [sprite(painters.reel_cap(span, room, machine.palette, machine.look, glyph, kind, side))
                 .at(x, reels_y(machine) + side * (rows * height + room) / 2)
                 for side in (-1, 1) if room]
    return caps


def _flanks(machine, width, height, sides):
    """Its family's pieces beside the frame, outside the posts: the left one (-1) painted, the right one (1) its
    mirror; `sides` names those that stand."""
    kind = cabinet_of(machine).flank
    # A piece that the scene stands on the ground at the window's edge takes the place of the family's piece at that
    # side, which a narrow window would stand in front of it.
    sides = [side for side in sides if side not in scenes.grounded_edge_sides(machine.look.scene)]
    if kind == "none" or not sides:
        return []
    # A board and the jars show the machine's own figures, no card letters, which its mirror would turn; props, its own
    # figure.
    figures = tuple(machine.glyphs.split()[:3]) if kind in ("bulbs", "jars") else ()
    if kind in DRESSED_FLANKS and machine.prop:
        figures = (machine.prop,)
    if kind in FIGURE_FLANKS or kind in CHARACTER_FLANKS:
        if not machine.prop:
            raise ValueError(f"{machine.key}: its flank raises its own figure, and its row names no prop")
        figures = (machine.prop,)
    if kind not in CHARACTER_FLANKS:
        picture = painters.flank(FLANK_WIDTH, height, kind, machine.palette, machine.look, figures)
        # A post of the machine's own world is lit from the left at both sides, where a mirror would light the right
        # one's far side.
        turned = painters.flank(FLANK_WIDTH, height, kind, machine.palette, machine.look, figures, right=True) \
            if kind in PILLARS else None
        x = width / 2 + POST_WIDTH - 6 + FLANK_WIDTH / 2
        # Named as the characters are, where the window's edge may not cut its figure; wings apart, as the game keeps
        # them raised at the frame's shoulders where it shrinks them, and a character on its feet; and those that may
        # first go a little behind the frame's post.
        name = None
        if kind in WHOLE_FLANKS:
            name = "machine_wings" if kind == "wings" else "machine_behind" if kind in BEHIND_FLANKS else "machine_character"
        return [(sprite(turned, name=name) if side > 0 and turned else sprite(picture, flip_x=side > 0 or None, name=name))
                .at(side * x, reels_y(machine)) for side in sides]
    # Characters that differ stand one at each side, each turned to face the reels: the one at the left is turned
    # where its picture faces left, the one at the right where it faces right. They stand clear of the posts, beside
    # them, so that a narrow window, which shrinks them towards the posts, sets no face or snout over a post, where
    # those that stood before the posts with their near edge under the frame's rim showed it there. Carts stand
    # close, their near end under the rim, where the track runs on under the frame.
    figures = machine.prop.split()
    # Carts carry the second figure as their load, heaped in both, and the first rides the one at the left.
    loads = [(figures[-1], figures[0]), (figures[-1],)] if kind == "carts" else [(figure,) for figure in figures]
    wide = CART_WIDTH if kind == "carts" else CHARACTER_WIDTH
    x = (width / 2 - RIM + 2 if kind == "carts" else width / 2 + POST_WIDTH - 6) + wide / 2
    standing = []
    for side in sides:
        at = 0 if side < 0 else -1
        turned = (side < 0) != (figures[at] in FACING_RIGHT)
        glyphs = loads[at]
        picture = painters.ore_cart(wide, height, machine.palette, *glyphs) if kind == "carts" else \
            painters.flank(wide, height, kind, machine.palette, machine.look, glyphs)
        # Named for a window whose edge would cut them: the game shrinks them towards the reels there.
        standing.append(sprite(picture, flip_x=turned or None, name="machine_character").at(side * x, reels_y(machine)))
    return standing


def _side_mascot(machine, width, height):
    """The machine's mascot standing on the ground at the frame's left, turned to the reels, where its family stands
    it beside them rather than on its title."""
    # It stands just outside the frame's post, which is drawn over no more of it than the edge of its halo, so that
    # its stand or its limbs do not run in under the post; beside a wide frame it is as wide as the room that the
    # window's edge leaves it, so that it stands whole.
    near = width / 2 + POST_WIDTH - 6 - SIDE_MASCOT_UNDER_POST
    wide = min(MASCOT_WIDTH, round(art.SCREEN[0] / 2 - MASCOT_MARGIN - near))
    glyph, tall = machine.mascot, min(height, round(wide * 1.5))  # Its halo's height, from the ground up.
    picture = painters.mascot_beside(wide, tall, machine.palette, glyph, SIDE_MASCOT_UNDER_POST)
    x = near + wide / 2
    # Named as the characters at the sides are: on a window whose edge would cut it, the game shrinks it towards the
    # reels.
    return sprite(picture, flip_x=(glyph not in FACING_RIGHT) or None, name="machine_character").at(
        -x, reels_y(machine) - (height - tall) / 2)


def _cabinet(machine, width, height):
    """The cabinet behind the frame, whose family's outline stands over the frame's top, beside the banner."""
    shape, body = cabinet_of(machine).shape, cabinet_of(machine).body
    rise = max(RISE[shape], BODY_LIFT[body])  # The cabinet's top follows the frame's where it lifts over the outline.
    picture = painters.cabinet(width + 56, height + 56 + rise, machine.palette, 30, machine.look, shape, rise, body)
    # Named for the panels that keep clear of the frame as drawn.
    return sprite(picture, name="machine_cabinet").at(0, reels_y(machine) + rise / 2)


# How far under the reels' foot a plinth stands: its top goes in under the frame's rim.
PLINTH_TOP = RIM - 14
def _plinth(machine, width, height):
    """The cabinet's foot under the frame, for the family whose body steps down to the reels' foot: hidden under the
    bottom bar on the widest window, it stands under the reels where a narrower one shows them smaller."""
    if cabinet_of(machine).body != "stepped":
        return ()
    tall = PLINTH_HEIGHT
    return sprite(painters.plinth(_plinth_width(machine, width), tall, machine.palette, machine.look)).at(
        0, reels_y(machine) - height / 2 - PLINTH_TOP - tall / 2)


def _plinth_width(machine, width):
    # A flush foot ends with the posts' outer edges, where another steps out past them: Frame Fortune's frame
    # stands wider than the others on a narrow window, and the privileges' button stands in the column beside its
    # posts, where the foot's end reached in under it.
    return width + (2 * POST_WIDTH - 12 if cabinet_of(machine).flush_foot else 2 * POST_WIDTH + 20)


def _posts(machine, width, height):
    """The posts at the frame's sides, just outside it."""
    finial, drop = cabinet_of(machine).finial, cabinet_of(machine).post_drop
    crown = next((glyph for glyph in (*machine.glyphs.split(), machine.wild) if glyph and glyph.startswith("👑")), None)
    # A post that stands lower keeps its foot where the others' is.
    picture = painters.post(POST_WIDTH, height + 40 + FINIAL_HEIGHT - drop, machine.palette, machine.look, finial,
                            FINIAL_HEIGHT, crown if finial == "crown" else None)
    return [sprite(picture, name="machine_post").at(side * (width / 2 + POST_WIDTH / 2 - 6),
                                                    reels_y(machine) + (FINIAL_HEIGHT - drop) / 2)
            for side in (-1, 1)]


PEAK_CLEARANCE = 12  # What a title at the corner leaves of a frame's top before its point.


def _title(machine, width, mascot):
    """The title over a frame `width` wide: spread across its family's share of it, or standing from its left post."""
    cabinet = cabinet_of(machine)
    if cabinet.title != "corner":
        return title_plate(machine, spread=True, mascot=mascot)
    # Its picture's left edge just outside the frame: the banner's ends, which reach past its face, lie on the post.
    left = width / 2 + POST_WIDTH - 6 - RIM
    # On a frame whose top rises to a point at its middle, the plate ends short of it, its name a size smaller where
    # it must, so that the point shows.
    widest = left - PEAK_CLEARANCE if cabinet.body == "peaked" else None
    plate = title_plate(machine, spread=True, mascot=mascot, widest=widest)
    return plate.at(min(0, plate.keys["picture"].size[0] / 2 - left), 0)


def _bet_lock_tip():
    # High enough to stay clear of the bar's "NEW MAX BET!" tip, which can show at the same time.
    tip = boxed(label("THE BET IS LOCKED FOR NOW", 26), style=art.panel, padding=22, visible=False, z=20)
    return tip.at(-250, -170).play("tip", motion.shown(), motion.pop_in(), motion.pop_out(1.8))


THUNDER_JOLT = [(0, 0), (-9, 6), (8, -7), (-7, -5), (6, 6), (-4, 3), (3, -2), (0, 0)]
"""The template's "thunder": one jolt of the body, its offsets 0.06 s apart."""


def _thunder():
    return {"move": [(0.06 * step, offset) for step, offset in enumerate(THUNDER_JOLT)]}


def machine_screen(machine, header=None, behind=(), extras=(), over_reels=(), timelines=None, flanks=(-1, 1),
                   shakes=(), thunder=None, over_coins=(), left_reels_over=False):
    """Declares a machine's screen. Nodes are placed from its middle.

    `header` stands on the top of the frame in place of the title, and has about 80 points of height; it may bring
    the board that it stands on as its `stand`, which the screen lays under it, apart from it. `behind` lies
    under the cabinet and `extras` over it; `over_reels` goes into the "npclayer", whose origin is the reels' middle,
    and `over_coins` over that, over what locks on the reels.
    `left_reels_over` lays each reel's drum over those to its right (`_reels`).
    `flanks` names the sides, -1 and 1, whose family piece stands: a figure of the machine's own may take the other's
    place. The screen's "thunder" shakes it, and so do the timelines named in `shakes`: one jolt, or the tracks of
    the body that `thunder` gives.
    """
    _screens.add(machine.key)
    width, height = frame_size(machine)
    lift = BODY_LIFT[cabinet_of(machine).body]  # The frame's top over the reels' square opening.
    frame = painters.reel_frame(width, height + lift, machine.palette, RIM, machine.look, cabinet_of(machine).shape,
                                cabinet_of(machine).rim, cabinet_of(machine).body)
    header_y = reels_y(machine) + height / 2 + 20
    stand = getattr(header, "stand", None)
    # A family that stands the mascot beside the reels does so where the screen stands the plain title; a header of
    # the machine's own keeps its own figures.
    mascot_aside = not header and cabinet_of(machine).mascot == "side"
    if mascot_aside:
        flanks = tuple(side for side in flanks if side > 0)
    header = group(header or _title(machine, width, mascot=not mascot_aside), z=4, member="machine_header")
    # Where the whole grid moves, the screen lays the frame's picture over all this, stretched upright on a narrow
    # window: the header then stands in front of it.
    header_in_front = machine.slot_mode == MOVE_ALL_SYMBOL_MODE
    characters = cabinet_of(machine).flank in CHARACTER_FLANKS  # They stand before the cabinet, the others behind it.
    body = group(
        stage.free_spin_light(machine),
        behind,
        () if characters else _flanks(machine, width, height, flanks),
        _plinth(machine, width, height),
        _cabinet(machine, width, height),
        # On a narrow window the stretched frame stands off the reels: what shows there continues their drums.
        sprite(art.box(width, height, darker(machine.palette.dark, 0.6), 30)).at(0, reels_y(machine)) if header_in_front else (),
        # A mascot at the frame's side stands behind its post, as behind its rim, where its edge meets them.
        _side_mascot(machine, width, height) if mascot_aside else (),
        _posts(machine, width, height),
        _flanks(machine, width, height, flanks) if characters else (),
        _reel_caps(machine),
        _reels(machine, left_reels_over),
        # Only its rim is drawn: the middle is clear, and the reels show through it.
        nine_slice(frame, (width, height + lift), member="invalid_reel", z=3,
                   insets=[FRAME_INSET, FRAME_INSET, FRAME_INSET, FRAME_INSET + lift], hollow=True).at(0, reels_y(machine) + lift / 2),
        stage.free_spin_glow(machine, width, height, reels_y(machine)),
        () if header_in_front else (group(stand, z=4).at(0, header_y) if stand else (), header.at(0, header_y)),
        # The cascade's meter stands on the frame's right post, a size smaller, within the post's outer edge and clear of
        # the reels: what stands beside the frame shows whole beside it at any width.
        group(member="downModeProgressNode", z=4, scale=METER_SCALE).at(width / 2 + METER_OFFSET, reels_y(machine)),
        group(member="progressNode", z=4).at(0, reels_y(machine) + height / 2 + 20),
        group(member="payline", z=4).at(0, reels_y(machine)),
        group(extras, z=4),
        group(over_reels, member="npclayer", z=5).at(0, reels_y(machine)),
        group(over_coins, z=6) if over_coins else (),
    ).pin().play(["thunder", *shakes], thunder or _thunder())
    root = layer(body, header.set(z=2).pin(dy=header_y) if header_in_front else (), group(_bet_lock_tip(), z=200).pin(),
                 cls="game_screen", properties={"reel_height": SCREEN_HEIGHT})

    cell_width, cell_height = machine.cell_size
    with machine.folder():
        frame.named(f"reel_bg_{machine.key}.jpg")
        for name, palette in (("reel", machine.palette), ("freespin_reel", NIGHT)):
            painters.reel(cell_width, machine.rows * cell_height, palette, machine.look.frame).named(f"{name}_{machine.key}.jpg")
        return layout(machine.screen_layout, root, timelines)


def fast_reel_glows(machine, color=GOLD):
    """A glow over each reel, "FastReelBg[0]" and on, which the screen shows while that reel runs long for a
    promise. Each is a layout of its own ("<key>_FastReelBg"), whose "actionframe" the screen plays on it to pulse
    it. They go into the screen's `over_reels`."""
    width, height = machine.cell_size
    first = -(machine.reels - 1) * (width + REEL_GAP) / 2
    glow = sprite(art.frame(width + 10, height * machine.rows + 10, color, 24, 6, 12), blend="add")
    name = f"{machine.key}_FastReelBg"
    with machine.folder():
        layout(name, group(glow.play("actionframe", motion.blink(0.8, 120))), {"actionframe": Timeline(loop=True)})
    return [nested(name, member=f"FastReelBg[{reel}]", visible=False).at(first + reel * (width + REEL_GAP), 0)
            for reel in range(machine.reels)]


def machine_backdrop(machine, extras=(), timelines=None, fades=(("change_freespin",), ("change_normal",)),
                     holds=(("freespin", "free"), ("normal",))):
    """Declares a machine's backdrop, which has a second look for free spins. Nodes are placed from its middle. The
    timelines that `fades` names fade the second look in and out; those that `holds` names show it and hide it at
    once."""
    _backdrops.add(machine.key)
    scene, dusk = machine.look.scene, colors.Palette(*(mix(own, night, 0.6) for own, night in zip(machine.palette, NIGHT)))

    def at_night(node):
        node.play(list(holds[0]), motion.shown()).play(list(holds[1]), motion.shown(False))
        node.play(list(fades[0]), motion.shown(), motion.fade_in(time=0.6))
        return node.play(list(fades[1]), motion.fade_out(time=0.6), visible=[(0, True), (0.6, False)])

    evening = scenes.evening(machine.scenery)
    night = at_night(sprite(scenes.scene(*art.SCREEN, dusk, scene, machine.key, dress=evening), visible=False))
    day = sprite(scenes.scene(*art.SCREEN, machine.palette, scene, machine.key, dress=machine.scenery), member="background").add(night, extras)
    def piece(width, height, mirrored):
        own = sprite(scenes.edge_piece(width, height, machine.palette, scene, machine.key, dress=machine.scenery),
                     name="scene_at_edge", flip_x=mirrored)
        return own.add(at_night(sprite(scenes.edge_piece(width, height, dusk, scene, machine.key, dress=evening),
                                       visible=False, flip_x=mirrored)).at(0, 0))

    edges = scene_at_edges(machine, piece)
    with machine.folder():
        return layout(f"{machine.screen_layout}Bg", layer(day.pin(), *edges, cls="game_screen_bg"), timelines)


@pack.last
def _plain_machines():
    for machine in MACHINES:
        if machine.key not in _screens:
            machine_screen(machine)
        if machine.key not in _backdrops:
            machine_backdrop(machine)
