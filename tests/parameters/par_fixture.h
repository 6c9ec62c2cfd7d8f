// A run state ready for the parameter file reader: a watershed of a given
// number of land-cover and river classes, the arrays that the watershed
// reader and the run driver create for it, and the parameter file
// "basin/test.par" in memory. A test writes the file's text, runs the reader's
// phases up to the one it looks at, and reads the console, the log and the
// stop text.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "parameters/par_file_index.h"
#include "parameters/parameter_allocation.h"
#include "parameters/parameter_derivations.h"
#include "parameters/parameter_sections.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv::testing {

inline constexpr const char* kParName = "basin/test.par";
inline constexpr int kParUnit = 50;

struct ParRun {
  MemoryConsole console;
  MemoryFileSystem fs;
  std::unique_ptr<RunState> state = std::make_unique<RunState>(console, fs);
  RunState& st = *state;

  explicit ParRun(std::int32_t classes = 3, std::int32_t rivers = 2) {
    st.create_file_names();
    assign(st.FLN(1), "basin/test_shd.r2c");
    assign(st.FLN(2), kParName);
    st.classcount = classes;
    st.classcountLessOne = classes - 1;
    st.numriverclasses = rivers;
    st.NSDC.allocate(classes);
    st.SNOCAP.allocate(classes);
    st.IDUMP.allocate(classes);
    st.POT.allocate(classes);
    st.POTFS.allocate(classes);
    st.wetflg = 'n';
  }

  // Creates the store and reads `text` as the parameter file, up to the
  // comment capture.
  void load(const std::string& text) {
    fs.files[kParName] = text;
    allocate_parameter_store(st);
    open_par_file(st, kParUnit, 2);
    read_par_file_lines(st, kParUnit);
    capture_par_comments(st, kParUnit);
    console.output.clear();
  }

  // The section phases of the reader, in their order, up to and including
  // the phase `last` (1 global parameters ... 13 global limits).
  void sections(int last = 13) {
    const std::function<void(RunState&)> phases[] = {
        read_global_parameters,     read_routing_parameters,  read_hydrological_parameters,
        read_snow_parameters,       read_interception_capacity, derive_interception_and_potentials,
        read_monthly_evaporation,   read_optimization_switches, read_api_limits,
        read_hydrological_limits,   read_snow_limits,         read_routing_limits,
        read_global_limits};
    for (int i = 0; i < last && i < 13; ++i) phases[i](st);
  }

  // Runs `step` and returns the stop text it ends with ("" when it ends
  // normally; "<runtime> ..." for a run-time error).
  std::string stop_of(const std::function<void()>& step) {
    try {
      step();
    } catch (const RunStop& stop) {
      return (stop.kind() == StopKind::RuntimeError ? "<runtime> " : "") + stop.message();
    }
    return "";
  }

  std::string log() { return fs.files["fort.98"]; }
};

// A parameter file of three land-cover classes (class 2 the water class)
// and two river classes whose every section passes; tests replace lines.
inline std::string sound_par_file() {
  return "# test basin parameters\n"
         ":GlobalParameters\n"
         ":iopt 0\n"
         ":a11 0.0\n"
         ":EndGlobalParameters\n"
         ":RoutingParameters\n"
         ":RiverClasses 2\n"
         ":RiverClassName lowland upland\n"
         ":flz 1.0E-05 2.0E-05\n"
         ":EndRoutingParameters\n"
         ":HydrologicalParameters\n"
         ":LandCoverClasses 3\n"
         ":ClassName forest water crop\n"
         ":ftall 0.8 1.0 0.9\n"
         ":EndHydrologicalParameters\n"
         ":GlobalParLimits\n"
         ":EndGlobalParLimits\n";
}

}  // namespace kv::testing
