// The console: lines to standard output, stop messages to standard error and
// the Enter-key pause. Readers and writers talk to the Console interface so
// that a test can run them on text held in memory (MemoryConsole).
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace kv {

class Console {
 public:
  virtual ~Console() = default;

  // Text to standard output exactly as given (no line end added).
  virtual void write(std::string_view text) = 0;
  // Text to standard error exactly as given.
  virtual void write_error(std::string_view text) = 0;
  // One line from standard input, without its line end; false at the end of input.
  virtual bool read_line(std::string& line) = 0;
  // Makes everything written so far visible.
  virtual void flush() {}

  // `text` followed by a line end.
  void line(std::string_view text);

  // The Enter-key pause: writes `prompt` (followed by a line end when
  // `end_line`; a prompt such as " hit enter to continue" stays on its line),
  // then reads one line and ignores it. A pause when standard input is already
  // at its end is a run-time error.
  void pause(std::string_view prompt, bool end_line = true);
};

// The process's own standard output, standard error and standard input.
class StdConsole final : public Console {
 public:
  void write(std::string_view text) override;
  void write_error(std::string_view text) override;
  bool read_line(std::string& line) override;
  void flush() override;
};

// A console held in memory, for tests: everything written is kept, and the
// pauses are answered from `input` (one entry per line).
class MemoryConsole final : public Console {
 public:
  MemoryConsole() = default;
  explicit MemoryConsole(std::deque<std::string> answers) : input(std::move(answers)) {}

  void write(std::string_view text) override { output.append(text); }
  void write_error(std::string_view text) override { errors.append(text); }
  bool read_line(std::string& line) override;

  std::string output;
  std::string errors;
  std::deque<std::string> input;
  int lines_read = 0;
};

}  // namespace kv
