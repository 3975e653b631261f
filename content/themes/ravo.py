"""Raven Crown (Ravo): the big wild over the fixed reel, the ravens it throws, the wilds they leave, the gold of
the base game and the light and wings that frame the free spins."""

from content.bonus.frame import figure
from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table, scatter_note
from content.reels.symbols import Looks

MACHINE = BY_KEY["Ravo"]
looks = Looks(MACHINE)


def throwing_wild():
    # The big wild stands on the foot of the fixed reel; it spreads its wings ("actionframe2") as it throws.
    tall = looks.tall_wild()
    wild = sprite(tall).play("wait", motion.pulse(1.2, 1.03)).play("actionframe2", motion.pulse(0.6, 1.08, 2),
                                                                   motion.shake(0.6, 4))
    looks.symbol("Score_%s_Big_Wild", wild, at=(0, tall.size[1] / 2), timelines={"actionframe2": 1.7})
    # The raven in flight, and the gold it trails.
    looks.symbol("Socre_%s_11", icon(MACHINE.wild, round(looks.height * 0.7)))
    effects.trail("Ravo.plist", GOLD, size=(30, 4))
    # What a raven leaves: a wild, or a wild of 2 where it lands on one.
    for name, face in (("Socre_%s_Wild1", looks.wild()), ("Socre_%s_Wild2", looks.wild(PINK, caption="WILD x2"))):
        looks.symbol(name, sprite(face).play("actionframe2", motion.pop_in(0, 0.3)), timelines={"actionframe2": 0.5})


def frame():
    width, height = 1370, 768
    effects.emitter("QgoldGold.plist", art.coin(40, 40), count=24, life=3.2, speed=60, angle=270, spread=20,
                    gravity=-60, area=(width, 0), size=(30, 26), additive=False)
    light = sprite(art.glow(width, height, lighter(MACHINE.palette.light), 2.4), blend="add")
    light.play("show", motion.fade_in(0, 0.6, 170)).play("hide", motion.fade_out(0, 0.4, 170))
    with MACHINE.folder():
        layout("GameScreenRavoBgLight", layer(light.pin(), cls="gameScreenLight"), {"show": 0.6, "hide": 0.4})
    # The raven's wings, raised left and right of the reel frame over the flames of its torches, each spread outwards;
    # the screen stands each over its torch, wherever the window puts the torches.
    wings = [icon("🪽‍🌑", 96, scale=(turn, 1), member=f"wing_{side}").pin(edge, dx, 130).play("show", motion.fade_in(0, 0.5))
             .play("hide", motion.fade_out(0, 0.3)) for edge, dx, turn, side in (("left", 52, 1, "left"), ("right", -52, -1, "right"))]
    with MACHINE.folder():
        layout("GameScreenRavoBgSound", layer(*wings, cls="gameScreenSound"), {"show": 0.5, "hide": 0.3})


COIN = 112


def catching_game():
    """The bonus game: the raven king walks along the top of the screen, coins fall from him and are thrown up
    from the water, and the player catches nine of them."""
    king = art.layered(190, 240, (art.emoji(170, 170, MACHINE.wild), 0, -30), (art.emoji(90, 90, "👑‍🌑"), 0, 66))
    god = sprite(king).play("actionframe2", motion.bob(0.5, 10, 2))
    looks.symbol("Socre_%s_10", god, at=(0, king.size[1] / 2), timelines={"actionframe2": Timeline(1.0, loop=True)})
    coin = sprite(art.coin(COIN, COIN), member="touchSp")
    value = label("X 10", 30, WHITE, COIN - 16, member="scoreLable1")
    caught = group(coin, value).play("actionframe", motion.pulse(0.4, 1.3), motion.fade_out(1.4, 0.6))
    layout("Socre_Ravo_12", group(caught, cls="ravoReward"), {"actionframe": 2.0})

    ship = icon("⛵", 220).at(0, 40).play("out", move=[(0, (0, 40), "in"), (1.6, (900, 40))])
    words = column(label("CATCH THE CROWN'S GOLD", 48, GOLD, 820), label("Tap the falling coins: nine catches pay "
                   "their multipliers in line bets.", 28, CREAM, 820), label("TAP TO SAIL", 36, WHITE, 400), spacing=14)
    words.play("out", motion.fade_out(0, 0.5))
    dusk = shade(150).play("out", motion.fade_out(1.0, 0.8, 150))
    layout("RavoBonusGameBg", layer(dusk, ship.pin("centre", 0, 100), words.pin("centre", 0, -110), cls="ravoBonusBg"),
           {"out": 1.8})

    # The still lake at the forest's foot, dark under the dusk, its shore lit along its edge and the moon's light
    # shimmering on it: the forest's own water, which hides what the scene stands on the ground behind it.
    water = sprite(art.box(1370, 90, darker(MACHINE.palette.dark, 0.35), 0, 1.0)).pin("bottom", 0, 45)
    shore = sprite(art.box(1370, 3, lighter(MACHINE.palette.light, 0.2), 0, 0.6)).pin("bottom", 0, 90)
    glints = [sprite(art.glow(width, 14, lighter(MACHINE.palette.light, 0.4)), blend="add", opacity=140)
              .pin("bottom", dx, dy).play("idle", motion.bob(2.4, 5 if dx < 0 else -5, 1))
              for dx, dy, width in ((-460, 62, 260), (-140, 34, 200), (220, 56, 280), (520, 28, 180))]
    layout("RavoBonusGameBgWater", layer(water, shore, *glints, cls="game_screen_bg"),
           {"idle": Timeline(2.4, loop=True)}, autoplay="idle")

    scores = column(row(figure(MACHINE, "LINE BET", "initBetNum", 190), figure(MACHINE, "MULTIPLIERS", "multipNum", 150),
                        figure(MACHINE, "WIN", "totleWin", 300, "coin"), spacing=24),
                    phrase(label("CATCHES LEFT", 26), label("9", 40, GOLD, 80, member="stepNum1"),
                           label("9", 26, CREAM, 60, member="stepNum2", visible=False), spacing=12), spacing=8)
    path = group(group().at(-560, 90), group().at(560, 90), member="runNode")
    walk = group(path, group(member="beginNode").at(-560, 90))
    screen("RavoBonusGame", walk, group(scores, member="scoreNode").at(0, -235), group(member="particle"),
           cls="ravoBonusGame", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))


with MACHINE.folder():
    throwing_wild()
    catching_game()
frame()
pay_table(MACHINE, [
    (looks.wild(), "In free spins one reel, drawn as they begin, stands wild under a big wild, which throws ravens "
                   "onto more cells: each turns wild, and one that lands on a wild makes it a wild of 2."),
], free_spins=[
    scatter_note(looks),
    (looks.bonus(), "Three bonus symbols on a line start the bonus game, CATCH THE CROWN'S GOLD: tap the falling coins, "
                    "and nine catches pay their multipliers in line bets."),
])
