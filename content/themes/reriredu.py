"""Election Night (Reriredu): back Quennel or Borsk before the free spins, watch the votes fly into the ballot box
beside the reels under the backed candidate's big wild, and win the round's pay again when your candidate wins."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.colors import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table, scatter_note
from content.reels.symbols import Looks

MACHINE = BY_KEY["Reriredu"]
looks = Looks(MACHINE)
WIDTH, HEIGHT = MACHINE.cell_size
# The candidates: Borsk's votes are the best symbol, Quennel's the second.
BORSK, QUENNEL = 0, 1
BORSK_COLOR, QUENNEL_COLOR = RED, BLUE
BORSK_GLYPH, QUENNEL_GLYPH = MACHINE.pay_glyphs[BORSK], MACHINE.pay_glyphs[QUENNEL]


BOX = 96  # The ballot box's width.
# Its word, which a 4:3 window, drawing the box at some 0.8 of its size, still shows at 14 pixels.
VOTES_SIZE = 17


def ballot_box():
    """The ballot box beside the reels: it comes in with the choice ("show"), swallows votes ("collect..."), grows at
    the third and fifth round with votes, and leaves with the result ("removeAll")."""
    width, height = frame_size(MACHINE)
    box = group(sprite(art.medal(BOX, BOX, MACHINE.palette.dark, GOLD)), icon("🗳️", 62).at(0, 5),
                label("VOTES", VOTES_SIZE, CREAM).at(0, -37), name="ballot_box", visible=False)
    box.play("show", motion.shown(), motion.pop_in(0, 0.4))
    box.play("removeAll", motion.pop_out(0, 0.4))
    for level in range(3):
        size = 1 + 0.12 * level
        box.play(f"collect{level}_{level}", motion.shown(), scale=[(0, size), (0.3, size * 1.12), (0.7, size)])
        if level:
            box.play(f"collect{level}", motion.shown(), scale=[(0, size - 0.12), (0.4, size * 1.2), (0.8, size)])
    # Over the frame's top, clear of the title: the box on the left, its count on the right. The box stands low
    # enough that the bar over the widest window leaves its rim whole.
    top = REELS_Y + height / 2 + 12
    x = -width / 2 + 150
    return [box.at(x, top), group(member="voteFlyNode").at(x, top),
            group(member="voteNumNode").at(width / 2 - 100, top)]


def vote():
    """A vote flying to the box: Quennel's blue ("actionframe"), Borsk's red ("actionframe2")."""
    for_quennel = sprite(art.layered(90, 90, art.medal(90, 90, QUENNEL_COLOR, CREAM), (art.emoji(56, 56, "🗳️"), 0, 0)),
                         visible=False)
    for_borsk = sprite(art.layered(90, 90, art.medal(90, 90, BORSK_COLOR, CREAM), (art.emoji(56, 56, "🗳️"), 0, 0)),
                       visible=False)
    for_quennel.play("actionframe", motion.shown(), motion.pulse(0.4, 1.1, 3))
    for_borsk.play("actionframe2", motion.shown(), motion.pulse(0.4, 1.1, 3))
    looks.symbol("Socre_%s_10", group(for_quennel, for_borsk), timelines={"actionframe": 1.2, "actionframe2": 1.2,
                                                                           "idleframe": 0})


def big_wilds():
    """The big wild over the fixed reel wears the backed candidate's face: Quennel's, or Borsk's ("_1")."""
    for name, glyph, color in (("Score_%s_Big_Wild", QUENNEL_GLYPH, QUENNEL_COLOR),
                               ("Score_%s_Big_Wild_1", BORSK_GLYPH, BORSK_COLOR)):
        picture = looks.tall_wild(color, glyph=glyph)
        wild = sprite(picture)
        wild.play("actionframe", motion.pulse(0.6, 1.05, 2))
        wild.play("actionframe2", motion.shake(0.5, 6))
        # It stands on the foot of its reel.
        looks.symbol(name, wild, at=(0, picture.size[1] / 2),
                     timelines={"wait": 0, "idleframe": 0, "actionframe": 1.2, "actionframe2": 0.5})


def candidate(member, glyph, name, color, slogan):
    card = sprite(art.layered(330, 420, art.panel(330, 420, MACHINE.palette), (art.emoji(210, 210, glyph), 0, 50),
                              (art.words(290, 58, name, color), 0, -110), (art.words(290, 34, slogan, CREAM), 0, -168)),
                  member=member)
    card.play("xing", motion.pop_in(0, 0.4), motion.pulse(0.5, 1.06, 2))
    return card


def choice():
    cards = row(candidate("touch_node_1", QUENNEL_GLYPH, "QUENNEL", QUENNEL_COLOR, "STEADY HANDS"),
                candidate("touch_node_2", BORSK_GLYPH, "BORSK", BORSK_COLOR, "BOLD CHANGE"), spacing=110)
    content = group(heading("BACK YOUR CANDIDATE", 54).at(0, 270), cards.at(0, -10),
                    text("Win the election and the free spins pay twice.", 26, CREAM, width=640).at(0, -255),
                    member="first_node")
    overlay("RerireduChoiceLayer", content, cls="choice_layer", widest=1370, timelines={"xing": 1.0})


def vote_count():
    """The count under the box: Quennel's votes and Borsk's."""
    plate = group(sprite(art.panel(184, 66, MACHINE.palette, 20, 4)),
                  phrase(icon(QUENNEL_GLYPH, 32), label("0", 28, QUENNEL_COLOR, 40, member="QuennelVote"),
                         label(":", 28, CREAM),
                         label("0", 28, BORSK_COLOR, 40, member="BorskVote"), icon(BORSK_GLYPH, 32), spacing=4))
    plate.play("show", motion.pop_in(0, 0.3)).play("hide", motion.pop_out(0, 0.2))
    layout("RichVoteCount", layer(plate, cls="RichVoteCount"), {"show": 0.3, "hide": 0.2})


def result(name, glyph, winner, color):
    rays = sprite(art.rays(520, 520, GOLD, 14), blend="add").play("start", motion.turn(7, 120))
    counts = row(column(label("QUENNEL", 26, QUENNEL_COLOR), label("0", 48, CREAM, 150, member="quennelVote"),
                        spacing=4),
                 column(label("BORSK", 26, BORSK_COLOR), label("0", 48, CREAM, 150, member="borskVote"), spacing=4),
                 spacing=160)
    # A tie shows Quennel's picture under a title that names no winner.
    titles = group(heading(f"{winner} WINS!", 56, color, member="winner_title"),
                   heading("IT'S A TIE!", 56, GOLD, member="tie_title", visible=False))
    content = group(rays, icon(glyph, 230).at(0, 70), titles.at(0, 240), counts.at(0, -120), member="first_node")
    overlay(name, content, cls="win_layer", widest=1370, opening="start", timelines={"start": 0.5})


def result_banner():
    """The verdict under the result: the backed candidate won ("time", the round pays again), or not ("time2").
    The won verdict's two lines stand clear of the bar under the widest window."""
    won = column(heading("YOUR CANDIDATE WON!", 44, GOLD), text("The free spins' win is paid once more.", 26),
                 spacing=6, visible=False).at(0, -220)
    lost = group(heading("BETTER LUCK NEXT ELECTION", 40, BLUE), visible=False).at(0, -260)
    won.play("time", motion.shown(), motion.pop_in(0.2, 0.4), motion.pulse(1.6, 1.08, 3))
    lost.play("time2", motion.shown(), motion.pop_in(0.2, 0.4))
    holder = group(label("", 30, member="candidateWin"), won, lost)
    layout("RichWinPromt", layer(holder.pin(), cls="winPromt"), {"time": 5.0, "time2": 5.8})


machine_screen(MACHINE, extras=ballot_box(),
               timelines={"show": 0.4, "removeAll": 0.4, "collect0_0": 0.7, "collect1": 0.8, "collect1_1": 0.7,
                          "collect2": 0.8, "collect2_2": 0.7})
with MACHINE.folder():
    vote()
    big_wilds()
choice()
vote_count()
result("RichWinBoy", QUENNEL_GLYPH, "QUENNEL", QUENNEL_COLOR)
result("RichWinGril", BORSK_GLYPH, "BORSK", BORSK_COLOR)
result_banner()
pay_table(MACHINE, [
    (looks.pay(BORSK), "Votes fly into the ballot box; when your candidate wins the election, the round's win is "
                       "paid once more."),
], free_spins=[
    scatter_note(looks),
    (looks.scatter(), "The spin that wins them asks you to back Quennel or Borsk. The free spins play under your "
                      "candidate's big wild, which holds one reel wild all round."),
])
looks.standing("Score_%s_Big_Wild_2", looks.tall_wild(PINK))
