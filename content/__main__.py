"""Writes the sample pack: `python3 -m content OUTPUT`. Every module of this package declares its files on import."""

import argparse
import hashlib
import importlib
import os
import shutil
import sys
from pathlib import Path

PACKAGE = Path(__file__).parent
ROOT = PACKAGE.parent
# The game's own files that modules read, so that the pack and the game cannot drift apart. The pack is written
# from them as much as from this package: a pack whose stamp leaves one out is stale when it changes.
GAME_SOURCES = ("Classes/tables/SlotModeTexts.h", "Classes/lines/GameLineConfig.cpp", "Classes/state/LevelMap.cpp", "Classes/reels/SymbolArt.h", "Classes/jackpots/ladder/LadderRules.*", "Classes/themes/**/*.cpp",
                # What the pay tables tell: the awards, the big wins, the pools and each machine's own rules.
                "Classes/lines/LineEvaluation.cpp", "Classes/machine/screen/SpinSettlement.cpp",
                "Classes/machine/screen/progress/DownModeProgressNode.cpp",
                "Classes/machine/screen/progress/CandyProgressNode.h", "Classes/jackpots/JackpotRow.h",
                "Classes/outcome/TriggerSchedule.h", "Classes/outcome/features/BigWildMarkers.cpp",
                "Classes/themes/**/*Rules*.h", "Classes/themes/**/*RowParts.h", "Classes/themes/**/GameMode*.h")


def own_sources():
    return sorted(path for path in PACKAGE.rglob("*") if path.is_file() and path.suffix != ".pyc")


def game_sources():
    return sorted({path for pattern in GAME_SOURCES for path in ROOT.glob(pattern) if path.is_file()})


def fingerprint(sources):
    digest = hashlib.sha1()
    for source in sources:
        data = source.read_bytes()
        digest.update(b"%s\0%d\0%s" % (str(source.relative_to(ROOT)).encode(), len(data), data))
    return digest.hexdigest()


def module_name(source):
    parts = source.relative_to(PACKAGE.parent).with_suffix("").parts
    return ".".join(part for part in parts if part != "__init__")


def copy_of_sibling(output, current):
    """A new build folder copies the pack of another build beside it that was written from the same sources,
    whole: the same sources write the same pack, and a copy takes a second where writing takes several."""
    for sibling in sorted(output.parent.parent.glob(f"*/{output.name}")):
        stamp = sibling / ".sources"
        if sibling == output or not stamp.exists() or stamp.read_text() != current:
            continue
        partial = output.with_name(f".{output.name}-copy")
        shutil.rmtree(partial, ignore_errors=True)
        shutil.copytree(sibling, partial, symlinks=True)
        # A sibling written again while it was copied is no copy of these sources.
        if (partial / ".sources").exists() and (partial / ".sources").read_text() == current:
            partial.rename(output)
            return True
        shutil.rmtree(partial, ignore_errors=True)
    return False


def main():
    parser = argparse.ArgumentParser(prog="content", description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that receives resources/ and server/")
    parser.add_argument("--profile", type=Path, metavar="FILE",
                        help="times every picture painted, into FILE, and ends with a table by painter")
    arguments = parser.parse_args()
    output = arguments.output

    sources = own_sources()
    stamp, current = output / ".sources", fingerprint(sources + game_sources())
    if stamp.exists() and stamp.read_text() == current:
        return
    if not output.exists() and copy_of_sibling(output, current):
        return

    from content.kit import pack, timing

    if arguments.profile:
        timing.start(arguments.profile)
    for source in sources:
        if source.suffix == ".py" and source.name != "__main__.py":
            importlib.import_module(module_name(source))
            pack.cook_ahead()

    if arguments.profile:
        timing.mark("declared")
    stamp.unlink(missing_ok=True)
    pack.write(output)
    stamp.write_text(current)
    if arguments.profile:
        timing.mark("written")
        timing.summary(arguments.profile, pack.jobs())


if __name__ == "__main__":
    main()
    # The interpreter would free the declared pack's tables object by object on its way out, which took most of a
    # second; everything is written and closed by now.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(0)
