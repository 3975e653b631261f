"""Particle systems, in the usual property-list format."""

from . import art, pack
from .colors import CREAM, GOLD, WHITE

_GL_ONE, _GL_SRC_ALPHA, _GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771


def emitter(name, picture, count=40, life=1.0, duration=-1, speed=120, angle=90, spread=180, gravity=0, area=(0, 0),
            size=(32, 8), spin=0, color=WHITE, fades=True, additive=True, shown=False):
    """Declares a particle file and returns its name. A `duration` of -1 emits for ever. A picture that the folder's
    layouts already show (`shown`) is thrown from where they find it, as one of theirs."""
    if shown:
        picture.use()
    else:
        # The picture goes by its own name, so that the emitters that throw one picture share it.
        pack.add_named_by(name, picture.name, picture)
    values = {
        "emitterType": 0, "maxParticles": count, "duration": duration,
        "particleLifespan": life, "particleLifespanVariance": life * 0.25,
        "speed": speed, "speedVariance": speed * 0.35, "angle": angle, "angleVariance": spread,
        "gravityx": 0, "gravityy": gravity,
        "sourcePositionx": 0, "sourcePositiony": 0,
        "sourcePositionVariancex": area[0] / 2, "sourcePositionVariancey": area[1] / 2,
        "startParticleSize": size[0], "startParticleSizeVariance": size[0] * 0.25, "finishParticleSize": size[1],
        "rotationStartVariance": 180 if spin else 0, "rotationEndVariance": spin,
        "startColorAlpha": 1, "finishColorAlpha": 0 if fades else 1,
        "blendFuncSource": _GL_SRC_ALPHA,
        "blendFuncDestination": _GL_ONE if additive else _GL_ONE_MINUS_SRC_ALPHA,
        "textureFileName": picture.name,
    }
    for channel, level in zip(("Red", "Green", "Blue"), color):
        values[f"startColor{channel}"] = values[f"finishColor{channel}"] = level / 255
    return pack.add(name, pack.plist_bytes(values))


def sparkles(name, color=CREAM, area=(120, 120), **options):
    """Twinkles over an area."""
    return emitter(name, art.sparkle(48, 48), **{"count": 18, "speed": 16, "area": area, "color": color, **options})


def burst(name, color=GOLD, **options):
    """One puff of sparks."""
    defaults = {"count": 160, "duration": 0.15, "life": 0.7, "speed": 280, "size": (44, 6), "color": color}
    return emitter(name, art.sparkle(48, 48), **{**defaults, **options})


def trail(name, color=GOLD, **options):
    """The tail of something that flies."""
    defaults = {"count": 60, "life": 0.45, "speed": 30, "size": (46, 6), "color": color}
    return emitter(name, art.sparkle(48, 48), **{**defaults, **options})


def fountain(name, picture=None, **options):
    """Coins, or other things, thrown up to fall again."""
    defaults = {"count": 60, "life": 2.0, "speed": 760, "spread": 28, "gravity": -950, "size": (52, 60), "spin": 540,
                "fades": False, "additive": False}
    return emitter(name, picture or art.coin(64, 64), **{**defaults, **options})
