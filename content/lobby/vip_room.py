"""The VIP room: a lounge under chandeliers, velvet drapes and a pelmet in front of it, a strip of golden-framed
tiles for its five machines between a welcome and a coming-soon tile, and a black-and-gold bar.

`VipRoomScorllLayer` finds the slots "node_level_ui1" to "node_level_ui7"; the slots of the machines carry their
tags 1 to 5. A machine's tile has the members that `NormalLevelLayer` switches: "levellock" with "level_num",
"download_tip" and "download"."""

import math

from content.catalogue import MACHINES
from content.kit import *
from content.kit.colors import Palette
from content.machine.rows import VIP_ROOM_NEEDS, VIP_ROOM_SHOWN
from content.store.goods import vip_badge

from . import painters
from .bars import SMALL_SIZE

TILE = (280, 430)
BADGES_BOTTOM = 96  # Points from the top of a tile to the foot of its level's badge, with a margin.
# The strip comes to rest with a slot at the screen's middle. Its neighbours then stand whole between the drapes, and
# those past them far enough behind the drapes that no more than a sliver of their edge shows, which tells that the
# strip goes on.
PITCH = 360
FIRST_X = 1370 / 2 - PITCH  # At first the first machine stands at the middle, the welcome at its left.
STRIP_Y = 348
TOP_HEIGHT = 84
VELVET = Palette((40, 6, 30), (118, 18, 64), (196, 60, 110), GOLD)
NIGHT = Palette((10, 6, 22), (46, 20, 70), (98, 52, 140), GOLD)


DRAPE_WIDTH = 150
TIE = 0.56  # How far down the drape is tied back, of its height.


def drape_reach(width, t):
    """How far a drape tied back at `TIE` reaches in from the wall, `t` of the way down it."""
    if t < TIE:
        return width * (1 - 0.6 * (t / TIE) ** 1.5)
    return width * (0.4 + 0.32 * ((t - TIE) / (1 - TIE)) ** 0.8)


def velvet(palette, crown, depth=0.0):
    """The colour of velvet `crown` of the way from the hollow of a fold to its lit crown."""
    tone = mix(palette.dark, palette.light, 0.12 + 0.62 * crown ** 1.4)
    return darker(tone, depth)


@art.painter
def drape(image, palette):
    """A velvet drape hanging in front of the room from the wall on its left, tied back: its folds gather to the
    golden rope, lit on their crowns, and a golden fringe runs along its foot."""
    width, height = image.size
    folds = 5
    pixels = image.load()
    for y in range(height):
        t = y / (height - 1)
        reach = drape_reach(width, t)
        gathered = 0.3 * math.exp(-((t - TIE) / 0.07) ** 2)  # the folds crowd and darken at the tie
        for x in range(width):
            if x > reach + 1:
                continue
            u = x / reach
            crown = 0.5 + 0.5 * math.cos(2 * math.pi * (folds * u + 0.25))
            r, g, b = velvet(palette, crown, gathered + 0.35 * u ** 4)
            edge = max(0.0, min(1.0, reach + 1 - x))
            pixels[x, y] = (r, g, b, round(255 * edge))
    size = image.size
    fringe = [(0, height - 16)] + [(drape_reach(width, 1) * k / 12, height - 16 + (6 if k % 2 else 0)) for k in range(13)]
    paint.fill(image, paint.polygon(size, [*fringe, (drape_reach(width, 1), height), (0, height)]), paint.metal(size, GOLD))
    tie_y = TIE * height
    rope = paint.polygon(size, [(0, tie_y - 9), (drape_reach(width, TIE) + 8, tie_y - 4),
                                (drape_reach(width, TIE) + 8, tie_y + 6), (0, tie_y + 9)])
    paint.shadow(image, rope, 3, 3, 0.5)
    paint.fill(image, rope, paint.metal(size, GOLD))
    knot_x = drape_reach(width, TIE) + 4
    tassel = paint.polygon(size, [(knot_x - 5, tie_y + 6), (knot_x + 5, tie_y + 6), (knot_x + 11, tie_y + 58),
                                  (knot_x - 11, tie_y + 58)])
    paint.fill(image, tassel, paint.metal(size, GOLD))
    paint.fill(image, paint.ellipse(size, (knot_x - 10, tie_y - 10, width - knot_x - 10, height - tie_y - 10)),
               paint.metal(size, GOLD))


@art.painter
def valance(image, palette):
    """The pelmet across the top of the stage: velvet in folds, hanging in scallops edged with gold."""
    width, height = image.size
    scallop = 140
    pixels = image.load()
    for x in range(width):
        phase = (x % scallop) / scallop
        foot = height - 14 - 16 * (1 - math.sin(math.pi * phase))
        crown = 0.5 + 0.5 * math.cos(2 * math.pi * phase * 2)
        for y in range(height):
            if y > foot:
                continue
            r, g, b = velvet(palette, crown, 0.25 * (1 - y / height))
            pixels[x, y] = (r, g, b, 255)
    size = image.size
    for left in range(0, width, scallop):
        edge = [(left + scallop * k / 16, height - 14 - 16 * (1 - math.sin(math.pi * k / 16))) for k in range(17)]
        paint.fill(image, paint.stroke(size, 8, edge), paint.metal(size, GOLD))


def machine_of(key):
    return next(machine for machine in MACHINES if machine.key == key)


def vip_tile(key, need):
    """A machine's tile in the room: its face, a golden frame and a crown that names its VIP level."""
    machine = machine_of(key)
    # The crown and the badge of the level (or of the download) stand along the upper edge, over no face.
    face = painters.machine_tile(machine, *TILE, clear_top=BADGES_BOTTOM)
    crown = sprite(art.ribbon(200, 50, PURPLE), label(f"VIP {need}", 26, GOLD, width=120).at(0, 3)).at(0, TILE[1] / 2 - 4)
    halo = sprite(art.frame(TILE[0] + 24, TILE[1] + 24, GOLD, 30, 4, 10), blend="add").play(
        "Default Timeline", motion.blink(2.4, 120, 255))
    # A machine that only waits for its download shows neither crown nor level.
    waiting = {"visible": [(0, False)]}
    # The level needed stands on a dark badge just under the crown, as the lobby's padlocks do, so that the
    # mascot's face stays clear.
    width, height = 240, 54
    y = TILE[1] / 2 - 29 - 8 - height / 2
    badge = sprite(art.button(width, height, INK)).set(opacity=225).at(0, y).play("showLevelNum", **waiting)
    lock = group(sprite(painters.veil(*TILE, 22, 0.6)), badge,
                 icon("👑", height * 0.78).at(-width / 2 + height * 0.55, y + 1).play("showLevelNum", **waiting),
                 label("VIP LEVEL", 21, CREAM, 104).at(-6, y + 1).play("showLevelNum", **waiting),
                 label("1", 32, GOLD, 56, member="level_num").at(width / 2 - 40, y + 1),
                 member="levellock", visible=False)
    badge = sprite(art.button(210, 46, BLUE), icon("⬇️", 30).at(-76, 1), label("DOWNLOAD", 22, width=130).at(14, 2))
    # In the level's place, under the crown: a machine that waits for its download shows no level, and no face
    # stands there.
    tip = badge.set(member="download_tip", visible=False).at(0, y)
    download = group(sprite(painters.veil(*TILE, 22, 0.3)), member="download", visible=False)
    body = sprite(face, lock, tip, download).play("showLevelNum", motion.pulse(1.2, 1.02))
    root = group(halo.at(TILE[0] / 2, TILE[1] / 2), body.at(TILE[0] / 2, TILE[1] / 2), crown.at(TILE[0] / 2, TILE[1] - 4),
                 cls=f"Level{key}", size=TILE, anchor=(0.5, 0.5))
    layout(f"Orchard_Level_{key}", root, {"Default Timeline": Timeline(2.4, next="Default Timeline"),
                                          "showLevelNum": Timeline(loop=True)})


for key, need in zip(VIP_ROOM_SHOWN, VIP_ROOM_NEEDS):
    vip_tile(key, need)


@art.painter
def plaque(image, palette, glyph, title, lines, subtitle=""):
    """A tile that is no machine: a framed card with an emblem, its title (with a `subtitle` that finishes it) and a
    few words below."""
    size = width, height = image.size
    body = paint.rounded(size, 24, 4)
    paint.shadow(image, body, 4, 4, 0.6)
    paint.fill(image, body, paint.gradient(size, palette.light, palette.mid, palette.dark))
    paint.place(image, art.rays(width * 1.4, width * 1.4, lighter(GOLD, 0.3), 16).image(), (width / 2, height * 0.34), 0.5)
    paint.place(image, paint.glyph(glyph, width * 0.5), (width / 2, height * 0.34))
    paint.place(image, paint.lettering(title, height * 0.08, GOLD, max_width=width - 40), (width / 2, height * 0.62))
    if subtitle:
        paint.place(image, paint.lettering(subtitle, height * 0.05, GOLD, max_width=width - 40), (width / 2, height * 0.695))
    top = 0.8 if subtitle else 0.74
    for index, line in enumerate(lines):
        paint.place(image, paint.lettering(line, height * 0.045, CREAM, max_width=width - 40),
                    (width / 2, height * (top + index * 0.065)))
    ring = paint.without(paint.rounded(size, 24, 4), paint.rounded(size, 17, 11))
    paint.fill(image, ring, paint.metal(size, GOLD))


def plaque_tile(name, cls, *picture, subtitle=""):
    root = group(sprite(plaque(*TILE, *picture, subtitle)).at(TILE[0] / 2, TILE[1] / 2), cls=cls, size=TILE, anchor=(0.5, 0.5))
    layout(name, root, {"Default Timeline": 0})


plaque_tile("Level_VipWelcome", "LevelVipWelcome", VELVET, "🥂", "WELCOME", ("Machines found", "nowhere else"),
            subtitle="TO THE VIP LOUNGE")
plaque_tile("Level_ComingSoon2", "LevelComingSoon2", NIGHT, "🎁", "COMING SOON", ("MORE VIP MACHINES", "ARE ON THEIR WAY"))

# The strip: seven slots, the first at rest near the middle of any screen.
slots = [group(name=f"slot{index}", member=f"node_level_ui{index + 1}", tag=index if 1 <= index <= 5 else 100 + index)
         .at(FIRST_X + index * PITCH, STRIP_Y) for index in range(7)]
strip_width = FIRST_X + 6 * PITCH + FIRST_X
lights = [sprite(art.glow(260, 120, GOLD), blend="add", opacity=110, member=f"floor_light{index + 1}")
          .at(FIRST_X + index * PITCH, STRIP_Y - 250).play("idle", motion.blink(3.0, 60, 140)) for index in range(7)]
layout("VipRoomScrollLayer", layer(*lights, *slots, cls="VipRoomScrollLayer", size=(strip_width, 768)),
       {"idle": Timeline(3.0, loop=True)}, "idle")

# The lounge behind the strip.
art.box(1400, 6, GOLD).named("vip_room_rail.png")


CHANDELIER_REACH = 25.5  # Per cent of the screen's width from its middle.


def chandelier():
    """A diamond hung under the valance in a slowly turning light; one each side of the lounge."""
    return group(sprite(art.rays(300, 300, lighter(GOLD, 0.4), 14), blend="add", opacity=120).play("idle", motion.turn(12, 360)),
                 icon("💎", 70), extent=(300, 300), name="chandelier")


sparkles = effects.sparkles("vip_room_sparkles.plist", lighter(GOLD, 0.5), area=(1300, 500), count=30)
background = layer(
    backdrop(NIGHT, glyphs=("👑", "💎", "♠️", "🥂"), cover=True).pin(),
    sprite(art.glow(1200, 500, PURPLE), opacity=160).pin("centre", 0, 40),
    # Each hangs over the tile that rests on its side, as far out as a share of the screen: the strip brings its
    # tiles closer on a narrow one.
    *(chandelier().set(pos=(50 + side * CHANDELIER_REACH, 100), pos_percent=True, offset=(0, -150)) for side in (-1, 1)),
    particles(sparkles).pin("centre", 0, 40),
    sprite("vip_room_rail.png", extent=(1400, 6), span=True).pin("bottom", 0, 64),
    label("VIP LOUNGE", 40, GOLD).pin("bottom", 0, 32),
    cls="vip_room_bg")
layout("VipRoomBg", background, {"idle": Timeline(12, loop=True)}, "idle")

# The bar: black and gold.
with pack.folder("Common"):
    # The level's star hides the track's rounded left end and no more, so that a small fraction still shows.
    art.well(174, 22, NIGHT, 11).named("jingyan_bg.png")
    art.bar(166, 14, GOLD).named("jingyan.png")
    art.blank(2, 2).named("touming.png")

BAR = Palette((8, 4, 14), (30, 16, 40), (70, 44, 90), GOLD)
bar_face = art.layered(1600, TOP_HEIGHT, art.box(1600, TOP_HEIGHT, BAR.dark), (art.box(1600, 4, GOLD), 0, -TOP_HEIGHT / 2 + 2))


def top_left():
    coins = group(sprite(art.well(300, 50, BAR, 25), member="lab_coin_bg"), sprite(art.coin(50, 50)).at(-136, 0),
                  label("0", 32, GOLD, 210, member="coin_num_font").at(-4, 1),
                  menu(round_button("plus", "button", 1, GREEN, 44).at(128, 0))).at(170, 0)
    gems = group(sprite(art.well(170, 50, BAR, 25)), sprite(art.gem(48)).at(-66, 0),
                 label("0", 30, WHITE, 100, member="diamond_num_font").at(12, 1)).at(435, 0)
    star = sprite(art.star(62, 62, ORANGE, 8, 0.78), label("1", 28, width=48, member="lab_level").at(0, 1))
    level = group(group(member="node_level").at(24, -2), star.at(0, 0)).at(560, 0)
    sale_item = Node("button", picture="Orchard_main_sale_up.png", pressed_picture="Orchard_main_sale_down.png",
                     disabled_picture="Orchard_main_sale_invalid.png", callback="button", tag=2, enabled=False, name="sale")
    # The limited sale's face has a recess for its countdown, as in the lobby, lettered as the lobby's bar letters its
    # small words.
    countdown = label("", SMALL_SIZE, CREAM, 100, member="limit_sale_time", visible=False).at(0, -15)
    clock = sprite(art.button(150, 28, INK), label("", SMALL_SIZE, CREAM, 130, member="sale_time_lab").at(0, 1),
                   member="sale_time_bg", visible=False).at(0, -38)
    sale = group(menu(sale_item, member="buy"), countdown, clock).at(880, 0)
    return group(coins, gems, level, sale, member="node_up_left").pin("top-left", 0, -TOP_HEIGHT / 2 + 2)


def top_right():
    badge = sprite("vip_1.png", extent=(76, 76), member="spr_viplevel").at(0, 0)
    buttons_ = menu(hit_box((76, 76), badge, callback="button", tag=3).at(-300, 0),
                    round_button("🏆", "button", 6, ORANGE, 60).at(-210, 0),
                    round_button("home", "button", 5, PURPLE, 60, name="lobby_btn").at(-130, 0),
                    round_button("menu", "button", 4, BLUE, 60).at(-50, 0))
    return group(buttons_, member="node_up_set").pin("top-right", 0, -TOP_HEIGHT / 2 + 2)


# The stage's drapes and pelmet hang in front of the strip, under the bar, so that the tiles pass behind them.
DRAPE_HEIGHT = 768 - TOP_HEIGHT
stage = [sprite(drape(DRAPE_WIDTH, DRAPE_HEIGHT, VELVET)).pin("left", DRAPE_WIDTH / 2, -TOP_HEIGHT / 2),
         sprite(drape(DRAPE_WIDTH, DRAPE_HEIGHT, VELVET), flip_x=True).pin("right", -DRAPE_WIDTH / 2, -TOP_HEIGHT / 2),
         sprite(valance(1400, 64, VELVET), span=True).pin("top", 0, -TOP_HEIGHT - 30)]
layout("VipRoomFixLayer", layer(*stage, sprite(bar_face, span=True).pin("top", 0, -TOP_HEIGHT / 2), top_left(), top_right(),
                                cls="viproom_fix_layer"))
