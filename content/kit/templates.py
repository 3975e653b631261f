"""Widgets and whole layouts in the game's look. Everything fits 1024 by 768 points."""

from typing import NamedTuple

from . import art, fonts, motion, paint, scenes
from .colors import BLUE, GOLD, GREEN, RAINBOW, RED, ROYAL, WHITE
from .nodes import Node, Timeline, column, flatten, group, icon, label, layer, layout, menu, shade, spread, sprite, tile

NARROWEST_SCREEN = 1024


def hit_box(size, *children, **keys):
    """A button that shows only its children."""
    return Node("button", *children, size=size, **keys)


def button(caption="", callback=None, tag=None, color=GREEN, size=None, children=(), **keys):
    """A labelled button. `caption` is a text, or a node such as a label that code sets."""
    height = size[1] if size else 72
    letters = round(min(height * 0.46, 48))
    if isinstance(caption, str):
        size = size or (max(200, fonts.text_width(caption, letters) + 72), height)
        caption = label(caption, letters, width=size[0] - height * 0.45) if caption else None
    size = size or (max(200, caption.room[0] + 60), height)
    if caption:
        x, y = caption.keys.get("pos", (0, 0))
        caption.at(x, y + height / 24)
    return hit_box(size, sprite(art.button(*size, color)), caption, children, callback=callback, tag=tag, **keys)


def round_button(symbol, callback=None, tag=None, color=BLUE, size=64, children=(), **keys):
    """A disc with one of `art.MARKS`, an emoji or a letter on it."""
    if symbol in art.MARKS:
        face = art.mark(size * 0.5, size * 0.5, symbol)
    elif symbol.isascii():
        face = art.words(size * 0.7, size * 0.7, symbol, WHITE)
    else:
        face = art.emoji(size * 0.66, size * 0.66, symbol)
    picture = art.layered(size, size, art.button(size, size, color), (face, 0, size / 32))
    return hit_box((size, size), sprite(picture), children, callback=callback, tag=tag, **keys)


def close_button(callback, tag=None, **keys):
    return round_button("close", callback, tag, RED, **{"name": "close", **keys})


def buttons(member=None, callback=None, items=None, spacing=28, **keys):
    """A menu with a row of buttons, from {tag: caption} or {tag: (caption, colour)}. The last is green by default."""
    made = []
    for index, (tag, item) in enumerate(items.items()):
        caption, color = item if isinstance(item, tuple) else (item, GREEN if index == len(items) - 1 else BLUE)
        made.append(button(caption, callback, tag, color))
    return menu(spread(made, spacing), member=member, **keys)


def heading(caption, size=44, color=RED, width=None, **keys):
    """A title on a ribbon. `caption` is a text, or a label that code sets."""
    words = label(caption, size, width=min(fonts.text_width(caption, size), 760)) if isinstance(caption, str) else caption
    height = round(size * 1.95)
    return sprite(art.ribbon(width or words.room[0] + 2.1 * height, height, color), words.at(0, height * 0.07), **keys)


def amount(member=None, caption="0", size=48, width=420, symbol="coin", color=GOLD, palette=ROYAL, **keys):
    """A number in a recess, beside a "coin", a "gem", an emoji or nothing. `keys` are the label's."""
    height = round(size * 1.5)
    mark = {"coin": art.coin(height, height), "gem": art.gem(height * 1.1)}.get(symbol)
    mark = mark or (symbol and art.emoji(height * 1.1, height * 1.1, symbol))
    inset = height * 0.9 if mark else 0
    number = label(caption, size, color, width - inset - height * 0.6, member=member, **keys).at(inset * 0.45, 0)
    return group(sprite(art.well(width, height, palette, height / 2)),
                 sprite(mark).at((height - width) / 2, 0) if mark else None, number, extent=(width, height))


def meter(member=None, size=(360, 32), color=GREEN, percent=50, palette=ROYAL, **keys):
    """A bar in a recess. `keys` are the progress node's."""
    filling = art.bar(size[0] - 8, size[1] - 8, color)
    return group(sprite(art.well(*size, palette, size[1] / 2)),
                 Node("progress", picture=filling, kind="bar", percent=percent, member=member, **keys), extent=size)


def badge(member=None, caption="1", size=36, **keys):
    """A red count on a button's corner. `member` is its label; `keys` are the disc's."""
    return sprite(art.medal(size, size, RED, WHITE), label(caption, round(size * 0.6), width=size - 8, member=member), **keys)


def boxed(*content, style=art.card, palette=ROYAL, padding=20, size=None, spacing=10, **keys):
    """A column of nodes on an `art.card`, `art.well` or `art.panel` that fits it."""
    body = column(content, spacing=spacing)
    size = size or (body.room[0] + 2 * padding, body.room[1] + 2 * padding)
    return group(sprite(style(*size, palette)), body, extent=size, **keys)


def prize(picture, size=150, color=GOLD, timelines="idle", **keys):
    """An emoji or a picture before sunbeams, which turn in `timelines`."""
    subject = icon(picture, size) if isinstance(picture, str) else sprite(picture)
    beams = sprite(art.rays(360, 360, color, 12), scale=min(subject.extent) / 170, blend="add")
    return group(beams.play(timelines, motion.turn(2.0, 30)), subject, extent=subject.extent, **keys)


def backdrop(palette=ROYAL, glyphs=(), **keys):
    """A full-screen background, centred on its position."""
    return sprite(art.backdrop(*art.SCREEN, palette, tuple(glyphs)), **keys)


def pick_grid(count, columns, pitch=(170, 170), first_tag=0, item=None, **keys):
    """`count` places in reading order, tagged from `first_tag`: empty markers, or what `item(index)` makes."""
    places = [(item(index) if item else group(extent=pitch)).set(tag=first_tag + index) for index in range(count)]
    return group(tile(places, columns, pitch), **keys)


def wheel(captions, member=None, size=520, colors=RAINBOW, clockwise=True, hub="⭐", dressed=False, band=None, **keys):
    """A prize wheel under a pointer; `member` is the part that turns.

    A caption is a text or a node. At rest segment 0 is under the pointer and the rest follow `clockwise`, so that
    segment i comes to the pointer at a rotation of -i steps; with `clockwise=False`, at +i steps. A wheel that may
    be `dressed` in a machine's look holds its face, which turns, at `machine_wheel` and its rim at `machine_rim`.
    `band` colours the band of its rim that the bulbs stand in.
    """
    face = sprite(art.wheel_face(size * 0.92, size * 0.92, len(captions), tuple(colors), clockwise))
    if dressed:
        face = group(face, member="machine_wheel", extent=(size * 0.92, size * 0.92))
    turning = group(face, member=member)
    for index, caption in enumerate(captions):
        angle = 360 / len(captions) * index * (1 if clockwise else -1)
        along_spoke = isinstance(caption, str) and len(caption) > 3
        if isinstance(caption, str):
            letters = round(min(size / 12, size * 0.95 / len(captions)))
            caption = label(caption, letters, width=size * (0.27 if along_spoke else 1.8 / len(captions)))
        x, y = paint.around((0, 0), size * (0.28 if along_spoke else 0.34), angle)
        turning.add(caption.at(x, -y).set(rotation=angle - 90 if along_spoke else angle))
    centre = sprite(art.medal(size * 0.22, size * 0.22, ROYAL.mid), icon(hub, round(size * 0.13)) if hub else None)
    pointer = sprite(art.pointer(size * 0.1, size * 0.12), name="pointer").at(0, size * 0.465)
    rim = sprite(art.wheel_rim(size, size, band=band) if band else art.wheel_rim(size, size))
    if dressed:
        rim = group(rim, member="machine_rim", extent=(size, size))
    return group(turning, rim, centre, pointer, extent=(size, size), **keys)


def window(title=None, body=(), close=None, palette=ROYAL, size=None, spacing=22, ribbon=RED, extras=()):
    """A framed panel that fits a column of nodes, with a title on its top edge and `close` on its corner."""
    content = column(body, spacing=spacing)
    top = heading(title, color=ribbon) if title else None
    above, below = (72 if top else 44), 38
    size = size or (max(520, content.room[0] + 110, top.room[0] + 130 if top else 0), content.room[1] + above + below)
    size = (round(size[0]), round(size[1]))
    if close is not None:
        close = close if close.type == "menu" else menu(close)
        close.at(size[0] / 2 - 16, size[1] / 2 - 16)
    return group(sprite(art.panel(*size, palette), name="panel"), content.at(0, (below - above) / 2),
                 top and top.at(0, size[1] / 2 - 6), extras, close, extent=(size[0] + 32, size[1] + 76))


def overlay(name, content, cls=None, centred=False, dim=None, opening="start", closing="over", timelines=None,
            autoplay=True, bind_to=None, behind=(), widest=NARROWEST_SCREEN - 8, arrival=None, **keys):
    """A layout that shows `content` in the middle of the darkened screen: by `dim`, or by as much as what it shows
    needs (`veil_for`).

    Its root is a full-screen layer for code that leaves it at (0, 0); pass `centred` when the code moves it to the
    middle of the screen. It pops in during `opening` and out during `closing` (each a name or a list of names).
    The first opening plays on load, and is followed by a looping "idle" if any node plays that.
    Content is shrunk to `widest`; raise that for a popup whose code fits it to the screen. `arrival` replaces the
    pop-in's motion.
    """
    openings = [opening] if isinstance(opening, str) else list(opening)
    content = group(content)
    dim = veil_for(content) if dim is None else dim
    too_large = max(1, content.room[0] / widest, content.room[1] / 764)
    body = group(content.set(scale=1 / too_large), name="body")
    body.play(openings, arrival or motion.pop_in()).play(closing, motion.pop_out())
    veil = shade(dim, name="shade").play(openings, motion.fade_in(to=dim)).play(closing, motion.fade_out(opacity=dim))
    middle = group(behind, body)
    root = layer(veil if dim else None, middle if centred else middle.pin(), cls=cls, **keys)

    idles = any("idle" in node.tracks for node in root.walk()) and "idle" not in openings
    defaults = {openings[0]: Timeline(next="idle"), "idle": Timeline(loop=True)} if idles else {}
    first = openings[0] if autoplay is True else autoplay
    return layout(name, root, {**defaults, **(timelines or {})}, first, bind_to)


# A window's panel is opaque, and its words read on it whatever lies beneath: its veil has only to set it apart,
# and leaves the screen beneath in sight as itself, its art in its own colours. Words and figures that stand on the
# veil itself, with no panel, need it dark.
WINDOW_VEIL, BARE_VEIL = 120, 180


def veil_for(content):
    """How much a popup darkens the screen under it: less when what it shows stands on a window's panel."""
    return WINDOW_VEIL if any(node.keys.get("name") == "panel" for node in content.walk()) else BARE_VEIL


def popup(name, cls=None, title=None, body=(), close=None, palette=ROYAL, size=None, spacing=22, ribbon=RED,
          extras=(), **options):
    """A `window` as an `overlay`; `options` are the overlay's."""
    content = window(title, body, close, palette, size, spacing, ribbon, extras)
    return overlay(name, content.at(0, -12 if title else 0), cls, **options)


def banner(name, caption, cls=None, glyph=None, body=(), color=RED, timeline="start", hold=1.4, calls=None,
           centred=False, dim=140, above=(), **keys):
    """An announcement that pops in, stays for `hold` seconds and leaves, all in one timeline that plays on load. With
    no `caption`, what is `above` says it all."""
    end = 0.3 + hold
    beams = sprite(art.rays(360, 360, GOLD, 12), scale=2.2, blend="add").play(timeline, motion.turn(end + 0.2, 20 * end))
    content = group(beams, column(above, glyph and icon(glyph, 160), caption and heading(caption, 64, color), body, spacing=12))
    # Whole from the first frame to the last: half clear over the busy reels of a win, it read as a pale strip.
    content.play(timeline, motion.grow_in(), motion.shrink_out(end))
    veil = shade(dim).play(timeline, motion.fade_in(to=dim), motion.fade_out(end, opacity=dim))
    root = layer(veil if dim else None, content if centred else content.pin(), cls=cls, **keys)
    return layout(name, root, {timeline: Timeline(calls=calls or {})}, timeline)


def screen(name, *content, cls=None, palette=ROYAL, glyphs=(), scenery=None, timelines=None, autoplay=None, bind_to=None,
           **keys):
    """A whole screen on a backdrop, or on `scenery`: a picture, or a machine's scene with the pieces that it stands
    at the window's edges. Nodes are placed from its middle, unless pinned."""
    content = [node if node.keys.get("posPercent") else node.pin("centre", *node.keys.get("pos", (0, 0)))
               for node in flatten(content)]
    picture, edges = scenery if isinstance(scenery, MachineScene) else (scenery, ())
    # It covers a window wider than the design's, as the lobby's does.
    ground = sprite(picture, cover=True) if picture else backdrop(palette, glyphs, cover=True)
    return layout(name, layer(ground.pin(), *edges, content, cls=cls, **keys), timelines, autoplay, bind_to)


class MachineScene(NamedTuple):
    """A machine's scene as its screens stand on it: the picture, and the pieces pinned to the window's edges."""
    picture: object
    edges: tuple


def machine_scenery(machine):
    """The scene behind a machine's reels, with what it stands at the window's edges, for its other screens to stand
    on too: they stand no frame before it, so what stands beside each window width's frame stands once."""
    picture = scenes.scene(*art.SCREEN, machine.palette, machine.look.scene, machine.key, dress=machine.scenery,
                           framed=False)
    return MachineScene(picture, tuple(scene_at_edges(machine)))


def scene_at_edges(machine, piece=None):
    """The pieces that a machine's scene stands at the window's edge rather than in its picture, each pinned there, so
    that they keep to it whatever the window's width, their foot where the picture's ground lies. `piece(width,
    height, mirrored)` makes each one's sprite; by default the scene's own look. A piece at both edges stands at the
    right as the left one's mirror."""
    kind = machine.look.scene
    if not scenes.at_edge(kind, machine.scenery):
        return []
    side, (width, height), foot = scenes.at_edge(kind, machine.scenery)
    if piece is None:
        def piece(width, height, mirrored):
            return sprite(scenes.edge_piece(width, height, machine.palette, kind, machine.key, dress=machine.scenery),
                          name="scene_at_edge", flip_x=mirrored)
    pieces, inset = [], scenes.edge_inset(kind, machine.scenery)
    for one in ("left", "right") if side == "both" else (side,):
        mirrored = (side == "both" and one == "right") or None
        pieces.append(piece(width, height, mirrored).pin(
            one, (width / 2 + inset) * (-1 if one == "right" else 1),
            art.SCREEN[1] / 2 - foot * art.SCREEN[1] + height / 2))
    return pieces
