#include "event/read_evt.h"

#include <limits>
#include <string_view>
#include <vector>

#include "event/event_keywords_set.h"
#include "event/event_line_warnings.h"
#include "event/event_param.h"
#include "event/read_evt_phases.h"
#include "rundata/file_shape_warnings.h"
#include "rundata/folder_warning.h"
#include "rundata/log_unit.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

constexpr int kEventUnit = 99;
constexpr int kErrorLogUnit = 63;
constexpr int kEventSlot = 99;
constexpr std::size_t kLineLength = 4096;
constexpr std::size_t kKeywordLength = 128;
constexpr std::size_t kChainNameWidth = 30;  // a chained name is read as (A30)
constexpr int kPresetFileSlots = 60;

// Most chained event names one event file may announce: the list is created
// for the count before the names are read, so a mistyped count must not ask
// for storage without bound.
constexpr std::int32_t kMaxChainedEvents = 100000;

// Switch presets that hold unless the event file sets them.
void apply_presets(RunState& rs) {
  EventParam& event = rs.event;
  if (rs.firstCall) {
    for (char* flag : {&rs.grdflg, &rs.ntrlflg, &rs.nudgeflg, &rs.divertflg, &rs.pafflg, &rs.iceflg,
                       &rs.icerivflg, &rs.icelakeflg, &rs.tb0flg, &rs.xmlflg, &rs.nbsflg, &rs.fewsflg,
                       &rs.netcdfoutflg})
      *flag = 'n';
    rs.resetflgOn = false;
    rs.hdrflgWord = "n   ";
    rs.spinupevents = 0;
    for (char* flag : {&event.iceflg, &event.icerivflg, &event.icelakeflg, &event.tb0flg, &event.xmlflg,
                       &event.nbsflg, &event.fewsflg, &event.netcdfoutflg})
      *flag = 'n';
  }
  rs.fliflg = 'n';
  rs.lakeflg = 'n';
  rs.flowresetflg = 'n';
  event.fliflg = 'n';
  event.lakeflg = 'n';
  INITEVENTPARAM(event);
}

// Opens the event file on unit 99 for reading. Returns false when the run
// goes on without it (only when the optimiser's error function is off).
bool open_event_file(RunState& rs) {
  const std::string& name = rs.FLN(kEventSlot);
  const std::string file(trimmed(name));

  auto without_file = [&rs](const char* stop) {
    if (rs.ddsflg <= 0) stop_run(stop);
    rs.console.line((FreeLine() << "Continuing will not calculate the error function").str());
    rs.console.pause(" program paused in rdevt");
    return false;
  };

  if (!rs.units.exists(file)) {
    rs.console.line((FreeLine() << "Attempting to open the file " << name.substr(0, 40)).str());
    rs.console.line((FreeLine() << "but it is not found (in this location)").str());
    rs.console.line((FreeLine() << "in read_evt @ 188  unit=" << std::int32_t{kEventUnit}).str());
    rs.console.line((FreeLine() << "Possibel cause: Not in proper working directory").str());
    rs.console.line("");
    return without_file(" program terminated in rdevt");
  }

  const int status = rs.units.open_read(kEventUnit, file);
  if (status != 0) {
    warn_if_folder(rs, file, file);
    const std::string message = " error opening unit 99, file name= " + fixed(name, 30);
    rs.units.write_line(kErrorLogUnit, message);
    if (rs.numa <= 0) rs.units.write_line(kResultUnit, message);
    rs.console.line((FreeLine() << "iostat= " << std::int32_t{status}).str());
    rs.console.line("");
    return without_file(" program terminated in rdevt");
  }
  return true;
}

// The chained event list that follows a ":noeventstofollow" line: the first
// record after it that is not blank is passed over, then the announced number
// of names is read, one per record.
void read_chained_events(RunState& rs) {
  const std::string where = rs.units.where(kEventUnit);

  // One free-format text item, read and discarded; blank records are skipped.
  std::string first;
  const int firstStatus = rs.units.read_line(kEventUnit, first);
  if (firstStatus != 0)
    runtime_error(where + (firstStatus < 0 ? ": end of file" : ": read error") +
                  " where the line after :noeventstofollow was expected");
  std::string discarded = blank_field(kLineLength);
  std::vector<TakenRecord> taken;  // the records the item was taken from
  const auto take = [&rs, &taken](const std::string& record) {
    taken.push_back({rs.units.where(kEventUnit), rs.units.line_number(kEventUnit), record});
  };
  take(first);
  ListReader read(first, [&rs, &take](std::string& record) {
    if (rs.units.read_line(kEventUnit, record) != 0) return false;
    take(record);
    return true;
  });
  read(discarded);
  warn_records_taken_as_name(rs, taken, rs.event.noeventstofollow,
                             read.failure_kind() != ListReader::Failure::RanOut);
  require(read, rs.units.where(kEventUnit));

  rs.noeventstofollow = rs.event.noeventstofollow;
  const std::int32_t count = rs.noeventstofollow;
  if (rs.eventNumber > 1 && count > 0) {
    rs.chainSkipped = 1;
    rs.noeventstofollow = 0;
  }
  if (rs.noeventstofollow < 1) return;

  if (count > kMaxChainedEvents) {
    rs.console.line((FreeLine() << "Error: :noeventstofollow announces " << count << "chained events").str());
    rs.console.line((FreeLine() << "Error: at most " << kMaxChainedEvents << "can be chained").str());
    stop_run("Program aborted in rdevt: too many chained events (" + where + ")");
  }
  rs.eventCount = count + 1;
  if (!rs.EVENT_FLN.allocated()) {
    if (!rs.EVENT_FLN.allocate(std::int64_t{count} + 4, blank_field(RunCommon::kFileNameLength)))
      stop_run("Warning: error with allocation of event_fln in read_evt");
  } else if (std::int64_t{count} + 1 > rs.EVENT_FLN.extent()) {
    rs.console.line((FreeLine() << "Error: :noeventstofollow announces " << count << "chained events").str());
    rs.console.line((FreeLine() << "Error: but the chained event list was made for "
                               << static_cast<std::int32_t>(rs.EVENT_FLN.extent() - 1) << "names").str());
    stop_run("Program aborted in rdevt: too many chained events (" + where + ")");
  }

  for (std::int32_t j = 2; j <= count + 1; ++j) {
    std::string record;
    const int status = rs.units.read_line(kEventUnit, record);
    if (status == 0) {
      rs.EVENT_FLN(j) = fixed(fixed(record, kChainNameWidth), RunCommon::kFileNameLength);
      warn_keyword_taken_as_name(rs, record, rs.units.where(kEventUnit), count);
    }
    if (rs.numa <= 0) rs.units.write_line(kResultUnit, fixed(rs.EVENT_FLN(j), kChainNameWidth));
    if (rs.iopt > 1) rs.units.write_line(kResultUnit, fixed(rs.EVENT_FLN(j), kChainNameWidth));
    if (rs.iopt == 2) rs.console.line((FreeLine() << j << escaped_controls(rs.EVENT_FLN(j))).str());
    if (status != 0) {
      rs.console.line((FreeLine() << "Error reading file no " << count << " in rdevt").str());
      rs.console.line((FreeLine() << "possible cause: number of files listed ").str());
      rs.console.line((FreeLine() << "in the event file is shorter").str());
      rs.console.line((FreeLine() << "than the specified " << count).str());
      rs.console.line("");
      stop_run("Program abortedin rdevt @ 460");
    }
  }
  rs.nextEventName = fixed(rs.EVENT_FLN(2).substr(6, 34), 40);
}

// A keyword that must carry a value came without one.
[[noreturn]] void parse_error(RunState& rs, const std::string& LINE) {
  const std::string first = "ERROR parsing " + rs.FLN(kEventSlot);
  const std::string second = "   in line: " + escaped_controls(LINE);
  rs.units.write_line(kLogUnit, first);
  rs.units.write_line(kLogUnit, second);
  rs.units.write_line(kLogUnit, (FreeLine() << "Error: Stopped in read_evt @ 577").str());
  rs.console.line(first);
  rs.console.line(second);
  stop_run(" Stopped in read_evt @ 577");
}

// Reads the keyword lines of the event file into the record; `names` keeps
// the lines that set the file names the run opens.
// The file's lines are warned about only when the file reads as lines
// (`shaped` false).
void read_lines(RunState& rs, FileNamesInForce& names, bool shaped) {
  std::string record;
  std::string LINE = blank_field(kLineLength);
  std::string KEYWORD = blank_field(kKeywordLength);
  std::string subString = blank_field(kLineLength);
  EventKeywordsSet keywordsSet;
  for (;;) {
    const int status = rs.units.read_line(kEventUnit, record);
    if (status < 0) break;
    if (status > 0) runtime_error(rs.units.where(kEventUnit) + ": read error in the event file");
    if (!shaped) warn_event_line_bytes(rs, record, rs.units.where(kEventUnit));
    LINE = fixed(record, kLineLength);
    DETAB(LINE);
    left_adjust(LINE);
    if (LINE[0] != ':') continue;

    SPLITLINE(LINE, KEYWORD, subString);
    TOLOWERCASE(KEYWORD);
    const int keyLen = static_cast<int>(trimmed_length(KEYWORD));
    const std::string_view keyword = trimmed(std::string_view(KEYWORD).substr(0, static_cast<std::size_t>(keyLen)));
    const std::string where = rs.units.where(kEventUnit);
    const long line = rs.units.line_number(kEventUnit);

    if (keyword == ":filetype" || keyword == ":fileversionno") continue;
    const EventKeywordRoute route = event_keyword_route(keyword);
    if (route == EventKeywordRoute::Unknown && !shaped)
      warn_keyword_joined_by_comma(rs, std::string_view(LINE).substr(0, LINE.find(' ')), where);
    StoredValue stored;
    switch (route) {
      case EventKeywordRoute::Routed:
        PARSEEVENTPARAM(rs.console, rs.event, KEYWORD, keyLen, subString, where, &stored);
        break;
      case EventKeywordRoute::ChainCount:
        PARSEEVENTPARAM(rs.console, rs.event, KEYWORD, keyLen, subString, where);
        read_chained_events(rs);
        break;
      case EventKeywordRoute::Checked:
      case EventKeywordRoute::Unknown:  // the parser stops the run
        if (PARSEEVENTPARAM(rs.console, rs.event, KEYWORD, keyLen, subString, where, &stored) < 0)
          parse_error(rs, LINE);
        break;
    }
    if (!stored.stored) continue;
    // Two lines of one switch are compared by the key of what their values
    // mean to the run: equal where the run's tests take them alike.
    if (stored.switchField != nullptr)
      stored.value = switch_meaning_key(stored.switchField, stored.value.front());
    keywordsSet.note(rs, keyword, stored.value, where, line);
    if (stored.fileName.slot != 0) names.set(stored.fileName, keyword, subString, where, line);
  }
  rs.wetflgWhere = keywordsSet.where(":wetflg");
  rs.trcflgWhere = keywordsSet.where(":trcflg");
}

}  // namespace

void READ_EVT(RunState& rs, std::string& dateText, float& rainConv, float& precipScale,
              std::array<float, 16>& SMC5, std::int32_t& rainHours, std::int32_t& flowHours) {
  (void)dateText;  // part of the interface, never used
  apply_presets(rs);
  const bool opened = open_event_file(rs);

  for (int slot = 1; slot <= kPresetFileSlots; ++slot) rs.event.INFLN(slot) = fixed("dummy", EventParam::kFileNameLength);
  rs.event.writestr = 'n';
  rs.writestrOn = false;

  if (opened) {
    // A file that does not read as lines is named first; the warnings about
    // file names that no line sets, which that explains, are left out.
    const bool shaped = warn_file_shape(rs, kEventUnit, rs.units.file_name(kEventUnit));
    FileNamesInForce names;
    read_lines(rs, names, shaped);
    if (!shaped) warn_file_names_in_force(rs, names, rs.units.file_name(kEventUnit));
  }

  COPY_EVENT_SETTINGS(rs, rainConv, precipScale, SMC5, rainHours, flowHours);
  NORMALISE_EVENT_SWITCHES(rs, precipScale);
}

}  // namespace kv
