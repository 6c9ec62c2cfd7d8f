/*
 * Creates the parameter store's arrays group by group, then writes its defaults.
 * allocate_parameter_store tests one guard array per group and creates the whole group only when
 * that guard is not yet allocated, so a repeated call does not create a group a second time. Sizes
 * come from classcount and numriverclasses in the run state. Limit-set arrays are reached through
 * kLimitSets, whose slots are pointer-to-member arrays of ParameterStore. On a failed creation,
 * report_allocation_failure finds the group in kFailures, writes its lines to the console or the
 * log, and calls stop_run. set_parameter_defaults runs at the end of every call, even when every
 * group already existed.
 */
#include "parameters/parameter_allocation.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "parameters/par_messages.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

// Allocates each listed array with `count` elements, in list order, and returns false at the first
// failure; arrays after it are not attempted, and those before it stay allocated.
bool create(std::int64_t count, std::initializer_list<Array1<float>*> arrays) {
  for (Array1<float>* a : arrays)
    if (!a->allocate(count)) return false;
  return true;
}

enum class Members { All, Value, Limits };

// Creates arrays of every limit set of `section`: its value array, its three
// limit companions, or all four.
bool create_limit_sets(ParameterStore& s, LimitSection section, Members which, std::int64_t count) {
  // Slot 0 of a limit set is its value array and slots 1 to 3 are its limit companions: All walks
  // slots 0..3, Value walks only slot 0, and Limits walks 1..3 (first = 1, last = 3).
  const int first = which == Members::Limits ? 1 : 0;
  const int last = which == Members::Value ? 0 : 3;
  for (const LimitSetInfo& set : kLimitSets) {
    if (set.section != section) continue;
    for (int p = first; p <= last; ++p) {
      Array1<float> ParameterStore::* member = set.array[p];
      // A null slot means the set lacks that member, so it is passed over rather than counted as a
      // failure.
      if (member != nullptr && !(s.*member).allocate(count)) return false;
    }
  }
  return true;
}

enum class To { Console, Log };
struct FailureLine {
  To to;
  std::string_view text;
};

// One row per group: the lines to write in order, then whether stop_run gets stopText or an empty
// string.
struct GroupFailure {
  AllocationGroup group;
  std::initializer_list<FailureLine> lines;
  bool stops_with_text;
  std::string_view stopText;
};

const GroupFailure kFailures[] = {
    {AllocationGroup::RiverNames,
     {{To::Log, "Error: with allocation of rivtype in rdpar"},
      {To::Log, "Error: program aborted in read_par_parser @ 122"}},
     true,
     "Error with allocation of rivtype in rdpar"},
    {AllocationGroup::Hydrological,
     {{To::Console, "Error with allocation hydrological arrays @ 145"}},
     false,
     ""},
    {AllocationGroup::HydrologicalSecond,
     {{To::Log, "Error: with allocation of hydrological arrays @ 157"},
      {To::Log, "Error: program aborted in read_par_parser @ 158"},
      {To::Console, "Error with allocation hydrological arrays @ 159"}},
     true,
     "Error: program aborted in read_par_parser @ 159"},
    {AllocationGroup::SnowLimits,
     {{To::Log, "Error:with allocation of areaoptsa arrays @ 174"},
      {To::Log, "Error: program aborted in read_par_parser @ 175"}},
     true,
     "error with allocation of areaoptsa arrays @ 196"},
    {AllocationGroup::Melt,
     {{To::Log, "Error: with allocation of areamelta arrays in read_par"},
      {To::Log, "Error: program aborted in read_par_parser @ 191"}},
     true,
     "Warning: error with allocation of areamelta arrays in read_par"},
    {AllocationGroup::Evaporation,
     {{To::Log, "Error: error with allocation of evap arrays in read_par"},
      {To::Log, "Error: program aborted in read_par_parser @ 209"}},
     true,
     "Warning: error with allocation of evap arrays in read_par"},
    {AllocationGroup::RiverLimits,
     {{To::Log, "Error: with allocation of area4 arrays in rdpar @ 524"},
      {To::Log, "Error: Try setting numa = 0 in the par file"},
      {To::Log, "Error: program aborted in rdpar @ 626"},
      {To::Console, "Error with allocation of area4 arrays in rdpar @ 524"},
      {To::Console, "Try setting numa = 0 in the par file"},
      {To::Console, ""},
      {To::Log, "Error: program aborted in rdpar @ 626"},
      {To::Log, "Error: program aborted in read_par_parser @ 240"}},
     true,
     "program aborted in rdpar @ 626"},
    {AllocationGroup::RiverValues,
     {{To::Log, "Error: with allocation of area4 arrays in rdpar -2"},
      {To::Log, "Error: program aborted in read_par_parser @ 255"}},
     true,
     "Error with allocation of area4 arrays in rdpar -2"},
    {AllocationGroup::SnowCover,
     {{To::Log, "Error: with allocation of areamelta arrays in read_par"},
      {To::Log, "Error: program aborted in read_par_parser @ 266"}},
     true,
     "Error with allocation of areamelta arrays in read_par"},
};

}  // namespace

// The first row whose group matches writes its lines and calls stop_run; a group with no row falls
// through to the generic stop at the end.
void report_allocation_failure(RunState& st, AllocationGroup group) {
  for (const GroupFailure& f : kFailures) {
    if (f.group != group) continue;
    for (const FailureLine& line : f.lines) {
      if (line.to == To::Console) {
        par_console(st, line.text);
      } else {
        par_log(st, line.text);
      }
    }
    // The first creation of group 2 ends the run without a stop text.
    stop_run(f.stops_with_text ? std::string(f.stopText) : std::string());
  }
  stop_run("Program aborted in read_par_parser: parameter arrays cannot be created");
}

void allocate_parameter_store(RunState& st) {
  ParameterStore& s = st;
  const std::int64_t classes = st.classcount;
  const std::int64_t rivers = st.numriverclasses;
  // RIVTYPE and NCLASS are filled with this all-space name of kClassNameLength characters, so
  // their names start out blank.
  const std::string blankName(ParameterStore::kClassNameLength, ' ');

  if (!s.RIVTYPE.allocated()) {
    if (!s.RIVTYPE.allocate(rivers, blankName)) report_allocation_failure(st, AllocationGroup::RiverNames);
  }

  if (!s.DS.allocated()) {
    // The && chain stops at the first failed creation, so the group's later arrays are not
    // attempted before the failure is reported.
    const bool ok = create(classes, {&s.DS, &s.DSFS, &s.R3FS, &s.R4}) &&
                    create_limit_sets(s, LimitSection::HydrologicalParLimits, Members::All, classes) &&
                    s.CHNL.allocate(5);
    if (!ok) report_allocation_failure(st, AllocationGroup::Hydrological);
    // H and FPETMO are 12 by classes (month first), while EVAP below is classes by 12; code that
    // indexes them must keep these orders.
    const bool second = s.H.allocate(12, classes) && s.FPETMO.allocate(12, classes) &&
                        s.NCLASS.allocate(classes, blankName);
    if (!second) report_allocation_failure(st, AllocationGroup::HydrologicalSecond);
    // The comment count is reset only when this group is created, not on later calls that pass it
    // over.
    s.ncomment = 0;
  }

  if (!s.FMDLT.allocated()) {
    if (!create_limit_sets(s, LimitSection::SnowParLimits, Members::Limits, classes))
      report_allocation_failure(st, AllocationGroup::SnowLimits);
  }

  if (!s.BASE.allocated()) {
    if (!create(classes, {&s.BASE, &s.FM, &s.FMN, &s.WHCL, &s.TIPM, &s.UADJ, &s.RHO}))
      report_allocation_failure(st, AllocationGroup::Melt);
  }

  if (!s.EVAP.allocated()) {
    const bool ok = s.EVAP.allocate(classes, 12) &&
                    create(classes, {&s.SUBLIM_FACTOR, &s.SUBLIM_RATE, &s.FLINT, &s.FFCAP, &s.FCAP,
                                     &s.SPORE, &s.ALB});
    if (!ok) report_allocation_failure(st, AllocationGroup::Evaporation);
  }

  // A logical on the console: whether the river-class limits exist already.
  par_console(st, s.R2NLOW.allocated() ? "T" : "F");

  // R2NLOW guards the routing limit sets, which are sized by river classes rather than land
  // classes.
  if (!s.R2NLOW.allocated()) {
    if (!create_limit_sets(s, LimitSection::RoutingParLimits, Members::Limits, rivers))
      report_allocation_failure(st, AllocationGroup::RiverLimits);
  }

  if (!s.FLZ_O.allocated()) {
    // The routing value arrays plus MNDR_O, AA4_O and FPFACTOR_O, each with one entry per river
    // class.
    const bool ok = create_limit_sets(s, LimitSection::RoutingParLimits, Members::Value, rivers) &&
                    create(rivers, {&s.MNDR_O, &s.AA4_O, &s.FPFACTOR_O});
    if (!ok) report_allocation_failure(st, AllocationGroup::RiverValues);
  }

  if (!s.SDCD.allocated()) {
    if (!(s.SDCD.allocate(2, classes) && s.SDCSCA.allocate(2, classes)))
      report_allocation_failure(st, AllocationGroup::SnowCover);
  }

  set_parameter_defaults(st);
}

void set_parameter_defaults(RunState& st) {
  ParameterStore& s = st;
  for (const LimitSetInfo& set : kLimitSets) {
    const LimitDefaults& d = set.defaults;
    // Sets with neither a value default nor limit defaults are left untouched.
    if (!d.value && !d.limits) continue;
    // Each set picks its own count from the land-class and river-class counts, and entries run
    // from 1 to n inclusive.
    const std::int64_t n = set.count(st.classcount, st.numriverclasses);
    for (std::int64_t i = 1; i <= n; ++i) {
      if (d.value) set.value(s, i) = d.valueDefault;
      if (d.limits) {
        set.dlt(s, i) = d.dlt;
        set.low(s, i) = d.low;
        set.hgh(s, i) = d.hgh;
      }
    }
  }
  // Written after the table loop, so every river class ends with FPFACTOR_O = 100 whatever the
  // table loop wrote.
  for (std::int64_t i = 1; i <= st.numriverclasses; ++i) s.FPFACTOR_O(i) = 100.0f;
}

}  // namespace kv
