"""What a tournament shows on a machine: its side panel, and the tips."""

from content.kit import *
from content.tables.contests import ROOMS, TOURNAMENTS
from content.machine.bars import TOURNAMENT_BOX
from content.tables.lobby import TILES

BRACKETS = ["1st", "2nd", "3rd", "4 - 5", "6 - 10", "11 - 25", "26 - 50"]
HEIGHT = 484
TOP = HEIGHT / 2
ICON = (112, 82)

RANK_ROW = (290, 90)
ROBOT_ROW = art.well(*RANK_ROW, ROYAL).named("Orchard_tournament_rank_bg1.png")
art.card(*RANK_ROW, FOREST).named("Orchard_tournament_rank_bg2.png")
art.layered(*ICON, art.box(*ICON, INK, 16, 0.7), art.emoji(44, 44, "⏳")).named("Orchard_tournament_icon_zhezhao.png")
art.layered(*ICON, art.box(*ICON, INK, 16, 0.6), art.emoji(44, 44, "🔒")).named("Orchard_tournament_icon_lock.png")
# A room's name is lettered at 18 points, which a 4:3 window shows at 12 pixels where it draws the panel smaller: on
# two lines under the mascot, split where the longer line is shortest: at that size few names fit the icon's width.
NAME_SIZE = 18


def room_name(title):
    words = title.split()
    if len(words) < 2:
        return title
    width = paint.typeface(NAME_SIZE).getlength
    lines = min(([" ".join(words[:cut]), " ".join(words[cut:])] for cut in range(1, len(words))),
                key=lambda pair: max(map(width, pair)))
    return "\n".join(lines)


for machine, *_ in TILES[1:1 + ROOMS * len(TOURNAMENTS)]:
    art.layered(*ICON, art.card(*ICON, machine.palette), (art.emoji(34, 34, machine.mascot), 0, 20),
                (art.words(ICON[0] - 8, 40, room_name(machine.title), WHITE, NAME_SIZE), 0, -19)).named(
        f"Orchard_tournament_icon_{machine.key}.png")
for number, glyph in {1: "🔔", 2: "🔕"}.items():
    for state, color in dict(up=BLUE, down=darker(BLUE)).items():
        art.layered(52, 52, art.button(52, 52, color), art.emoji(32, 32, glyph)).named(
            f"notification{number}_{state}.png")


def tab_face(caption, color):
    return art.layered(138, 50, art.button(138, 50, color), (art.words(104, 28, caption, WHITE), 0, 2))


tab_face("ROOMS", darker(SILVER)).named("Orchard_tournament_menu_disabled.png")


def rank_row(index):
    """The code shrinks a score by its length, to under a third for the longest: it is drawn large enough that a
    score of hundreds of billions still reads at 12 pixels where a narrow window shows the panel smaller, and the row
    is tall enough that a short one, unshrunk, stands under the name."""
    return group(sprite(ROBOT_ROW, member=f"spr_player{index}"),
                 label("", 32, GOLD, 56, member=f"lab_rank{index}", align="left").at(-134, 0),
                 # The place's suffix reads at 15 pixels where a narrow window shows the panel at some 0.73.
                 label("", 21, GOLD, member=f"lab_th{index}", align="left").at(-100, 6),
                 text("", 19, width=170, lines=1, member=f"lab_name{index}", align="left").at(-40, 30),
                 label("", 56, width=620, member=f"lab_playwin{index}", align="left").at(-40, -14), extent=RANK_ROW)


def prize_row(index):
    """A bracket and its prize, whose figure ends well inside the list's border: a long one shrinks to fit."""
    return group(label(BRACKETS[index], 22, align="left").at(-124, 0), sprite(art.coin(24, 24), member=f"spr_coin{index}"),
                 label("", 40, GOLD, 190, member=f"lab_list{index}", align="right").at(118, 0), extent=(260, 44))


# The panel's width, and the tabs' beside it: a tab stands clear of the panel's edge and of the close button on its
# corner.
PANEL_WIDTH, TAB_WIDTH, TAB_GAP = 324, 310, 20


def tab(name, title, content):
    """Slides out from behind the panel, and stands beside it, as tall as it. Its content stands a clear gap under
    its title and well above its foot, clear of its border and of the stars on its corners: the rooms' grid is as
    tall as the room between them allows."""
    leaf = group(sprite(art.panel(TAB_WIDTH, HEIGHT, OCEAN, 22, 4)), label(title, 28, GOLD).at(0, TOP - 29),
                 content.at(4, -24), visible=False).at(PANEL_WIDTH / 2 + TAB_GAP + TAB_WIDTH / 2, 0)
    leaf.play(f"{name}push", motion.shown(), motion.slide_in(-300, 0, time=0.2))
    return leaf.play(f"{name}pull", motion.slide_out(-300, 0, time=0.2), visible=[(0, True), (0.2, False)])


panel = group(
    tab("prize", "PRIZES", column([prize_row(index) for index in range(len(BRACKETS))], spacing=2)),
    tab("room", "CHANGE ROOM", group(
        grid([sprite(art.blank(*ICON), member=f"spr_icon{index}") for index in range(8)], 2, spacing=5),
        # Over the grid's lower half, which the code shows only while no room stands there.
        column(icon("🏆", 56), text("Spins in every room of this tournament climb the same board.", 21, width=250),
               spacing=6, member="node_room_note", visible=False).at(0, -ICON[1] + 10))),
    sprite(art.panel(PANEL_WIDTH, HEIGHT, ROYAL, 22, 4)),
    label("PRIZE POOL", 22).at(0, TOP - 33), amount("lab_prizepool", size=34, width=290).at(0, TOP - 91),
    column([rank_row(index) for index in range(3)], spacing=4).at(0, TOP - 264),
    sprite(tab_face("PRIZES", ORANGE), member="spr_prize").at(-74, TOP - 432),
    sprite(tab_face("ROOMS", BLUE), member="spr_change").at(74, TOP - 432),
    menu(Node("button", picture="notification1_up.png", callback="onPress", tag=4).at(-126, TOP - 33),
         member="menu_notification"),
    menu(round_button("🏆", "onPress", 1, BLUE, 52).at(96, TOP - 33), close_button("onPress", 3, size=48).at(150, TOP - 13),
         member="menu"), visible=False)
panel.play(["pull", "prizepush", "prizepull", "roompush", "roompull"], motion.shown())
panel.play("pull", motion.slide_in(-80, 0, time=0.2), motion.fade_in())
# The origin is the bottom left corner of the machine's own tournament box; the panel's top stands a little under the
# box's, and it hangs from there.
layout("Orchard_TournamentGameNode",
       group(panel.at(TOURNAMENT_BOX[0] + 6 + 162, TOURNAMENT_BOX[1] - 9 - TOP), cls="TournamentGameNode"),
       {"idle": 0})

# It covers the top of the machine's tournament box for a moment, edge to edge, where the box shows the place it
# betters: the time, the prize pool and the player's win stay in sight below it, and it hides neither the bar nor the
# reels. It names the best bracket the player has reached in this round, which the others may yet take back.
# The code puts its origin on the box's bottom left corner and gives it the box's scale.
# It is as tall as the place and the tournament's name, and ends over the time. Its heading is short enough to
# stand on one line as large as the box's captions, which a narrow window shows at 14 pixels: "BEST THIS ROUND" on
# two lines at 17 came down to 13 there, and on one it shrank to the box's width, under 10. It grows in and shrinks
# away whole: fading, its face stood half clear over the place and the name, which showed through it.
RECORD = (TOURNAMENT_BOX[0], 62)
record = group(sprite(art.panel(*RECORD, FOREST, 16, 3)), label("NEW BEST", 20, width=RECORD[0] - 14).at(0, 12),
               label("", 20, GOLD, RECORD[0] - 16, member="lab_rank").at(0, -15))
layout("Orchard_TournamentRecordRank",
       group(record.at(RECORD[0] / 2, TOURNAMENT_BOX[1] - RECORD[1] / 2).play("start", motion.grow_in(), motion.shrink_out(2.2)),
             cls="TournamentRecordRank"),
       {"start": Timeline(calls={2.4: "animaback"})}, "start")

popup("Orchard_TournamentTipLeave", cls="TournamentTipLeave", title="LEAVING SO SOON?", body=[
    row(icon("🏆", 84), label("YOU ARE", 36), label("", 64, GOLD, 150, member="lab_rank")),
    # The code words it again once the field has passed the player out of the prizes.
    text("Stay and hold your place to win", width=520, member="lab_tip"), amount("lab_win"),
    buttons("menu", "button", {0: "LEAVE", 1: "STAY"})])

popup("Orchard_TournamentTipNoRank", cls="TournamentTipNoRank", title="TOURNAMENT OVER", size=(680, 560), body=[
    row(label("YOU FINISHED", 32), label("", 48, GOLD, 140, member="lab_rank")),
    # The pool that the round ended on, where the machine's box beneath already counts the next round's.
    row(label("FINAL PRIZE POOL", 24), label("", 30, GOLD, 240, member="lab_prizepool")),
    boxed(text("Stock up to climb higher next time!", width=480), sprite(art.coin_pile(170, 90)), amount("labCoinNum")),
    gap(72)], spacing=14,
    extras=[menu(close_button("button", 1).at(324, 264),
                 button(label("", 36, width=200, member="labCost"), "button", 2).at(0, -212), member="menu_btn")])

held_spins = badge("lab_wheelnum", size=42).set(member="spr_multi").at(122, 30)
popup("Orchard_TournamentTipResult", cls="TournamentTipResult", title="YOU WON A PRIZE!", size=(700, 540), body=[
    prize("🏆", 140),
    group(label("", 72, GOLD, 110, member="lab_rank", align="right").at(-64, 0),
          label("", 36, GOLD, member="lab_th", align="left").at(-62, 14), label("PLACE", 44).at(76, -4), extent=(400, 80)),
    amount("lab_win"), gap(72)], spacing=14,
    extras=[menu(button("MULTIPLY", "button", 2, BLUE, (270, 72), [held_spins]).at(-150, -200),
                 button("COLLECT", "button", 1, GREEN, (270, 72)).at(150, -200),
                 close_button("button", 0, member="btn_close_item").at(334, 254), member="menu")])
