// Times the whole watershed read on a synthetic basin written to a temporary
// directory and read from disk, and reports the throughput in MB/s of r2c
// text and the peak resident memory against its budget: the attribute value
// grids plus the grid arrays, with the CPU time and page faults of the read
// and a checksum of the watershed arrays it produced (equal checksums across
// builds mean bit-identical results). Also checks that the model work arrays
// cost neither time nor resident memory when created.
//
//   watershed_read_bench [nx ny classes]     (default 1000 1000 16)
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "synthetic_basin.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "watershed/model_work_arrays.h"
#include "watershed/read_shed_ef.h"

namespace {

double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::int64_t peak_rss_bytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::int64_t{usage.ru_maxrss} * 1024;
}

// The resident set as the page tables show it (statm's counters may lag).
std::int64_t current_rss_bytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string word;
  while (rollup >> word)
    if (word == "Rss:") {
      std::int64_t kilobytes = 0;
      rollup >> kilobytes;
      return kilobytes * 1024;
    }
  return 0;
}

// FNV-1a over the bytes of the arrays, to compare the read's results across
// builds: equal checksums mean bit-identical arrays.
struct Checksum {
  std::uint64_t hash = 14695981039346656037ull;
  template <typename Array>
  void add(const Array& array, std::int64_t count) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(array.data());
    const std::size_t n = static_cast<std::size_t>(count) * sizeof(*array.data());
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  }
};

std::uint64_t watershed_checksum(const kv::WatershedData& w) {
  Checksum sum;
  const std::int64_t grids = w.totalnumofgrids;
  sum.add(w.S, w.S.rows() * w.S.cols());
  for (const auto* a : {&w.XXX, &w.YYY, &w.IBN, &w.ICHNL, &w.NEXT, &w.IREACH}) sum.add(*a, grids);
  for (const auto* a : {&w.DA, &w.BNKFLL, &w.SLOPE, &w.ELEV, &w.RL, &w.SL1, &w.SL2, &w.FRAC, &w.FLZ, &w.PWR,
                        &w.R1N, &w.R2N, &w.MNDR, &w.AA2, &w.AA3, &w.AA4, &w.WIDEP, &w.GRID_AREA})
    sum.add(*a, grids);
  sum.add(w.ACLASS, w.ACLASS.rows() * w.ACLASS.cols());
  sum.add(w.FETCH, w.FETCH.rows() * w.FETCH.cols());
  return sum.hash;
}

// User and system CPU seconds used so far, and the page faults taken.
void cpu_seconds(double& user, double& system, long& faults) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  faults = usage.ru_minflt + usage.ru_majflt;
  user = static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
  system = static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  kv::bench::BasinSize size;
  if (argc == 4) {
    size.nx = std::atoi(argv[1]);
    size.ny = std::atoi(argv[2]);
    size.classes = std::atoi(argv[3]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: %s [nx ny classes]\n", argv[0]);
    return 2;
  }

  // The basin file, written in chunks so that it is never held in memory.
  char dirTemplate[] = "/tmp/watershed_bench_XXXXXX";
  if (mkdtemp(dirTemplate) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path dir(dirTemplate);
  const std::string path = (dir / "bench_shd.r2c").string();
  {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
      std::perror("fopen");
      return 2;
    }
    kv::bench::write_synthetic_basin(size, [&](std::string_view chunk) {
      std::fwrite(chunk.data(), 1, chunk.size(), file);
    });
    std::fclose(file);
  }
  const auto fileBytes = static_cast<std::int64_t>(std::filesystem::file_size(path));

  kv::MemoryConsole console;
  kv::DiskFileSystem fs;
  kv::RunState rs(console, fs);
  rs.create_file_names();
  kv::assign(rs.FLN(1), path);
  rs.eventNumber = 1;

  const std::int64_t rssBefore = current_rss_bytes();
  const std::int64_t peakBefore = peak_rss_bytes();
  double userBefore = 0, systemBefore = 0;
  long faultsBefore = 0;
  cpu_seconds(userBefore, systemBefore, faultsBefore);
  const auto start = std::chrono::steady_clock::now();
  try {
    kv::READ_SHED_EF(rs, 31, 1);
  } catch (const kv::RunStop& stop) {
    std::fprintf(stderr, "read stopped: %s\n%s", stop.what(), console.output.c_str());
    return 1;
  }
  const double readSeconds = seconds_since(start);
  double userAfter = 0, systemAfter = 0;
  long faultsAfter = 0;
  cpu_seconds(userAfter, systemAfter, faultsAfter);
  const std::int64_t peakAfter = peak_rss_bytes();
  const std::uint64_t checksum = watershed_checksum(rs);

  // The budget: the attribute value grids, the grid block and FETCH.
  const std::int64_t cells = std::int64_t{size.nx} * size.ny;
  const std::int64_t attributes = 29 + size.classes;
  const std::int64_t grids = rs.totalnumofgrids;
  const std::int64_t attributeGrids = attributes * cells * 4;
  const std::int64_t gridArrays = cells * (2 + 4)               // S, DUMMY
                                  + grids * 36 * 4 + grids        // per-grid arrays, GRID_SPARE2
                                  + grids * size.classes * 4      // ACLASS
                                  + size.classes * 2 * 4          // POT, POTFS
                                  + grids * 8 * 4;                // FETCH
  const std::int64_t peakGrowth = peakAfter - std::max(peakBefore, rssBefore);

  // Work arrays alone on the same counts: time and resident growth.
  kv::WatershedData work;
  work.totalnumofgrids = rs.totalnumofgrids;
  work.classcount = rs.classcount;
  work.numgridsinbasin = rs.numgridsinbasin;
  const std::int64_t workRssBefore = current_rss_bytes();
  const auto workStart = std::chrono::steady_clock::now();
  kv::create_model_work_arrays(work);
  const double workSeconds = seconds_since(workStart);
  const std::int64_t workRssGrowth = current_rss_bytes() - workRssBefore;
  const std::int64_t workBytes = (91 * grids + 24 * grids * size.classes + 12 * size.classes) * 4;

  // The same for a million grids, as far as the arrays go.
  kv::WatershedData big;
  big.totalnumofgrids = 1'000'000;
  big.classcount = size.classes;
  big.numgridsinbasin = 1'000'000;
  const std::int64_t bigRssBefore = current_rss_bytes();
  const auto bigStart = std::chrono::steady_clock::now();
  kv::create_model_work_arrays(big);
  const double bigSeconds = seconds_since(bigStart);
  const std::int64_t bigRssGrowth = current_rss_bytes() - bigRssBefore;
  const std::int64_t bigBytes = (91 * std::int64_t{1'000'000} + 24 * std::int64_t{1'000'000} * size.classes) * 4;

  std::printf("basin %d x %d cells, %d classes, %lld grids, %lld attributes\n", size.nx, size.ny, size.classes,
              static_cast<long long>(grids), static_cast<long long>(attributes));
  std::printf("r2c text %.1f MB read in %.3f s: %.0f MB/s\n", megabytes(fileBytes), readSeconds,
              megabytes(fileBytes) / readSeconds);
  std::printf("cpu %.3f s user + %.3f s system, %ld page faults\n", userAfter - userBefore,
              systemAfter - systemBefore, faultsAfter - faultsBefore);
  std::printf("peak RSS %.1f MB (%.1f MB before the read); growth during the read %.1f MB\n", megabytes(peakAfter),
              megabytes(std::max(peakBefore, rssBefore)), megabytes(peakGrowth));
  std::printf("budget: attribute grids %.1f MB + grid arrays %.1f MB = %.1f MB; growth over budget %+.1f MB\n",
              megabytes(attributeGrids), megabytes(gridArrays), megabytes(attributeGrids + gridArrays),
              megabytes(peakGrowth - attributeGrids - gridArrays));
  std::printf("checksum of the watershed arrays %016llx\n", static_cast<unsigned long long>(checksum));
  std::printf("work arrays (%lld grids): %.1f MB created in %.6f s, resident growth %.2f MB\n",
              static_cast<long long>(grids), megabytes(workBytes), workSeconds, megabytes(workRssGrowth));
  std::printf("work arrays (1000000 grids): %.1f MB created in %.6f s, resident growth %.2f MB\n",
              megabytes(bigBytes), bigSeconds, megabytes(bigRssGrowth));

  std::filesystem::remove_all(dir);
  return 0;
}
