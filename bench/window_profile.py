#!/usr/bin/env python3
"""Sums bench/window_profile.sh's two runs into tables: CPU a frame by thread and stage, and each thread's waits.

window_profile.py CPU_SCRIPT CPU_OUTPUT SCHED_LATENCY SCHED_OUTPUT

CPU_SCRIPT is `perf script -F comm,pid,tid,period,ip,sym` of the sampled run (call graphs), CPU_OUTPUT that run's
action_window output, whose frames and whole-run CPU (its last line) turn the samples' shares into milliseconds a
frame; SCHED_LATENCY is `perf sched latency -p` of the second run and SCHED_OUTPUT its output.
"""
import re
import sys
from collections import defaultdict

# A sample's stage is that of its innermost frame that names one: a band of drawing played inside the effect pass's
# look at the back buffer counts as drawing, the effect pass's own work as the effect pass.
STAGES = [
    ("waiting for bands taken by other threads", re.compile(r"AwaitChange")),
    ("effect pass: the sweep, by bands", re.compile(r"SweepBand")),
    ("effect pass: the glow layers' blurs", re.compile(r"InPlaceBlurs|dx_filter_image")),
    ("present: the upload, by bands", re.compile(r"SdlDevice::Upload")),
    ("drawing bands", re.compile(r"PlayRecordedDraws\(\)::\{lambda|PlayBands")),
    ("effect pass: the sweep's serial part", re.compile(r"BlurOverBackBufferHalving")),
    ("effect pass: the rest", re.compile(r"ApplyScreenEffects")),
    ("present (upload, copy, flip)", re.compile(r"SdlDevice::Present|dx_flip_screen")),
    ("start-up", re.compile(r"StartPlatform|dx_init|SdlDevice::Open")),
    ("frame logic and recording", re.compile(r"Game::Frame")),
]


def samples(path):
    """(comm, pid, tid, period, [symbols from the leaf out]) for each sample."""
    head, stack = None, []
    with open(path, errors="replace") as lines:
        for line in lines:
            if not line.strip():
                if head:
                    yield (*head, stack)
                head, stack = None, []
            elif line[0].isspace():
                parts = line.split(None, 1)
                stack.append(parts[1].strip() if len(parts) > 1 else "")
            else:
                m = re.match(r"(.*?)\s+(\d+)/(\d+)\s+(\d+)", line)
                if m:
                    head = (m.group(1).strip(), int(m.group(2)), int(m.group(3)), int(m.group(4)))
    if head:
        yield (*head, stack)


def played(path):
    """The frames drawn and the whole run's CPU seconds, from action_window's output."""
    frames, cpu = 0, 0.0
    with open(path) as lines:
        for line in lines:
            fields = line.split()
            if len(fields) >= 3 and fields[0].isdigit() and fields[1] in ("first", "warm"):
                frames += int(fields[2]) + 1
            m = re.search(r"([\d.]+) s user, ([\d.]+) s system", line)
            if m:
                cpu = float(m.group(1)) + float(m.group(2))
    return max(frames, 1), cpu


def role(comm, pid, tid, game_pid):
    if comm.startswith("llvmpipe"):
        return "software GL's threads"
    if comm == "Xvfb":
        return "display server"
    if pid == game_pid and comm == "action_window":
        return "game thread" if tid == pid else "drawing thread %d" % tid
    if pid == game_pid:
        return "the game's other threads (sound, display library)"
    return "the rest (sound, shell, start of the display)"


def cpu_table(script, output):
    frames, cpu = played(output)
    rows = list(samples(script))
    game = defaultdict(int)
    for comm, pid, tid, period, _ in rows:
        if comm == "action_window":
            game[pid] += period
    game_pid = max(game, key=game.get) if game else -1
    total = sum(r[3] for r in rows) or 1
    by = defaultdict(lambda: defaultdict(int))
    for comm, pid, tid, period, stack in rows:
        who = role(comm, pid, tid, game_pid)
        stage = "other"
        if who == "game thread" or who.startswith("drawing"):
            stage = next((name for frame in stack for name, pattern in STAGES if pattern.search(frame)), "other")
        by[who][stage] += period
    scale = cpu * 1000.0 / total / frames
    print("\n## CPU a frame by thread and stage (%d frames, %.2f CPU s in the run)\n" % (frames, cpu))
    print("| thread | stage | ms a frame | share of the run |")
    print("|---|---|---:|---:|")
    order = sorted(by, key=lambda w: (w != "game thread", not w.startswith("drawing"), w))
    for who in order:
        stages = by[who]
        if who.startswith("drawing") and "drawing bands" not in stages:
            continue  # a thread of the display library's, seen for a few samples
        for stage in sorted(stages, key=stages.get, reverse=True):
            print("| %s | %s | %.2f | %.1f %% |" % (who, stage, stages[stage] * scale, 100.0 * stages[stage] / total))


def wait_table(latency, output):
    frames, _ = played(output)
    print("\n## What each thread waits on (%d frames)\n" % frames)
    print("| thread | ms a frame running | times put to sleep or preempted | ms a frame ready but waiting for a core |")
    print("|---|---:|---:|---:|")
    with open(latency) as lines:
        for line in lines:
            m = re.match(r"\s*(\S.*?):(\d+)\s*\|\s*([\d.]+) ms\s*\|\s*(\d+)\s*\|\s*avg:\s*([\d.]+) ms", line)
            if not m:
                continue
            comm, run, switches, delay = m.group(1), float(m.group(3)), int(m.group(4)), float(m.group(5))
            if comm in ("action_window", "Xvfb", "SDLAudioP2") or comm.startswith("llvmpipe"):
                print("| %s %s | %.2f | %d | %.2f |" % (comm, m.group(2), run / frames, switches,
                                                        delay * switches / frames))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cpu_table(sys.argv[1], sys.argv[2])
    wait_table(sys.argv[3], sys.argv[4])


if __name__ == "__main__":
    main()
