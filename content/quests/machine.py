"""What a quest shows on its level's machine: the task panel, the level's introduction and its end."""

from content.kit import *

from .pictures import TRAIL, TUBE, TUBE_RIM, bookmark, signboard, tube_glass

PRESSED = "clickBtn"
# Slim, to stay in the margin left of the jackpots and the reels: the rows stand one above another and each row puts
# its description over its tube and count. The screen shrinks it further where a narrow window leaves less room: a
# 4:3 window shows it at some 0.59 of its size, so its words are lettered at LETTERS, which reads at 14 pixels there
# (at 22 they came down to 13), and a description that one line of the row cannot hold breaks onto a second.
PANEL = (186, 438)
LETTERS = 25
TAB = (28, 120)
TAB_FROM_TOP = 100  # The middle of the tab, below the panel's upper edge: clear of the heading.
ROW = (144, 124)
WORDS = (144, 62)  # Two lines of the description.
HEADING_MARGIN = 16
# Folded, only the tab stays in view, whole, where the panel's left edge stood: the panel's face and words fade as
# it slides, so that no strip of them shows beside the tab at the window's edge.
FOLD = -(PANEL[0] - TAB[0] - 4)


def task_row(number):
    """Each part of a row starts hidden; the panel shows the rows its level needs."""
    words_y = ROW[1] / 2 - WORDS[1] / 2
    glass = (TUBE[0] + 2 * TUBE_RIM, TUBE[1] + 2 * TUBE_RIM)
    meter_y = words_y - WORDS[1] / 2 - 4 - glass[1] / 2
    tube_x, count_x = -48, 22
    return group(
        sprite(art.card(*WORDS, TRAIL, 14), member=f"word_bg{number}").at(0, words_y),
        # The code breaks the description's lines at the label's width.
        label("", LETTERS, CREAM, WORDS[0] - 8, member=f"task_desc{number}").at(0, words_y),
        # Code hangs the bar on the holder's origin, the bottom of the tube.
        group(sprite(tube_glass(*glass)).at(0, TUBE[1] / 2), member=f"progress{number}",
              extent=TUBE).at(tube_x, meter_y - TUBE[1] / 2),
        # Wide enough for a hard level's count, "80/80", unshrunk.
        sprite(art.well(92, 40, TRAIL, 18), member=f"num_bg{number}").at(count_x, meter_y),
        label("", 26, GOLD, 84, member=f"task_num{number}").at(count_x, meter_y),
        sprite(art.mark(34, 34, "check", GREEN), member=f"finish{number}").at(count_x, meter_y),
        extent=ROW)


def task_panel():
    rows = column([task_row(number) for number in (1, 2, 3)], spacing=6)
    # The tab lies inside the panel's right edge, so that the open panel reaches no further than its face.
    content_x = -TAB[0] / 2 - 2
    # High on the panel's edge, where it stands on the face however few rows the level has.
    tab = menu(hit_box(TAB, sprite(bookmark(*TAB)), icon("🧭", 20).at(0, 40),
                       label("QUEST", LETTERS, width=110, rotation=90).at(0, -10), callback=PRESSED)
               .at(PANEL[0] / 2 - TAB[0] / 2 - 4, PANEL[1] / 2 - TAB_FROM_TOP))
    # The screen fits the panel into its margin by this face's size; the code ends the face below the last row that
    # has a task.
    face = nine_slice(art.panel(*PANEL, TRAIL, 22, 4), PANEL, member="panel_face")
    # Over the rows and the tab, clear of the rounded border: the whole width of the face holds it unshrunk.
    heading = label("QUEST TASKS", LETTERS, GOLD, PANEL[0] - HEADING_MARGIN).at(0, PANEL[1] / 2 - 22)
    for part in (face, heading, rows):
        part.play("close", motion.fade_out(time=0.25)).play("open", motion.fade_in(time=0.25))
    panel = group(face, heading, rows.at(content_x, -14), tab)
    panel.play("close", motion.slide_out(FOLD, 0, time=0.25)).play("open", motion.slide_in(FOLD, 0, time=0.25))
    # The origin is the panel's top-left corner, in the machine's top-left corner.
    layout("Orchard_QuestShowNode", group(panel.at(PANEL[0] / 2, -PANEL[1] / 2), cls="QuestShowNode"),
           {"open": 0.25, "close": 0.25})


def task_effect():
    sparkle = sprite(art.glow(90, 90, GOLD), blend="add", opacity=0).play("show", motion.flash(0.5))
    layout("Orchard_Quest_effect", group(sparkle.at(0, TUBE[1] / 2)), {"show": 0.5})


BOARD = (620, 170)


def task_board(tasks):
    """The level's tasks on a signboard of the trail under a gold heading, between the compass that sets out on it and
    the trophy at its end, so that the board reads as a list however few tasks the level has."""
    ends = [icon(glyph, 84).at(side * (BOARD[0] / 2 - 66), -6) for side, glyph in ((-1, "🧭"), (1, "🏆"))]
    return group(sprite(signboard(*BOARD)), *ends,
                 column(label("YOUR TASKS", 24, GOLD), tasks, spacing=10), extent=BOARD)


def introduction():
    tasks = column([label("", 26, CREAM, 420, member=f"describe{index}") for index in range(3)], spacing=10)
    body = [sprite(art.blank(150, 150), member="levelIcon"), label("", 30, GOLD, 740, member="levelDesc"),
            task_board(tasks),
            menu(button("LET'S GO!", PRESSED, 1), member="menu_play")]
    popup("Orchard_QuestTaskShow", cls="QuestTaskShow", title="QUEST LEVEL", palette=TRAIL, ribbon=ORANGE, body=body,
          close=menu(close_button(PRESSED, 0), member="menu_close"), timelines={"IN2": 0.3})


def level_done():
    body = [prize(art.blank(150, 150), 170).add(sprite(art.blank(150, 150), member="levelIcon")),
            label("", 34, GOLD, 640, member="levelDesc"),
            text("Collect your reward on the quest map.", 26, width=560),
            menu(button("COLLECT ON THE MAP", PRESSED, 1), member="menu_continue")]
    popup("Orchard_QuestTaskCompleted", cls="QuestTaskCompleted", title="LEVEL COMPLETE!", palette=TRAIL, ribbon=GREEN,
          body=body, close=menu(close_button(PRESSED, 0), member="menu_close"))


task_panel()
task_effect()
introduction()
level_done()
