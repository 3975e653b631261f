"""Writes the sample pack: `python3 -m content OUTPUT`. Every module of this package declares its files on import."""

import argparse
import hashlib
import importlib
from pathlib import Path

PACKAGE = Path(__file__).parent


def fingerprint(sources):
    digest = hashlib.sha1()
    for source in sources:
        digest.update(str(source.relative_to(PACKAGE)).encode() + source.read_bytes())
    return digest.hexdigest()


def module_name(source):
    parts = source.relative_to(PACKAGE.parent).with_suffix("").parts
    return ".".join(part for part in parts if part != "__init__")


def main():
    parser = argparse.ArgumentParser(prog="content", description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that receives resources/ and server/")
    output = parser.parse_args().output

    sources = sorted(path for path in PACKAGE.rglob("*") if path.is_file() and path.suffix != ".pyc")
    stamp, current = output / ".sources", fingerprint(sources)
    if stamp.exists() and stamp.read_text() == current:
        return

    for source in sources:
        if source.suffix == ".py" and source.name != "__main__.py":
            importlib.import_module(module_name(source))

    from content.kit import pack

    stamp.unlink(missing_ok=True)
    pack.write(output)
    stamp.write_text(current)


if __name__ == "__main__":
    main()
