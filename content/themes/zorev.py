"""Gold Heist (Zorev): thieves who steal the gold boxes and bags beside them and come back as wilds, and in free
spins a police car that lights a row and a reel with lasers, locking the thieves on them while the others escape."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import WIN_SECONDS, Looks

MACHINE = BY_KEY["Zorev"]
FAT, THIN, BOX, BAG = range(4)

looks = Looks(MACHINE)
WIDTH, HEIGHT = MACHINE.cell_size

# A thief who escapes the lasers' line pops free, where the shared map would read his light as a steal's coins.
name_sound("sound_thief_steal_light.mp3", "pop")


def laser():
    """One layout for both kinds: a beam along a row, or one down a reel, each dark until it is lit."""
    along = sprite(art.box(WIDTH * MACHINE.reels, 14, RED, 7), sprite(art.glow(WIDTH * MACHINE.reels, 60, RED),
                                                                       blend="add", z=-1), visible=False)
    down = sprite(art.box(14, HEIGHT * MACHINE.rows, RED, 7), sprite(art.glow(60, HEIGHT * MACHINE.rows, RED),
                                                                     blend="add", z=-1), visible=False)
    for beam in (along, down):
        beam.play(["idleRow", "idleCloumn"], motion.shown(False))
    along.play("actionframe", motion.shown(), motion.fade_in(0, 0.2), motion.blink(0.6, 120, 255, beats=3))
    down.play("actionframe2", motion.shown(), motion.fade_in(0, 0.2), motion.blink(0.6, 120, 255, beats=3))
    layout("ZorevLaser", group(along, down),
           {"idleframe": 0, "idleRow": 0, "idleCloumn": 0, "actionframe": 1.8, "actionframe2": 1.8})


def police_car():
    car = group(icon("🚓", 150), sprite(art.glow(90, 90, BLUE), blend="add").at(-20, 50),
                sprite(art.glow(90, 90, RED), blend="add").at(20, 50))
    car.play("actionframe", motion.bob(0.4, 6, beats=6))
    layout("ZorevPolicCar", group(car), {"actionframe": 2.5, "idleframe": 0})


def steal(name, rank):
    """A thief runs out of the cell (actionframe1), then comes back as a wild (actionframe2), which beats on a
    winning line through it (actionframe)."""
    thief = sprite(looks.pay(rank))
    thief.play("actionframe1", motion.bob(0.5, 26, beats=2), scale=[(0, 1), (0.5, 1.15), (1.0, 1)])
    thief.play("actionframe2", motion.pop_out(0, 0.2)).play("actionframe", motion.shown(False))
    wild = sprite(looks.wild(GOLD if rank == FAT else None, "WILD ×2" if rank == FAT else "WILD"), visible=False)
    wild.play("actionframe2", motion.flip_up(0.15, 0.25), motion.pulse(0.6, 1.12))
    wild.play("actionframe", motion.shown(), motion.pulse(WIN_SECONDS, 1.1, 3))
    layout(name, group(thief, wild), {"actionframe1": 1.0, "actionframe2": 0.8, "idleframe": 0})


def stolen(name, rank):
    """A gold waits (idleframe2), then opens and empties as its thief takes it (actionframe1); the emptied gold
    beats on a winning line through it (actionframe)."""
    gold = sprite(looks.pay(rank))
    coins = sprite(art.coin_pile(WIDTH * 0.7, HEIGHT * 0.5), visible=False).at(0, 10)
    gold.play("actionframe1", motion.shake(0.4, 10), opacity=[(0.4, 255), (0.9, 60)])
    gold.play("actionframe", motion.pulse(WIN_SECONDS, 1.1, 3), opacity=[(0, 60)])
    coins.play("actionframe1", motion.shown(), move=[(0, (0, 10)), (0.8, (-WIDTH * 0.5, 40))],
               opacity=[(0, 255), (0.8, 0)])
    layout(name, group(gold, coins), {"idleframe2": 0, "actionframe1": 1.0, "idleframe": 0})


def lock(name, rank):
    """A caught thief behind bars (actionframe1), or one who slips away out of sight and leaves a wild
    (actionframe2): he fades as he goes, lest he stand on the next reel's cell, or past the frame, until the next
    spin."""
    thief = sprite(looks.pay(rank))
    bars = sprite(art.emoji(WIDTH * 0.6, WIDTH * 0.6, "🔒"), visible=False).at(0, -HEIGHT * 0.18)
    bars.play("actionframe1", motion.shown(), move=[(0, (0, HEIGHT), "in"), (0.4, (0, -HEIGHT * 0.18))])
    thief.play("actionframe1", motion.shake(0.4, 6))
    thief.play("actionframe2", motion.slide_out(WIDTH, 0, 0, 0.5), opacity=[(0, 255), (0.5, 0)])
    wild = sprite(looks.wild(), visible=False)
    wild.play("actionframe2", motion.flip_up(0.45, 0.25))
    layout(name, group(thief, bars, wild), {"actionframe1": 1.2, "actionframe2": 1.0, "idleframe": 0})


def alarm():
    """The screen's own timelines: the red alert of a free spin and its fading, and a flash after a base spin."""
    red = sprite(art.box(1600, 900, RED), blend="add", opacity=0)
    red.play("hongse", opacity=[(0, 0), (0.3, 90), (0.6, 30), (0.9, 90), (1.2, 30)])
    red.play("hongsejianying", opacity=[(0, 30), (0.5, 0)])
    flash = sprite(art.glow(1400, 700, CREAM), blend="add", opacity=0)
    flash.play("lighting", opacity=[(0, 0), (0.15, 70), (0.5, 0)])
    return [red, flash]


machine_screen(MACHINE, extras=alarm(),
               timelines={"hongse": Timeline(duration=1.2), "hongsejianying": Timeline(duration=0.5),
                          "lighting": Timeline(duration=0.5)})
with MACHINE.folder():
    laser()
    police_car()
    steal("ZorevFatSteal", FAT)
    steal("ZorevThinSteal", THIN)
    stolen("ZorevBoxStealed", BOX)
    stolen("ZorevBagStealed", BAG)
    lock("ZorevFatLock", FAT)
    lock("ZorevThinLock", THIN)
pay_table(MACHINE, [
    # A thief's gold is any on the reels, not one beside him: the pairs are matched at random. Most spins pair none,
    # and a thief and a gold that land by themselves never meet: one kind gives way to plain symbols.
    (looks.pay(FAT), "Now and then a thief pairs with a gold box or bag anywhere on the reels: he steals it and turns "
                     "wild when the reels stop, and a big thief doubles the lines through him."),
    ("🚓", "In free spins the police light a row and a reel: thieves caught on them stay, the others "
                     "escape and leave wilds.")])
