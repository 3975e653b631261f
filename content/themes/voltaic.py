"""Voltage Express (Voltaic): the bonus's discharge and its wilds, the scatters of value 1 and 2, and the counter
of the free spins that planted scatters add."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.screen import machine_backdrop, machine_screen
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Voltaic"]
looks = Looks(MACHINE)
name_sound("sound_voltaic_multy.mp3", "chime")  # The free-spin counter shows its award.


def scatters():
    for value in (1, 2):
        badge = sprite(art.layered(60, 60, art.medal(60, 60, RED if value == 2 else BLUE),
                                   (art.words(44, 34, f"+{value}", CREAM), 0, 0)))
        looks.symbol(f"Socre_Voltaic_Scatter{value}", looks.scatter(),
                     badge.at(looks.width * 0.3, looks.height * 0.3).play("actionframe1", motion.pop_in(0, 0.3),
                                                                         motion.pulse(0.6, 1.15, 2)))


def discharged_wild():
    spark = sprite(art.glow(*looks.cell, lighter(YELLOW := (255, 230, 60))), blend="add", opacity=0)
    spark.play("actionframe", opacity=[(0, 0), (0.1, 255), (0.8, 0)])
    looks.symbol("Socre_%s_10", looks.wild(), spark)


def free_spin_counter():
    count = phrase(label("+", 40, CREAM, width=60), label("", 90, GOLD, width=200, member="lable1"), spacing=6)
    panel = group(sprite(art.panel(420, 220, MACHINE.palette)), count.at(0, 10),
                  label("FREE SPINS", 34, CREAM, width=360).at(0, -70), cls="special_symbol", visible=False)
    panel.play("actionframe", motion.shown(), motion.pop_in(0, 0.3), motion.pop_out(1.2, 0.3),
               visible=[(0, True), (1.5, False)])
    with MACHINE.folder():
        layout("Voltaicjiesuan", panel, {"actionframe": 1.5})


scatters()
discharged_wild()
free_spin_counter()
rails = sprite(art.glow(1100, 80, MACHINE.palette.light), blend="add", opacity=0).at(0, -300)
rails.play("xing", opacity=[(0, 0), (0.3, 200), (1.2, 0)]).play("thunder", opacity=[(0, 0), (0.1, 255), (0.6, 0)])
machine_screen(MACHINE, extras=[rails], timelines={"xing": 1.2, "thunder": 0.6})
machine_backdrop(MACHINE, timelines={"actionframe2": 0.6, "actionframe4": 0.6})
pay_table(MACHINE, [
    (looks.bonus(), f"A bonus symbol plants up to {most_drawn(MACHINE, 'random_change_symbol_prob')} symbols on the "
                    "reels, and its discharge turns them all wild."),
], free_spins=[
    (looks.scatter(), "Scatters are worth 1 or 2 free spins each; in free spins scatters land that add theirs."),
])
