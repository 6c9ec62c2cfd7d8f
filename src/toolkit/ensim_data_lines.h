// Finding the data of an open ENSIM file: skipping its header and counting the
// data lines after it.
#pragma once

#include "toolkit/text_units.h"

namespace kv {

// Reads `unit` from its current line on past the header: blank lines, "#"
// lines and keyword lines are passed over until the ":endheader" line (in any
// case) has been read. Without ":endheader" the first other line is consumed
// and the unit left after it; at the end of the file it stops there.
void GOTOSTARTOFDATA(Units& units, int unit);

// Skips the header with GOTOSTARTOFDATA, then counts the lines up to the end of
// the file that are neither blank nor begin with "#" (after tabs have become
// blanks and leading blanks are dropped). The unit is left at its end.
int COUNTDATALINESAFTERHEADER(Units& units, int unit);

}  // namespace kv
