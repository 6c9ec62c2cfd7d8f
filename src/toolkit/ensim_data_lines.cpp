/*
 * Walks an open unit line by line through `Units::read_line`. GOTOSTARTOFDATA stops once a
 * ":endheader" keyword line has been read. COUNTDATALINESAFTERHEADER calls it first, then counts
 * the remaining lines that are neither blank nor start with "#".
 */
#include "toolkit/ensim_data_lines.h"

#include <string>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"

namespace kv {

void GOTOSTARTOFDATA(Units& units, int unit) {
  // Seeding LINE with "#" makes `in_header` true, so the loop always reads at least one line.
  std::string LINE = fixed("#", 32768);
  std::string record;
  std::string keyword(128, ' ');
  std::string rest(32768, ' ');
  bool found = false;
  const auto in_header = [&LINE] {
    return LINE.front() == '#' || LINE.front() == ':' || trimmed_length(LINE) == 0;
  };
  while (!found && in_header()) {
    // The end of the file (or a read error) ends the search where it is.
    if (units.read_line(unit, record) != 0) return;
    assign(LINE, record);
    DETAB(LINE);
    left_adjust(LINE);
    // Only a line starting with ":" is split and tested; other header-looking lines are passed
    // over without a keyword check.
    if (LINE.front() == ':') {
      SPLITLINE(LINE, keyword, rest);
      TOLOWERCASE(keyword);
      found = same_text(keyword, ":endheader");
    }
  }
}

int COUNTDATALINESAFTERHEADER(Units& units, int unit) {
  int count = 0;
  GOTOSTARTOFDATA(units, unit);
  std::string LINE(256, ' ');
  std::string record;
  while (!units.at_end(unit)) {
    if (units.read_line(unit, record) != 0) break;
    assign(LINE, record);
    DETAB(LINE);
    left_adjust(LINE);
    // Example: "   # note" becomes "# note" after `left_adjust` and is not counted; "\t12 3"
    // becomes "12 3" and is.
    if (trimmed_length(LINE) != 0 && LINE.front() != '#') ++count;
  }
  return count;
}

}  // namespace kv
