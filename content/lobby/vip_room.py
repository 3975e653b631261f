"""The VIP room: a velvet lounge under chandeliers, a strip of golden-framed tiles for its five machines between a
welcome and a coming-soon tile, and a black-and-gold bar.

`VipRoomScorllLayer` finds the slots "node_level_ui1" to "node_level_ui7"; the slots of the machines carry their
tags 1 to 5. A machine's tile has the members that `NormalLevelLayer` switches: "levellock" with "level_num",
"download_tip" and "download"."""

from content.catalogue import MACHINES
from content.kit import *
from content.kit.colors import Palette
from content.store.goods import vip_badge

from . import painters

ROOM = ["Zezi", "Zuvezur", "Nilequeen", "Vade", "RiVedidir"]
NEEDS = [1, 2, 2, 3, 4]  # The VIP level of each machine, as the game keeps it.
TILE = (280, 430)
PITCH = 330
FIRST_X = 560
STRIP_Y = 348
TOP_HEIGHT = 84
VELVET = Palette((40, 6, 30), (118, 18, 64), (196, 60, 110), GOLD)
NIGHT = Palette((10, 6, 22), (46, 20, 70), (98, 52, 140), GOLD)


@art.painter
def curtain(image, palette):
    """A velvet drape in vertical folds, over a golden fringe."""
    size = width, height = image.size
    folds = 7
    for fold in range(folds):
        left, right = width * fold / folds, width * (fold + 1) / folds
        tone = mix(palette.mid, palette.dark if fold % 2 else palette.light, 0.45)
        paint.fill(image, paint.rounded(size, 0, (left, 0, width - right, 0)),
                   paint.gradient(size, lighter(tone, 0.1), tone, darker(tone, 0.4)))
    paint.fill(image, paint.rounded(size, 0, (0, height - 18, 0, 0)), paint.metal(size, GOLD))


def machine_of(key):
    return next(machine for machine in MACHINES if machine.key == key)


def vip_tile(key, need):
    """A machine's tile in the room: its face, a golden frame and a crown that names its VIP level."""
    machine = machine_of(key)
    face = painters.machine_tile(machine, *TILE)
    crown = sprite(art.ribbon(200, 50, PURPLE), label(f"VIP {need}", 26, GOLD, width=120).at(0, 3)).at(0, TILE[1] / 2 - 4)
    halo = sprite(art.frame(TILE[0] + 24, TILE[1] + 24, GOLD, 30, 4, 10), blend="add").play(
        "Default Timeline", motion.blink(2.4, 120, 255))
    # A machine that only waits for its download shows neither crown nor level.
    waiting = {"visible": [(0, False)]}
    lock = group(sprite(painters.veil(*TILE, 22, 0.6)), icon("👑", 96).at(0, 60).play("showLevelNum", **waiting),
                 label("VIP LEVEL", 28, CREAM).at(0, -10).play("showLevelNum", **waiting),
                 label("1", 56, GOLD, 160, member="level_num").at(0, -58),
                 member="levellock", visible=False)
    badge = sprite(art.button(210, 46, BLUE), icon("⬇️", 30).at(-76, 1), label("DOWNLOAD", 22, width=130).at(14, 2))
    # Above the title plate, as on the lobby's tiles, so that the machine's name stays readable.
    tip = badge.set(member="download_tip", visible=False).at(0, -max(50, TILE[1] * 0.12))
    download = group(sprite(painters.veil(*TILE, 22, 0.3)), member="download", visible=False)
    body = sprite(face, lock, tip, download).play("showLevelNum", motion.pulse(1.2, 1.02))
    root = group(halo.at(TILE[0] / 2, TILE[1] / 2), body.at(TILE[0] / 2, TILE[1] / 2), crown.at(TILE[0] / 2, TILE[1] - 4),
                 cls=f"Level{key}", size=TILE, anchor=(0.5, 0.5))
    layout(f"Orchard_Level_{key}", root, {"Default Timeline": Timeline(2.4, next="Default Timeline"),
                                          "showLevelNum": Timeline(loop=True)})


for key, need in zip(ROOM, NEEDS):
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


plaque_tile("Level_VipWelcome", "LevelVipWelcome", VELVET, "🥂", "WELCOME", ("Richer machines", "and bigger bets"),
            subtitle="TO THE VIP LOUNGE")
plaque_tile("Level_ComingSoon2", "LevelComingSoon2", NIGHT, "🎁", "COMING SOON", ("MORE VIP MACHINES", "ARE ON THEIR WAY"))

# The strip: seven slots, the first at rest near the middle of any screen.
slots = [group(name=f"slot{index}", member=f"node_level_ui{index + 1}", tag=index if 1 <= index <= 5 else 100 + index)
         .at(FIRST_X + index * PITCH, STRIP_Y) for index in range(7)]
strip_width = FIRST_X + 6 * PITCH + FIRST_X
lights = [sprite(art.glow(260, 120, GOLD), blend="add", opacity=110).at(FIRST_X + index * PITCH, STRIP_Y - 250)
          .play("idle", motion.blink(3.0, 60, 140)) for index in range(7)]
layout("VipRoomScrollLayer", layer(*lights, *slots, cls="VipRoomScrollLayer", size=(strip_width, 768)),
       {"idle": Timeline(3.0, loop=True)}, "idle")

# The lounge behind the strip.
art.box(1400, 6, GOLD).named("vip_room_rail.png")
chandelier = group(sprite(art.rays(300, 300, lighter(GOLD, 0.4), 14), blend="add", opacity=120).play("idle", motion.turn(12, 360)),
                   icon("💎", 70), extent=(300, 300))
sparkles = effects.sparkles("vip_room_sparkles.plist", lighter(GOLD, 0.5), area=(1300, 500), count=30)
background = layer(
    backdrop(NIGHT, glyphs=("👑", "💎", "♠️", "🥂")).pin(),
    sprite(art.glow(1200, 500, PURPLE), opacity=160).pin("centre", 0, 40),
    sprite(curtain(220, 768, VELVET)).pin("left", 110, 0),
    sprite(curtain(220, 768, VELVET), flip_x=True).pin("right", -110, 0),
    chandelier.pin("top", -330, -150), chandelier.pin("top", 330, -150),
    particles(sparkles).pin("centre", 0, 40),
    sprite("vip_room_rail.png", extent=(1400, 6)).pin("bottom", 0, 64),
    label("VIP LOUNGE", 40, GOLD).pin("bottom", 0, 32),
    cls="vip_room_bg")
layout("VipRoomBg", background, {"idle": Timeline(12, loop=True)}, "idle")

# The bar: black and gold.
with pack.folder("Common"):
    art.well(190, 22, NIGHT, 11).named("jingyan_bg.png")
    art.bar(182, 14, GOLD).named("jingyan.png")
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
    level = group(group(member="node_level").at(8, -2), star.at(0, 0)).at(560, 0)
    sale_item = Node("button", picture="Orchard_main_sale_up.png", pressed_picture="Orchard_main_sale_down.png",
                     disabled_picture="Orchard_main_sale_invalid.png", callback="button", tag=2, enabled=False, name="sale")
    # The limited sale's face has a recess for its countdown, as in the lobby.
    countdown = label("", 17, CREAM, 100, member="limit_sale_time", visible=False).at(0, -13)
    clock = sprite(art.button(150, 28, INK), label("", 18, CREAM, 130, member="sale_time_lab").at(0, 1),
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


layout("VipRoomFixLayer", layer(sprite(bar_face).pin("top", 0, -TOP_HEIGHT / 2), top_left(), top_right(),
                                cls="viproom_fix_layer"))
