"""The collect event, which comes whole in one archive: its document, its screen, the counter on a machine and its
popups. Items are found on spins, spent on the roulette, and fill a track of twenty coin steps."""

from content.kit import *

EVENT = "CollectActivity"
ARCHIVE = f"CommonRes/SlotOrchard/{EVENT}.zip"
PALETTE = SUNSET
ITEMS = {"CollectAct_item_pumpkin.png": "🎃", "CollectAct_item_apple.png": "🍎", "CollectAct_item_corn.png": "🌽",
         "CollectAct_item_grapes.png": "🍇"}

STEPS = [(50 * step, 150_000 * step + 50_000 * step * step // 4) for step in range(1, 21)]
# (weight, value, kind): 1 progress points, 2 seconds of respin time, 3 seconds of double experience, 4 wheel spins.
SEGMENTS = [(16, 20, 1), (6, 600, 2), (14, 30, 1), (8, 50, 1), (6, 900, 3), (14, 20, 1),
            (4, 100, 1), (6, 1, 4), (14, 30, 1), (8, 50, 1), (4, 1800, 3), (2, 200, 1)]
KIND_FACES = {2: ("🔁", "RESPIN"), 3: ("⚡", "2× XP"), 4: ("🎡‍🪙", "WHEEL")}
DOCUMENT = {
    "activityType": EVENT, "activityName": "Harvest Moon", "supportVersion": "1.0.0", "limitLevel": 1,
    "maxCollectNum": 30, "startTime": "0", "endTime": "14",
    "collect_progress": [{"progress_point": point, "reward_coin": coins} for point, coins in STEPS],
    "collect_roulette": [{"roulette_weight": weight, "roulette_point": value, "roulette_type": kind}
                         for weight, value, kind in SEGMENTS],
    "collect_item_name": [{"item_name": list(ITEMS)}],
    "collect_difficulty": [
        {"bet": [10_000, 100_000, 400_000], "prob": [0.08, 0.12, 0.2], "reward_rase": 1.0, "limitMinBet": 5_000},
        {"bet": [500_000, 2_000_000, 5_000_000], "prob": [0.1, 0.14, 0.2], "reward_rase": 3.0, "limitMinBet": 0},
        {"bet": [6_000_000, 50_000_000], "prob": [0.1, 0.2], "reward_rase": 10.0, "limitMinBet": 0},
    ],
}

BAR = (40, 560)
HINTS = {
    "respin": ("🔁", "Respin time is yours!"),
    "doubleexp": ("⚡", "Double experience!"),
    "wheel": ("🎡‍🪙", "A multiplier wheel spin!"),
    "dontcollect": ("🚫", "Raise your bet to find items"),
    "collectmin": ("🎃", "Bet more to find more"),
    "collectadd": ("⬆️", "More items at this bet!"),
    "collectmax": ("🌟", "Best chance of items!"),
}


def segment_face(value, kind):
    if kind == 1:
        return group(icon("🎃", 34).at(0, 16), label(f"+{value}", 26, width=62).at(0, -18))
    glyph, caption = KIND_FACES[kind]
    # Lettered to read at 14 pixels where a 4:3 window shows the wheel at some 0.77 of its size (at 16 they came down
    # to 12 there), as wide as the segment's inner end leaves room.
    return group(icon(glyph, 36).at(0, 16), label(caption, 19, CREAM, width=68).at(0, -16))


def roulette():
    wheel_node = wheel([segment_face(value, kind) for _, value, kind in SEGMENTS], "node_roulette", 460,
                       (ORANGE, PURPLE), clockwise=False, hub="🎃")
    spin = hit_box((176, 84), sprite(art.button(176, 84, GREEN)), label("SPIN", 40).at(0, 3), callback="spinMenuCall")
    controls = group(menu(spin, member="menu").play(["idleframe", "changeidle"], motion.pulse(1.2, 1.06)),
                     boxed(label("x1", 34, GOLD, 100, member="lab_spinnum"), style=art.well, palette=PALETTE, padding=10,
                           size=(124, 58)).at(150, 0))
    dull = {"opacity": [[0, 130]]}
    controls.play(["notimes", "changenotimes"], **dull)
    halo = sprite(art.glow(520, 520, GOLD), opacity=0, blend="add").play("actionframe", motion.flash(0.8))
    rim_lights = sprite(art.frame(476, 476, GOLD, 238, 4, 12), opacity=0).play("rolling", motion.blink(0.4, 0, 255, beats=6))
    root = layer(halo, wheel_node.at(0, 40), rim_lights.at(0, 40), controls.at(0, -246),
                 group(member="node_itempos").at(0, 40), group(member="node_remindpos").at(150, 250),
                 cls="CollectActivityRoulette", size=(0, 0))
    layout("Orchard_CollectActivityRoulette", root, {
        "idleframe": Timeline(1.2, loop=True), "notimes": 0.1, "rolling": Timeline(2.4),
        "actionframe": Timeline(0.8), "changeidle": Timeline(1.2, next="idleframe"),
        "changenotimes": Timeline(0.1, next="notimes")})


def pot():
    cauldron = group(prize("🎃", 190, ORANGE), extent=(220, 220)).play("actionframe", motion.pulse(0.6, 1.18))
    days = boxed(row(icon("⏳", 30), label("", 28, CREAM, 170, member="labtime"), spacing=8), style=art.well,
                 palette=PALETTE, padding=8, size=(250, 52))
    root = layer(label("YOUR HARVEST", 30, GOLD).at(0, 176), cauldron.at(0, 40),
                 boxed(label("0", 46, WHITE, 220, member="lab_progressnum"), style=art.well, palette=PALETTE,
                       padding=10, size=(250, 70)).at(0, -106),
                 days.at(0, -180), cls="CollectActivityHalloweenPot", size=(0, 0))
    layout("Orchard_CollectActivityHalloweenPot", root, {"actionframe": 0.6})


def track():
    art.bar(BAR[0], BAR[1], GREEN).named("CollectAct_Halloween_progress.png")
    art.frame(BAR[0] + 12, BAR[1] + 12, GOLD, 20, 5).named("CollectAct_Halloween_progress_bg.png")
    groove = sprite(art.well(BAR[0] + 4, BAR[1] + 4, PALETTE, 20)).at(0, BAR[1] / 2)
    marks = [group(sprite(art.box(18, 3, CREAM, 1, 0.8)).at(-30, 0),
                   label("", 20, CREAM, 64, member=f"lab_reward_{step}", align="right").at(-42, 0)).at(0, BAR[1] * step / 20)
             for step in range(1, 21)]
    bottom = -BAR[1] / 2 - 10
    root = layer(group(groove, member="node_progress").at(0, bottom), [mark.at(0, bottom + mark.keys["pos"][1]) for mark in marks],
                 label("STEPS", 26, GOLD).at(0, bottom - 34), cls="CollectActivityHalloweenProgress", size=(0, 0))
    root.play("actionframe", motion.pulse(0.4, 1.03))
    layout("Orchard_CollectActivityHalloweenProgress", root)
    layout("Orchard_CollectActivityHalloweenProgressEffect",
           group(sprite(art.glow(90, 90, lighter(GREEN)), blend="add").play("idle", motion.pulse(0.6, 1.2))),
           {"idle": Timeline(0.6, loop=True)}, "idle")
    layout("Orchard_CollectActivityHalloweenProgressLihe",
           group(icon("🎁", 60).play("actionframe", motion.pulse(0.5, 1.4), motion.shake(0.5, 10))), {"actionframe": 0.9})
    for name, color in (("Yellow", GOLD), ("Green", GREEN)):
        layout(f"Orchard_CollectActivity{name}Effect",
               group(sprite(art.glow(120, 120, color), blend="add"), icon("🎃", 44)).play("idle", motion.pulse(0.3, 1.15)),
               {"idle": Timeline(0.3, loop=True)}, "idle")


def screen_layout():
    # The title's ribbon ends clear of the grand prize, and the prize clear of the window's edge.
    reward = amount("lab_reward", "0", 40, 320, palette=PALETTE)
    close = menu(close_button("button_close"), member="menu_close")
    top = group(close.at(-600, 0), heading("HARVEST MOON", 46, ORANGE).at(-200, 0),
                row(label("GRAND PRIZE", 28, GOLD), reward, spacing=14).at(390, 0), member="node_top")
    middle = group(group(member="node_roulette").at(-330, -10), group(member="node_pot").at(90, 0),
                   group(member="node_progress").at(430, 0), member="node_mid")
    root = layer(backdrop(PALETTE, ("🎃", "🍎", "🌽"), cover=True).set(member="spr_bg").pin(), top.pin("top", 0, -52),
                 middle.pin("centre", 0, -36), cls="CollectActivityLayer")
    layout("Orchard_CollectActivityLayer", root)


def popups():
    popup("Orchard_CollectActivityCollectLayer", cls="CollectActivityCollectLayer", title="STEP REACHED!", palette=PALETTE,
          body=[prize("🎁", 140), text("Your harvest pays", 28), amount("lab_reward", "0", 48, 440, palette=PALETTE),
                buttons("menu", "clickBtn", {1: "COLLECT"})])

    for name, width in (("Orchard_CollectActivityEntrance", 600), ("Orchard_CollectActivityEntrance_iPad", 480)):
        popup(name, cls="CollectActivityEntrance", title="HARVEST MOON", palette=PALETTE,
              close=menu(close_button("clickBtn", 2), member="menu_close"),
              body=[row(*[icon(glyph, 72) for glyph in ITEMS.values()], spacing=18),
                    text("Every spin may find a harvest item. Spin the harvest wheel with them, fill the track "
                         "and collect coins at every step!", 26, width=width),
                    menu(button("LET'S GO", "clickBtn", 1), member="menu_in")])

    popup("Orchard_CollectActivityUpdateLayer", cls="CollectActivityUpdateLayer", title="UPDATE NEEDED", palette=PALETTE,
          close=menu(close_button("clickBtn", 0)),
          body=[icon("🎃", 110), text("The harvest needs the newest version of the game.", 28, width=460),
                buttons("menu", "clickBtn", {0: "LATER", 1: "UPDATE"})])

    bubbles = []
    for hint, (glyph, words) in HINTS.items():
        bubble = group(sprite(art.card(330, 84, PALETTE)), icon(glyph, 44).at(-124, 0),
                       text(words, 22, width=240, lines=2).at(26, 0), visible=False)
        bubbles.append(bubble.play(hint, motion.shown(), motion.pop_in(), motion.fade_out(2.2, 0.3)))
    layout("Orchard_CollectActivityRemindBoxNode", group(group(bubbles).at(150, 70), cls="CollectActivityRemindBoxNode"),
           {hint: 2.5 for hint in HINTS})


def machine_parts():
    for name, glyph in ITEMS.items():
        art.layered(160, 160, art.glow(160, 160, GOLD), (art.emoji(120, 120, glyph), 0, 0)).named(name)
    item = group(sprite(art.rays(360, 360, GOLD, 12), blend="add", scale=0.9).play("appear", motion.turn(0.4, 40)),
                 sprite("CollectAct_item_pumpkin.png", extent=(160, 160), member="spr_item2", blend="add", scale=1.3,
                        opacity=120),
                 sprite("CollectAct_item_pumpkin.png", extent=(160, 160), member="spr_item"), cls="CollectActivityItem")
    item.play("appear", motion.pop_in(0, 0.4)).play("move", {"scale": [[0, 1, "in"], [0.4, 0.4]]})
    layout("Orchard_CollectActivityItem", item, {"appear": 0.4, "move": 0.4}, "appear")

    count = label("1", 28, WHITE, 40, tag=3)
    badge = group(sprite(art.medal(44, 44, RED, WHITE), group(count, tag=2), tag=1))
    badge.play("actionframe", motion.pulse(0.4, 1.3)).play("full", motion.pulse(0.8, 1.25, beats=2))
    layout("Orchard_CollectActivityBadge", badge, {"actionframe": 0.4, "full": 0.8})

    basket = hit_box((96, 96), sprite(art.medal(96, 96, ORANGE)), icon("🎃", 62), callback="button")
    # The code places and scales the root, so only what is inside it moves.
    body = group(menu(basket, member="menu"), particles(effects.sparkles("collect_counter.plist", GOLD, (80, 80)),
                                                         member="node_particle"),
                 group(nested("Orchard_CollectActivityBadge", tag=1), member="node_redlab").at(36, 36))
    body.play("actionframe", motion.pulse(0.5, 1.2)).play("idleframe", motion.bob(2.0, 4))
    counter = group(body, cls="CollectActivityGameFixItem")
    layout("Orchard_CollectActivityGameFixItem", counter, {"actionframe": 0.5, "idleframe": Timeline(2.0, loop=True)},
           "idleframe")


with pack.folder(EVENT, ARCHIVE, searched=True):
    pack.add(f"{EVENT}.json", pack.json_text(DOCUMENT))
    roulette()
    pot()
    track()
    screen_layout()
    popups()
    machine_parts()
