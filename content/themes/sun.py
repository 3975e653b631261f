"""Sun Chariot (Sun): the three suns that travel the free spins, one a row, the roll that takes one a reel to the
left, and the trail it leaves on the cell behind it."""

from content.bonus.frame import figure, tile_of
from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Sun"]
looks = Looks(MACHINE)
ROLL = 1.8  # The screen rebuilds the sun a reel further left when the roll is done.
name_sound("sound_sun_rolling.mp3", "whoosh")  # Each sun that won nothing rolls off to the left.


def suns():
    # A travelling sun: it glows where it stands and rolls off to the left.
    sun = sprite(looks.wild(GOLD, "SUN"))
    sun.play("idleframe", motion.pulse(1.6, 1.04, 1))
    sun.play("actionframe1", move=[(0, (0, 0), "inOut"), (ROLL, (-looks.width, 0))],
             **motion.fade_out(ROLL * 0.8, ROLL * 0.2))
    looks.symbol("Socre_%s_Wild2", sun, timelines={"idleframe": Timeline(duration=1.6, loop=True), "actionframe1": ROLL})
    # The glow the sun leaves behind as it rolls.
    trail = sprite(art.glow(looks.width, looks.height, ORANGE, 1.4), blend="add")
    trail.play("idleframe", **motion.fade_out(ROLL * 0.5, ROLL * 0.5))
    looks.symbol("Socre_%s_Wild3", trail, timelines={"idleframe": ROLL})


BOX = 150
ROWS = [5, 4, 3, 2]  # Boxes a row, from the bottom up.
PITCH = (200, 150)


def row_places(row):
    count = ROWS[row]
    return [((index - (count - 1) / 2) * PITCH[0], -190 + row * PITCH[1]) for index in range(count)]


def climb():
    """The bonus game: four rows of boxes under sun doors, one box opened a row, and the chest at the top."""
    coin = group(sprite(art.medal(BOX, BOX, GOLD)), icon("🪙", 64).at(0, 24))
    coin.play("jinbi", motion.bob(1.6, 4)).play("actionframe3", motion.pulse(0.5, 1.2))
    sun = group(sprite(art.medal(BOX, BOX, ORANGE, CREAM)), icon("🌞", 70).at(0, 24))
    sun.play("all2", motion.bob(1.6, 4)).play("actionframe2", motion.pulse(0.5, 1.25, 2))
    end = group(sprite(art.medal(BOX, BOX, PURPLE)), icon("🌑", 80).at(0, 16),
                label("END", 30, CREAM, BOX - 30).at(0, -44))
    end.play("over2", motion.pulse(0.6, 1.05))
    # One layout for the three kinds: each rests in its own look, and the others stay hidden in it.
    for look, timelines in ((coin, ["jinbi", "actionframe3"]), (sun, ["all2", "actionframe2"]),
                            (end, ["over2"])):
        look.set(visible=False).play(timelines, motion.shown())
    # Every kind shows its value but the end, whose value is only a mark.
    value = label("", 38, WHITE, BOX - 30, member="coin_num").at(0, -34).play("over2", motion.shown(False))
    layout("SunReward", group(coin, sun, end, value, cls="rewardLayer"),
           {"jinbi": Timeline(1.6, loop=True), "all2": Timeline(1.6, loop=True), "over2": 0.6, "actionframe2": 1.0,
            "actionframe3": 0.5})

    door = tile_of(MACHINE, "☀️", BOX)
    rows, menus, tag = [], [], 0
    for row, count in enumerate(ROWS):
        places = row_places(row)
        rows.append(group([group().at(*place) for place in places], member=f"reward_node{row + 1}"))
        doors = []
        for place in places:
            doors.append(hit_box((BOX, BOX), sprite(door), callback="button", tag=tag).at(*place))
            tag += 1
        menus.append(menu(doors, member=f"menu_node{row + 1}"))
    chest = group(icon("🧰", 120), figure(MACHINE, "CHEST ×", "reward_label", 130).at(0, -80)).at(470, 260)
    chest.play("openbox", motion.pulse(0.6, 1.3, 2))
    tips = text("Open one box a row and climb to the chest. A dark sun ends the climb.", 25, width=900, lines=1,
                outline=2, outline_color=INK).at(0, 285).play("tipsClose", motion.fade_out(0, 0.5))
    tips.play("openbox", motion.shown(False))
    board = group(*rows, *menus, chest, member="choiceLayer")
    screen("BonusGameSun", heading("THE SUN'S CLIMB", 36).at(0, 342), tips, board,
           figure(MACHINE, "WIN", "win_label", 380, "coin").at(0, -332), group(member="particle"), cls="SunGameLayer",
           palette=MACHINE.palette, scenery=machine_scenery(MACHINE),
           timelines={"opendoor": 0.6, "tipsClose": 0.5, "openbox": 1.2})


suns()
with MACHINE.folder():
    climb()
pay_table(MACHINE, [
    (looks.wild(GOLD, "SUN"), "In free spins three suns stand wild on the last reel, one in each row. After each free "
                              "spin a sun that won stays; the others roll one reel to the left. A sun that reaches the "
                              "first reel stays, and holds every sun above it."),
])
