"""The items of a treasure-and-ways game: treasures that show coins and escape ways that show a percentage."""

from content.kit import *

WAY = (220, 300)
PERCENTAGES = [0, 10, 20, 30, 40, 50, 60]
COINS = [100, 200, 300, 400, 500, 600]
WAY_GLYPHS = ["🚪", "🕳️", "🪜"]


def way_picture(glyph, opened):
    base = art.layered(*WAY, art.card(*WAY, palette(280, SILVER, -10)), art.emoji(150, 150, glyph))
    return art.layered(*WAY, base, art.glow(*WAY, GOLD, 2.4)) if opened else base


closed_ways = []
for number, glyph in enumerate(WAY_GLYPHS, 1):
    closed_ways.append(way_picture(glyph, False).named(f"vampire_game_way{number}.png"))
    way_picture(glyph, True).named(f"vampire_game_way{number}_2.png")
percentages = [art.words(200, 90, f"+{value}%", GREEN).named(f"vampire_Percentage{value}.png") for value in PERCENTAGES]
for value in (20, 40):
    art.words(200, 90, f"-{value}%", RED).named(f"vampire_Percentage_{value}.png")
coins = [art.words(180, 90, str(value), GOLD).named(f"vampire_coin{value}.png") for value in COINS]

ways = sprite(closed_ways[0], member="ways").play("select_over", motion.pulse(0.5, 1.1))
ways.play("break", motion.shake(0.5, 10), motion.fade_out(0.5, 0.4))
shown = sprite(percentages[0], member="percentage", z=1).play("num_appear", motion.pop_in())
layout("VampireEscapeWay", group(ways, shown, cls="vampire_escape"), {"select_over": 0.5, "num_appear": 0.6, "break": 0.9})

light = sprite(art.glow(260, 260, GOLD, 1.6), blend="add", member="treasure_light", z=-1)
box = sprite(art.layered(200, 200, art.card(200, 200, palette(280, GOLD, -10)), art.emoji(150, 150, "🧰")), member="box")
box.play("open", motion.pulse(0.6, 1.08))
money = sprite(coins[0], member="money", z=1).at(0, 20).play("open", motion.pop_in())
layout("VampireTreasure", group(light, box, money, cls="vampire_treasure"), {"open": 0.6})
