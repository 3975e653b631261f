"""A player scanning the lobby tells its machines apart by the hero of their tiles, and machines of one family share
a cabinet besides: no two machines that the lobby lists stand the same hero. And the pictures that a row composes from the set's are what their names
say: a turned picture takes the hue it names, a grey one is coloured in it, and parts laid over a ground show on it."""

import colorsys
import sys
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from content.catalogue import MACHINES
from content.kit import paint


def main_hue(picture):
    """The hue, in degrees, that most of the picture's clearly coloured pixels have, in steps of ten; and how many
    of its opaque pixels are clearly coloured."""
    counts, coloured, opaque = defaultdict(int), 0, 0
    for red, green, blue, alpha in picture.resize((64, 64)).getdata():
        if alpha < 128:
            continue
        opaque += 1
        hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green / 255, blue / 255)
        if saturation > 0.35 and value > 0.2:
            coloured += 1
            counts[round(hue * 36) % 36] += 1
    return (max(counts, key=counts.get) * 10 if counts else None), coloured / opaque


def hue_gap(a, b):
    """Degrees between two hues; a picture without one is as far as can be."""
    return 180 if a is None or b is None else min((a - b) % 360, (b - a) % 360)


def main():
    failures = []
    heroes = defaultdict(list)
    for machine in MACHINES:
        if not machine.retired:
            heroes[machine.tile_glyphs[0]].append(f"{machine.title} ({machine.family})")
    failures += [f"{', '.join(titles)} stand the same hero {glyph}" for glyph, titles in heroes.items() if len(titles) > 1]

    # (picture, hue it should take): a green dragon turned red, a grey rock coloured gold.
    for glyph, wanted in (("🐉~0", 0), ("🐉~275", 275), ("🪨~46", 46)):
        hue, share = main_hue(paint._emoji(glyph))
        if hue_gap(hue, wanted) > 15 or share < 0.5:
            failures.append(f"{glyph}: main hue {hue} on {share:.0%} of it, not {wanted}")
    plain, grey = main_hue(paint._emoji("🐉"))[0], main_hue(paint._emoji("🪨"))[1]
    if hue_gap(plain, 0) < 60 or grey > 0.15:
        failures.append(f"the set's dragon ({plain}) or rock ({grey:.0%} coloured) is not the ground the cases assume")

    # A tree hung with coins: bigger than the tree alone, and gold shows where the tree is green.
    tree, hung = paint._emoji("🌳"), paint._emoji("🌳+🪙+🪙+🪙")
    if hung.width < tree.width or hung.height < tree.height:
        failures.append(f"the coins shrank the tree: {hung.size} from {tree.size}")
    if hue_gap(main_hue(tree)[0], main_hue(hung)[0]) < 40:
        failures.append("the coins do not show over the tree")

    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(heroes)} heroes apart in the lobby; composed pictures as named")


if __name__ == "__main__":
    main()
