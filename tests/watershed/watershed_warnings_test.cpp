#include "watershed/watershed_warnings.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The first word of a header line that no parser of the header reads: meant
// as ":AttributeName" when the keyword is joined to its number by a comma or
// is one letter off it, and is no keyword of the header.
TEST(WatershedWarnings, AWordMeantAsAttributeNameIsTheKeywordJoinedByACommaOrOneLetterOff) {
  for (const char* word : {":AttributeName,14,crops", ":ATTRIBUTENAME,14", ":attributename,", ":AttributName",
                           ":AttributeNme", ":AttribuetName", ":AttributeNames", ":AttributeName1"})
    EXPECT_TRUE(meant_as_attribute_name(word)) << word;
  for (const char* word : {":AttributeName", ":AttributeName14", ":AttributeUnits", ":AttributeUnits,3,km2",
                           ":AttributName,14,crops", ":Attribute", ":AttributeName;14;crops"})
    EXPECT_FALSE(meant_as_attribute_name(word)) << word;
}

}  // namespace
}  // namespace kv::test
