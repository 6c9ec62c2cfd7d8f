// The example's event and watershed files, spoilt in memory as hands and GIS
// tools spoil them, run through the whole program: each row gives the
// warnings the readers add (on the console and in the log "fort.98") and the
// end of the run, which is the one the program gave before the warnings: the
// same exit status, stop message and result file.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "hardening/example_files.h"
#include "hardening/small_basin.h"
#include "warning_lines.h"

namespace kv::hardening {
namespace {

using testing::warning_lines;

// What the readers leave in the result file when a later reader stops.
const std::string kReadersLine = " Input files from event.evt\n";

// The first `count` lines of `text`, the last of them without its line end
// (as an interrupted copy leaves a file), and then `part` characters of the
// next line.
std::string first_lines(const std::string& text, int count, std::size_t part = 0) {
  // Each pass moves `end` just past the next line end. With text "a\nb\nc\n" and count 2, `end`
  // becomes 2 and then 4. With part 0 the result is "a\nb"; with part 1 it is "a\nb\nc".
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  // `end - 1` drops the line end that the loop stepped past, so the last kept line ends without
  // one.
  if (part == 0) return text.substr(0, end - 1);
  return text.substr(0, end) + text.substr(end, part);
}

// Line `number` of `text` (from 1) edited by `change`.
std::string line_edited(const std::string& text, int number, const std::function<std::string(std::string)>& change) {
  // `start` ends at the first character of line `number`, after `number - 1` line ends.
  std::size_t start = 0;
  for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  // `change` sees the line without its line end. The tail from `end` keeps that line end, so the
  // edit cannot join the line to the next one unless `change` returns text that does so.
  return text.substr(0, start) + change(text.substr(start, end - start)) + text.substr(end);
}

// `text` with `line` inserted as its line `number` (from 1).
std::string line_inserted(const std::string& text, int number, const std::string& line) {
  // The new line is put in front of the old line `number` inside a single edit. It becomes line
  // `number`, and everything below it moves down by one.
  return line_edited(text, number, [&line](std::string l) { return line + "\n" + l; });
}

// `text` without its lines `first` to `last` (from 1).
std::string without_lines(const std::string& text, int first, int last) {
  // `start` is the first character of line `first`.
  std::size_t start = 0;
  for (int i = 1; i < first; ++i) start = text.find('\n', start) + 1;
  std::size_t end = start;
  // `end` moves past the line end of each line from `first` to `last`, so the cut takes those line
  // ends with it and leaves no blank line.
  for (int i = first; i <= last; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, start) + text.substr(end);
}

// The example's watershed file has 66 header lines, then 18 attribute blocks
// of 17 rows, a row a line.
constexpr int kHeaderLines = 66;
// Every attribute block has one row per line of the example grid.
constexpr int kRows = 17;
// Gives the file line of a row in the unedited layout. For example, row_line(15, 17) = 66 + 14 *
// 17 + 17 = 321, and row_line(6, 17) = 168; these are the line numbers the expected warnings name.
// The result is only right while the 66 header lines are unchanged.
int row_line(int attribute, int row) { return kHeaderLines + (attribute - 1) * kRows + row; }

// A row line without its last value.
std::string without_last_value(std::string line) {
  // Trailing blanks are trimmed first, so that the last blank found next is the one in front of
  // the last value.
  line.erase(line.find_last_not_of(' ') + 1);
  // The kept part ends at that blank. On a line with no blank at all, `find_last_of` gives npos,
  // npos + 1 wraps to 0, and the result is empty.
  return line.substr(0, line.find_last_of(' ') + 1);
}

// Each row of the example's watershed file written as a GIS tool wraps it:
// `width` values a line, the row ending at a line end.
std::string rows_wrapped(const std::string& text, int width = 10) {
  // Finds the first character after the 66 header lines; the header is copied unchanged.
  std::size_t start = 0;
  for (int i = 0; i < kHeaderLines; ++i) start = text.find('\n', start) + 1;
  std::string out = text.substr(0, start);
  // Only lines that end in a line end are rewritten, and each one is handled as a single row.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    // Reading values with `>>` drops the original spacing, so every value comes out separated by
    // one blank.
    std::istringstream row(text.substr(start, end - start));
    int count = 0;
    for (std::string value; row >> value; ++count)
      out += (count == 0 ? "" : count % width == 0 ? "\n" : " ") + value;
    // A blank line has no values and stays as an empty line.
    out += '\n';
  }
  return out;
}

// A remark line before the rows of every attribute of the example's
// watershed file, from `remark(attribute)`.
std::string remarks_before_blocks(const std::string& text, const std::function<std::string(int)>& remark) {
  std::string out = text;
  // The loop runs from attribute 18 down to 1 so that each insertion only shifts lines below the
  // blocks still to be edited. This keeps `row_line` right for every earlier attribute.
  for (int attribute = 18; attribute >= 1; --attribute)
    out = line_edited(out, row_line(attribute, 1), [&](std::string l) { return remark(attribute) + "\n" + l; });
  return out;
}

// One row of the table: how the files are spoilt and how the run must end.
struct Case {
  // Shown by SCOPED_TRACE when an expectation of the row fails.
  const char* name;
  // Changes the in-memory files in place before the run.
  std::function<void(Files&)> edit;
  // The exit status expected from the run; the rows use 0, 1 and 2.
  int status;
  // The expected stop message; it is empty when the run finishes.
  std::string message;
  bool exampleResult;  // else the result file holds only the readers' line
  // The expected warning lines, in order. They are checked alike against the console and against
  // the log.
  std::vector<std::string> warnings;
};

TEST(ReaderWarnings, SpoiltEventAndWatershedFilesAreNamedAndTheRunEndsAsBefore) {
  // Prefix of the watershed-file warnings; a line number such as ":168" or a message follows it
  // directly.
  const std::string shd = " Warning: basin\\tanager_shd.r2c";
  // Prefix of the event-file warnings that carry a line number; the number is appended right after
  // the colon, as in evt + "62: ...".
  const std::string evt = " Warning: event\\event.evt:";
  // Prefix of the event-file warnings that name no line.
  const std::string evtFile = " Warning: event\\event.evt";
  const std::string iakStop = "Program aborted in read_par_parser: grid 1 has river class (iak) 0 outside 1 to "
                              "numriverclasses = 3";
  const std::string noShed = "Program aborted in read_shd_ef @ 1301";
  const std::string debugStop = "Program aborted in read_shd_ef @ 244";
  const std::string noGrid = "Error in basin\\tanager_shd.r2c: the grid needs :xcount and :ycount of at least 1, "
                             "found xcount 0 and ycount 0";
  // A line of plain text, neither a keyword nor a remark, to put into the header.
  static constexpr const char* mapNote = "Tanager classes from the 2019 land-cover map";
  // Turns a string edit into a `Case::edit` that rewrites only the watershed file.
  const auto shed = [](std::function<std::string(std::string)> change) {
    // The edit is captured by value, because the lambda outlives this call inside the table.
    return [change](Files& f) { f[kShed] = change(f[kShed]); };
  };
  // The same for the event file.
  const auto event = [](std::function<std::string(std::string)> change) {
    return [change](Files& f) { f[kEvent] = change(f[kEvent]); };
  };
  // The event file with `lines` in place of its line ":snwflg y".
  const auto after_snwflg = [&](const std::string& lines) {
    // The pattern holds the example's exact padding, so it matches only the unedited ":snwflg"
    // line.
    return event([lines](std::string t) { return replaced(t, ":snwflg                       y\n", lines); });
  };
  // The `count` and the line that is taken are appended to this text by the cases built in the
  // loop further down.
  const std::string taken = ": this line is taken as a chained event name after :noeventstofollow ";
  const std::string basinLine = ":basinfilename                basin\\tanager_shd.r2c";
  const std::string openQuote = ": this line is taken as part of a chained event name after :noeventstofollow 0: the "
                                "quote that opens it on line 64 closes only on line 67; the line is not read as a "
                                "keyword: ";
  // 18 characters of folder and stem, 39 "x" and ".csv" make 61, one more than a name keeps.
  const std::string par61 = "basin\\tanager_par_" + std::string(39, 'x') + ".csv";  // 61 characters
  // 18 + 38 + 4 = 60 characters, exactly what a name keeps.
  const std::string shed60 = "basin\\tanager_shd_" + std::string(38, 'x') + ".r2c";  // 60 characters
  // These checks guard the arithmetic above, because the 60 and 61 character rows depend on it.
  ASSERT_EQ(par61.size(), 61u);
  ASSERT_EQ(shed60.size(), 60u);
  // The name of a file inside its folder as the in-memory file system holds it.
  const auto inside = [](std::string name) { return name.replace(name.find('\\'), 1, "/"); };

  // Every row ends one of three ways: with status 0 and the example's result file, or with status
  // 1 or 2, a stop message and only the readers' line in the result file.
  std::vector<Case> cases = {
      {"unedited example", [](Files&) {}, 0, "", true, {}},

      // A cut watershed file: the rows the file no longer holds stay unset.
      {"cut at a block start", shed([](std::string t) { return first_lines(t, row_line(15, kRows)); }), 0, "", true,
       {shd + " ends at line 321, in the rows of attribute 16 wetland: 0 of 17 rows read; the rest stay unset"}},
      {"cut inside a row", shed([](std::string t) { return first_lines(t, row_line(5, 2), 57); }), 1, iakStop,
       false,
       {shd + " ends at line 137, in the rows of attribute 5 ChnlSlope: 2 of 17 rows read, row 3 in part; the "
              "rest stay unset"}},
      {"cut inside the IAK rows", shed([](std::string t) { return first_lines(t, row_line(8, 5), 100); }), 1,
       "Program aborted in read_par_parser: grid 64 has river class (iak) 0 outside 1 to numriverclasses = 3",
       false,
       {shd + " ends at line 191, in the rows of attribute 8 IAK: 5 of 17 rows read, row 6 in part; the rest "
              "stay unset"}},
      {"bad value in a row", shed([](std::string t) {
         // Digits 0 in the last row of attribute 6 (Elev) become "x", which makes that row's
         // values non-numeric from there on.
         return line_edited(t, row_line(6, kRows), [](std::string l) { return replaced(l, "0", "x"); });
       }),
       0, "", true,
       {shd + ":168: row 17 of attribute 6 Elev holds a value that is not a number: x; the rest of the row stays "
              "unset"}},
      {"number beyond the real range, then slashes in two rows", shed([](std::string t) {
         // 1e39 lies above the largest single-precision value, about 3.4e38, and the expected
         // warning calls it beyond the real range.
         t = line_edited(t, row_line(6, kRows), [](std::string l) { return replaced(l, "0", "1e39"); });
         // The two slash rows come after the first fault, so the expected warning only counts them
         // ("2 further rows") and does not name them.
         t = line_edited(t, row_line(9, 16), [](std::string l) { return replaced(l, "0", "/"); });
         return line_edited(t, row_line(9, kRows), [](std::string l) { return replaced(l, "0", "/"); });
       }),
       0, "", true,
       {shd + ":168: row 17 of attribute 6 Elev holds a number beyond the real range: 1e39; the rest of the row "
              "stays unset; 2 further rows are cut short"}},

      // A short or long row: the numbers its last line holds beyond its
      // values are passed over.
      {"row one value short", shed([](std::string t) {
         return line_edited(t, row_line(1, 4), without_last_value);
       }),
       1, "Program aborted in read_par_parser: grid 15 has river class (iak) 0 outside 1 to numriverclasses = 3",
       false,
       {shd + ":70: row 4 of attribute 1 Rank runs on to line 71 for its last value and passes over the other 21 "
              "numbers there; a row one value short takes the first value of the next line, and the rows after it "
              "are read a line late",
        shd + " ends at line 372, in the rows of attribute 18 impervious: 16 of 17 rows read; the rest stay "
              "unset"}},
      {"row one value too many", shed([](std::string t) {
         return line_edited(t, row_line(1, 4), [](std::string l) { return l + "        7"; });
       }),
       0, "", true,
       {shd + ":70: row 4 of attribute 1 Rank passes over 1 number after its 22 values on this line: a row takes "
              "22 values, and what its line holds beyond them is not read"}},
      {"rows with remarks, commas and blanks after their values", shed([](std::string t) {
         t = line_edited(t, row_line(1, 1), [](std::string l) { return l + " # top row 1"; });
         t = line_edited(t, row_line(3, 5), [](std::string l) { return l + " / 12 13"; });
         t = line_edited(t, row_line(8, 9), [](std::string l) { return l + ",,,,"; });
         return line_edited(t, row_line(18, kRows), [](std::string l) { return l + " \t "; });
       }),
       0, "", true, {}},
      {"rows wrapped over two lines", shed([](std::string t) { return rows_wrapped(t, 11); }), 0, "", true, {}},
      {"rows wrapped over three lines", shed([](std::string t) { return rows_wrapped(t); }), 0, "", true, {}},
      {"a row one value short among wrapped rows", shed([](std::string t) {
         return rows_wrapped(line_edited(t, row_line(2, 3), without_last_value));
       }),
       1, iakStop, false,
       {shd + ":124: row 3 of attribute 2 Next runs on to line 127 for its last value and passes over the other 9 "
              "numbers there; a row one value short takes the first value of the next line, and the rows after it "
              "are read a line late",
        shd + " ends at line 984, in the rows of attribute 18 impervious: 16 of 17 rows read, row 17 in part; "
              "the rest stay unset"}},
      {"bad values in two rows", shed([](std::string t) {
         t = line_edited(t, row_line(6, 3), [](std::string l) { return replaced(l, "0", "x"); });
         // "2-" is a value that does not parse as a number, so row 9 is cut short there.
         return line_edited(t, row_line(6, 9), [](std::string l) { return replaced(l, " 2", " 2-"); });
       }),
       0, "", true,
       {shd + ":154: row 3 of attribute 6 Elev holds a value that is not a number: x; the rest of the row stays "
              "unset; 1 further row is cut short"}},
      // NUL bytes after the values of three rows: named at the first line,
      // with how many further lines hold one; the values read as they are.
      {"NUL bytes after the values of three rows", shed([](std::string t) {
         for (const int row : {3, 9, 10})
           t = line_edited(t, row_line(6, row), [](std::string l) { return l + std::string(" \0\0", 3); });
         return t;
       }),
       0, "", true,
       {shd + ":154: a NUL byte in column 221 and 1 more are read as characters of this line; delete them; 2 "
              "further lines of the rows hold NUL bytes"}},
      {"slash in a row", shed([](std::string t) {
         return line_edited(t, row_line(12, 2), [](std::string l) { return replaced(l, " 1", " /1"); });
       }),
       0, "", true, {shd + ":255: row 2 of attribute 12 GridArea ends at a slash; the rest of the row stays unset"}},
      {"ends in blank lines before its last row", shed([](std::string t) { return first_lines(t, 371) + "\n\n\n"; }),
       0, "", true,
       {shd + " ends at line 373, in the rows of attribute 18 impervious: 16 of 17 rows read; the rest stay "
              "unset"}},

      // Attribute lines out of order: the attributes take their places from
      // the order of the lines.
      {"attribute lines swapped", shed([](std::string t) {
         // The name lines of attributes 8 and 9 are swapped. IAK then takes the eighth place's
         // data no more, so the grids keep river class 0 and the run stops with iakStop.
         return replaced(t, ":AttributeName 8 IAK\n:AttributeName 9 IntSlope\n",
                         ":AttributeName 9 IntSlope\n:AttributeName 8 IAK\n");
       }),
       1, iakStop, false,
       {shd + ":39: :AttributeName 8 IAK follows :AttributeName 9: attributes take their places from the order of "
              "these lines, not from their numbers"}},
      {"attribute lines swapped in two places", shed([](std::string t) {
         // After two swaps, the warning still names only the first line out of order.
         t = replaced(t, ":AttributeName 8 IAK\n:AttributeName 9 IntSlope\n",
                      ":AttributeName 9 IntSlope\n:AttributeName 8 IAK\n");
         return replaced(t, ":AttributeName 10 Chnl\n:AttributeName 11 Reach\n",
                         ":AttributeName 11 Reach\n:AttributeName 10 Chnl\n");
       }),
       1, iakStop, false,
       {shd + ":39: :AttributeName 8 IAK follows :AttributeName 9: attributes take their places from the order of "
              "these lines, not from their numbers"}},
      {"attribute line repeated", shed([](std::string t) {
         // A repeated name line gives the header 19 attributes. The rows then run out at attribute
         // 19, with 0 of its 17 rows read.
         return replaced(t, ":AttributeName 8 IAK\n", ":AttributeName 8 IAK\n:AttributeName 8 IAK\n");
       }),
       1, iakStop, false,
       {shd + ":39: :AttributeName 8 IAK follows :AttributeName 8: attributes take their places from the order of "
              "these lines, not from their numbers",
        shd + " ends at line 373, in the rows of attribute 19 impervious: 0 of 17 rows read; the rest stay "
              "unset"}},
      {"attribute taken out with its rows", shed([](std::string t) {
         // The rows are cut first, while the header still has the 66 lines that `row_line` counts
         // on. Cutting the header lines first would shift every row up by two.
         t = without_lines(t, row_line(9, 1), row_line(9, kRows));
         // Taking out the IntSlope name and units lines leaves a consistent file, so no warning is
         // expected.
         return replaced(t, ":AttributeName 9 IntSlope\n:AttributeUnits 9 m/m\n", "");
       }),
       0, "", true, {}},
      {"attribute numbers from 0", shed([](std::string t) {
         // Runs from 1 up to 18. The blank after the number keeps ":AttributeName 1 " from
         // matching 10 to 18, and each line ends up numbered one lower, from 0 to 17.
         for (int i = 1; i <= 18; ++i)
           t = replaced(t, ":AttributeName " + std::to_string(i) + " ",
                        ":AttributeName  " + std::to_string(i - 1) + " ");
         return t;
       }),
       0, "", true, {}},

      // Remark lines before the attribute rows.
      {"remark line after :EndHeader only",
       shed([](std::string t) { return replaced(t, ":EndHeader\n", ":EndHeader\n# rank grid\n"); }),
       1, "Program aborted in read_par_parser: grid 64 has river class (iak) 0 outside 1 to numriverclasses = 3",
       false,
       {shd + ":85: the line after the header (line 67) is a remark, so the first line of every attribute's rows is "
              "taken as its remark; this line, taken as the remark of attribute 2 Next, holds values, and every "
              "attribute without a remark line loses a row the same way",
        shd + " ends at line 373, in the rows of attribute 18 impervious: 0 of 17 rows read; the rest stay unset"}},
      {"text remarks before every attribute's rows, indented or not", shed([](std::string t) {
         // Three remark forms are mixed. Attribute 4 gets "Attribute 4" with no "#", attribute 5
         // gets "\t#5", and attribute 6 gets "   # block 6", indented.
         return remarks_before_blocks(t, [](int attribute) {
           const std::string number = std::to_string(attribute);
           return attribute == 1 ? "# rank" : attribute % 3 == 0 ? "   # block " + number
                                            : attribute % 3 == 1 ? "Attribute " + number : "\t#" + number;
         });
       }),
       0, "", true, {}},
      {"remarks of each attribute's number and name", shed([](std::string t) {
         // Block names in file order, indexed by attribute - 1.
         const std::vector<std::string> names = {"Rank", "Next", "DA", "Bankfull", "ChnlSlope", "Elev",
                                                 "ChnlLength", "IAK", "IntSlope", "Chnl", "Reach", "GridArea",
                                                 "conifer", "crops", "grassland", "wetland", "water", "impervious"};
         return remarks_before_blocks(t, [&names](int attribute) {
           const std::string remark = std::to_string(attribute) + " " + names[attribute - 1];
           // These remarks start with the attribute number, like a row of values. Attribute 2's
           // remark also carries a trailing "#" part. No warning is expected.
           return attribute == 1 ? "# " + remark : attribute == 2 ? remark + " # from the GIS" : remark;
         });
       }),
       0, "", true, {}},
      {"remark layout cut before the last attribute's rows", shed([](std::string t) {
         return first_lines(remarks_before_blocks(t, [](int) { return "#"; }), row_line(17, kRows) + 16);
       }),
       2, "basin\\tanager_shd.r2c:372: end of file", false, {}},
      {"remark layout cut in the last attribute's rows", shed([](std::string t) {
         // row_line(18, 3) + 18 = 358 + 18 = 376, which is row 3 of attribute 18 once 18 remark
         // lines stand above it. This matches the "3 of 17 rows read" in the warning.
         return first_lines(remarks_before_blocks(t, [](int) { return "#"; }), row_line(18, 3) + 18);
       }),
       0, "", true,
       {shd + " ends at line 376, in the rows of attribute 18 impervious: 3 of 17 rows read; the rest stay unset"}},

      // The river-class stop and the causes it does not name.
      {"IAK written IAK_1", shed([](std::string t) { return replaced(t, "8 IAK\n", "8 IAK_1\n"); }), 1, iakStop,
       false,
       {shd + ": the header has no attribute named IAK, so every grid keeps river class 0; attribute 8 is named "
              "IAK_1"}},
      {"IAK line missing", shed([](std::string t) { return replaced(t, ":AttributeName 8 IAK\n", ""); }), 1,
       iakStop, false,
       {shd + ": the header has no attribute named IAK, so every grid keeps river class 0; the attributes before "
              "the class fractions are named Rank, Next, DA, Bankfull, ChnlSlope, Elev, ChnlLength, IntSlope, "
              "Chnl, Reach, GridArea"}},
      {"no :EndHeader", shed([](std::string t) { return replaced(t, ":EndHeader\n", ""); }), 1, iakStop, false,
       {shd + ":66: the end of the header (:EndHeader) was not found; the header ends at this line, which is "
              "neither a keyword, a comment nor blank and is not read as data: the attribute rows are read from "
              "line 67 on",
        shd + " ends at line 371, in the rows of attribute 18 impervious: 16 of 17 rows read; the rest stay "
              "unset"}},

      // A line that is neither a keyword, a remark nor blank ends the header
      // before its :EndHeader: what stands below it up to the first row of
      // numbers is named where it stands.
      {"a line of text in the header", shed([](std::string t) { return line_inserted(t, 51, mapNote); }), 1,
       noGrid, false,
       {shd + ":51: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
              "line 67; the attribute rows are read from line 52 on: make it a remark or delete it",
        shd + ":63: :NumGridsInBasin stands below line 51, where the header ends, and is not read, so the basin "
              "has no grids and no grid is checked"}},
      {"a header keyword without its colon",
       shed([](std::string t) { return line_inserted(t, 51, "AttributeName 14 crops"); }), 1, noGrid, false,
       {shd + ":51: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
              "line 67; the attribute rows are read from line 52 on: write it with its colon (:AttributeName 14 "
              "crops)",
        shd + ":63: :NumGridsInBasin stands below line 51, where the header ends, and is not read, so the basin "
              "has no grids and no grid is checked"}},
      {"a line of text right above :EndHeader", shed([](std::string t) { return line_inserted(t, 66, mapNote); }),
       0, "", true,
       {shd + ":66: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
              "line 67; the attribute rows are read from line 67 on: make it a remark or delete it",
        shd + ":67: row 1 of attribute 1 Rank holds a value that is not a number: :EndHeader; the rest of the row "
              "stays unset"}},
      {"a line of text, and :EndHeader indented, in capitals and with words after it", shed([](std::string t) {
         // The header end is kept but written indented, in capitals and with trailing words. The
         // text line inserted at 51 still ends the header first, so the warnings match the plain
         // inserted-line case.
         t = replaced(t, ":EndHeader\n", "\t  :ENDHEADER  of the Tanager grid\n");
         return line_inserted(t, 51, mapNote);
       }),
       1, noGrid, false,
       {shd + ":51: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
              "line 67; the attribute rows are read from line 52 on: make it a remark or delete it",
        shd + ":63: :NumGridsInBasin stands below line 51, where the header ends, and is not read, so the basin "
              "has no grids and no grid is checked"}},
      {"a line of text, and :EndHeader made a remark", shed([](std::string t) {
         return line_inserted(replaced(t, ":EndHeader\n", "# :EndHeader\n"), 51, mapNote);
       }),
       1, noGrid, false,
       {shd + ":51: the end of the header (:EndHeader) was not found; the header ends at this line, which is "
              "neither a keyword, a comment nor blank and is not read as data: the attribute rows are read from "
              "line 52 on",
        shd + ":63: :NumGridsInBasin stands below line 51, where the header ends, and is not read, so the basin "
              "has no grids and no grid is checked"}},
      {"a NUL byte before a keyword line", shed([](std::string t) {
         return line_edited(t, 52, [](std::string l) { return std::string(1, '\0') + l; });
       }),
       1, noGrid, false,
       {shd + ":52: a NUL byte in column 1 is read as a character of this line; delete it",
        shd + ":52: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
              "line 66; the attribute rows are read from line 53 on",
        shd + ":62: :NumGridsInBasin stands below line 52, where the header ends, and is not read, so the basin "
              "has no grids and no grid is checked"}},

      {"a no-break space before a keyword line", shed([](std::string t) {
         // These two bytes are the UTF-8 form of the no-break space the warning names.
         return line_edited(t, 52, [](std::string l) { return "\xC2\xA0" + l; });
       }),
       1, noGrid, false,
       {shd + ":52: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
              "line 66; the attribute rows are read from line 53 on: delete a no-break space before :xCount",
        shd + ":62: :NumGridsInBasin stands below line 52, where the header ends, and is not read, so the basin "
              "has no grids and no grid is checked"}},

      // No grids in the basin.
      {"misspelt :NumGridsInBasin with :DebugGridNo",
       shed([](std::string t) { return replaced(t, ":numGridsInBasin", ":numGridInBasin"); }), 1, debugStop, false,
       {shd + ": the header gives no :NumGridsInBasin, so the basin has no grids and no grid is checked"}},
      {"misspelt :NumGridsInBasin without :DebugGridNo", shed([](std::string t) {
         // Without :DebugGridNo, a basin with no grids runs to the example's end. With it, the run
         // stops at debugStop.
         return replaced(replaced(t, ":numGridsInBasin", ":numGridInBasin"), ":DebugGridNo             1\n", "");
       }),
       0, "", true,
       {shd + ": the header gives no :NumGridsInBasin, so the basin has no grids and no grid is checked"}},
      {":NumGridsInBasin 0 with :DebugGridNo",
       shed([](std::string t) { return replaced(t, ":numGridsInBasin         258", ":numGridsInBasin 0"); }), 1,
       debugStop, false, {shd + ":62: :NumGridsInBasin is 0, so the basin has no grids and no grid is checked"}},
      {":NumGridsInBasin 0 without :DebugGridNo", shed([](std::string t) {
         return replaced(replaced(t, ":numGridsInBasin         258", ":numGridsInBasin 0"),
                         ":DebugGridNo             1\n", "");
       }),
       0, "", true, {shd + ":62: :NumGridsInBasin is 0, so the basin has no grids and no grid is checked"}},

      // File names written with "/".
      {":basinfilename with /", event([](std::string t) { return replaced(t, "basin\\tanager_shd", "basin/tanager_shd"); }),
       1, noShed, false,
       {evt + "62: :basinfilename basin/tanager_shd.r2c opens tanager_shd.r2c: a name keeps only its part after "
              "the last \"/\"; basin\\tanager_shd.r2c names the file inside the folder"}},
      {":basinfilename with / and an old copy in the working directory", [](Files& f) {
         // The event file names the watershed file with "/".
         f[kEvent] = replaced(f[kEvent], "basin\\tanager_shd", "basin/tanager_shd");
         // The copy at the top level is what the truncated name "tanager_shd.r2c" opens, so the
         // run ends as the example does.
         f["tanager_shd.r2c"] = f[kShed];
       },
       0, "", true,
       {evt + "62: :basinfilename basin/tanager_shd.r2c opens tanager_shd.r2c: a name keeps only its part after "
              "the last \"/\"; basin\\tanager_shd.r2c names the file inside the folder"}},
      {":parfilename with /", event([](std::string t) { return replaced(t, "basin\\tanager_par", "basin/tanager_par"); }),
       1, "Program aborted in read_par_parser @ 280", false,
       {evt + "63: :parfilename basin/tanager_par.csv opens tanager_par.csv: a name keeps only its part after the "
              "last \"/\"; basin\\tanager_par.csv names the file inside the folder"}},
      {":basinfilename with a leading /", event([basinLine](std::string t) {
         // A leading "/" leaves only "tanager_shd.r2c", which is not in the files, so the run
         // stops at noShed.
         return replaced(t, basinLine, ":basinfilename /tanager_shd.r2c");
       }),
       1, noShed, false,
       {evt + "62: :basinfilename /tanager_shd.r2c opens tanager_shd.r2c: a name keeps only its part after the last "
              "\"/\"; \\tanager_shd.r2c names the file inside the folder"}},
      {"a / name that a later line replaces", event([basinLine](std::string t) {
         return replaced(t, basinLine, ":basinfilename basin/old.r2c\n" + basinLine);
       }),
       0, "", true, {evt + "63: :basinfilename is also on line 62, with another value; this line's value is used"}},

      // File names with a blank, or longer than the 60 characters a name keeps.
      {":basinfilename with a blank", event([basinLine](std::string t) {
         // The name after the last blank is the real file, so the run ends as the example does.
         return replaced(t, basinLine, ":basinfilename \"my basin\\tanager_shd.r2c\"");
       }),
       0, "", true,
       {evt + "62: :basinfilename \"my basin\\tanager_shd.r2c\" opens basin\\tanager_shd.r2c: a name keeps only "
              "its part after the last blank, even in quotes"}},
      {"a quoted name with blanks only around it", event([basinLine](std::string t) {
         // Blanks only at the ends of the quoted name are not a blank inside it, so no warning is
         // expected.
         return replaced(t, basinLine, ":basinfilename \"  basin\\tanager_shd.r2c \"");
       }),
       0, "", true, {}},
      {":parfilename of 61 characters", event([par61](std::string t) {
         // The name is cut to 60 characters, and no file of that name exists, so the run stops at
         // read_par_parser @ 280.
         return replaced(t, "basin\\tanager_par.csv", par61);
       }),
       1, "Program aborted in read_par_parser @ 280", false,
       {evt + "63: :parfilename " + par61 + " opens " + par61.substr(0, 60) + ": a name keeps its first 60 "
              "characters"}},
      {":basinfilename of 61 characters whose first 60 name an old copy", [shed60, inside](Files& f) {
         // 61 characters, whose first 60 equal `shed60`.
         f[kEvent] = replaced(f[kEvent], "basin\\tanager_shd.r2c", shed60 + "c");
         // The copy sits under the cut name, with "/" for the folder, so the run ends as the
         // example does.
         f[inside(shed60)] = f[kShed];
       },
       0, "", true,
       {evt + "62: :basinfilename " + shed60 + "c opens " + shed60 + ": a name keeps its first 60 characters"}},
      {":basinfilename of 60 characters", [shed60, inside](Files& f) {
         // Exactly 60 characters is kept whole and draws no warning.
         f[kEvent] = replaced(f[kEvent], "basin\\tanager_shd.r2c", shed60);
         f[inside(shed60)] = f[kShed];
       },
       0, "", true, {}},
      {":basinfilename of 60 characters in quotes", [shed60, inside](Files& f) {
         // The quotes do not count toward the 60 characters: no warning.
         f[kEvent] = replaced(f[kEvent], "basin\\tanager_shd.r2c", "'" + shed60 + "'");
         f[inside(shed60)] = f[kShed];
       },
       0, "", true, {}},

      // A keyword set again below its line: the later value is used.
      {":parfilename set again with another value", event([](std::string t) {
         // The later line names basin\alt_par.csv, which no entry holds, so the run stops at @
         // 280.
         return replaced(t, "tanager_par.csv\n", "tanager_par.csv\n:parfilename basin\\alt_par.csv\n");
       }),
       1, "Program aborted in read_par_parser @ 280", false,
       {evt + "64: :parfilename is also on line 63, with another value; this line's value is used"}},
      {"a switch set again with another value", after_snwflg(":snwflg y\n:snwflg n\n"), 0, "", true,
       {evt + "12: :snwflg is also on line 11, with another value; this line's value is used"}},
      {"the same values written otherwise", [](Files& f) {
         // Repeats that give the same value in another form ("yes" for y, a quoted name, 4392.0
         // for 4392) are not reported. All three go into one `Files`, so a plain lambda is used.
         f[kEvent] = replaced(f[kEvent], ":snwflg                       y\n", ":snwflg y\n:snwflg yes\n");
         f[kEvent] = replaced(f[kEvent], "tanager_par.csv\n", "tanager_par.csv\n:parfilename \"basin\\tanager_par.csv\"\n");
         f[kEvent] = replaced(f[kEvent], ":hoursraindata                4392\n",
                              ":hoursraindata                4392\n:hoursraindata 4392.0\n");
       },
       0, "", true, {}},
      {"a line written twice", event([](std::string t) {
         // A line repeated word for word draws no warning.
         return replaced(t, ":rainconvfactor               1.0\n",
                         ":rainconvfactor               1.0\n:rainconvfactor               1.0\n");
       }),
       0, "", true, {}},

      // A file name that no line sets stays "dummy".
      {":parfilename line deleted", event([](std::string t) {
         // With no :parfilename line the name stays dummy and opening fails at @ 280.
         return replaced(t, ":parfilename                  basin\\tanager_par.csv\n", "");
       }),
       1, "Program aborted in read_par_parser @ 280", false,
       {evtFile + " sets no :parfilename, so the parameter file name stays dummy"}},
      {":parfilename line joined to the line above", event([basinLine](std::string t) {
         // Joining turns the :parfilename line into trailing text on the basin line, so no line
         // sets the parameter file.
         return replaced(t, basinLine + "\n", basinLine + " ");
       }),
       1, "Program aborted in read_par_parser @ 280", false,
       {evtFile + " sets no :parfilename, so the parameter file name stays dummy"}},
      {":basinfilename without its colon", event([basinLine](std::string t) {
         // Dropping the leading colon leaves "basinfilename ...", which is not read as a keyword.
         return replaced(t, basinLine, basinLine.substr(1));
       }),
       1, noShed, false, {evtFile + " sets no :basinfilename, so the watershed file name stays dummy"}},

      // A quoted chained name left open takes the keyword lines up to the
      // next quote, an apostrophe in a remark.
      {"open quote among the chained names", event([basinLine](std::string t) {
         t = replaced(t, basinLine + "\n", basinLine + "\n:noeventstofollow 0\n'Tanager Creek, spring run\n");
         return replaced(t, "rag.tb0\n", "rag.tb0\n# the creeks' gauges\n");
       }),
       1, "Program aborted in read_par_parser @ 280", false,
       {evt + "65" + openQuote + ":parfilename                  basin\\tanager_par.csv",
        evt + "66" + openQuote + ":pointprecip                  radcl\\20210401_rag.tb0",
        evtFile + " sets no :parfilename, so the parameter file name stays dummy"}},
  };

  // The line after ":noeventstofollow 0" or "-1" is taken as a chained event
  // name, whatever it holds.
  for (const std::string count : {"0", "-1"}) {
    // For each count, four rows insert the count line and a different kind of line right below it.
    const std::string chain = ":noeventstofollow " + count + "\n";
    // The :basinfilename line is taken as a name, so the watershed file stays dummy.
    cases.push_back({"keyword line :basinfilename after the count",
                     event([chain, basinLine](std::string t) { return replaced(t, basinLine + "\n", chain + basinLine + "\n"); }),
                     1, noShed, false,
                     {evt + "63" + taken + count + " and not read as a keyword: " + basinLine,
                      evtFile + " sets no :basinfilename, so the watershed file name stays dummy"}});
    // Only the switch line is named; ":snwflg y" keeps its place above the count.
    cases.push_back({"switch line after the count", after_snwflg(":snwflg y\n" + chain + ":sedflg y\n"), 0, "", true,
                     {evt + "13" + taken + count + " and not read as a keyword: :sedflg y"}});
    // A remark after the count draws no warning.
    cases.push_back({"remark after the count", after_snwflg(":snwflg y\n" + chain + "# next events\n"), 0, "", true, {}});
    // A real event name after the count draws no warning.
    cases.push_back({"name after the count", after_snwflg(":snwflg y\n" + chain + "event\\20210501.evt\n"), 0, "",
                     true, {}});
  }

  // The unedited run is the baseline for every row with exampleResult set.
  const RunEnd example = run_files(example_files());
  // The baseline must match the stored result first; otherwise the per-row comparisons would
  // follow a wrong baseline.
  ASSERT_EQ(example.result, example_result());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts from a fresh copy of the example files, so no edit carries over to later
    // rows.
    Files files = example_files();
    c.edit(files);
    const RunEnd end = run_files(files);
    // On a wrong status, the stop message is printed alongside.
    EXPECT_EQ(end.status, c.status) << end.message;
    EXPECT_EQ(end.message, c.message);
    // A row that stops must leave only the readers' line in the result file.
    EXPECT_EQ(end.result, c.exampleResult ? example.result : kReadersLine);
    // The console and the log must hold the same warnings, in the same order.
    EXPECT_EQ(warning_lines(end.console), c.warnings);
    EXPECT_EQ(warning_lines(end.log), c.warnings);
  }
}

}  // namespace
}  // namespace kv::hardening
