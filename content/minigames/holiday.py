"""The holiday slot. Its screen comes whole in one archive, which unpacks into the writable folder; only the
lobby's button, which fetches the archive, ships with the game.

The tags are those of `ActivityLayer`: 0 back and 1 the pay table on "button", 0 to 3 the spin packages on "buy".
"""

from content.common.sounds import name_sound
from content.kit import *

name_sound("activity_sock.mp3", "pop")  # A sock is the reward, as a gift box is.
SYMBOLS = ["💰", "💎", "🎁", "🥚", "🧦"]
WINTER = palette(205, accent=WHITE, drift=-12)
FESTIVE = palette(352, accent=GOLD)
PINE = palette(140, accent=GOLD, drift=-20)
SYMBOL = 180
REEL = (200, 400)
REEL_X = (-220, 0, 220)
PACKAGES = [(3, 500, "4.99"), (15, 2000, "19.99"), (45, 5500, "49.99"), (100, 10000, "99.99")]
BUTTON = (220, 86)


def symbol_picture(kind):
    face = art.layered(SYMBOL, SYMBOL, art.card(SYMBOL - 10, SYMBOL - 10, WINTER), (art.emoji(130, 130, SYMBOLS[kind]), 0, 0))
    return face.named(f"holiday_symbol{kind}.png")


def spin_faces():
    faces = {"spin_up": ("SPIN", GREEN), "spin_down": ("SPIN", darker(GREEN)), "freespin_up": ("FREE SPIN", RED),
             "freespin_down": ("FREE SPIN", darker(RED)), "spin_invalid": ("SPIN", palette(0, saturation=0).mid)}
    for name, (caption, colour) in faces.items():
        art.layered(*BUTTON, art.button(*BUTTON, colour), (art.words(BUTTON[0] * 0.8, 40, caption, WHITE), 0, 14)).named(
            f"holiday_machine_{name}.png")
    glow = sprite(art.glow(260, 60, GOLD), blend="add")
    layout("HolidayEffect2", group(glow.play("idle", motion.flash(1.0)), icon("⭐", 30).at(0, 8).play("idle", motion.pulse(1.0, 1.3))),
           {"idle": Timeline(loop=True)}, "idle")
    layout("HolidayEffect3", group(sprite(art.glow(240, 40, WHITE), blend="add", opacity=120).play("idle", motion.blink(1.6, 40, 140))),
           {"idle": Timeline(loop=True)}, "idle")
    sparks = effects.burst("holiday_sparkle.plist", WHITE, count=60, speed=160, size=(30, 4))
    layout("HolidayEffect", group(particles(sparks)), {"start": 1.0}, "start")


def boxes():
    for name, glyph in (("HolidayGift", "🎁"), ("HolidayGoldenEgg", "🥚"), ("HolidaySock", "🧦")):
        prize_box = group(sprite(art.rays(300, 300, GOLD, 12), blend="add").play("open", motion.turn(1.2, 60), motion.fade_out(0.9, 0.3)),
                          icon(glyph, 170).play("open", motion.pop_in(0, 0.35), motion.shake(0.6, 10)))
        layout(name, prize_box, {"open": 1.2}, "open")
    # The reel's prize stays on it, under the burst, until the screen goes on to the next prize.
    for name, glyph, picture, mark in (("HolidayCoin", "💰", art.coin(60, 60), "coin"), ("HolidayGems", "💎", art.gem(60), "gem")):
        shower = effects.fountain(f"{name}_shower.plist", picture, count=30, duration=0.5, life=1.4, speed=520)
        prize_ = amount("lab_amount", "+15,000,000", 28, 196, mark, palette=FESTIVE).at(0, -120).play("start", motion.pop_in(0.3))
        layout(name, layer(particles(shower), icon(glyph, 140).play("start", motion.pop_in(), motion.pop_out(1.2)), prize_,
                           cls=name, size=(0, 0)), {"start": 1.5}, "start")


def package(index, spins, points, price):
    card = sprite(art.layered(170, 104, art.card(170, 104, PINE), (art.words(150, 34, f"{spins} SPINS", GOLD, 30), 0, 18),
                              (art.words(150, 24, f"+{points:,} VIP", CREAM, 20), 0, -24)), member=f"spr_buy{index + 1}")
    return card, button(f"${price}", "buy", index, GREEN, (150, 48))


def privilege(member, anchor, glyph, caption, text="00:00:00"):
    return group(sprite(art.card(210, 80, WINTER)), icon(glyph, 44).at(-76, 0), label(caption, 18, CREAM, 130).at(24, 20),
                 label(text, 28, GOLD, 130, member=member).at(24, -12), group(member=anchor).at(24, -12))


def machine():
    frames = []
    for index, x in enumerate(REEL_X):
        frames.append(sprite(art.well(REEL[0] + 16, REEL[1] + 16, WINTER, 20)).at(x, 50))
        frames.append(group(member=f"reel{index + 1}", size=REEL, anchor=(0.5, 0.5)).at(x, 50))
    payline = sprite(art.frame(3 * 220 + 10, 196, GOLD, 24, 5, 10), blend="add").at(0, 50).play("awards", motion.blink(0.5, 60, 255, 4))
    lights = [icon("💡", 34).at(x, 268).play("awards", motion.flash(0.5, 4)) for x in range(-300, 301, 100)]
    spin_place = menu(member="spin_pos").at(0, -206)
    body = group(sprite(art.panel(720, 560, FESTIVE)), *frames, payline, *lights, spin_place,
                 label("0", 22, WHITE, 120, member="spin_times").at(0, -236),
                 icon("🎁", 70, member="gift1").at(-330, -250), icon("🎁", 60, member="gift2").at(330, -250),
                 icon("🎀", 60, member="gife3").at(0, 300), member="machine", scale=0.9)
    return body


def screen_layout():
    left = group(*[node.at(0, 190 - 126 * index + (0 if node.type == "sprite" else -62)) for index, item in enumerate(PACKAGES)
                   for node in package(index, *item) if node.type == "sprite"],
                 menu(*[node.at(0, 128 - 126 * index) for index, item in enumerate(PACKAGES) for node in package(index, *item)
                        if node.type == "button"]),
                 label("MORE SPINS", 26, GOLD, 180).at(0, 262))
    vip = group(sprite(art.card(210, 110, WINTER)), row(label("VIP", 24, GOLD), label("1", 30, WHITE, 50, member="vip_level"), spacing=8).at(0, 30),
                sprite(art.well(164, 26, WINTER, 13)).at(0, -16), group(member="vip_progress").at(-78, -16),
                group(member="effect_node_vip").at(0, -16))
    right = group(sprite("holiday_santa.png", member="santa", extent=(120, 120)).at(0, 240),
                  privilege("double_exp", "effect_node_double", "⚡", "DOUBLE XP"),
                  privilege("resip_time", "effect_node_respin", "🔁", "RESPINS").at(0, -94),
                  privilege("multip_wheel", "effect_node_wheel", "🎡‍🪙", "WHEELS", "0").at(0, -188),
                  vip.at(0, 114))
    top = row(group(amount("coin_num", "0", 32, 340), group(member="effect_node_coin").at(-150, 0)),
              group(amount("diamond_num", "0", 32, 190, "gem", WHITE), group(member="effect_node_diamond").at(-80, 0)), spacing=30)
    screen("HolidayPromotion",
           group(member="node_snow").pin("top", 0, 0),
           machine().at(0, -44),
           # The side columns keep to the edges, since the code shrinks only the machine on a narrow window.
           left.pin("left", 120, -40), right.pin("right", -130, -60),
           icon("🦌", 70, member="seld0").pin("bottom-left", 50, 44), icon("🛷", 70, member="seld1").pin("bottom-right", -50, 44),
           heading("HOLIDAY SPINS", 40, RED).pin("top", 0, -104),
           top.pin("top", 0, -40),
           menu(round_button("left", "button", 0, BLUE, 72, name="back").pin("top-left", 60, -44),
                round_button("?", "button", 1, PURPLE, 72, name="pay_table").pin("top-right", -60, -44), size=(100, 100), size_percent=True).pin("bottom-left"),
           cls="ActivityLayer", palette=WINTER, glyphs=("❄️", "🎄", "⛄"), timelines={"awards": 2.0})


def popups():
    rows = {"reward_gift": ("🎁", [("lab_gift_diamond", "gem"), ("lab_gift_vippoint", "👑"), ("lab_gift_respin", "🔁")]),
            "reward_egg": ("🥚", [("lab_egg_coin", "coin"), ("lab_egg_vippoint", "👑"), ("lab_egg_wheel", "🎡‍🪙")]),
            "reward_sock": ("🧦", [("lab_sock_coin", "coin"), ("lab_sock_diamond", "gem"), ("lab_sock_double", "⚡")])}
    faces = [group(prize(glyph, 130), column(*[amount(member, "", 30, 300, symbol, palette=FESTIVE) for member, symbol in amounts],
                                              spacing=10).at(0, -170), visible=False).play(timeline, motion.shown())
             for timeline, (glyph, amounts) in rows.items()]
    popup("HolidayReward", cls="HolidayReward", title="MERRY PRIZES!", palette=FESTIVE,
          body=[group(*faces, extent=(360, 330)).set(offset=(0, 60)), menu(button("COLLECT", "button", 0), member="menu")],
          timelines={name: 0.5 for name in rows})
    popup("HolidayRewardTip", cls="HolidayRewardTip", title="LEAVING SO SOON?", palette=FESTIVE,
          body=[icon("🎄", 110), text("You still have spins. They will wait for you here.", width=460),
                buttons("menu", "button", {0: "LEAVE", 1: "KEEP SPINNING"})])
    pays = [("💰", "15,000,000 coins"), ("💎", "8 gems"), ("🎁", "4 gems, 200 VIP points, 20-40 min respins"),
            ("🥚", "8,000,000 coins, 200 VIP points, 1 wheel"), ("🧦", "8,000,000 coins, 4 gems, 20-60 min double XP")]
    # Each prize beside the reel's own picture of its symbol, on a strip of its own.
    table = column(*[group(sprite(art.card(600, 72, FESTIVE, 18)),
                           sprite(f"holiday_symbol{SYMBOLS.index(glyph)}.png", extent=(SYMBOL, SYMBOL), scale=64 / SYMBOL).at(-256, 0),
                           text(words, 24, width=490, lines=1, align="left").at(-212, 0), extent=(600, 72))
                     for glyph, words in pays], spacing=8)
    popup("HolidayPayTable", cls="HolidayPayTable", title="PAY TABLE", palette=FESTIVE,
          body=[text("Every symbol on the middle row pays.", 24, GOLD, width=560), table],
          close=menu(close_button("button"), member="menu"))


def lobby_button():
    face = art.layered(130, 130, art.button(130, 130, RED, 36), (art.emoji(78, 78, "🎄"), 0, 14),
                       (art.words(110, 22, "HOLIDAY", WHITE, 20), 0, -38))
    art.layered(104, 104, art.glow(104, 104, GOLD)).named("Orchard_download_jindu.png")
    # Its percentage is drawn with the lobby tiles' digits, whose ':' is the percent sign.
    # The code lifts the button by the overlay's depth, so the overlay lies low and its ring high: deep enough that
    # the button and its clock stand above the lobby's bottom bar and its golden rim, clear of the wheel button in
    # that corner.
    depth = 155
    ring = group(sprite(art.medal(110, 110, INK, GOLD), opacity=200).at(0, depth + 10), member="mark_node",
                 visible=False).at(0, -depth)
    layout("HolidayMainMenu", group(
        sprite(face, member="mark_spr").play("idle", motion.pulse(1.6, 1.05)),
        ring,
        sprite(art.medal(52, 52, GREEN), member="spins_bg").at(34, 52),
        sprite(art.words(44, 18, "FREE", WHITE, 16), member="free").at(34, 52),
        label("", 18, WHITE, 96, member="spins").at(0, 84),
        label("00:00:00", 20, GOLD, 120, member="time").at(0, -76),
        cls="ActivityButtonNode"), {"idle": Timeline(loop=True), "download": 0}, "idle")


lobby_button()
with pack.folder("", "SlotOrchard/Holiday/Activity_Orchard.zip"):
    for kind in range(len(SYMBOLS)):
        symbol_picture(kind)
    spin_faces()
    boxes()
    art.layered(120, 120, art.emoji(120, 120, "🎅")).named("holiday_santa.png")
    art.bar(160, 18, GOLD).named("holiday_vip_experience.png")
    art.star(44, 44, GOLD).named("star.png")
    effects.trail("goldlight.plist", GOLD, size=(56, 8))
    snow = effects.emitter("holiday_snow.plist", art.emoji(40, 40, "❄️"), 70, life=5, speed=150, angle=-90, spread=20,
                           area=(1400, 20), size=(28, 18), spin=180, additive=False)
    layout("Snow", group(particles(snow)))
    screen_layout()
    popups()
