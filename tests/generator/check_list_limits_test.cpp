#include "generator/check_list_limits.h"

#include <gtest/gtest.h>

#include <functional>

#include "generator/write_list_rows.h"
#include "generator/write_notes.h"
#include "generator/writer_fixture.h"
#include "toolkit/run_stop.h"

namespace kv::testing {
namespace {

class LimitReportTest : public WriterTest {
 protected:
  // Writes the parameter list of the run state and the notes after it, as a
  // run does, keeps the file as the writers left it in `written` and runs the
  // check. `change`, when given, edits the written file before the check
  // reads it back.
  void write_and_check(const std::function<void(std::string&)>& change = {}) {
    assign(rs->FLN(2), "basin/params.par");
    WRITE_LIST_HEADER(*rs);
    WRITE_GLOBAL_LIST_ROWS(*rs);
    WRITE_ROUTING_LIST_ROWS(*rs);
    WRITE_HYDRO_LIST_ROWS(*rs);
    WRITE_SNOW_LIST_ROWS(*rs);
    WRITE_NOTES(*rs);
    written = result();
    if (change) {
      change(written);
      fs.files[std::string(kResultFileName)] = written;
      ASSERT_EQ(rs->units.open_readwrite(kResultUnit, kResultFileName), 0);
    }
    CHECK_LIST_LIMITS(*rs);
  }

  static std::string console_report(const std::vector<std::string>& errors) {
    std::string out = "\n\n " + std::string(56, '!') + "\n";
    for (const std::string& e : errors) out += e + "\n";
    if (errors.empty()) out += " No errors found\n";
    out += " IMPORTANT: \n";
    out += " remove the line with the 2nd wetland if there are 2\n";
    out += " Then copy wetland pars to bog and the other wetland\n";
    out += " par files used as input:  basin/params.par" + std::string(24, ' ') + "\n";
    out += " " + std::string(56, '!') + "\n\n\n";
    return out;
  }

  static std::string file_report(const std::vector<std::string>& errors) {
    std::vector<std::string> report = {"", " " + std::string(56, '!')};
    report.insert(report.end(), errors.begin(), errors.end());
    for (const char* line : {" IMPORTANT: ", " remove the line with the 2nd wetland if there are 2",
                             " Then copy wetland pars to bog and the other wetland",
                             " par files used as input:  basin/params.par"})
      report.push_back(line);
    report.push_back(" " + std::string(56, '!'));
    std::string out;
    for (const std::string& line : report) out += fixed(line, 72) + "\n";
    return out;
  }

  // The console, the log and the result file after the check give `errors`.
  void expect_report(const std::vector<std::string>& errors) {
    EXPECT_EQ(console.output, console_report(errors));
    EXPECT_EQ(fs.files.count("fort.98"), 0u);
    EXPECT_EQ(result(), written + file_report(errors));
  }

  std::string written;
};

TEST_F(LimitReportTest, ReportsValuesOutsideTheirPrintedLimits) {
  make_classes(2, 2);
  set("*fmadjust", 0, 1.0f, 1.0f, 2.0f, 1.0f);          // equal to its lower limit
  set("*smoothD", 0, 5.0f, 0.0f, 1.0f, 1.0f);           // above, a short name
  set("*a5", 0, 0.985f, 0.5f, 0.99f, 1.0f);             // inside, its row one column shorter
  set("flz_", 1, 2.0f, 1.0f, 2.0f, 1.0f);               // equal to its upper limit
  set("r1n_", 1, 0.01f, 0.013f, 1.0f, 1.0f);            // below, in exponent form
  set("pool_", 2, 0.499999f, 0.5f, 1.0f, 1.0f);         // below
  set("fpet_", 1, 0.5f, 1.0f, 10.0f, 1.0f);             // below
  set("rec_", 1, kInf, 0.0f, 1.0f, 1.0f);               // Infinity: above
  set("rec_", 2, -kInf, 0.0f, 1.0f, 1.0f);              // -Infinity: below
  set("ak_", 1, 5.0f, 9.0f, 1.0f, 1.0f);                // limits crossed: only below
  set("ak_", 2, kNaN, 0.0f, 1.0f, 1.0f);                // NaN: never
  set("sublim_", 1, 0.5f, 0.0f, 5.0f, 1.0f);            // shown per day (12.0): above, name cut
  write_and_check();
  expect_report({" ERROR:  value > upper limit *smoothD  ", " ERROR:  value < lower limit r1n_riv01 ",
                 " ERROR:  value < lower limit pool_riv02", " ERROR:  value < lower limit fpet_cls01",
                 " ERROR:  value > upper limit rec_cls01 ", " ERROR:  value < lower limit rec_cls02 ",
                 " ERROR:  value < lower limit ak_cls01  ", " ERROR:  value > upper limit sublim_cls"});
}

TEST_F(LimitReportTest, AnEmptyListGivesNoErrorsFoundOnTheConsoleOnly) {
  make_classes(2, 1);
  write_and_check();
  expect_report({});
  EXPECT_EQ(lines().size(), 1 + 8 + 7u);
}

// Each row is read on its own numbers, after its name field as the list
// writer wrote it, whatever the class name holds: a blank or tab within the
// six characters, a comma, a slash or a quote. The rows chosen so that a row
// read from the wrong place gives a wrong report: pwr_ of the river class
// above its limit, retn_ of class 2 below, fm_ of class 1 below and fm_ of
// class 2 inside (read with the numbers of the row before, or with part of the
// name as its value, it would be reported).
TEST_F(LimitReportTest, ComparesEveryRowOnItsOwnNumbersWhateverTheNameHolds) {
  struct Case {
    const char* what;
    const char* land1;
    const char* land2;
    const char* river;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"plain names", "cls01", "cls02", "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit retn_cls02",
        " ERROR:  value < lower limit fm_cls01  "}},
      {"a slash", "cls01", "crop/grass", "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit retn_crop/",
        " ERROR:  value < lower limit fm_cls01  "}},
      {"a blank before a digit", "cls01", "wet 2", "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit retn_wet 2",
        " ERROR:  value < lower limit fm_cls01  "}},
      {"a comma", "cls01", "wet,2", "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit retn_wet,2",
        " ERROR:  value < lower limit fm_cls01  "}},
      {"a blank in the first row", "cls01", "cls02", "Open Water",
       {" ERROR:  value > upper limit pwr_Open W", " ERROR:  value < lower limit retn_cls02",
        " ERROR:  value < lower limit fm_cls01  "}},
      {"a tab and quotes", "hw\tone", "o'neil", "\"riv\"",
       {" ERROR:  value > upper limit pwr_\"riv\" ", " ERROR:  value < lower limit retn_o'nei",
        " ERROR:  value < lower limit fm_hw\tone "}},
      {"a leading blank and a blank that ends the six characters", " lead", "Mixed Forest", "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit retn_Mixed",
        " ERROR:  value < lower limit fm_ lead  "}},
      {"names that read as numbers", "1.5", "2*3", "0.1E+01",
       {" ERROR:  value > upper limit pwr_0.1E+0", " ERROR:  value < lower limit retn_2*3  ",
        " ERROR:  value < lower limit fm_1.5    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.reset();
    console.output.clear();
    fs.files.clear();
    SetUp();
    make_classes(2, 1);
    rs->NCLASS(1) = fixed(c.land1, 10);
    rs->NCLASS(2) = fixed(c.land2, 10);
    rs->RIVTYPE(1) = fixed(c.river, 10);
    set("pwr_", 1, 3.0f, 0.5f, 2.5f, 1.0f);
    set("retn_", 2, 20.0f, 25.0f, 250.0f, 1.0f);
    set("fm_", 1, 0.01f, 0.05f, 0.3f, 1.0f);
    set("fm_", 2, 0.2f, 0.05f, 0.3f, 1.0f);
    write_and_check();
    expect_report(c.errors);
  }
}

// No character of a class name (a line end aside, which a name read from a
// line cannot hold) stops a row from reading: each byte, at the start, in the
// middle and as the sixth character of the name, with the row's value below
// its limit.
TEST_F(LimitReportTest, EveryCharacterOfAClassNameReads) {
  for (int code = 0; code < 256; ++code) {
    if (code == '\n') continue;
    const char c = static_cast<char>(code);
    const std::string name = std::string(1, c) + "a" + c + "b " + c;
    SCOPED_TRACE(code);
    rs.reset();
    console.output.clear();
    fs.files.clear();
    SetUp();
    make_classes(1, 1);
    rs->NCLASS(1) = fixed(name, 10);
    set("fm_", 1, 0.01f, 0.05f, 0.3f, 1.0f);
    write_and_check();
    expect_report({" ERROR:  value < lower limit fm_" + name.substr(0, 6) + " "});
  }
}

// The result unit gives back the lines the run wrote, so every row reads as
// it was written. A row that did not (here the result file is replaced before
// the check reads it back) is a run-time error naming the line: the report
// does not leave rows uncompared without a word.
TEST_F(LimitReportTest, ARowThatDoesNotReadBackAsWrittenIsARunTimeError) {
  struct Case {
    const char* what;
    std::string from;  // in the row of fm_ of class 2; "" cuts the file before it
    std::string to;
    const char* message;
  };
  const char* unread = "Ostrich_input_info.txt:3: the list row fm_cls02 does not read back as it was written";
  const Case cases[] = {
      {"another name", "fm_cls02", "fm_cls03", unread},
      {"a number that does not read", "0.200000", "0.2x0000", unread},
      {"a slash before the third number", "0.500000E-01  0.300000", "0.500000E-01 / 0.30000", unread},
      {"too few numbers", "  0.300000     none  none  none  free ", "", unread},
      {"the file ends before the row", "", "", "Ostrich_input_info.txt:3: end of file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.reset();
    console.output.clear();
    fs.files.clear();
    SetUp();
    make_classes(2, 1);
    set("fm_", 1, 0.01f, 0.05f, 0.3f, 1.0f);
    set("fm_", 2, 0.2f, 0.05f, 0.3f, 1.0f);
    try {
      write_and_check([&c](std::string& text) {
        const std::size_t row = text.find("fm_cls02");
        ASSERT_NE(row, std::string::npos);
        if (c.from.empty()) {
          text.erase(row);
          return;
        }
        const std::size_t at = text.find(c.from, row);
        ASSERT_LT(at, text.find('\n', row));
        text.replace(at, c.from.size(), c.to);
      });
      ADD_FAILURE() << "no error";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.exit_status(), 2);
      EXPECT_EQ(std::string(stop.what()), c.message);
    }
  }
}

TEST_F(LimitReportTest, TheReportIsKeptInMemorySoAUsersTempFileSurvives) {
  fs.files["temp.txt"] = "my notes\n";
  make_classes(1, 1);
  set("fpet_", 1, 0.5f, 1.0f, 10.0f, 1.0f);
  write_and_check();
  EXPECT_EQ(fs.files["temp.txt"], "my notes\n");
  expect_report({" ERROR:  value < lower limit fpet_cls01"});
}

// The check reads the list as written, so values are compared as printed
// with six significant digits, not as the parameter file reader holds them.
TEST_F(LimitReportTest, ComparesTheListedNumbersAsPrinted) {
  make_classes(2, 1);
  set("fpet_", 1, 0.49999997f, 0.5f, 1.0f, 1.0f);  // printed 0.500000: equal to its limit
  set("fpet_", 2, 0.4999f, 0.5f, 1.0f, 1.0f);      // printed 0.499900: below
  write_and_check();
  expect_report({" ERROR:  value < lower limit fpet_cls02"});
}

TEST_F(LimitReportTest, AnEmptyResultFileIsARunTimeError) {
  fs.files[std::string(kResultFileName)] = "";
  ASSERT_EQ(rs->units.open_readwrite(kResultUnit, kResultFileName), 0);
  try {
    CHECK_LIST_LIMITS(*rs);
    FAIL() << "no error";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.exit_status(), 2);
    EXPECT_STREQ(stop.what(), "Ostrich_input_info.txt:1: end of file");
  }
}

}  // namespace
}  // namespace kv::testing
