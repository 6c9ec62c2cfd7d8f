#include "generator/generate_optimizer_input.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "event/read_evt.h"
#include "generator/check_list_bounds.h"
#include "generator/check_list_limits.h"
#include "generator/check_list_names.h"
#include "generator/result_file.h"
#include "generator/write_class_template_line.h"
#include "generator/write_list_rows.h"
#include "generator/write_notes.h"
#include "parameters/read_par_parser.h"
#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"
#include "watershed/read_shed_ef.h"

namespace kv {

namespace {

constexpr std::string_view kStars = "********************************************************";
constexpr std::string_view kBoxSide = "*                                                      *";
constexpr std::string_view kProgramLine = "*           KELVARIN Ostrich Input Program             *";
constexpr std::string_view kVersion4Line = "*           Version  4     Oct. 18, 2024               *";

void show(RunState& rs, std::string_view text) { rs.console.line(FreeLine().text(text).str()); }
void show_empty(RunState& rs) { rs.console.line(FreeLine().str()); }

void show_banner(RunState& rs) {
  show_empty(rs);
  show(rs, "KELVARIN Connector Program");
  show(rs, kStars);
  show(rs, kBoxSide);
  show(rs, kProgramLine);
  show(rs, kBoxSide);
  show(rs, "*                  KELVARIN (TM)                       *");
  show(rs, "*           Version  1     Oct. 09, 2022               *");
  show(rs, "*           Version  2     Apr. 02, 2023               *");
  show(rs, "*           Version  3     Jul. 25, 2023               *");
  show(rs, kVersion4Line);
  show(rs, kBoxSide);
  show(rs, kBoxSide);
  show(rs, kStars);
  show_empty(rs);
}

void show_end_box(RunState& rs) {
  show(rs, kStars);
  show(rs, "*                       END                            *");
  show(rs, kProgramLine);
  show(rs, kVersion4Line);
  show(rs, kStars);
  show_empty(rs);
}

// Opens the result file on the result unit and returns the status of the
// opening. When it cannot be opened the run goes on: the first line written
// to the unit connects it to its default file "fort.51", which then receives
// the whole result.
int open_result_file(RunState& rs) {
  const int status = rs.units.open_readwrite(kResultUnit, kResultFileName);
  if (status == 0) return 0;
  show(rs, "Problems on unit 51");
  rs.console.line(FreeLine().text("filename = ").text(kResultFileName).str());
  rs.console.line(FreeLine().text("iostat code =").integer(status).str());
  show(rs, std::string(kResultFileName) + " cannot be opened for writing: " + io_status_words(status));
  return status;
}

// After a run whose result file could not be opened: the result is complete,
// but not where the user and the scripts that start Ostrich look for it (an
// earlier result there may be read instead), so the run ends as after a
// failed write, with a warning below the END box that says where the result is.
[[noreturn]] void result_elsewhere(RunState& rs, int openStatus) {
  const std::string why =
      std::string(kResultFileName) + " could not be opened for writing (" + io_status_words(openStatus) + ")";
  const std::string written = rs.units.file_name(kResultUnit);
  warn(rs, "the result is in " + written + ": " + why);
  runtime_error(why + "; the result is in " + written);
}

void read_event_file(RunState& rs) {
  std::string dateText(14, ' ');
  float rainConv = 0.0f;
  float precipScale = 0.0f;
  std::array<float, 16> SMC5{};
  std::int32_t rainHours = 0;
  std::int32_t flowHours = 0;
  // The run uses none of the event reader's results.
  READ_EVT(rs, dateText, rainConv, precipScale, SMC5, rainHours, flowHours);
}

}  // namespace

void GENERATE_OPTIMIZER_INPUT(RunState& rs) {
  show_banner(rs);

  if (!rs.create_file_names()) {
    // The warning, a wait for Enter, then a stop: nothing after this point
    // can work without the file-name list.
    show(rs, "Warning: error with allocation in dds_kvrn @36");
    rs.console.pause("", false);
    stop_run("Warning: error with allocation in dds_kvrn @36");
  }

  const int resultStatus = open_result_file(rs);

  assign(rs.FLN(99), "event\\event.evt");
  rs.eventNumber = 1;

  read_event_file(rs);

  READ_SHED_EF(rs, 31, 1);

  const std::int64_t perClass = static_cast<std::int64_t>(rs.classcountLessOne) + 1;
  if (!rs.NSDC.allocate(perClass) || !rs.SNOCAP.allocate(perClass) || !rs.IDUMP.allocate(perClass))
    stop_run("Error with allocation of nsdca in connector_ds_kelvarin @ 158");

  // The parameter file name, all 256 characters, on one console line: a long
  // path stays whole and can be copied from the console. Its control bytes
  // are shown as escapes, so that none recolours the terminal or moves the
  // cursor back over the name.
  rs.console.line(FreeLine().text(escaped_controls(rs.FLN(2))).str());

  READ_PAR_PARSER(rs, 50, 2);

  // Whatever the readers wrote into the result file is discarded by the
  // first line written after the rewind. A unit that was never connected
  // (the result file could not be opened and no reader wrote to it) has
  // nothing to rewind.
  if (rs.units.is_open(kResultUnit)) rs.units.rewind(kResultUnit);

  WRITE_LIST_HEADER(rs);
  WRITE_GLOBAL_LIST_ROWS(rs);
  WRITE_ROUTING_LIST_ROWS(rs);
  WRITE_HYDRO_LIST_ROWS(rs);
  WRITE_SNOW_LIST_ROWS(rs);
  WRITE_NOTES(rs);
  WRITE_GLOBAL_TEMPLATE_LINES(rs);
  WRITE_ROUTING_TEMPLATE_LINES(rs);
  WRITE_HYDRO_TEMPLATE_LINES(rs);
  WRITE_SNOW_TEMPLATE_LINES(rs);
  CHECK_LIST_LIMITS(rs);
  CHECK_LIST_BOUNDS(rs);
  CHECK_LIST_NAMES(rs);

  show_end_box(rs);
  if (resultStatus != 0) result_elsewhere(rs, resultStatus);
}

}  // namespace kv
