// Stops for watershed files whose values the grid arrays cannot take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/field_editor.h"

namespace kv {

// Stops the run with "Error in watershed file <name>: <what>"; `fileName` is
// cut at its trailing blanks and its control bytes are written as escapes.
[[noreturn]] void stop_watershed_file(std::string_view fileName, std::string_view what);

// As above for a value of the grid cell at (row, col):
// "Error in watershed file <name>: row <row>, column <col>: <what>".
[[noreturn]] void stop_watershed_cell(std::string_view fileName, std::int64_t row, std::int64_t col,
                                      std::string_view what);

}  // namespace kv
