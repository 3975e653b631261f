"""The items of a pick game on a framed board stand inside the board's inner line. The boards gave 20 points above
and below their items, less than the rim and its inlaid line take, so the bottom row's plates lay over the line and
the top row's glyphs crossed it, on boards of two rows and of three; and a bottom coin's ribbon, under its coin,
reached over the line of a board of three rows."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.bonus import picks  # noqa: E402
from content.bonus.frame import in_rows  # noqa: E402
from content.catalogue import BY_KEY  # noqa: E402
from content.kit import boards  # noqa: E402

LINE = 22 + 15  # From the board's edge to the inner side of its inlaid line (or the hangar's stripes).
SHOWN = 128  # Of the item's opacity: what reads as part of it, its plate's shadow too.

failures = []
for pick in picks.GAMES:
    if pick.ground:
        continue
    machine = BY_KEY[pick.key]
    places = pick.places or in_rows(pick.count, *picks.BOARDS[pick.count])
    width, height = picks.board_under(machine, places, None, pick.board).size
    plate = boards.pick_plate(picks.SIZE, picks.SIZE, machine.palette, pick.items[0][2]).image()
    left, top, right, bottom = plate.getchannel("A").point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
    for x, y in places:
        # The board's picture runs down from its top; the places run up from its middle.
        box = (width / 2 + x - picks.SIZE / 2 + left, height / 2 - y - picks.SIZE / 2 + top,
               width / 2 + x - picks.SIZE / 2 + right, height / 2 - y - picks.SIZE / 2 + bottom)
        over = max(LINE - box[0], LINE - box[1], box[2] - (width - LINE), box[3] - (height - LINE))
        if over > 0:
            failures.append(f"{pick.key} ({pick.title}): the item at {x}, {y} reaches {over:.0f} points over the "
                            f"inner line of its {width}x{height} board")
            break
        # A won item's coin shows its "× LINE BET" ribbon under it, the lowest thing that the item draws.
        foot = height / 2 - y - picks.RIBBON_AT + picks.RIBBON[1] / 2
        if foot > height - LINE:
            failures.append(f"{pick.key} ({pick.title}): the coin's ribbon at {x}, {y} reaches "
                            f"{foot - (height - LINE):.0f} points over the inner line of its {width}x{height} board")
            break

if failures:
    print("\n".join(failures))
    sys.exit(1)
