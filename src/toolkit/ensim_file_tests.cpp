/*
 * Answers yes/no questions by copying the text into a fixed-length field and folding it to lower
 * case. It then compares either a suffix of the trimmed name, the whole trimmed projection or only
 * the first character.
 */
#include "toolkit/ensim_file_tests.h"

#include <string>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"

namespace kv {

namespace {

// The name, folded to lower case, ends in the three letters of `type`.
bool name_ends_in(std::string_view fileName, std::string_view type) {
  std::string name = fixed(fileName, 256);
  TOLOWERCASE(name);
  const std::size_t n = trimmed_length(name);
  if (n < type.size()) return false;
  // Example: "Basin.R2C" folds to "basin.r2c", n is 9, and positions 7 to 9 hold "r2c", so the
  // result is true.
  return std::string_view(name).substr(n - type.size(), type.size()) == type;
}

}  // namespace

bool ISFILETYPER2C(std::string_view fileName) { return name_ends_in(fileName, "r2c"); }

bool ISFILETYPETB0(std::string_view fileName) { return name_ends_in(fileName, "tb0"); }

bool ISLATLONG(const CoordSysParam& coordSys) {
  std::string projection = fixed(coordSys.projection, 12);
  TOLOWERCASE(projection);
  return trimmed(projection) == "latlong";
}

bool GETBOOLEAN(std::string_view word) {
  std::string text = fixed(word, 256);
  TOLOWERCASE(text);
  // The 256-character field means `front()` always exists; an empty word starts with a pad
  // character and gives false.
  return text.front() == 'y' || text.front() == 't';
}

}  // namespace kv
