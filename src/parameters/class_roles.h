// Land-cover classes with fixed roles by position: the water class is class
// classcount-1; the wetland pair is classes classcount-3 and classcount-2
// (the wetland class itself classcount-2). A role is only indexed after
// require_land_classes has made sure the watershed has classes enough.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

inline std::int32_t water_class(const RunState& st) { return st.classcount - 1; }
inline std::int32_t wetland_class(const RunState& st) { return st.classcount - 2; }
inline std::int32_t wetland_pair_first(const RunState& st) { return st.classcount - 3; }

// A class name field as the class-name checks leave it: the usual spellings
// of glacier, wetland and water (all lower case, all upper case or with a
// capital first letter, with or without one leading blank) become the word
// in lower case, filled up with blanks to the field's length.
std::string normalised_class_name(std::string_view field);

// Stops the run, naming the parameter and watershed files, when classcount is
// below `needed`; `roles` tells which roles need them, e.g.
// "the water class is class classcount-1".
void require_land_classes(RunState& st, std::int32_t needed, std::string_view roles);

}  // namespace kv
