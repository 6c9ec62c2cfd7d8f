#include "generator/check_list_limits.h"

#include <gtest/gtest.h>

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
  });
  const std::vector<std::string> errors = {
      " ERROR:  value < lower limit fpet_wetla", " ERROR:  value < lower limit r1n_mounta",
      " ERROR:  value > upper limit sublim_for", " ERROR:  value < lower limit ak_class01",
      " ERROR:  value < lower limit pool_riv02"};
  EXPECT_EQ(console.output, console_report(errors));
  EXPECT_EQ(result(), listed + file_report(errors));
}

TEST_F(LimitReportTest, AnEmptyListGivesNoErrorsFoundOnTheConsoleOnly) {
  check({});
  EXPECT_EQ(console.output, console_report({}));
  EXPECT_EQ(result(), listed + file_report({}));
  EXPECT_EQ(lines().size(), 1 + 6 + 7u);
}

TEST_F(LimitReportTest, ARowWhoseNameHoldsABlankEndsTheCheckQuietly) {
  check({
      "fm_wet la        5.00000       0.00000       1.00000     none  none  none  free ",
      "fm_class02       5.00000       0.00000       1.00000     none  none  none  free ",
  });
  EXPECT_EQ(console.output, console_report({}));
}

TEST_F(LimitReportTest, TheReportIsKeptInMemorySoAUsersTempFileSurvives) {
  fs.files["temp.txt"] = "my notes\n";
  check({"fpet_wetlan      0.50000       1.00000       10.0000     none  none  none  free "});
  EXPECT_EQ(fs.files["temp.txt"], "my notes\n");
  EXPECT_EQ(result(), listed + file_report({" ERROR:  value < lower limit fpet_wetla"}));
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
