#!/usr/bin/env python3
"""CPU seconds and peak memory to compile the game's sources changed since a revision, now and as they were.

For every src/**/*.cpp that differs from REV, compiles the source alone and the batch that holds it
(cmake/batch_by_folder.cmake) with the build's recorded command, once as it is in the working tree and once with
the source as it was at REV, alternating for --rounds rounds so that a change of the machine's load falls on both
sides alike, and prints the medians. Only the changed sources are swapped: a header that changed is read as it is
now on both sides. Build the precompiled headers first, as the recorded commands use them
(`ninja -C build $(ninja -C build -t targets all | grep -o '^[^:]*gch')`).

    bench/compile_changed.py build [--against main] [--rounds 3]
    bench/compile_changed.py build-asan --against main --rounds 3
"""

import argparse
import json
import os
import re
import shlex
import statistics
import subprocess
import tempfile


def cost(command, directory):
    """CPU seconds (user + system) and peak resident megabytes of one compile."""
    process = subprocess.Popen(command, cwd=directory, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"failed: {shlex.join(command)}\n{process.stderr.read().decode()}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def compile_command(entry, source):
    words = [w for w in shlex.split(entry["command"]) if w not in ("-MD", "-MT", "-MF") and not w.endswith(".o.d")]
    words = [w for w in words if not w.endswith(".o") and w not in ("-o", "-c", entry["file"])]
    # The old copy lives in a temporary folder: its own folder's headers are found through -iquote.
    return [*words, "-iquote", os.path.dirname(source), "-c", "-o", os.devnull]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--against", default="main")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True, check=True)
    root = root.stdout.strip()
    changed = subprocess.run(["git", "diff", "--name-only", args.against, "--", "src"], cwd=root, check=True,
                             capture_output=True, text=True).stdout.split()
    changed = [os.path.join(root, path) for path in changed if path.endswith(".cpp")]
    with open(os.path.join(args.build, "compile_commands.json")) as listing:
        entries = json.load(listing)
    batches = {}
    for entry in entries:
        if "/Unity/" in entry["file"]:
            with open(entry["file"]) as batch:
                for source in re.findall(r'#include "([^"]+\.cpp)"', batch.read()):
                    batches[source] = entry
    with tempfile.TemporaryDirectory() as scratch:

        def old_copy(source):
            return os.path.join(scratch, os.path.relpath(source, root).replace("/", "__"))

        jobs = []  # (name, directory, command now, command before)
        for source in changed:
            entry = batches.get(source)
            if entry is None:
                continue
            old = old_copy(source)
            with open(old, "w") as copy:
                copy.write(subprocess.run(["git", "show", f"{args.against}:{os.path.relpath(source, root)}"],
                                          cwd=root, check=True, capture_output=True, text=True).stdout)
            now = compile_command(entry, os.path.dirname(source))
            jobs.append((os.path.relpath(source, root), entry["directory"], [*now, source],
                         [*compile_command(entry, os.path.dirname(source)), old]))
        held = {}  # batch file -> (entry, the folder of its sources)
        for source in changed:
            if source in batches:
                held[batches[source]["file"]] = (batches[source], os.path.dirname(source))
        for entry, folder in held.values():
            with open(entry["file"]) as batch:
                text = batch.read()
            for source in changed:
                text = text.replace(f'"{source}"', f'"{old_copy(source)}"')
            old = os.path.join(scratch, os.path.basename(entry["file"]))
            with open(old, "w") as copy:
                copy.write(text)
            command = compile_command(entry, folder)
            jobs.append((f"batch {os.path.basename(entry['file'])}", entry["directory"], [*command, entry["file"]],
                         [*command, old]))
        print(f"{args.build}, against {args.against}, medians of {args.rounds} (CPU s, peak MB)")
        for name, directory, now, before in jobs:
            runs = {"before": [], "now": []}
            for _ in range(args.rounds):
                runs["before"].append(cost(before, directory))
                runs["now"].append(cost(now, directory))
            line = f"{name:>48}"
            for side, costs in runs.items():
                seconds = statistics.median(c[0] for c in costs)
                memory = statistics.median(c[1] for c in costs)
                line += f"  {side} {seconds:6.1f} s {memory:6.0f} MB"
            print(line, flush=True)


if __name__ == "__main__":
    main()
