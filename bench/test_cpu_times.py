#!/usr/bin/env python3
"""CPU time of every ctest test of a build, summed per label.

Runs each test's command as ctest would (its environment and working folder), several at once, and takes the
user and system CPU seconds of the test process and the children it waited for. CPU time, unlike ctest's own wall
times, stays the same on a loaded machine, which is what a budget for a small CI machine needs. The estimate of
the wall time on J cores plays the tests' CPU times longest first onto J workers, as ctest -j J orders them once it
knows their costs.

    bench/test_cpu_times.py build [-j 3] [-R regex] [-L label] [-LE label] [--csv out.csv] [--top 25]
"""

import argparse
import contextlib
import heapq
import json
import os
import re
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor


def list_tests(build):
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    tests = []
    for test in json.loads(listing)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        tests.append({"name": test["name"], "command": test["command"], "labels": props.get("LABELS", []),
                      "env": props.get("ENVIRONMENT", []), "cwd": props.get("WORKING_DIRECTORY", build),
                      "locks": props.get("RESOURCE_LOCK", []), "setup": bool(props.get("FIXTURES_SETUP"))})
    return tests


# Tests that share a resource (the virtual display) run one at a time, as ctest runs them.
resource_locks = {}


def run(test):
    with contextlib.ExitStack() as held:
        for resource in sorted(test["locks"]):
            held.enter_context(resource_locks[resource])
        return run_unlocked(test)


def run_unlocked(test):
    env = dict(os.environ)
    for entry in test["env"]:
        key, _, value = entry.partition("=")
        env[key] = value
    start = time.monotonic()
    process = subprocess.Popen(test["command"], cwd=test["cwd"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return {**test, "cpu": usage.ru_utime + usage.ru_stime, "wall": time.monotonic() - start,
            "passed": process.returncode == 0}


def wall_estimate(cpu_times, jobs):
    workers = [0.0] * jobs
    for cpu in sorted(cpu_times, reverse=True):
        heapq.heapreplace(workers, workers[0] + cpu)
    return max(workers)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=2)
    parser.add_argument("-R", default=None, help="run only tests whose name matches")
    parser.add_argument("-L", default=None, help="run only tests with a label that matches")
    parser.add_argument("-LE", default=None, help="leave out tests with a label that matches")
    parser.add_argument("--csv", default=None, help="write every test's figures here")
    parser.add_argument("--top", type=int, default=25)
    args = parser.parse_args()

    tests = list_tests(args.build)
    if args.R:
        tests = [t for t in tests if re.search(args.R, t["name"])]
    if args.L:
        tests = [t for t in tests if any(re.search(args.L, label) for label in t["labels"])]
    if args.LE:
        tests = [t for t in tests if not any(re.search(args.LE, label) for label in t["labels"])]
    for test in tests:
        for resource in test["locks"]:
            resource_locks.setdefault(resource, threading.Lock())
    # Fixture setups (the smoke runs' game folder) first, as ctest runs them before the tests that need them.
    with ThreadPoolExecutor(max_workers=args.j) as pool:
        results = list(pool.map(run, [t for t in tests if t["setup"]]))
        results += list(pool.map(run, [t for t in tests if not t["setup"]]))

    if args.csv:
        with open(args.csv, "w") as out:
            out.write("name,labels,cpu_s,wall_s,passed\n")
            for r in results:
                out.write(f"{r['name']},{' '.join(r['labels'])},{r['cpu']:.3f},{r['wall']:.3f},{int(r['passed'])}\n")

    areas = {}
    for r in results:
        area = r["labels"][0] if r["labels"] else "(none)"
        cpu, count = areas.get(area, (0.0, 0))
        areas[area] = (cpu + r["cpu"], count + 1)
    print(f"{'area':<14}{'tests':>7}{'cpu_s':>10}")
    for area, (cpu, count) in sorted(areas.items(), key=lambda item: -item[1][0]):
        print(f"{area:<14}{count:>7}{cpu:>10.1f}")
    total = sum(r["cpu"] for r in results)
    print(f"{'total':<14}{len(results):>7}{total:>10.1f}")
    for jobs in (2, args.j):
        print(f"wall estimate at -j{jobs}: {wall_estimate([r['cpu'] for r in results], jobs):.1f} s")
    print(f"\nlongest {args.top} by CPU:")
    for r in sorted(results, key=lambda r: -r["cpu"])[:args.top]:
        print(f"{r['cpu']:8.2f}  {r['name']}")
    failed = [r["name"] for r in results if not r["passed"]]
    if failed:
        print(f"\n{len(failed)} failed: " + " ".join(failed[:20]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
