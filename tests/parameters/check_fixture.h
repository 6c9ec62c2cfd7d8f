// A run state whose parameters pass every check after the parameter file is
// closed: four land-cover classes (class 3 the water class, classes 1 and 2
// the wetland pair when wetlands are on), two river classes and three basin
// grids. A test changes what it needs and runs one phase on it.
#pragma once

#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv::testing {

// Bundles a memory console, a memory file system and a RunState built on both, then fills that
// state with values every parameter check accepts. The constructor creates the file names, points
// the shed and parameter names at the bow basin files, and sizes and fills the class, river and
// grid arrays through the three set_ helpers. It then sets a few global coefficients, sets
// pauseflag to "n" and turns the smr, wetland and tracer switches off. Tests queue Enter answers
// with answer, run one check, and read console.output, console.lines_read and the log. stop_text
// turns a RunStop into comparable text.
struct CheckRun {
  MemoryConsole console;
  MemoryFileSystem fs;
  // It is declared after console and fs because members are built in declaration order, so both
  // exist before the RunState is constructed from them.
  std::unique_ptr<RunState> state = std::make_unique<RunState>(console, fs);
  RunState& rs = *state;

  // The default counts match the header description, and other counts resize every dependent
  // array.
  explicit CheckRun(std::int32_t classes = 4, std::int32_t rivers = 2, std::int32_t grids = 3) {
    rs.create_file_names();
    assign(rs.FLN(1), "basin/bow_shd.r2c");
    assign(rs.FLN(2), "basin/bow_par.csv");
    rs.parFileName = "basin/bow_par.csv";
    set_classes(classes);
    set_rivers(rivers);
    set_grids(grids);
    rs.a7 = 0.7f;
    rs.a9 = 1.0f;
    rs.a10 = 1.0f;
    rs.a12 = 0.001f;
    rs.tempa3 = 1.0f;
    assign(rs.pauseflag, "n");
    rs.smrflg = 'n';
    rs.wetflg = 'n';
    rs.trcflg = 'n';
  }

  void set_classes(std::int32_t n) {
    rs.classcount = n;
    for (Array1<float>* a : {&rs.AK, &rs.AKFS, &rs.FRATIO, &rs.FRATIOHGH, &rs.FRATIOLOW, &rs.REC, &rs.FPET,
                             &rs.FFCAP, &rs.SPORE, &rs.FTALL, &rs.AK2, &rs.AK2FS, &rs.SUBLIM_FACTOR,
                             &rs.FM, &rs.BASE, &rs.SUBLIM_RATE, &rs.POT, &rs.POTFS}) {
      a->allocate(n);
    }
    // Each class name starts as ten blanks and is then overwritten with "class" plus its number,
    // for example "class2".
    rs.NCLASS.allocate(n, std::string(10, ' '));
    // H and FPETMO are sized twelve by n; H is filled with 1.0 below and FPETMO keeps whatever
    // allocate gives it.
    rs.H.allocate(12, n);
    rs.FPETMO.allocate(12, n);
    for (std::int32_t j = 1; j <= n; ++j) {
      rs.AK(j) = 3.6f;
      rs.AKFS(j) = 36.0f;
      rs.FRATIO(j) = 1.0f;
      rs.FRATIOHGH(j) = 10.0f;
      rs.FRATIOLOW(j) = 0.1f;
      rs.FPET(j) = 1.0f;
      rs.FFCAP(j) = 0.1f;
      rs.SPORE(j) = 0.3f;
      rs.FTALL(j) = 0.8f;
      rs.AK2(j) = 0.5f;
      rs.AK2FS(j) = 0.5f;
      for (std::int32_t m = 1; m <= 12; ++m) rs.H(m, j) = 1.0f;
      assign(rs.NCLASS(j), "class" + std::to_string(j));
    }
    // Class n-1 becomes the water class with ak and akfs set to -1, which is class 3 for the
    // default of four. With a single class no water class is set.
    if (n >= 2) {
      rs.AK(n - 1) = -1.0f;
      rs.AKFS(n - 1) = -1.0f;
      assign(rs.NCLASS(n - 1), "water");
    }
  }

  void set_rivers(std::int32_t n) {
    rs.numriverclasses = n;
    // The parameter file's river count is kept equal to the basin's, so no count-mismatch case
    // arises.
    rs.parRiverClassCount = n;
    for (Array1<float>* a : {&rs.FLZ_O, &rs.PWR_O, &rs.R1N_O, &rs.R2N_O, &rs.MNDR_O, &rs.AA2_O, &rs.AA3_O,
                             &rs.AA4_O, &rs.THETA_O, &rs.WIDEP_O, &rs.KCOND_O, &rs.POOL_O, &rs.RLAKE_O,
                             &rs.FPFACTOR_O, &rs.RLAKEHGH}) {
      a->allocate(n);
    }
    // Only flz, pwr, aa2, theta, widep, kcond and fpfactor get values here; the other river arrays
    // keep what allocate gives them.
    for (std::int32_t i = 1; i <= n; ++i) {
      rs.FLZ_O(i) = 1.0e-5f;
      rs.PWR_O(i) = 2.0f;
      rs.AA2_O(i) = 1.5f;
      rs.THETA_O(i) = 0.1f;
      rs.WIDEP_O(i) = 20.0f;
      rs.KCOND_O(i) = 0.1f;
      rs.FPFACTOR_O(i) = 100.0f;
    }
  }

  void set_grids(std::int32_t n) {
    rs.totalnumofgrids = n;
    rs.numgridsinbasin = n;
    rs.IBN.allocate(n);
    rs.YYY.allocate(n);
    for (Array1<float>* a : {&rs.FLZ, &rs.PWR, &rs.R1N, &rs.R2N, &rs.MNDR, &rs.AA2, &rs.AA3, &rs.AA4,
                             &rs.THETA, &rs.WIDEP, &rs.KCOND, &rs.POOL, &rs.RLAKE, &rs.FPFACTOR}) {
      a->allocate(n);
    }
    // Every grid gets IBN 1 and YYY equal to its own index, so grid 3 gets YYY 3. The per-grid
    // parameter arrays stay unfilled.
    for (std::int32_t g = 1; g <= n; ++g) {
      rs.IBN(g) = 1;
      rs.YYY(g) = g;
    }
  }

  // The answers to the pauses, one per Enter key.
  void answer(int pauses) {
    // Each empty string is consumed by one pause as a single Enter.
    for (int k = 0; k < pauses; ++k) console.input.push_back("");
  }

  std::string log() const { return file("fort.98"); }
  // A file that was never written reads as "", so log() is empty when nothing was logged.
  std::string file(const std::string& name) const {
    const auto it = fs.files.find(name);
    return it == fs.files.end() ? std::string() : it->second;
  }
};

// Runs `phase` and returns the stop text it ends with ("" when it returns).
template <typename Phase>
std::string stop_text(Phase&& phase) {
  try {
    phase();
  } catch (const RunStop& stop) {
    // A Stop returns its message alone, and any other kind gets a "runtime error: " prefix, so a
    // test can tell an abort from an error.
    return (stop.kind() == StopKind::Stop ? "" : "runtime error: ") + stop.message();
  }
  return "";
}

// A quiet NaN used by cases where the check must stay silent.
inline const float kNaN = std::nanf("");

}  // namespace kv::testing
