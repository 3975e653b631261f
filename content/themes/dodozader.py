"""Slipper Castle (DodozadER): the fairy stars that chain from the first reel into free spins, their wand wilds, the
slippers that walk the princess along the collect path to her castle, and the castle's multiplier pick."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners
from content.kit import *
from content.machine.screen import machine_screen, title_plate
from content.machine.wins.pay_figures import game_numbers, words
from content.machine.wins.pay_tables import pay_table
from content.reels import painters as reel_painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["DodozadER"]
# The bar in its own points: 200 steps of 3.29 points take the princess from the path's start to its end.
BAR = (800, 112)
PATH_START, PATH_END, CASTLE_X = -349, 309, 352
# The header over the frame holds the title and, right of it, the whole bar drawn smaller, so that no step of the
# walk crosses the title; it stands between the towers that the cabinet raises at the frame's ends.
HEADER_WIDTH, TITLE_SIZE, TITLE_GAP = 768, (250, 80), 10
BAR_SCALE = (HEADER_WIDTH - TITLE_SIZE[0] - TITLE_GAP) / BAR[0]
BAR_X = HEADER_WIDTH / 2 - BAR[0] * BAR_SCALE / 2
# The bar stands a little under the header's middle, its foot over the reels' top, so that a completed challenge's
# toast, which hangs from the top bar, hangs clear of its rim on a wide window, where it lay on it.
BAR_DROP = 8
ITEM = 128
SLIPPER = "👠‍🫧"  # The tale's glass slipper, painted (the set's high heel is a flat red shape).

looks = Looks(MACHINE)


def specials():
    """The fairy star (a special scatter), its wand wild, and the slipper (a special bonus) with its coins."""
    star = sprite(art.layered(*looks.cell, art.glow(*looks.cell, (255, 220, 120), 1.5),
                              art.emoji(looks.cell[0] * 0.7, looks.cell[1] * 0.7, "🌟")))
    star.play("bulingaction", motion.pulse(0.5, 1.25)).play("actionframe", motion.pulse(0.6, 1.2, beats=3))
    looks.symbol("Socre_%s_Special_1", star, timelines={"bulingaction": 0.5, "actionframe": 1.8})
    # A wand star looks like a star until the round's trigger turns it wild ("buling"): it turns over to the
    # machine's wild, whose plate covers its cell, so that standing over the cell for the round it hides the
    # symbol that each free spin stops there.
    star_face = sprite(art.layered(*looks.cell, art.glow(*looks.cell, (255, 170, 230), 1.5),
                                   art.emoji(looks.cell[0] * 0.66, looks.cell[1] * 0.66, "🌟"),
                                   (art.emoji(looks.cell[0] * 0.36, looks.cell[1] * 0.36, "🪄"),
                                    looks.cell[0] * 0.24, -looks.cell[1] * 0.22)))
    star_face.play("idleframe", motion.shown()).play("buling", motion.flip_away(0.2, 0.15))
    wild_face = sprite(looks.wild(PINK, "WILD"), visible=False)
    wild_face.play("idleframe", motion.shown(False)).play("buling", motion.flip_up(0.35, 0.15))
    wand_star = group(star_face, wild_face)
    wand_star.play("actionframe", motion.pulse(0.6, 1.2, beats=3)).play("bulingaction", motion.pulse(0.5, 1.25))
    looks.symbol("Socre_%s_Special_Rase", wand_star, timelines={"buling": 1.0, "actionframe": 1.8, "bulingaction": 0.5})
    wand = sprite(looks.wild(PINK, "WILD"))
    wand.play("buling", motion.pulse(0.5, 1.3, beats=2)).play("actionframe", motion.pulse(0.6, 1.2, beats=2))
    looks.symbol("Socre_%s_Wild", wand, timelines={"buling": 1.0, "actionframe": 1.2})
    # The slipper's coin keeps within its cell as the other symbols do. When it is collected the slipper leaves for
    # the path and its coin vanishes, leaving on the cell only the value it brought, which stays bright, so the cell
    # reads as spent until the next spin. The cell's copy and the reel's overlay both play it, one over the other,
    # so both fade out: a faint ring left by either read as a dark hole in the cell.
    side = min(looks.cell) * 0.86
    band = -side * 0.27
    for name in ("Socre_%s_Special_2", "Socre_%s_Special_3"):
        coin = group(sprite(art.medal(side, side, PINK, GOLD)),
                     sprite(art.box(side * 0.7, side * 0.24, INK, side * 0.12, 0.55)).at(0, band))
        shoe = sprite(reel_painters.loose(side * 0.76, side * 0.76, SLIPPER)).at(0, side * 0.1)
        shoe.play("xiaoshi", motion.pop_out(0.1, 0.3), move=[(0.1, (0, 0), "in"), (0.4, (0, side * 0.4))])
        coin.play("xiaoshi", opacity=[(0.1, 255), (0.4, 0)])
        value = looks.value_label().at(0, band)
        face = group(coin, shoe)
        for node in (face, value):
            node.play("actionframe", motion.pulse(0.5, 1.2))
        looks.symbol(name, face, value, timelines={"xiaoshi": 0.4, "actionframe": 0.5})


@art.painter
def stepping_stones(image, palette, count):
    """The path to the castle: a sandy road across the bar, paved with a row of rounded stones that the princess
    steps along, the farther the paler."""
    size = width, height = image.size
    road = paint.rounded(size, height / 2, (0, height * 0.22, 0, height * 0.22))
    paint.fill(image, road, paint.gradient(size, darker(palette.dark, 0.3), palette.dark), 0.85)
    paint.inner_shadow(image, road, 3, 2, 0.6)
    pitch = (width - height) / (count - 1)
    for index in range(count):
        x = height / 2 + index * pitch
        stone = paint.ellipse(size, (x - height * 0.42, height * 0.24, width - x - height * 0.42, height * 0.24))
        tone = mix(lighter(palette.light, 0.4), GOLD, index / (count - 1))
        paint.shadow(image, stone, 1.5, 1.5, 0.5)
        paint.fill(image, stone, paint.gradient(size, lighter(tone, 0.5), tone, darker(tone, 0.3)))
        paint.gloss(image, stone, 0.35, 0.45)


def top_bar():
    """The collect path: the princess (tag 100) walks along the stepping stones from its start to the castle (102);
    101 is the money that the slippers have brought her, on a coin tray over the path."""
    with MACHINE.folder():
        plate = sprite(art.panel(*BAR, MACHINE.palette, radius=50))
        path = sprite(stepping_stones(PATH_END - PATH_START + 24, 24, MACHINE.palette, 21)).at(
            (PATH_START + PATH_END) / 2, -42)
        middle = (PATH_START + PATH_END) / 2
        # While free spins lock the path, its sign stands on a plate of its own over the stones, and the princess,
        # who takes no step in the round, steps off it: wherever she stood, she would stand on the sign.
        lock = group(sprite(art.panel(330, 56, MACHINE.palette, radius=28)).at(112, 0), icon("🔒", 56),
                     label("FREE SPINS", 30, CREAM, 250).at(126, 0), visible=False).at(middle - 84, -30)
        lock.play("idleframe_down", motion.shown())
        castle = group(icon("🏰", 96), tag=102).at(CASTLE_X, 6)
        castle.play("actionframe1", motion.pulse(0.6, 1.3, beats=4))
        # A 4:3 window draws the path at some 0.53 of its size: the tray's caption is lettered large enough to stand 14
        # pixels high there, where at 24 it came down to 13.
        tray = group(sprite(art.well(440, 50, MACHINE.palette, radius=25)),
                     sprite(art.coin(44, 44)).at(-192, 0),
                     label("COLLECTED", 28, CREAM, 160).at(-86, 0)).at(middle, 26)
        money = label("0", 38, GOLD, 200, tag=101).at(middle + 104, 28)
        money.play("actionframe", motion.pulse(0.4, 1.3))
        figure = group(tag=100).at(PATH_START, -16)
        figure.play("idleframe_down", motion.shown(False))
        glow = sprite(art.glow(*BAR, (255, 200, 240), 1.3), blend="add", visible=False)
        glow.play("actionframe", motion.shown(), motion.fade_out(0.3, 0.4))
        layout("Socre_DodozadER_Top", group(plate, path, tray, lock, money, castle, figure, glow),
               {"idleframe": 0, "idleframe_down": 0, "actionframe": 0.7, "actionframe1": 2.4})
        princess = icon("👸", 64)
        princess.play("actionframe", motion.bob(0.5, 8)).play("actionframe1", motion.bob(0.33, 12, beats=4))
        layout("DodozadER_Top_D", group(princess), {"idleframe": 0, "actionframe": 0.5, "actionframe1": 1.36})
        slipper = group(particles(effects.trail("DodozadER_slipper_trail.plist", PINK)), icon(SLIPPER, 70))
        # Made as a symbol, which starts at rest.
        layout("Socre_DodozadER_Bonusfly", group(slipper.play("actionframe", motion.pulse(0.5, 1.2))),
               {"idleframe": 0, "actionframe": 0.5})


def machine():
    shoes = group(member="shoesLayer").at(BAR_X, -BAR_DROP)
    title = title_plate(MACHINE, width=TITLE_SIZE[0], height=TITLE_SIZE[1], two_lines=True, crest=False, mascot=False)
    machine_screen(MACHINE, header=group(group(member="topLayer", scale=BAR_SCALE).at(BAR_X, -BAR_DROP), shoes,
                                         title.at(-HEADER_WIDTH / 2 + TITLE_SIZE[0] / 2, 0)))


def bonus_game():
    with MACHINE.folder():
        cover = sprite(art.layered(ITEM, ITEM, art.card(ITEM, ITEM, MACHINE.palette),
                                   art.emoji(ITEM * 0.6, ITEM * 0.6, SLIPPER)))
        cover.play(["actionframe", "actionframe1", "down", "down1"], motion.flip_away())
        face = sprite(art.well(ITEM, ITEM, MACHINE.palette), label("", 52, GOLD, ITEM - 24, member="multipleLab"),
                      visible=False)
        face.play(["actionframe", "actionframe1"], motion.flip_up()).play("actionframe", motion.pulse(0.5, 1.3, beats=2))
        face.play(["down", "down1"], motion.flip_up(), opacity=[(0.3, 140)])
        hit = menu(hit_box((ITEM, ITEM), callback="button"), member="menu")
        layout("DodozadER_BonusItem", layer(sprite(art.blank(ITEM, ITEM), member="touch_sprite"), cover, face, hit,
                                           cls="bonus_reward", size=(0, 0)),
               {"actionframe": 1.2, "actionframe1": 0.8, "down": 0.6, "down1": 0.9})

        holders = group([group(member=f"BonusItem{number + 1}").at(*place)
                         for number, place in enumerate(
                             [(-412 + 165 * (index % 6), 70 - 165 * (index // 6)) for index in range(12)])]).at(0, -45)
        multiplier = column(label("MULTIPLIER", 26), label("x1", 56, GOLD, 200, member="multipleLab"), spacing=2)
        total = column(label("TOTAL WIN", 26), label("0", 56, GOLD, 300, member="totalWinLab"), spacing=2)
        figures = row(multiplier, total, spacing=90).at(0, 200)
        flash = sprite(art.glow(700, 200, (255, 210, 240), 1.3), blend="add", visible=False).at(0, 200)
        for timeline in ("actionframe", "actionframe1"):
            flash.play(timeline, motion.shown(), motion.fade_out(0.4, 0.4))
        fade = shade(0, visible=False, z=50)
        fade.play("over", motion.shown(), opacity=[(0, 0), (0.6, 255)])
        screen("DodozadER_BonusGame", heading("THE CASTLE'S SLIPPERS", 44).at(0, 320),
               text("Each slipper adds its multiplier to the collected coins.", 25, width=900, lines=1).at(0, 282),
               figures, flash, holders, group(member="GameOver", z=100).pin("bottom-left"), fade, cls="DodozadERBonusLayer",
               palette=MACHINE.palette, scenery=machine_scenery(MACHINE),
               timelines={"start": 0.5, "actionframe": 0.8, "actionframe1": 0.8, "over": 0.6})

        figures = column(
            row(column(label("COLLECTED", 26), label("0", 44, GOLD, 260, member="WinCoinBase"), spacing=2),
                column(label("MULTIPLIER", 26), label("x1", 44, GOLD, 160, member="Multiplier"), spacing=2),
                spacing=50),
            label("0", 72, GOLD, 560, member="TotalWinCoin"),
            menu(button("COLLECT", callback="button"), member="menu"), spacing=24)
        popup("DodozadER_BonusGameOver", cls="BonusGameOverDodozadER", title="THE CASTLE PAYS", body=[figures],
              palette=MACHINE.palette)


specials()
top_bar()
machine()
bonus_game()
_MODE, _PICK = "themes/dodozader/GameModeDodozadER.h", "themes/dodozader/DodozadERBonusRules.h"
pay_table(MACHINE, free_spins=[
    (art.emoji(200, 200, "🌟"), "Five or more fairy stars in a chain from the first reel give 5 free spins, and 5 "
                               "more for each further star; the wand stars stay wild for the whole round. In free "
                               "spins a chain adds only its wand stars."),
], features=[
    (art.emoji(200, 200, SLIPPER), "Each slipper outside free spins walks the princess a step to her castle and adds a "
                                   "hundredth of the total bet to her coins."),
    (art.emoji(200, 200, SLIPPER), f"After {game_numbers(_MODE, 'kPathSteps')[0]} steps she reaches the castle: pick among "
                                   f"its {words(game_numbers(_PICK, 'kItems')[0])} slippers, THE CASTLE'S SLIPPERS. "
                                   "Each pick adds its number to a multiplier from ×1 until the game ends, and her "
                                   "coins pay times it."),
])
banners(MACHINE, NUMBERED, (True, True))
