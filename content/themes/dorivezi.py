"""Frame Fortune (DoriVezi): the cycle's counter over the reels, the wild frames that bonus symbols leave and their
burst into wilds, the glow under a cell that turns wild, the free spins' flying frames and their landing, and the
warning before a bet change gives the frames up."""

from content.catalogue import BY_KEY
from content.freespins.themed import banners, free_spin_choice
from content.kit import *
from content.kit.colors import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_figures import ORDINALS, listed
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks, landing_flash

MACHINE = BY_KEY["DoriVezi"]

looks = Looks(MACHINE)
WIDTH, HEIGHT = MACHINE.cell_size
BONUS_LIFT = 12  # The bonus badge's rise over the cell's middle, that keeps its caption clear of a frame's rim.
RULE_MARGIN = 6  # The face that shows between the rule's words and its plate's rim.
RULE_RIGHT = 185  # The right edge of the rule's plate, from the frame's left edge: short of the title's plaque.


def wild_frame():
    """A golden frame round a cell (frameaction, idleframe) that bursts into the wild (blast, action) and glows on
    (actionframe)."""
    rim = sprite(art.frame(WIDTH - 8, HEIGHT - 8, GOLD, 18, 7, 10), blend="add")
    rim.play("frameaction", motion.pop_in(0, 0.3), motion.pulse(0.9, 1.05))
    rim.play(["blast", "action"], motion.pulse(0.3, 1.2), motion.fade_out(0.3, 0.3))
    rim.play("actionframe", motion.shown(False))
    wild = sprite(looks.wild(), visible=False)
    wild.play(["blast", "action"], motion.flip_up(0.2, 0.25))
    wild.play("actionframe", motion.shown(), motion.pulse(0.8, 1.08))
    layout("Socre_DoriVezi_WildFrame", group(wild, rim),
           {"frameaction": 1.2, "idleframe": 0, "blast": 0.6, "action": 0.6, "actionframe": 0.8})


def bonus_symbol():
    """The bonus symbol shines over its cell as a golden frame closes in round it (frameaction), the frame that
    then stays there as the wild's. Its badge stands a little smaller and higher than the cell, so that its
    caption reads whole inside the frame's lower rim."""
    rim = sprite(art.frame(WIDTH - 8, HEIGHT - 8, GOLD, 18, 7, 10), blend="add", visible=False)
    rim.play("frameaction", motion.shown(), scale=[(0, 1.5, "out"), (0.7, 1)], opacity=[(0, 0), (0.7, 255)])
    face = sprite(looks.bonus(size=(WIDTH, HEIGHT - 2 * BONUS_LIFT))).play("frameaction", motion.pulse(1.3, 1.08, 2))
    looks.symbol("Socre_%s_Bonus", face, landing_flash(looks), rim, at=(0, BONUS_LIFT), timelines={"frameaction": 1.33})


def glow():
    """Nine pieces, three rows of three from the top, round the cell; the screen hides those beyond the window."""
    pieces = []
    for piece in range(9):
        row, column = divmod(piece, 3)
        pieces.append(sprite(art.glow(WIDTH, HEIGHT, GOLD), blend="add", tag=piece)
                      .at((column - 1) * WIDTH * 0.5, (1 - row) * HEIGHT * 0.5))
    layout("DoriVezi_Bg_guang", group(*pieces).play("idleframe", motion.fade_in(0, 0.3)), {"idleframe": 0.3})


def landing():
    ring = sprite(art.glow(WIDTH * 1.6, HEIGHT * 1.6, CREAM), blend="add", visible=False)
    ring.play("actionframe", motion.shown(), scale=[(0, 0.4), (0.4, 1.3)], opacity=[(0, 255), (0.5, 0)])
    layout("DoriVezi_wild_LDtexiao", group(ring), {"actionframe": 0.5})


def take_off():
    frames = [sprite(art.frame(120, 120, GOLD, 14, 6, 8), blend="add").at(x, 0) for x in (-220, 0, 220)]
    for index, frame in enumerate(frames):
        frame.play("actionframe", move=[(0.2 * index, (frame.keys.get("pos", (0, 0)))), (1.4, (0, 500))],
                   opacity=[(0, 255), (1.4, 0)])
    layout("DoriVezi_FrameTakeOff", group(*frames), {"actionframe": 1.6}, autoplay="actionframe")


def warning():
    popup("DoriVezi_Freespin_tishi", cls="PopUpLayer", title="CHANGE THE BET?", opening="actionframestart",
          closing="actionframeover", palette=MACHINE.palette, body=[
              # A frame as the reels show it, round the wild that it turns into.
              group(sprite(looks.wild(), scale=104 / max(WIDTH, HEIGHT)),
                    sprite(art.frame(118, 118, GOLD, 16, 6, 10), blend="add")),
              text("The wild frames belong to this bet. Changing it clears them at the next spin.", width=480),
              menu(spread([button("KEEP", "button_cancel", color=BLUE), button("CHANGE", "button_star")], 28),
                   member="menu"),
          ])


def counter():
    """The cycle's count on the frame's top rim beside the title, over the threshold, with its burst when it moves on,
    and the rule that it counts towards on the other side of the title.
    It stands inside the frame's width, so that a 4:3 window shows it whole, and is set into the crest that the
    cabinet raises at the title's right as a plaque narrower and lower than the crest, whose rim shows round it as
    the left one's does."""
    width, height = frame_size(MACHINE)
    # The count's burst, the dust that rises as the reels slide and the stones that fall with them: each plays a
    # timeline of its own, so each is a layout of its own.
    burst = sprite(art.glow(180, 90, GOLD), blend="add", opacity=0)
    burst.play("blast", opacity=[(0, 0), (0.1, 255), (0.5, 0)], scale=[(0, 0.6), (0.5, 1.4)])
    # A small soft picture drawn four times its size: a cloud needs no detail.
    dust = sprite(art.glow(275, 65, SILVER, 1.2), opacity=0).at(0, -art.SCREEN[1] / 2 + 130)
    dust.play("quanpingyan", opacity=[(0, 0), (0.3, 200), (1.4, 0)], scale=[(0, 2.8, "out"), (1.4, 4.8)])
    stones = [icon("🪨", 54, opacity=0).at(x, art.SCREEN[1] / 2 - 60).play(
        "luoshi", opacity=[(0, 0), (0.1, 255), (1.1, 255), (1.3, 0)], move=[(0, (0, 0), "in"), (1.3, (0, -620))])
        for x in (-420, -150, 130, 390)]
    with MACHINE.folder():
        layout("DoriVezi_ShuziTexiao", group(burst), {"blast": 0.5})
        layout("DoriVezi_Yanchen", group(dust), {"quanpingyan": 1.4})
        layout("DoriVezi_Luoshi", group(*stones), {"luoshi": 1.3})
    plate = group(sprite(art.panel(104, 34, MACHINE.palette, radius=14, rim=3)),
                  label("0", 28, GOLD, 30, member="currspinnum").at(-30, 1),
                  phrase(label("OF", 18), label("10", 22, CREAM, 30, member="settlementspinnum"), spacing=4).at(18, 0),
                  nested("DoriVezi_ShuziTexiao", member="shuzitexiao"))
    # The rule stands on its own plate in the crest at the title's left, as the count does at its right, and goes
    # with its plate, so that free spins, which hide the rule, show the crest as the cabinet has it. The plate is as
    # wide as the words with a margin of its face round them, and grows to the left, away from the title.
    rule, rim = "EVERY FRAME TURNS\nWILD ON THE COUNT", 3
    rule_width = fonts.text_width(rule, 16) + 2 * (rim + RULE_MARGIN)
    describe = group(sprite(art.panel(rule_width, 40, MACHINE.palette, radius=14, rim=rim)),
                     label(rule, 16, CREAM), member="topdescribe")
    # The plates stand on the crests over the frame's top rim, clear of the rim's lights.
    return [plate.at(width / 2 - 100, REELS_Y + height / 2 + 19),
            describe.at(-width / 2 + RULE_RIGHT - rule_width / 2, REELS_Y + height / 2 + 22),
            group(member="bottom_node").at(0, REELS_Y), nested("DoriVezi_Yanchen", member="yanchen"),
            nested("DoriVezi_Luoshi", member="luoshi")]


machine_screen(MACHINE, extras=counter(),
               timelines={"normal": Timeline(duration=0.1), "change_freespin": Timeline(duration=0.1),
                          "change_normal": Timeline(duration=0.1)})
bonus_symbol()
with MACHINE.folder():
    wild_frame()
    glow()
    landing()
    take_off()
    warning()
# Each free-spin option of its level data: the spins it starts, its frames and what three scatters in it add.
_OPTIONS = [tuple(map(int, option.split(","))) for option in MACHINE.level_data["freespinwildframe_num"].split(";")]
_CHOICES = [f"{spins} free spins with {frames} frames" if index == 0 else f"{spins} with {frames}"
            for index, (spins, frames, _) in enumerate(_OPTIONS)]
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol leaves a wild frame on its cell. The frames stay from spin to spin at their bet, "
                    f"and on the {ORDINALS[MACHINE.level_data['wildsettlement_spinnum'] - 1]} spin every frame turns "
                    "wild.")],
    free_spins=[(looks.scatter(), f"Three scatters: choose {', '.join(_CHOICES[:-1])}, or {_CHOICES[-1]}. The frames "
                                  "land on new cells every free spin and turn them wild."),
                (looks.scatter(), "In free spins three or more scatters add "
                                  f"{listed([added for *_, added in _OPTIONS])} more spins, by the option chosen.")])
banners(MACHINE, (None, "{}_FreespinMore"), (False, False))
free_spin_choice(MACHINE)
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")
