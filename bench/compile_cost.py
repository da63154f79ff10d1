#!/usr/bin/env python3
"""CPU seconds to compile a sample of the test programs' sources with their recorded flags and with others.

Reads the build's compile_commands.json, takes every Nth test source (tests/<area>/*_test.cpp), and compiles each
one, one at a time, with its recorded command and again with the recorded optimisation and debug flags replaced by
each given set, alternating so that a change of the machine's load falls on both sides alike.

    bench/compile_cost.py build [--every 34] [--flags "-O2 -g" "-O1 -g1"]
"""

import argparse
import json
import os
import re
import shlex
import subprocess


def cpu_seconds(command, directory):
    before = os.times()
    subprocess.run(command, cwd=directory, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = os.times()
    return (after.children_user - before.children_user) + (after.children_system - before.children_system)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--every", type=int, default=34)
    parser.add_argument("--flags", nargs="+", default=["-O2 -g", "-O1 -g1"])
    args = parser.parse_args()
    with open(os.path.join(args.build, "compile_commands.json")) as listing:
        entries = [e for e in json.load(listing) if re.search(r"/tests/[^/]+/[^/]+_test\.cpp$", e["file"])]
    entries.sort(key=lambda e: e["file"])
    sample = entries[args.every - 1 :: args.every]
    totals = {flags: 0.0 for flags in args.flags}
    for entry in sample:
        words = shlex.split(entry["command"])
        words = [w for w in words if not re.fullmatch(r"-O[0-3gs]|-g[0-3]?|-c|-o", w)]
        output_at = next(i for i, w in enumerate(words) if w.endswith(".o"))
        del words[output_at]
        for flags in args.flags:
            command = [*words, *shlex.split(flags), "-c", "-o", os.devnull]
            totals[flags] += cpu_seconds(command, entry["directory"])
    print(f"{len(sample)} of {len(entries)} test sources")
    for flags, seconds in totals.items():
        print(f"{flags:>12}: {seconds:7.1f} CPU s")


if __name__ == "__main__":
    main()
