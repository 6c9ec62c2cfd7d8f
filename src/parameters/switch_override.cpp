// The optimisation switch ddsflg may be replaced from the one-value file
// "ddsflg_override.txt" (looked at only when the parameter file set ddsflg
// above 0); with ddsflg 1 the second wetland class then takes the first's
// fratio, fm, base and sublimation rate.
#include "parameters/parameter_checks.h"

#include <string>
#include <string_view>

#include "parameters/check_messages.h"
#include "parameters/class_roles.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

// Unit number the override file is opened on; override_ddsflg closes it again once the value is
// stored.
constexpr int kOverrideUnit = 99;
constexpr std::string_view kOverrideFile = "ddsflg_override.txt";

// Leaves ddsflg as it is when it is 0 or below or the file is absent; otherwise reads the file's
// first value as list input. From read_line, a negative status means end of file, which here is an
// empty file, and a positive status means a read error; each goes to runtime_error naming the
// file.
void override_ddsflg(RunState& rs) {
  if (rs.ddsflg <= 0) return;
  if (!rs.units.exists(kOverrideFile)) return;
  if (rs.units.open_read(kOverrideUnit, kOverrideFile) != 0) {
    runtime_error(std::string(kOverrideFile) + ": the file exists but cannot be opened");
  }
  std::string record;
  const int status = rs.units.read_line(kOverrideUnit, record);
  if (status < 0) {
    runtime_error(std::string(kOverrideFile) + ": end of file while reading ddsflg: the file is empty");
  }
  if (status > 0) runtime_error(std::string(kOverrideFile) + ":1: read error while reading ddsflg");
  // The reader starts on the first record, and its callback fetches further lines from the same
  // unit when that record runs short of values. The callback returns false for any status other
  // than 0.
  ListReader read(record, [&rs](std::string& next) {
    return rs.units.read_line(kOverrideUnit, next) == 0;
  });
  // Starts from the current ddsflg. require checks the read against the unit's position before the
  // value is stored.
  std::int32_t value = rs.ddsflg;
  read(value);
  require(read, rs.units.where(kOverrideUnit));
  rs.ddsflg = value;
  checks::say(rs, FreeLine() << std::string(45, '-'));
  checks::say(rs, FreeLine() << "DDS_flag set to `0` for normal production run");
  checks::say_empty(rs);
  rs.units.close(kOverrideUnit, true);
}

// Acts only when ddsflg is 1 and at least 4 land classes exist. With classcount 10, class 7's
// values are copied to class 8. Nothing is copied unless both class names begin with "wetland".
void equalise_wetlands(RunState& rs) {
  if (rs.ddsflg != 1) return;
  require_land_classes(rs, 4, "with ddsflg = 1 the wetland pair is classes classcount-3 and classcount-2");
  const std::int32_t source = rs.classcount - 3;
  const std::int32_t target = rs.classcount - 2;
  const bool target_is_wetland = std::string_view(rs.NCLASS(target)).substr(0, 7) == "wetland";
  const bool source_is_wetland = std::string_view(rs.NCLASS(source)).substr(0, 7) == "wetland";
  if (!(target_is_wetland && source_is_wetland)) return;
  rs.FRATIO(target) = rs.FRATIO(source);
  rs.FM(target) = rs.FM(source);
  rs.BASE(target) = rs.BASE(source);
  rs.SUBLIM_RATE(target) = rs.SUBLIM_RATE(source);
  checks::say(rs, FreeLine() << "fratio, fm, base & subl set equal for wl classes");
}

}  // namespace

// The override runs first so that equalise_wetlands tests the ddsflg the override file may have
// set.
void override_ddsflg_and_equalise_wetlands(RunState& rs) {
  override_ddsflg(rs);
  equalise_wetlands(rs);
}

}  // namespace kv
