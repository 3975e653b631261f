"""A mascot standing beside the frame keeps a little clear of the post at its side: a wide one reached it, Blossom
Gate's dolls with their folding screen and Spice Palace's elephant by its ears. What of the picture lies under the post
is the edge of its halo and, under a bust, the sill that it leans over."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine.cabinets import cabinet_of  # noqa: E402
from content.machine.painters import CLEAR_OF_THE_POST  # noqa: E402
from content.machine.screen import SIDE_MASCOT_UNDER_POST, _side_mascot, frame_size  # noqa: E402

SOLID = 250  # The figure's own pixels; its halo and its shadow are drawn at most three quarters opaque.
SILL = 0.9  # A row as solid across this share of the picture is the sill's.

failures = []
checked = 0
for machine in MACHINES:
    if machine.retired or cabinet_of(machine).mascot != "side" or not machine.mascot:
        continue
    piece = _side_mascot(machine, *frame_size(machine))
    image = piece.keys["picture"]._render()
    alpha = image.getchannel("A").point(lambda a: 255 if a >= SOLID else 0)
    width, height = alpha.size
    rows = [alpha.crop((0, y, width, y + 1)).getbbox() for y in range(height)]
    figure = [box for box in rows if box and box[2] - box[0] < SILL * width]
    if not figure:
        failures.append(f"{machine.title}: no figure found in its mascot's picture")
        continue
    checked += 1
    # The mascot stands at the frame's left: the post covers the picture's right side, or its left where it is turned.
    near = min(box[0] for box in figure) if piece.keys.get("flipX") else width - max(box[2] for box in figure)
    if near - SIDE_MASCOT_UNDER_POST < CLEAR_OF_THE_POST - 1:
        owner = machine.title + ("'" if machine.title.endswith("s") else "'s")
        failures.append(f"{owner} {machine.mascot} ends {near - SIDE_MASCOT_UNDER_POST} px before its post")

if checked < 10:
    failures.append(f"only {checked} mascots beside the frame were found")
print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
