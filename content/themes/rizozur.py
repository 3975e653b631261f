"""Lamp of Wishes (Rizozur): a lamp over each reel that lights a bonus symbol's reel into a big wild, and the chest
pick before the free spins that a paid spin wins: coins, or a rolled number of spins."""

from content.bonus.frame import on_machine
from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.wins.pay_figures import game_numbers, listed
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

CHEST = 220
name_sound("sound_rizozur_number.mp3", "ticks")  # The chest's number of free spins rolls.


def lamp(machine):
    """Over a reel's foot: it rises to the row of the bonus symbol ("action0" to "action3") and blazes."""
    width, height = machine.cell_size
    flame = icon("🪔", min(width, height) * 0.9)
    glow = sprite(art.glow(width * 1.4, height * 1.4, machine.palette.light, 1.3))
    body = group(glow, flame)
    rows = {"idleframe": 0, **{f"action{row}": Timeline(duration=3) for row in range(4)}}
    for row in range(4):
        top = height * (row + 0.5)
        body.play(f"action{row}", move=[(0, (0, 0), "out"), (1.2, (0, top))],
                  scale=[(0, 0.6), (1.2, 1.2), (2.6, 1.4), (3, 0.4)], opacity=[(0, 0), (0.3, 255), (2.7, 255), (3, 0)])
    layout("LampRizozur", group(body.at(width / 2, height / 2)), rows)


def chest(machine):
    lid = icon("🧰", CHEST * 0.7)
    lid.play("actionframe", motion.bob(1.4, 6)).play("actionframe1", motion.pulse(0.6, 1.25, 2))
    lid.play("actionframe2", opacity=[(0, 255), (0.5, 110)])
    rays = sprite(art.rays(CHEST * 1.3, CHEST * 1.3, GOLD), visible=False).play("actionframe1", motion.shown(),
                                                                                motion.fade_in(time=0.4))
    layout("BonusChestRizozur", group(rays, lid, cls="BonusChestRizozur"),
           {"actionframe": Timeline(duration=1.4, loop=True), "actionframe1": Timeline(duration=1.2),
            "actionframe2": Timeline(duration=0.5)})


def chest_pick(machine):
    # Each chest stands in a pool of lamplight in its alcove.
    plinth = art.layered(300, 320, art.panel(300, 320, machine.palette, 28, 5),
                         (art.glow(270, 270, lighter(GOLD, 0.35), 1.5), 0, 10),
                         (art.rays(260, 260, lighter(GOLD, 0.2), 12), 0, 10))

    def side(member, label_member, caption, x, prize):
        plate = sprite(plinth, member=member)
        return group(plate, label(caption, 34, GOLD, 280).at(0, 200), prize.set(member=label_member)).at(x, 0)

    # The prize stands on the alcove's face under its chest, clear of the metal rim and its rounded corners.
    coins = side("coin_node", "coin_lab_node", "COINS", -220, group().at(0, -100))
    # The rolling count of spins is a badge on its chest's lower corner, within the alcove's edge as it pulses.
    spins = side("freespin_node", "freespin_lab_node", "FREE SPINS", 220, group(scale=0.7).at(62, -76))
    # The coins are drawn at the pick: until then the chest shows no amount, which would read as a prize of 0.
    coins.find("coin_lab_node").set(visible=False).play("action0", motion.shown())
    spins.find("freespin_lab_node").play("action0", opacity=[(0, 255), (0.4, 90)])
    body = group(heading("PICK A CHEST", 46).at(0, 290), coins, spins, member="first_node")
    overlay("BonusGameRizozur", body, cls="BonusGameRizozur", opening="start",
            timelines={"action0": Timeline(duration=0.4), "action1": Timeline(duration=0.4)})


with on_machine("Rizozur") as lamp_of_wishes:
    lamp(lamp_of_wishes)
    chest(lamp_of_wishes)
    chest_pick(lamp_of_wishes)

# The rolling count of free spins: each timeline rolls through the counts from its own.
ROLLED_COUNTS = (3, 5, 8)
_counts = {count: art.words(110, 110, str(count)) for count in ROLLED_COUNTS}
art.sheet("Rizozur_free_font.plist", {f"Rizozur_free_{count}.png": picture for count, picture in _counts.items()})
_count = sprite(art.words(110, 110, "?"), member="times_sp")
for _roll in range(3):
    _count.play(f"actionframe{_roll}", motion.pulse(1.5, 1.15, 6),
                picture=[(0.1 * step, _counts[ROLLED_COUNTS[(step + _roll) % 3]]) for step in range(15)])
layout("RizozurBonusFree", layer(sprite(art.medal(170, 170, PURPLE), _count), cls="RizozurBonusFreeLayer", size=(0, 0)),
       {"idleframe": 0})

PICK = "themes/rizozur/RizozurSelectLayer.cpp"
looks = Looks(BY_KEY["Rizozur"])
pay_table(looks.machine, [
    (looks.bonus(), "Every bonus symbol that stops lights its lamp, and its whole reel is wild for that spin's lines. "
                    "In free spins more bonus symbols land on the reels."),
], free_spins=[
    (looks.scatter(), "Three scatters on a line offer the chests: the coin chest pays "
                      f"{listed(game_numbers(PICK, 'kCoinMultipliers'))} total bets in place of the spins, the other "
                      f"holds {listed(game_numbers(PICK, 'kFreeSpinCounts'))} free spins."),
])
