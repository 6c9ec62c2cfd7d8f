// ENSIM r2c header parsers and attribute loader on any file. The header's
// keyword lines go through the watershed parser chain (and through the parsers
// of the other grid kinds), then the attribute blocks are loaded with the
// grid extents the header gave, as the watershed reader does; the data-line
// helpers and the file tests run on the same file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "toolkit/attribute_loader.h"
#include "toolkit/console.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/ensim_data_lines.h"
#include "toolkit/ensim_file_tests.h"
#include "toolkit/ensim_header_parsers.h"
#include "toolkit/ensim_records.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/text_units.h"

namespace {

constexpr const char* kFileName = "basin\\bsn_shd.r2c";
// Grids of the fuzzer stay small: a large grid is a valid file, and only its
// storage would be exercised.
constexpr std::int64_t kFuzzMaxCells = 1 << 16;

// The header of one of the other grid kinds, chosen by the input's length (a
// record with its thousand attribute entries is costly to build, so each input
// builds one).
struct OtherHeaders {
  explicit OtherHeaders(std::size_t choice) : kind(choice % 4) {
    switch (kind) {
      case 0: rain = std::make_unique<kv::RainParam>(); kv::INITRAINPARAM(*rain); break;
      case 1: temp = std::make_unique<kv::TempParam>(); kv::INITTEMPPARAM(*temp); break;
      case 2: gsm = std::make_unique<kv::GsmParam>(); kv::INITGSMPARAM(*gsm); break;
      default: swe = std::make_unique<kv::SweParam>(); kv::INITSWEPARAM(*swe); break;
    }
  }
  int parse(std::string_view KEYWORD, std::int32_t keyLen, std::string& value,
            const kv::HeaderLineContext& context) {
    if (rain) return kv::PARSERAINPARAM(*rain, KEYWORD, keyLen, value, context);
    if (temp) return kv::PARSETEMPPARAM(*temp, KEYWORD, keyLen, value, context);
    if (gsm) return kv::PARSEGSMPARAM(*gsm, KEYWORD, keyLen, value, context);
    return kv::PARSESWEPARAM(*swe, KEYWORD, keyLen, value, context);
  }
  std::size_t kind;
  std::unique_ptr<kv::RainParam> rain;
  std::unique_ptr<kv::TempParam> temp;
  std::unique_ptr<kv::GsmParam> gsm;
  std::unique_ptr<kv::SweParam> swe;
};

// The header loop of the watershed reader: keyword lines through the chain up
// to ":endheader" or the first line that is neither comment, keyword nor blank.
void read_header(kv::Units& units, kv::Console& console, kv::ShedParam& shed, OtherHeaders& other) {
  std::string LINE(4096, ' ');
  std::string KEYWORD(128, ' ');
  std::string subString(4096, ' ');
  std::string record;
  for (;;) {
    if (units.read_line(31, record) != 0) return;
    kv::assign(LINE, record);
    kv::DETAB(LINE);
    kv::left_adjust(LINE);
    bool endHeader = false;
    if (LINE[0] == ':') {
      kv::SPLITLINE(LINE, KEYWORD, subString);
      kv::TOLOWERCASE(KEYWORD);
      const auto keyLen = static_cast<std::int32_t>(kv::trimmed_length(KEYWORD));
      endHeader = std::string_view(KEYWORD).substr(0, static_cast<std::size_t>(keyLen)) == ":endheader";
      if (!endHeader) {
        const std::string where = units.where(31);
        const kv::HeaderLineContext context{console, where};
        const std::string value = subString;
        const int result = kv::PARSESHEDPARAM(shed, KEYWORD, keyLen, subString, context);
        if (result < -1 || result > 1) __builtin_trap();
        // The other kind on the same line; a run-time error there ends only
        // that parser's turn.
        std::string copy = value;
        kv::fuzz::run_one([&] {
          const int otherResult = other.parse(KEYWORD, keyLen, copy, context);
          if (otherResult < -1 || otherResult > 1) __builtin_trap();
        });
        if (result == -1) return;
      }
    }
    const bool headerLine = LINE[0] == '#' || LINE[0] == ':' || kv::trimmed_length(LINE) == 0;
    if (endHeader || !headerLine) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::MemoryFileSystem fs;
  kv::MemoryConsole console;
  fs.files["basin/bsn_shd.r2c"] = std::string(kv::fuzz::as_text(data, size));
  kv::Units units(fs);
  auto shed = std::make_unique<kv::ShedParam>();
  OtherHeaders other(size);
  kv::INITSHEDPARAM(*shed);

  if (units.open_read(31, kFileName) != 0) __builtin_trap();
  kv::fuzz::run_one([&] {
    read_header(units, console, *shed, other);
    kv::ISLATLONG(shed->r2c.coordSys);
    kv::ISFILETYPER2C(shed->sourceFileName);
    kv::ISFILETYPETB0(shed->r2c.ensim.name);
    kv::GETBOOLEAN(shed->r2c.ensim.application);
    kv::LOADATTRIBUTEDATA(shed->r2c.ensim, shed->r2c.xCount, shed->r2c.yCount, 31, units,
                          kFuzzMaxCells);
  });
  units.close(31);

  // The data-line count (which the readers do not use, and which reads its
  // header lines at full width) on every fourth input.
  if (size % 4 == 3) {
    if (units.open_read(32, kFileName) != 0) __builtin_trap();
    kv::fuzz::run_one([&] { kv::COUNTDATALINESAFTERHEADER(units, 32); });
    units.close(32);
  }
  return 0;
}
