"""scripts/run-alone runs again, each alone, what a suite's process could not tell passed, a test that printed its
seed at that seed, and ends the run with the list of every test that failed, beside its suite or alone, with the
command that runs each again; it fails the run whenever anything failed, also when all passed alone."""

import os, subprocess, sys, tempfile, textwrap
from pathlib import Path

from standin import stand_in, write_tests

ROOT = Path(__file__).resolve().parents[2]

# A stand-in for a test program run alone by ctest: each test does what its name says.
PROGRAM = textwrap.dedent('''\
    #!/usr/bin/env python3
    import os, sys
    test = next(a for a in sys.argv if a.startswith("--gtest_filter=")).split("=", 1)[1]
    print("[ RUN      ]", test)
    if test == "Seeded.FailsAtOtherSeeds":
        # Passes at the seed that it failed beside its suite, and only there: it must be given it again.
        sys.exit(0 if os.environ.get("KILL_TEST_SEED") == "2733622544" else 1)
    sys.exit(1 if test == "Broken.FailsAlone" else 0)
''')

TESTS = ["Seeded.FailsAtOtherSeeds", "Broken.FailsAlone", "Order.PassesAlone", "Apart.Fails", "Apart.Passes"]


def main():
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        program = stand_in(folder, PROGRAM)
        lines = []
        for test in TESTS:
            command = "false" if test == "Apart.Fails" else "true" if test == "Apart.Passes" else \
                f'"{program}" "--gtest_filter={test}"'
            lines.append(f"add_test([=[{test}]=] {command})")
        write_tests(folder, lines)
        apart = Path(folder) / "apart.xml"
        subprocess.run(["ctest", "--test-dir", folder, "-I", "0,0,0,4,5", "--output-junit", str(apart)],
                       capture_output=True, check=False)

        def run_alone(again, *reports):
            return subprocess.run([sys.executable, "-B", str(ROOT / "scripts" / "run-alone"), folder, "2", "quick",
                                   *map(str, reports)], input=again, capture_output=True, text=True, check=False)

        again = textwrap.dedent(f"""\
            1 Seeded.FailsAtOtherSeeds {program} KILL_TEST_SEED=2733622544
            2 Broken.FailsAlone {program}
            3 Order.PassesAlone {program}
            """)
        ran = run_alone(again, apart)
        told = ran.stderr
        check(ran.returncode == 1, f"a run with failures ended with {ran.returncode}")
        listed = told.split("run-tests: 4 failed:\n", 1)[-1].split("run-tests: to run them again:\n", 1)
        check(len(listed) == 2, f"no list of the failures and of how to run them again in {told!r}")
        failed, commands = (listed + [""])[:2]
        for expected in [
            "    Apart.Fails: failed\n",
            "    Seeded.FailsAtOtherSeeds: did not pass in its suite's process at KILL_TEST_SEED=2733622544, and "
            "passed alone\n",
            "    Broken.FailsAlone: failed in its suite's process, and alone\n",
            "    Order.PassesAlone: did not pass in its suite's process, and passed alone\n",
        ]:
            check(expected in failed, f"{expected.strip()!r} is not among the failures: {failed!r}")
        relative = os.path.relpath(program, ROOT)
        for expected in [
            "    PRESET=quick ./run-tests -R '^Apart\\.Fails$'\n",
            f"    KILL_TEST_SEED=2733622544 {relative} '--gtest_filter=Seeded.*'\n",
            "    PRESET=quick ./run-tests -R '^Broken\\.FailsAlone$'\n",
            f"    {relative} '--gtest_filter=Order.*'\n",
        ]:
            check(expected in commands, f"{expected.strip()!r} is not among the commands: {commands!r}")

        # Run again without its seed, the seeded test fails alone too, and is then named so.
        ran = run_alone(f"1 Seeded.FailsAtOtherSeeds {program}\n")
        check("Seeded.FailsAtOtherSeeds: failed in its suite's process, and alone" in ran.stderr,
              f"a seeded test run at another seed is told of as {ran.stderr!r}")

        # A test that passed alone fails the run all the same; nothing to run again passes it, and says nothing.
        ran = run_alone(f"3 Order.PassesAlone {program}\n")
        check(ran.returncode == 1, "a test that failed only beside its suite passed the run")
        ran = run_alone("")
        check(ran.returncode == 0 and "run-tests" not in ran.stderr,
              f"a run with nothing to run again ended with {ran.returncode}: {ran.stderr!r}")

    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


main()
