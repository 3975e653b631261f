"""The upright meters that stand beside a machine's reels, and the screen's two small offers."""

from content.kit import *

from . import painters

HEIGHT = 400


def tube(member, color):
    return [sprite(art.layered(50, HEIGHT + 20, art.well(44, HEIGHT + 14, ROYAL, 22), art.frame(50, HEIGHT + 20, GOLD, 25, 3))),
            sprite(painters.column_fill(30, HEIGHT, color), member=member)]


def height_of(percent):
    return HEIGHT * (percent / 100 - 0.5)


def cascade_step(step, free_spins):
    size = 52 if free_spins else 24
    mark = sprite(art.medal(size, size, RED if free_spins else ROYAL.mid), label(str(free_spins), 24) if free_spins else None)
    return mark.set(z=1).at(0, height_of(14 * step)).play(f"action{step}", motion.pulse(0.5, 1.3)).play(
        f"action2_{step}", motion.pulse(1.8, 1.6, 3))


# The caption over the ladder is lettered at 22, which reads at 14.8 pixels where a 4:3 window shows the ladder at some
# 0.68 of its size: at 20 it came down to 13.5 there. It stands a little right of the tube's middle, so that its wider
# words reach no further towards the reels than the tube's.
layout("DownModeProgressNode", group(
    tube("mayaProgressSpr", ORANGE), [cascade_step(step, spins) for step, spins in enumerate((0, 0, 0, 5, 10, 20, 30), 1)],
    label("FREE\nSPINS", 22, GOLD).at(4, HEIGHT / 2 + 49), cls="DownProgressNode"))


def multiplier(index):
    y = height_of(25 * index)
    return [sprite(art.medal(60, 60, ROYAL.dark, SILVER)).at(0, y),
            sprite(art.medal(60, 60, PINK), member=f"times_{index}").at(0, y),
            label(f"×{index + 2}", 26, member=f"text_x{index}").at(0, y)]


track, filling = tube("progressSp", PINK)
layout("CandyExp", group(track, group(filling, [multiplier(index) for index in range(5)]), cls="CandyExp"))

present = icon("🎁", 72).at(0, HEIGHT / 2 + 30).play("action1", motion.pulse(0.9, 1.4, 2))
layout("ChristmasModeProgressNode", group(tube("ProgressSpr", GREEN), present, cls="ChristmasProgressNode"))

pile = sprite(art.coin_pile(96, 72)).at(0, 30)
pile.play("idle_1", motion.pulse(1.2)).play("idle_2", motion.bob(1.2)).play("idle_3", motion.shake(1.2))
offer = hit_box((140, 160), sprite(art.panel(140, 160, ROYAL, 20, 4)), pile, label("FREE COINS", 19, GOLD).at(0, -26),
                label("00:30", 22, member="lab_time").at(0, -53), callback="clickBtn")
layout("Orchard_FreeCoinInGame", group(menu(offer), cls="FreeCoinInGame"),
       {f"idle_{look}": Timeline(loop=True) for look in (1, 2, 3)}, "idle_1")

popup("Orchard_DemoLeaveTip", cls="DemoLeaveTip", title="LEAVE THIS MACHINE?",
      body=[text("Your pass is for one visit. If you leave now, the machine stays locked until you reach its level.", width=620),
            buttons("menu_btn", callback="button", items={1: "LEAVE", 2: "KEEP PLAYING"})])
