"""The kangaroo race and the penguin race."""

from content.kit import *

from .frame import LOOP, disc_of, game, markers, next_race, on_machine, result_panel, total_win, touch_area
from .painters import chequers, floe

PLACES = ["1st", "2nd", "3rd", "4th", "5th"]


def hop(seconds, height):
    return {"move": [(0, (0, 0), "out"), (seconds / 2, (0, height), "in"), (seconds, (0, 0))]}


def highlight(size):
    return sprite(art.frame(size, size, GOLD, size / 2, size / 22, size / 10), member="selected")


with on_machine("Vovododoz") as machine:
    # The code halves it. A hop's move lasts up to 1.1 s from "starMove". Ring and hop stay low enough that the
    # first lane's racer keeps clear of the rules above the course.
    body = group(highlight(176), icon("🦘", 170, member="m_body", flip_x=True))
    body.play("jump", hop(0.9, 44)).play("idle", motion.shake(0.9)).play("fadein", motion.fade_in(time=0.6))
    layout("kangaroo", group(touch_area("boundingBox", (240, 168)), body, cls="kangaroo"),
           {"jump": Timeline(1.15, calls={0.02: "starMove"})})

    lanes, start, finish = [212 - 86 * lane for lane in range(5)], -410, 330
    track = [sprite(art.well(970, 82, machine.palette)).at(0, y) for y in lanes]
    rankings = [label("", 56, GOLD, member=f"ranking{lane}").at(410, y) for lane, y in enumerate(lanes, 1)]
    prizes = row([boxed(row(label(place, 42, GOLD, member=f"words{n}th", scale=0.6),
                            label("", 42, GOLD, 110, member=f"{n}th_win", scale=0.85), spacing=8),
                        palette=machine.palette, size=(180, 70)) for n, place in enumerate(PLACES, 1)], spacing=14)
    game(machine, "KangarooGameLayer", "KangarooGame", "KANGAROO DERBY",
         "Tap a kangaroo to back it. Every place pays line bets; a golden one races again.", track,
         sprite(chequers(28, 426)).at(finish, lanes[2]), rankings,
         markers([(start, y) for y in lanes] + [(finish, 0)], "kangroo_layer"), prizes.at(0, -232),
         total_win(machine, "total_win"), result_panel(machine, visible=False),
         label("", 56, GOLD, member="words4game").at(0, lanes[0]), next_race())

with on_machine("Eskimo") as machine:
    body = group(highlight(96), icon("🐧", 72, member="body")).at(0, 8)
    body.play("appear", motion.pop_in(time=0.4)).play("idle", motion.bob(1.2, 4)).play("jump", hop(0.75, 40))
    body.play("wait", motion.shake(0.4)).play("disappear", motion.pop_out(0.6, 0.4))
    layout("penguin", group(body, cls="penguin"), {"idle": LOOP}, "appear")
    layout("PenguinWin", particles(effects.burst("PenguinWin.plist")))

    failed = disc_of("❌", 56, machine.palette.dark, SILVER).named("penguin_failed.png")
    # The lanes' floes, and the places', and the penguins standing on them stay within the boards' inlaid lines,
    # which lie 32 points in from their edges. A penguin stands 15 points above its floe's middle and its head
    # rises 44 above that; the rows stand far enough apart that no two penguins' touch areas overlap.
    rows = [155 - 76 * lane for lane in range(6)]
    floes = group([sprite(floe(96, 44)).at(-408 + 124 * column, y) for column in range(5) for y in rows],
                  member="float_ice_layer")
    podium = []
    for place, (name, mark, y) in enumerate(zip(["first", "second", "third", "fourth", "fifth", "sixth"],
                                                ["theone", "thetwo", "thethree", "thefour", None, None], rows), 1):
        medal = art.layered(56, 56, art.medal(56, 56, GREEN), art.words(36, 38, str(place), WHITE)) if mark else failed
        # The prize stands between the medal and the board's line: three digits shrink to its width rather than
        # reach it.
        podium += [group(sprite(floe(96, 44)).at(0, -15), member=name).at(290, y + 15),
                   sprite(medal, member=mark).at(366, y + 14), label("", 40, GOLD, 64, member=f"{place}th_win").at(428, y + 14)]
    guide = sprite(art.words(400, 64, "TAP A PENGUIN!"), member="guide").at(-110, -18).play("appear", motion.pop_in())
    game(machine, "IceBonusGame", "IceBonusGame", "PENGUIN DASH",
         "Back a penguin in each race. Every place pays line bets; a green one races again.",
         # Thin-rimmed, as the floes and the places reach close to the boards' edges: the first and last lanes' floes
         # reach into the corners, where no rosette stands.
         sprite(boards.pick_board(690, 544, machine.palette, rim=17, rosettes=False), name="lanes_board").at(-160, -16),
         sprite(boards.pick_board(310, 544, machine.palette, rim=17, rosettes=False), name="places_board").at(350, -16),
         floes, podium, guide, total_win(machine, "total_win", "LINE BETS WON", None), next_race())
