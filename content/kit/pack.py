"""The files of the pack: where each goes, and writing only those that changed."""

import ast
import atexit
import contextlib
import csv
import functools
import hashlib
import inspect
import io
import json
import multiprocessing
import os
import plistlib
import re
import shutil
import tempfile
import zipfile
from dataclasses import dataclass
from pathlib import Path, PurePosixPath

_CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "reelhaven-content"


def digest(data):
    return hashlib.sha1(data if isinstance(data, bytes) else data.encode()).hexdigest()


@functools.cache
def _source_digest(file):
    return digest(Path(file).read_bytes())


def _top_package(file):
    """The folder of the outermost package that the module's file lies in: `content/` for the pack's own."""
    folder = file.parent
    while (folder.parent / "__init__.py").is_file():
        folder = folder.parent
    return folder


def _module_file(top, parts):
    """The file of the module that those names make below the top package, or None when it is none of its."""
    if not parts or parts[0] != top.name:
        return None
    path = top.joinpath(*parts[1:])
    for file in (path / "__init__.py", path.with_suffix(".py")):
        if file.is_file():
            return file
    return None


@functools.cache
def _imports(file, top):
    """The modules of the same tree that a module's file imports, anywhere in it."""
    package = file.parent.relative_to(top.parent).parts
    found = set()

    def take(parts):
        if module := _module_file(top, parts):
            found.add(module)

    for node in ast.walk(ast.parse(file.read_bytes(), str(file))):
        if isinstance(node, ast.Import):
            for alias in node.names:
                take(tuple(alias.name.split(".")))
        elif isinstance(node, ast.ImportFrom):
            base = (package[:len(package) - node.level + 1] if node.level else ()) + tuple(
                (node.module or "").split(".") if node.module else ())
            take(base)
            for alias in node.names:  # A name may be a module of the package, as in `from . import paint`.
                take(base + (alias.name,))
    found.discard(file)
    return found


@functools.cache
def _code_digest(file):
    """The sources that the module's code may run: its own and those of every module of its tree that it imports,
    directly or through others, so that a change to any of them makes what it painted again."""
    file = Path(file).resolve()
    top = _top_package(file)
    seen, waiting = {file}, [file]
    while waiting:
        for module in _imports(waiting.pop(), top) - seen:
            seen.add(module)
            waiting.append(module)
    return digest(repr(sorted((str(module.relative_to(top.parent)), _source_digest(module)) for module in seen)))


class Recipe:
    """Bytes that are slow to make. They are made only when their arguments or their code have changed."""

    pixels = 0  # How large a picture it paints, where it paints one: the large take longest.

    def __init__(self, make, *identity, code=None):
        self.make = make
        self.key = digest(repr((_code_digest(inspect.getfile(code or make)), identity)))
        self.code = code or make

    @property
    def label(self):
        """Its painter, as the timings name it: `art.panel`."""
        return f"{self.code.__module__.rpartition('.')[2]}.{self.code.__qualname__}"

    @property
    def file(self):
        return _CACHE / self.key[:2] / self.key

    def cook(self):
        self.file.parent.mkdir(parents=True, exist_ok=True)
        partial = self.file.with_suffix(f".{os.getpid()}")
        data = timer.made(self) if timer else self.make()
        partial.write_bytes(data)
        partial.replace(self.file)


# What times the cooking when the run is timed (`content.kit.timing`), else None. Painters time their slow steps, such
# as quantizing and encoding, with `timed`.
timer = None


def timed(step):
    return timer.step(step) if timer else contextlib.nullcontext()


@dataclass(frozen=True)
class Place:
    """A folder of the shipped resources or, with `zip`, a folder inside an archive on the server."""

    folder: str = ""
    zip: str = ""
    searched: bool = False

    def path(self, name):
        return f"{self.folder}/{name}" if self.folder else name


_places = [Place()]
_files = {}  # path in the pack -> bytes or Recipe
_archives = {}  # path in the pack -> {entry -> bytes or Recipe}
_art = {}  # name -> (Recipe, the places that use it)
_stamps = {}  # path in the pack of an archive -> (its entry that names its version, the shipped table, row name)
_last_steps = []
_named_steps = []
_renamed = None  # once every picture is named by its bytes: {name under its recipe's key -> name by its bytes}


@contextlib.contextmanager
def folder(name, zip="", searched=False):
    """Sends the files declared inside the block to a shipped folder, or to a folder in a zip on the server.

    `searched` says that the game puts the folder on its search paths, so that art used only there can lie there too.
    """
    _places.append(Place(name, zip, searched))
    try:
        yield
    finally:
        _places.pop()


def _key(data):
    return data.key if isinstance(data, Recipe) else digest(data)


def _archive_key(entries):
    return digest(repr(sorted((name, _key(data)) for name, data in entries.items())))


def _put(files, path, data):
    data = getattr(data, "recipe", data)
    data = data.encode() if isinstance(data, str) else data
    if _renamed is not None:
        if isinstance(data, Recipe):
            raise ValueError(f"'{path}' is a picture declared after the pictures were painted")
        data, path = _rename(data), _rename(path.encode()).decode()
    if path in files and _key(files[path]) != _key(data):
        raise ValueError(f"'{path}' is declared twice, differently")
    files[path] = data
    if isinstance(data, Recipe):
        _ahead.declared.append(data)


def _add_at(place, name, data):
    if place.zip:
        _put(_archives.setdefault(f"server/{place.zip}", {}), place.path(name), data)
    else:
        _put(_files, f"resources/{place.path(name)}", data)


def add(name, data):
    """Adds a text, bytes, a picture or a recipe under a name, in the current folder. Returns the name."""
    _add_at(_places[-1], name, data)
    return name


def add_named_by(file, name, data):
    """Adds what a file of the current folder names by `name`, such as a font's page. A device looks for it beside the
    file and then on its search paths, which end at the top of the shipped resources: shipped, it lies there, where
    the files of every folder find one copy; in an archive, beside the file."""
    if not _places[-1].zip:
        return ship(name, data)
    return add(str(PurePosixPath(file).parent / name), data)


def ship(name, data):
    """Adds a file to the top of the shipped resources, whatever the current folder."""
    _add_at(Place(), name, data)
    return name


def serve(path, data):
    """Adds a file to the server's tree."""
    _put(_files, f"server/{path}", data)


def served(path):
    """A digest of the file or archive that the server has under a path; None when it has none."""
    path = f"server/{path}"
    return _archive_key(_archives[path]) if path in _archives else _key(_files[path]) if path in _files else None


def received(path):
    """A digest of the bytes that a device receives of the server's file or archive under a path, or None when the
    server has none. Known only in a step that runs once everything is named by its bytes (`once_named`), so that a
    painter's source that changed without changing what it paints leaves it as it was."""
    if _renamed is None:
        raise RuntimeError("what a device receives is known only once every picture is named by its bytes")
    path = f"server/{path}"
    return _entries_digest(_archives[path]) if path in _archives else \
        _bytes_digest(_files[path]) if path in _files else None


def serve_copy(path, copy):
    """Offers a file or archive of the server under a second path too."""
    tree = _archives if f"server/{path}" in _archives else _files
    tree[f"server/{copy}"] = tree[f"server/{path}"]


def stamp(zip, entry, table, name):
    """Has an archive of the server carry its version, a digest of the names and bytes of its other entries as a
    device unpacks them, in an entry of its own, and lists that version under the name in a shipped table: a copy on a
    device whose entry differs, or that has none, was fetched before the content changed."""
    _stamps[f"server/{zip}"] = (entry, table, name)


def _stamp_archives():
    """Called once everything is cooked and named by its bytes: a painter's source that changed without changing
    what it paints leaves every version as it was."""
    tables = {}
    for path, (entry, table, name) in sorted(_stamps.items()):
        if entries := _archives.get(path):
            entries.pop(entry, None)
            version = _entries_digest(entries)[:16]
            entries[entry] = version.encode()
            tables.setdefault(table, []).append([name, version])
    for table, rows in tables.items():
        _put(_files, f"resources/{table}", csv_text(rows))


# A picture without a name of its own is declared as `Art/<painter>_<its recipe's key>.png`: layouts must name it
# before it is painted. Once it is, it goes by a digest of its bytes in the same form, so that the pack, and what a
# device downloads of it, stays as it was when a painter's code changes but not what it paints.
_PICTURE_NAME = re.compile(rb"Art/(\w+)_([0-9a-f]{12})\.png")


def _bytes_digest(data):
    key = _key(data)
    if key not in _digests:
        _digests[key] = digest(_read(data))
    return _digests[key]


_digests = {}  # key of a file's data -> digest of its bytes


def _entries_digest(entries):
    """A digest of an archive's entries, their names and their bytes as a device unpacks them."""
    return digest(repr(sorted((name, _bytes_digest(data)) for name, data in entries.items())))


def _rename(text):
    """The text with every picture that it names under its recipe's key named by its bytes."""
    return _PICTURE_NAME.sub(lambda found: _renamed.get(found.group(0), found.group(0)), text)


def _name_by_bytes():
    """Renames every picture declared under its recipe's key, and every mention of it in the pack's other files."""
    global _renamed
    every = [_files, *{id(entries): entries for entries in _archives.values()}.values()]
    renamed = {}
    for files in every:
        for path, data in files.items():
            found = _PICTURE_NAME.search(path.encode())
            if isinstance(data, Recipe) and found and found.end() == len(path.encode()) \
                    and found.group(2).decode() == data.key[:12]:
                renamed[found.group(0)] = b"Art/%s_%s.png" % (found.group(1), _bytes_digest(data)[:12].encode())
    _renamed = renamed

    for files in every:
        declared = sorted(files.items())
        files.clear()
        for path, data in declared:
            # Two recipes that paint the same bytes come to one name, and one file.
            files.setdefault(_rename(path.encode()).decode(), data if isinstance(data, Recipe) else _rename(data))


_ART_PATH = re.compile(r"(?:(.*)/)?(Art/\w+_[0-9a-f]{12}\.png)")


def _store_once():
    """Stores each picture once where a device looks for it, once every picture is named by its bytes.

    A device finds `Art/...` through its search paths, of which the top of the shipped resources comes last of all, so
    a folder's copy of a picture that lies there too is left out. A picture that its folder also holds under a name that
    code asks for, such as the frame that a machine's screen shows as "reel_bg_<key>.jpg", is shown under that name.
    """
    shipped = {path.removeprefix("resources/") for path in _files if path.startswith("resources/")}
    trees = [("resources/", _files), *(("", entries) for entries in {id(e): e for e in _archives.values()}.values())]
    for prefix, files in trees:
        named, art = {}, {}  # (folder, digest of its bytes) -> a name that code asks for; picture -> its folders
        for path, data in files.items():
            if not path.startswith(prefix):
                continue
            if found := _ART_PATH.fullmatch(path[len(prefix):]):
                art.setdefault(found.group(2), []).append((found.group(1) or "", path))
            elif path.endswith((".png", ".jpg")):
                folder, _, name = path[len(prefix):].rpartition("/")
                named.setdefault((folder, _bytes_digest(data)), name)
        renamed = {}
        for picture, places in art.items():
            for folder, path in places:
                if not folder:
                    continue
                if picture in shipped:
                    del files[path]
                elif len(places) == 1 and (name := named.get((folder, _bytes_digest(files[path])))):
                    renamed[picture.encode()] = name.encode()
                    del files[path]
        if renamed:
            for path, data in files.items():
                if path.startswith(prefix) and not isinstance(data, Recipe):
                    files[path] = _PICTURE_NAME.sub(lambda found: renamed.get(found.group(0), found.group(0)), data)


def last(step):
    """Decorates a function that is to run when every module has declared its files."""
    _last_steps.append(step)
    return step


def once_named(step):
    """Decorates a function that is to run once every picture is painted and named by its bytes and every archive
    carries its version: one that versions files by what a device receives of them (`received`). What it declares
    may name pictures as they were declared, but may not be a picture."""
    _named_steps.append(step)
    return step


def use_art(name, recipe):
    """Notes that the current folder shows a picture that has no name of its own."""
    _art.setdefault(name, (recipe, set()))[1].add(_places[-1])
    _ahead.declared.append(recipe)


def csv_text(rows):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    return text.getvalue()


def json_text(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def plist_bytes(value):
    return plistlib.dumps(value)


def _read(data):
    return data.file.read_bytes() if isinstance(data, Recipe) else data


def _zip_bytes(entries):
    """A reproducible archive that lists its folders before its files."""
    folders = {f"{parent}/" for name in entries for parent in PurePosixPath(name).parents if parent.name}
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name in sorted(folders):
            archive.writestr(zipfile.ZipInfo(name), b"")
        for name, data in sorted(entries.items()):
            method = zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), _read(data), method)
    return buffer.getvalue()


def jobs():
    """How many workers to run: JOBS, else as many as the cores that this process may run on."""
    return int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))


_work = []  # The function and the items of the running `forked_map`.


def _work_on(index):
    function, items = _work
    return function(items[index])


def forked_map(function, items, chunksize=1):
    """The results of a function for each item, in their order, worked out by forked workers. They inherit the
    function and the items, which need not be picklable; the results must be."""
    items = list(items)
    if not items:
        return []
    _work[:] = function, items
    try:
        with multiprocessing.get_context("fork").Pool(min(jobs(), len(items))) as pool:
            return pool.map(_work_on, range(len(items)), chunksize)
    finally:
        _work.clear()


class _Ahead:
    """Recipes cooked while the modules are still declaring the rest of the pack. A forked worker knows only what was
    declared before it was forked, so each one takes a batch of what is declared and uncooked so far, and the last
    of them are cooked with the rest once everything is declared. Writing the pack from scratch, most of the painting
    is then done by the time the declaring ends."""

    BATCH = 150  # Recipes a worker at most; each fork copies the tables of the declaring process, a few milliseconds.
    # While a core is idle a worker starts on as few as this, so that from an empty cache every core is painting
    # within the first seconds rather than once the modules have declared a batch for each.
    LEAST = 20

    def __init__(self):
        self.on = False
        self.declared = []  # every recipe as it is declared, repeats included
        self.seen = 0  # how many of them have been looked at
        self.taken = set()  # keys of the recipes looked at
        self.waiting = []  # uncooked, not yet handed to a worker
        self.workers = {}  # pid -> the recipes it cooks

    def hand_out(self, free):
        """Forks workers, as many as `free` allows less those still running, for the batches waiting."""
        for recipe in self.declared[self.seen:]:
            if recipe.key not in self.taken:
                self.taken.add(recipe.key)
                if not recipe.file.exists():
                    self.waiting.append(recipe)
        self.seen = len(self.declared)
        self.reap()
        _round.open()
        while len(self.workers) < free and len(self.waiting) >= min(self.LEAST, self.BATCH):
            batch, self.waiting = self.waiting[:self.BATCH], self.waiting[self.BATCH:]
            pid = os.fork()
            if pid == 0:
                _cook_and_exit(batch)
            self.workers[pid] = batch

    def reap(self, wait=False):
        for pid in list(self.workers):
            if os.waitpid(pid, 0 if wait else os.WNOHANG)[0]:
                del self.workers[pid]


def _cook_and_exit(batch):
    """A forked worker's whole life. It stops at the next recipe once the last round has begun, which shares out what it
    had not started. One that fails leaves the rest of its batch uncooked: the last round cooks them, and reports the
    failure as its own."""
    code = 1
    try:
        for recipe in batch:
            if _round.ended():
                break
            _cook_claimed(recipe)
        code = 0
    finally:
        os._exit(code)


class _Round:
    """What the workers of one writing share: a folder where a worker claims a recipe before it cooks it, so that two
    never cook one, and a mark that the last round has begun."""

    owner = os.getpid()

    def __init__(self):
        self.folder = None

    def open(self):
        """Called before forking workers, which must all see one folder."""
        if self.folder is None:
            self.folder = Path(tempfile.mkdtemp(prefix="reelhaven-content-"))
            self.owner = os.getpid()
            atexit.register(self.clear)

    def claim(self, recipe):
        self.open()
        try:
            os.close(os.open(self.folder / recipe.key, os.O_CREAT | os.O_EXCL | os.O_WRONLY))
        except FileExistsError:
            return False
        return True

    def end(self):
        if self.folder is not None:
            (self.folder / "last round").touch()

    def ended(self):
        return self.folder is not None and (self.folder / "last round").exists()

    def clear(self):
        if self.folder is not None and os.getpid() == self.owner:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None


_round = _Round()


def _cook_claimed(recipe):
    if not recipe.file.exists() and _round.claim(recipe):
        recipe.cook()


_ahead = _Ahead()


def cook_ahead():
    """Starts cooking what has been declared so far, while the caller goes on declaring. Called between modules."""
    _ahead.on = True
    _ahead.hand_out(max(1, jobs() - 1))  # One core goes on declaring.


def _cook_all(items):
    """Cooks what is not cooked yet, the largest first, so that the last workers to finish end on small ones. The
    workers forked ahead stop at their next recipe and leave the rest of their batches to this round, so that none
    of them ends long after the others on a batch of its own."""
    recipes = {data.key: data for data in items if isinstance(data, Recipe)}
    _round.open()
    _round.end()
    uncooked = sorted((recipe for recipe in recipes.values() if not recipe.file.exists()),
                      key=lambda recipe: -recipe.pixels)
    if uncooked:
        forked_map(_cook_claimed, uncooked, chunksize=2)
    _ahead.reap(wait=True)
    # What a worker claimed and failed to cook is cooked once more here, to report its failure.
    left = [recipe for recipe in recipes.values() if not recipe.file.exists()]
    if left:
        forked_map(Recipe.cook, left)
    _round.clear()


def _place_art():
    """Art that only one searched folder shows lies in that folder; the rest is shipped."""
    for name, (recipe, users) in _art.items():
        place = next(iter(users))
        _add_at(place if len(users) == 1 and place.searched else Place(), name, recipe)


def _write_file(output, path):
    (output / path).write_bytes(_zip_bytes(_archives[path]) if path in _archives else _read(_files[path]))


def declare_last():
    """Runs the steps that declare their files once every module has declared its own, as writing does first."""
    _place_art()
    for step in _last_steps:
        if _ahead.on:
            cook_ahead()
        step()
        _place_art()


def write(output):
    """Brings the folder up to date, removing what is no longer declared."""
    declare_last()
    if timer:
        timer.mark("last steps")
    # Every picture is cooked, also those of files already written, for its name is a digest of its bytes.
    _cook_all([*_files.values(), *(data for entries in _archives.values() for data in entries.values())])
    if timer:
        timer.mark("cooked")
    _name_by_bytes()
    _store_once()
    _stamp_archives()
    for step in _named_steps:
        step()

    # A file is written again only when its bytes change, not when a painter's code changes what its recipe is.
    keys = {path: _bytes_digest(data) for path, data in _files.items()}
    for path, entries in _archives.items():
        keys[path] = _entries_digest(entries)

    index = output / ".index"
    written = json.loads(index.read_text()) if index.exists() else {}
    stale = [path for path, key in keys.items() if written.get(path) != key or not (output / path).exists()]

    for path in written.keys() - keys.keys():
        (output / path).unlink(missing_ok=True)
    for folder in {(output / path).parent for path in stale}:
        folder.mkdir(parents=True, exist_ok=True)
    # The archives take a while to pack, each on its own.
    forked_map(functools.partial(_write_file, output), sorted(stale, key=lambda path: path not in _archives),
               chunksize=16)
    (output / "server").mkdir(parents=True, exist_ok=True)
    index.write_text(json.dumps(keys, sort_keys=True))
