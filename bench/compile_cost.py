#!/usr/bin/env python3
"""CPU seconds to compile a sample of the test programs' sources with their recorded flags and with others.

Reads the build's compile_commands.json, takes every Nth test source (tests/<area>/*_test.cpp), and compiles each
one, one at a time, with its recorded command and again with the recorded optimisation and debug flags replaced by
each given set, alternating so that a change of the machine's load falls on both sides alike. With --pch it compares
instead the recorded command with the same command without its precompiled header, over the game's sources too
(build the headers first: `ninja -C build $(ninja -C build -t targets all | grep -o '^[^:]*gch')`; for the fuzz
build, configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON, its readers' cmake_pch.hxx.pch).

    bench/compile_cost.py build [--every 34] [--flags "-O2 -g" "-O1 -g1"]
    bench/compile_cost.py build --pch [--every 34]
    bench/compile_cost.py build --game [--every 15] --flags "-O2 -g" "-O2 -g1"

--game samples the game's own sources (src/) instead of the test sources.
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
    parser.add_argument("--pch", action="store_true")
    parser.add_argument("--game", action="store_true")
    args = parser.parse_args()
    sources = r"/tests/[^/]+/[^/]+_test\.cpp$"
    if args.pch:
        sources = r"/(tests/[^/]+/[^/]+_test|src/.+)\.cpp$"
    elif args.game:
        sources = r"/src/(?!platform/).+\.cpp$"
    with open(os.path.join(args.build, "compile_commands.json")) as listing:
        entries = [e for e in json.load(listing) if re.search(sources, e["file"])]
    if args.pch:
        args.flags = ["with the precompiled header", "without"]
    entries.sort(key=lambda e: e["file"])
    sample = entries[args.every - 1 :: args.every]
    totals = {flags: 0.0 for flags in args.flags}
    for entry in sample:
        words = shlex.split(entry["command"])
        if args.pch:
            words = [w for w in words if w not in ("-MD", "-MT", "-MF") and not w.endswith((".o", ".o.d"))]
            # GCC's precompiled header follows as "-include H", clang's as "-Xclang" pairs.
            pch_at = words.index("-Winvalid-pch")
            pch_end = pch_at + 1
            while pch_end < len(words) and words[pch_end] in ("-include", "-Xclang"):
                pch_end += 2
            variants = [words, words[:pch_at] + words[pch_end:]]
        else:
            words = [w for w in words if not re.fullmatch(r"-O[0-3gs]|-g[0-3]?|-c|-o", w)]
            del words[next(i for i, w in enumerate(words) if w.endswith(".o"))]
            variants = [[*words, *shlex.split(flags)] for flags in args.flags]
        for flags, command in zip(args.flags, variants):
            command = [w for w in command if w not in ("-c", "-o")] + ["-c", "-o", os.devnull]
            totals[flags] += cpu_seconds(command, entry["directory"])
    print(f"{len(sample)} of {len(entries)} sources")
    for flags, seconds in totals.items():
        print(f"{flags:>12}: {seconds:7.1f} CPU s")


if __name__ == "__main__":
    main()
