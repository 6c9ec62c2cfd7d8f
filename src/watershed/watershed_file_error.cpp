/*
 * Builds the stop message for a watershed file: the cell form puts the row and column before the
 * text and passes it to the file form, which adds the trimmed, escaped file name and stops the
 * run.
 */
#include "watershed/watershed_file_error.h"

#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

void stop_watershed_file(std::string_view fileName, std::string_view what) {
  std::string message = "Error in watershed file ";
  message.append(escaped_controls(trimmed(fileName)));
  message.append(": ");
  message.append(what);
  stop_run(message);
}

void stop_watershed_cell(std::string_view fileName, std::int64_t row, std::int64_t col,
                         std::string_view what) {
  std::string where = "row " + plain_integer(row) + ", column " + plain_integer(col) + ": ";
  where.append(what);
  stop_watershed_file(fileName, where);
}

}  // namespace kv
