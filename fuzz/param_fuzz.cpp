// The parameter file reader on any parameter file, for a watershed of four
// land-cover classes (class 3 the water class) and two river classes over
// three grids, prepared as the watershed reader and the run driver leave it.
// The input is the parameter file, optionally followed by a line "%%%%" and
// the content of "ddsflg_override.txt", and by another "%%%%" and a line whose
// first three characters are the event switches wetflg, smrflg and trcflg. A
// console without input makes every pause end as a run-time error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "parameters/read_par_parser.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"

namespace {

constexpr std::int32_t kClasses = 4;
constexpr std::int32_t kRiverClasses = 2;
constexpr std::int32_t kGrids = 3;

void prepare_watershed(kv::RunState& st) {
  if (!st.create_file_names()) __builtin_trap();
  kv::assign(st.FLN(1), "basin\\bsn_shd.r2c");
  kv::assign(st.FLN(2), "basin\\bsn_par.csv");
  st.eventNumber = 1;
  st.classcount = kClasses;
  st.classcountLessOne = kClasses - 1;
  st.numriverclasses = kRiverClasses;
  st.totalnumofgrids = kGrids;
  st.numgridsinbasin = kGrids;
  kv::assign(st.COORDSYS1, "UTM");
  st.yorigin = 5650000.0f;
  st.ydelta = 1000.0f;
  bool ok = st.NSDC.allocate(kClasses) && st.SNOCAP.allocate(kClasses) &&
            st.IDUMP.allocate(kClasses) && st.POT.allocate(kClasses) && st.POTFS.allocate(kClasses) &&
            st.IBN.allocate(kGrids) && st.YYY.allocate(kGrids);
  for (kv::Array1<float>* a : {&st.FLZ, &st.PWR, &st.R1N, &st.R2N, &st.MNDR, &st.AA2, &st.AA3,
                               &st.AA4, &st.THETA, &st.WIDEP, &st.KCOND, &st.POOL, &st.RLAKE,
                               &st.FPFACTOR})
    ok = ok && a->allocate(kGrids);
  if (!ok) __builtin_trap();
  st.IBN(1) = 2;
  st.IBN(2) = 1;
  st.IBN(3) = 2;
  st.YYY(1) = 1;
  st.YYY(2) = 1;
  st.YYY(3) = 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = kv::fuzz::split_files(kv::fuzz::as_text(data, size), 3);
  kv::MemoryConsole console;
  kv::MemoryFileSystem fs;
  fs.files["basin/bsn_par.csv"] = parts[0];
  if (parts.size() > 1) fs.files["ddsflg_override.txt"] = parts[1];
  auto st = std::make_unique<kv::RunState>(console, fs);
  prepare_watershed(*st);
  st->wetflg = 'n';
  st->smrflg = 'n';
  st->trcflg = 'n';
  if (parts.size() > 2) {
    const std::string& s = parts[2];
    if (s.size() > 0) st->wetflg = s[0];
    if (s.size() > 1) st->smrflg = s[1];
    if (s.size() > 2) st->trcflg = s[2];
  }
  kv::fuzz::run_one([&] { kv::READ_PAR_PARSER(*st, 50, 2); });
  return 0;
}
