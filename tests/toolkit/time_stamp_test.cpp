/*
 * Tests PARSETIMESTAMP, PARSEFRAMELINE, INITFRAMERECORD and TIMESPANHOURS, each run through a
 * fresh Io bundle of memory console, memory file system and Units. The Io context names log unit
 * 98 and the location kWhere. Stamps start with every field 9, so fields a parse does not touch
 * stay visible. A failed parse ends in one of three ways: a returned 0, a StopKind::Stop that
 * writes its lines to the console and fort.98, or a StopKind::RuntimeError that names the field
 * and writes nothing to the log.
 */
#include "toolkit/time_stamp.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_units.h"

namespace kv {
namespace {

// Every run-time error message in these tests begins with this location.
constexpr std::string_view kWhere = "rain.r2c:9";
// The log the tests read back: "fort.98".
constexpr int kLogUnit = 98;

// Every field 9 before a parse, so that untouched fields are visible.
const TimeStamp kBefore{9, 9, 9, 9, 9, 9, 9};

struct Io {
  MemoryConsole console;
  MemoryFileSystem fs;
  // units is built from fs, so fs must stay declared above it for construction order.
  Units units{fs};
  TimeLineContext context() { return {console, units, kLogUnit, kWhere}; }
};

// Comparing field by field makes a failure name the field that differs.
void expect_stamp(const TimeStamp& ts, const TimeStamp& expected) {
  EXPECT_EQ(ts.year, expected.year);
  EXPECT_EQ(ts.month, expected.month);
  EXPECT_EQ(ts.day, expected.day);
  EXPECT_EQ(ts.hour, expected.hour);
  EXPECT_EQ(ts.minute, expected.minute);
  EXPECT_EQ(ts.second, expected.second);
  EXPECT_EQ(ts.fraction, expected.fraction);
}

struct StampCase {
  std::string text;
  int result;
  TimeStamp expected;
};

TEST(TimeStamp, ParsesTheFieldsTheTextReaches) {
  // The fraction is read as a plain integer, so ".5" gives 5 and ".250" gives 250. In the long
  // case, 32763 blanks plus "12:34" reach exactly 32768 characters, so the minute is 34 and "567"
  // is never seen.
  const StampCase cases[] = {
      {"2004/01/01 00:00:00.000", 1, {2004, 1, 1, 0, 0, 0, 0}},
      {"  2004/1/2\t13:45", 1, {2004, 1, 2, 13, 45, 9, 9}},
      {"13:45:30.25", 1, {9, 9, 9, 13, 45, 30, 25}},
      {"13:45:07.5", 1, {9, 9, 9, 13, 45, 7, 5}},
      {"8:30:15", 1, {9, 9, 9, 8, 30, 15, 9}},
      {"12:", 1, {9, 9, 9, 12, 9, 9, 9}},
      {"2004 / 1 / 2   3: 4", 1, {2004, 1, 2, 3, 4, 9, 9}},
      {"-5/13/40 25:61:99.250", 1, {-5, 13, 40, 25, 61, 99, 250}},  // no range checks
      // A separator the form needs is missing: 0, fields read so far stay.
      {"2004/01/01", 0, {2004, 1, 9, 9, 9, 9, 9}},
      {"2004/01", 0, {2004, 9, 9, 9, 9, 9, 9}},
      {"2004/01/01 12", 0, {2004, 1, 1, 9, 9, 9, 9}},
      {"1230", 0, kBefore},
      {"", 0, kBefore},
      // Only the first 32768 characters are looked at.
      {std::string(32763, ' ') + "12:34567", 1, {9, 9, 9, 12, 34, 9, 9}},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(c.text.size() > 60 ? "long text" : c.text);
    Io io;
    TimeStamp ts = kBefore;
    EXPECT_EQ(PARSETIMESTAMP(ts, c.text, io.context()), c.result);
    expect_stamp(ts, c.expected);
    // Neither a successful parse nor a returned 0 writes to the console.
    EXPECT_EQ(io.console.output, "");
  }
}

struct StopCase {
  const char* text;
  const char* tag;
  // Each value is printed right-aligned in 12 characters, so a 9 follows 11 blanks.
  const char* lastValid;  // year, month and day at the moment of the stop
};

TEST(TimeStamp, UnreadableDateOrHourStopsWithItsTag) {
  const StopCase cases[] = {
      {"x/01/01 00:00", "1412", "           9           9           9"},
      {"/01/01 00:00", "1412", "           9           9           9"},
      {"2004/xx/01 00:00", "1434", "        2004           9           9"},
      {"2004/01/x 00:00", "1451", "        2004           1           9"},
      {"2004/01/01.5 00:00", "1451", "        2004           1           9"},
      {"2004/01/01 h:00", "1472", "        2004           1           1"},
      {":30", "1472", "           9           9           9"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.text);
    Io io;
    TimeStamp ts = kBefore;
    // The tag here is compared as given, with no meaning read into it.
    const std::string stop = std::string("Program aborted in EF_module @ ") + c.tag;
    try {
      PARSETIMESTAMP(ts, c.text, io.context());
      ADD_FAILURE() << "no stop";
    } catch (const RunStop& e) {
      EXPECT_EQ(e.kind(), StopKind::Stop);
      EXPECT_EQ(std::string(e.what()), stop);
    }
    const std::string lines =
        std::string(" Invalid time stamp in an r2c file\n Last valid:") + c.lastValid + "\n";
    EXPECT_EQ(io.console.output, lines);
    // The log holds the console lines followed by the stop line, which starts with a blank.
    EXPECT_EQ(io.fs.files["fort.98"], lines + " " + stop + "\n");
  }
}

struct ErrorCase {
  const char* text;
  const char* message;
};

TEST(TimeStamp, UnreadableMinuteSecondOrFractionIsARunTimeError) {
  const ErrorCase cases[] = {
      {"12:xx", "rain.r2c:9: time stamp minute: bad integer \"xx\" for item 1"},
      {"12::30", "rain.r2c:9: time stamp minute: end of record at item 1"},
      {"12:30:1e2", "rain.r2c:9: time stamp second: bad integer \"1e2\" for item 1"},
      {"12:30:15.zz", "rain.r2c:9: time stamp fraction: bad integer \"zz\" for item 1"},
      {"12:30:15.", "rain.r2c:9: time stamp fraction: end of record at item 1"},
      {"12:30:.5", "rain.r2c:9: time stamp second: end of record at item 1"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    Io io;
    TimeStamp ts = kBefore;
    try {
      PARSETIMESTAMP(ts, c.text, io.context());
      ADD_FAILURE() << "no error";
    } catch (const RunStop& e) {
      EXPECT_EQ(e.kind(), StopKind::RuntimeError);
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // Run-time errors, unlike stops, write nothing to fort.98.
    EXPECT_EQ(io.fs.files.count("fort.98"), 0u);
  }
}

struct FrameCase {
  const char* keyword;
  std::string rest;
  int result;
  std::int32_t frameNumber, frameNumber2;
  TimeStamp stamp;
  const char* restAfter;  // subString after the call
};

TEST(FrameLine, StoresFrameNumbersAndTimeStamp) {
  const FrameCase cases[] = {
      {":frame", "3 7 \"2004/01/01 03:30:00.000\" extra", 1, 3, 7, {2004, 1, 1, 3, 30, 0, 0},
       "\"2004/01/01 03:30:00.000\" extra"},
      // A short line: subString is left holding what followed the last word.
      {":frame", "3", -1, 3, 0, kBefore, ""},
      {":frame", "3 7", -1, 3, 7, kBefore, ""},
      {":frame", "", -1, 0, 0, kBefore, ""},
      // Unquoted, the third word is the date alone: the time stamp gives 0.
      {":frame", "3 7 2004/01/01 03:00", -1, 3, 7, {2004, 1, 9, 9, 9, 9, 9},
       "2004/01/01 03:00"},
      {":frame", "3 7 noon", -1, 3, 7, kBefore, "noon"},
      // Only ":frame" itself, compared exactly: nothing changes.
      {":frames", "3 7 \"12:00\"", 0, 0, 0, kBefore, "3 7 \"12:00\""},
      {":Frame", "3 7 \"12:00\"", 0, 0, 0, kBefore, "3 7 \"12:00\""},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + c.rest);
    Io io;
    FrameRecord frame;
    frame.timeStamp = kBefore;
    // subString is blank-filled to 64 characters, so the comparison below also checks the padding
    // left after the parse.
    std::string subString = fixed(c.rest, 64);
    const std::string keyword = fixed(c.keyword, 128);
    const auto keyLen = static_cast<std::int32_t>(trimmed_length(keyword));
    EXPECT_EQ(PARSEFRAMELINE(frame, keyword, keyLen, subString, io.context()), c.result);
    EXPECT_EQ(frame.frameNumber, c.frameNumber);
    EXPECT_EQ(frame.frameNumber2, c.frameNumber2);
    expect_stamp(frame.timeStamp, c.stamp);
    EXPECT_EQ(subString, fixed(c.restAfter, 64));
  }
}

TEST(FrameLine, UnreadableFrameNumberIsARunTimeError) {
  Io io;
  FrameRecord frame;
  std::string subString = "3 seven \"12:00\"";
  try {
    // keyLen is 6, the length of ":frame".
    PARSEFRAMELINE(frame, ":frame", 6, subString, io.context());
    ADD_FAILURE() << "no error";
  } catch (const RunStop& e) {
    EXPECT_EQ(e.kind(), StopKind::RuntimeError);
    EXPECT_EQ(std::string(e.what()),
              "rain.r2c:9: second frame number: bad integer \"seven\" for item 1");
  }
  // The first frame number was stored before the second failed to read.
  EXPECT_EQ(frame.frameNumber, 3);
}

TEST(FrameLine, InitialisersAndTimeSpan) {
  FrameRecord frame;
  frame.timeStamp = kBefore;
  frame.frameNumber = 4;
  frame.frameNumber2 = 5;
  frame.spareInt1 = 6;
  frame.spareInt2 = 7;
  frame.spareText = "abcde";
  // The stamp and spare fields are reset, but the frame numbers are kept.
  INITFRAMERECORD(frame);
  expect_stamp(frame.timeStamp, {0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(frame.frameNumber, 4);
  EXPECT_EQ(frame.frameNumber2, 5);
  EXPECT_EQ(frame.spareInt1, 0);
  EXPECT_EQ(frame.spareInt2, 0);
  EXPECT_EQ(frame.spareText, "     ");

  const TimeStamp later{2004, 1, 2, 0, 0, 0, 0};
  EXPECT_EQ(TIMESPANHOURS(kBefore, kBefore), 0);
  EXPECT_EQ(TIMESPANHOURS(kBefore, later), 0);
}

}  // namespace
}  // namespace kv
