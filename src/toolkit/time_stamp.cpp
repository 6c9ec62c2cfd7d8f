#include "toolkit/time_stamp.h"

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/header_keyword_table.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using header_keywords::keyword_is;

constexpr std::size_t kLineLength = 32768;   // work copy of a time stamp
constexpr std::size_t kFieldLength = 128;    // the text of one field
constexpr std::size_t kWordLength = 128;     // a word split off a frame line
constexpr std::size_t kRestLength = 32768;   // the rest after that word

// `text` with its leading blanks dropped and cut at its trimmed length.
std::string_view strip(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first);
  return text.substr(0, trimmed_length(text));
}

std::string where_prefix(const TimeLineContext& context) {
  return context.where.empty() ? std::string() : std::string(context.where) + ": ";
}

// A year, month, day or hour that is no integer: the lines of the log and the
// console, then the stop with the tagged message.
[[noreturn]] void invalid_time_stamp(const TimeStamp& ts, const char* tag,
                                     const TimeLineContext& context) {
  const std::string first = FreeLine() << "Invalid time stamp in an r2c file";
  const std::string second = FreeLine() << "Last valid:" << ts.year << ts.month << ts.day;
  const std::string stop = std::string("Program aborted in EF_module @ ") + tag;
  context.units.write_line(context.logUnit, first);
  context.units.write_line(context.logUnit, second);
  context.units.write_line(context.logUnit, (FreeLine() << stop).str());
  context.console.line(first);
  context.console.line(second);
  stop_run(stop);
}

// A date or hour field: read with a status; a failure stops the run.
void read_date_field(std::string_view text, std::int32_t& field, const TimeStamp& ts,
                     const char* tag, const TimeLineContext& context) {
  const std::string value = fixed(text, kFieldLength);
  ListReader read(value);
  read(field);
  if (!read.ok()) invalid_time_stamp(ts, tag, context);
}

// A minute, second or fraction, or a frame number: read without a status, so
// a failure is a run-time error.
void read_required(std::string_view text, std::int32_t& field, const char* what,
                   const TimeLineContext& context) {
  const std::string value = fixed(text, kFieldLength);
  ListReader read(value);
  read(field);
  if (!read.ok()) runtime_error(where_prefix(context) + what + ": " + read.failure());
}

}  // namespace

void INITTIMESTAMP(TimeStamp& ts) { ts = TimeStamp{}; }

void INITFRAMERECORD(FrameRecord& frame) {
  INITTIMESTAMP(frame.timeStamp);
  frame.spareInt1 = 0;
  frame.spareInt2 = 0;
  frame.spareText = blank_field(5);
}

int PARSETIMESTAMP(TimeStamp& ts, std::string_view text, const TimeLineContext& context) {
  std::string LOCALLINE = fixed(text, kLineLength);
  DETAB(LOCALLINE);
  // The text still to be read: leading blanks dropped, cut at its trimmed
  // length; each step below keeps what follows its separator.
  std::string_view rest = strip(LOCALLINE);
  const auto keep_after = [&rest](std::size_t separator) {
    rest = strip(rest.substr(separator + 1));
  };

  if (rest.find('/') != std::string_view::npos) {
    std::size_t slash = rest.find('/');
    read_date_field(rest.substr(0, slash), ts.year, ts, "1412", context);
    keep_after(slash);

    slash = rest.find('/');
    if (slash == std::string_view::npos) return 0;
    read_date_field(rest.substr(0, slash), ts.month, ts, "1434", context);
    keep_after(slash);

    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return 0;
    read_date_field(rest.substr(0, blank), ts.day, ts, "1451", context);
    keep_after(blank);
  }

  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return 0;
  read_date_field(rest.substr(0, colon), ts.hour, ts, "1472", context);
  keep_after(colon);

  if (!rest.empty()) {
    const std::size_t second_colon = rest.find(':');
    if (second_colon != std::string_view::npos) {
      read_required(rest.substr(0, second_colon), ts.minute, "time stamp minute", context);
      keep_after(second_colon);
    } else {
      read_required(rest, ts.minute, "time stamp minute", context);
      rest = {};
    }
  }

  if (!rest.empty()) {
    const std::size_t point = rest.find('.');
    if (point != std::string_view::npos) {
      read_required(rest.substr(point + 1), ts.fraction, "time stamp fraction", context);
      rest = strip(rest.substr(0, point));
    }
    read_required(rest, ts.second, "time stamp second", context);
  }
  return 1;
}

int PARSEFRAMELINE(FrameRecord& frame, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const TimeLineContext& context) {
  if (!keyword_is(KEYWORD, keyLen, ":frame")) return 0;
  std::string word(kWordLength, ' ');
  std::string rest(kRestLength, ' ');

  if (SPLITLINE(subString, word, rest) == 0) return -1;
  read_required(word, frame.frameNumber, "frame number", context);

  assign(subString, rest);
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  read_required(word, frame.frameNumber2, "second frame number", context);

  assign(subString, rest);
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  return PARSETIMESTAMP(frame.timeStamp, word, context) == 0 ? -1 : 1;
}

std::int32_t TIMESPANHOURS(const TimeStamp& /*stampA*/, const TimeStamp& /*stampB*/) { return 0; }

}  // namespace kv
