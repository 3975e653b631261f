"""A thing that stands beside the frame, a chest, a jar of sweets, a safe, a lotus, a torch, a floodlight or a coil,
shows whole on a narrow window: one that reaches past the window's edge there is one that the game shrinks towards
the reels, where Robin's Purse's chests and Sugar Tumble's jars showed half of themselves, torches half their flame,
and Golden Goal's floodlights and Thunder Coins' coils the outer side of their lamps and tops. So do the theme's own
things that crown a tower or hang from a cord of pennants, which Gem Vault's diamond and Yin Yang Rapids' lanterns did
not, and what stands on a machine's own posts (a heart, a lamp, a beacon, wings, horns, a pearl). Scenery at the sides (trees, fences, kelp, plain towers and the cords themselves) may run out of the window."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine.cabinets import DRESSED_FLANKS, PILLARS, cabinet_of  # noqa: E402
from content.machine.screen import _flanks, frame_size  # noqa: E402

NARROW, NARROW_SCALE = 1024, 0.845  # A narrow window's width, and what every screen takes on it.
THINGS = ("chests", "jars", "safe", "lotus", "hoard", "bulbs", "torches", "floodlight", "coils")
FITTED = ("machine_character", "machine_behind")
SHOWN = 64  # An alpha that shows.


def dressed_rows(kind, height):
    """The rows of a dressed flank's picture where its own things show, apart from the tower or the cord."""
    if kind == "towers":
        return [(0, round(height * 0.29))]
    return [(round(top + 30), round(top + 64)) for top in (height * 0.3, height * 0.55)]


def reach(piece, rows=None):
    """How far past a narrow window's edge what the piece shows in `rows` (all by default) reaches."""
    picture = piece.keys["picture"]
    alpha = picture._render().getchannel("A").point(lambda a: 255 if a >= SHOWN else 0)
    if rows:
        alpha = alpha.crop((0, rows[0], alpha.width, rows[1]))
    left, _, right, _ = alpha.getbbox()
    drawn = picture.size[0] - left if piece.keys.get("flipX") else right
    return (piece.keys["pos"][0] - picture.size[0] / 2 + drawn) * NARROW_SCALE - NARROW / 2


def owner(title):
    return title + ("'" if title.endswith("s") else "'s")


failures = []
for machine in MACHINES:
    kind = cabinet_of(machine).flank
    if machine.retired:
        continue
    width, height = frame_size(machine)
    for piece in _flanks(machine, width, height, (1,)):
        past = reach(piece)
        if kind in THINGS and past > 0 and piece.keys.get("name") not in FITTED:
            failures.append(f"{owner(machine.title)} {kind} reach {past:.0f} past a narrow window's edge and the game "
                            f"leaves them there")
        if kind in DRESSED_FLANKS and machine.prop:
            for rows in dressed_rows(kind, piece.keys["picture"].size[1]):
                past = reach(piece, rows)
                if past > 0:
                    failures.append(f"{owner(machine.title)} {machine.prop} on its {kind} reach {past:.0f} past a narrow "
                                    f"window's edge")
        if kind in PILLARS:
            past = reach(piece, (0, round(piece.keys["picture"].size[1] * PILLARS[kind].top)))
            if past > 0:
                failures.append(f"what crowns {owner(machine.title)} {kind} reaches {past:.0f} past a narrow window's edge")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
