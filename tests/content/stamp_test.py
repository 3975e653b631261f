"""The pack's stamp covers every file of the tree that writing the pack reads.

A build skips writing the pack, or copies a sibling build's, when the stamp matches: a file that the modules read
and the stamp leaves out would let an edit of it keep a pack written before the edit. Every module is imported, as
the generator does, and the steps that declare their files last run as writing runs them (the pay tables read the
game's rules there); every file of the tree that is opened meanwhile must be one of those that it fingerprints.
"""

import importlib
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from content.kit import pack  # noqa: E402

opened = set()


def note(event, arguments):
    if event == "open" and isinstance(arguments[0], (str, bytes, os.PathLike)):
        path = Path(os.fsdecode(arguments[0]))
        opened.add((path if path.is_absolute() else Path.cwd() / path).resolve())


sys.addaudithook(note)
for source in generator.own_sources():
    if source.suffix == ".py" and source.name != "__main__.py":
        importlib.import_module(generator.module_name(source))
pack.declare_last()

covered = {path.resolve() for path in generator.own_sources() + generator.game_sources()}
left_out = sorted(str(path.relative_to(ROOT)) for path in opened
                  if path.is_relative_to(ROOT) and path.is_file() and path not in covered
                  and not path.is_relative_to(ROOT / "build"))
if left_out:
    sys.exit("Read while writing the pack, but not in its stamp (content/__main__.py, GAME_SOURCES):\n  "
             + "\n  ".join(left_out))
