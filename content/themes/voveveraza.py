"""Viking Axes (VovEveraza): the viking who throws his axe, pointing the way it flies, and the axe that spins on
its cell and grows over the whole reel."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["VovEveraza"]
looks = Looks(MACHINE)
THROW = 1.0
GROW = 2.2


def vikings():
    # The viking winds up ("actionframe" on his body, the screen's child 135), then stands facing his throw.
    for name, lean in (("Socre_%s_Bonus", 0), ("Socre_%s_Bonus2", -12), ("Socre_%s_Bonus4", 12)):
        body = sprite(looks.bonus())
        body.play("actionframe", rotation=[(0, 0, "out"), (THROW * 0.4, -lean * 2 or 10, "inOut"), (THROW, lean)],
                  scale=[(0, 1, "out"), (THROW * 0.4, 1.15), (THROW, 1)])
        if lean:
            body.play("idleframe", rotation=[(0, lean)])
        folder_name = f"{MACHINE.key}Viking{abs(lean)}{'L' if lean > 0 else 'R'}"
        with MACHINE.folder():
            layout(folder_name, group(body), {"idleframe": 0, "actionframe": THROW})
        looks.symbol(name, nested(folder_name, tag=135))


def axes():
    # "action<row>" flies the axe in from its thrower's side, spinning, onto the cell it lands on, and then
    # stretches it over the reel's three rows. The second axe is thrown from the left, the first from the right.
    for name, side in (("Socre_%s_Wild", 1), ("Socre_%s_Wild2", -1)):
        body = sprite(looks.wild())
        start = (side * looks.width * 1.5, looks.height * 0.6)
        for row in range(MACHINE.rows):
            middle = (MACHINE.rows - 1) / 2 - row
            body.play(f"action{row}",
                      rotation=[(0, 0, "out"), (GROW * 0.4, -side * 720), (GROW * 0.4 + 0.01, 0)],
                      move=[(0, start, "out"), (GROW * 0.4, (0, 0)), (GROW * 0.5, (0, 0), "inOut"),
                            (GROW, (0, middle * looks.height))],
                      scale=[(0, 0.6, "out"), (GROW * 0.4, 1), (GROW * 0.5, 1, "inOut"), (GROW, (1, MACHINE.rows))])
        folder_name = f"{MACHINE.key}Axe{'L' if side < 0 else 'R'}"
        with MACHINE.folder():
            layout(folder_name, group(body), {"idleframe": 0, **{f"action{row}": GROW for row in range(3)}})
        looks.symbol(name, nested(folder_name, tag=135))


vikings()
axes()
pay_table(MACHINE, [
    (looks.bonus(), "A viking that lands with a wild throws his axe at it, and the wild's reel turns wild from top "
                    "to bottom: one wild a viking, up to three in a spin. On a spin that wins free spins the vikings "
                    "give way and no axe flies."),
    (looks.wild(), "Outside free spins a viking may bring his own wild; in free spins vikings and wilds come by "
                   "themselves."),
])
looks.symbol("Socre_%s_Bonus3", looks.bonus(GREEN))
looks.rising("Score_%s_Big_Wild", looks.tall_wild())
