"""Alien Acres (Zaraz): the UFO that a bonus symbol calls, which hops from cell to cell leaving wilds and flies off,
and its bonus game, the pick-board family's choice then tiles: three aliens over fifteen crop tiles."""

from content.bonus.frame import corner_lights, game, in_rows, markers, on_machine, tile_of, touch_area
from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

TILE = 128
COLOURS = (("Purple", PURPLE, "👽"), ("Green", GREEN, "🛸"), ("Red", RED, "👾"))
# The picture that the board shows at its top right for each choice, by its colour's place in COLOURS.
TAKEN = (("27", 0), ("34", 1), ("22", 2))


def alien_face(size, figure, colour, glyph):
    """An alien `figure` wide in its colour's ring, as the choice offers it and as the board shows the one taken."""
    return art.layered(size, size, art.medal(size, size, colour), art.emoji(figure, figure, glyph))


def flying_ufo(machine):
    """The UFO between two cells: it hovers, and "actionframe3" is its climb out of the window."""
    width, height = machine.cell_size
    beam = sprite(art.glow(width, height, machine.palette.light, 1.2)).at(0, -height * 0.2)
    ufo = icon("🛸", min(width, height) * 0.8)
    ufo.play("actionframe", motion.bob(0.6, 8)).play("actionframe3", motion.pulse(0.6, 1.2))
    layout("Socre_Zaraz_11", group(beam.play("actionframe", motion.pulse(0.6, 1.1)), ufo),
           {"idleframe": 0, "actionframe": Timeline(duration=0.6), "actionframe3": Timeline(duration=0.6)})


def alien_tile(machine):
    """A crop tile: a pick lifts its cover in its block's colour and shows the value, the end shows the rest."""
    cover = sprite(tile_of(machine, "🌽‍👽", TILE, 0.62))
    timelines = {"actionframe": Timeline(duration=0.6), "idleframe": 0}
    glows = []
    for block, (_, colour, _) in enumerate(COLOURS):
        cover.play(f"actionframe{block}copy", motion.flip_away()).play(f"actionframe{block}", motion.fade_out(0, 0.3, 120))
        glows.append(sprite(art.medal(TILE - 12, TILE - 12, colour), visible=False)
                     .play([f"actionframe{block}copy", f"actionframe{block}"], motion.shown(), motion.pop_in()))
        timelines[f"actionframe{block}copy"] = Timeline(duration=0.5)
        timelines[f"actionframe{block}"] = Timeline(duration=0.5)
    cover.play("actionframe", motion.bob(0.6, 6))
    opened = [f"actionframe{block}copy" for block in range(3)] + [f"actionframe{block}" for block in range(3)]
    numbers = [label("", 48, WHITE, 100, member=f"scoreLable{index}", visible=False).play(opened, motion.shown())
               for index in (1, 2, 3)]
    layout("ZarazBonusSymbol", group(touch_area("touchSp", (TILE, TILE)), cover, *glows, numbers[0],
                                     group(*numbers[1:], visible=False), cls="zaraz_choice_symbol"), timelines)


def alien_choice(machine):
    choices = []
    for index, (name, colour, glyph) in enumerate(COLOURS):
        picks = (6, 4, 3)[index]
        alien_face(220, 150, lighter(colour), glyph).named(f"Zaraz_Bonus_Touch_{name}.png")
        member = ("purpleAlineSp", "greenZarazSp", "redZarazSp")[index]
        face = sprite(alien_face(220, 150, colour, glyph), member=member)
        area = sprite(art.blank(220, 300), member=f"touch{name}")
        words = label(f"{picks} PICKS", 34, GOLD, 220).at(0, -150)
        choices.append(group(area, face, words).at((index - 1) * 300, -20))
    # Below the board's own title and its line of rules, which stay readable under the shade.
    body = group(heading("CHOOSE YOUR ALIEN", 48).at(0, 160), *choices,
                 text("Its colour's tiles are worth more.", 28, width=700).at(0, -250), member="first_node")
    overlay("AlienbounsSelect", body, cls="zaraz_bonus_select", closing="hide", timelines={"hide": Timeline(duration=0.8)})
    for name, index in TAKEN:
        _, colour, glyph = COLOURS[index]
        alien_face(160, 110, colour, glyph).named(f"Zaraz_Bonusdi{name}.png")


def alien_game(machine):
    numbers = phrase(label("BET", 26), label("0", 36, GOLD, 200, member="initBetNum"), label("× SUM", 26),
                     label("0", 36, GOLD, 80, member="multipNum"), label("= WIN", 26),
                     label("0", 40, GOLD, 260, member="totleWin"), spacing=12).at(0, -300)
    picks = phrase(label("PICKS", 30, CREAM), label("", 48, GOLD, 60, member="stepNum"), spacing=10).at(-330, 232)
    chosen = sprite(art.blank(2, 2), member="choiceTypeSp").at(330, 232)
    board = markers(in_rows(15, 5, (150, 150)), "choiceSymbolNode").at(80, -20)
    # The counts and figures shrink with the board on a narrow window, clear of the farm's silo at its left.
    game(machine, "GameScreenAlienbouns", "zaraz_bonus", "ALIEN HARVEST", "Open tiles: each adds to the sum that multiplies the bet.",
         board, group(picks, chosen, numbers, member="first_node"), sprite(art.blank(2, 2), member="background"),
         timelines={"choiceSymbolState1": Timeline(duration=0.5), "choiceSymbolState2": Timeline(duration=0.3)})
    # Far lights of the harvest sky in the screen's corners, clear of the board and its figures at any width; the
    # saucer, which the farm stands at the window's right edge, lights the top right.
    layout("GameScreenAlienbouns1", corner_lights("✨", "alien_sky", leave=("top-right",)), {"glow": Timeline(duration=1.6, loop=True)},
           autoplay="glow")


with on_machine("Zaraz") as alien_acres:
    flying_ufo(alien_acres)
    alien_tile(alien_acres)
    alien_choice(alien_acres)
    alien_game(alien_acres)

_looks = Looks(BY_KEY["Zaraz"])
pay_table(_looks.machine, [
    (_looks.bonus(), f"Every bonus symbol that lands calls a UFO, which turns its cell and up to "
                     f"{most_drawn(_looks.machine, 'symbol_change_to_wild_prob')} others wild when the reels stop."),
    (_looks.bonus(), "In free spins a spin without a bonus symbol may get some, so that the UFOs come more often."),
])
