/*
 * Runs the post-read parameter checks in a fixed order: river-class corrections (the only step
 * given the unit and file slot), then ranges, channel values, class names, values, the ddsflg
 * override, and the latitude tables last.
 */
#include "parameters/parameter_checks.h"

#include "parameters/channel_checks.h"
#include "parameters/class_name_checks.h"
#include "parameters/latitude_tables.h"
#include "parameters/range_checks.h"
#include "parameters/river_class_corrections.h"
#include "parameters/switch_override.h"
#include "parameters/value_checks.h"

namespace kv {

void CHECK_AND_CORRECT_PARAMETERS(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot) {
  CORRECT_RIVER_CLASSES(rs, unitNumber, fileSlot);
  CHECK_CLASS_RANGES(rs);
  CHECK_CHANNEL_PARAMETERS(rs);
  CHECK_CLASS_NAMES(rs);
  CHECK_VALUES(rs);
  OVERRIDE_DDSFLG_AND_EQUALISE_WETLANDS(rs);
  BUILD_LATITUDE_TABLES(rs);
}

}  // namespace kv
