"""What a quest shows on its level's machine: the task panel, the level's introduction and its end."""

from content.kit import *

from .pictures import TRAIL, TUBE

PRESSED = "clickBtn"
PANEL = (300, 236)
ROW_HEIGHT = 64
FOLD = -(PANEL[0] - 34)


def task_row(number):
    """Each part of a row starts hidden; the panel shows the rows its level needs."""
    tube_x, words_x, count_x = -126, -22, 98
    return group(
        # Code hangs the bar on the holder's origin, the bottom of the tube.
        group(sprite(art.well(TUBE[0] + 8, TUBE[1] + 8, TRAIL, 9)).at(0, TUBE[1] / 2), member=f"progress{number}",
              extent=TUBE).at(tube_x, -TUBE[1] / 2),
        sprite(art.card(176, 54, TRAIL, 14), member=f"word_bg{number}").at(words_x, 0),
        label("", 18, CREAM, 150, member=f"task_desc{number}").at(words_x, 0),
        sprite(art.well(80, 38, TRAIL, 18), member=f"num_bg{number}").at(count_x, 0),
        label("", 22, GOLD, 70, member=f"task_num{number}").at(count_x, 0),
        sprite(art.mark(34, 34, "check", GREEN), member=f"finish{number}").at(count_x, 0),
        extent=(PANEL[0] - 20, ROW_HEIGHT))


def task_panel():
    rows = column([task_row(number) for number in (1, 2, 3)], spacing=6)
    tab = menu(hit_box((40, 120), sprite(art.button(40, 120, ORANGE, 16)), icon("🗺️", 28).at(0, 30),
                       label("QUEST", 16, width=110, rotation=90).at(0, -18), callback=PRESSED).at(PANEL[0] / 2 + 2, 0))
    panel = group(sprite(art.panel(*PANEL, TRAIL, 22, 4)), label("QUEST TASKS", 22, GOLD, 220).at(0, PANEL[1] / 2 - 20),
                  rows.at(0, -14), tab)
    panel.play("close", motion.slide_out(FOLD, 0, time=0.25)).play("open", motion.slide_in(FOLD, 0, time=0.25))
    # The origin is the panel's top-left corner, in the machine's top-left corner.
    layout("Orchard_QuestShowNode", group(panel.at(PANEL[0] / 2, -PANEL[1] / 2), cls="QuestShowNode"),
           {"open": 0.25, "close": 0.25})


def task_effect():
    sparkle = sprite(art.glow(90, 90, GOLD), blend="add", opacity=0).play("show", motion.flash(0.5))
    layout("Orchard_Quest_effect", group(sparkle.at(0, TUBE[1] / 2)), {"show": 0.5})


def introduction():
    tasks = column([label("", 26, CREAM, 560, member=f"describe{index}") for index in range(3)], spacing=10)
    body = [sprite(art.blank(150, 150), member="levelIcon"), label("", 30, GOLD, 740, member="levelDesc"),
            boxed(label("YOUR TASKS", 24, GOLD), tasks, palette=TRAIL, size=(620, 170)),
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
