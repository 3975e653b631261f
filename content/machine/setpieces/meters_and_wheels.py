"""The dragon meter with its dragons and its prompt, and the three wheels."""

from content.kit import *
from content.machine.screen import machine_screen, title_plate

from .stage import POINT, figure, for_machines

SECTORS = 6
# The title and the meter share the room over the frame that a title has beside four pools.
HEADER_WIDTH, TITLE, METER_GAP = 832, (280, 60), 64


@for_machines(39)
def dragon_meter(stage):
    """The meter stands right of the title, its dragon in the gap between them. The code hangs it on the screen's
    "progressNode", over the middle of the frame's top rail: its parts stand off that to the right."""
    title = title_plate(stage.machine, width=TITLE[0], height=TITLE[1], crest=False, mascot=False)
    machine_screen(stage.machine, header=title.at(-HEADER_WIDTH / 2 + TITLE[0] / 2, 0))
    width, gap = HEADER_WIDTH - TITLE[0] - METER_GAP, METER_GAP
    # The code sets the count right-aligned 30 points in from the frame's right end; the caption takes the
    # rest of the frame, so that it reads whole beside "20/20" and large enough on a narrow window.
    count_left = width / 2 - 30 - fonts.text_width("20/20", 30)
    left, right = -width / 2 + 22, count_left - 16  # Clear of the round end of the frame.
    caption = right - left
    frame = sprite(art.layered(width, 58, art.well(width - 6, 52, stage.machine.palette, 26), art.frame(width, 58, GOLD, 29, 4)),
                   member="progressBG")
    meter = group(frame, sprite(art.bar(width - 20, 38, ORANGE), member="progress"),
                  figure("🐉", 84, RED).at(-width / 2 - gap / 2 + 8, 6),
                  label("COLLECT DRAGONS TO WIN COINS", 22, CREAM, width=caption).at((left + right) / 2, 0),
                  label("0/20", 30, GOLD, width=100, member="collectNum"))
    layout("QDragon", group(meter.at(HEADER_WIDTH / 2 - width / 2, 0), cls="dragon_progress", **POINT))
    effects.trail("QDragon_point.plist", ORANGE, size=(90, 16))

    dragon = figure("🐲", 240, RED).play("Default Timeline", motion.pop_in(), motion.pop_out(1.2, 0.4))
    layout("QDragonChange", layer(dragon.pin(), cls="QDragonChangeLayer"))
    popup("DropOutPrompt", cls="collectBonusLeave", title="THE HOARD IS FULL!", palette=stage.machine.palette,
          body=[prize("🐲", 130), amount("winCoinNum"), buttons("menu_btn", callback="button", items={2: "LATER", 1: "COLLECT"})])
    for number, (name, color) in enumerate((("Red", RED), ("Yellow", GOLD), ("Green", GREEN)), 1):
        choice = sprite(art.medal(200, 200, color), icon("🐲", 130)).play("actionframe", motion.pulse(1.2, 1.2, 2))
        layout(f"BounsQDragon{name}", group(choice, cls=f"QDragon{number}", **POINT))


def _wheel(stage, name, cls, captions, hub):
    """It fits its reel at rest. The screen grows it while it turns, for as long as its turn lasts: the disc
    stops at 2.2 s and shows its sector until 3.0 s."""
    size = 340
    face = wheel(captions, "disc", size, hub=hub, scale=stage.pitch / size)
    for sector in range(SECTORS):
        stop = 1440 - 360 / SECTORS * sector
        face.find("disc").play(f"firstroulette_{sector}", rotation=[(0.2, 0, "out"), (2.2, stop), (3.0, stop)])
    layout(name, group(group(face).play("start", motion.pop_in()), cls=cls, **POINT), autoplay="start")


def _numbers(signs):
    return [group(label(signs[sector % 2], 26, GOLD).at(0, -36) if signs else None, label("", 42, width=92, member=f"label_{sector}").at(0, 4))
            for sector in range(SECTORS)]


@for_machines(22)
def three_wheels(stage):
    # FREE SPINS as large as the wheel's sector holds them, so that they read on the wheel at rest in its cell.
    kinds = [sprite(art.coin(72, 72)) if sector % 2 else label("FREE\nSPINS", 31) for sector in range(SECTORS)]
    _wheel(stage, "VavevoFirstRotary", "VavevoFirstRotary", kinds, "⭐")
    for kind, hub in (("Bonus", "💰"), ("Free", "🎰")):
        for place, signs in (("One", None), ("Two", "+×")):
            _wheel(stage, f"VavevoRotary{kind}{place}", f"VavevoRotary{kind}{place}Anima", _numbers(signs), hub)
    popup("VavevoRotaryBonusWin", cls="VavevoRotaryBonus", title="WHEEL WIN", palette=stage.machine.palette,
          body=[prize("💰", 130), amount("lab_win")])
