"""Nodes, their arrangement and the layout file (docs/layout-format.md).

In the kit a node is centred on its `pos`, and its children are placed from its centre, with y upwards. Only a layer,
a colour layer, a clip and a scroll view, and whatever is `pin`ned, count from a bottom-left corner.
"""

import math
from dataclasses import dataclass, field

from . import art, fonts, motion, pack, paint
from .colors import BLACK, CREAM, INK, WHITE

_CENTRED_TYPES = {"sprite", "nineSlice", "button", "progress"}
_RENAMED = {"cls": "class"}


def _camel(name):
    first, *rest = name.split("_")
    return _RENAMED.get(name) or first + "".join(word.title() for word in rest)


def flatten(items):
    """Nested lists as one list, without Nones."""
    result = []
    for item in items:
        if isinstance(item, Node):
            result.append(item)
        elif item is not None:
            result += flatten(item)
    return result


class Node:
    """Any key of the layout format may be given, in snake case; `cls` is "class". `extent` is the room it takes."""

    def __init__(self, type, *children, extent=None, **keys):
        self.type, self.children, self.keys, self.tracks = type, flatten(children), {}, {}
        self.motions = {}  # by timeline and property, the motions given, which make its tracks
        self.extent = extent or keys.get("size") or (0, 0)
        self.set(**keys)

    def set(self, **keys):
        self.keys.update({_camel(name): value for name, value in keys.items() if value is not None})
        return self

    def at(self, x, y):
        return self.set(pos=(x, y))

    def add(self, *children):
        self.children += flatten(children)
        return self

    def pin(self, side="centre", dx=0, dy=0):
        """Fixes the node to its parent's "centre", "top", "bottom-left" and so on, whatever the screen's width."""
        x = 0 if "left" in side else 100 if "right" in side else 50
        y = 0 if "bottom" in side else 100 if "top" in side else 50
        return self.set(pos=(x, y), pos_percent=True, offset=(dx, dy))

    def play(self, timelines, *motions, **tracks):
        """Gives the node its part in a timeline, or in each of a list: stock motions, or keys by property. Motions
        of one property follow one another, or play at once where they overlap in time (`motion.together`)."""
        for timeline in [timelines] if isinstance(timelines, str) else timelines:
            for part in (*motions, tracks):
                for name, keys in part.items():
                    given = self.motions.setdefault(timeline, {}).setdefault(name, [])
                    given.append(list(keys))
                    # In place: a timeline that copies another's tracks shares their keys.
                    self.tracks.setdefault(timeline, {}).setdefault(name, [])[:] = motion.together(name, given)
        return self

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, name):
        """The node at or below this one with that `name` or `member`."""
        for node in self.walk():
            if name in (node.keys.get("name"), node.keys.get("member")):
                return node
        raise KeyError(name)

    @property
    def room(self):
        scale = self.keys.get("scale", 1)
        x, y = scale if isinstance(scale, (tuple, list)) else (scale, scale)
        return self.extent[0] * abs(x), self.extent[1] * abs(y)


def group(*children, **keys):
    """A plain node. It takes the room that its children cover, unless it has an `extent` or a `size`."""
    node = Node("node", *children, **keys)
    if node.extent == (0, 0) and node.children:
        reach = [[2 * abs(child.keys.get("pos", (0, 0))[axis]) + child.room[axis] for child in node.children]
                 for axis in (0, 1)]
        node.extent = (max(reach[0]), max(reach[1]))
    return node


def gap(width=0, height=None):
    """Empty room in a row or a column."""
    return Node("gap", extent=(width, width if height is None else height))


def layer(*children, **keys):
    """As large as the screen, from its bottom-left corner; `pin` its children."""
    return Node("layer", *children, **keys)


def shade(opacity=180, color=BLACK, **keys):
    """Darkens the whole screen, wherever on it its parent lies."""
    return Node("color", **{"color": color, "opacity": opacity, "size": (4000, 3000), "pos": (-1600, -1200), **keys})


def sprite(picture, *children, **keys):
    """`picture` is a Picture, or the name of a file or frame (then give its `extent`)."""
    return Node("sprite", *children, **{"extent": getattr(picture, "size", None), "picture": picture, **keys})


def icon(character, size=96, **keys):
    return sprite(art.emoji(size, size, character), **keys)


def nine_slice(picture, size, *children, **keys):
    return Node("nineSlice", *children, picture=picture, size=size, **keys)


def _aligned(keys):
    anchor = {"left": (0, 0.5), "right": (1, 0.5)}.get(keys.get("align"))
    return {"align": "center", "anchor": anchor, **keys}


def label(caption="", size=32, color=WHITE, width=None, outline=INK, **keys):
    """A bitmap label. Give a `width` to one whose text the code sets: longer text shrinks to fit it."""
    extent = (width or fonts.text_width(caption, size), fonts.line_height(size) * (caption.count("\n") + 1))
    keys = {"font": fonts.font(size, color, outline), "extent": extent, **keys}
    return Node("label", text=caption, max_width=width, **_aligned(keys))


def text(caption="", size=28, color=CREAM, width=None, lines=None, **keys):
    """A system-font label, for sentences and for players' names. With a `width` it wraps, unless `lines` is 1."""
    lengths = [paint.typeface(size, paint.TEXT_FONT).getlength(line) for line in caption.split("\n")]
    if width and lines != 1:
        lines = lines or sum(max(1, math.ceil(length / (width * 0.93))) for length in lengths)
        keys = {"box": (width, 0), **keys}
    else:
        lines = len(lengths)
        keys = {"max_width": width, **keys}
    extent = (width or max(lengths), round(size * 1.15 * lines))
    return Node("text", text=caption, font_size=size, color=color, **_aligned({"extent": extent, **keys}))


def particles(file, **keys):
    return Node("particles", file=file, **keys)


def nested(file, *children, **keys):
    """Another layout; give its `extent` to arrange it."""
    return Node("layout", *children, file=file if file.endswith(".ccbi") else f"{file}.ccbi", **keys)


def menu(*buttons, **keys):
    """Buttons must be the direct children of a menu. `spread` places them."""
    node = group(*buttons, **keys)
    node.type = "menu"
    return node


def spread(nodes, spacing=20, vertical=False):
    """Places nodes side by side, or from the top down, around the origin; gives them back without the gaps."""
    nodes, axis = flatten(nodes), int(vertical)
    cursor = -(sum(node.room[axis] for node in nodes) + spacing * (len(nodes) - 1)) / 2
    for node in nodes:
        place = list(node.keys.get("pos", (0, 0)))
        middle = cursor + node.room[axis] / 2
        place[axis] = -middle if vertical else middle
        place[axis] += (node.keys.get("anchor", (0.5, 0.5))[axis] - 0.5) * node.room[axis]
        node.at(*place)
        cursor += node.room[axis] + spacing
    return [node for node in nodes if node.type != "gap"]


def _line(nodes, spacing, vertical, keys):
    nodes, axis = flatten(nodes), int(vertical)
    extent = [0, 0]
    extent[axis] = sum(node.room[axis] for node in nodes) + spacing * max(0, len(nodes) - 1)
    extent[1 - axis] = max((node.room[1 - axis] for node in nodes), default=0)
    return group(spread(nodes, spacing, vertical), **{"extent": tuple(extent), **keys})


def row(*nodes, spacing=20, **keys):
    return _line(nodes, spacing, False, keys)


def phrase(*nodes, spacing=8, **keys):
    """A row of words and the figures that the code writes among them, which the game closes up on the figures'
    widths as they stand: "+ 5" and "+ 17" read alike, with no room kept for digits that are not there. Its
    nodes' `width`s still cap how wide a long figure grows."""
    node = row(*nodes, spacing=spacing, **keys)
    node.type = "row"
    node.keys["spacing"] = spacing
    return node


def column(*nodes, spacing=18, **keys):
    return _line(nodes, spacing, True, keys)


def tile(nodes, columns, pitch):
    """Places nodes in reading order, `pitch` (x, y) apart, around the origin; a short last row is centred."""
    nodes = flatten(nodes)
    rows = math.ceil(len(nodes) / columns)
    for index, node in enumerate(nodes):
        line, place = divmod(index, columns)
        in_line = min(columns, len(nodes) - line * columns)
        node.at((place - (in_line - 1) / 2) * pitch[0], ((rows - 1) / 2 - line) * pitch[1])
    return nodes


def grid(nodes, columns, spacing=16, **keys):
    nodes = flatten(nodes)
    pitch = [max(node.room[axis] for node in nodes) + spacing for axis in (0, 1)]
    return group(tile(nodes, columns, pitch), **keys)


@dataclass
class Timeline:
    """What a timeline has besides its nodes' tracks. `calls` and `sounds` map a time to a name. One `over` the
    last plays over the look that that one left, putting none of it back."""

    duration: float = 0
    next: str = None
    loop: bool = False
    over: bool = False
    calls: dict = field(default_factory=dict)
    sounds: dict = field(default_factory=dict)
    calls_of: str = None


def _plain(value):
    if isinstance(value, art.Picture):
        return value.use()
    if isinstance(value, (list, tuple)):
        return [_plain(item) for item in value]
    return round(value, 3) if isinstance(value, float) else value


def _node_json(node, origin, tracks, is_root=False):
    data = {"type": node.type, **node.keys}
    if origin != (0, 0) and not data.get("posPercent"):
        x, y = data.get("pos", (0, 0))
        data["pos"] = (x + origin[0], y + origin[1])
    data = {name: _plain(value) for name, value in data.items()}
    if node.tracks:
        data["id"] = 0 if is_root else len(tracks) + 1
        tracks.append((data["id"], node.tracks))
    if node.children:
        centre = (node.extent[0] / 2, node.extent[1] / 2) if node.type in _CENTRED_TYPES else (0, 0)
        data["children"] = [_node_json(child, centre, tracks) for child in node.children]
    return data


def _timeline_json(name, timeline, node_tracks):
    tracks = [{"node": node_id, "property": animated, "keys": _plain(keys)}
              for node_id, by_timeline in node_tracks for animated, keys in by_timeline.get(name, {}).items()]
    times = [track["keys"][-1][0] for track in tracks]
    data = {
        "duration": max(timeline.duration, *times, *timeline.calls, 0),
        "next": name if timeline.loop else timeline.next,
        "over": timeline.over,
        "tracks": tracks,
        "calls": [{"time": time, "callback": callback, "of": timeline.calls_of or "root"}
                  for time, callback in sorted(timeline.calls.items())],
        "sounds": [{"time": time, "sound": sound} for time, sound in sorted(timeline.sounds.items())],
    }
    return {key: value for key, value in data.items() if value or key == "duration"}


def _address(root, target):
    """Makes `target` the default receiver of the members and callbacks in a tree."""
    for node in root.walk():
        for name in ("member", "callback"):
            if name in node.keys:
                node.keys.setdefault(f"{name}Of", target)


def layout(name, root, timelines=None, autoplay=None, bind_to=None):
    """Declares a layout in the current folder, and returns its file name.

    It has every timeline that a node plays or that `timelines` names; a value there is a Timeline or a duration.
    """
    if bind_to:
        _address(root, bind_to)
    node_tracks = []
    data = {"root": _node_json(root, (0, 0), node_tracks, is_root=True)}
    described = {timeline: Timeline() for _, by_timeline in node_tracks for timeline in by_timeline}
    for timeline, value in (timelines or {}).items():
        described[timeline] = value if isinstance(value, Timeline) else Timeline(value)
    if described:
        data["timelines"] = {key: _timeline_json(key, value, node_tracks) for key, value in described.items()}
    if autoplay:
        if autoplay not in described:
            raise ValueError(f"{name} has no timeline '{autoplay}' to play")
        data["autoplay"] = autoplay
    return pack.add(name if name.endswith(".ccbi") else f"{name}.ccbi", pack.json_text(data))
