"""The banners and results that some themes have in their own look.

Each function declares one layout in a machine's folder, and a machine's own module calls those that it has (a theme
that wants another look declares the layout itself). The machine that ships has one of each, for the tools.
"""

from content.catalogue import MACHINES
from content.freespins.looks import in_machine_look
from content.kit import *

# The themes' classes play these under different names, so every layout here has them all.
OPENINGS = ["show", "actionframestart"]
CLOSINGS = ["quit", "actionframeover"]
RESTS = ["actionframe", "idleframe"]
BANNER_SECONDS = 2.2  # A banner without a button closes when its opening ends.
BEAMS = 120  # The beams' opacity: light over the darkened machine that leaves the panel the brightest.


def _beams(machine):
    """The celebrations' light behind the panel: two wheels of beams, in the machine's light and in gold, open out
    and turn against each other as it comes in, go on turning while it waits and fade as it leaves."""
    light = lighter(machine.palette.mid, 0.5)
    # A timeline's scale multiplies the one that the layout gives the beams.
    return [sprite(art.rays(360, 360, tint, count), scale=scale, blend="add", opacity=BEAMS).at(0, 90)
            .play(OPENINGS, opacity=[(0, 0), (0.4, BEAMS)], scale=[(0, 0.5, "out"), (0.6, 1)],
                  rotation=[(0, 0), (0.6, direction * 180 / count)])
            .play(RESTS, rotation=[(0, direction * 180 / count), (2.0, direction * 540 / count)])
            .play(CLOSINGS, motion.fade_out(opacity=BEAMS))
            for tint, count, scale, direction in ((light, 10, 2.6, -1), (GOLD, 14, 2.0, 1))]


def _declare(machine, name, cls, title, body, opening_seconds=0):
    timelines = {opening: opening_seconds for opening in OPENINGS}
    timelines.update({rest: 2.0 for rest in RESTS})
    # The mascot leads the panel, large, before a gold rosette lit in the machine's colours, its head over the rim.
    mascot = prize(machine.mascot, 168, timelines=RESTS).at(0, 12)
    rim = sprite(boards.emblem(236, 236, machine.palette))
    # Its panel stands in the machine's look, as the popups that all machines share do on it.
    panel = in_machine_look(window(title, [group(rim, mascot, extent=(236, 236)), *body], palette=machine.palette,
                                   spacing=10), machine)
    with machine.folder():
        return overlay(name, panel.at(0, -12), cls, opening=OPENINGS, closing=CLOSINGS, timelines=timelines,
                       behind=_beams(machine))


def _button(caption):
    return menu(button(caption, "button_star", size=(300, 78)), member="menu")


def custom_banner(machine, name, more=False, has_button=True):
    """For `CustomFreeSpinLayer`: a new round, or `more` spins in a running one."""
    count = label("0", 112, GOLD, 300, member="spintimes")
    # The flying copy lands 16 points below its parent's origin, with its left edge on the count's.
    flying = label("0", 112, GOLD, align="left", member="movefreespinlab", visible=False)
    body = [label("YOU WON", 34), group(count, group(flying).at(0, 16), extent=count.room),
            label("MORE FREE SPINS" if more else "FREE SPINS", 44), _button("START") if has_button else None]
    return _declare(machine, name, "CustomFreeSpinLayer", "CONGRATULATIONS", body, 0 if has_button else BANNER_SECONDS)


def _win(machine, member):
    return amount(member, size=64, width=620, palette=machine.palette)


def respin_result(machine, name=None):
    """For `CustomRespinOverLayer`, under the machine's own name if it has one."""
    return _declare(machine, name or f"{machine.key}_CustomRespinOver", "CustomRespinOverLayer", "RESPIN WIN",
                    [_win(machine, "labWinCoin"), _button("COLLECT")])


def respin_win(machine, name, title="RESPIN WIN"):
    """For `CustomRespinWinLayer`."""
    return _declare(machine, name, "CustomRespinWinLayer", title, [_win(machine, "winnum"), _button("COLLECT")])


def free_spin_result(machine, name):
    """For `CustomFreeSpinOverLayer`."""
    # The count follows its caption, so that it reads right for one spin as for many.
    spins = phrase(label("FREE SPINS PLAYED", 30), label("0", 40, GOLD, 70, member="lab_fs_num"), spacing=10)
    return _declare(machine, name, "CustomFreeSpinOverLayer", "YOU WON",
                    [_win(machine, "lab_fs_win"), spins, _button("COLLECT")])


def free_spin_choice(machine, options=3):
    """For `ChooseFsNumLayer`."""
    size = (270, 380)
    chosen = [f"choose{index}" for index in range(options)]

    def option(index):
        card = sprite(art.panel(*size, machine.palette), member=f"touch_sprite{index}")
        content = column(icon(machine.pay_glyphs[index], 96), label("0", 72, GOLD, 200, member=f"freespinnum{index}"),
                         label("FREE SPINS", 26), label("0", 48, GOLD, 200, member=f"wildnum{index}"),
                         label("WILD FRAMES", 26), spacing=2)
        node = group(card, content, group(particles(twinkle), member=f"particlepos{index}"))
        node.play("auto", motion.pop_in(0.15 * index)).play(chosen[index], motion.pulse(1.0, 1.1, 2))
        return node.play([name for name in chosen if name != chosen[index]], opacity=[(0, 255), (0.4, 70)])

    with machine.folder():
        twinkle = effects.sparkles("free_spin_choice_twinkle.plist", area=size)
        body = column(heading("CHOOSE YOUR FREE SPINS"), row(option(index) for index in range(options)))
        return layout(f"{machine.key}_ChooseFsNum", layer(body.pin(), cls="ChooseFsNumLayer"), autoplay="auto")


NUMBERED = ("{}_CustomFreespinLayer_1", "{}_CustomFreespinLayer_2")
START_AND_MORE = ("{}_CustomFreespinStart", "{}_CustomFreespinMore")


def banners(machine, names, waits):
    """A new round's banner and that of more spins: layout names, patterns of the level key, None where the machine
    has none; and whether each waits for a button."""
    for more, (name, has_button) in enumerate(zip(names, waits)):
        if name:
            custom_banner(machine, name.format(machine.key), more, has_button)


# One of each on the machine that ships, for `./dev open` and the tests.
SAMPLE = next(machine for machine in MACHINES if machine.shipped)
custom_banner(SAMPLE, "Sample_FreeSpinStart")
respin_result(SAMPLE)
respin_win(SAMPLE, "Sample_ReSpinOver")
free_spin_result(SAMPLE, "Sample_FreeSpinOver")
free_spin_choice(SAMPLE)
