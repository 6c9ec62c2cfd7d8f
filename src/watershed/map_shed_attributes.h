// Mapping of the watershed file's attribute grids into the run's arrays: the
// rank grid S, one value per grid for each named attribute, the land-cover
// class fractions (the last classcount attributes, whatever their names) and
// the column and row of every grid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rundata/watershed_data.h"
#include "toolkit/console.h"

namespace kv {

// An attribute's name as the mapping compares it: folded to lower case,
// without trailing blanks (leading blanks are kept, so " iak" is not "iak").
std::string attribute_name(const AttributeParam& attribute);

// Expects the attribute values loaded, the grid arrays created and
// 0 <= classcount <= attCount. Stops the run on an old-format "frac"
// attribute, and on rank or integer values that the arrays cannot take
// (the messages name `fileName` and the cell). Returns the highest grid number
// that a cell names (0 when no cell lies in the basin).
std::int32_t map_shed_attributes(WatershedData& data, Console& console, std::string_view fileName);

}  // namespace kv
