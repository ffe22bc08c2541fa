/*
 * Reads processor time from the POSIX clocks and memory from Linux's own accounts, and prints
 * figures as lines that are flushed at once.
 */
#include "Figures.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace Bench
{
namespace
{

Milliseconds Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}

void Report(std::string_view name, double value)
{
    fmt::print("{} {:.1f}\n", name, value);
    std::fflush(stdout);
}

Milliseconds ThreadCpuTime()
{
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

Milliseconds ProcessCpuTime()
{
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    // Both counts are in pages. The first is read only to get to the second.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // With pages of 4096 bytes, 51,200 of them make 200 MB.
    return residentPages * getpagesize() / (1 << 20);
}

double LargestChildMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}
