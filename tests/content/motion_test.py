"""No timeline track of the pack interleaves two motions of one property that overlap in time.

A node may be given several motions of one property in one timeline: a pop and a beat, a fade and a blink, a
machine's own beat for a symbol and the stock win of every symbol. Keys sorted together from two motions that
overlap make the value jump from one motion to the other and back at every key, so a track that holds, within the
time the two share, every key of each of them as it was written, plays neither. Every module is imported as the
generator does, with the motions that each node is given noted, and every track written is compared with them.
"""

import importlib
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from content.kit import motion, nodes, pack  # noqa: E402

# The kit's rule on small motions: a pop and a beat that overlap play at once, the pop's start and the beat's
# peak both kept, in order of time; one that follows another is laid after it unchanged; one given twice plays once.
POP, BEAT = [(0, 0.6, "backOut"), (0.3, 1)], [(0, 1, "inOut"), (0.4, 1.2, "inOut"), (0.8, 1)]
together = motion.together("scale", [POP, BEAT])
times = [key[0] for key in together]
assert times == sorted(set(times)) and together[0] == (0, 0.6) and (0.4, 1.2) in together, together
assert together[-1] == (0.8, 1), together
assert all(0.6 <= key[1] <= 1.2 for key in together), together
assert motion.together("scale", [POP, [(0.3, 1), (0.6, 1.2)]]) == [*POP, (0.3, 1), (0.6, 1.2)]
assert motion.together("scale", [BEAT, BEAT]) == BEAT
fade = motion.together("opacity", [[(0, 0), (0.2, 255)], [(0, 255), (0.1, 120), (0.2, 255)]])
assert fade[0] == (0, 0) and fade[-1] == (0.2, 255), fade

given = {}  # (id of a node's tracks, timeline, property): the motions given, as written
kept = []  # the nodes that `given` names, kept so that no other takes the id of one
checked = 0
failures = []


def plain(keys):
    return [nodes._plain(list(key)) for key in keys]


play = nodes.Node.play


def noting_play(self, timelines, *motions, **tracks):
    kept.append(self)
    for timeline in [timelines] if isinstance(timelines, str) else timelines:
        for part in (*motions, tracks):
            for name, keys in part.items():
                given.setdefault((id(self.tracks), timeline, name), []).append(plain(keys))
    return play(self, timelines, *motions, **tracks)


def interleaved(written, motions):
    """The first two motions that overlap in time and whose keys within that time all stand in the track."""
    for index, first in enumerate(motions):
        for second in motions[index + 1:]:
            low, high = max(first[0][0], second[0][0]), min(first[-1][0], second[-1][0])
            if first == second or low >= high:
                continue
            shared = [[key for key in keys if low <= key[0] <= high] for keys in (first, second)]
            if all(keys and all(key in written for key in keys) for keys in shared):
                return first, second
    return None


timeline_json = nodes._timeline_json


def checking_timeline_json(name, timeline, node_tracks):
    global checked
    data = timeline_json(name, timeline, node_tracks)
    written = iter(data.get("tracks", []))
    for _, by_timeline in node_tracks:
        for animated in by_timeline.get(name, {}):
            track = next(written)
            checked += 1
            found = interleaved(track["keys"], given.get((id(by_timeline), name, animated), []))
            if found:
                pending.append(f"timeline {name!r}, {animated} of node {track['node']}: {found[0]} and "
                                f"{found[1]} interleave")
    return data


add = pack.add
pending = []  # what the layout being declared interleaves, until it is added to the pack under its name


def naming_add(name, *arguments, **options):
    failures.extend(f"{name}: {failure}" for failure in pending)
    pending.clear()
    return add(name, *arguments, **options)


nodes.Node.play = noting_play
pack.add = naming_add
nodes._timeline_json = checking_timeline_json
for source in generator.own_sources():
    if source.suffix == ".py" and source.name != "__main__.py":
        importlib.import_module(generator.module_name(source))
pack.declare_last()
assert checked > 2000, f"only {checked} tracks written: the walk no longer reads the pack"
print("\n".join(failures) or f"no track of {checked} interleaves two motions")
print(f"{len(failures)} of {checked} tracks interleave two motions", file=sys.stderr)
sys.exit(1 if failures else 0)
