"""Stock motions for `Node.play`: each gives {property: keys}, a key being (time, value) or (time, value, easing), the
easing leading from it to the next key."""


def pop_in(start=0.0, time=0.3):
    return {"scale": [(start, 0.6, "backOut"), (start + time, 1)], "opacity": [(start, 0), (start + time / 2, 255)]}


def grow_in(start=0.0, time=0.3):
    """`pop_in` without the fade: for a popup that comes up over another, where two half-clear panels would mix."""
    return {"scale": pop_in(start, time)["scale"]}


def pop_out(start=0.0, time=0.2):
    return {"scale": [(start, 1, "backIn"), (start + time, 0.6)], "opacity": [(start + time / 2, 255), (start + time, 0)]}


def shrink_out(start=0.0, time=0.2):
    """`pop_out` without the fade: it shrinks away whole."""
    return {"scale": [(start, 1, "backIn"), (start + time, 0)]}


def fade_in(start=0.0, time=0.2, to=255):
    return {"opacity": [(start, 0), (start + time, to)]}


def fade_out(start=0.0, time=0.2, opacity=255):
    return {"opacity": [(start, opacity), (start + time, 0)]}


def slide_in(dx, dy, start=0.0, time=0.35):
    return {"move": [(start, (dx, dy), "out"), (start + time, (0, 0))]}


def slide_out(dx, dy, start=0.0, time=0.3):
    return {"move": [(start, (0, 0), "in"), (start + time, (dx, dy))]}


def _eased(keys, easing):
    """Each key but the last eased into the next: the last leads nowhere."""
    return [(*key, easing) for key in keys[:-1]] + keys[-1:]


def _swing(rest, peak, time, beats):
    return _eased([(time * step / (2 * beats), peak if step % 2 else rest) for step in range(2 * beats + 1)], "inOut")


def pulse(time=0.8, to=1.1, beats=1):
    return {"scale": _swing(1, to, time, beats)}


def blink(time=0.8, low=90, high=255, beats=1):
    return {"opacity": _swing(high, low, time, beats)}


def flash(time=0.6, beats=1):
    """From unseen to full and back."""
    return {"opacity": _swing(0, 255, time, beats)}


def bob(time=1.6, height=8, beats=1):
    return {"move": _swing((0, 0), (0, height), time, beats)}


def shake(time=0.5, degrees=8):
    angles = (0, degrees, -degrees, degrees * 0.6, -degrees * 0.6, 0)
    return {"rotation": _eased([(time * step / 5, angle) for step, angle in enumerate(angles)], "inOut")}


def turn(time=8.0, degrees=360):
    return {"rotation": [(0, 0), (time, degrees)]}


def flip_away(start=0.0, time=0.15):
    """The first half of a card's turn; `flip_up` on the other face is the second."""
    return {"scale": [(start, 1, "in"), (start + time, (0, 1))], "visible": [(0, True), (start + time, False)]}


def flip_up(start=0.15, time=0.15):
    return {"scale": [(start, (0, 1), "out"), (start + time, 1)], "visible": [(0, False), (start, True)]}


def shown(visible=True):
    return {"visible": [(0, visible)]}
