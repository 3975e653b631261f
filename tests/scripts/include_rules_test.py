"""scripts/include-rules reports a themed machine's key put back into a shared folder, or a shared module of the pack's
generator, as an identifier, a string or a file name, in any case and within a longer name, and lets it stand where
the machine's own code, content and tests live."""

import importlib.machinery
import importlib.util
import sys
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "include-rules"

ROWS = {
    "Classes/themes/zivudo/ZivUdoRow.cpp": 'constexpr MachineRow ZivUdoMachine::kRow{.levelKey = "ZivUdo"};\n',
    # A generic machine's key is the shared catalogue's word, not one machine's.
    "Classes/themes/generic/PlainMachines.cpp": 'constexpr MachineRow kPlain{.levelKey = "Eskimo"};\n',
}

# (path, source, reported): the file is added to the rows' tree alone.
CASES = [
    ("tools/dev/screens/JackpotScreens.cpp", 'void add() { open("Socre_ZivUdo_JackPotWin"); }\n', True),
    ("tools/dev/screens/WinScreens.cpp", 'constexpr const char* kMachine = "ZivUdo";\n', True),
    ("tools/driver/KillRuns.cpp", "void playZIVUDO();\n", True),
    ("tests/support/MachineTest.h", "constexpr int kZivUdoLines = 20;\n", True),
    ("platform/desktop/Main.cpp", 'const char* picture = "zivudo_bg.png";\n', True),
    ("engine/ui/Menu.cpp", "int zivudoRows = 3;\n", True),
    ("Classes/machine/wins/WinLayer.cpp", "struct BonusZivUdoGame {};\n", True),
    ("tools/dev/screens/ZivUdoScreens.cpp", "void addScreens();\n", True),
    # Where the machine's own code, its table line and its tests stand.
    ("Classes/themes/zivudo/dev/ZivUdoScreens.cpp", 'void add() { open("ZivUdo"); }\n', False),
    ("Classes/app/MachineTable.h", "using Live = Entries<ZivUdoMachine>;\n", False),
    ("tests/play/ZivUdoTest.cpp", 'TEST(ZivUdo, Plays) { open("ZivUdo"); }\n', False),
    # Not a name of the machine: a comment, a longer word, a generic machine, and a name that says why it stays.
    ("tools/dev/screens/AppScreens.cpp", "// as ZivUdo shows it\nint x;\n", False),
    ("tools/dev/screens/AppScreens.cpp", "int zivudoria = 1;\n", False),
    ("tools/dev/screens/AppScreens.cpp", 'const char* kMachine = "Eskimo";\n', False),
    ("tools/dev/screens/AppScreens.cpp", '// machine-name: a column a table spells so\nauto c = "zivudo";\n', False),
]

# The pack generator's modules, as CASES.
CONTENT_CASES = [
    ("content/reels/symbols.py", 'if machine.key == "ZivUdo":\n    pass\n', True),
    ("content/reels/symbols.py", "def f():\n    return 'zivudo_wild'\n", True),
    ("content/machine/screen.py", "ZIVUDO_FRAME = 1\n", True),
    ("content/bonus/zivudo_board.py", "x = 1\n", True),
    ("content/app/loading.py", 'draw(\n    "ZivUdo")\n', True),
    # The machine's own module and its catalogue row.
    ("content/themes/zivudo.py", 'MACHINE = BY_KEY["ZivUdo"]\n', False),
    ("content/catalogue/themed.py", 'Machine("ZivUdo", "Ziv Udo")\n', False),
    # A docstring, a comment, a generic machine, and a name that says why it stays.
    ("content/machine/screen.py", '"""As ZivUdo shows it."""\n\ndef f():\n    """Or zivudo."""\n', False),
    ("content/kit/art.py", "# as ZivUdo paints it\nx = 1\n", False),
    ("content/bonus/picks.py", 'key = "Eskimo"\n', False),
    ("content/kit/art.py", '# machine-name: a picture the code spells so\nname = "zivudo.png"\n', False),
]


def load_rules():
    loader = importlib.machinery.SourceFileLoader("include_rules", str(SCRIPT))
    spec = importlib.util.spec_from_loader("include_rules", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def main():
    rules = load_rules()
    failures = []
    for path, source, reported in CASES:
        broken = [line for line in rules.machine_names({**ROWS, path: source}) if line.startswith(path)]
        if bool(broken) != reported:
            failures.append(f"{path}: {source.strip()!r} is {'not ' if reported else ''}reported: {broken}")
        elif reported and not all("ZivUdo" in line for line in broken):
            failures.append(f"{path}: the report does not name the machine: {broken}")
    for path, source, reported in CONTENT_CASES:
        broken = [line for line in rules.content_machine_names(ROWS, {path: source}) if line.startswith(path)]
        if bool(broken) != reported:
            failures.append(f"{path}: {source.strip()!r} is {'not ' if reported else ''}reported: {broken}")
        elif reported and not all("ZivUdo" in line for line in broken):
            failures.append(f"{path}: the report does not name the machine: {broken}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
