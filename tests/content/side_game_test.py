"""Two side-game moments show what a player expects of them. Sky Aces' board of ten planes is a squadron in several
liveries, no two of one side by side in a row (the code gives the third to fifth items "wait1" and the rest "wait2",
which turn the plane over to its livery), over a bomb of its own that the pirates' fleet does not hide; ten identical
planes over the set's round bomb read as a placeholder. And a paid break of the piggy bank breaks it: the pig is gone
by the end of its timeline, cracks show on it before it bursts, and its coins fly out over the panel."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

import content.kit as kit  # noqa: E402

declared = {}  # The layouts as declared, by name.
_layout = kit.nodes.layout


def keeping(name, root, *args, **options):
    declared[name] = root
    return _layout(name, root, *args, **options)


kit.layout = kit.nodes.layout = kit.templates.layout = keeping
import content.bonus.picks  # noqa: E402, F401
import content.store.offers  # noqa: E402, F401

PLANE, FLEET, BOARD, PIGGY = "AirPlane", "Ship", "AirPlaneGameLayer", "Orchard_PiggyBank"
LIVERIES = 3
COINS = 8  # Fly out of the broken pig, at least.
FLOWN = 120  # Points from the pig, at least, that a coin flies.


def name(picture):
    return getattr(picture, "name", picture)


def looks(item):
    """The picture that a plane shows by its index: the first two its own, the next three what "wait1" turns it to,
    the rest what "wait2" does."""
    covers = [node for node in item.walk() if any("picture" in node.tracks.get(t, {}) for t in ("wait1", "wait2"))]
    if not covers:  # One cover in one livery, whatever the index.
        cover = next(node for node in item.walk() if "win" in node.tracks and node.keys.get("visible", True))
        return lambda index: name(cover.keys["picture"])
    cover = covers[0]

    def look(index):
        timeline = None if index < 2 else "wait1" if index < 5 else "wait2"
        keys = cover.tracks.get(timeline, {}).get("picture") if timeline else None
        return name(keys[-1][1] if keys else cover.keys["picture"])
    return look


def bomb(item):
    """The picture of what a bomb shows when it is opened."""
    return next(name(node.keys["picture"]) for node in item.walk()
                if "fadeout" in node.tracks and not node.keys.get("visible", True))


def places(board):
    layer = next(node for node in board.walk() if node.keys.get("member") == "kangroo_layer")
    return [tuple(child.keys.get("pos", (0, 0))) for child in layer.children]


def squadron_failures(item, board, fleet):
    failures = []
    look, at = looks(item), places(board)
    shown = {look(index) for index in range(len(at))}
    if len(shown) < LIVERIES:
        failures.append(f"Sky Aces' {len(at)} planes show {len(shown)} liveries, fewer than {LIVERIES}")
    for first in range(len(at)):
        for second in range(len(at)):
            (x1, y1), (x2, y2) = at[first], at[second]
            if first < second and y1 == y2 and abs(x1 - x2) < 200 and look(first) == look(second):
                failures.append(f"planes {first} and {second} stand side by side in one livery")
    if bomb(item) == bomb(fleet):
        failures.append("Sky Aces' board hides the pirates' bomb")
    return failures


def break_failures(popup):
    failures = []
    moved = [node for node in popup.walk() if "move" in node.tracks.get("act_1", {})]
    flown = [node for node in moved
             if max(abs(x) + abs(y) for _, (x, y), *_ in node.tracks["act_1"]["move"]) >= FLOWN]
    if len(flown) < COINS:
        failures.append(f"breaking the piggy bank throws {len(flown)} coins out, fewer than {COINS}")
    pig = next(node for node in popup.walk() if node.keys.get("member") == "spr_main")
    tracks = pig.tracks.get("act_1", {})
    gone_at = [time for time, value, *_ in tracks.get("opacity", []) if value == 0]
    if not gone_at:
        failures.append("the piggy bank is still whole when its break ends")
    cracks = [node for node in popup.walk() if node is not pig and not node.keys.get("visible", True) and
              [key for key in node.tracks.get("act_1", {}).get("visible", []) if key[1] and gone_at
               and key[0] < min(gone_at)] and "rotation" in node.tracks["act_1"]]
    if not cracks:
        failures.append("nothing shows on the pig as it rocks before it bursts")
    return failures


def main():
    # Fixtures: one plane in one livery over the fleet's bomb fails on each count; a break that only shakes the pig
    # fails on its coins and on the pig left whole.
    one = kit.group(kit.sprite(kit.art.blank(10, 10)).play("win", kit.motion.flip_away()),
                    kit.icon("💣", 10, visible=False).play("fadeout", kit.motion.flip_up()))
    row = kit.group(*[kit.group().at(x, 0) for x in (-376, -188, 0, 188, 376)], member="kangroo_layer")
    assert len(squadron_failures(one, row, one)) == 1 + 4 + 1
    shaken = kit.group(kit.sprite(kit.art.blank(10, 10), member="spr_main").play("act_1", kit.motion.shake()))
    assert len(break_failures(shaken)) == 3

    failures = squadron_failures(declared[PLANE], declared[BOARD], declared[FLEET]) + break_failures(declared[PIGGY])
    if failures:
        sys.exit("\n".join(failures))
    print(f"Sky Aces' squadron flies in {LIVERIES} liveries over its own bombs; the piggy bank cracks, bursts and "
          "throws its coins")


if __name__ == "__main__":
    main()
