"""Where the time of writing the pack goes, when `python3 -m content --profile FILE OUT` asks: every cooked recipe
adds a line to FILE (its painter, worker, start and end, processor seconds, and the share of them spent quantizing
and encoding), and the run ends with a table of them by painter on stderr. Without the flag nothing is timed."""

import contextlib
import json
import os
import sys
import time

from . import pack

_file = None  # where the records go, when timing
_cooking = []  # the recipes that this process is cooking, the innermost last, with their steps' processor seconds
_WORKERS_TAIL = 15.0  # seconds: how busy the workers are over the end of the run
_BUCKET = 5.0  # seconds: the strip of how busy they are over the whole run


def start(path):
    """Times the rest of the run into the file. The painters do not import this module, so that changing it paints
    nothing again."""
    global _file
    _file = os.fspath(path)
    with open(_file, "w"):
        pass
    pack.timer = sys.modules[__name__]
    mark("start")


def _append(record):
    line = (json.dumps(record) + "\n").encode()
    descriptor = os.open(_file, os.O_WRONLY | os.O_APPEND)
    try:
        os.write(descriptor, line)  # one write a line, so that the workers' lines do not interleave
    finally:
        os.close(descriptor)


def mark(phase):
    """Notes that the writing has reached a phase: declared, cooked, written."""
    if _file:
        _append({"phase": phase, "at": time.monotonic(), "cpu": time.process_time()})


@contextlib.contextmanager
def step(name):
    """Counts the processor time of a step, such as quantizing or encoding, towards the recipe being cooked."""
    if not _cooking:
        yield
        return
    began = time.process_time()
    try:
        yield
    finally:
        spent = _cooking[-1]["spent"]
        spent[name] = spent.get(name, 0.0) + time.process_time() - began


def made(recipe):
    """What a recipe makes, timed. One cooked inside another (a picture of the set, decoded for the first painter that
    needs it) is counted on its own and not again in the other's time. The digest of what it made shows the same bytes
    made twice under different recipes."""
    frame = {"spent": {}, "inner_cpu": 0.0, "inner_wall": 0.0}
    _cooking.append(frame)
    began, began_cpu = time.monotonic(), time.process_time()
    try:
        data = recipe.make()
    finally:
        _cooking.pop()
    wall, cpu = time.monotonic() - began, time.process_time() - began_cpu
    if _cooking:
        _cooking[-1]["inner_cpu"] += cpu
        _cooking[-1]["inner_wall"] += wall
    _append({"label": recipe.label, "pid": os.getpid(), "start": began, "end": began + wall,
             "cpu": cpu - frame["inner_cpu"], "inner": frame["inner_wall"], "pixels": recipe.pixels,
             "made": pack.digest(data), **frame["spent"]})
    return data


def _busy_spans(cooked):
    """When each worker was cooking, as (start, end) spans; a recipe cooked inside another lies within its span."""
    spans = []
    for pid in {record["pid"] for record in cooked}:
        reach = None
        for record in sorted((record for record in cooked if record["pid"] == pid), key=lambda record: record["start"]):
            if reach is None or record["start"] >= reach:
                spans.append([record["start"], record["end"]])
                reach = record["end"]
            elif record["end"] > reach:
                spans[-1][1] = reach = record["end"]
    return spans


def summary(path, workers, out=sys.stderr):
    records = [json.loads(line) for line in open(path)]
    phases = {record["phase"]: record for record in records if "phase" in record}
    cooked = [record for record in records if "label" in record]
    origin = phases["start"]["at"] if "start" in phases else min((record["start"] for record in cooked), default=0.0)
    end = max((record["at"] for record in phases.values()), default=origin)
    print(f"wall {end - origin:.1f} s; the main process reached " + ", ".join(
        f"{name} at {record['at'] - origin:.1f} s ({record['cpu']:.1f} processor s)"
        for name, record in phases.items() if name != "start"), file=out)
    if not cooked:
        return
    by_label = {}
    for record in cooked:
        row = by_label.setdefault(record["label"], [0, 0.0, 0.0, 0.0])
        row[0] += 1
        row[1] += record["cpu"]
        row[2] += record.get("quantize", 0.0)
        row[3] += record.get("encode", 0.0)
    total = sum(row[1] for row in by_label.values())
    print(f"{'painter':44} {'count':>6} {'cpu s':>8} {'share':>6} {'quant':>6} {'enc':>6}", file=out)
    for label, (count, cpu, quantize, encode) in sorted(by_label.items(), key=lambda item: -item[1][1]):
        if cpu < total * 0.002:
            continue
        print(f"{label[:44]:44} {count:6} {cpu:8.1f} {cpu / total:6.1%} {quantize / cpu:6.0%} {encode / cpu:6.0%}",
              file=out)
    quantize = sum(row[2] for row in by_label.values())
    encode = sum(row[3] for row in by_label.values())
    print(f"{'all':44} {len(cooked):6} {total:8.1f} {'':6} {quantize / total:6.0%} {encode / total:6.0%}", file=out)
    last = max(record["end"] for record in cooked)
    tail_from = last - _WORKERS_TAIL
    busy = sum(max(0.0, stop - max(begin, tail_from)) for begin, stop in _busy_spans(cooked))
    print(f"cooking ended at {last - origin:.1f} s; over its last {_WORKERS_TAIL:.0f} s the {workers} workers were "
          f"{busy / (_WORKERS_TAIL * workers):.0%} busy", file=out)
    spans = _busy_spans(cooked)
    strip = []
    for bucket in range(int((last - origin) // _BUCKET) + 1):
        low, high = origin + bucket * _BUCKET, origin + (bucket + 1) * _BUCKET
        strip.append(sum(max(0.0, min(stop, high) - max(begin, low)) for begin, stop in spans) / _BUCKET)
    print(f"workers busy, by {_BUCKET:.0f} s: " + " ".join(f"{busy:.1f}" for busy in strip), file=out)
    slowest = sorted(cooked, key=lambda record: -(record["end"] - record["start"]))[:5]
    print("longest: " + ", ".join(f"{record['label']} {record['end'] - record['start']:.1f} s "
                                  f"(ended at {record['end'] - origin:.1f})" for record in slowest), file=out)
    made = {}
    for record in cooked:
        if record.get("made"):
            made.setdefault(record["made"], []).append(record)
    twice = [(records[0]["label"], len(records) - 1, sum(record["cpu"] for record in records[1:]))
             for records in made.values() if len(records) > 1]
    if twice:
        by_label = {}
        for label, repeats, cpu in twice:
            row = by_label.setdefault(label, [0, 0.0])
            row[0] += repeats
            row[1] += cpu
        print("the same bytes made again under another recipe: " + ", ".join(
            f"{label} {repeats}x {cpu:.1f} s" for label, (repeats, cpu) in sorted(by_label.items(),
                                                                                  key=lambda item: -item[1][1])),
              file=out)
