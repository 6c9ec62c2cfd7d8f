/*
 * Checks the header-record initialisers. INITSHEDPARAM and its sibling macros fill the common grid
 * header with blank-padded "Unknown" texts, unit factors of one and zero counts, and leave fields
 * they do not own as they were. A second initialisation on a filled record shows which fields are
 * reset and which survive. The 1-based attribute list accessor must throw RunStop with exit status
 * 2 outside entries 1 to 1000.
 */
#include "toolkit/ensim_records.h"

#include <gtest/gtest.h>

#include "toolkit/run_stop.h"

namespace kv {
namespace {

TEST(EnsimRecords, ShedInitialiserGivesDefaultsAndLeavesUnownedFieldsZero) {
  ShedParam header;
  INITSHEDPARAM(header);
  const EnSimParam& ensim = header.r2c.ensim;
  EXPECT_EQ(ensim.fileType, "Unknown ");
  // Each of these text fields is 32 columns wide: seven letters, then 25 blanks.
  for (const std::string* field : std::initializer_list<const std::string*>{&ensim.application, &ensim.writtenBy, &ensim.creationDate,
                                   &ensim.dataType, &header.r2c.surveyDate, &header.r2c.surveyTime})
    EXPECT_EQ(*field, "Unknown" + std::string(25, ' '));
  EXPECT_EQ(ensim.version, "Unknown" + std::string(9, ' '));
  EXPECT_EQ(ensim.name, "Unknown" + std::string(57, ' '));
  EXPECT_EQ(ensim.attCount, 0);
  EXPECT_EQ(ensim.dataFormat, 0);
  EXPECT_EQ(header.r2c.coordSys.projection, "Cartesian   ");
  EXPECT_EQ(header.r2c.coordSys.ellipsoid, "Unknown     ");
  EXPECT_EQ(header.r2c.coordSys.zone, 0);
  EXPECT_EQ(header.r2c.unitConversion, 1.0f);
  EXPECT_EQ(header.elevConversion, 1.0f);
  EXPECT_EQ(header.r2c.xCount, 0);
  EXPECT_EQ(header.r2c.yCount, 0);
  EXPECT_EQ(header.r2c.xDelta, 0.0f);
  EXPECT_EQ(header.classCount, 0);
  EXPECT_EQ(header.numRiverClasses, 0);
  EXPECT_EQ(header.totalNumOfGrids, 0);
  EXPECT_EQ(header.numGridsInBasin, 0);
  EXPECT_EQ(header.debugGridNo, 0);
  // A value-initialised record holds NUL bytes, so a 128-column field the initialiser never
  // touches compares equal to 128 NULs, not blanks.
  EXPECT_EQ(header.sourceFileName, std::string(128, '\0'));
  EXPECT_EQ(ensim.ATTLIST(1).name, std::string(64, '\0'));
  EXPECT_FALSE(ensim.ATTLIST(1).VAL.allocated());
}

TEST(EnsimRecords, InitialiserResetsCountButKeepsAttributeEntriesAndValues) {
  ShedParam header;
  INITSHEDPARAM(header);
  EnSimParam& ensim = header.r2c.ensim;
  ensim.attCount = 5;
  ensim.dataFormat = 1;
  for (int i = 1; i <= 5; ++i) {
    INITATTRIBUTE(ensim.ATTLIST(i));
    ensim.ATTLIST(i).number = i;
    ASSERT_TRUE(ensim.ATTLIST(i).VAL.allocate(4));
    ensim.ATTLIST(i).VAL(4) = 2.5f;
  }
  header.sourceFileName.assign(128, 'x');
  header.r2c.xCount = 7;

  // Running the initialiser again on a filled record resets the counts. It must not free or
  // overwrite the attribute storage, the data format or the source file name.
  INITSHEDPARAM(header);
  EXPECT_EQ(ensim.attCount, 0);
  EXPECT_EQ(header.r2c.xCount, 0);
  EXPECT_EQ(ensim.dataFormat, 1);
  EXPECT_EQ(header.sourceFileName, std::string(128, 'x'));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(ensim.ATTLIST(i).number, i);
    EXPECT_EQ(ensim.ATTLIST(i).name, "Unknown" + std::string(57, ' '));
    ASSERT_TRUE(ensim.ATTLIST(i).VAL.allocated());
    EXPECT_EQ(ensim.ATTLIST(i).VAL(4), 2.5f);
  }
}

TEST(EnsimRecords, OtherGridKindsInitialiseTheirCommonPartAndOwnFields) {
  RainParam rain;
  INITRAINPARAM(rain);
  EXPECT_EQ(rain.r2c.ensim.fileType, "Unknown ");
  EXPECT_EQ(rain.name, std::string(64, '\0'));  // the rain record's own name is not set
  SweParam swe;
  swe.initHeatDeficit = 3.0f;
  INITSWEPARAM(swe);
  EXPECT_EQ(swe.initHeatDeficit, 0.0f);
  EXPECT_EQ(swe.r2c.unitConversion, 1.0f);
  TempParam temp;
  INITTEMPPARAM(temp);
  GsmParam gsm;
  INITGSMPARAM(gsm);
  EXPECT_EQ(temp.r2c.coordSys.projection, "Cartesian   ");
  EXPECT_EQ(gsm.r2c.coordSys.projection, "Cartesian   ");
}

TEST(EnsimRecords, AttributeListIndexOutsideItsThousandEntriesIsARunTimeError) {
  EnSimParam header;
  EXPECT_NO_THROW(header.ATTLIST(1000));
  // Index 0 lies just below the 1-based range and 1001 just above it; both must throw rather than
  // return an entry.
  for (std::int64_t i : {0, 1001}) {
    try {
      header.ATTLIST(i);
      FAIL() << i;
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.exit_status(), 2);
    }
  }
}

}  // namespace
}  // namespace kv
