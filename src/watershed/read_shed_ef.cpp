#include "watershed/read_shed_ef.h"

#include <string>
#include <string_view>

#include "rundata/file_shape_warnings.h"
#include "rundata/folder_warning.h"
#include "rundata/log_unit.h"
#include "toolkit/attribute_loader.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/ensim_file_tests.h"
#include "toolkit/ensim_header_parsers.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"
#include "watershed/finish_watershed_grids.h"
#include "watershed/header_end_look_ahead.h"
#include "watershed/map_shed_attributes.h"
#include "watershed/model_work_arrays.h"
#include "watershed/watershed_file_error.h"
#include "watershed/watershed_grid_arrays.h"
#include "watershed/watershed_warnings.h"

namespace kv {

namespace {

void create_spare_text(WatershedData& data) {
  if (data.refuseArrayCreation && data.refuseArrayCreation("SPARE_TEXT", 0))
    stop_run("Error with allocation of area10a array in sheda");
  if (!data.SPARE_TEXT.allocate(100, blank_field(80)))
    stop_run("Error with allocation of area10a array in sheda");
}

// Opens the watershed file, after the existence and name tests. The name
// comes from the event file and may hold control bytes (an escape sequence, a
// CR left by a CR CR LF line end): the console shows them as escapes. The
// result file's copy of the opening error keeps the name as it is.
void open_watershed_file(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot,
                         const std::string& fileName) {
  Console& console = rs.console;
  if (!rs.units.exists(fileName)) {
    console.line(FreeLine().str());
    console.line((FreeLine() << "Fatal error -  shd file not found").str());
    console.line((FreeLine() << escaped_controls(fileName.substr(0, 60))).str());
    console.line((FreeLine() << "not found. Please check the event\\event.evt file").str());
    console.line((FreeLine() << "for correct keyword and/or file name").str());
    console.line(FreeLine().str());
    stop_run("Program aborted in read_shd_ef @ 1301");
  }

  if (!ISFILETYPER2C(fileName)) {
    console.line((FreeLine() << "Old format shd files not accepted").str());
    console.line((FreeLine() << "Please create EF ????_shd.r2c files & rerun").str());
  }

  const int ios = rs.units.open_read(unitNumber, fileName);
  if (ios != 0) {
    warn_if_folder(rs, fileName, trimmed(fileName));
    console.line(FreeLine().str());
    console.line((FreeLine() << "Problems in file" << fileSlot << escaped_controls(fileName.substr(0, 40))).str());
    const std::string warning = " Warning: Error opening or reading fln:";
    console.line(warning + escaped_controls(fileName.substr(0, 30)));
    rs.units.write_line(kResultUnit, warning + fileName.substr(0, 30));
    console.line((FreeLine() << "iostat code =" << ios).str());
    stop_run("program aborted in read_shed_ef @ 130");
  }
}

// What the header reading leaves for the warnings after it: the line of the
// ":numgridsinbasin" keyword (0 when the header has none) and, when a line
// that is neither a keyword, a remark nor blank ended the header, what stands
// below that line (strayLine 0 when ":endheader" ended it, or the file was
// named as one that does not read as lines).
struct HeaderReading {
  long countLine = 0;
  HeaderEndLookAhead below;
};

// Reads the header's keyword lines into shedHeader, up to ":endheader" or the
// first line that is neither a comment, a keyword line nor blank (which is
// lost to the attribute rows, with a warning that says what stands below it);
// the first attribute line whose number is not above the one before it gets a
// warning, and so does a line with a CR alone or a NUL byte inside it, and a
// line meant as an attribute line that is not read as one, unless the file
// was named (`shaped`) as one that does not read as lines (such lines are
// counted all the same).
HeaderReading read_header(RunState& rs, std::int32_t unitNumber, const std::string& fileName, bool shaped) {
  std::string LINE = blank_field(kHeaderLineLength);
  std::string KEYWORD = blank_field(kHeaderKeywordLength);
  std::string subString = blank_field(kHeaderLineLength);
  std::string record;
  bool foundEndHeader = false;
  bool attributeOrderNamed = false;
  HeaderReading reading;
  rs.attributeLinesUnread = 0;
  for (;;) {
    const int ios = rs.units.read_line(unitNumber, record);
    if (ios < 0) {
      rs.console.line("ERROR: Premature EndOfFile encountered");
      stop_run(" Stopped in read_shed_ef");
    }
    if (ios > 0)
      runtime_error(escaped_controls(trimmed(fileName)) + ":" +
                    plain_integer(rs.units.line_number(unitNumber) + 1) + ": read error");
    if (!shaped) warn_header_line_bytes(rs, fileName, rs.units.line_number(unitNumber), record);
    const std::int32_t keyLen = take_header_line(record, LINE, KEYWORD, subString);

    if (keyLen > 0) {
      if (std::string_view(KEYWORD).substr(0, static_cast<std::size_t>(keyLen)) == ":endheader") {
        foundEndHeader = true;
      } else {
        const std::string where = rs.units.where(unitNumber);
        const HeaderLineContext context{rs.console, where};
        const std::int32_t attributesBefore = rs.shedHeader.r2c.ensim.attCount;
        const int parsed = PARSESHEDPARAM(rs.shedHeader, KEYWORD, keyLen, subString, context);
        if (parsed == -1) {
          rs.console.line("ERROR parsing " + escaped_controls(fileName));
          rs.console.line("   in line: " + escaped_controls(LINE));
          stop_run(" Stopped in read_shed_ef");
        }
        // A line meant as an attribute line that no parser reads moves the
        // attributes after it one place up: counted for the class-order
        // check, and named.
        if (parsed == 0) {
          const std::string_view word = std::string_view(LINE).substr(0, LINE.find(' '));
          const AttributeNameSlip slip = attribute_name_slip(word);
          if (slip != AttributeNameSlip::None) {
            rs.attributeLinesUnread += 1;
            if (!shaped) warn_unread_attribute_line(rs, fileName, rs.units.line_number(unitNumber), word, slip);
          }
        }
        // An attribute takes the next place in the list whatever its number:
        // the first number not above the one before it is named.
        const std::int32_t attributes = rs.shedHeader.r2c.ensim.attCount;
        if (!shaped && !attributeOrderNamed && attributes > attributesBefore && attributes >= 2 &&
            rs.shedHeader.r2c.ensim.ATTLIST(attributes).number <=
                rs.shedHeader.r2c.ensim.ATTLIST(attributes - 1).number) {
          warn_attribute_order(rs, fileName, rs.units.line_number(unitNumber), attributes);
          attributeOrderNamed = true;
        }
        if (std::string_view(KEYWORD).substr(0, static_cast<std::size_t>(keyLen)) == ":numgridsinbasin")
          reading.countLine = rs.units.line_number(unitNumber);
      }
    }

    const bool headerLine = LINE[0] == '#' || LINE[0] == ':' || trimmed_length(LINE) == 0;
    if (foundEndHeader) break;
    if (!headerLine) {
      // The look-ahead leaves the unit where the attribute rows begin.
      if (!shaped) {
        reading.below = look_past_header_end(rs.units, unitNumber);
        warn_header_without_end(rs, fileName, LINE, reading.below);
      }
      break;
    }
  }
  return reading;
}

void copy_watershed_scalars(WatershedData& data) {
  const ShedParam& header = data.shedHeader;
  data.COORDSYS1 = fixed(std::string_view(header.r2c.coordSys.projection).substr(0, 10), 10);
  data.xcount = header.r2c.xCount;
  data.ycount = header.r2c.yCount;
  data.xorigin = header.r2c.xOrigin;
  data.yorigin = header.r2c.yOrigin;
  data.xdelta = header.r2c.xDelta;
  data.ydelta = header.r2c.yDelta;
  data.al = header.nominalGridSizeAl;
  // In 64 bits, so that the smallest 32-bit count cannot overflow (such a
  // count is refused just after).
  data.classcountLessOne = static_cast<std::int32_t>(std::int64_t{header.classCount} - 1);
  data.classcount = header.classCount;
  data.numriverclasses = header.numRiverClasses;
  data.totalnumofgrids = header.totalNumOfGrids;
  data.numgridsinbasin = header.numGridsInBasin;
  data.debuggridno = header.debugGridNo;
}

void check_debug_grid(RunState& rs) {
  if (rs.debuggridno <= rs.numgridsinbasin) return;
  Console& console = rs.console;
  console.line((FreeLine() << "debug grid is outside the watershed").str());
  console.line((FreeLine() << "This can happen if:").str());
  console.line((FreeLine() << "     You chose the wrong number or").str());
  console.line((FreeLine() << "     You are using a subwatershed").str());
  console.line((FreeLine() << "Please edit the shd file so").str());
  console.line((FreeLine() << "DebugGridNumber < NumGridsInBasin").str());
  console.line((FreeLine() << rs.debuggridno << rs.numgridsinbasin).str());
  console.line(FreeLine().str());
  stop_run("Program aborted in read_shd_ef @ 244");
}

// The counts size arrays and bound loops: none may be negative, the basin
// lies within the grids, and the class fractions are attributes of the file.
void check_counts(const RunState& data, const std::string& fileName) {
  const struct {
    const char* name;
    std::int32_t value;
  } counts[] = {
      {"xcount", data.xcount},
      {"ycount", data.ycount},
      {"classcount", data.classcount},
      {"numriverclasses", data.numriverclasses},
      {"totalnumofgrids", data.totalnumofgrids},
      {"numgridsinbasin", data.numgridsinbasin},
  };
  for (const auto& count : counts)
    if (count.value < 0)
      stop_watershed_file(fileName, std::string(count.name) + " " + plain_integer(count.value) +
                                        " is negative");
  // Counts that size arrays: the grid's cells and the grids each no more
  // than the grid cells the program can hold.
  const std::int64_t cells = std::int64_t{data.xcount} * std::int64_t{data.ycount};
  const struct {
    const char* name;
    std::int64_t value;
  } sizes[] = {
      {"xcount x ycount", cells},
      {"totalnumofgrids", data.totalnumofgrids},
  };
  for (const auto& size : sizes)
    if (size.value > data.maxGridCells)
      stop_watershed_file(fileName, std::string(size.name) + " " + plain_integer(size.value) +
                                        " exceeds the " + plain_integer(data.maxGridCells) +
                                        " grid cells the program can hold");
  // The river-class count sizes some fifty arrays of the parameter store and
  // the parameter file's per-river-class lines; it is held to a bound far
  // above any basin's so that a damaged header cannot claim the memory.
  if (data.numriverclasses > WatershedData::kMaxRiverClasses)
    stop_watershed_file(fileName, "numriverclasses " + plain_integer(data.numriverclasses) +
                                      " exceeds the " + plain_integer(WatershedData::kMaxRiverClasses) +
                                      " river classes the program can hold");
  // Every grid is one cell of the grid: more grids than cells is a header
  // that contradicts its own grid (and would size the per-grid arrays far
  // beyond the data).
  if (data.totalnumofgrids > cells)
    stop_watershed_file(fileName, "totalnumofgrids " + plain_integer(data.totalnumofgrids) +
                                      " exceeds the " + plain_integer(cells) +
                                      " cells of the xcount x ycount grid");
  if (data.numgridsinbasin > data.totalnumofgrids)
    stop_watershed_file(fileName, "numgridsinbasin " + plain_integer(data.numgridsinbasin) +
                                      " exceeds totalnumofgrids " + plain_integer(data.totalnumofgrids));
  const std::int32_t attCount = data.shedHeader.r2c.ensim.attCount;
  if (data.classcount > attCount)
    stop_watershed_file(fileName, "classcount " + plain_integer(data.classcount) +
                                      " exceeds the number of attributes " + plain_integer(attCount));
}

}  // namespace

void READ_SHED_EF(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot) {
  // Set-up.
  INITSHEDPARAM(rs.shedHeader);
  if (rs.eventNumber <= 1 && !rs.SPARE_TEXT.allocated()) create_spare_text(rs);

  // Opening and header.
  const std::string fileName = rs.FLN(fileSlot);
  open_watershed_file(rs, unitNumber, fileSlot, fileName);
  // A file that does not read as lines is named first; the warnings about
  // its header and rows, which that explains, are left out.
  const bool shaped = warn_file_shape(rs, unitNumber, fileName);
  const HeaderReading header = read_header(rs, unitNumber, fileName, shaped);
  copy_watershed_scalars(rs);
  if (rs.numgridsinbasin == 0 && !shaped) warn_no_basin_grids(rs, fileName, header.countLine, header.below);
  check_debug_grid(rs);
  check_counts(rs, fileName);
  if (!shaped) warn_without_river_classes(rs, fileName, header.below);

  // Attribute blocks, grid arrays, mapping, closing, work arrays.
  const AttributeLoadReport loaded = LOADATTRIBUTEDATA(rs.shedHeader.r2c.ensim, rs.xcount, rs.ycount,
                                                       unitNumber, rs.units, rs.maxGridCells);
  if (!shaped) warn_attribute_rows(rs, fileName, loaded);
  const bool newGridArrays = create_watershed_grid_arrays(rs);
  const std::int32_t highestGrid = map_shed_attributes(rs, rs.console, fileName);
  // In new grid arrays the grids that no cell names hold 0.0, which the slope
  // pass leaves as it is: it need not visit them.
  finish_watershed_grids(rs, unitNumber, fileSlot, newGridArrays ? highestGrid : rs.totalnumofgrids);
  create_model_work_arrays(rs);
}

}  // namespace kv
