"""The daily tasks, and the lobby's remind boxes."""

from content.kit import *

# The list shows all six tasks at once, each row whole: a row cut at the list's foot reads as a fault.
ROW = (820, 62)
LIST = (ROW[0], 6 * ROW[1] + 5)
BAR = (400, 34)

for name, glyph in dict(times="🌟", spin="🎰", bigwin="💰", freespin="🔄", collect="⏰", purchase="🛒", rank="🏆").items():
    art.emoji(60, 60, glyph).named(f"Orchard_Task_{name}.png")
art.bar(BAR[0] - 8, BAR[1] - 8, GREEN).named("Orchard_Task_progress.png")


def task_icon():
    return sprite("Orchard_Task_times.png", member="task_icon", extent=(60, 60))


layout("Orchard_TaskCell", group(
    sprite(art.card(ROW[0] - 8, ROW[1] - 6, ROYAL)), group(task_icon(), scale=0.8).at(-360, 0),
    text("", 26, WHITE, member="task_description", align="left").at(-315, 0),
    text("", 26, WHITE, member="task_num").at(170, 0),
    sprite(art.well(170, 42, ROYAL, 21), sprite(art.coin(32, 32)).at(-64, 0),
           label("", 24, GOLD, 116, member="coin_num").at(16, 0), member="coin_bg").at(312, 0),
    sprite(art.layered(46, 46, art.medal(46, 46, GREEN), art.mark(26, 26, "check")), member="task_completed").at(312, 0),
    cls="TaskCell", size=ROW))

special = row(
    icon("🌟", 76),
    column(label("COMPLETE 5 DAILY CHALLENGES", 24),
           group(sprite(art.well(*BAR, ROYAL, BAR[1] / 2)), group(member="node_progress").at(4 - BAR[0] / 2, 0),
                 label("", 24, member="special_task"), extent=BAR), spacing=8),
    amount("special_reward", size=32, width=240))
rows = Node("scroll", size=LIST, direction="vertical", member="scrollview").at(-LIST[0] / 2, -LIST[1] / 2)
popup("Orchard_TaskLayer", cls="TaskLayer", title="DAILY CHALLENGES", spacing=12,
      close=menu(close_button("button"), member="close"),
      body=[boxed(special, palette=SUNSET, size=(ROW[0] - 8, 104)), group(rows, extent=LIST),
            row(text("New challenges in", 24), text("", 26, GOLD, 120, 1, member="task_time"), spacing=8)])

# Screens put the toast at or above their top edge, and it drops in: a strip of one line that rests in the gap
# between the lobby's bar and its tiles, clear of the bar's rim above and the tiles' frames below, so that it covers
# neither a tile nor a button. On a machine the code rests its holder across the bar's rim, off the reels' symbols; it
# is slim, so that there it hangs clear of the banner of a title that stands close under the bar, as titles do on a
# wide window, and no wider than the title, so that the pools beside it stay in sight. It drops only a little way
# (`TaskTip::kStartBelow` and `kDrop` count on these figures), fading in and out where it rests, so that on a machine,
# where it is drawn above the top bar, it never passes over the balances and the bar's buttons. The task reads from
# the left, shrunk to fit its room (the code sets its width, which holds the longest task unshrunk: shrunk, it came
# down to 13.6 pixels), and its reward at the right, in from the rounded end so that its figures clear the rim.
TOAST = (450, 20)
toast = group(sprite(art.panel(*TOAST, FOREST, TOAST[1] / 2, 3)), group(task_icon(), scale=0.32).at(-TOAST[0] / 2 + 28, 0),
              text("", 16, WHITE, member="task_description", align="left").at(-TOAST[0] / 2 + 48, 0),
              sprite(art.coin(18, 18)).at(TOAST[0] / 2 - 108, 0),
              label("", 16, GOLD, 104, member="coin_num", align="right").at(TOAST[0] / 2 - 18, 0))
toast.at(0, -75 - TOAST[1] / 2).play("start", motion.slide_in(0, 2), motion.fade_in(0, 0.25), motion.slide_out(0, 2, 2.4),
                     motion.fade_out(2.45, 0.25))
layout("Orchard_TaskTip", group(group(toast, member="strip"), cls="TaskTip"), {"start": Timeline(calls={2.7: "callback"})},
       "start")


def bubble(name, content, below=False, shift=0, beside=0, low=0, drop=0):
    """Its tail points at the origin; the panel goes `shift` to the right of it, for buttons at the screen's edge.
    A bubble `beside` its button, that many points wide, stands to the right of the origin, level with it. A `low`
    bubble, that many points wide, is one line close over its button, so that it stays under the titles of the
    tiles above the bar; one whose origin the lobby sets `drop` points higher than the others' stands that much
    lower on it, as low as they do."""
    side = -1 if below else 1
    if beside:
        tail = sprite(art.pointer(30, 26, GOLD), rotation=90).at(12, 0)
        panel = sprite(art.panel(beside, 80, OCEAN, 22, 3), content).at(20 + beside / 2, 0)
    elif low:
        # The tail's tip dips onto the button's rim, so that the panel stays in the gap between the bar and the
        # tiles, clear of the tiles' frames and titles.
        tail = sprite(art.pointer(26, 22, GOLD)).at(0, -drop)
        panel = sprite(art.panel(low, LOW_HEIGHT, OCEAN, 16, 3), content).at(shift, LOW_LIFT + LOW_HEIGHT / 2 - drop)
    else:
        tail = sprite(art.pointer(30, 26, GOLD), rotation=180 if below else 0).at(0, side * 12)
        panel = sprite(art.panel(230, 80, OCEAN, 22, 3), content).at(shift, side * 60)
    node = group(tail, panel, visible=False)
    return node.play(name, motion.shown(), motion.pop_in()).play(f"{name}2", motion.shown(), motion.pop_out())


REMINDERS = dict(bonus_wheel="Spin the\nbonus wheel!", hourly_bonus="Your bonus\nis ready!",
                 facebook="Connect for\nfree coins!", tournament="A prize is\nwaiting!", task="Daily challenges\nare open!",
                 scratch_card="Scratch\na card!", piggy="Your piggy\nbank is full!", inbox="You have\nmail!")
# The social button is the lobby's leftmost, 60 points from the edge.
EDGE_SHIFTS = dict(facebook=80)
# The lobby raises the social button's bubble 20 points more than the bar's others; at their height it stays under the
# first tile, where 20 points higher it would stand on the tile's corner. The piggy bank's it sets a third of the 70
# point disc below the disc's middle, where the others stand on their top rim: that bubble is lifted by the difference,
# so that it rises over the disc as theirs do rather than covering it and its name. That third is not scaled with the
# bar, and the bubble is: a few points more keep it clear of the disc on the narrowest window too.
DISC = 70
DROPS = dict(facebook=20, piggy=-(DISC / 2 + DISC / 3 + 6))
# The scratch cards' button stands above the carousel, close under the top bar, which a bubble above it would meet;
# on its right there is room before the first tile.
BESIDE = dict(scratch_card=140)
# The bar's own buttons, whose bubbles rise towards the tiles' titles.
LOW = {"hourly_bonus", "facebook", "tournament", "task", "piggy", "inbox"}
LOW_HEIGHT, LOW_TEXT, LOW_LIFT = 36, 20, 6


def reminder(name, words):
    if name in LOW:
        line = words.replace("\n", " ")
        width = fonts.text_width(line, LOW_TEXT) + 36
        return bubble(name, label(line, LOW_TEXT, width=width - 20), shift=EDGE_SHIFTS.get(name, 0), low=width,
                      drop=DROPS.get(name, 0))
    return bubble(name, label(words, 24, width=BESIDE.get(name, 230) - 24), shift=EDGE_SHIFTS.get(name, 0),
                  beside=BESIDE.get(name, 0))


layout("Orchard_RemindBoxNode", group(
    [reminder(name, words) for name, words in REMINDERS.items()],
    bubble("add_coin", row(sprite(art.coin(36, 36)), label("", 30, GOLD, 160, member="add_coin"), spacing=4), below=True),
    cls="RemindBoxNode"))
