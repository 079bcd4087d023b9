#pragma once

#include <filesystem>

namespace platform {

// The CPUs that the calling thread may run on (its affinity mask); 0 where it cannot be read.
int AffinitaetsProzessoren();

// The CPU quota of a process's cgroup in CPUs (quota / period), the smallest set on the way from
// its cgroup up to the root of the hierarchy; 0 where none is set. `wurzel` is where the cgroup
// file systems are mounted (/sys/fs/cgroup: cgroup v2 with `cpu.max`, or v1 with a folder per
// controller and `cpu.cfs_quota_us` / `cpu.cfs_period_us`), `zugehoerigkeit` the process's
// cgroup list (/proc/self/cgroup).
double CgroupQuote(const std::filesystem::path& wurzel, const std::filesystem::path& zugehoerigkeit);

// The CPUs that the process may use: those of its affinity, no more than its cgroup's quota
// (rounded up); at least 1.
int NutzbareProzessoren(const std::filesystem::path& wurzel = "/sys/fs/cgroup",
                        const std::filesystem::path& zugehoerigkeit = "/proc/self/cgroup");

} // namespace platform
