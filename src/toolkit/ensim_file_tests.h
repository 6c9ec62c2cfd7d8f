// Simple tests on ENSIM file names, coordinate systems and yes/no words.
#pragma once

#include <string_view>

#include "toolkit/ensim_records.h"

namespace kv {

// True when the name, folded to lower case and without trailing blanks, ends
// in "r2c" (with or without a dot before it). Only the name is looked at; a
// name shorter than three characters is false.
bool ISFILETYPER2C(std::string_view fileName);
// The same test for "tb0".
bool ISFILETYPETB0(std::string_view fileName);

// True when the projection, in any case, is exactly "latlong".
bool ISLATLONG(const CoordSysParam& coordSys);

// True when the word's first character is y or t, in either case.
bool GETBOOLEAN(std::string_view word);

}  // namespace kv
