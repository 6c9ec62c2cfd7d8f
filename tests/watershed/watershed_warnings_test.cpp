#include "watershed/watershed_warnings.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The first word of a header line that no parser of the header reads: meant
// as ":AttributeName" when the keyword is joined to its number by a comma or
// is one letter off it, and is no keyword of the header.
TEST(WatershedWarnings, AWordMeantAsAttributeNameIsTheKeywordJoinedByACommaOrOneLetterOff) {
  using Slip = AttributeNameSlip;
  const struct {
    const char* word;
    Slip slip;
  } cases[] = {
      {":AttributeName,14,crops", Slip::JoinedByComma},
      {":ATTRIBUTENAME,14", Slip::JoinedByComma},
      {":attributename,", Slip::JoinedByComma},
      {":AttributName", Slip::Misspelt},
      {":AttributeNme", Slip::Misspelt},
      {":AttribuetName", Slip::Misspelt},
      {":AttributeNames", Slip::Misspelt},
      {":AttributeName1", Slip::Misspelt},
      {":AttributeName", Slip::None},
      {":AttributeName14", Slip::None},
      {":AttributeUnits", Slip::None},
      {":AttributeUnits,3,km2", Slip::None},
      {":AttributName,14,crops", Slip::None},
      {":Attribute", Slip::None},
      {":AttributeName;14;crops", Slip::None},
  };
  for (const auto& c : cases) EXPECT_EQ(attribute_name_slip(c.word), c.slip) << c.word;
}

}  // namespace
}  // namespace kv::test
