"""Reels that turn wild, and big wilds that stand, walk or strike."""

from content.common.sounds import name_sound
from content.kit import *
from content.machine.rows import named, says

from .stage import POINT, figure, for_machines, for_rows, looping, where_rows

# The overlay that a row's set pieces lay over a reel that turns wild (`SetPieceRow::WildReelOverlay`): the layout
# and its class, what crosses the reel, its colour, and the seconds until the reel turns wild.
REEL_OVERLAYS = {
    "AirPlane": ("AirPlaneAnima", "AirPlaneAnimaLayer", "✈️", ORANGE, 3),
    "ArabLight": ("ArabAnima", "ArabAnimaLayer", "🧞", BLUE, 3),
    "Terracotta": ("TerracottaAnima", "TerracottaAnima", "🐎", COPPER, 3),
    "CrockGold": ("CrockGoldAnima", "CrockGoldAnimaLayer", "🌈", GOLD, 4),
    "Vir777": ("Vir777Anima", "Vir777AnimaLayer", "🔥", RED, 2),
}
# The sound that a row plays as its overlay crosses a reel, where no pattern of the map reads it.
name_sound("arab_sound.mp3", "chime")  # The genie's light turns a reel wild.


def reel_overlay_of(key):
    """The overlay that its row names, where the reels turn wild under it and not under falling leaves."""
    return None if says(key, "tartanWildReels") else named(key, "wildReelOverlay")


@where_rows(lambda key: reel_overlay_of(key) in REEL_OVERLAYS)
def reel_overlay(stage):
    """Its origin is the reel's corner. "action<row>" starts from that row, and it has gone when the wins show."""
    name, cls, glyph, color, seconds = REEL_OVERLAYS[reel_overlay_of(stage.key)]
    names = [f"action{row}" for row in range(stage.machine.rows)]
    glow = stage.reel_glow(lighter(color)).at(*stage.middle)
    glow.play(names, opacity=[(0, 0, "in"), (seconds, 255), (seconds + 0.6, 0)])
    sparks = effects.sparkles(f"{name}_sparks.plist", lighter(color), (stage.width, stage.reel_height), count=50, duration=seconds)
    traveller = figure(glyph, 140, color).at(stage.width / 2, stage.height / 2)
    top = stage.reel_height - stage.height
    for row, timeline in enumerate(names):
        traveller.play(timeline, motion.pop_in(), motion.pop_out(seconds - 0.1, 0.3),
                       move=[(0.3, (0, row * stage.height), "inOut"), (seconds * 0.55, (0, top), "inOut"), (seconds, (0, top / 2))])
    root = group(glow, particles(sparks).at(*stage.middle), traveller, cls=cls, **POINT)
    layout(name, root, autoplay=names[0])


@for_rows("tartanWildReels")
def leaves(stage):
    places = [(stage.width * (0.22 if index % 2 else -0.22), stage.reel_height * (index / 8 - 0.44)) for index in range(8)]
    shower = [icon("🍃" if index % 3 else "🌿", 130).at(*place).play("idleframe", motion.pop_in(0.04 * (8 - index)), motion.pop_out(1.6, 0.35))
              for index, place in enumerate(places)]
    glow = stage.reel_glow(GREEN).play("idleframe", motion.flash(1.9))
    layout("RereriLeaf", group(glow, shower, cls="RerEriChangeAnimaLayer", **POINT))
    # The fairy flies in over one top corner, sweeps low across the reels and out over the other, turning about a
    # point above the window, a trail of glitter behind her; where she swung on a bare green stick from that point,
    # which crossed the top bar and the title.
    glitter = particles(effects.trail("Rereri_glitter.plist", lighter(GREEN), count=80, life=0.7))
    flight = group(group(glitter, figure(stage.machine.mascot, 190, GREEN)).at(0, -520)).at(0, 480)
    layout("Rereri", group(flight.play("idleframe", rotation=[(0, -85, "inOut"), (1.6, 85)]), cls="RerEriFlyAnimaLayer",
                           **POINT))


@for_rows("growth", "SetPieceRow::Growth::FirstAnimation")
def witch(stage):
    """She flies in, and leaves by "actionframe2"."""
    body = group(particles(effects.sparkles("Witch_spell.plist", PINK, (240, 240), count=40)), figure("🧙‍♀️", 190, PURPLE))
    body.play("actionframe", motion.slide_in(1000, 160, time=1.3), motion.shake(2.0))
    body.play("actionframe2", motion.slide_out(-900, 420, 0.2, 0.8))
    layout("WitchVedudadora", layer(body.pin("bottom", 0, stage.reel_height * 0.6)), {"idleframe": 0})


@for_rows("growth", "SetPieceRow::Growth::ExistingBonus")
def feeding_light(stage):
    effects.trail("Vade_buling.plist")


@for_machines(30)
def fire(stage):
    effects.trail("Death_fire.plist", ORANGE, size=(150, 30))


@for_machines(33)
def tornado(stage):
    funnel = icon("🌪️", 400).play("idleframe", motion.shake(0.5, 7), motion.pulse(0.5, 1.06))
    layout("PigTornado", group(funnel), looping("idleframe"))


@for_machines(32, 42)
def walking_wild(stage):
    """It leaves its reel by "actionframe2". In slot mode 42 a double of it shows the step."""
    picture = stage.tall_wild()
    lift = (0, picture.size[1] / 2)
    stage.symbol("Score_%s_Big_Wild", sprite(picture).play("actionframe2", motion.fade_out(0, 0.5)), at=lift)
    if stage.machine.slot_mode == 42:
        double = sprite(picture).at(*lift).play("idleframe", motion.pulse(0.5, 1.05))
        double.play("actionframe", move=[(0, (0, 0), "inOut"), (1.5, (-stage.pitch, 0)), (1.7, (-stage.pitch, 0))])
        layout(f"{stage.key}Move", group(double))


@for_machines(41)
def fixed_wild(stage):
    effects.emitter("lngots.plist", art.coin(64, 64), 24, speed=70, size=(110, 70), spin=360, additive=False)


# The meat drops onto a reel, and fuses into its wild.
@where_rows(lambda key: says(key, "fixedWildDropsWilds"))
def meat_drop(stage):
    morsel = figure("🍖", 110, ORANGE).play("actionframe", motion.turn(0.8))
    layout(f"{stage.key}Barbecue", group(morsel), {"idleframe": 0, **looping("actionframe")})


name_sound("sound_stoneage_meat_drop.mp3", "thud")
name_sound("sound_stoneage_meat_fusion.mp3", "chime")


@for_rows("fireworks")
def fireworks(stage):
    """The wild of row n rises to the middle of its reel by "actionframe<n>"."""
    face = sprite(stage.wild())
    for row in range(stage.machine.rows):
        lift = stage.reel_height / 2 - (row + 0.5) * stage.height
        face.play(f"actionframe{row}", move=[(0.6, (0, 0), "inOut"), (1.5, (0, lift))],
                  scale=[(1.5, 1, "in"), (2.0, (1, stage.machine.rows))])
    stage.symbol("Socre_%s_Wild", face)
    stage.rising("Score_%s_Big_Wild", stage.tall_wild())

    places = [(110, 560, PINK), (1260, 600, GOLD), (150, 280, TEAL), (1230, 300, RED)]
    rockets = [sprite(art.rays(260, 260, color, 18), blend="add", opacity=0).at(x, y).play(
        "idleframe", scale=[(0.7 * index, 0.1, "out"), (0.7 * index + 1, 1)],
        opacity=[(0.7 * index, 0), (0.7 * index + 0.2, 255), (0.7 * index + 1.1, 0)]) for index, (x, y, color) in enumerate(places)]
    layout("NewYear", group(rockets), looping("idleframe"))
