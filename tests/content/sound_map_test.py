"""Every sound that the game can ask for rings: the pack's map gives it a cue, by its name or by a pattern.

The names asked for are read where they are written: every string in the game's code that names a sound file (the
screens' and set pieces' own, and the fields of the machines' rows), and every sound keyframe of the layouts that the
pack holds. In a name that the code formats, a placeholder ("%s", "%d", "{}", "{lower}") stands for text that no
pattern reads, so that such a name rings only by its own words, whatever machine fills it in. A name is looked up as
the engine looks it up (`engine::SoundCues`), ignoring case: a file of that name, then the map's "names" by the whole
name or its file name, then the first of its "patterns" that matches either.

The map's names are each asked for by the game, so that a name given a cue under a spelling that nothing plays shows
here rather than as a sound that stays silent."""

import fnmatch
import importlib
import json
import re
import sys
from pathlib import Path, PurePosixPath

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from content.kit import pack  # noqa: E402

SOUND = re.compile(r'"([^"\s]*\.(?:mp3|wav|ogg))"', re.IGNORECASE)
PLACEHOLDER = re.compile(r"%[-+0-9.]*(?:ll|l)?[sdiu]|\{[^{}]*\}")
NEUTRAL = "~"  # What a placeholder stands for: no pattern of the map reads it.
CODE = ("Classes", "engine", "platform")

for source in generator.own_sources():
    if source.suffix == ".py" and source.name != "__main__.py":
        importlib.import_module(generator.module_name(source))
for step in pack._last_steps:
    step()

shipped = dict(pack._files)
entries = {name: data for archive in pack._archives.values() for name, data in archive.items()}
cues = json.loads(shipped["resources/Sounds/cues.json"])
names = {name.lower(): cue for name, cue in cues["names"].items()}
patterns = [(pattern.lower(), cue) for pattern, cue in cues["patterns"]]
files = {PurePosixPath(path).name.lower() for path in [*shipped, *entries]}

asked = {}  # a sound's name as the game gives it -> where it is given
for folder in CODE:
    for path in sorted((ROOT / folder).rglob("*")):
        if path.suffix in (".cpp", ".h"):
            for number, line in enumerate(path.read_text().splitlines(), 1):
                for name in SOUND.findall(line):
                    asked.setdefault(name, f"{path.relative_to(ROOT)}:{number}")
for path, data in [*shipped.items(), *entries.items()]:
    if path.endswith(".ccbi") and b'"sounds"' in data:
        for timeline, value in json.loads(data).get("timelines", {}).items():
            for keyframe in value.get("sounds", []):
                asked.setdefault(keyframe["sound"], f"{path}, timeline {timeline!r}")


def cue_of(name):
    whole = PLACEHOLDER.sub(NEUTRAL, name).lower()
    bare = PurePosixPath(whole).name
    if bare in files:
        return bare
    for key in (whole, bare):
        if key in names:
            return names[key]
    return next((cue for pattern, cue in patterns
                 if fnmatch.fnmatchcase(whole, pattern) or fnmatch.fnmatchcase(bare, pattern)), None)


failures = [f"{name} ({where}) has no cue" for name, where in sorted(asked.items()) if cue_of(name) is None]
spelled = {PLACEHOLDER.sub(NEUTRAL, name).lower() for name in asked}
failures += [f"the map names {name}, which nothing plays" for name in sorted(cues["names"])
             if name.lower() not in spelled and PurePosixPath(name.lower()).name not in spelled]
failures += [f"{cue}, the cue of {name}, is no sound of the pack"
             for name, cue in [*cues["names"].items(), *cues["patterns"]] if PurePosixPath(cue).name.lower() not in files]
if len(asked) < 500:
    failures.append(f"only {len(asked)} sound names were found in the game's code: the search has gone wrong")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(asked)} sound names, each with its cue")
