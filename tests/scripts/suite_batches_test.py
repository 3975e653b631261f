"""scripts/suite-batches runs each suite's tests in one process and names for a second run, alone, every test that it
cannot tell passed: a test that failed, and each test of a process that crashed, ran over its time or found a leak
at its exit, each with the seeds that it printed there. Of each such process it prints how it ended, its failures and
the end of its output, and it ends the processes that a batch left running."""

import contextlib, importlib.machinery, importlib.util, io, os, sys, tempfile, textwrap, time
from pathlib import Path

from standin import stand_in, write_tests

ROOT = Path(__file__).resolve().parents[2]

# A stand-in for a test program: runs the tests of its filter in turn, each doing what its name says, and writes
# the report that the test framework writes, unless it crashed or hung first.
PROGRAM = textwrap.dedent('''\
    #!/usr/bin/env python3
    import os, signal, subprocess, sys, time
    from xml.sax.saxutils import quoteattr
    tests = next(a for a in sys.argv if a.startswith("--gtest_filter=")).split("=", 1)[1].split(":")
    report = next(a for a in sys.argv if a.startswith("--gtest_output=xml:")).split(":", 1)[1]
    cases, failed, leaks = [], False, False
    # These tests print a fresh seed, as a kill run does.
    SEEDS = {"Failing.Fails": 2733622544, "Crashing.Passes": 5, "Crashing.Crashes": 7}
    for test in tests:
        suite, name = test.split(".")
        print("[ RUN      ]", test, flush=True)
        body = ""
        if test in SEEDS:
            print(f"the seed of these kills is {SEEDS[test]} (KILL_TEST_SEED={SEEDS[test]} kills them again)")
        if name == "Fails":
            failed, body = True, '<failure message="the balance was 3, where 2 was expected"/>'
        elif name == "Crashes":
            print("ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010", flush=True)
            os.kill(os.getpid(), signal.SIGSEGV)
        elif name == "Hangs":
            helper = subprocess.Popen(["sleep", "300"])
            with open(os.environ["HELPER_PID"], "w") as file:
                file.write(str(helper.pid))
            time.sleep(300)
        elif name == "LeaksAtExit":
            leaks = True
        elif name == "Skipped":
            body = "<skipped/>"
        print("[       OK ]" if name != "Fails" else "[  FAILED  ]", test, flush=True)
        result = "skipped" if name == "Skipped" else "completed"
        cases.append(f'<testcase name={quoteattr(name)} classname={quoteattr(suite)} result="{result}">{body}</testcase>')
    with open(report, "w") as file:
        file.write("<testsuites><testsuite>" + "".join(cases) + "</testsuite></testsuites>")
    if leaks:
        print("ERROR: LeakSanitizer: detected memory leaks", flush=True)
        sys.exit(23)
    sys.exit(1 if failed else 0)
''')

TESTS = ["Clean.Passes", "Clean.Skipped", "Failing.Passes", "Failing.Fails", "Crashing.Passes", "Crashing.Crashes",
         "Hanging.Passes", "Hanging.Hangs", "Leaking.Passes", "Leaking.LeaksAtExit"]


def load_script():
    loader = importlib.machinery.SourceFileLoader("suite_batches", str(ROOT / "scripts" / "suite-batches"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def main():
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        program = stand_in(folder, PROGRAM)
        lines = []
        for test in TESTS:
            lines.append(f'add_test([=[{test}]=] "{program}" "--gtest_filter={test}")')
            lines.append(f'set_tests_properties([=[{test}]=] PROPERTIES LABELS "gtest" WORKING_DIRECTORY "{folder}")')
        write_tests(folder, lines)
        helper_pid = Path(folder) / "helper.pid"
        os.environ["HELPER_PID"] = str(helper_pid)

        script = load_script()
        script.BATCH_TIME_OUT = 3
        sys.argv = ["suite-batches", folder, "5"]
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            script.main()
        told, lines = err.getvalue(), [line.split() for line in out.getvalue().splitlines()]
        again = [line[1] for line in lines]

        expected = ["Failing.Fails", "Crashing.Passes", "Crashing.Crashes", "Hanging.Passes", "Hanging.Hangs",
                    "Leaking.Passes", "Leaking.LeaksAtExit"]
        check(sorted(again) == sorted(expected), f"to run again: {again}, where {expected} was expected")
        # Each is named with its program and the seeds that it printed there, none when it printed none.
        seeds = {line[1]: line[3:] for line in lines}
        check(all(line[2] == str(program) for line in lines), f"the programs of {lines}")
        check(seeds.get("Failing.Fails") == ["KILL_TEST_SEED=2733622544"], f"Failing.Fails's seeds: {seeds}")
        check(seeds.get("Crashing.Passes") == ["KILL_TEST_SEED=5"] and seeds.get("Crashing.Crashes") ==
              ["KILL_TEST_SEED=7"], f"the crashed process's seeds, each its own test's: {seeds}")
        check(seeds.get("Leaking.Passes") == [], f"a test that printed no seed is given {seeds.get('Leaking.Passes')}")
        check("2 of 10 tests passed and 1 were skipped" in told, "the summary counts what passed")
        check("Clean" not in told, "a suite that passed is told of")
        # Each ending is told with what the process printed last, before its tests run again alone.
        blocks = {block.split("\n", 1)[0].rsplit(" ", 1)[1]: block for block in told.split("suite-batches: ")[1:]}
        for suite, ending, printed in [
            ("Failing", "Failing.Fails failed:", "the balance was 3, where 2 was expected"),
            ("Crashing", "was ended by SIGSEGV, leaving no report of its tests", "AddressSanitizer: heap-use-after"),
            ("Hanging", "ran over its 3 s and was ended, leaving no report of its tests", "[ RUN      ] Hanging.Hangs"),
            ("Leaking", "exited with 23", "LeakSanitizer: detected memory leaks"),
        ]:
            block = blocks.get(suite, "")
            check(ending in block and "Its output ends:" in block and printed in block,
                  f"{suite}'s process is told of as {block!r}")

        # The helper that the hanging test started is ended with it, rather than playing on.
        helper = int(helper_pid.read_text()) if helper_pid.exists() else 0
        check(helper > 0, "the hanging test started no helper")
        for _ in range(50):
            if helper <= 0 or not Path(f"/proc/{helper}").exists() or \
                    Path(f"/proc/{helper}/stat").read_text().split(")")[1].split()[0] == "Z":
                break
            time.sleep(0.1)
        else:
            os.kill(helper, 9)
            check(False, "the process that a batch left running plays on")

    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


main()
