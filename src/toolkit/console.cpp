/*
 * Puts the `line` and `pause` helpers of Console on top of its virtual `write`, `read_line` and
 * `flush`. StdConsole backs those with C stdio on the process streams, and MemoryConsole answers
 * reads from its queued lines and counts each one.
 */
#include "toolkit/console.h"

#include <cstdio>
#include <iostream>

#include "toolkit/run_stop.h"

namespace kv {

void Console::line(std::string_view text) {
  write(text);
  write("\n");
}

void Console::pause(std::string_view prompt, bool end_line) {
  write(prompt);
  if (end_line) write("\n");
  flush();
  std::string answer;
  // A bare Enter reads as an empty line and still returns true; only input that ends before any
  // character reaches `runtime_error`.
  if (!read_line(answer)) {
    runtime_error("end of file on standard input while waiting for Enter at the prompt \"" +
                  std::string(prompt) + "\"");
  }
}

void StdConsole::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void StdConsole::write_error(std::string_view text) {
  // Standard output is flushed first so an error message appears after everything already written.
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

bool StdConsole::read_line(std::string& line) {
  std::fflush(stdout);
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(stdin)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  // A line ended by CR LF loses its CR as well.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

void StdConsole::flush() { std::fflush(stdout); }

bool MemoryConsole::read_line(std::string& line) {
  if (input.empty()) return false;
  line = input.front();
  input.pop_front();
  ++lines_read;
  return true;
}

}  // namespace kv
