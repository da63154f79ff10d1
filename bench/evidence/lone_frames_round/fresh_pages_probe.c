// What a first write of memory costs when the memory was freed some seconds before: six rounds of 32 MB mapped,
// written once (process CPU time), unmapped, then a pause. gcc -O2 fresh_pages_probe.c -o fresh_pages_probe;
// ./fresh_pages_probe <advise 2 MB pages: 0 or 1> <seconds between rounds>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

static double CpuMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    const size_t bytes = (size_t)32 << 20, large = (size_t)2 << 20;
    const int advise = argc > 1 ? atoi(argv[1]) : 1, pause = argc > 2 ? atoi(argv[2]) : 0;
    for (int round = 0; round < 6; ++round) {
        char* mapped = mmap(NULL, bytes + large, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return 1;
        char* begin = (char*)(((uintptr_t)mapped + large - 1) & ~(uintptr_t)(large - 1));
        if (advise)
            madvise(begin, bytes, MADV_HUGEPAGE);
        const double start = CpuMs();
        memset(begin, 1, bytes);
        printf("round %d: 32 MB first written %.2f ms\n", round, CpuMs() - start);
        fflush(stdout);
        munmap(mapped, bytes + large);
        if (pause)
            sleep(pause);
    }
    return 0;
}
