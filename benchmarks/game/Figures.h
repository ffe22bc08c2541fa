#pragma once

#include <chrono>
#include <string_view>

namespace Bench
{

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Prints one "name value" line.
void Report(std::string_view name, double value);

/// The processor time used so far, which a busy machine hardly changes.
Milliseconds ThreadCpuTime();
Milliseconds ProcessCpuTime();

double ResidentMegabytes();
/// Of the largest process that this one has started and waited for.
double LargestChildMegabytes();

}
