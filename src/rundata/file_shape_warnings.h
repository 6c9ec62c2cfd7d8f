// The warnings about the shape of an input file's bytes, the same for the
// event, watershed and parameter file: a file that does not read as lines
// (empty, UTF-16 text or its byte-order mark alone, CR alone or CR CR LF as
// the line end), named once
// before its reader reads it, and the clause that names a CR alone or a NUL
// byte inside one line.
#pragma once

#include <string>
#include <string_view>

#include "rundata/run_state.h"
#include "toolkit/text_shape.h"

namespace kv {

// Unit `unit` has just been opened on the file `fileName` (as the reader
// names it in its messages): when the file does not read as lines, warns
// "<file>: <cause>; <what to do>" and returns true. The reader then reads the
// file as it would have, and leaves out its own warnings, which the shape
// explains.
bool warn_file_shape(RunState& rs, int unit, std::string_view fileName);

// The clause of a line's warning that names its CRs alone and its NUL bytes:
// "a CR alone in column 43 is not read as a line end: what follows it,
// :pwrhgh ..., is read as part of this line; put a line break in its place"
// (the first word of what the first CR hides, and how many more CRs follow),
// then "a NUL byte in column 8 is read as a character of this line; delete
// it" (the first NUL, and how many more). Each part only when `crs` or
// `nuls` holds any; expects one of them to.
std::string stray_bytes_clause(const LoneCrs& crs, const NulBytes& nuls);

}  // namespace kv
