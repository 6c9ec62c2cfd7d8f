#include "toolkit/text_units.h"

#include <algorithm>
#include <cstring>

#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;

// The UTF-8 byte-order mark that editors on Windows put at the start of a file.
constexpr char kByteOrderMark[] = {'\xEF', '\xBB', '\xBF'};
constexpr std::size_t kMarkSize = sizeof kByteOrderMark;
}

struct Units::Unit {
  std::string name;         // as given
  std::string path;         // as opened
  long line = 0;            // lines read so far

  // The name as a message shows it: the name an input file gave may hold
  // control bytes, written as escapes.
  std::string shown_name() const { return escaped_controls(name); }

  // Read-only units stream their file through a buffer (left uninitialised:
  // only the bytes a read delivers are looked at). A line that lies whole in
  // the buffer is handed out as a view into it; one that runs over a refill
  // is put together in `spill`.
  std::unique_ptr<InputStream> input;
  std::unique_ptr<char[]> buffer;
  std::size_t pos = 0, len = 0;
  bool stream_end = false;
  bool stream_error = false;
  bool at_file_start = true;  // the next fill reads the file's first bytes
  std::string spill;
  // The line read last, for a step back: a view into the buffer or `spill`
  // while they hold it, copied into `kept` before either is overwritten.
  enum class Held { Buffer, Spill, Kept };
  std::string_view last;
  Held last_held = Held::Kept;
  std::string kept;
  bool have_last = false;
  bool replay = false;

  // Read-write units keep a copy of the file's content in memory.
  std::unique_ptr<OutputFile> output;
  std::string content;
  std::size_t offset = 0;   // byte position of the next line
  std::size_t last_offset = 0;
  bool can_step_back = false;

  // Copies the line read last out of `held` storage that is about to change.
  void keep_last(Held held) {
    if (!have_last || last_held != held) return;
    kept.assign(last);
    last = kept;
    last_held = Held::Kept;
  }

  bool fill() {
    if (stream_end || stream_error) return false;
    keep_last(Held::Buffer);
    const std::ptrdiff_t got = input->read(buffer.get(), kBufferSize);
    if (got < 0) {
      stream_error = true;
      return false;
    }
    if (got == 0) {
      stream_end = true;
      return false;
    }
    pos = 0;
    len = static_cast<std::size_t>(got);
    if (at_file_start) {
      at_file_start = false;
      if (skip_byte_order_mark() && pos == len) return fill();  // the file held only the mark
    }
    return true;
  }

  // Drops a UTF-8 byte-order mark at the start of the file, which a reader
  // would otherwise take as part of the first line. The stream may deliver
  // the first bytes in short pieces: while they match the mark so far, more
  // are read until there are enough to decide. True when a mark was dropped.
  bool skip_byte_order_mark() {
    while (len < kMarkSize && std::memcmp(buffer.get(), kByteOrderMark, len) == 0) {
      const std::ptrdiff_t got = input->read(buffer.get() + len, kBufferSize - len);
      if (got <= 0) {
        // What was read stays to be read; the end or error comes after it.
        if (got < 0)
          stream_error = true;
        else
          stream_end = true;
        return false;
      }
      len += static_cast<std::size_t>(got);
    }
    if (len < kMarkSize || std::memcmp(buffer.get(), kByteOrderMark, kMarkSize) != 0) return false;
    pos = kMarkSize;
    return true;
  }

  int read_stream(std::string_view& out) {
    if (replay) {
      replay = false;
      out = last;
      ++line;
      return 0;
    }
    Held held = Held::Buffer;
    if (pos == len) fill();
    const void* nl = pos < len ? std::memchr(buffer.get() + pos, '\n', len - pos) : nullptr;
    if (nl != nullptr) {
      // The common case: the whole line is in the buffer.
      const char* start = buffer.get() + pos;
      const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
      out = std::string_view(start, n);
      pos += n + 1;
    } else {
      keep_last(Held::Spill);
      spill.clear();
      bool any = false;
      for (;;) {
        if (pos == len && !fill()) break;
        const char* start = buffer.get() + pos;
        const void* end = std::memchr(start, '\n', len - pos);
        if (end != nullptr) {
          const auto n = static_cast<std::size_t>(static_cast<const char*>(end) - start);
          spill.append(start, n);
          pos += n + 1;
          any = true;
          break;
        }
        spill.append(start, len - pos);
        pos = len;
        any = true;
      }
      out = spill;  // on a failure, what was read of the line
      if (stream_error) return kIoFailed;
      if (!any) {
        have_last = false;
        return kIoEnd;
      }
      held = Held::Spill;
    }
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    last = out;
    last_held = held;
    have_last = true;
    ++line;
    return 0;
  }

  // The buffer's bytes from the file's start, read on until they hold a line
  // end, fill the buffer or end the file.
  std::string_view head(bool& whole) {
    if (at_file_start) fill();
    // At least the bytes that tell UTF-16 text, when the file has them.
    while (!stream_end && !stream_error && len < kBufferSize &&
           (len - pos < kUtf16LeastSample || std::memchr(buffer.get() + pos, '\n', len - pos) == nullptr)) {
      const std::ptrdiff_t got = input->read(buffer.get() + len, kBufferSize - len);
      if (got < 0) {
        stream_error = true;
      } else if (got == 0) {
        stream_end = true;
      } else {
        len += static_cast<std::size_t>(got);
      }
    }
    whole = stream_end;
    return std::string_view(buffer.get() + pos, len - pos);
  }

  int read_content(std::string_view& out) {
    if (offset >= content.size()) return kIoEnd;
    std::size_t end = content.find('\n', offset);
    if (end == std::string::npos) end = content.size();
    out = std::string_view(content).substr(offset, end - offset);
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    last_offset = offset;
    can_step_back = true;
    offset = end < content.size() ? end + 1 : end;
    ++line;
    return 0;
  }
};

Units::Units(FileSystem& fs) : fs_(fs) {}
Units::~Units() = default;

std::string Units::file_system_name(std::string_view name) {
  std::string path(trimmed(name));
  path.resize(std::min(path.size(), path.find('\0')));
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool Units::exists(std::string_view name) {
  const std::string path = file_system_name(name);
  return !path.empty() && fs_.exists(path);
}

bool Units::is_folder(std::string_view name) {
  const std::string path = file_system_name(name);
  return !path.empty() && fs_.is_folder(path);
}

int Units::open_read(int unit, std::string_view name) {
  units_.erase(unit);
  auto u = std::make_unique<Unit>();
  u->name = std::string(trimmed(name));
  u->path = file_system_name(name);
  int status = kIoNotFound;
  if (!u->path.empty()) u->input = fs_.open_input(u->path, status);
  if (!u->input) return status == 0 ? kIoFailed : status;
  u->buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
  units_[unit] = std::move(u);
  return 0;
}

int Units::open_readwrite(int unit, std::string_view name) {
  units_.erase(unit);
  auto u = std::make_unique<Unit>();
  u->name = std::string(trimmed(name));
  u->path = file_system_name(name);
  int status = kIoNotFound;
  if (!u->path.empty()) u->output = fs_.open_output(u->path, status);
  if (!u->output) return status == 0 ? kIoFailed : status;
  if (!u->output->read_all(u->content)) return kIoFailed;
  units_[unit] = std::move(u);
  return 0;
}

bool Units::is_open(int unit) const { return find(unit) != nullptr; }

Units::Unit* Units::find(int unit) const {
  const auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second.get();
}

Units::Unit& Units::require(int unit) const {
  Unit* u = find(unit);
  if (u == nullptr) runtime_error("unit " + std::to_string(unit) + " is not connected to a file");
  return *u;
}

int Units::read_line(int unit, std::string_view& line) {
  Unit& u = require(unit);
  return u.input ? u.read_stream(line) : u.read_content(line);
}

int Units::read_line(int unit, std::string& line) {
  Unit& u = require(unit);
  std::string_view view;
  const int status = read_line(unit, view);
  // A failed read of a stream unit delivers what it got; a read-write unit's
  // leaves the line as it was.
  if (status == 0 || u.input) line.assign(view);
  return status;
}

void Units::read_line_or_fail(int unit, std::string& line) {
  const int status = read_line(unit, line);
  if (status == 0) return;
  Unit& u = require(unit);
  if (status < 0)
    runtime_error(u.shown_name() + ":" + std::to_string(u.line + 1) + ": end of file");
  runtime_error(u.shown_name() + ":" + std::to_string(u.line + 1) + ": read error");
}

std::string_view Units::head(int unit, bool& whole) {
  Unit& u = require(unit);
  if (!u.input || u.line != 0 || u.have_last)
    runtime_error(u.shown_name() + ": the first bytes are looked at only before the first line is read");
  return u.head(whole);
}

bool Units::at_end(int unit) {
  Unit& u = require(unit);
  if (u.output) return u.offset >= u.content.size();
  if (u.replay) return false;
  if (u.pos < u.len) return false;
  return !u.fill();
}

bool Units::backspace(int unit) {
  Unit& u = require(unit);
  if (u.output) {
    if (!u.can_step_back) return false;
    u.offset = u.last_offset;
    u.can_step_back = false;
    --u.line;
    return true;
  }
  if (!u.have_last || u.replay) return false;
  u.replay = true;
  --u.line;
  return true;
}

void Units::rewind(int unit) {
  Unit& u = require(unit);
  u.line = 0;
  if (u.output) {
    u.offset = 0;
    u.can_step_back = false;
    return;
  }
  if (!u.input->rewind()) runtime_error(u.shown_name() + ": rewind failed");
  u.pos = u.len = 0;
  u.stream_end = u.stream_error = false;
  u.at_file_start = true;
  u.have_last = u.replay = false;
}

void Units::write_line(int unit, std::string_view text) {
  Unit* u = find(unit);
  if (u == nullptr) {
    const std::string name = "fort." + std::to_string(unit);
    const int status = open_readwrite(unit, name);
    if (status != 0) runtime_error(name + ": cannot be opened for writing (status " + std::to_string(status) + ")");
    u = find(unit);
  }
  if (!u->output) runtime_error(u->shown_name() + ": file is open for reading only, cannot write");
  std::string record;
  record.reserve(text.size() + 1);
  record.append(text);
  record.push_back('\n');
  u->content.resize(u->offset);
  u->content.append(record);
  if (!u->output->write_tail(u->offset, record)) runtime_error(u->shown_name() + ": write failed");
  u->offset = u->content.size();
  u->can_step_back = false;
}

void Units::close(int unit, bool keep) {
  const auto it = units_.find(unit);
  if (it == units_.end()) return;
  const std::string path = it->second->path;
  units_.erase(it);
  if (!keep) fs_.remove(path);
}

std::string Units::file_name(int unit) const {
  const Unit* u = find(unit);
  return u ? u->name : std::string();
}

long Units::line_number(int unit) const {
  const Unit* u = find(unit);
  return u ? u->line : 0;
}

std::string Units::where(int unit) const {
  const Unit* u = find(unit);
  if (u == nullptr) return "unit " + std::to_string(unit);
  return u->shown_name() + ":" + std::to_string(u->line);
}

}  // namespace kv
