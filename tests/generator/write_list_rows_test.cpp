/*
 * Checks the rows of the calibration list: the header, the global rows and the per-class rows of
 * the routing, hydrological and snow groups. A row is written only for a parameter or class whose
 * switch is greater than zero. A row has a name field, then value, lower and upper fields, then a
 * fixed transformation and format tail. Expected text is written with dots that blanks() turns
 * into blanks. Rows come out group by group in table order, and a failed write stops the run.
 */
#include "generator/write_list_rows.h"

#include <gtest/gtest.h>

#include "generator/writer_fixture.h"
#include "parameters/par_fixture.h"
#include "toolkit/run_stop.h"

namespace kv::testing {
namespace {

using ListRowsTest = WriterTest;

// These are the value, lower and upper fields for 1.0, 0.5 and 2.0. The value field begins with
// three blanks, which the column checks below rely on.
const std::string kOneHalfTwo = "···1.00000······0.500000·······2.00000····";
const std::string kTail = "·none··none··none··free·";

TEST_F(ListRowsTest, HeaderLineIsSeventySixColumnsWithoutTrailingBlanks) {
  WRITE_LIST_HEADER(*rs);
  // The header ends at "format", followed only by the newline.
  EXPECT_EQ(result(), blanks("#name·············init······lower······upper··········transformations·format") + "\n");
}

TEST_F(ListRowsTest, GlobalRowsShowValueAndLimitsWithTheA5RowOneColumnLeft) {
  make_classes(1, 1);
  set("*fmadjust", 0, 1.0f, 0.5f, 2.0f, 1.0f);
  set("*rlapse", 0, 0.0f, -0.5f, 0.0001f, 0.5f);
  set("*a5", 0, 0.985f, 0.5f, 0.99f, 2.0f);
  WRITE_GLOBAL_LIST_ROWS(*rs);
  // rlapse's upper limit of 0.0001 needs the exponent form. The *a5 row starts its fields at index
  // 13, not 14.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         blanks("*fmadjust········1.00000······0.500000·······2.00000·····none··none··none··free·"),
                         blanks("*rlapse··········0.00000·····-0.500000······0.100000E-03·none··none··none··free·"),
                         blanks("*a5············0.985000······0.500000······0.990000·····none··none··none··free·"),
                     }));
}

TEST_F(ListRowsTest, AllTenGlobalRowsComeInTableOrderWithTheirShortenedNames) {
  make_classes(1, 1);
  for (const ListedParameter& p : listed_parameters())
    if (p.group == ParameterGroup::Global) set(p.listName, 0, 1.0f, 0.5f, 2.0f, 1.0f);
  WRITE_GLOBAL_LIST_ROWS(*rs);
  // rainsnowtemp, radiusinflce and smoothdist are listed under the shortened names shown here.
  const std::vector<std::string> names = {"*fmadjust", "*fmalow", "*fmahigh", "*gladjust", "*rlapse",
                                          "*tlapse",   "*rainsnow", "*radiusI", "*smoothD", "*a5"};
  const auto rows = lines();
  ASSERT_EQ(rows.size(), names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    SCOPED_TRACE(names[k]);
    const std::size_t start = names[k] == "*a5" ? 13 : 14;
    EXPECT_EQ(rows[k].substr(0, names[k].size()), names[k]);
    // The value field starts with three blanks, so the first non-blank after the name sits at
    // start + 3; for *a5 that is 13 + 3 = 16.
    EXPECT_EQ(rows[k].find_first_not_of(' ', names[k].size()), start + 3);
    EXPECT_EQ(rows[k].substr(start), blanks(kOneHalfTwo + kTail));
  }
}

// The calibration switch must be greater than 0.0 as a 32-bit real.
TEST_F(ListRowsTest, OnlyAPositiveSwitchListsAParameter) {
  struct Case {
    float dlt;
    bool listed;
  };
  // Zero, negative zero, negative values and NaN are not greater than zero. The smallest denormal
  // and infinity are.
  const Case cases[] = {{0.0f, false}, {-0.0f, false}, {-1.0f, false}, {kNaN, false},
                        {1.0e-30f, true}, {std::numeric_limits<float>::denorm_min(), true}, {kInf, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dlt);
    SetUp();
    make_classes(2, 2);
    set("*tlapse", 0, 1.0f, 0.5f, 2.0f, c.dlt);
    set("pwr_", 2, 1.0f, 0.5f, 2.0f, c.dlt);
    set("akfs_", 1, 1.0f, 0.5f, 2.0f, c.dlt);
    set("base_", 2, 1.0f, 0.5f, 2.0f, c.dlt);
    WRITE_GLOBAL_LIST_ROWS(*rs);
    WRITE_ROUTING_LIST_ROWS(*rs);
    WRITE_HYDRO_LIST_ROWS(*rs);
    WRITE_SNOW_LIST_ROWS(*rs);
    // A listed case gives one row from each of the four writers.
    EXPECT_EQ(lines().size(), c.listed ? 4u : 0u);
  }
}

TEST_F(ListRowsTest, EveryPerClassRowStartsItsValuesInItsOwnColumn) {
  struct Case {
    const char* prefix;
    std::size_t valueColumn;
  };
  // r1n, aa2, aa3 and pool start their values left of their neighbours.
  const Case cases[] = {
      {"flz_", 15},   {"pwr_", 15},   {"r2n_", 15},   {"theta_", 15}, {"kcond_", 15}, {"rlake_", 15},
      {"r1n_", 13},   {"aa2_", 13},   {"aa3_", 13},   {"widep_", 15}, {"pool_", 14},  {"fpet_", 15},
      {"ftall_", 15}, {"fratio_", 15}, {"rec_", 15},  {"ak_", 15},    {"akfs_", 15},  {"retn_", 15},
      {"ak2_", 15},   {"ak2fs_", 15}, {"r3_", 15},    {"fm_", 15},    {"base_", 15},  {"sdcd_", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    SetUp();
    make_classes(2, 2);
    set(c.prefix, 2, 1.0f, 0.5f, 2.0f, 1.0f);
    WRITE_ROUTING_LIST_ROWS(*rs);
    WRITE_HYDRO_LIST_ROWS(*rs);
    WRITE_SNOW_LIST_ROWS(*rs);
    const auto rows = lines();
    ASSERT_EQ(rows.size(), 1u);
    // make_classes gives default names: riv02 for river class 2, which routing uses, and cls02 for
    // land class 2.
    const std::string cls = param(c.prefix).group == ParameterGroup::Routing ? "riv02 " : "cls02 ";
    const std::string name = std::string(c.prefix) + cls;
    // The name field is one character narrower than the column where the value field begins. So
    // r1n, aa2 and aa3 get 12 characters and pool gets 13.
    EXPECT_EQ(rows[0], fixed(name, c.valueColumn - 1) + blanks(kOneHalfTwo + kTail));
  }
}

TEST_F(ListRowsTest, RowsComeParameterByParameterInClassOrder) {
  // Classes are set out of order. The rows must still follow parameter-table order, and class
  // order within each parameter.
  make_classes(3, 2);
  set("pool_", 1, 0.5f, 0.0f, 1.0f, 1.0f);
  set("pool_", 2, 0.5f, 0.0f, 1.0f, 1.0f);
  set("flz_", 2, 1.0e-4f, 1.0e-5f, 1.0e-3f, 1.0f);
  set("ak_", 3, 1.0f, 0.5f, 2.0f, 1.0f);
  set("ak_", 1, 1.0f, 0.5f, 2.0f, 1.0f);
  set("fpet_", 2, 1.0f, 0.5f, 2.0f, 1.0f);
  set("sdcd_", 3, 1.0f, 0.5f, 2.0f, 1.0f);
  set("fm_", 1, 1.0f, 0.5f, 2.0f, 1.0f);
  set("fm_", 3, 1.0f, 0.5f, 2.0f, 1.0f);
  WRITE_ROUTING_LIST_ROWS(*rs);
  WRITE_HYDRO_LIST_ROWS(*rs);
  WRITE_SNOW_LIST_ROWS(*rs);
  std::vector<std::string> names;
  for (const auto& row : lines()) names.push_back(row.substr(0, 11));
  EXPECT_EQ(names, (std::vector<std::string>{"flz_riv02  ", "pool_riv01 ", "pool_riv02 ", "fpet_cls02 ", "ak_cls01   ",
                                             "ak_cls03   ", "fm_cls01   ", "fm_cls03   ", "sdcd_cls03 "}));
}

TEST_F(ListRowsTest, ClassNamesGiveTheirFirstSixCharactersBlanksIncluded) {
  make_classes(3, 2);
  rs->NCLASS(1) = fixed("wetland", 10);
  rs->NCLASS(2) = fixed("water", 10);
  // Truncation to six characters keeps the inner blank, so this becomes "wet la". Both "mountain"
  // and "mountainb" become "mounta".
  rs->NCLASS(3) = fixed("wet land", 10);
  rs->RIVTYPE(1) = fixed("mountain", 10);
  rs->RIVTYPE(2) = fixed("mountainb", 10);
  set("fpet_", 1, 2.5f, 1.0f, 10.0f, 0.5f);
  set("ak_", 2, 1.0f, 0.5f, 2.0f, 1.0f);
  set("fm_", 3, 1.0f, 0.5f, 2.0f, 1.0f);
  set("kcond_", 1, 1.0f, 0.5f, 2.0f, 1.0f);
  set("kcond_", 2, 1.0f, 0.5f, 2.0f, 1.0f);
  WRITE_ROUTING_LIST_ROWS(*rs);
  WRITE_HYDRO_LIST_ROWS(*rs);
  WRITE_SNOW_LIST_ROWS(*rs);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         blanks("kcond_mounta··" + kOneHalfTwo + kTail),
                         blanks("kcond_mounta··" + kOneHalfTwo + kTail),
                         blanks("fpet_wetlan······2.50000·······1.00000·······10.0000·····none··none··none··free·"),
                         blanks("ak_water······" + kOneHalfTwo + kTail),
                         blanks("fm_wet·la·····" + kOneHalfTwo + kTail),
                     }));
}

TEST_F(ListRowsTest, SublimationRowShowsTheRatePerDayAndSdcdRowShowsRowTwo) {
  make_classes(1, 1);
  // The held rate 0.0125 per hour is listed as 0.3 per day. The limits 0.1/24 and 1/24 are listed
  // as 0.1 and 1.0.
  rs->sublimflg = 2;  // rate mode: rate and limits are held per hour
  set("sublim_", 1, 0.0125f, 0.1f / 24.0f, 1.0f / 24.0f, 1.0f);
  set("sdcd_", 1, 80.0f, 0.0f, 100.0f, 1.0f);
  // The sdcd row still shows 80.0, so this entry is not the row the list reads.
  rs->SDCD(1, 1) = 7.0f;
  WRITE_SNOW_LIST_ROWS(*rs);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         blanks("sublim_cls01··" "··0.300000····" "··0.100000····" "···1.00000····" + kTail),
                         blanks("sdcd_cls01····" "···80.0000····" "···0.00000····" "···100.000····" + kTail),
                     }));
}

// The parameter file's sublimation limits, read in each sublimation mode,
// reach the list as the file gives them; the rate is shown per day.
TEST_F(ListRowsTest, SublimationLimitsReadInAnyModeAreListedAsTheFileGivesThem) {
  struct Case {
    const char* what;
    const char* snowLines;
    const char* valueField;
  };
  const Case cases[] = {
      {"no sublimation line", "", "···0.00000····"},
      {"factor line after a rate line", ":sublim_rate 2.4 0\n:sublim_factor 0.5 0.6\n", "···2.40000····"},
      {"rate line", ":sublim_rate 2.4 0\n", "···2.40000····"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // There are two land classes: forest has switch 1 and is listed, while water has -1.
    ParRun run(2, 1);
    run.load(std::string(":HydrologicalParameters\n:ClassName forest water\n:ftall 0.8 1.0\n"
                         ":EndHydrologicalParameters\n:SnowParameters\n") +
             c.snowLines +
             ":EndSnowParameters\n"
             ":SnowParLimits\n:subdlt 1 -1\n:sublow 0.01 0\n:subhgh 0.5 0\n:EndSnowParLimits\n");
    run.sections(11);
    // The result file must be opened for reading and writing before the writer runs; a return of 0
    // means the open succeeded.
    ASSERT_EQ(run.st.units.open_readwrite(kResultUnit, kResultFileName), 0);
    WRITE_SNOW_LIST_ROWS(run.st);
    // The limits 0.01 and 0.5 reach the list as the file gives them, whatever sublimation line
    // came before.
    EXPECT_EQ(run.fs.files[std::string(kResultFileName)],
              blanks(std::string("sublim_forest·") + c.valueField + "··0.100000E-01··0.500000····" +
                                 kTail) +
                  "\n");
  }
}

TEST_F(ListRowsTest, NoClassesWriteNoRows) {
  make_classes(0, 0);
  // A negative class count also writes nothing.
  rs->classcount = -1;
  WRITE_ROUTING_LIST_ROWS(*rs);
  WRITE_HYDRO_LIST_ROWS(*rs);
  WRITE_SNOW_LIST_ROWS(*rs);
  EXPECT_EQ(result(), "");
}

TEST_F(ListRowsTest, MoreThanNinetyNineClassesAreAllListed) {
  make_classes(120, 1);
  for (std::int32_t i = 1; i <= 120; ++i) set("rec_", i, 1.0f, 0.5f, 2.0f, 1.0f);
  WRITE_HYDRO_LIST_ROWS(*rs);
  const auto rows = lines();
  ASSERT_EQ(rows.size(), 120u);
  // With more than 99 classes the name takes three digits, for example "rec_cls120".
  EXPECT_EQ(rows[119].substr(0, 10), "rec_cls120");
}

TEST_F(ListRowsTest, AFailedWriteIsARunTimeError) {
  make_classes(1, 1);
  // Marking the result file as full makes its next write fail.
  fs.full[std::string(kResultFileName)] = true;
  try {
    WRITE_LIST_HEADER(*rs);
    FAIL() << "no error";
  } catch (const RunStop& stop) {
    // The failure is raised as RunStop with exit status 2, and the message names the result file.
    EXPECT_EQ(stop.exit_status(), 2);
    EXPECT_STREQ(stop.what(), "Ostrich_input_info.txt: write failed");
  }
}

}  // namespace
}  // namespace kv::testing
