"""Bargain Bazaar (Taobao): the scatter's wild that flies out and stays with its score, and the seven boxes of the
pick bonus with their banner, the shopkeeper and the rules shown as the game opens."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["Taobao"]
looks = Looks(MACHINE)

BOX = 150
# The game lays every box at the board's lower-left corner: a box's layout stands its art at its own place on the
# 1370 x 768 board, so the seven touch sprites stand apart.
CORNER = (685, 384)
BOX_PLACES = [((index - 3) * 172, -70) for index in range(7)]
OPEN, REVEAL = "actionframe0", "actionframe2"


def special_wild():
    """The wild that a scatter sends out, and that stays where it lands with its score ("0.5M": half a total bet)."""
    side = min(looks.cell)
    score = label("", round(side * painters.BAND_HEIGHT * 0.8), GOLD, width=round(side * 0.8), tag=2).at(
        0, looks.height * (0.5 - painters.BAND_MIDDLE))
    score.play("actionframe1", motion.pop_in(0.2, 0.3))
    looks.symbol("Socre_%s_Special", looks.wild(ORANGE, ""), score,
                 timelines={"actionframe1": 0.6, "actionframe2": 0.6})


def box(number, place):
    x, y = CORNER[0] + place[0], CORNER[1] + place[1]
    cover = sprite(art.card(BOX, BOX + 20, MACHINE.palette), icon("📦", 100))
    cover.play([OPEN, REVEAL], motion.flip_away())
    faces = [sprite(art.well(BOX, BOX + 20, MACHINE.palette),
                    label("0", 64, color, BOX - 24, member=member), visible=False).play(timeline, motion.flip_up())
             for member, color, timeline in (("label_score", GOLD, OPEN), ("label_score_hui", SILVER, REVEAL))]
    tags = [sprite(art.ribbon(BOX + 30, 44, RED), label("SOLD!", 26, WHITE, BOX), member=f"lianzi{side}",
                   visible=False).at(0, (BOX / 2 + 10) * (1 if side == 1 else -1))
            for side in (1, 2)]
    item = group(sprite(art.blank(BOX, BOX + 20), member="touch_sprite"), cover, faces, tags).at(x, y)
    layout(f"TaobaoBonusGame{number}", layer(item, cls="taobao_bonus_reward", size=(0, 0)), {OPEN: 1.0, REVEAL: 1.0})


def banner():
    """The sale's banner over the boxes, which the opened box's tags stand in for while they show."""
    ribbon = sprite(art.ribbon(1180, 70, RED), label("BIG SALE  ·  OPEN 3 BOXES", 36, CREAM, 1100),
                    member="touch_sprite")
    hidden = [label("", 20, member=member, visible=False) for member in ("label_score", "label_score_hui")]
    tags = [group(member=f"lianzi{side}", visible=False) for side in (1, 2)]
    layout("TaobaoBonusGameLianzi", layer(group(ribbon, hidden, tags).at(CORNER[0], CORNER[1] + 70),
                                          cls="taobao_bonus_reward", size=(0, 0)))


def shopkeeper():
    figure = icon("🧑‍💼", 170)
    figure.play("actionframe", motion.bob(1.6, 8)).play("actionframe2", motion.pulse(0.5, 1.2, beats=3))
    layout("TaobaoBonusGameRen", group(figure, cls="special_symbol"), {"actionframe": 1.6, "actionframe2": 1.5})


def description():
    card = group(sprite(art.panel(760, 220, MACHINE.palette)),
                 heading("THE BARGAIN BOXES", 44, GOLD, 700).at(0, 50),
                 label("Open 3 of the 7 boxes: their numbers add up, times your total bet.", 28, CREAM, 700).at(0, -30),
                 cls="special_symbol", visible=False)
    card.play("actionframe1", motion.shown(), motion.pop_in(0, 0.3), motion.pop_out(3.5, 0.3),
              visible=[(0, True), (3.8, False)])
    layout("TaobaoBonusGameDes", card, {"actionframe1": 3.8})


def bonus_game():
    for number, place in enumerate(BOX_PLACES, 1):
        box(number, place)
    banner()
    shopkeeper()
    description()
    figures = [column(label(caption, 26), amount(member, size=36, width=230, symbol=None), spacing=4)
               for caption, member in (("TOTAL BET", "bonus_bet"), ("MULTIPLIER", "bonus_multy"), ("WIN", "bonus_win"),
                                       ("PICKS LEFT", "bonus_step"))]
    board = group(heading("BARGAIN BOXES", 56, GOLD, 700).at(0, 300),
                  row(figures, spacing=30).at(0, -270),
                  group(member="taobao_ren").at(-560, 150),
                  group(member="taobao_lianzi").at(0, 0),
                  group(member="bonus_game_des").at(0, 40),
                  group(member="touch_node"),
                  group(member="node_particle"),
                  sprite(art.blank(1300, 420), member="clipnode_stencil").at(0, -20),
                  member="scale_node")
    screen("TaobaoBonusGame", board, cls="taobao_bonus_game", palette=MACHINE.palette,
           scenery=machine_scenery(MACHINE))


special_wild()
with MACHINE.folder():
    bonus_game()
pay_table(MACHINE, [
    (looks.scatter(), "A scatter turns its reel or its row wild. Each new wild carries 0.5M or 1.0M, paid at once: "
                      "1.0M is your total bet."),
    (looks.bonus(), "Three bonus symbols on a line start the bonus game, BARGAIN BOXES: seven boxes hide 1 "
                    "to 7, and the third one opened ends it, paying their sum times your bet."),
])
