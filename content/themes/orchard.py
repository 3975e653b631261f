"""Golden Orchard: its title and tree between its jackpots, the special wilds, and the apple-picking game."""

from content.catalogue import BY_KEY
from content.jackpots.parts import TIERS, amount_plate, celebration, live_meters
from content.kit import *
from content.machine.cabinets import cabinet_of
from content.machine.screen import frame_size, machine_screen, title_plate, top_lift
from content.machine.wins.pay_tables import pay_table
from content.reels import painters as reel_painters
from content.reels.symbols import Looks
from content.themes.orchard_board import orchard_board

MACHINE = BY_KEY["OrchardNew"]
TREE = "🌳‍🍎"  # Its mascot, at the title's end, on its tile and over the apple-picking game.
MULTIPLIERS, EXTRA_SPINS = (1, 2, 3, 5, 8, 10), (2, 3)
TREE_SIZE, APPLE_SIZE = 112, 150
METER_SIZE, TITLE_HEIGHT = (150, 52), 56
ARCH_FOLLOWED = 0.05  # Of the arch's rise that the jackpots rise by: as much as the top bar leaves them.
CORNER_LIFT = 11  # How far the lowest jackpots stand over the header's middle, clear of the frame's corner knobs.

looks = Looks(MACHINE)


def tree_picture(size):
    return art.emoji(size, size, TREE)


def title():
    # The tree stands at its left end in place of a mascot, so the banner leaves its title the whole of its face.
    return title_plate(MACHINE, height=TITLE_HEIGHT, mascot=False)


def header():
    """The title between the jackpots, in a row low enough for the room over the frame, the jackpots rising along
    its arch towards the title: the grand and the mini, nearest its corners, stand lowest, and high enough that the
    frame's corner knobs and the posts' apples show whole under them."""
    meters = grand, major, minor, mini = live_meters(*METER_SIZE)
    room = gap(TREE_SIZE / 2 - 6)  # What of the tree stands beyond the title's end, and as much on the other side.
    header = row(grand, major, room, title(), room, minor, mini, spacing=6)
    lowest = top_lift(MACHINE, grand.keys["pos"][0])
    for meter in meters:
        x, y = meter.keys["pos"]
        meter.at(x, y + CORNER_LIFT + (top_lift(MACHINE, x) - lowest) * ARCH_FOLLOWED)
    return header


def tree_x():
    """The tree stands on the title's left end, clear of its first letter: its x from the reels' middle."""
    return -title().room[0] / 2


def screen_with_tree():
    tree = group(member="node_tree", z=10).at(tree_x(), frame_size(MACHINE)[1] / 2 + 12)
    machine_screen(MACHINE, header=header(), over_reels=[tree])


def tree():
    """It is painted large, because it comes down over the reels and grows when it starts the jackpot game."""
    beams = sprite(art.rays(360, 360, GOLD, 12), blend="add", visible=False, scale=0.7)
    beams.play("actionframe2", motion.shown(), motion.turn(3.0, 112), motion.fade_out(2.8))
    crown = sprite(tree_picture(3 * TREE_SIZE), scale=1 / 3)
    crown.play("actionframe", motion.pulse(0.8, 1.12)).play("actionframe3", motion.shake(0.6, 12), motion.pulse(0.6, 1.25))
    crown.play("actionframe2", rotation=[(0.6 + 0.1 * step, (0, 7, 0, -7)[step % 4]) for step in range(25)])
    whole = group(sprite(art.glow(170, 170), blend="add"), beams, crown)
    # It comes down to the middle of the reels from its place before the title, and is back there, its beams gone,
    # as the jackpot game opens over the machine three seconds after it starts: the machine comes back to it in its
    # place.
    middle = (-tree_x(), -270)
    whole.play("actionframe2", scale=[(0, 1, "backOut"), (0.6, 4), (2.6, 4, "inOut"), (3.0, 1)],
               move=[(0, (0, 0), "out"), (0.6, middle), (2.6, middle, "inOut"), (3.0, (0, 0))])
    layout("Socre_OrchardNew_12", group(whole), {"idleframe": 0})
    for name, picture in (("OrchardNew_jinbi_lizi.plist", None), ("OrchardNew_jinbi_lizi2.plist", art.emoji(64, 64, "🍎"))):
        effects.fountain(name, picture, count=36, duration=2.2, speed=160, angle=-90, area=(520, 0))


def wilds():
    layout("Socre_OrchardNew_Fly", group(particles(effects.trail("OrchardNew_pollen.plist")), icon(MACHINE.wild, 60)),
           {"idleframe": 0})  # a symbol unit, which plays it as it is made; the flight is the screen's own
    width, height = MACHINE.cell_size
    frame = sprite(art.frame(width + 26, height + 26, PINK, 32, 6, 14)).play("actionframe", motion.blink(2.0, 110, beats=5))
    pollen = particles(effects.sparkles("OrchardNew_wild_sparkles.plist", area=MACHINE.cell_size, size=(52, 10)))
    layout("Socre_OrchardNew_FsWildFrame", group(frame, pollen), {"idleframe": 0})
    # A wild that multiplies by one is placed and shown as the others are, with no number to read.
    for times in MULTIPLIERS:
        looks.symbol(f"Socre_%s_Wild_x{times}", looks.wild(PINK, f"WILD ×{times}" if times > 1 else "WILD"))
    for spins in EXTRA_SPINS:
        looks.symbol(f"Socre_%s_Wild_fs_{spins}", looks.wild(TEAL, f"+{spins} SPINS"))


@art.painter
def unpicked(image, color, tier):
    """An apple left on the tree, shown at the end: a grey apple on its jackpot's medal, dimmed, with the name on a
    dull ribbon, so that it reads as the picked ones do, but out of play."""
    width, height = image.size
    side = min(image.size)
    paint.place(image, art.medal(side, side, darker(color, 0.65), darker(SILVER, 0.6)).image())
    fruit = reel_painters.loose(side * 0.8, side * 0.8, "🍎").image()
    grey = paint.ImageOps.grayscale(fruit.convert("RGB")).point(lambda level: round(level * 0.75)).convert("RGBA")
    grey.putalpha(fruit.getchannel("A"))
    paint.place(image, grey, (width / 2, height / 2 - side * 0.1), 0.8)
    paint.place(image, art.ribbon(side, side * 0.3, darker(color, 0.55)).image(), (width / 2, height / 2 + side * 0.3))
    paint.place(image, art.words(side * 0.62, side * 0.19, tier, darker(SILVER, 0.15)).image(),
                (width / 2, height / 2 + side * 0.29))


def apple():
    # A picked apple turns to a golden one on its jackpot's medal, the jackpot's name on a ribbon across its foot; the
    # apples left unpicked are shown at the end as grey ones on dimmed medals.
    side = APPLE_SIZE
    for tier, color in TIERS.items():
        art.layered(side, side, art.medal(side, side, color, GOLD), (reel_painters.loose(side * 0.8, side * 0.8, "🍎~48"), 0, side * 0.1),
                    (art.ribbon(side * 1.0, side * 0.3, darker(color, 0.15)), 0, -side * 0.3),
                    (art.words(side * 0.62, side * 0.19, tier, WHITE), 0, -side * 0.29)).named(f"OrchardNew_{tier.lower()}.png")
        unpicked(side, side, color, tier).named(f"OrchardNew_{tier.lower()}_an.png")
    turns = ["actionframe1", "actionframe4"]  # Picked, and revealed at the end.
    cover = icon("🍎", APPLE_SIZE, member="touch_sprite").play("actionframe", motion.shake(0.7)).play(turns, motion.flip_away())
    face = sprite("OrchardNew_mini.png", member="spr_jackpot", visible=False).play(turns, motion.flip_up())
    halo = sprite(art.glow(280, 280), blend="add", visible=False)
    cover.play("actionframe3", motion.shown(False))
    for node in (face, halo):
        node.play("actionframe3", motion.shown(), motion.pulse(0.6, 1.14))
    layout("OrchardNewRewardNode", layer(halo, cover, face, cls="bonus_reward", size=(0, 0)), {"actionframe3": Timeline(loop=True)})


def jackpot_game():
    # The apples take touches from 3.5 s on, as the introduction leaves.
    intro = group(shade(170), column(prize(tree_picture(3 * TREE_SIZE), timelines="start"), heading("JACKPOT HARVEST", 64)))
    intro.play("start", motion.fade_out(3.1, 0.4), visible=[(0, True), (3.5, False)])
    pitch, columns, rows = (200, 166), 4, 3
    places = [((index % columns - (columns - 1) / 2) * pitch[0], ((rows - 1) / 2 - index // columns) * pitch[1])
              for index in range(columns * rows)]
    screen("OrchardNewBonusGame", sprite(orchard_board(900, 560, MACHINE.palette, MACHINE.look, cabinet_of(MACHINE).rim, places)).at(0, -20),
           pick_grid(12, columns, pitch, member="touch_node").at(0, -20), row(live_meters(240, 70), spacing=10).at(0, 318),
           label("PICK APPLES: THREE ALIKE WIN THAT JACKPOT", 34, GOLD).at(0, -334), intro,
           group(member="node_over").pin("bottom-left"),
           cls="OrchardNewBonusLayer", palette=MACHINE.palette, scenery=machine_scenery(MACHINE), autoplay="start")

    # The hint stands on a dark plate of its own, which blinks with it, so that it reads through the coins and the
    # beams of the celebration behind it.
    hint = group(*[part.play("start", motion.fade_in(1.8)).play("idle", motion.blink(2.0, beats=2))
                   for part in (sprite(art.box(420, 62, INK, 31)), label("TAP TO COLLECT", 36))])
    overlay("OrchardNewJackpotOver",
            [sprite("OrchardNew_mini.png", member="spr_jackpot", extent=(APPLE_SIZE, APPLE_SIZE), scale=1.25).at(0, 244),
             heading("JACKPOT!", 80).at(0, 90),
             amount_plate(label("0", 84, GOLD, 640, member="lab_jackpotwin"), palette=MACHINE.palette).at(0, -70),
             hint.at(0, -200), group(member="node_touch")],
            "OrchardNewJackpotOver", dim=215, closing="disappear", behind=celebration(["start", "idle"]))


screen_with_tree()
with MACHINE.folder():
    tree()
    wilds()
    apple()
    jackpot_game()
pay_table(MACHINE, [
    (tree_picture(3 * TREE_SIZE), "Every wild flies to the tree, which may start the Jackpot Harvest on any spin: pick "
                                  "apples until three alike win the mini, minor, major or grand jackpot."),
    (looks.wild(PINK, "WILD ×5"), "In free spins, wilds multiply the lines through them by up to 10. Two on one line "
                                  "multiply each other."),
    (looks.wild(TEAL, "+3 SPINS"), "Or they add two or three free spins.")])
