#include "toolkit/attribute_loader.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "toolkit/arrays.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

// Values of an attribute grid made resident at a time (1 MiB).
constexpr std::size_t kResidentStretch = std::size_t{1} << 18;

// Notes where the file ended: in the rows of `attribute`, after `rowsRead`
// whole rows, inside the next one or before it. Only the first end counts.
void note_end(AttributeLoadReport& report, std::int32_t attribute, std::int32_t rowsRead, bool insideRow,
              long line) {
  if (report.endAttribute != 0) return;
  report.endAttribute = attribute;
  report.endRowsRead = rowsRead;
  report.endInsideRow = insideRow;
  report.endLine = line;
}

// Notes a row whose read did not end well: the end of the file inside it, or
// a bad value or slash that cut it short. `row` counts from 0.
void note_row(AttributeLoadReport& report, const ListReader& read, std::int32_t attribute, std::int32_t row,
              long line) {
  if (read.failure_kind() == ListReader::Failure::RanOut) {
    note_end(report, attribute, row, true, line);
    return;
  }
  if (report.shortRows++ != 0) return;
  report.shortAttribute = attribute;
  report.shortRow = row + 1;
  report.shortLine = line;
  using Cut = AttributeLoadReport::RowCut;
  report.shortCause = read.ok() ? Cut::Slash
                      : read.failure_kind() == ListReader::Failure::OutOfRange ? Cut::OutOfRange
                                                                                : Cut::BadValue;
  report.shortValue = read.failed_value();
}

// A line of blanks and tabs only, which a free-format read passes over. (A
// plain loop: a row line's first character ends it.)
bool blank_line(std::string_view line) {
  for (const char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Notes a row, read whole, whose last line goes on after its values, when
// numbers stand there (a remark, trailing commas or blanks are no numbers).
// `row` counts from 0; `lastLine` is the line the read ended on.
void note_surplus(AttributeLoadReport& report, const ListReader& read, std::int32_t attribute,
                  std::int32_t row, long lastLine) {
  const std::string_view rest = read.unread();
  const std::int32_t passed = read.repeats_left() + leading_numbers(rest);
  if (passed == 0) return;
  report.surplusAttribute = attribute;
  report.surplusRow = row + 1;
  report.surplusLastLine = lastLine;
  // Each further line the row took is one line read: the row began that many
  // lines before its last.
  report.surplusFirstLine = lastLine - read.extra_records();
  report.surplusNumbers = passed;
  if (read.extra_records() > 0) {
    const std::string_view taken = read.record().substr(0, read.record().size() - rest.size());
    report.surplusTaken = leading_numbers(taken) - read.repeats_left();
  }
}

// Notes a line of the rows that holds a NUL byte.
void note_nul(AttributeLoadReport& report, std::string_view line, long lineNumber) {
  if (std::memchr(line.data(), '\0', line.size()) == nullptr) [[likely]]
    return;
  if (report.nulLine != 0) {
    ++report.nulFurtherLines;
    return;
  }
  report.nulLine = lineNumber;
  report.nuls = nul_bytes(line);
}

}  // namespace

std::int32_t leading_numbers(std::string_view text, std::int32_t most) {
  ListReader read(text);
  std::int32_t count = 0;
  for (float number = 0.0f; count < most;) {
    read(number);
    if (!read.ok() || read.ended_by_slash()) break;  // no number, or a slash
    if (read.last_item() != ListReader::Item::Null) ++count;
  }
  return count;
}

bool holds_values(std::string_view text) {
  text = text.substr(0, text.find('#'));
  ListReader read(text);
  std::int32_t count = 0;
  for (float number = 0.0f;;) {
    read(number);
    if (!read.ok()) return read.status() < 0 && count > 0;  // the end of the line, or no number
    if (read.ended_by_slash()) return count > 0;
    if (read.last_item() != ListReader::Item::Null) ++count;
  }
}

void check_grid_extents(std::int32_t xCount, std::int32_t yCount, std::string_view fileName,
                        std::int64_t maxCells) {
  const std::string file = escaped_controls(trimmed(fileName));
  if (xCount < 1 || yCount < 1) {
    stop_run("Error in " + file + ": the grid needs :xcount and :ycount of at least 1, found xcount " +
             plain_integer(xCount) + " and ycount " + plain_integer(yCount));
  }
  const std::int64_t cells = std::int64_t{xCount} * std::int64_t{yCount};
  if (cells > maxCells) {
    stop_run("Error in " + file + ": the grid of " + plain_integer(xCount) + " x " +
             plain_integer(yCount) + " = " + plain_integer(cells) + " cells is larger than the " +
             plain_integer(maxCells) + " cells the program can hold");
  }
}

AttributeLoadReport LOADATTRIBUTEDATA(EnSimParam& header, std::int32_t nx, std::int32_t ny, int unit,
                                      Units& units, std::int64_t maxCells) {
  AttributeLoadReport report;
  const std::int32_t attributes = header.attCount;
  if (attributes > 0) check_grid_extents(nx, ny, units.file_name(unit), maxCells);

  // Look ahead at the first line after the header: a "#" in column 1 means
  // that every block begins with one comment line. The line is read again.
  std::string line;
  units.read_line_or_fail(unit, line);
  const bool commented = !line.empty() && line.front() == '#';
  if (commented) report.remarkLayoutLine = units.line_number(unit);
  if (!units.backspace(unit)) runtime_error(units.where(unit) + ": cannot step back one line");

  const ListReader::NextRecord next = [&units, unit](std::string& record) {
    return units.read_line(unit, record) == 0;
  };
  // A row's further lines, each looked at for NUL bytes as its first is.
  const ListReader::NextRecord nextRowLine = [&units, unit, &report](std::string& record) {
    if (units.read_line(unit, record) != 0) return false;
    note_nul(report, record, units.line_number(unit));
    return true;
  };
  const std::int64_t cells = std::int64_t{nx} * std::int64_t{ny};
  const auto rowLength = static_cast<std::size_t>(nx);

  for (std::int32_t i = 1; i <= attributes; ++i) {
    AttributeParam& attribute = header.ATTLIST(i);
    if (attribute.VAL.allocated()) {
      runtime_error(units.where(unit) + ": the values of attribute " + plain_integer(i) +
                    " are already loaded");
    }
    // One zero-filled grid per attribute, reserved once: values that are not
    // read stay 0.
    if (!attribute.VAL.allocate(cells)) {
      runtime_error(units.where(unit) + ": no storage for the " + plain_integer(cells) +
                    " values of attribute " + plain_integer(i));
    }

    if (commented) {
      // One free-format text item: consumes the comment line (and any blank
      // lines before it).
      units.read_line_or_fail(unit, line);
      std::string comment(12, ' ');
      ListReader read(line, next);
      read(comment);
      if (!read.ok()) require(read, units.where(unit));
      // A remark line of numbers only is most likely the block's first row,
      // taken as its remark: the block has no remark line. A remark that
      // begins with a number and goes on in words ("2 Next") is text.
      if (report.valueRemarkAttribute == 0 && holds_values(read.record())) [[unlikely]] {
        report.valueRemarkAttribute = i;
        report.valueRemarkLine = units.line_number(unit);
      }
    }

    // Each row is one read of nx values that may run over several lines. Its
    // status is not acted on: a bad value, a slash or the end of the file
    // leaves the rest of the row at 0, and the next row starts on a new line;
    // the report notes the first such row and where the file ended. What the
    // row's last line holds after its values is passed over; the report
    // notes the first row that leaves numbers there.
    // Once the file has ended no further row can be read: they all stay 0
    // (without this a truncated file of a tall grid would spin through every
    // missing row of every attribute). The first line of a row is read in
    // place, without a copy.
    // The grid's storage is made resident a stretch at a time, one call per
    // stretch rather than a page fault per page, ahead of the rows but never
    // beyond one value per character of row text read (a value takes at
    // least one): a short file that claims a large grid gets no more storage
    // resident than its text can fill.
    float* values = attribute.VAL.data();
    const auto gridValues = static_cast<std::size_t>(cells);
    std::size_t resident = 0;   // values made resident so far
    std::size_t textBytes = 0;  // characters of this block's row lines read
    for (std::int32_t j = 0; j < ny; ++j) {
      // The row begins on the next line that is not blank (the read would pass
      // blank lines over all the same).
      std::string_view rowLine;
      int status = 0;
      do status = units.read_line(unit, rowLine);
      while (status == 0 && blank_line(rowLine));
      if (status < 0) {
        note_end(report, i, j, false, units.line_number(unit));
        break;
      }
      if (status != 0) continue;
      textBytes += rowLine.size() + 1;
      const std::size_t allowed = std::min(gridValues, textBytes);
      if (allowed >= resident + kResidentStretch || (allowed == gridValues && allowed > resident)) {
        make_resident(values + resident, (allowed - resident) * sizeof(float));
        resident = allowed;
      }
      note_nul(report, rowLine, units.line_number(unit));
      ListReader read(rowLine, nextRowLine);
      read.values(std::span<float>(values + static_cast<std::size_t>(j) * rowLength, rowLength));
      if (!read.ok() || read.ended_by_slash()) [[unlikely]]
        note_row(report, read, i, j, units.line_number(unit));
      else if (report.surplusAttribute == 0 && (read.repeats_left() > 0 || !blank_line(read.unread())))
          [[unlikely]]
        note_surplus(report, read, i, j, units.line_number(unit));
    }
  }
  return report;
}

}  // namespace kv
