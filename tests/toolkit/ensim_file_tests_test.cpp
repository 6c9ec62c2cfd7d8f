/*
 * Checks three small classifiers: the grid file type judged from a name's end, whether a
 * coordinate system's projection is lat-long, and a yes/no word. Each is fed padded and unpadded
 * text, mixed letter case and near misses, and must decide on the characters alone.
 */
#include "toolkit/ensim_file_tests.h"

#include <gtest/gtest.h>

#include "toolkit/fixed_text.h"

namespace kv {
namespace {

TEST(EnsimFileTests, FileTypeIsTakenFromTheNameEndInAnyCase) {
  struct Case {
    std::string name;
    bool r2c;
    bool tb0;
  };
  // The last three non-blank characters decide, in any case, and no dot is needed. So
  // "bsnm_shdr2c" and a bare "r2c" count, while a suffix after them, a two-letter name or an
  // all-blank name do not.
  const Case cases[] = {
      {fixed("basin\\bsnm_shd.r2c", 256), true, false},
      {"BASIN/BSNM_SHD.R2C", true, false},
      {"basin/bsnm_shdr2c", true, false},
      {"basin/bsnm_shd.r2c.bak", false, false},
      {fixed("strfw/flow.TB0", 256), false, true},
      {"flowtb0", false, true},
      {"r2c", true, false},
      {"2c", false, false},
      {"", false, false},
      {std::string(256, ' '), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ISFILETYPER2C(c.name), c.r2c);
    EXPECT_EQ(ISFILETYPETB0(c.name), c.tb0);
  }
}

TEST(EnsimFileTests, LatLongProjectionInAnyCase) {
  struct Case {
    const char* projection;
    bool latLong;
  };
  // The projection must equal latlong in any letter case; a leading blank, an inner blank or an
  // extra character fails.
  for (const Case& c : {Case{"latlong", true}, Case{"LatLong", true}, Case{"LATLONG", true},
                        Case{"latlong1", false}, Case{"Cartesian", false}, Case{"lat long", false},
                        Case{" latlong", false}}) {
    CoordSysParam coordSys;
    INITCOORDSYSPARAM(coordSys);
    assign(coordSys.projection, c.projection);
    EXPECT_EQ(ISLATLONG(coordSys), c.latLong) << c.projection;
  }
}

// Only the first character counts: y or t in either case is true, so "tomorrow" is. An empty word,
// a leading blank or a digit is false.
TEST(EnsimFileTests, BooleanWordCountsOnlyItsFirstCharacter) {
  for (const char* word : {"yes", "YES", "true", "True", "y", "T", "tomorrow"})
    EXPECT_TRUE(GETBOOLEAN(word)) << word;
  for (const char* word : {"no", "false", "n", "F", "", "   ", " yes", "1"})
    EXPECT_FALSE(GETBOOLEAN(word)) << word;
}

}  // namespace
}  // namespace kv
