"""The stage that free spins light on every machine's screen: a light over its backdrop, in its theme's light, and a
glow round its reels' frame that breathes while they last. The screen fades both in as a round starts and out as it
ends, over whatever look a machine gives its own free spins."""

from content.kit import *

# The stage's light in free spins is painted at a third of the size of the widest window, and stretched: it is all
# soft light. The design's width shows its middle.
STAGE_LIGHT_SCALE, STAGE_LIGHT_WIDTH = 3, 1920
STAGE_GLOW, STAGE_GLOW_REACH = 120, 34  # The ring's picture, and how far round the frame it stands.


def free_spin_light(machine):
    """The light over the backdrop in free spins, in the theme's light, which the screen fades in and out."""
    # A stage of the theatre keeps its curtains and the props at their foot in view at the window's edges: its
    # light dims them no more than the rest.
    edges = machine.look.scene not in scenes.STAGES
    picture = stage_light(STAGE_LIGHT_WIDTH / STAGE_LIGHT_SCALE, art.SCREEN[1] / STAGE_LIGHT_SCALE, edges)
    return sprite(picture, member="freespin_light", visible=False, color=machine.palette.light,
                  scale=STAGE_LIGHT_SCALE).at(0, 0)


def free_spin_glow(machine, width, height, y):
    """The glow round the frame in free spins, which breathes while they last."""
    reach = STAGE_GLOW_REACH
    inset = STAGE_GLOW * 0.4
    return nine_slice(stage_glow(STAGE_GLOW, STAGE_GLOW), (width + 2 * reach, height + 2 * reach),
                      member="freespin_glow", z=3, visible=False, blend="add", hollow=True, insets=[inset] * 4,
                      color=lighter(machine.palette.light, 0.3)).at(0, y)


@art.painter
def stage_light(image, corners=True):
    """The light that free spins throw over a machine's stage, in white for the screen to tint with its theme's
    light: the stage dimmed, the more towards its corners where `corners` is set, and a beam from above down each
    side of the frame, where the backdrop shows."""
    size = width, height = image.size
    paint.fill(image, paint.Image.new("L", size, 255), INK, 0.3)
    if corners:
        paint.fill(image, paint.ImageChops.invert(paint.falloff(size, 0.6)), INK, 0.5)
    for top, foot in ((0.16, 0.3), (0.84, 0.7)):
        spread = width * 0.07
        beam = paint.polygon(size, [(width * top - width * 0.015, -4), (width * top + width * 0.015, -4),
                                    (width * foot + spread, height + 4), (width * foot - spread, height + 4)])
        paint.fill(image, paint.blurred(beam, width / 60), WHITE, 0.5)
        core = paint.polygon(size, [(width * top - 1, -4), (width * top + 1, -4), (width * foot + spread * 0.3, height + 4),
                                    (width * foot - spread * 0.3, height + 4)])
        paint.fill(image, paint.blurred(core, width / 160), WHITE, 0.35)


@art.painter
def stage_glow(image):
    """A ring of light to stretch round a frame, its middle clear: white, tinted by the screen."""
    size = image.size
    inset = image.width * 0.32
    ring = paint.without(paint.rounded(size, image.width * 0.3, image.width * 0.12),
                         paint.rounded(size, image.width * 0.16, inset))
    paint.fill(image, paint.blurred(ring, image.width * 0.07), WHITE, 0.9)
    paint.fill(image, paint.without(paint.rounded(size, image.width * 0.22, image.width * 0.26),
                                    paint.rounded(size, image.width * 0.16, inset)), WHITE, 0.7)
