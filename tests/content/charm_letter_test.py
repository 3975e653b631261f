"""A machine's card letters that wear a charm of its world (its `letter_charm`) are its own and still read as the
letters of any machine: the charm is none of its symbols, so that no letter is taken for one; it shows on each of
A, K, Q and J, whole in the cell; and the letter under it stands as it stands without one, in its place and at its
size, all of it below the charm untouched."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.reels import painters  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402
from PIL import ImageChops  # noqa: E402

CHANGED = 0.008  # Of a cell's pixels, at least, that the charm changes.
BORDER = 2  # Pixels at the cell's edges that nothing may reach.


def parts(glyph):
    """The emoji that a picture of the set is made of ("🐉~0", "🌳+🪙", "🏺‍🪷")."""
    return {part for piece in glyph.replace("+", "\u200d").split("\u200d") for part in [piece.split("~")[0]] if part}


failures = []
charmed = [machine for machine in MACHINES if machine.letter_charm]
if not charmed:
    failures.append("no machine's letters wear a charm")
for machine in charmed:
    own = set().union(*(parts(glyph) for glyph in [*machine.glyphs.split(), machine.wild, machine.scatter, machine.bonus]))
    if parts(machine.letter_charm) & own:
        failures.append(f"{machine.title}: its letters' charm {machine.letter_charm} is one of its symbols")
    looks = Looks(machine)
    plain = Looks(type(machine)(**{**machine.__dict__, "letter_charm": ""}))
    for rank, glyph in enumerate(machine.pay_glyphs):
        if glyph not in ("A", "K", "Q", "J"):
            continue
        worn, bare = looks.pay(rank).image().convert("RGBA"), plain.pay(rank).image().convert("RGBA")
        width, height = worn.size
        alpha = worn.getchannel("A")
        edges = [alpha.crop(box).getextrema()[1] for box in
                 ((0, 0, width, BORDER), (0, height - BORDER, width, height), (0, 0, BORDER, height),
                  (width - BORDER, 0, width, height))]
        if max(edges) > 0:
            failures.append(f"{machine.title}: its {glyph}'s charm is cut by the cell")
        difference = ImageChops.difference(worn, bare).convert("L").point(lambda value: 255 * (value > 24))
        changed = sum(difference.histogram()[255:]) / (width * height)
        if changed < CHANGED:
            failures.append(f"{machine.title}: its {glyph} wears no charm ({changed:.1%} of the cell changed)")
        if difference.crop((0, height * 3 // 5, width, height)).getbbox():
            failures.append(f"{machine.title}: its {glyph} stands elsewhere or at another size under its charm")

print("\n".join(failures[:12]) or "ok")
sys.exit(1 if failures else 0)
