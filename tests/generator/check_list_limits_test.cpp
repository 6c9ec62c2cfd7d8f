#include "generator/check_list_limits.h"

#include <gtest/gtest.h>

#include "generator/write_list_rows.h"
#include "generator/write_notes.h"
#include "generator/writer_fixture.h"
#include "toolkit/run_stop.h"

namespace kv::testing {
namespace {

class LimitReportTest : public WriterTest {
 protected:
  // Puts a result file made of the header line, `rows` and the lines that
  // follow a parameter list in place, and runs the check on it.
  void check(const std::vector<std::string>& rows) {
    std::string text = "#name             init      lower      upper          transformations format\n";
    for (const std::string& row : rows) text += row + "\n";
    text += kAfterList;
    listed = text;
    fs.files[std::string(kResultFileName)] = text;
    ASSERT_EQ(rs->units.open_readwrite(kResultUnit, kResultFileName), 0);
    assign(rs->FLN(2), "basin/params.par");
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

  const std::string kAfterList =
      " IMPORTANT: remove the line with the 2nd wetland if there are 2\n"
      " IMPORTANT: remove the line with the 2nd wetland if there are 2\n"
      "\n"
      " Stuff for the tpl file\n"
      ":a5,*a5\n"
      ":sdcd,         80.0000      ,sdcd_water    ,\n";
  std::string listed;
};

TEST_F(LimitReportTest, ReportsValuesOutsideTheirPrintedLimits) {
  check({
      "*a5            0.985000      0.500000      0.990000     none  none  none  free ",
      "*fmadjust        1.00000       1.00000       2.00000     none  none  none  free ",  // equal to lower
      "flz_riv01        2.00000       1.00000       2.00000     none  none  none  free ",  // equal to upper
      "fpet_wetlan      0.50000       1.00000       10.0000     none  none  none  free ",  // below
      "r1n_mounta   0.100000E-01  0.130000E-01   1.00000     none  none  none  free ",     // below, exponent form
      "sublim_forest  12.0000       0.00000       5.00000     none  none  none  free ",  // above, name cut
      "ak_class01       5.00000       9.00000       1.00000     none  none  none  free ",  // limits crossed
      "ak_class02           NaN       0.00000       1.00000     none  none  none  free ",  // NaN: never
      "pool_riv02     0.499999       0.500000      1.00000     none  none  none  free ",   // below
      "*smoothD         5.00000       0.00000       1.00000     none  none  none  free ",  // above, short name
  });
  const std::vector<std::string> errors = {
      " ERROR:  value < lower limit fpet_wetla", " ERROR:  value < lower limit r1n_mounta",
      " ERROR:  value > upper limit sublim_for", " ERROR:  value < lower limit ak_class01",
      " ERROR:  value < lower limit pool_riv02", " ERROR:  value > upper limit *smoothD  "};
  EXPECT_EQ(console.output, console_report(errors));
  EXPECT_EQ(result(), listed + file_report(errors));
}

TEST_F(LimitReportTest, AnEmptyListGivesNoErrorsFoundOnTheConsoleOnly) {
  check({});
  EXPECT_EQ(console.output, console_report({}));
  EXPECT_EQ(result(), listed + file_report({}));
  EXPECT_EQ(lines().size(), 1 + 6 + 7u);
}

// The rows are those the generator lists; a row that does not read as a name
// and three numbers ends the check there, as always, but no longer quietly:
// the console (in place of "No errors found") and the log name the row and
// the rows not compared. The report in the result file is unchanged.
TEST_F(LimitReportTest, ARowThatDoesNotReadEndsTheCheckAndIsNamed) {
  struct Case {
    const char* what;
    std::vector<const char*> land;    // names of the land-cover classes
    const char* river;                // name of the one river class
    std::vector<std::string> errors;
    std::vector<std::string> warning;  // after "WARNING: " / "Warning: "
  };
  const std::string stopped = "the limit check stopped at the list row ";
  const std::string unread = ", which does not read as a name and three numbers:";
  const Case cases[] = {
      {"a blank in the first row", {"cls01", "cls02"}, "riv a", {},
       {stopped + "pwr_riv a" + unread, "the 3 rows from there to the end of the list were not compared."}},
      // pwr_ of river 1 lies above its upper limit and its row reads.
      {"a blank after an error line", {"Open Water", "cls02"}, "riv01",
       {" ERROR:  value > upper limit pwr_riv01 "},
       {stopped + "fm_Open W" + unread, "the 2 rows from there to the end of the list were not compared."}},
      {"a comma and a tab", {"a,b", "c\td"}, "riv01", {" ERROR:  value > upper limit pwr_riv01 "},
       {stopped + "fm_a,b" + unread, "the 2 rows from there to the end of the list were not compared."}},
      {"the last row", {"cls01", "c d"}, "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit fm_cls01  "},
       {stopped + "fm_c d" + unread, "that row, the last of the list, was not compared."}},
      // A trailing blank ends the name: the row reads, and so does the list.
      {"a blank that ends the name", {"cls01", "Mixed Forest"}, "riv01",
       {" ERROR:  value > upper limit pwr_riv01 ", " ERROR:  value < lower limit fm_cls01  ",
        " ERROR:  value > upper limit fm_Mixed  "},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.reset();
    console.output.clear();
    fs.files.clear();
    SetUp();
    make_classes(2, 1);
    for (std::size_t i = 0; i < c.land.size(); ++i) rs->NCLASS(i + 1) = fixed(c.land[i], 10);
    rs->RIVTYPE(1) = fixed(c.river, 10);
    set("pwr_", 1, 3.0f, 0.5f, 2.5f, 1.0f);
    set("fm_", 1, 0.01f, 0.05f, 0.3f, 1.0f);
    set("fm_", 2, 5.0f, 0.05f, 0.3f, 1.0f);  // above: not compared where the check stops before it
    assign(rs->FLN(2), "basin/params.par");
    WRITE_LIST_HEADER(*rs);
    WRITE_ROUTING_LIST_ROWS(*rs);
    WRITE_SNOW_LIST_ROWS(*rs);
    WRITE_NOTES(*rs);
    const std::string written = result();
    CHECK_LIST_LIMITS(*rs);
    std::string onConsole = console_report(c.errors);
    std::string inLog = "<no log>";
    if (!c.warning.empty()) {
      std::string lines = " WARNING: " + c.warning[0] + "\n " + c.warning[1] + "\n";
      const std::string noErrors = " No errors found\n";
      const std::size_t at = onConsole.find(" IMPORTANT: \n");
      if (onConsole.find(noErrors) != std::string::npos)
        onConsole.replace(onConsole.find(noErrors), noErrors.size(), lines);
      else
        onConsole.insert(at, lines);
      inLog = " Warning: " + c.warning[0] + "\n Warning: " + c.warning[1] + "\n";
    }
    EXPECT_EQ(console.output, onConsole);
    EXPECT_EQ(fs.files.count("fort.98") != 0 ? fs.files["fort.98"] : "<no log>", inLog);
    EXPECT_EQ(result(), written + file_report(c.errors));
  }
}

// A slash ends a free-format read: the name stops before it and the three
// numbers keep what the previous row gave them; the next row is read as usual.
TEST_F(LimitReportTest, ASlashInANameKeepsThePreviousRowsNumbers) {
  check({
      "pwr_riv01        3.00000      0.500000       2.50000     none  none  none  free ",
      "fm_n/a           0.50000       0.00000       1.00000     none  none  none  free ",
      "fm_cls02         0.50000       0.00000       1.00000     none  none  none  free ",
  });
  const std::vector<std::string> errors = {" ERROR:  value > upper limit pwr_riv01 ",
                                           " ERROR:  value > upper limit fm_n      "};
  EXPECT_EQ(console.output, console_report(errors));
  EXPECT_EQ(result(), listed + file_report(errors));
}

TEST_F(LimitReportTest, TheReportIsKeptInMemorySoAUsersTempFileSurvives) {
  fs.files["temp.txt"] = "my notes\n";
  check({"fpet_wetlan      0.50000       1.00000       10.0000     none  none  none  free "});
  EXPECT_EQ(fs.files["temp.txt"], "my notes\n");
  EXPECT_EQ(result(), listed + file_report({" ERROR:  value < lower limit fpet_wetla"}));
}

// The check reads the list as written, so values are compared as printed
// with six significant digits, not as the parameter file reader holds them.
TEST_F(LimitReportTest, ComparesTheListedNumbersAsPrinted) {
  make_classes(2, 1);
  set("fpet_", 1, 0.49999997f, 0.5f, 1.0f, 1.0f);  // printed 0.500000: equal to its limit
  set("fpet_", 2, 0.4999f, 0.5f, 1.0f, 1.0f);      // printed 0.499900: below
  assign(rs->FLN(2), "basin/params.par");
  WRITE_LIST_HEADER(*rs);
  WRITE_HYDRO_LIST_ROWS(*rs);
  WRITE_NOTES(*rs);
  CHECK_LIST_LIMITS(*rs);
  EXPECT_EQ(console.output, console_report({" ERROR:  value < lower limit fpet_cls02"}));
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
