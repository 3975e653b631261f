"""Reaper's Night (Vuruv): the reaper, the free spins' 9, who grows from his cell over the whole reel and becomes
its big wild."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Vuruv"]
looks = Looks(MACHINE)
GROWTH = 1.8


def reaper():
    # "actionframe<row>" grows the figure from the row it stands on until it covers the three rows of its reel.
    body = sprite(looks.pay(0))
    for row in range(MACHINE.rows):
        middle = (MACHINE.rows - 1) / 2 - row
        body.play(f"actionframe{row}", move=[(0, (0, 0), "inOut"), (GROWTH, (0, middle * looks.height))],
                  scale=[(0, 1, "out"), (GROWTH * 0.6, 1.5), (GROWTH, 1.2)])
    with MACHINE.folder():
        layout("VuruvReaperBody", group(body), {"idleframe": 0, **{f"actionframe{row}": GROWTH for row in range(3)}})
    looks.symbol("Socre_%s_9", nested("VuruvReaperBody", tag=135))


reaper()
pay_table(MACHINE, [
    (looks.pay(0), "On about three in five free spins the reaper strikes: up to two reapers each grow over their "
                   "reel, which turns wild from top to bottom, and his fire turns more cells wild."),
])
