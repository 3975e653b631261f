"""scripts/tidy-batches checks several sources to a process and finds and reports what each source alone finds: a
finding in any source of a unit, in a header that one reads, or of a check that weighs the unit's own file only, one
that another source's `using namespace` or function of its own would hide, and sources that cannot share a unit,
which it checks apart."""

import json, os, shutil, subprocess, sys, tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "tidy-batches"

HEADERS = "#include <algorithm>\n#include <cstring>\n#include <numeric>\n#include <string>\n#include <utility>\n#include <vector>\n"
CLEAN = "struct Counted{n} {{\n    int count = {n};\n}};\nint clean{n}(const Counted{n}& counted) {{ return counted.count; }}\n"
# One planted finding or more of nearly every check of .clang-tidy.
FAULTS = HEADERS + """
struct Guard {
    explicit Guard(int value);
    ~Guard();
};
struct Base {
    Base();
    Base(const Base& other);
    virtual ~Base();
    virtual void draw();
    virtual int spin(int bet);
};
struct Shown : Base {
    virtual void draw();
    virtual int spim(int bet);
};
void take(int count, double weight);
void use(std::string text);
template <typename T> void forward(T&& value) { use(std::move(value)); }

int faults(int* pointer, std::vector<int> values, std::vector<double> weights, const char* a, const char* b,
           const std::vector<std::string>& names, bool flag) {
    int count = 0;
    double total = std::accumulate(weights.begin(), weights.end(), 0);
    values.erase(std::remove(values.begin(), values.end(), 1));
    int rounded = (int)(total + 0.5);
    int i = 0;
    while (i < 10) {
        count += 2;
    }
    if (flag) {
        if (flag) {
            count++;
        }
    }
    count += sizeof(sizeof(int)) + sizeof(values);
    std::string letters('x', 5);
    std::string text;
    text = 65;
    std::string nul = "ab\\0cd";
    if (count > 3);
    {
        count++;
    }
    if (strcmp(a, b)) {
        count++;
    }
    take(2.5, 3);
    Guard(4);
    std::remove(values.begin(), values.end(), 2);
    std::vector<int> moved = std::move(values);
    count += values.size() + moved.size() + rounded + nul.size() + letters.size();
    if (count == count) {
        count++;
    }
    if (pointer == 0) {
        count++;
    }
    for (auto name : names) {
        count += name.size();
    }
    const std::string fixed = "fixed";
    use(std::move(fixed));
    if (flag)
        count++;
    if (count > 1) {
        if (count > 2)
            count++;
    else
        count--;
    }
    return count;
}
"""
COPIED = """struct Kept {
    Kept() = default;
    Kept(const Kept&) = default;
    int kept = 0;
};
struct Copied : Kept {
    Copied(const Copied& other) : value(other.value) {}
    int value = 0;
};
"""
# Two sources that each define a name of their own, which no unit can hold both of.
TWIN = "namespace {\nint shared() { return {n}; }\n}  // namespace\nint twin{n}() {{ return shared(); }}\n"
# A namespace opened in one source reaches the next in a unit: a better match there than std::remove, whose result
# must be used, would hide that finding of the next.
OPENS = """#include <vector>
namespace quiet {
std::vector<int>::iterator remove(std::vector<int>::iterator first, std::vector<int>::iterator, const int&) {
    return first;
}
}  // namespace quiet
using namespace quiet;
int opens() { return 0; }
"""
# So does a function of one source's own: in a unit it is an overload for the next source's call.
HIDES = """#include <vector>
namespace {
std::vector<int>::iterator remove(std::vector<int>::iterator first, std::vector<int>::iterator, const int&) {
    return first;
}
}  // namespace
int hides(std::vector<int>& values) { return *remove(values.begin(), values.end(), 0); }
"""
REMOVES = "#include <algorithm>\n#include <vector>\nvoid removes(std::vector<int>& values) { remove(values.begin(), values.end(), 1); }\n"
SOURCES = {
    **{f"Classes/alpha/Clean{n}.cpp": CLEAN.format(n=n) for n in range(1, 25)},
    "Classes/alpha/Faults.cpp": FAULTS,
    "Classes/alpha/Reads.cpp": '#include "alpha/Header.h"\nint reads() { return *none() + 1; }\n',
    "Classes/alpha/Twin1.cpp": TWIN.replace("{n}", "1"),
    "Classes/alpha/Twin2.cpp": TWIN.replace("{n}", "2"),
    "Classes/beta/Copied.cpp": COPIED,
    **{f"Classes/beta/Clean{n}.cpp": CLEAN.format(n=n) for n in range(25, 29)},
    # Among clean sources alone, so that no other finding has it checked alone.
    "Classes/gamma/Unused.cpp": HEADERS + "using std::vector;\nint unused() { return 1; }\n",
    **{f"Classes/gamma/Clean{n}.cpp": CLEAN.format(n=n) for n in range(29, 33)},
    "Classes/delta/Opens.cpp": OPENS,
    "Classes/delta/Removes.cpp": REMOVES,
    "Classes/epsilon/Hides.cpp": HIDES,
    "Classes/epsilon/Removes.cpp": REMOVES,
}
HEADER = "#pragma once\ninline int* none() { return 0; }\n"
# Every check that the planted sources must show, each alone and together alike.
CHECKS = {
    "bugprone-copy-constructor-init", "bugprone-fold-init-type", "bugprone-inaccurate-erase",
    "bugprone-incorrect-roundings", "bugprone-infinite-loop", "bugprone-move-forwarding-reference",
    "bugprone-redundant-branch-condition", "bugprone-sizeof-container", "bugprone-sizeof-expression",
    "bugprone-string-constructor", "bugprone-string-integer-assignment", "bugprone-string-literal-with-embedded-nul",
    "bugprone-suspicious-semicolon", "bugprone-suspicious-string-compare", "bugprone-swapped-arguments",
    "bugprone-unused-raii", "bugprone-unused-return-value", "bugprone-use-after-move", "bugprone-virtual-near-miss",
    "misc-redundant-expression", "misc-unused-using-decls", "modernize-use-nullptr", "modernize-use-override",
    "performance-for-range-copy", "performance-move-const-arg", "readability-braces-around-statements",
    "readability-misleading-indentation",
}
FOUND = {"Classes/alpha/Faults.cpp", "Classes/alpha/Reads.cpp", "Classes/beta/Copied.cpp", "Classes/gamma/Unused.cpp",
         "Classes/delta/Removes.cpp", "Classes/epsilon/Removes.cpp"}


def tree():
    root = Path(tempfile.mkdtemp())
    shutil.copy(ROOT / ".clang-tidy", root / ".clang-tidy")
    for path, text in {**SOURCES, "Classes/alpha/Header.h": HEADER}.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)
    database = root / "build" / "tidy"
    database.mkdir(parents=True)
    words = f"clang++ -std=c++20 -I{root}/Classes"
    # Each folder's sources have options of their own: they share no unit with another's.
    entries = [{"directory": str(root / "build"), "file": str(root / path),
                "command": f"{words} -DFOLDER={path.split('/')[1]} -o {path}.o -c {root / path}"} for path in SOURCES]
    (database / "compile_commands.json").write_text(json.dumps(entries))
    return root


def check(root, fix):
    """Runs the script on every source, with one job; gives the findings, the sources reported, the keys kept and
    the processes."""
    reports, cache, fixes = (Path(tempfile.mkdtemp(dir=root)) for _ in range(3))
    listing = "".join(f"{path}\tkey-{Path(path).parent.name}-{Path(path).stem}\n" for path in sorted(SOURCES))
    done = subprocess.run([sys.executable, str(SCRIPT), str(root), str(root / "build" / "tidy"), "1", str(cache),
                           "true" if fix else "false", str(reports), str(fixes)],
                          input=listing, capture_output=True, text=True, check=True)
    findings = set()
    for report in reports.iterdir():
        for line in report.read_text().splitlines():
            if ": error: " in line or ": warning: " in line:
                findings.add(line.replace(f"{root}/", ""))
    reported = {report.name.replace(":", "/") for report in reports.iterdir()}
    return findings, reported, {key.name for key in cache.iterdir()}, int(done.stdout)


def main():
    if shutil.which("clang-tidy") is None or shutil.which("clang++") is None:
        print("skipped: clang-tidy or clang++ is not installed")
        return 77
    root = tree()
    try:
        together = check(root, fix=False)
        alone = check(root, fix=True)
    finally:
        shutil.rmtree(root)
    failures = []
    findings, reported, kept, processes = together
    if findings != alone[0]:
        failures.append(f"together found {sorted(findings - alone[0])} more and {sorted(alone[0] - findings)} less")
    shown = {line.rsplit("[", 1)[1].split(",")[0].rstrip("]") for line in findings}
    if shown != CHECKS:
        failures.append(f"checks not shown: {sorted(CHECKS - shown)}; shown beyond: {sorted(shown - CHECKS)}")
    if not any(line.startswith("Classes/alpha/Header.h:") for line in findings):
        failures.append("a finding in a header that a source reads is not reported")
    if reported != FOUND or alone[1] != FOUND:
        failures.append(f"reported together {sorted(reported)}, alone {sorted(alone[1])}, not {sorted(FOUND)}")
    clean = {f"key-{Path(path).parent.name}-{Path(path).stem}" for path in SOURCES if path not in FOUND}
    if kept != clean or alone[2] != clean:
        failures.append(f"kept as clean together {sorted(kept)}, alone {sorted(alone[2])}, not {sorted(clean)}")
    if alone[3] != len(SOURCES) or processes >= len(SOURCES):
        failures.append(f"{processes} processes together and {alone[3]} alone for {len(SOURCES)} sources")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
