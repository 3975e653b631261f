"""The point-board bonus game of the pick-board machines: hidden prizes over four boards of bet, points, multiplier
and win, where a machine's own module gives its `Board` to `draw`. A game may open with a choice of three (the
board's `turtle`) that hides the picks."""

from dataclasses import dataclass

from content.bonus.frame import LOOP, game, in_rows, markers, on_machine, touch_area
from content.kit import *

PRIZE = 132
CHOICE_PLACES = ((-260, 0), (0, 0), (260, 0))  # Of the three of a choice, from the middle of its plate.
KINDS = ("points", "multiplier", "extra picks")


@dataclass
class Board:
    key: str
    game: tuple  # File and class of the bonus layer.
    prize: tuple  # Of a prize.
    boards: tuple  # Four files and classes: bet, points, multiplier, total.
    title: str
    advice: str
    cover: str  # The glyph that hides a prize.
    picks_timelines: tuple  # The pick's timeline by kind: points, multiplier, extra picks.
    reveal_timelines: tuple
    idle: tuple
    many_picks: str
    boards_area: str
    gray_label: bool = True
    shows_extra_value: bool = False
    turtle: tuple = None  # File and class of a choice, where the game opens with one.
    # The picture that the choice's three stand on, `choice_plate(width, height, palette)`: its scene, with a place of
    # its own for each of the three.
    choice_plate: object = None
    # The board that the prizes lie on, `prize_plate(width, height, palette)`, where the machine has its own, and the
    # picture of the cover, `cover_art(side, side, palette)`, in place of its glyph in a glow.
    prize_plate: object = None
    cover_art: object = None
    # The size of each place's prize in reading order, where they differ; each keeps clear of its neighbours.
    sizes: tuple = ()


# The bet board shows the bet of one line, which the points multiply: "LINE BET" tells it from the total bet.
BOARD_CAPTIONS = (("LINE BET", "betwin", "winBet"), ("POINTS", "totalwin", "winPick"),
                  ("MULTIPLIER", "multipwin", "winMulitip"), ("WIN", "basewin", "winTotle"))


def prize(machine, board):
    """A covered prize: the cover idles, and a pick shows the number, the multiplier or the extra picks."""
    file, cls = board.prize
    if board.cover_art:
        cover = sprite(board.cover_art(PRIZE, PRIZE, machine.palette))
    else:
        cover = sprite(art.layered(PRIZE, PRIZE, art.glow(PRIZE, PRIZE, machine.palette.light, 1.4),
                                   (art.emoji(PRIZE * 0.7, PRIZE * 0.7, board.cover), 0, 0)))
    for timeline in board.idle:
        cover.play(timeline, motion.bob(1.2, 8))
    picks = list(board.picks_timelines)
    reveals = list(board.reveal_timelines)
    cover.play(picks, motion.flip_away()).play(reveals, motion.fade_out(0, 0.3, 110))
    medal = sprite(art.medal(118, 118, GOLD), visible=False).play(picks, motion.shown(), motion.pop_in())
    # What the end turns over was not won: a dull silver, so that the picks stand out in gold beside it.
    missed = sprite(art.medal(118, 118, darker(SILVER, 0.45), SILVER), visible=False).play(reveals, motion.shown(),
                                                                                       motion.pop_in())
    number = label("", 44, WHITE, 104, member="scoreLable", visible=False)
    gray = [label("", 44, SILVER, 104, member="scoreLableGray", visible=False)] if board.gray_label else []
    words = {1: "MULTI\n+1", 2: "+2\nPICKS"}
    signs = [label(words[kind], 30, CREAM, 110, visible=False)
             .play([board.picks_timelines[kind], board.reveal_timelines[kind]], motion.shown(), motion.pop_in())
             for kind in (1, 2) if not (kind == 2 and board.shows_extra_value)]
    # A cover of its own catches the light in a glint as it idles, each at its own moment.
    glints = []
    if board.cover_art:
        glint = sprite(art.sparkle(44, 44, WHITE), opacity=0).at(-PRIZE * 0.2, PRIZE * 0.2)
        glints = [glint.play(list(board.idle), opacity=[(0, 0, "out"), (0.45, 255, "in"), (1.0, 0)],
                             rotation=[(0, 0), (1.0, 90)], scale=[(0, 0.5, "out"), (0.45, 1.1), (1.0, 0.6)])
                  .play(picks + reveals, motion.shown(False))]
    body = group(touch_area("touchSp", (PRIZE, PRIZE)), cover, *glints, medal, missed, number, *gray, *signs)
    layout(file, group(body, cls=cls), {**dict.fromkeys(board.idle, Timeline(duration=1.2)), "idleframe": Timeline()})


def turtle(machine, board):
    file, cls = board.turtle
    shell = icon("🐢", 150).play("wait", motion.bob(1.4, 6)).play(["click", "over"], motion.fade_out(0.3, 0.3, 120))
    number = label("", 56, GOLD, 120, member="scoreLable", visible=False).play("click", motion.shown(), motion.pop_in())
    gray = label("", 56, SILVER, 120, member="scoreLableGray", visible=False).play("over", motion.shown(), motion.pop_in())
    caption = label("PICKS", 24, CREAM, 120, visible=False).at(0, -44).play(["click", "over"], motion.shown())
    layout(file, group(touch_area("touchSp", (170, 150)), shell, number, gray, caption, cls=cls))


def point_board(machine, file, cls, caption, member, glyph):
    """A board: a lit plate with the picture of what it counts beside its caption and its number."""
    plate = sprite(art.panel(250, 104, machine.palette, 24, 5))
    badge = sprite(art.layered(70, 70, art.glow(70, 70, machine.palette.light, 1.6), (art.emoji(50, 50, glyph), 0, 0)))
    body = group(plate, badge.at(-84, 0), label(caption, 24, CREAM, 160).at(28, 26),
                 label("0", 40, GOLD, 160, member=member).at(28, -14))
    layout(file, group(body.play("getpoint", motion.pulse(0.4, 1.15)), cls=cls))


effects.burst("qipao.plist", color=CREAM, count=60, duration=0.9, life=0.5, speed=60)


def draw(board):
    """A machine's point-board game: its prizes, its four boards and the frame over them, and the choice that opens
    it where it has one. A pick-board machine's own module calls it with its board."""
    with on_machine(board.key) as machine:
        prize(machine, board)
        glyphs = ("🪙", board.cover, "⚡", "🏆")
        for (file, cls), (caption, member, _), glyph in zip(board.boards, BOARD_CAPTIONS, glyphs):
            point_board(machine, file, cls, caption, member, glyph)
        holders = column(*[group(member=holder, extent=(250, 104)) for _, _, holder in BOARD_CAPTIONS], spacing=16)
        # The count of picks reads whole at every count; the cover beside it shows while more than one is left.
        # Where a choice decides the count, it reads "?" until the choice is made.
        count = label("?" if board.turtle else "", 48, GOLD, 60, member="stepNum")
        picks = row(label("PICKS LEFT", 30, CREAM), count,
                    sprite(art.emoji(40, 40, board.cover), member=board.many_picks), spacing=10)
        # The boards and the picks over them keep to the screen's left edge, also at its narrowest, where they
        # shrink as one, the picks' row staying just over the boards. The prizes lie on a framed board of the
        # machine's own, which stands over the scene behind it and shrinks with them.
        plate = board.prize_plate(900, 520, machine.palette) if board.prize_plate else art.panel(900, 520, machine.palette, 40, 8)
        places = markers(in_rows(15, 5, (170, 160)), "choiceSymbolNode")
        for place, scale in zip(places.children, board.sizes):
            place.keys["scale"] = scale
        content = [group(holders, picks.at(0, 260), member=board.boards_area).pin("left", 150, -10),
                   group(sprite(plate), member="prizeBoard").at(150, -20), places.at(150, -20),
                   group(member="particleFlyEnd").pin("left", 150, 0)]
        timelines = None
        if board.turtle:
            turtle(machine, board)
            # The choice stands on a plate like the prizes' board over the covered prizes, which it hides until it
            # fades; its caption still reads true once a turtle has shown its picks.
            plate = sprite(board.choice_plate(900, 520, machine.palette))
            cover = group(plate, markers(CHOICE_PLACES, "SelectBtnArr"),
                          label("WHICH TURTLE HIDES THE MOST PICKS?", 36, GOLD, 820).at(0, 170),
                          member="choiceArea").at(150, -20)
            content += [cover.play("cross", motion.fade_out(0, 0.6)), group(member="Cloud")]
            timelines = {"cross": Timeline(duration=0.6)}
        game(machine, *board.game, board.title, board.advice, *content, timelines=timelines)
