#include "generator/check_list_limits.h"

#include <string>
#include <vector>

#include "generator/result_file.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

constexpr std::size_t kKeywordLength = 25;
const std::string kBang(56, '!');

// Reads one list-directed record of the result file, continuing on the next
// lines when the first one runs out of values.
ListReader::NextRecord next_result_line(RunState& rs) {
  return [&rs](std::string& record) { return rs.units.read_line(kResultUnit, record) == 0; };
}

}  // namespace

void CHECK_LIST_LIMITS(RunState& rs) {
  // The report is collected in memory: a scratch file in the user's working
  // directory would overwrite and delete any file of that name there.
  std::vector<std::string> report;
  auto both = [&](const std::string& line) {
    rs.console.line(line);
    report.push_back(line);
  };

  rs.units.rewind(kResultUnit);

  // Skip the header line of the parameter list.
  std::string KEYWORD = blank_field(kKeywordLength);
  std::string record;
  if (rs.units.read_line(kResultUnit, record) != 0)
    runtime_error(std::string(kResultFileName) + ":1: end of file");
  {
    ListReader header(record, next_result_line(rs));
    header(KEYWORD);
    require(header, rs.units.where(kResultUnit));
  }

  int readStatus = 0;
  int errorCount = 0;
  rs.console.line("");
  rs.console.line("");
  rs.console.line(FreeLine().text(kBang).str());
  report.push_back(FreeLine().str());
  report.push_back(FreeLine().text(kBang).str());

  // Every list row is read once; the first note line after the list ends the
  // loop, its second word being no number.
  while (readStatus == 0) {
    readStatus = rs.units.read_line(kResultUnit, record);
    if (readStatus != 0) break;
    float checkValue = 0.0f;
    float checkLow = 0.0f;
    float checkHigh = 0.0f;
    ListReader row(record, next_result_line(rs));
    row(KEYWORD)(checkValue)(checkLow)(checkHigh);
    readStatus = row.status();
    if (readStatus != 0) break;
    const std::string name = KEYWORD.substr(0, 10);
    if (checkLow > checkValue) {
      both(FreeLine().text("ERROR:  value < lower limit ").text(name).str());
      ++errorCount;
    } else if (checkValue > checkHigh) {
      both(FreeLine().text("ERROR:  value > upper limit ").text(name).str());
      ++errorCount;
    }
  }
  if (errorCount == 0) rs.console.line(FreeLine().text("No errors found").str());

  const std::string parameterFile = fixed(rs.FLN(2), 256).substr(0, 40);
  both(FreeLine().text("IMPORTANT: ").str());
  both(FreeLine().text("remove the line with the 2nd wetland if there are 2").str());
  both(FreeLine().text("Then copy wetland pars to bog and the other wetland").str());
  both(FreeLine().text("par files used as input:  ").text(parameterFile).str());
  both(FreeLine().text(kBang).str());
  rs.console.line("");
  rs.console.line("");

  // Append the report behind the last line, each line 72 columns wide.
  while (rs.units.read_line(kResultUnit, rs.LINE72) == 0) {
  }
  for (const std::string& line : report) {
    rs.LINE72 = fixed(line, GeneratorData::kLineLength);
    rs.units.write_line(kResultUnit, rs.LINE72);
  }
}

}  // namespace kv
