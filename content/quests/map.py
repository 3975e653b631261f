"""The quest map: a winding road over the hills, a stop for each level's machine with its reward coin beside it,
from the signpost at the start to the trophy at the end. Each quest's archive has its own map and tiles."""

from content.kit import *

from . import archive
from .documents import QUESTS
from .pictures import TRAIL, level_icon, level_title, level_title_at, signboard, trail_map

HEIGHT = 700
SPACING = 330
MARGIN = 300
TILE = (210, 250)
# The stops climb and dip along the road, inside the part of the screen that the map's view shows: the highest low
# enough that the marker bobbing over its tile and the hand over its waiting coin stay clear of the lottery's bar.
HEIGHTS = [300, 390, 250, 375, 290, 385, 260, 370]
COIN_OFFSET = (128, 102)
SPIN_UP, SPIN_DOWN, SPIN_OFF = "Quest_btn_spin_up.png", "Quest_btn_spin_down.png", "Quest_btn_spin_disabled.png"
# The map opens on the start of the road, and its first view shows whole stops only: each stop reaches from its
# tile's left edge, some 105 points left of it, to its coin's right edge, some 210 right, and the edge trees stand 76
# points in from the window's sides. Two stops stand clear of them on a window 1024 points across (4:3), and the
# third lies beyond the view up to 1370 (16:10 and 16:9); on the widest, 1835 (21:9), the fourth lies behind the
# trees. Past the first view the stops follow one another evenly, near enough that the view centred on the level to
# play shows the next level's board whole between the trees on a window of 1024, its coin behind them.
FIRST_STOPS = (MARGIN, 630, 1534, 1864)
# Past the last stop the road runs on to the grand prize. On the last level the map opens at its end, its edge on
# the window's: the prize and its caption stand clear of the trees there, which reach 76 points in from the edge.
FINISH = 190  # From the last stop to the grand prize.
END = 400  # From the last stop to the map's end.


def stops(count):
    places = [*FIRST_STOPS[:count], *(FIRST_STOPS[-1] + SPACING * (index + 1)
                                      for index in range(count - len(FIRST_STOPS)))]
    return [(x, HEIGHTS[index % len(HEIGHTS)]) for index, x in enumerate(places)]


def spin_face(color, caption="PLAY"):
    return art.layered(150, 54, art.button(150, 54, color), (art.words(110, 30, caption, WHITE), 0, 2))


with pack.folder("Common"):
    spin_face(GREEN).named(SPIN_UP)
    spin_face(darker(GREEN, 0.3)).named(SPIN_DOWN)
    spin_face(darker(SILVER, 0.3), "WAIT").named(SPIN_OFF)
    art.well(120, 120, TRAIL, 60).named("Quest_progress_bg.png")
    art.layered(112, 112, art.box(112, 112, TEAL, 56, 0.75)).named("Quest_progress.png")


def tile(key, number):
    """Locked until "LockToSpin"; "spin" while it is the level to play; "complete" once it is done."""
    width, height = TILE
    card = sprite(signboard(width, height))
    # Only the level to play glows; the others take no room beyond their boards.
    glow = sprite(art.frame(width + 18, height + 18, GOLD, 30, 6, 12), blend="add", opacity=0, visible=False)
    glow.play("spin", motion.shown(), motion.blink(1.2, 80, 255)).play("complete", motion.shown(False))
    glow.play("SpinToComplete", opacity=[(0, 255), (0.3, 0)], visible=[(0, True), (0.3, False)])
    medal_at, medal_size = (0, 26), 150
    medal = sprite(level_icon(key, medal_size)).at(*medal_at)
    medal.play("complete", opacity=[(0, 170)])
    # Its number on its corner, inside the board's edge, so that the stop takes no room beyond the board.
    stop = sprite(art.medal(46, 46, ORANGE, WHITE), label(str(number), 24, width=40)).at(-width / 2 + 23, height / 2 - 23)
    # A veil dims the locked stop, its picture still showing through, and its padlock stands beside the word under
    # the medal: the machine's name, over the veil, reads as clearly as on an open stop.
    name_x, name_y = level_title_at(medal_size)
    name = sprite(level_title(key, medal_size), name="locked_stop_name").at(medal_at[0] + name_x, medal_at[1] + name_y)
    locked = row(icon("🔒", 40, name="locked_stop_padlock"), label("LOCKED", 22, CREAM), spacing=6)
    lock = group(sprite(art.box(width - 8, height - 8, INK, 24, 0.55)), name, locked.at(0, -44))
    lock.play("spin", motion.shown(False)).play("complete", motion.shown(False))
    lock.play("LockToSpin", motion.pop_out(0, 0.4), visible=[(0, True), (0.4, False)])
    play_button = sprite(SPIN_UP, extent=(150, 54), member="sprSpin", visible=False).at(0, -height / 2 + 40)
    play_button.play("spin", motion.shown(), motion.pulse(1.2, 1.06)).play("complete", motion.shown(False))
    play_button.play("LockToSpin", motion.pop_in(0.4, 0.3), visible=[(0, False), (0.4, True)])
    play_button.play("SpinToComplete", motion.pop_out(0, 0.3), visible=[(0, True), (0.3, False)])
    lock.play("SpinToComplete", motion.shown(False))
    medal.play("SpinToComplete", opacity=[(0, 255), (1.0, 170)])
    done = sprite(art.medal(74, 74, GREEN, GOLD), sprite(art.mark(40, 40, "check", WHITE)), visible=False)
    done = done.at(width / 2 - 26, -height / 2 + 40)
    done.play("complete", motion.shown()).play("SpinToComplete", motion.pop_in(0.4, 0.4), visible=[(0, False), (0.4, True)])
    download = group(member="download", visible=False).at(0, 26)
    # The player's marker bobs over the level to play.
    here = group(sprite(art.glow(90, 90, GOLD), blend="add"), icon("📍", 64), visible=False,
                 name="quest_marker").at(0, height / 2 + 40)
    here.play("spin", motion.shown(), motion.bob(1.2, 12))
    face = group(glow, card, medal, stop, lock, play_button, done, download, here)
    root = group(face.at(width / 2, height / 2), cls=f"Level{key}", size=TILE, anchor=(0.5, 0.5))
    # An opened level goes on as the level to play does when the map opens on it, its marker bobbing over it.
    layout(f"Orchard_Quest_{key}", root,
           {"Default Timeline": 0, "spin": Timeline(1.2, loop=True), "complete": 0.1, "SpinToComplete": 1.0,
            "LockToSpin": Timeline(0.8, next="spin")})


def quest_map(levels):
    places = stops(len(levels))
    width, finish_x = places[-1][0] + END, places[-1][0] + FINISH
    backdrop = sprite(trail_map(width, HEIGHT, tuple([(MARGIN - 220, 200), *places, (finish_x + 50, 330)]), TRAIL))
    anchors = []
    for index, (x, y) in enumerate(places):
        anchors.append(group(name=f"Level_{index}", member=f"Level_{index}").at(x, y))
        anchors.append(group(name=f"coin_{index}", member=f"coin_{index}").at(x + COIN_OFFSET[0], y + COIN_OFFSET[1]))
    start = group(icon("🚩", 90), label("START", 24, GOLD, 120).at(0, -60)).at(MARGIN - 170, 230)
    finish = group(icon("🏰‍🏆", 170), label("GRAND PRIZE", 24, GOLD, 200).at(0, -98)).at(finish_x, 390)
    # A farm on the hill above the long stretch of road after the second stop, near enough to it that a window of
    # 1024, which opens on that stop, shows it whole inside the edge trees: its cow grazes on its left, clear of the
    # stop's coin, and its sunflower on its right.
    farm = [] if len(places) < 3 else [
        group(icon("🏡", 120), icon("🐄", 64).at(-84, -40), icon("🌻", 48).at(78, -34))
        .at(places[1][0] + 250, 440)]
    # Clouds drift between the stops, clear of the marker over the level to play.
    clouds = [icon("☁️", 64 + 20 * (index % 3), opacity=220).play("drift", motion.bob(4.0, 6))
              .at((places[index][0] + places[index + 1][0]) / 2 + 34, 596 - 10 * (index % 2))
              for index in range(0, len(levels) - 1, 2)]
    birds = [icon("🕊️", 34).play("drift", motion.bob(3.0 + index, 14)).at(420 + index * 900, 560) for index in range(width // 900)]
    root = layer(backdrop.at(width / 2, HEIGHT / 2), farm, clouds, birds, start, finish, anchors, cls="QuestMapLayer",
                 size=(width, HEIGHT))
    layout("Orchard_Quest_Map", root, {"drift": Timeline(4.0, loop=True)}, "drift")


for _key, _document in QUESTS.items():
    _levels = _document["normal"]["levelInfo"]
    with archive(_key):
        quest_map(_levels)
        for _number, _level in enumerate(_levels, 1):
            tile(_level["levelName"], _number)
