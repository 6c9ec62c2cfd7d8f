// The CRs alone and NUL bytes inside the lines of the parameter file that
// the line warnings name (parLineBytes), found once the file has been read.
//
// A CR alone is kept where text follows it. A NUL byte is kept on a line
// that shows as a keyword or marker line, where the reader takes it as a
// character of what it reads, and on a remark or blank line above the last
// keyword or marker line: the template file is a copy of the parameter file,
// and Ostrich reads a template file only up to its first NUL byte. The first
// NUL byte that a template made from the file keeps (one on a line that no
// template line replaces) is named with that reason, where a keyword or
// marker line stands below it. A NUL byte in a remark or blank line below
// the last keyword or marker line loses nothing and is left out.
#pragma once

#include "rundata/run_state.h"

namespace kv {

// Fills parLineBytes from the lines in LINE, in line order.
void find_par_line_bytes(RunState& st);

}  // namespace kv
