"""Dragon & Tiger (ZivoRivoveVizidAzizo): the dragon's and the tiger's rapid ladders, and their roulette."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.colors import *
from content.machine.screen import POST_WIDTH, frame_size, machine_screen, reels_y
from content.reels.effects import reel_frame
from content.reels.symbols import Looks
from content.themes.rapid import (BOARD_MARGIN, METER_HEIGHT, jackpot_panel, roulette, settlement_popups, side_choice,
                                  side_looks, twin_pay_table, twin_symbols)

MACHINE = BY_KEY["ZivoRivoveVizidAzizo"]
DRAGON, TIGER = TEAL, ORANGE
CHANGE = 1.2


def figure(name, size, apart):
    """The dragon and the tiger, `apart` points from one to the other, which breathe ("longhuhuxi") until a side's
    free spins bring one to the fore ("bianlong" the dragon, "bianhu" the tiger)."""
    beasts = []
    for glyph, color, own, other in (("🐲", DRAGON, "bianlong", "bianhu"), ("🐯", TIGER, "bianhu", "bianlong")):
        halo = sprite(art.glow(size * 1.4, size * 1.4, color), blend="add", visible=False)
        halo.play(own, motion.shown(), motion.fade_in(time=0.4)).play([other, "longhuhuxi"], motion.shown(False))
        beast = group(halo, icon(glyph, round(size * 0.8)))
        beast.play("longhuhuxi", motion.pulse(2.0, BREATH)).play(own, motion.pulse(CHANGE, 1.3))
        beast.play(other, opacity=[(0, 255), (CHANGE, 110)]).play("longhuhuxi", opacity=[(0, 255)])
        beasts.append(beast)
    with MACHINE.folder():
        layout(name, group(beasts[0].at(-apart / 2, 0), beasts[1].at(apart / 2, 0)),
               {"longhuhuxi": Timeline(2.0, loop=True), "bianlong": CHANGE, "bianhu": CHANGE}, autoplay="longhuhuxi")


def scatter_copy():
    """The scatter laid over a stopped one while the wheel's or the spins' scatters play ("actionframe")."""
    looks = Looks(MACHINE)
    looks.symbol("Socre_%s_Scatter", looks.scatter())


# On the screen they stand on either side of the reels, each whole between the frame's post and the window's edge
# also on the narrowest window, where every screen takes 0.845 and the edge comes 606 from the middle, breathing
# included, where at 114 points they touched both and the edge cut the dragon's horns. On the jackpot panel they
# stand over its board's right end, above the rows of nine, their halos just clear of the board's rim: at the ladders'
# right end the dragon lay over the last rows' ends and the tiger on the right post's finial.
POST_EDGE, NARROW_EDGE, BREATH = frame_size(MACHINE)[0] / 2 + POST_WIDTH - 6, 606, 1.05
# They stand below the reels' middle, before the crags and under the pagodas that stand on them beside each window
# width's frame, where their heads stood over the pagodas' lower roofs.
FIGURE_Y = reels_y(MACHINE) - 65
BEAST = round((NARROW_EDGE - POST_EDGE - 12) / BREATH / 0.8)
PANEL_BEAST, PANEL_APART = 40, 50
PANEL_FIGURE_AT = (400, METER_HEIGHT + 2 + BOARD_MARGIN + PANEL_BEAST * 0.7 + 2)  # The board is two meters tall.
figure("ZivoRivoveVizidAzizo_figure", BEAST, POST_EDGE + NARROW_EDGE)
figure("ZivoRivoveVizidAzizo_panel_figure", PANEL_BEAST, PANEL_APART)
twin_symbols(MACHINE, DRAGON, TIGER)
panel = jackpot_panel(MACHINE, DRAGON, TIGER, ("🐉", "🐯"),
                      nested("ZivoRivoveVizidAzizo_panel_figure", member="qinglongbaihubg", extent=(PANEL_APART + PANEL_BEAST, PANEL_BEAST))
                      .at(*PANEL_FIGURE_AT))
machine_screen(MACHINE, header=panel, extras=[*side_looks(MACHINE, (DRAGON, TIGER), screen_timelines=False),
                                              nested("ZivoRivoveVizidAzizo_figure", member="qinglongbaihuNode",
                                                     extent=(1350, 130)).at(0, FIGURE_Y)])
DRAGON_EYE, TIGER_EYE = "DragonTiger_wild_DragonEye_0.png", "DragonTiger_wild_TigerEye_0.png"
settlement_popups(MACHINE, [(DRAGON_EYE, "🐉", DRAGON), (TIGER_EYE, "🐯", TIGER)], two_layouts=True, both_sides=True)
side_choice(MACHINE, [("DRAGON", DRAGON_EYE, DRAGON, ("THE DRAGON'S ROULETTE", "THE DRAGON'S JACKPOTS")),
                      ("TIGER", TIGER_EYE, TIGER, ("THE TIGER'S ROULETTE", "THE TIGER'S JACKPOTS"))])
roulette(MACHINE, 1, "THE DRAGON'S ROULETTE", DRAGON, fits_window=False)
roulette(MACHINE, 2, "THE TIGER'S ROULETTE", TIGER, fits_window=False)
scatter_copy()
with MACHINE.folder():
    reel_frame(f"Socre_{MACHINE.key}_FastRoll")
twin_pay_table(MACHINE)
