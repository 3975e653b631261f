"""The coin showers. A file's count is what is alive at once, so a short burst emits only a part of it."""

from content.kit import *

WIDE = (1150, 0)


def fall(name, count, size, picture=None, area=WIDE):
    effects.fountain(name, picture, count=count, duration=0.7, life=1.9, speed=190, angle=-90, spread=16, gravity=-1000,
                     area=area, size=(size, size))


def jump(name, count, size, picture=None, speed=700, area=(800, 0), duration=0.4):
    effects.fountain(name, picture, count=count, duration=duration, life=1.9 if duration > 0 else 2.6, speed=speed,
                     spread=20, gravity=-1300 if duration > 0 else -900, area=area, size=(size, size))


with pack.folder("Common"):
    # Each level has large coins, small ones and, from the second on, stars. A shower grows with the win: the
    # first level, a win of at most twice the bet, is a sprinkle of a few small coins that hop little higher than
    # the bar, and the second is still light, so that the WIN figure and the bet buttons read through them while
    # the next spin starts. The third is what the machines' own celebrations play on every win below a big one,
    # a win of a tenth of the bet too: so it stays a light shower, a few more coins than the second that hop no
    # higher than the bar's figures, and never a cover over the reels, the bet and the WIN box. The big win has
    # its own, on its popup.
    kinds = ((52, None), (34, None), (38, art.star(64, 64, CREAM)))
    levels = ((5, 0.6, 360), (14, 0.8, 520), (16, 0.75, 440), (80, 1, 800))
    for level, (count, scale, jump_speed) in enumerate(levels, 1):
        for number, (size, picture) in enumerate(kinds[:2 if level == 1 else 3], 1):
            fall(f"Orchard_smallwinfall{level}{number}.plist", count, size * scale, picture)
            jump(f"Orchard_smallwinjump{level}{number}.plist", count, size * scale, picture, jump_speed)

    for number, (size, picture) in enumerate(kinds, 1):
        jump(f"Orchard_win{number}.plist", 34, size * 1.3, picture, 980, (1000, 0), duration=-1)
        fall(f"Orchard_levelup{number}.plist", 60, size, picture, (2 * art.SCREEN[0], 0))
        jump(f"JumpingBean{number}.plist", 40, size, picture)
    for number in (1, 2):
        fall(f"Waterfall{number}.plist", 40, kinds[number - 1][0])
    for side, angle in (("left1", 130), ("left2", 110), ("middle", 90), ("right2", 70), ("right1", 50)):
        effects.fountain(f"Orchard_table{side}.plist", count=20, duration=1.5, angle=angle, spread=8)
