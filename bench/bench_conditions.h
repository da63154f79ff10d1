// The conditions a figure was measured under, printed beside it: the vector path, the threads that draw the frame,
// the cores the process may run on and the machine's load, so that a reader can tell a quiet run from a shared one.
#pragma once

#include "platform/raster/frame/draw_bands.h"
#include "platform/simd.h"

#include <cstdio>
#include <sched.h>
#include <string>

inline std::string BenchConditions()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    double load[3] = {};
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3)
            load[0] = load[1] = load[2] = -1;
        std::fclose(file);
    }
    char line[200];
    std::snprintf(line, sizeof line, "vector path %s, %d drawing threads, %d usable cores, load average %.2f %.2f %.2f",
        platform::VectorPathName(), platform::DrawWorkers(), usable, load[0], load[1], load[2]);
    return line;
}
