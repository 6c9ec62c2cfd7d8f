// The wetland switch wetflg and the tracer switch trcflg reach the parameter
// reader as the event file gives them (the event reader folds only its own
// first-event copies), and the reader compares them with a lower-case "y"
// alone: ":wetflg Y" (or "Yes") leaves the wetland pair copy, the wetland
// channel checks and the wetland class check out, and ":trcflg Y" the check
// that switches glacier-melt tracing off without a glacier class. That is
// how the model reads them, so nothing changes here; but where a lower-case
// y would change the run, the event file line is named with what y would do.
#include <string>
#include <string_view>
#include <vector>

#include "parameters/class_roles.h"
#include "parameters/parameter_checks.h"
#include "rundata/switch_tests.h"
#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"

namespace kv {

namespace {

// The clauses "with y, ..." joined.
std::string joined(const std::vector<std::string>& clauses) {
  std::string text;
  for (const std::string& clause : clauses) text += (text.empty() ? "" : "; ") + clause;
  return text;
}

// What a lower-case y of wetflg would do here that Y does not, in the order
// the reader would come to it: the stop for too few classes, the wetland pair
// copy (classes named alike, compared as read), the wetland channel checks
// and the wetland class check (on the name as the class-name checks leave it).
std::vector<std::string> wetland_changes(const RunState& st) {
  std::vector<std::string> changes;
  if (st.classcount < 4) {
    changes.push_back("the run would stop, as the wetland pair needs at least 4 land-cover classes and the basin "
                      "has " + plain_integer(st.classcount));
    return changes;
  }
  const std::int32_t first = wetland_pair_first(st);
  const std::int32_t wetland = wetland_class(st);
  if (st.NCLASS(first) == st.NCLASS(wetland)) {
    changes.push_back("class " + plain_integer(wetland) + " would take the values of class " + plain_integer(first) +
                      ", as both are named " + std::string(trimmed(st.NCLASS(first))));
  }
  const std::vector<WetlandChannelFault> faults = wetland_channel_faults(st);
  if (!faults.empty()) {
    const WetlandChannelFault& f = faults.front();
    std::string text = "the run would stop on river class " + plain_integer(f.riverClass) + "'s " +
                       std::string(f.name) + " " + free_real(f.value) + ", too close to zero";
    if (faults.size() > 1) {
      const auto more = static_cast<std::int64_t>(faults.size() - 1);
      text += " (and " + plain_integer(more) + (more == 1 ? " more such value)" : " more such values)");
    }
    changes.push_back(text);
  }
  const std::string name = normalised_class_name(st.NCLASS(wetland));
  if (std::string_view(name).substr(0, 7) != "wetland") {
    changes.push_back("the run would stop on class " + plain_integer(wetland) + ", named " +
                      std::string(trimmed(st.NCLASS(wetland))) + ", not wetland");
  }
  return changes;
}

// What a lower-case y of trcflg would do: with itrace 1 and no class named
// glacier, the reader switches tracing off after a notice and a pause.
std::vector<std::string> tracer_changes(const RunState& st) {
  if (st.itrace != 1) return {};
  for (std::int32_t i = 1; i <= st.classcount; ++i)
    if (std::string_view(normalised_class_name(st.NCLASS(i))).substr(0, 7) == "glacier") return {};
  return {"the reader would switch tracing off after a pause, as itrace is 1 (glacier melt) and no class is "
          "named glacier"};
}

// The warning at the line `where` of a switch read as Y, when y would bring
// `changes`.
void warn_switch(RunState& st, const std::string& where, std::string_view keyword, std::string_view checks,
                 const std::vector<std::string>& changes) {
  if (where.empty() || changes.empty()) return;
  warn(st, where + ": " + std::string(keyword) + " is read as Y, and " + std::string(checks) +
               " only for a lower-case y; with y, " + joined(changes));
}

}  // namespace

void warn_switches_not_lower_case(RunState& st) {
  if (kWetflgUpperY(st.wetflg))
    warn_switch(st, st.wetflgWhere, ":wetflg",
                "the wetland pair copy, the wetland channel checks and the wetland class check run",
                wetland_changes(st));
  if (kTrcflgUpperY(st.trcflg))
    warn_switch(st, st.trcflgWhere, ":trcflg", "the tracer check runs", tracer_changes(st));
}

}  // namespace kv
