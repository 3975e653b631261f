"""Santa's Sleigh Ride (Rovivazad2018): the anticipation frames and Santa beside the reels, his hint and his sled,
the bet lock's question, the free spins' intro and its pick of falling balls."""

from content.catalogue import BY_KEY
from content.freespins.themed import banners
from content.kit import *
from content.machine.screen import REELS_Y, fast_reel_glows, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["Rovivazad2018"]
SANTA, BALL = 170, 100
# The unlock hint's panel, and how far right of Santa's middle it may reach: within the half width that the
# screen keeps inside the window at its right edge.
HINT, HINT_REACH = (220, 120), 64
SANTA_X = frame_size(MACHINE)[0] / 2 + 105  # Right of the frame; the screen brings him home from there.
# He stands in the right-hand board's place, low, under the privileges' button at the window's right edge.
SANTA_Y = REELS_Y - 110

looks = Looks(MACHINE)


def screen():
    glow = fast_reel_glows(MACHINE)
    santa = group(member="santaclausparentnode").at(SANTA_X, SANTA_Y)
    machine_screen(MACHINE, extras=[santa], over_reels=glow, flanks=(-1,),
                   timelines={"normal": 0, "change_freespin": 0.5, "change_normal": 0.5})


def santa():
    figure = icon("🎅", SANTA)
    for level in range(4):
        figure.play(f"actionframe{level}", motion.pulse(0.6, 1 + 0.06 * level))
    # Shown with the hint: a sack and a note that Santa is waiting for a bigger bet.
    waiting = [icon("💤", 48, tag=107, visible=False).at(60, 80), icon("🎁", 56, tag=108, visible=False).at(-60, -60)]
    # The hint's right edge keeps within Santa's own reach, which the screen keeps inside the window: at its
    # right edge the hint leans over the frame rather than run off the window.
    hint_x = HINT_REACH - HINT[0] / 2
    layout("Socre_Rovivazad2018_symbols_SantaClaus",
           group(figure, *waiting, group(member="dialogPos").at(hint_x, SANTA / 2 + 70), cls="Rovivazad2018SantaClaus"),
           {f"actionframe{level}": 0.6 for level in range(4)})

    # The hint's amount is the child tagged 8 of the child tagged 8 of the child tagged 8 of the hint itself.
    amount_label = label("0", 28, GOLD, 150, tag=8)
    card = group(group(sprite(art.panel(*HINT, MACHINE.palette)), amount_label.at(0, 4), tag=8).at(0, 6), tag=8)
    hint = group(card, label("BET FOR THE SLED", 20, CREAM, 200).at(0, 40),
                 menu(button("UNLOCK", "unlockCallback", size=(150, 46)), member="unlockMenu").at(0, -40))
    hint.play("start", motion.pop_in()).play("over", motion.pop_out())
    layout("Socre_UNLOCK", hint, {"start": 0.3, "over": 0.2})


def sled():
    # The sled's art holds its picture (122) and the marker that wilds drop from (123).
    # The reindeer pull ahead of the sled, and turn with it.
    picture = group(icon("🛷", 150), icon("🦌", 110).at(-130, 10), tag=122)
    # The wilds drop from the sack at the back of the sled.
    art_node = group(picture, group(tag=123).at(40, -50))
    art_node.play("actionframe", motion.bob(0.6, 10, beats=4))
    layout("Socre_Rovivazad2018_symbols_xueqiao", art_node, {"idleframe": 0, "actionframe": Timeline(0.6, loop=True)})
    effects.trail("Rovivazad2018_Snowflake_0.plist", WHITE)


def symbols():
    # The sticky wild stands still while it moves down a row, and flares when its fuse is lit.
    wild = sprite(looks.wild()).play("actionframeStart", motion.pulse(0.3, 1.25, beats=2), motion.blink(0.6, 140))
    looks.symbol("Socre_%s_Wild", wild, timelines={"idleframeMove": 0, "actionframeStart": 0.6})
    # A scatter under a sticky wild shows the wild over its corner, and keeps glowing.
    width, height = MACHINE.cell_size
    badge = sprite(looks.wild(size=(width * 0.5, height * 0.5)), visible=False).at(width * 0.25, height * 0.25)
    badge.play("idleframeScatterWild", motion.shown())
    scatter = sprite(looks.scatter()).play("idleframeScatterWild", motion.pulse(0.8, 1.08))
    looks.symbol("Socre_%s_Scatter", scatter, badge,
                 timelines={"idleframeScatterWild": Timeline(0.8, loop=True)})


def pick_effect():
    layout("Socre_Rovivazad2018_freegame_effect", group(sprite(art.glow(160, 160), blend="add", visible=False)
                                                     .play("idleframe", motion.shown(), motion.pulse(0.4, 1.3))),
           {"idleframe": 0.4})


def popups():
    popup("Rovivazad2018_activate", cls="PopUpLayer", title="CHANGE THE BET?", opening="actionframestart",
          closing="actionframeover", palette=MACHINE.palette, body=[
              icon(MACHINE.wild, 100),
              text("The wilds on the reels belong to this bet. Changing it clears them at the next spin.", width=480),
              menu(spread([button("KEEP", "button_cancel", color=BLUE), button("CHANGE", "button_star")], 28),
                   member="menu"),
          ])
    popup("Rovivazad2018_FreespinPick", cls="PopUpLayer", title="FREE SPINS!", opening="actionframestart",
          closing="actionframeover", palette=MACHINE.palette, body=[
              icon("🎁", 110),
              text("Catch three falling baubles: each shows the free spins it brings.", width=480),
              menu(button("START", "button_star"), member="menu"),
          ])


@art.painter
def bauble(image, color):
    """A glass tree bauble: a lit sphere of the colour, the window's light caught in its glass and a frosted band
    round its middle, under a fluted gold cap with its wire loop."""
    size, (width, height) = image.size, image.size
    radius, middle = width * 0.42, (width / 2, height * 0.57)
    sphere = paint.ellipse(size, (middle[0] - radius, middle[1] - radius, width - middle[0] - radius,
                                  height - middle[1] - radius))
    paint.shadow(image, sphere, 3, 3, 0.5)
    glass = paint.canvas(radius * 2, radius * 2)
    paint.fill(glass, paint.ellipse(glass.size), paint.radial(glass.size, lighter(color, 0.12), darker(color, 0.62)))
    light = paint.canvas(radius * 1.3, radius * 1.3)
    paint.fill(light, paint.falloff(light.size, 1.6), lighter(color, 0.45), 0.75)
    paint.place(glass, light, (radius * 0.72, radius * 0.7))
    paint.place(image, glass, middle)
    paint.fill(image, paint.both(sphere, paint.without(sphere, paint.shifted(sphere, 0, -4))), lighter(color, 0.5), 0.5)
    band = paint.both(sphere, paint.rounded(size, 2, (0, middle[1] - 5, 0, height - middle[1] - 5)))
    paint.fill(image, band, GOLD, 0.45)
    for index in range(7):  # Frosted dots along the band.
        x = middle[0] - radius * 0.75 + index * radius * 0.25
        paint.fill(image, paint.both(sphere, paint.ellipse(size, (x - 2, middle[1] - 2, width - x - 2, height - middle[1] - 2))),
                   WHITE, 0.75)
    shine = paint.ellipse(size, (middle[0] - radius * 0.62, middle[1] - radius * 0.7, width - middle[0] + radius * 0.1,
                                 height - middle[1] + radius * 0.18))
    paint.fill(image, paint.blurred(shine, 2), WHITE, 0.55)
    paint.fill(image, paint.ellipse(size, (middle[0] + radius * 0.35, middle[1] + radius * 0.38, width - middle[0] - radius * 0.58,
                                           height - middle[1] - radius * 0.62)), WHITE, 0.4)
    cap_top = middle[1] - radius - 9
    loop = paint.without(paint.ellipse(size, (width / 2 - 7, cap_top - 9, width / 2 - 7, height - cap_top - 5)),
                         paint.ellipse(size, (width / 2 - 4, cap_top - 6, width / 2 - 4, height - cap_top - 2)))
    paint.fill(image, loop, paint.metal(size, GOLD))
    cap = paint.rounded(size, 3, (width / 2 - 13, cap_top, width / 2 - 13, height - cap_top - 13))
    paint.shadow(image, cap, 1, 2, 0.5)
    paint.fill(image, cap, paint.gradient(size, *[lighter(GOLD, 0.5)] * 3, GOLD, darker(GOLD, 0.4), *[darker(GOLD, 0.4)] * 3))
    for x in range(round(width / 2 - 10), round(width / 2 + 11), 5):  # Its flutes.
        paint.fill(image, paint.both(cap, paint.stroke(size, 1, [(x, cap_top + 2), (x, cap_top + 12)])), darker(GOLD, 0.5), 0.7)


def ball_pick():
    ball = group(sprite(bauble(BALL, BALL, RED), member="spritetouch"),
                 label("", 40, WHITE, BALL - 20, member="rewardlabel"), cls="Rovivazad2018ChooseFSNumNode")
    ball.play("pick", motion.pulse(0.5, 1.3))
    layout("Socre_Rovivazad2018_bonusBall", ball, {"pick": 0.5})

    counts = row(column(label("PICKS", 28), label("0", 48, GOLD, 120, member="currChooseNumLab"), spacing=4),
                 column(label("FREE SPINS", 28), label("0", 48, GOLD, 120, member="currFreespinNumLab"), spacing=4),
                 spacing=60)
    panel = group(sprite(art.panel(520, 150, MACHINE.palette)), counts, group(member="leftnode"), group(member="rightnode"))
    # The balls fall across the whole window, over the shade; the counts stand at its foot under the call to catch,
    # which keeps clear of the machine's title.
    overlay("Rovivazad2018_FreespinGame", [label("CATCH THREE BAUBLES", 44, GOLD, 700).at(0, -160), panel.at(0, -270)],
            "Rovivazad2018ChooseFSNumLayer", dim=150, closing="actionframeover", timelines={"actionframeover": 1.0})


screen()
symbols()
with MACHINE.folder():
    santa()
    sled()
    pick_effect()
    popups()
    ball_pick()
pay_table(MACHINE, [
    (looks.wild(), "Sticky wilds enter above the reels and come down a row every spin. Some turn into fuses that "
                   "blast the square around them wild."),
    (art.emoji(300, 300, "🎅"), "From Santa's first bet step on, his sled may cross the reels and drop more wilds.")],
    free_spins=[(art.emoji(300, 300, MACHINE.scatter), "Three bells start free spins: catch three falling baubles to see "
                                                       "how many. Won again in free spins, they add that count again.")])
banners(MACHINE, ("{}_FreespinStart", "{}_FreespinMore"), (True, False))
with MACHINE.folder():
    effects.burst("Rovivazad2018_Snowflake_1.plist", WHITE)
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")
