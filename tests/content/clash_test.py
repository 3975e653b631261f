"""No two files of the pack answer to one name that the game looks up by name alone.

The game finds a file through its search paths: the writable folder, into which every download unpacks, then the
shipped Csv, LevelMachine, Config, Level and Common, then the top of the shipped resources; and while a machine,
a sale or an event is open, the unpacked folder of that archive too. Two files that answer to one name there
shadow each other, and the game shows whichever comes first, which is seldom the one its screen was made for.
A file that is always read with its folder is no clash, and nor are two machines' folders, of which only one is
searched at a time.

Every module is imported as the generator does, and what it declares is checked without painting a picture."""

import importlib
import sys
from pathlib import Path, PurePosixPath

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

SHIPPED_SEARCHED = ("Csv", "LevelMachine", "Config", "Level", "Common")


def names(path, bases):
    """The names alone, without a folder, by which the game finds a file at `path` through the folders `bases`."""
    path = PurePosixPath(path)
    return {path.name for base in bases if str(path.parent) == (base or ".")}


def locations(shipped, archives):
    """Each file's place and the names it answers to, from the shipped (path, searched?) and {archive: [(entry,
    searched?)]}, where searched says that the game opens the file's folder as a search path.

    A place says where the file lies and, for an opened folder, which group of folders takes turns on the path."""
    found = []
    for path, searched in shipped:
        top = PurePosixPath(path).parts[0] if searched else ""
        found.append((f"resources/{path}", _turn("", top), names(path, ("", top) + SHIPPED_SEARCHED)))
    for archive, entries in archives.items():
        for entry, searched in entries:
            top = PurePosixPath(entry).parts[0] if "/" in entry else ""
            bases = ("",) + ((top,) if searched and top else ())
            found.append((f"{archive}:{entry}", _turn(archive, top if searched else ""), names(entry, bases)))
    return found


def _turn(archive, folder):
    """The group of archives or opened folders of which the game has one at a time, and which one this is: a
    machine's folder, the first quest's or the next quest's, the promotion of the store that the game was bought in."""
    if folder.startswith("Level_"):
        return "Level", folder
    if folder in ("FirstQuest", "Quest"):
        return "Quest", folder
    stem = PurePosixPath(archive).stem
    for store in ("_Amazon", "_Ios"):
        if stem.endswith(store):
            return stem.removesuffix(store), stem
    if PurePosixPath(archive).name == "Game_Prom_Orchard.zip":
        return stem, stem
    return None


def clashes(found):
    """The names that two files answer to, from `locations`, with the files that answer to each."""
    by_name = {}
    for where, turn, answers in found:
        for name in answers:
            by_name.setdefault(name, []).append((where, turn))
    result = {}
    for name, places in by_name.items():
        # Two folders of one group are never searched together; a file of one still shadows those always on the path.
        together = {where for where, turn in places
                    if any(other != where and (turn is None or other_turn is None or turn[0] != other_turn[0]
                                               or turn == other_turn) for other, other_turn in places)}
        if len(together) > 1:
            result[name] = sorted(together)
    return result


def declared():
    """The shipped paths and archive entries that the generator declares, without painting a picture."""
    from content import __main__ as generator
    from content.kit import pack
    searched = {}  # archive -> its folders that the game opens as search paths
    add_at = pack._add_at

    def noted(place, name, data):
        if place.searched:
            searched.setdefault(f"server/{place.zip}" if place.zip else "resources", set()).add(place.folder)
        add_at(place, name, data)

    pack._add_at = noted
    for source in generator.own_sources():
        if source.suffix == ".py" and source.name != "__main__.py":
            importlib.import_module(generator.module_name(source))
    pack._place_art()
    for step in pack._last_steps:
        step()
        pack._place_art()
    shipped = [(path.removeprefix("resources/"), PurePosixPath(path).parts[1] in searched.get("resources", ()))
               for path in pack._files if path.startswith("resources/")]
    archives = {archive: [(entry, PurePosixPath(entry).parts[0] in searched.get(archive, ()))
                          for entry in entries] for archive, entries in pack._archives.items()}
    return shipped, archives


def check():
    """Fixtures of the two shadows that once reached players, and of what is no clash; then the pack itself."""
    shadowed = clashes(locations([("Common/field.png", False), ("field.png", False)], {}))
    assert shadowed == {"field.png": ["resources/Common/field.png", "resources/field.png"]}, shadowed
    unpacked = clashes(locations([("Common/digits.png", False)], {"server/Holiday.zip": [("digits.png", False)]}))
    assert list(unpacked) == ["digits.png"], unpacked
    opened = clashes(locations([("Common/logo.png", False)], {"server/Level_a.zip": [("Level_a/logo.png", True)]}))
    assert list(opened) == ["logo.png"], opened
    calm = clashes(locations([("Level/Level_a/logo.png", False), ("Level_c/logo.png", True)], {
        "server/Level_a.zip": [("Level_a/logo.png", True)], "server/Level_b.zip": [("Level_b/logo.png", True)],
        "server/Cards.zip": [("Cards/logo.png", False)]}))
    assert calm == {}, calm


check()
found = locations(*declared())
problems = clashes(found)
if problems:
    sys.exit(f"{len(problems)} names are answered by two files of the pack:\n" + "\n".join(
        f"  {name}: {', '.join(places)}" for name, places in sorted(problems.items())))
print(f"{len(found)} files of the pack each answer to names of their own")
