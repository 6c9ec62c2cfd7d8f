/*
 * Checks the table that describes each limit set and the accessors that read and write store
 * members through a set's id; the named arrays are allocated before any write goes through an
 * accessor.
 */
#include "rundata/parameter_store.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kv {
namespace {

TEST(ParameterStore, LimitSetTableDescribesThirtyFiveDistinctSets) {
  std::set<std::string> keywords;
  int global = 0, river = 0, land = 0;
  for (const LimitSetInfo& set : kLimitSets) {
    keywords.insert(set.dltKeyword);
    keywords.insert(set.lowKeyword);
    keywords.insert(set.hghKeyword);
    if (set.shape == LimitShape::Global) ++global;
    if (set.shape == LimitShape::RiverClass) ++river;
    if (set.shape == LimitShape::LandClass) ++land;
  }
  // Thirty-five sets with three keywords each give 105 only if no keyword repeats within a set or
  // across sets.
  EXPECT_EQ(keywords.size(), 105u);
  EXPECT_EQ(global, 10);
  EXPECT_EQ(river, 11);
  EXPECT_EQ(land, 14);
}

TEST(ParameterStore, LimitSetAccessReachesTheNamedMembers) {
  ParameterStore s;
  ASSERT_TRUE(s.FLZDLT.allocate(3));
  ASSERT_TRUE(s.SDCD.allocate(2, 3));
  limit_set(LimitId::FLZ).dlt(s, 2) = 0.5f;
  limit_set(LimitId::SDCD).value(s, 3) = 7.0f;
  limit_set(LimitId::radiusinflce).low(s, 1) = 4.0f;
  EXPECT_EQ(s.FLZDLT(2), 0.5f);
  EXPECT_EQ(s.SDCD(2, 3), 7.0f);
  EXPECT_EQ(s.radinfllow, 4.0f);
  // count gives one entry for the global a5, the second argument for the river-class POOL, and
  // zero for AK when the first argument is negative.
  EXPECT_EQ(limit_set(LimitId::a5).count(4, 5), 1);
  EXPECT_EQ(limit_set(LimitId::POOL).count(4, 5), 5);
  EXPECT_EQ(limit_set(LimitId::AK).count(-2, 5), 0);
}

}  // namespace
}  // namespace kv
