// Warnings of the watershed reader about a file that reads, but not as it was
// meant: a header line with a CR alone inside, a line meant as an attribute
// line that is not read as one, attribute lines whose numbers are out of
// order, a header that ends without or before its end line, without grids
// in the basin or without the river-class attribute, and attribute rows that the
// file does not hold as they are read. Each goes
// to the console and the log and names the file (and the line where there is
// one); none changes what is read or stored, and a stop that follows stays as
// it is.
#pragma once

#include <cstdint>
#include <string_view>

#include "rundata/run_state.h"
#include "toolkit/attribute_loader.h"
#include "watershed/header_end_look_ahead.h"

namespace kv {

// Header line `line`, as read (`record`), holds a CR alone with text after
// it or a NUL byte: warns of the CR when the line is a keyword line, whose
// value then runs on over what the CR hides, or when what it hides is a
// keyword line; of the NUL byte when the line is no remark or blank line.
void warn_header_line_bytes(RunState& rs, std::string_view fileName, long line, std::string_view record);

// The header ended at `below.strayLine`, the first line that is neither a
// keyword, a comment nor blank (`LINE`, as the reader took it): that line is
// not read as data, and the attribute rows are read from the line after it
// on. Where an ":endheader" line stands below it, before the first row of
// numbers, the line ended the header early: says so, with what to do about
// the line (put its colon back when it is a header keyword without one),
// unless a NUL byte stands before a keyword or remark line there, whose own
// warning says what to do.
void warn_header_without_end(RunState& rs, std::string_view fileName, std::string_view LINE,
                             const HeaderEndLookAhead& below);

// The ":attributename" line `line` gives attribute `i` (2 or more) a number
// that is not greater than the one before it: the attributes take their
// places from the order of the lines all the same.
void warn_attribute_order(RunState& rs, std::string_view fileName, long line, std::int32_t i);

// How the first word `word` (as written) of a header keyword line that no
// parser of the header reads stands to ":AttributeName": the keyword joined
// to its number by a comma (":AttributeName,14,crops"), or one letter off it
// and no keyword of the header (":AttributName"), or neither.
enum class AttributeNameSlip { None, JoinedByComma, Misspelt };
AttributeNameSlip attribute_name_slip(std::string_view word);

// Header line `line`, whose first word `word` was meant as ":AttributeName"
// (`slip`, not None) but is not read as it: the line gives no attribute, and
// the attributes after it take the places one up.
void warn_unread_attribute_line(RunState& rs, std::string_view fileName, long line, std::string_view word,
                                AttributeNameSlip slip);

// The basin has no grids (numgridsinbasin 0), so no grid is checked:
// `countLine` is the line of ":numgridsinbasin", 0 when the header has none;
// a ":numgridsinbasin" line below an early end of the header (`below`) is
// named where it stands.
void warn_no_basin_grids(RunState& rs, std::string_view fileName, long countLine, const HeaderEndLookAhead& below);

// When the basin has grids and none of the named attributes (those before the
// classcount class fractions) is called "iak" as the mapping compares names,
// every grid keeps river class 0: says so, with the attribute line named IAK
// below an early end of the header (`below`) where there is one, else the
// attributes whose names hold "iak" or the names of the named attributes.
// Expects 0 <= classcount <= attCount.
void warn_without_river_classes(RunState& rs, std::string_view fileName, const HeaderEndLookAhead& below);

// The basin has no grids (numgridsinbasin 0), so no grid is checked:
// `countLine` is the line of ":numgridsinbasin", 0 when the header has none.
void warn_no_basin_grids(RunState& rs, std::string_view fileName, long countLine);

// When the basin has grids and none of the named attributes (those before the
// classcount class fractions) is called "iak" as the mapping compares names,
// every grid keeps river class 0: says so, with the attributes whose names
// hold "iak" or else the names of the named attributes. Expects
// 0 <= classcount <= attCount.
void warn_without_river_classes(RunState& rs, std::string_view fileName);

// The attribute rows as the loader met them: the first line of the rows
// that holds a NUL byte, a remark line of the blocks that holds values, the
// first row a bad value or a slash cut short, the first row whose last line
// holds numbers after its values, and where the file ended before the last
// row.
void warn_attribute_rows(RunState& rs, std::string_view fileName, const AttributeLoadReport& report);

}  // namespace kv
