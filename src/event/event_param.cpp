/*
 * Reads one keyword line of the event file into an EventParam through a single table that maps
 * each keyword to the field or file-name slot it fills and to how its value is read.
 * PARSEEVENTPARAM looks the keyword up and stops the run on an unknown one. It then takes the
 * value's first word, reads it as one free-format item and reports what it stored through
 * StoredValue, so a caller can compare repeated lines. event_keyword_route and event_value_stored
 * answer questions about a keyword from the same table, and INITEVENTPARAM resets the date fields.
 */
#include "event/event_param.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

// What a keyword's value is stored into.
enum class Target { Integer, Real, Switch, FileName, FileNameRoot, Ignored };

// One table row: the keyword in lower case, where its value goes and, for its target, the one
// member pointer or slot that receives it; Ignored rows fill none.
struct EventKeyword {
  std::string_view keyword;
  Target target;
  EventKeywordRoute route = EventKeywordRoute::Routed;
  std::int32_t EventParam::*integer = nullptr;
  float EventParam::*real = nullptr;
  char EventParam::*flag = nullptr;
  // Slot 12 has two rows, :clutterfile and :griddedmodelfile, so whichever of those two lines
  // comes later in the file decides the name.
  int slot = 0;  // INFLN slot of a file name
};

// Each builder fills only the member its target reads and leaves the other pointers null, so
// PARSEEVENTPARAM must dereference just the one that matches entry->target.
constexpr EventKeyword I(std::string_view k, std::int32_t EventParam::*m,
                         EventKeywordRoute r = EventKeywordRoute::Routed) {
  return {k, Target::Integer, r, m, nullptr, nullptr, 0};
}
constexpr EventKeyword R(std::string_view k, float EventParam::*m) {
  return {k, Target::Real, EventKeywordRoute::Routed, nullptr, m, nullptr, 0};
}
constexpr EventKeyword S(std::string_view k, char EventParam::*m,
                         EventKeywordRoute r = EventKeywordRoute::Routed) {
  return {k, Target::Switch, r, nullptr, nullptr, m, 0};
}
constexpr EventKeyword F(std::string_view k, int slot, EventKeywordRoute r = EventKeywordRoute::Routed) {
  return {k, Target::FileName, r, nullptr, nullptr, nullptr, slot};
}
constexpr EventKeyword Root(std::string_view k, int slot) {
  return {k, Target::FileNameRoot, EventKeywordRoute::Routed, nullptr, nullptr, nullptr, slot};
}
constexpr EventKeyword Ignored(std::string_view k) {
  return {k, Target::Ignored, EventKeywordRoute::Routed, nullptr, nullptr, nullptr, 0};
}

using P = EventParam;
constexpr auto kChecked = EventKeywordRoute::Checked;

// Every keyword of the event file. ":kenueflg" and ":griddedmodelfile" are
// not on the reader's routing list (a missing value stops the run);
// ":noeventstofollow" introduces the chained event list.
constexpr std::array<EventKeyword, 116> kEventKeywords{{
    I(":year", &P::year),
    I(":month", &P::month),
    I(":day", &P::day),
    I(":hour", &P::hour),
    I(":deltat_report", &P::deltat_report),
    I(":noeventstofollow", &P::noeventstofollow, EventKeywordRoute::ChainCount),
    I(":spinupevents", &P::spinupevents),

    R(":intsoilmoisture", &P::intSoilMoisture),
    R(":rainconvfactor", &P::rainConvFactor),
    R(":eventprecipscalefactor", &P::eventPrecipScaleFactor),
    R(":precipscalefactor", &P::precipScaleFactor),
    R(":eventsnowscalefactor", &P::eventSnowScaleFactor),
    R(":snowscalefactor", &P::snowScaleFactor),
    R(":eventtempscalefactor", &P::eventTempScaleFactor),
    R(":tempscalefactor", &P::tempScaleFactor),
    R(":disaggregate", &P::disaggregate),
    R(":hoursraindata", &P::hoursRainData),
    R(":hoursflowdata", &P::hoursFlowData),

    S(":snwflg", &P::snwflg),
    S(":sedflg", &P::sedflg),
    S(":vapflg", &P::vapflg),
    S(":smrflg", &P::smrflg),
    S(":resinflg", &P::resinflg),
    S(":tbcflg", &P::tbcflg),
    S(":resumflg", &P::resumflg),
    S(":contflg", &P::contflg),
    S(":routeflg", &P::routeflg),
    S(":crseflg", &P::crseflg),
    S(":ensimflg", &P::ensimflg),
    S(":kenueflg", &P::kenueflg, kChecked),
    S(":picflg", &P::picflg),
    S(":wetflg", &P::wetflg),
    S(":modelflg", &P::modelflg),
    S(":shdflg", &P::shdflg),
    S(":trcflg", &P::trcflg),
    S(":hdrflg", &P::hdrflg),
    S(":frcflg", &P::frcflg),
    S(":initflg", &P::initflg),
    S(":grdflg", &P::grdflg),
    S(":ntrlflg", &P::ntrlflg),
    S(":nudgeflg", &P::nudgeflg),
    S(":resetflg", &P::resetflg),
    S(":flowresetflg", &P::flowresetflg),
    S(":lakeflg", &P::lakeflg),
    S(":iceflg", &P::iceflg),
    S(":icerivflg", &P::icerivflg),
    S(":icelakeflg", &P::icelakeflg),
    S(":divertflg", &P::divertflg),
    S(":pafflg", &P::pafflg),
    S(":fliflg", &P::fliflg),
    S(":tb0flg", &P::tb0flg),
    S(":xmlflg", &P::xmlflg),
    S(":nbsflg", &P::nbsflg),
    S(":fewsflg", &P::fewsflg),
    S(":netcdfoutflg", &P::netcdfoutflg),
    S(":writestr", &P::writestr),

    Root(":basinfilename", 1),
    Root(":parfilename", 2),
    F(":pointdatalocations", 3),
    F(":pointprecip", 5),
    F(":streamflowdatafile", 6),
    F(":reservoirreleasefile", 7),
    F(":reservoirinflowfile", 8),
    F(":radarfile", 9),
    F(":griddedrainfile", 10),
    F(":rawradarfile", 11),
    F(":clutterfile", 12),
    F(":griddedmodelfile", 12, kChecked),
    F(":snowcoverdepletioncurve", 13),
    F(":pointtemps", 14),
    F(":griddedtemperaturefile", 15),
    F(":griddednetradiation", 19),
    F(":pointnetradiation", 20),
    F(":griddedhumidity", 21),
    F(":griddedlongwave", 23),
    F(":griddedshortwave", 24),
    F(":griddedatmpressure", 25),
    F(":pointhumidity", 26),
    F(":pointlongwave", 28),
    F(":pointshortwave", 29),
    F(":pointatmpressure", 30),
    F(":griddedrunoff", 31),
    F(":griddedrecharge", 32),
    F(":griddedleakage", 33),
    F(":griddedsnowfile", 34),
    F(":snowcoursefile", 35),
    F(":griddedinitsnowweq", 36),
    F(":griddedinitsoilmoisture", 37),
    F(":griddedinitlzs", 38),
    F(":pointsoilmoisture", 39),
    F(":waterqualitydatafile", 40),
    F(":channelparfile", 41),
    F(":pointsnow", 44),
    F(":pointdrain", 45),
    F(":pointdsnow", 46),
    F(":griddedsnow", 47),
    F(":griddeddrain", 48),
    F(":griddeddsnow", 49),
    F(":initlakelevel", 50),
    F(":griddedevaporation", 51),
    F(":diversionflowfile", 52),
    F(":observedlakelevel", 53),
    F(":observedswe", 54),
    F(":flowinit", 55),
    F(":pointwindspd", 56),
    F(":pointwinddir", 57),
    F(":griddedwindspd", 58),
    F(":griddedwinddir", 59),
    F(":climatenormalsdiff", 60),
    F(":griddeddailydifference", 62),
    F(":pointhourlyprecip", 63),
    F(":pointdailyprecip", 64),
    F(":griddedhourlyprecip", 65),
    F(":griddeddailyprecip", 68),

    Ignored(":griddedwind"),
    Ignored(":pointwind"),
}};

// Linear search of the table after trimming; the match is exact, so a keyword that still holds
// upper-case letters is not found and gives null.
const EventKeyword* find_keyword(std::string_view keyword) {
  const std::string_view key = trimmed(keyword);
  for (const EventKeyword& entry : kEventKeywords)
    if (entry.keyword == key) return &entry;
  return nullptr;
}

// Echoes the keyword with its control characters made visible, then stops the run, so a caller
// never goes on with a null entry.
[[noreturn]] void unknown_keyword(Console& console, std::string_view keyword) {
  console.line("");
  console.line((FreeLine() << escaped_controls(keyword)).str());
  console.line((FreeLine() << "This key word is not recognized").str());
  console.line((FreeLine() << "Please update this program").str());
  console.line((FreeLine() << "to the latest version").str());
  console.line("");
  console.line((FreeLine() << "If this exec is an older version & you would").str());
  console.line((FreeLine() << "like to use it on a newer event file that has").str());
  console.line((FreeLine() << "keywords that have been added since this exec").str());
  console.line((FreeLine() << "was built, please edit the event files to").str());
  console.line((FreeLine() << "delete these unrecognized lines").str());
  console.line((FreeLine() << std::string(31, '!')).str());
  console.line("");
  stop_run("Program aborted in EF_module @ 2763");
}

// Reads `word` as one free-format item into `field`; a failure is a run-time
// error (the read asks for no status). True when the item stored a value
// (false for a value that begins with a comma or a slash).
template <typename T>
bool read_item(std::string_view word, T& field, const std::string& where) {
  ListReader read(word);
  read(field);
  require(read, where);
  // A null item (a leading ',' or '/') leaves the field as it was, and the caller still reports
  // that unchanged value.
  return read.last_item() != ListReader::Item::None && read.last_item() != ListReader::Item::Null;
}

// A real as a comparison key of its value, its 32 bits as a whole number, so
// that two lines compare equal exactly when they store the same number; both
// zeros are one value, and so is every NaN.
std::string real_value_key(float value) {
  // Every NaN bit pattern collapses to the one quiet NaN, so two NaN lines give one key.
  if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
  // -0.0 compares equal to 0.0 and is replaced by +0.0, so both give key 0, while 1.0 gives
  // 1065353216.
  if (value == 0.0f) value = 0.0f;
  return plain_integer(static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(value)));
}

}  // namespace

// Resets only the date, hour, report step (to 1) and spin-up count; every other field, file names
// and switches included, keeps its previous value.
void INITEVENTPARAM(EventParam& event) {
  event.year = 0;
  event.month = 0;
  event.day = 0;
  event.hour = 0;
  event.deltat_report = 1;
  event.spinupevents = 0;
}

int PARSEEVENTPARAM(Console& console, EventParam& event, std::string_view KEYWORD, int keyLen,
                    std::string_view subString, const std::string& where, StoredValue* stored) {
  // A negative keyLen gives an empty keyword and a length past KEYWORD's end is clamped; for
  // example, keyLen 7 on ":year" keeps ":year".
  const std::size_t length =
      keyLen < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(keyLen), KEYWORD.size());
  const std::string_view keyword = KEYWORD.substr(0, length);
  const EventKeyword* entry = find_keyword(keyword);
  // unknown_keyword never returns, so entry is non-null below.
  if (entry == nullptr) unknown_keyword(console, keyword);

  std::string word = blank_field(128);
  std::string rest = blank_field(subString.size());
  // A zero from SPLITLINE returns -1 before any field or *stored is written.
  if (SPLITLINE(subString, word, rest) == 0) return -1;

  StoredValue line;
  switch (entry->target) {
    case Target::Integer: {
      std::int32_t& field = event.*(entry->integer);
      // stored is false for a null item, yet value still shows the field's current number, so
      // repeated lines compare on what the field holds.
      line.stored = read_item(word, field, where);
      line.value = plain_integer(field);
      break;
    }
    case Target::Real: {
      float& field = event.*(entry->real);
      line.stored = read_item(word, field, where);
      line.value = real_value_key(field);
      break;
    }
    case Target::Switch: {
      // The switch is read as text seeded with its current character and only the first character
      // is kept, so ":snwflg yes" stores 'y'.
      std::string value(1, event.*(entry->flag));
      line.stored = read_item(word, value, where);
      event.*(entry->flag) = value[0];
      // A Kenue switch stands for the EnSim switch as well.
      if (entry->flag == &EventParam::kenueflg) event.ensimflg = value[0];
      line.value = value;
      line.switchField = entry->flag;
      break;
    }
    case Target::FileName:
      // Plain file names are read straight into their slot and never fill fileName, so only the
      // two root keywords carry the word as written.
      line.stored = read_item(word, event.INFLN(entry->slot), where);
      line.value = event.INFLN(entry->slot);
      break;
    case Target::FileNameRoot: {
      std::string root = blank_field(128);
      // root receives what EXTRACTFILENAMEROOT keeps of word; a zero result returns -1 with the
      // slot unchanged.
      if (EXTRACTFILENAMEROOT(word, root) == 0) return -1;
      // The name is read whole (it is never longer than its root) and the
      // slot keeps its first 60 characters, as a read into the slot would.
      std::string name = blank_field(root.size());
      line.stored = read_item(root, name, where);
      // On a null item the slot keeps its old name and line stays without value or fileName.
      if (line.stored) {
        event.INFLN(entry->slot) = fixed(name, EventParam::kFileNameLength);
        line.value = event.INFLN(entry->slot);
        // fileName pairs the trimmed word as written with the trimmed name before the 60-character
        // cut, so a later check can tell why the slot differs from the word.
        line.fileName = StoredFileName{entry->slot, std::string(trimmed(word)), std::string(trimmed(name))};
      }
      break;
    }
    case Target::Ignored:
      break;
  }
  // An Ignored keyword still overwrites *stored, with an empty StoredValue, and returns 1.
  if (stored != nullptr) *stored = line;
  return 1;
}

// Keywords absent from the table report Unknown; all others report their row's route, which is
// Routed unless the row names another.
EventKeywordRoute event_keyword_route(std::string_view keyword) {
  const EventKeyword* entry = find_keyword(keyword);
  return entry == nullptr ? EventKeywordRoute::Unknown : entry->route;
}

EventValueStored event_value_stored(std::string_view keyword) {
  const EventKeyword* entry = find_keyword(keyword);
  // Ignored and unknown keywords store nothing, switches only their first character, and every
  // other target the whole word.
  if (entry == nullptr || entry->target == Target::Ignored) return EventValueStored::Nothing;
  return entry->target == Target::Switch ? EventValueStored::FirstCharacter : EventValueStored::Word;
}

}  // namespace kv
