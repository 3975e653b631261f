"""A winning cell's light is laid over its symbol with an additive blend, so it must ring the cell and leave the middle,
where the symbol stands, unlit: light over the whole cell washes a symbol out to white. Each machine's frame is lit in
its own colour at its own cell's size."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine.wins import frames  # noqa: E402

failures = []
for machine in MACHINES:
    width, height = machine.cell_size
    light = frames.light(machine, width, height).image().getchannel("A")
    middle = light.crop((round(width * 0.25), round(height * 0.25), round(width * 0.75), round(height * 0.75)))
    edges = [light.getpixel((x, round(height / 2))) for x in (2, width - 3)] + [
        light.getpixel((round(width / 2), y)) for y in (2, height - 3)]
    if middle.getextrema()[1] > 24:
        failures.append(f"{machine.key}: the light reaches the middle of the cell ({middle.getextrema()[1]} of 255)")
    if min(edges) < 120:
        failures.append(f"{machine.key}: the cell's edges are hardly lit ({min(edges)} of 255)")

print("\n".join(failures[:10]) or "ok")
sys.exit(1 if failures else 0)
