"""Meteor Canyon (Vezedur): a starry canyon, two rocks either side of the reels, and the meteorite whose strike
turns the free spin's choice symbols wild."""

from content.catalogue import BY_KEY
from content.bonus.frame import on_machine
from content.kit import *
from content.machine.screen import machine_screen

STARS = [(-640, 300), (-420, 340), (-150, 320), (200, 335), (460, 310), (650, 330), (-600, 120)]


def meteor(impact):
    """One of the five strikes: the meteorite falls from a corner onto the reels and flares."""
    start = [(620, 420), (-620, 420), (300, 460), (-300, 460), (0, 480)][impact - 1]
    rock = icon("☄️", 150, visible=False)
    return rock.play(f"zhuang{impact}", move=[(0, start), (0.45, (0, 0), "in")],
                     scale=[(0, 0.6), (0.45, 1.4), (0.7, 0.2)], visible=[(0, True), (0.7, False)])


effects.sparkles("vezedur_bg_star.plist", color=CREAM, area=(60, 60))
machine = BY_KEY["Vezedur"]
extras = [group(member=f"lizi_{star}").at(x, y) for star, (x, y) in enumerate(STARS)]
extras += [icon("🪨", 120, member="shitou1").at(-590, -250), icon("🪨", 100, member="shitou2").at(600, -260)]
extras += [meteor(impact) for impact in range(1, 6)]
timelines = {**{f"zhuang{impact}": Timeline(duration=0.8) for impact in range(1, 6)},
             "jingzhi5": Timeline(duration=0.5), "xing": Timeline(duration=0.5)}
machine_screen(machine, extras=extras, timelines=timelines)
