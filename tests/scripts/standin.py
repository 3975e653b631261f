"""A stand-in for a test program, in a folder that ctest reads as a build's list of tests."""

from pathlib import Path


def stand_in(folder, source):
    """Writes the program `source` into `folder`, runnable, and gives its path."""
    program = Path(folder) / "program.py"
    program.write_text(source)
    program.chmod(0o755)
    return program


def write_tests(folder, lines):
    """The folder's list of tests as ctest reads it, one command or property a line."""
    (Path(folder) / "CTestTestfile.cmake").write_text("\n".join(lines) + "\n")
