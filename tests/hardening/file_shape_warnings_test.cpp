// The example's three input files saved in a shape their readers do not
// read as lines (empty, UTF-16, CR alone as the line end), with a CR alone
// pasted inside one line, and written so that the run stops on something
// else than the cause (a parameter file without section markers or with
// semicolons between its cells, an event keyword joined to its value by a
// comma), run through the whole program: each row gives the warnings (on the
// console and in the log "fort.98", in order) and the end of the run, which
// is the one the program gave before the warnings: the same exit status,
// stop message and result file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hardening/example_files.h"
#include "hardening/small_basin.h"
#include "warning_lines.h"

namespace kv::hardening {
namespace {

using testing::warning_lines;

// What the readers leave in the result file when a reader stops.
const std::string kReadersLine = " Input files from event.evt\n";

// The warnings about the three files, without the parameter reader's own
// log lines that begin "Warning:" (about a value it checks).
std::vector<std::string> file_warnings(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : warning_lines(text))
    if (line.starts_with(" Warning: event\\") || line.starts_with(" Warning: basin\\")) lines.push_back(line);
  return lines;
}

// `text` saved as UTF-16 ("Unicode" text): a byte-order mark, CR LF line
// ends and every byte followed by a NUL.
std::string as_utf16(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (char c : with_crlf(text)) out += std::string{c, '\0'};
  return out;
}

// The first `bytes` bytes of `text` saved as UTF-16 text without a
// byte-order mark (every byte followed by a NUL).
std::function<std::string(std::string)> utf16_head(std::size_t bytes) {
  return [bytes](const std::string& text) {
    std::string out;
    for (char c : text) out += std::string{c, '\0'};
    return out.substr(0, bytes);
  };
}

// `text` with every LF as CR CR LF, as a CR LF file converted once more.
std::string with_cr_cr_lf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? "\r\r\n" : std::string(1, c);
  return out;
}

// `text` with every LF as CR alone.
std::string with_cr_alone(std::string text) {
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

// The watershed file with a terminal's escape sequence pasted into its line
// 168 (row 17 of attribute 6 Elev), after the row's first value.
std::string with_escape_in_elevations(std::string text) {
  std::size_t row = 0;
  for (int line = 1; line < 168; ++line) row = text.find('\n', row) + 1;
  return text.insert(text.find('0', row) + 1, "\x1b[2J");
}

// The watershed file with a NUL byte pasted into its line 168 (row 17 of
// attribute 6 Elev), after the row's first value.
std::string with_nul_in_elevations(std::string text) {
  std::size_t row = 0;
  for (int line = 1; line < 168; ++line) row = text.find('\n', row) + 1;
  return text.insert(text.find('0', row) + 1, 1, '\0');
}

// The parameter file without its marker lines (the lines of one word that
// begin with ":"), as a file of a layout without sections.
std::string without_marker_lines(const std::string& text) {
  std::string out;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start + 1);
    if (!line.starts_with(":") || line.find_first_of(" ,") != std::string::npos) out += line;
  }
  return out;
}

// The parameter file as a spreadsheet set to a semicolon list separator and
// a decimal comma saves it: every keyword line's cells separated by one
// semicolon, its points written as commas (unless `points` keeps them); the
// remark lines as they were.
std::string semicolon_cells(const std::string& text, bool points) {
  std::string out;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (line.starts_with(":")) {
      std::string cells;
      for (const char c : line) {
        if (c != ' ' && c != ',') {
          cells += c == '.' && !points ? ',' : c;
        } else if (cells.back() != ';') {
          cells += ';';
        }
      }
      line = cells;
    }
    out += line + "\n";
  }
  return out;
}

std::string with_semicolon_cells(const std::string& text) { return semicolon_cells(text, false); }

// The parameter file as a spreadsheet saves it with every cell in double
// quotes: each line's cells, between its commas, quoted; empty cells and
// lines as they were.
std::string quoted_cells(const std::string& text) {
  std::string out;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    std::string cells;
    for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
      comma = line.find(',', from);
      const std::string cell = line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      cells += (from > 0 ? "," : "") + (cell.empty() ? cell : "\"" + cell + "\"");
    }
    out += cells + "\n";
  }
  return out;
}

// What the result file holds at the end of the run.
enum class Result {
  Example,  // the unedited example's
  Readers,  // only the readers' line, as a reader after the event reader stops
  Empty,    // nothing, as the event reader stops
  Changed,  // a whole result that the edit changed
};

// The warnings on the example's parameter file saved with every cell quoted:
// that no line is a marker, first, and then each marker's line, section by
// section.
std::vector<std::string> quoted_marker_warnings(const std::string& par) {
  std::vector<std::string> warnings = {
      par + ": no line of it is a section marker (such as :GlobalParameters, written from column 1), so none of its "
            "lines is read; line 5 holds the marker :GlobalParameters in quotes (\":GlobalParameters\"), and a "
            "marker is read only without quotes: save the file without quotes around its cells"};
  const struct {
    const char* name;
    int start;
    int end;
  } sections[] = {
      {"GlobalParameters", 5, 42},          {"RoutingParameters", 44, 61},   {"HydrologicalParameters", 63, 84},
      {"SnowParameters", 86, 101},          {"InterceptionCapacity", 103, 116}, {"MonthlyEvap", 118, 131},
      {"OptimizationSwitches", 133, 140},   {"APILimits", 142, 146},         {"HydrologicalParLimits", 148, 179},
      {"GlobalSnowParLimits", 181, 194},    {"SnowParLimits", 196, 209},     {"RoutingParLimits", 211, 233},
      {"GlobalParLimits", 235, 251},
  };
  for (const auto& section : sections) {
    const std::string name = section.name;
    for (const auto& [line, marker] : {std::pair(section.start, ":" + name), std::pair(section.end, ":End" + name)})
      warnings.push_back(par + ":" + std::to_string(line) + ": \"" + marker + "\" is not read as the section marker " +
                         marker + " (a marker is read only without quotes, from column 1), so the :" + name +
                         " section is not read");
  }
  return warnings;
}

struct Case {
  const char* name;
  std::function<void(Files&)> edit;
  int status;
  std::string message;
  Result result;
  std::vector<std::string> warnings;
};

TEST(FileShapeWarnings, FilesThatDoNotReadAsWrittenAreNamedFirstAndTheRunEndsAsBefore) {
  const std::string evt = " Warning: event\\event.evt";
  const std::string shd = " Warning: basin\\tanager_shd.r2c";
  const std::string par = " Warning: basin\\tanager_par.csv";
  const std::string noShed = "Program aborted in read_shd_ef @ 1301";
  const std::string earlyEnd = " Stopped in read_shed_ef";
  const std::string noWater = "program aborted in read_par_parser @ 1348";
  const auto file = [](const char* name, std::function<std::string(std::string)> change) {
    return [name, change](Files& f) { f[name] = change(f[name]); };
  };
  const auto edited = [](const char* name, std::string from, std::string to) {
    return [name, from, to](Files& f) { f[name] = replaced(f[name], from, to); };
  };
  const std::string parLine = ":parfilename                  basin\\tanager_par.csv";
  const std::string sedflg = ":sedflg                       n";
  const auto nothing = [](const std::string&) { return std::string(); };
  const std::string crAlone =
      ": its lines end in CR alone, so it reads as one line; save it with LF or CR LF line ends";
  const std::string utf16 = ": holds NUL bytes, as UTF-16 text does; save it as plain text";
  const std::string markAlone = ": holds no text but a UTF-16 byte-order mark";
  const std::string templateCut =
      ": Ostrich reads a template made from this file only up to it, so the template lines below it are found in no "
      "template file and the model reads a file cut there";
  const std::string crCrLf = ": its lines end in CR CR LF, as a file converted twice does; save it with one line end";
  const std::string lineBreak = ", is read as part of this line; put a line break in its place";
  const std::string semicolons =
      " is followed by a semicolon: the cells of this file are separated by semicolons, as a spreadsheet set to a "
      "semicolon list separator saves them, and a keyword is read apart from its values only at a comma or blank; "
      "save the file with commas or blanks between its cells";
  const std::string noMarker =
      ": no line of it is a section marker (such as :GlobalParameters, written from column 1), so none of its "
      "lines is read; check that :parfilename in the event file names the parameter file, and that the file is "
      "written in sections";

  const std::vector<Case> cases = {
      // A file that does not read as lines: named once, first, and the
      // warnings that this explains ("sets no :parfilename", ":EndHeader
      // not found") are left out.
      {"event file saved as UTF-16", file(kEvent, as_utf16), 1, noShed, Result::Readers, {evt + utf16}},
      {"event file with CR alone", file(kEvent, with_cr_alone), 1, noShed, Result::Readers, {evt + crAlone}},
      {"empty event file", file(kEvent, nothing), 1, noShed, Result::Readers, {evt + ": is empty"}},
      {"watershed file saved as UTF-16", file(kShed, as_utf16), 1,
       "Fatal error: program aborted in read_par_parser @ 599", Result::Readers, {shd + utf16}},
      {"watershed file with CR alone", file(kShed, with_cr_alone), 1, earlyEnd, Result::Readers, {shd + crAlone}},
      {"empty watershed file", file(kShed, nothing), 1, earlyEnd, Result::Readers, {shd + ": is empty"}},
      {"parameter file saved as UTF-16", file(kPar, as_utf16), 1, noWater, Result::Readers, {par + utf16}},
      // A file of a UTF-16 byte-order mark alone holds no text, and no NUL
      // byte either; the watershed reader meets its end otherwise than that
      // of an empty file.
      {"event file of a byte-order mark alone", file(kEvent, [](auto) { return std::string("\xFF\xFE"); }), 1,
       noShed, Result::Readers, {evt + markAlone}},
      {"watershed file of a byte-order mark alone", file(kShed, [](auto) { return std::string("\xFE\xFF"); }), 2,
       "basin\\tanager_shd.r2c:2: end of file", Result::Readers, {shd + markAlone}},
      {"parameter file of a byte-order mark alone", file(kPar, [](auto) { return std::string("\xFF\xFE"); }), 1,
       noWater, Result::Readers, {par + markAlone}},
      // NUL bytes in most of the odd places make UTF-16 text from 32 bytes
      // on; in fewer bytes they are bytes of their lines (line 1 is a remark).
      {"event file: its first 32 bytes as UTF-16 text", file(kEvent, utf16_head(32)), 1, noShed, Result::Readers,
       {evt + utf16}},
      {"event file: its first 31 bytes as UTF-16 text", file(kEvent, utf16_head(31)), 1, noShed, Result::Readers,
       {evt + ":2: a NUL byte in column 1 and 13 more are read as characters of this line; delete them",
        evt + " sets no :basinfilename, so the watershed file name stays dummy",
        evt + " sets no :parfilename, so the parameter file name stays dummy"}},
      {"parameter file with CR alone", file(kPar, with_cr_alone), 1, noWater, Result::Readers, {par + crAlone}},
      // The file is one line, and its first word, which runs on to the next
      // blank, is no keyword joined by a comma: the shape explains the stop.
      {"event file with CR alone that begins with :snwflg,y",
       [](Files& f) { f[kEvent] = with_cr_alone(":snwflg,y\n" + f[kEvent]); }, 1,
       "Program aborted in EF_module @ 2763", Result::Empty, {evt + crAlone}},
      {"CR alone and a CR LF at the end", file(kPar, [](std::string t) { return with_cr_alone(t) + "\r\n"; }), 1,
       noWater, Result::Readers,
       {par + ": most of its lines end in CR alone, so they run together with the lines before them; save it with "
              "LF or CR LF line ends"}},

      // Lines that end in CR CR LF, as a CR LF file converted once more: named
      // once, first, and the warnings about its lines left out; a few such
      // line ends in a CR LF file, where the line reads as it would without
      // the CR, say nothing.
      {"event file with CR CR LF", file(kEvent, with_cr_cr_lf), 2,
       "event\\event.evt:4: bad integer \"2021\\r\" for item 1", Result::Empty, {evt + crCrLf}},
      {"watershed file with CR CR LF", file(kShed, with_cr_cr_lf), 2,
       "basin\\tanager_shd.r2c:18: bad integer \"17\\r\" for item 1", Result::Readers, {shd + crCrLf}},
      {"parameter file with CR CR LF", file(kPar, with_cr_cr_lf), 2,
       "basin\\tanager_par.csv:7: bad integer \"0\\r\" for item 2", Result::Readers, {par + crCrLf}},
      {"a CR CR LF after a switch and a remark in a CR LF event file",
       [](Files& f) {
         f[kEvent] = replaced(replaced(with_crlf(f[kEvent]), "y\r\n", "y\r\r\n"), "event\r\n", "event\r\r\n");
       },
       0, "", Result::Example, {}},

      // A NUL byte inside a file of lines is no UTF-16 text: named at its
      // line, where the run reads the line, and the line's own warnings stay.
      // In the parameter file also in a remark or blank line above its last
      // keyword or marker line; the first that a template made from the file
      // keeps (on no line that a template line replaces, as the :pwr line)
      // with what Ostrich then does. (:pwr 0.0 is out of range, and the range
      // check waits for Enter.)
      {"parameter file: a NUL byte in a value",
       edited(kPar, "2.2         2.6", std::string("2.\0" "2         2.6", 16)), 2,
       "end of file on standard input while waiting for Enter at the prompt \"paused, type [enter] to continue\"",
       Result::Readers,
       {par + ":48: a NUL byte in column 26 is read as a character of this line; delete it; value 1 of :pwr is not a "
              "number: 2.\\x002; river classes 1 to 3 keep their earlier values"}},
      {"parameter file: a NUL byte after a marker",
       edited(kPar, ":EndGlobalParameters\n", std::string(":EndGlobalParameters\0\0\n", 23)), 0, "", Result::Example,
       {par + ":42: a NUL byte in column 21 and 1 more are read as characters of this line; delete them: Ostrich "
              "reads a template made from this file only up to the first, so the template lines below it are found "
              "in no template file and the model reads a file cut there"}},
      {"parameter file: a NUL byte in a class name",
       edited(kPar, "conifer     crops", std::string("conifer     cro\0ps", 18)), 0, "", Result::Changed,
       {par + ":65: a NUL byte in column 39 is read as a character of this line; delete it" + templateCut}},
      {"parameter file: a NUL byte in a remark",
       edited(kPar, "# Land-cover classes", std::string("# Land-cover \0classes", 21)), 0, "", Result::Example,
       {par + ":2: a NUL byte in column 14 is read as a character of this line; delete it" + templateCut}},
      {"parameter file: a NUL byte in a remark below the last marker",
       [](Files& f) { f[kPar] += std::string("# end of the limits \0\n", 22); }, 0, "", Result::Example, {}},
      {"event: a NUL byte before a keyword", edited(kEvent, sedflg + "\n", std::string("\0", 1) + sedflg + "\n"), 0,
       "", Result::Example, {evt + ":12: a NUL byte in column 1 is read as a character of this line; delete it"}},
      {"event: a NUL byte in a remark", edited(kEvent, "# Tanager", std::string("# Tan\0ager", 11)), 0, "",
       Result::Example, {}},
      {"watershed: a NUL byte in a header line", edited(kShed, "UTM\n", std::string("UTM\0\n", 5)), 0, "",
       Result::Example, {shd + ":17: a NUL byte in column 29 is read as a character of this line; delete it"}},
      {"watershed: a NUL byte in a row", file(kShed, with_nul_in_elevations), 0, "", Result::Example,
       {shd + ":168: a NUL byte in column 10 is read as a character of this line; delete it",
        shd + ":168: row 17 of attribute 6 Elev holds a value that is not a number: 0\\x00; the rest of the row "
              "stays unset"}},

      // A CR alone pasted inside a line: named at the line, with the column
      // of the CR and what it hides, where that changes what is read; a
      // control byte that a warning quotes is escaped.
      {"event: a CR alone hides :parfilename", edited(kEvent, "tanager_shd.r2c\n", "tanager_shd.r2c\r"), 1, noShed,
       Result::Readers,
       {evt + ":62: a CR alone in column 52 is not read as a line end: what follows it, :parfilename ..." + lineBreak,
        evt + " sets no :parfilename, so the parameter file name stays dummy"}},
      {"event: a CR alone in a number", edited(kEvent, "2021\n:month", "2021\r# April\n:month"), 2,
       "event\\event.evt:4: bad integer \"2021\\r#\" for item 1", Result::Empty,
       {evt + ":4: a CR alone in column 35 is not read as a line end: what follows it, # ..." + lineBreak}},
      {"event: a CR alone after a switch, before a remark", edited(kEvent, sedflg + "\n", sedflg + "\r# sediment\n"),
       0, "", Result::Example, {}},
      {"event: a CR at the end of the file", [](Files& f) { f[kEvent] += "\r"; }, 0, "", Result::Example, {}},
      {"event: a tab in a line taken as a chained name",
       edited(kEvent, parLine + "\n", ":noeventstofollow 0\n:sedflg\tn\n" + parLine + "\n"), 0, "", Result::Example,
       {evt + ":64: this line is taken as a chained event name after :noeventstofollow 0 and not read as a "
              "keyword: :sedflg\\tn"}},
      {"watershed: a CR alone hides :Zone", edited(kShed, "UTM\n:Zone", "UTM\r:Zone"), 0, "", Result::Example,
       {shd + ":17: a CR alone in column 29 is not read as a line end: what follows it, :Zone ..." + lineBreak}},
      {"watershed: a CR alone between remarks", edited(kShed, "---\n# Tanager", "---\r# Tanager"), 0, "",
       Result::Example, {}},
      {"watershed: an escape sequence in a row", file(kShed, with_escape_in_elevations), 0, "", Result::Example,
       {shd + ":168: row 17 of attribute 6 Elev holds a value that is not a number: 0\\x1b[2J; the rest of the row "
              "stays unset"}},
      {"parameter file: a CR alone hides :pwrhgh", edited(kPar, "0.5\n:pwrhgh", "0.5\r:pwrhgh"), 0, "",
       Result::Changed,
       {par + ":216: a CR alone in column 51 is not read as a line end: what follows it, :pwrhgh ..." + lineBreak +
        "; value 3 of :pwrlow is not a number: 0.5\\r:pwrhgh; river class 3 keeps its earlier value"}},
      {"parameter file: a CR alone hides :a5dlt", edited(kPar, ":APILimits\n", ":APILimits\r"), 0, "",
       Result::Changed,
       {par + ":142: a CR alone in column 11 is not read as a line end: what follows it, :a5dlt ..." + lineBreak}},
      {"parameter file: a CR alone in a value read without status", edited(kPar, "0.985\n", "0.985\r:a6, 900.0\n"),
       2, "basin\\tanager_par.csv:13: bad real number \"0.985\\r:a6\" for item 2", Result::Readers,
       {par + ":13: a CR alone in column 29 is not read as a line end: what follows it, :a6, ..." + lineBreak}},
      {"parameter file: a CR alone between remarks", edited(kPar, "\n# River", "\r# River"), 0, "", Result::Example,
       {}},

      // Stops that blame something else.
      {"an event keyword joined to its value by a comma",
       edited(kEvent, parLine, ":parfilename,basin\\tanager_par.csv"), 1, "Program aborted in EF_module @ 2763",
       Result::Empty,
       {evt + ":63: :parfilename,basin\\tanager_par.csv is not read as the keyword :parfilename: a comma joins it to "
              "its value, and the event file separates a keyword from its value by a blank (:parfilename "
              "basin\\tanager_par.csv)"}},
      {":parfilename names the watershed file", edited(kEvent, "tanager_par.csv", "tanager_shd.r2c"), 1, noWater,
       Result::Readers, {" Warning: basin\\tanager_shd.r2c" + noMarker}},
      {"a parameter file without sections", file(kPar, without_marker_lines), 1, noWater, Result::Readers,
       {par + noMarker}},
      // Every cell quoted: the quotes are named first, in place of the advice
      // about :parfilename, and each marker is shown as the file writes it.
      {"a parameter file saved with every cell quoted", file(kPar, quoted_cells), 1, noWater, Result::Readers,
       quoted_marker_warnings(par)},
      {"a parameter file saved with semicolons and decimal commas", file(kPar, with_semicolon_cells), 2,
       "basin\\tanager_par.csv:7: end of record at item 2", Result::Readers,
       {par + ":6: the keyword :iopt" + semicolons +
        "; its numbers are written with decimal commas (-999,0 on line 9): write them with decimal points first, "
        "since commas in place of the semicolons would split them"}},
      {"a parameter file saved with semicolons and :iopt;0,",
       [](Files& f) { f[kPar] = replaced(semicolon_cells(f[kPar], true), ":iopt;0\n", ":iopt;0,\n"); }, 2,
       "basin\\tanager_par.csv:7: end of record at item 2", Result::Readers,
       {par + ":6: the keyword :iopt" + semicolons}},

      // A folder where a file is named: named before the messages of the
      // refused opening, which give only a status.
      {"event file is a folder", [](Files& f) { f[kEvent] = kFolder; }, 1, " program terminated in rdevt",
       Result::Changed, {evt + ": is a folder, not a file"}},
      {"watershed file is a folder", [](Files& f) { f[kShed] = kFolder; }, 1, "program aborted in read_shed_ef @ 130",
       Result::Changed, {shd + ": is a folder, not a file"}},
      {"parameter file is a folder", [](Files& f) { f[kPar] = kFolder; }, 1,
       " Program aborted in read_par_parser @ 289", Result::Readers, {par + ": is a folder, not a file"}},

      {"a semicolon in a remark and after the values",
       [](Files& f) {
         f[kPar] = replaced(f[kPar], "0.985\n", "0.985 ; from the 2019 calibration\n");
         f[kPar] = replaced(f[kPar], "# River", "# River; IAK");
       },
       0, "", Result::Example, {}},
  };

  const RunEnd example = run_files(example_files());
  ASSERT_EQ(example.result, example_result());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = example_files();
    c.edit(files);
    const RunEnd end = run_files(files);
    EXPECT_EQ(end.status, c.status) << end.message;
    EXPECT_EQ(end.message, c.message);
    switch (c.result) {
      case Result::Example:
        EXPECT_EQ(end.result, example.result);
        break;
      case Result::Readers:
        EXPECT_EQ(end.result, kReadersLine);
        break;
      case Result::Empty:
        EXPECT_EQ(end.result, "");
        break;
      case Result::Changed:
        EXPECT_NE(end.result, example.result);
        break;
    }
    // The warnings about the input files; those about the result file that
    // follow from what a lost line leaves (a limit at its preset below the
    // other) have tables of their own.
    EXPECT_EQ(file_warnings(end.console), c.warnings);
    EXPECT_EQ(file_warnings(end.log), c.warnings);
  }
}

}  // namespace
}  // namespace kv::hardening
