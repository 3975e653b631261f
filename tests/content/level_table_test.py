"""The levels' table beside the coins of a coin-level game holds its pictures and prizes within its frame: each row's
three pictures and its prize stand inside the frame's rim, with as much room left of them as right. The first
picture of every row once reached over the frame's left edge."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

import content.kit as kit  # noqa: E402
from content.bonus.coins import TABLE_RIM, level_table  # noqa: E402
from content.catalogue import MACHINES  # noqa: E402

BALANCE = 2  # Points by which the room left and right of a row may differ.


def edges(node):
    (x, y), (width, height) = node.keys["pos"], node.room
    return x - width / 2, y - height / 2, x + width / 2, y + height / 2


failures = []
for machine in [machine for machine in MACHINES if machine.key in ("India", "Wolf", "Terracotta")]:
    board, slots, prizes = level_table(machine, [kit.art.blank(116, 116)] * 5)
    left, bottom, right, top = edges(board)
    inner = (left + TABLE_RIM, bottom + TABLE_RIM, right - TABLE_RIM, top - TABLE_RIM)
    shown = [edges(node) for node in (*slots.children, *prizes)]
    for node, (x0, y0, x1, y1) in zip((*slots.children, *prizes), shown):
        if x0 < inner[0] or y0 < inner[1] or x1 > inner[2] or y1 > inner[3]:
            failures.append(f"{machine.key}: {node.keys.get('member', 'a picture')} spans {x0:.0f}..{x1:.0f} across, "
                            f"{y0:.0f}..{y1:.0f} up, beyond the frame's inside {inner}")
    room_left = min(x0 for x0, _, _, _ in shown) - inner[0]
    room_right = inner[2] - max(x1 for _, _, x1, _ in shown)
    if abs(room_left - room_right) > BALANCE:
        failures.append(f"{machine.key}: the rows leave {room_left:.0f} points at the left and {room_right:.0f} at the "
                        "right of the table")

print("\n".join(failures) or "every levels' table holds its rows within its frame")
sys.exit(1 if failures else 0)
