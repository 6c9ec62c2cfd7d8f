// The benchmark's basin generator writes files the watershed reader takes.
#include <gtest/gtest.h>

#include "../../bench/synthetic_basin.h"
#include "watershed/model_work_arrays.h"
#include "watershed/shed_fixture.h"

namespace kv::test {
namespace {

TEST(SyntheticBasin, GeneratedBasinReadsWithoutMessages) {
  std::string text;
  kv::bench::write_synthetic_basin({7, 5, 3}, [&](std::string_view chunk) { text.append(chunk); });
  ShedRun run(text);
  run.read();
  const RunState& rs = *run.rs;
  EXPECT_EQ(run.console.output, "");
  EXPECT_EQ(rs.classcount, 3);
  EXPECT_EQ(rs.totalnumofgrids, 35);
  EXPECT_EQ(rs.S(5, 7), 35);
  EXPECT_EQ(rs.IBN(6), 1);
  float sum = 0.0f;
  for (int c = 1; c <= 3; ++c) sum += rs.ACLASS(35, c);
  EXPECT_NEAR(sum, 1.0f, 1e-6f);
}

// Work arrays large enough to be mapped from the system read 0 and take
// values like any other.
TEST(SyntheticBasin, LargeWorkArraysReadZeroAndTakeValues) {
  WatershedData data;
  data.totalnumofgrids = 200000;
  data.classcount = 4;
  data.numgridsinbasin = 200000;
  create_model_work_arrays(data);
  EXPECT_EQ(data.GRID_CLASS_WORK(24)(200000, 4), 0.0f);
  EXPECT_EQ(data.STORE_ERROR_FLAG(200000), 0);
  data.GRID_WORK(87)(123456) = 2.5f;
  EXPECT_EQ(data.GRID_WORK(87)(123456), 2.5f);
  EXPECT_EQ(data.GRID_WORK(87)(123457), 0.0f);
}

}  // namespace
}  // namespace kv::test
