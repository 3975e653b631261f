"""The quest map's top bar, which matches the lobby's, and the lottery board in its corner. The code scales
"node_up" and "node_lotto" on a window narrower than the design, so each is pinned to its own edge; the bar's buttons
on the right hang from the right edge, and shrink with the window as "node_up" does."""

from content.kit import *
from content.lobby import bars, painters

from .map import HEIGHT as MAP_HEIGHT
from .pictures import TRAIL, map_edge, map_ground

PRESSED = "clickBtn"
SALE, COIN_STORE, BACK, OPTIONS, PIGGY, LOTTERY = range(6)
SALE_GLOW = 112
HEIGHT = bars.TOP_HEIGHT
SALE_X = 880


def top_bar():
    back = round_button("left", PRESSED, BACK, ORANGE, 58, name="back").at(40, 0)
    coins = group(sprite(art.well(300, 52, bars.BAR, 26), member="lab_coin_bg"), sprite(art.coin(54, 54)).at(-135, 0),
                  label("0", 34, GOLD, 200, member="coin_num_font").at(-10, 1)).at(235, 0)
    add_coins = round_button("plus", PRESSED, COIN_STORE, GREEN, 46).at(362, 0)
    # The store sells gems too. Their well stops short of the level star's points, which stand out to its left.
    gems = group(sprite(art.well(140, 52, bars.BAR, 26)), sprite(art.gem(46)).at(-49, 0),
                 label("0", 30, WHITE, 80, member="diamond_num_font").at(12, 1)).at(465, 0)
    star = sprite(art.star(66, 66, ORANGE, 8, 0.78), label("1", 30, width=50, member="lab_level").at(0, 1))
    level = group(group(member="node_level").at(14, -2), star.at(-12, 0), bars.caption("LEVEL", 80, bars.TOP_CAPTION_SIZE).at(100, 22)).at(590, 0)
    sale_item = Node("button", picture="Orchard_main_sale_up.png", pressed_picture="Orchard_main_sale_down.png",
                     disabled_picture="Orchard_main_sale_invalid.png", callback=PRESSED, tag=SALE, enabled=False,
                     name="sale")
    glow = sprite(art.frame(176, 76, GOLD, 38, 4, 10), blend="add", tag=SALE_GLOW).play("saleGlow", motion.flash(1.4))
    # The limited sale's face has a recess for its countdown, as in the lobby, lettered as the lobby's bar letters its
    # small words.
    countdown = label("", bars.SMALL_SIZE, CREAM, 100, member="limit_sale_time", visible=False).at(SALE_X, -15)
    clock = sprite(art.button(150, 28, INK), label("", bars.SMALL_SIZE, CREAM, 130, member="sale_time_lab").at(0, 1),
                   member="sale_time_bg", visible=False).at(SALE_X, -40)
    # The quest's own time, under the flag of its button in the lobby; the lottery's draw, a day later, has its own.
    time_left = group(sprite(art.well(206, 56, TRAIL, 28)), icon("🏁", 34).at(-78, 0),
                      label("", 32, GOLD, 60, member="labTime").at(-26, 1),
                      label("Days Left", 20, CREAM, 90, member="labUnit").at(50, 0)).at(1066, 0)
    items = menu(back, add_coins, member="bar_menu")
    sale_menu = menu(sale_item.at(SALE_X, 0), member="buy")
    # The buttons above the wells, so that the coins' plus shows.
    return group(glow.at(SALE_X, 0), coins, gems, level, items, sale_menu, countdown, clock, time_left,
                 member="node_up").pin("top-left", 0, -HEIGHT / 2 + 2)


def top_right():
    """The piggy bank and the options, as far from the window's right edge as from the design's."""
    buttons = menu(round_button("🐷", PRESSED, PIGGY, PINK, 58, name="piggy").at(-170, 0),
                   round_button("menu", PRESSED, OPTIONS, BLUE, 58, name="options").at(-70, 0))
    return group(buttons, group(member="node_option").at(-70, 0), fit=bars.WIDTH).pin("top-right", 0, -HEIGHT / 2 + 2)


def lottery_board():
    """A strip under the bar, above the trail's highest stops. Its name stands on two lines beside the ticket, unshrunk:
    on one it shrank into its room, to 13 pixels where a 4:3 window shows the strip smaller."""
    pool = group(sprite(art.well(250, 42, TRAIL, 21)), sprite(art.coin(36, 36)).at(-106, 0),
                 label("", 26, GOLD, 190, member="labPool").at(12, 1))
    days = row(label("DRAW IN", 18, CREAM), label("", 24, WHITE, 44, member="labDays"), label("DAYS", 18, CREAM, member="labDaysWord", align="left"),
               spacing=6)
    strip = group(sprite(art.panel(770, 62, TRAIL, 22, 3)), icon("🎟️", 40).at(-352, 0),
                  label("QUEST\nLOTTERY", 20, GOLD, 120).at(-258, 0), pool.at(-64, 0), days.at(146, 0),
                  menu(button("TICKETS", PRESSED, LOTTERY, BLUE, (120, 44)).at(318, 0), member="lotto_menu"))
    return group(strip, member="node_lotto").pin("top", 0, -HEIGHT - 34)


top = sprite(painters.lobby_bar(bars.WIDTH, HEIGHT, bars.BAR, True), span=True).pin("top", 0, -HEIGHT / 2)
# Around the map's view, under the map, which the scene puts at -1.
scenery = sprite(map_ground(*art.SCREEN, TRAIL, MAP_HEIGHT), cover=True).pin().set(z=-2)
# In front of the map's view, whose sides stop short of the window's: as wide as the trees reach.
EDGE = 76
edges = [sprite(map_edge(EDGE, art.SCREEN[1], side), name=f"map_edge_{side}")
         .pin(side, EDGE / 2 if side == "left" else -EDGE / 2, 0) for side in ("left", "right")]
root = layer(scenery, *edges, top, top_bar(), top_right(), lottery_board(), cls="QuestMapUI")
layout("Orchard_Quest_Map_UI", root, {"saleGlow": Timeline(1.4, loop=True)}, "saleGlow")
