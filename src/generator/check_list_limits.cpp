#include "generator/check_list_limits.h"

#include <string>
#include <string_view>
#include <vector>

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

constexpr std::size_t kKeywordLength = 25;
const std::string kBang(56, '!');

// Reads one list-directed record of the result file, continuing on the next
// lines when the first one runs out of values.
ListReader::NextRecord next_result_line(RunState& rs) {
  return [&rs](std::string& record) { return rs.units.read_line(kResultUnit, record) == 0; };
}

// The value, lower limit and upper limit of a list row read back as
// `record`, whose name field the list writer wrote as `nameField`: the three
// numbers are read from the printed text after that field, so the name may
// hold anything. False when the record is not such a row: it does not begin
// with its name field, or three numbers do not follow it (a malformed number,
// too few of them, or a slash before the third).
bool read_listed_numbers(std::string_view record, std::string_view nameField, float& checkValue,
                         float& checkLow, float& checkHigh) {
  if (!record.starts_with(nameField)) return false;
  ListReader numbers(record.substr(nameField.size()));
  numbers(checkValue)(checkLow)(checkHigh);
  return numbers.ok() && !numbers.ended_by_slash();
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

  int errorCount = 0;
  rs.console.line("");
  rs.console.line("");
  rs.console.line(FreeLine().text(kBang).str());
  report.push_back(FreeLine().str());
  report.push_back(FreeLine().text(kBang).str());

  // The list's rows as the writers wrote them, each read back once and
  // compared on its own numbers; the note lines after the list are not read
  // here. The result unit gives back the lines this run wrote, so every row
  // reads; one that did not would be a fault of the program, not of the
  // user's files, and ends the run rather than leave a report that compared
  // less than the list.
  const std::vector<std::string> listRows = list_row_names(rs);
  for (const std::string& nameField : listRows) {
    rs.units.read_line_or_fail(kResultUnit, record);
    float checkValue = 0.0f;
    float checkLow = 0.0f;
    float checkHigh = 0.0f;
    if (!read_listed_numbers(record, nameField, checkValue, checkLow, checkHigh))
      runtime_error(rs.units.where(kResultUnit) + ": the list row " + escaped_controls(written_name(nameField)) +
                    " does not read back as it was written");
    const std::string name = fixed(nameField, 10);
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
