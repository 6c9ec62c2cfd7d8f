// The limits sections: each reads the DLT value, lower limit and upper limit
// of its limit sets, with keywords and targets taken from the one
// description of the limit sets (kLimitSets).
#include <algorithm>
#include <vector>

#include "parameters/par_messages.h"
#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"

namespace kv {

// Builds the keyword table of one limits section: its limit sets in keywordOrder, each giving a
// DLT, a lower and an upper keyword in that order, all three filling n values. A line is taken as
// the first keyword of this table that it begins with, so the order built here decides which of
// two keywords sharing a start wins.
std::vector<SectionKeyword> limit_keywords(RunState& st, LimitSection section) {
  std::vector<const LimitSetInfo*> sets;
  for (const LimitSetInfo& set : kLimitSets)
    if (set.section == section) sets.push_back(&set);
  // std::sort is not stable: sets with equal keywordOrder may come in either order.
  std::sort(sets.begin(), sets.end(),
            [](const LimitSetInfo* a, const LimitSetInfo* b) { return a->keywordOrder < b->keywordOrder; });
  std::vector<SectionKeyword> keywords;
  for (const LimitSetInfo* set : sets) {
    // The value count depends on the set: count is given both the class count and the river-class
    // count.
    const std::int64_t n = set->count(st.classcount, st.numriverclasses);
    keywords.push_back({set->dltKeyword, ValueTarget::limit(st, set->id, LimitPart::Dlt, n)});
    keywords.push_back({set->lowKeyword, ValueTarget::limit(st, set->id, LimitPart::Low, n)});
    keywords.push_back({set->hghKeyword, ValueTarget::limit(st, set->id, LimitPart::Hgh, n)});
  }
  if (section == LimitSection::HydrologicalParLimits) {
    // Second spellings of two ak2fs keywords fill the same arrays.
    const std::int64_t n = st.classcount;
    // These are appended after every set, so a line that an earlier keyword of the table also
    // matches is taken by that earlier one; there is no second spelling of the lower limit.
    keywords.push_back({":ak2scdlt", ValueTarget::limit(st, LimitId::AK2FS, LimitPart::Dlt, n)});
    keywords.push_back({":ak2schgh", ValueTarget::limit(st, LimitId::AK2FS, LimitPart::Hgh, n)});
  }
  return keywords;
}

void read_api_limits(RunState& st) {
  // No end test here: a failed read is left in ioStatus for the next section.
  read_section(st, APILimitsLine, limit_keywords(st, LimitSection::APILimits));
}

void read_hydrological_limits(RunState& st) {
  read_section(st, HydrologicalParLimitsLine, limit_keywords(st, LimitSection::HydrologicalParLimits));
  // The end test gets this section's read-error messages and abort texts; the snow, routing and
  // global readers follow the same pattern.
  section_end_test(st, {{"error in HydrologicalParLimits", ""},
                        {"Error: read error in HydrologicalParLimits",
                         "Error: program aborted in read_par_parser @ 1100"},
                        "",
                        "Program aborted in read_par_parser @ 1101"});
}

void read_snow_limits(RunState& st) {
  read_section(st, GlobalSnowParLimitsLine, limit_keywords(st, LimitSection::GlobalSnowParLimits));
  section_end_test(st, {{"error in GlobalSnowParLinmits"},
                        {"Error: read error in GlobalSnowParLinmits",
                         "Error: program aborted in read_par_parser @ 1137"},
                        "",
                        "Program aborted in read_par_parser @ 1138"});

  // SnowParLimits is read only after the end test of GlobalSnowParLimits.
  read_section(st, SnowParLimitsLine, limit_keywords(st, LimitSection::SnowParLimits));
  section_end_test(st, {{"error in error in SnowParLimits"},
                        {"Error: read error in error in SnowParLimits",
                         "Error: program aborted in read_par_parser @ 1173"},
                        "",
                        "Program aborted in read_par_parser @ 1173"});

  // In rate mode the rates were divided by 24 (snow parameters section); so
  // are their limits, whatever they hold by now.
  if (st.sublimflg == 2) {
    // Only the lower and upper limits of classes 1 to classcount are divided, not the DLT values;
    // an upper limit of 2.4 becomes 0.1.
    for (std::int64_t j = 1; j <= st.classcount; ++j) {
      st.SUBLOW(j) = st.SUBLOW(j) / 24.0f;
      st.SUBHGH(j) = st.SUBHGH(j) / 24.0f;
    }
  }
}

void read_routing_limits(RunState& st) {
  read_section(st, RoutingParLimitsLine, limit_keywords(st, LimitSection::RoutingParLimits));
  section_end_test(st, {{"error in error in RoutingParLimits"},
                        {"Error: read error in error in RoutingParLimits",
                         "Error: program aborted in read_par_parser @ 1228"},
                        "",
                        "Program aborted in read_par_parser @ 1229"});
}

void read_global_limits(RunState& st) {
  // On a false return from read_section, each global set's first DLT value is set to -1 and the
  // warning goes to the console; the end test and the smoothing check are then skipped.
  if (!read_section(st, GlobalParLimitsLine, limit_keywords(st, LimitSection::GlobalParLimits))) {
    // Without the section no global parameter is calibrated.
    for (const LimitSetInfo& set : kLimitSets)
      if (set.section == LimitSection::GlobalParLimits) set.dlt(st, 1) = -1.0f;
    par_console(st, "WARNING:");
    par_console(st, "New section of GlobalParLimits not found");
    par_console(st, "in the par file.");
    par_console(st, "rlapsedlt,tlapsedlt,rainsnowtempdlt,radinfldlt & smoothdist");
    par_console(st, "set - -1.0  <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<");
    par_console(st, "");
    return;
  }
  section_end_test(st, {{"read error in GlobalParLimits"},
                        {"Error: read error in error in GlobalParLimits",
                         "Error: program aborted in read_par_parser @ 1258"},
                        "",
                        "Program aborted in read_par_parser @ 1259"});

  // With a radiusinflce of 10, any smoothdist above 5 warns; the run pauses for a key only when
  // ddsflg is 0, and otherwise goes on with the warning alone.
  if (st.smoothdist > st.radiusinflce / 2.0f) {
    par_console(st, "");
    par_console(st, "WARNING: smoothing dist > radius of influence/2");
    par_console(st, "Likely will lead to problems in QOMTAR.exe");
    par_console(st, "and ZEK.exe");
    par_console(st, "with no data written to file & program hanging");
    par_console(st, "Program continues with ddsflg = 1");
    if (st.ddsflg == 0) {
      st.console.pause(" Pls fix par file (Ctrl C) or hit enter to continue");
    }
  }
}

}  // namespace kv
