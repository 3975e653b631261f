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


# How motions of one property that overlap in time play together: scales and opacities multiply, moves and turns add.
# What has no measure to combine (visibility, pictures, tints) plays each motion until the next one starts.
_COMBINED = {"scale": lambda a, b: a * b, "opacity": lambda a, b: a * b / 255,
             "move": lambda a, b: a + b, "rotation": lambda a, b: a + b}
# Where two motions overlap, their sum or product is taken this often and the player runs straight between.
_STEP = 1 / 20
_BACK = 1.70158


def _back_in(t):
    return t * t * ((_BACK + 1) * t - _BACK)


def _bounce_out(t):
    time = t * 2.75
    for limit, peak, height in ((1, 0, 1), (2, 1.5, 1 / 4), (2.5, 2.25, 1 / 16), (float("inf"), 2.625, 1 / 64)):
        if time < limit:
            return 1 - height + (time - peak) ** 2


def _elastic_out(t):
    import math
    return 1 - 2 ** (-10 * t) * math.cos(t * 2 * math.pi / 0.3)


# The player's easings (docs/layout-format.md), from the share of a step's time to the share of its change.
_EASINGS = {"linear": lambda t: t, "hold": lambda t: 0, "in": lambda t: t * t, "out": lambda t: t * (2 - t),
            "inOut": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2, "backIn": _back_in,
            "backOut": lambda t: 1 - _back_in(1 - t), "bounceOut": _bounce_out, "elasticOut": _elastic_out}


def _pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def _at(keys, time):
    """The value of a motion at `time`, as the player shows it: its first value before it, its last after it."""
    later = [index for index, key in enumerate(keys) if key[0] > time + 1e-6]
    if not later:
        return _pair(keys[-1][1])
    if later[0] == 0:
        return _pair(keys[0][1])
    start, end = keys[later[0] - 1], keys[later[0]]
    share = _EASINGS.get(start[2] if len(start) > 2 else "linear", lambda t: t)((time - start[0]) / (end[0] - start[0]))
    low, high = _pair(start[1]), _pair(end[1])
    return tuple(a + (b - a) * share for a, b in zip(low, high))


def together(name, motions):
    """The keys of one property from the motions given it in one timeline, in order of time. A motion that starts
    as or after the ones before it end follows them; motions that overlap in time play at once, combined, rather
    than each key jumping to the other's curve and back. A motion given twice plays once."""
    motions = [list(keys) for index, keys in enumerate(motions) if keys and list(keys) not in motions[:index]]
    order = sorted(range(len(motions)), key=lambda index: motions[index][0][0])
    runs = []  # motions that overlap, by the indices of the order they were given in
    for index in order:
        start = motions[index][0][0]
        if runs and start < max(motions[other][-1][0] for other in runs[-1]):
            runs[-1].append(index)
        else:
            runs.append([index])
    keyed = []  # (the order of the first motion of its run, key)
    for run in runs:
        if len(run) == 1:
            keyed += [(run[0], key) for key in motions[run[0]]]
        else:
            keyed += [(min(run), key) for key in _combined(name, [motions[index] for index in sorted(run)])]
    # As each motion was added: by time, and among keys of one time in the order their motions were given.
    return [key for _, key in sorted(keyed, key=lambda item: (item[1][0], item[0]))]


def _combined(name, motions):
    starts = sorted(keys[0][0] for keys in motions)
    if name not in _COMBINED:
        # Each until the next one starts.
        ordered = sorted(motions, key=lambda keys: keys[0][0])
        return [key for keys, until in zip(ordered, [*starts[1:], float("inf")]) for key in keys
                if key[0] < until or until == float("inf")]
    low, high = starts[0], max(keys[-1][0] for keys in motions)
    times = sorted({round(time, 4) for time in [key[0] for keys in motions for key in keys] +
                    [low + step * _STEP for step in range(1, round((high - low) / _STEP))]})
    single = all(not isinstance(key[1], (tuple, list)) for keys in motions for key in keys)
    combine = _COMBINED[name]
    keys = []
    for time in times:
        values = [_at(keys_, time) for keys_ in motions]
        value = values[0]
        for other in values[1:]:
            value = tuple(combine(a, b) for a, b in zip(value, other))
        value = tuple(round(part, 4) for part in value)
        keys.append((time, value[0] if single else value))
    return keys
