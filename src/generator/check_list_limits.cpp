#include "generator/check_list_limits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "parameters/par_messages.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"

namespace kv {

namespace {

constexpr std::size_t kKeywordLength = 25;
const std::string kBang(56, '!');

// Reads one list-directed record of the result file, continuing on the next
// lines when the first one runs out of values.
ListReader::NextRecord next_result_line(RunState& rs) {
  return [&rs](std::string& record) { return rs.units.read_line(kResultUnit, record) == 0; };
}

// Console and log: the read-back of the list stopped at the row `name`, and
// it and the rows after it, `count` in all, were not compared.
void warn_rows_not_compared(RunState& rs, std::string_view name, std::size_t count) {
  const std::string stopped = "the limit check stopped at the list row " + std::string(name) +
                              ", which does not read as a name and three numbers:";
  const std::string lost = count == 1 ? "that row, the last of the list, was not compared."
                                      : "the " + plain_integer(static_cast<std::int64_t>(count)) +
                                            " rows from there to the end of the list were not compared.";
  par_console(rs, "WARNING: " + stopped);
  par_console(rs, lost);
  par_log(rs, "Warning: " + stopped);
  par_log(rs, "Warning: " + lost);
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
  rs.units.read_line_or_fail(kResultUnit, record);
  {
    ListReader header(record, next_result_line(rs));
    header(KEYWORD);
    require(header, rs.units.where(kResultUnit));
  }

  int readStatus = 0;
  int errorCount = 0;
  // Kept from row to row: a read that a slash ends leaves the numbers it did
  // not reach as the previous row gave them.
  float checkValue = 0.0f;
  float checkLow = 0.0f;
  float checkHigh = 0.0f;
  rs.console.line("");
  rs.console.line("");
  rs.console.line(FreeLine().text(kBang).str());
  report.push_back(FreeLine().str());
  report.push_back(FreeLine().text(kBang).str());

  // Every list row is read once; the first note line after the list ends the
  // loop, its second word being no number. A row that does not read as a name
  // and three numbers (its name holds white space or a comma) ends it too.
  std::size_t rowsRead = 0;
  while (readStatus == 0) {
    readStatus = rs.units.read_line(kResultUnit, record);
    if (readStatus != 0) break;
    ListReader row(record, next_result_line(rs));
    row(KEYWORD)(checkValue)(checkLow)(checkHigh);
    readStatus = row.status();
    if (readStatus != 0) break;
    ++rowsRead;
    const std::string name = KEYWORD.substr(0, 10);
    if (checkLow > checkValue) {
      both(FreeLine().text("ERROR:  value < lower limit ").text(name).str());
      ++errorCount;
    } else if (checkValue > checkHigh) {
      both(FreeLine().text("ERROR:  value > upper limit ").text(name).str());
      ++errorCount;
    }
  }
  // The list's rows as the writers wrote them: when the read-back ended
  // before the last of them, the rows from there on were not compared, and
  // the user is told so rather than that no errors were found.
  const std::vector<std::string> listRows = list_row_names(rs);
  if (rowsRead < listRows.size())
    warn_rows_not_compared(rs, written_name(listRows[rowsRead]), listRows.size() - rowsRead);
  else if (errorCount == 0)
    rs.console.line(FreeLine().text("No errors found").str());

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
