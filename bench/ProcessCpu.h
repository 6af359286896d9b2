#pragma once

// The CPU time a benchmark's process has used, beside the wall time, which a busy machine
// stretches.

#include <sys/resource.h>

namespace sibylon::bench {

// The CPU time of the process so far (every thread's, user and system), in milliseconds.
inline double ProcessCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace sibylon::bench
