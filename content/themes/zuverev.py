"""Rainforest Kong (Zuverev): the rain over the screen, the frame's flash as the bananas turn wild in free spins, and
the star pick of fifteen rewards."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zuverev"]
looks = Looks(MACHINE)

REWARD = 150
PICKED, PASSED, HINT = "actionframe", "actionframe2", "zhengding"


def rain():
    effects.emitter("Zuverev_Rian.plist", art.glow(12, 40, lighter(MACHINE.palette.light)), count=70, life=1.4,
                    speed=520, angle=270, spread=6, area=(1500, 20), size=(18, 14), color=CREAM)


def machine():
    flash = sprite(art.glow(1100, 560, MACHINE.palette.light), blend="add", opacity=0)
    flash.play("xing", opacity=[(0, 0), (0.2, 200), (1.2, 0)])
    machine_screen(MACHINE, extras=[flash, group(member="zuverev_particle").at(0, 420)], timelines={"xing": 1.2})
    looks.held_wild("Score_%s_Big_Wild", color=ORANGE)


def reward(name, glyph, color):
    """A face-down reward that turns over to show its value, or shows it greyed when the game reveals the rest."""
    cover = sprite(art.card(REWARD, REWARD, MACHINE.palette), icon(glyph, 96))
    cover.play([PICKED, PASSED], motion.flip_away()).play(HINT, motion.shake(0.4, 6))
    faces = [sprite(art.well(REWARD, REWARD, MACHINE.palette), label("0", 64, shade, REWARD - 24, member=member),
                    visible=False).play(timeline, motion.flip_up())
             for member, shade, timeline in (("zuverev_label_1", color, PICKED), ("zuverev_label_2", SILVER, PASSED))]
    layout(name, layer(sprite(art.blank(REWARD, REWARD), member="touch_sprite"), cover, faces,
                       cls="bonus_zuverev_reward", size=(0, 0)), {PICKED: 1.0, PASSED: 1.0, HINT: 0.4})


def star():
    """The star that falls onto the board as it opens, and shines at each pick."""
    face = sprite(art.star(150, 150, GOLD))
    face.play("actionframe3", motion.slide_in(0, 500, 0, 0.6)).play("actionframe2", motion.pulse(0.5, 1.3, beats=2))
    layout("Zuverev_Reward1", group(face), {"idleframe": 0, "actionframe3": 0.6, "actionframe2": 1.0})


def bonus_game():
    reward("Zuverev_Reward", "🍌", GOLD)
    reward("Zuverev_Reward2", "🥥", ORANGE)
    star()
    figures = [column(label(caption, 26), amount(member, size=36, width=230, symbol=None), spacing=4)
               for caption, member in (("LINE BET", "bonus_zuverev_bet"), ("TOTAL", "bonus_zuverev_multy"),
                                       ("WIN", "bonus_zuverev_win"), ("PICKS LEFT", "zuverev_step"))]
    sky = sprite(art.glow(1370, 300, MACHINE.palette.light), blend="add", opacity=0).at(0, 250)
    sky.play("yuzhou", opacity=[(0, 0), (0.2, 160), (0.8, 0)])
    board = group(heading("TURN THREE TREASURES", 52, GOLD, 760).at(0, 310),
                  group(member="xingxing").at(-560, 250),
                  pick_grid(15, 5, (175, 160), member="touch_node").at(0, 10),
                  row(figures, spacing=30).at(0, -300),
                  member="scale_node")
    screen("BonusGameZuverev", board, sky, group(member="zuverev_particle").at(0, 420), cls="bonus_game_zuverev",
           palette=MACHINE.palette, scenery=machine_scenery(MACHINE), timelines={"yuzhou": 0.8})


rain()
machine()
with MACHINE.folder():
    bonus_game()
pay_table(MACHINE, [
    (looks.tall_wild(ORANGE), "In free spins the fifth reel is one big wild, and up to "
                              f"{most_drawn(MACHINE, 'rand_change_big_prob')} bananas turn wild as the reels stop."),
])
