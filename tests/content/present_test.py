"""The room of the present choice is full and fits every screen: beside the presents the machine's own king and
queen stand guard, each painted from the set's lit picture of the machine's pieces and standing whole on the
narrowest screen, where the room's middle is that screen's. The presents are boxes of our own, seen in depth, not the
set's flat present in a new paper. The knight who brings them is in the air as each one drops into its case, where he
rode level with them and read as one more piece on offer."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from PIL import ImageChops  # noqa: E402

import content.kit as kit  # noqa: E402
from content.kit import motion, paint  # noqa: E402

declared = {}  # The layouts as declared, by name.
_layout = kit.nodes.layout


def keeping(name, root, *args, **options):
    declared[name] = root
    return _layout(name, root, *args, **options)


kit.layout = kit.nodes.layout = kit.templates.layout = keeping

from content.catalogue import MACHINES  # noqa: E402
from content.freespins import choices  # noqa: E402
from content.kit.templates import NARROWEST_SCREEN  # noqa: E402


def spans(node, x=0.0, scale=1.0):
    """(picture, left, right) of every sprite under `node`, across from the room's middle."""
    if not node.keys.get("posPercent"):
        x += node.keys.get("pos", (0, 0))[0] * scale
    scale *= node.keys.get("scale", 1)
    picture = node.keys.get("picture")
    if node.type == "sprite" and hasattr(picture, "size"):
        yield picture, x - picture.size[0] * scale / 2, x + picture.size[0] * scale / 2
    for child in node.children:
        yield from spans(child, x, scale)


LEAP = 40  # How far above where he rests the knight is, at least, as a present drops.
failures = []
machines = [machine for machine in MACHINES if machine.slot_mode == choices.GIFT_CHOICE]
for machine in machines:
    with machine.folder():
        choices.gift_choice(machine)
    guards = [(picture, left, right) for picture, left, right in spans(declared["XmasBonusChoiceGiftLayer"])
              if picture.name.startswith("Art/guard_")]
    own = {choices.guard(*picture.size, glyph).name: glyph for picture, _, _ in guards for glyph in machine.pay_glyphs}
    shown = sorted(own.get(picture.name, "?") for picture, _, _ in guards)
    if shown != sorted(machine.pay_glyphs[:2]):
        failures.append(f"{machine.title}: the pieces beside its presents are {shown}, not its king and queen")
    for picture, left, right in guards:
        if left < -NARROWEST_SCREEN / 2 or right > NARROWEST_SCREEN / 2:
            failures.append(f"{machine.title}: a piece beside its presents spans {left:.0f} to {right:.0f}, past the "
                            f"narrowest screen's edges at ±{NARROWEST_SCREEN / 2:.0f}")

    # The drive's legs take a second each: a present drops at each whole second of the knight's "actionframe".
    knight = next(node for node in declared["XmasCar"].walk() if node.keys.get("tag") == choices.CAR_BODY_TAG)
    lift = knight.tracks.get("actionframe", {}).get("move", [(0, (0, 0))])
    for drop in (1, 2, 3):
        height = motion._at(lift, drop)[1]
        if height < LEAP:
            failures.append(f"{machine.title}: the knight is {height:.0f} points up as a present drops, not in the air")
    if min(motion._at(lift, drop + 0.5)[1] for drop in (0, 1, 2, 3)) > 1:
        failures.append(f"{machine.title}: the knight never comes down between the drops, and floats")


def overlap(a, b):
    """How much of two pictures' outlines is shared: 1 where they are one shape."""
    a, b = (picture.getchannel("A").point(lambda level: 255 if level > 128 else 0) for picture in (a, b))
    return ImageChops.darker(a, b).histogram()[255] / max(1, ImageChops.lighter(a, b).histogram()[255])


SAME_SHAPE = 0.9  # Outlines that share more than this are one picture.
stock = paint.glyph("🎁", 200)
assert overlap(stock, stock) == 1 and overlap(stock, stock.rotate(90)) < SAME_SHAPE
for hue in (0, 120, 250):
    if overlap(choices.present(200, 200, hue).image(), stock) > SAME_SHAPE:
        failures.append(f"the present of hue {hue} is the set's present in another paper")

print("\n".join(failures) or f"{len(machines)} present choices stand their own pieces whole beside the presents, which their "
      "knight drops from the air")
sys.exit(1 if failures else 0)
