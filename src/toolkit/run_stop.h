// Ending a run early. A stop (a message the program itself gives, exit status 1)
// or a run-time error (bad number read without a status, a read past the end,
// a failed write, a pause at the end of standard input: exit status 2) is thrown
// as a RunStop and caught only by main, which writes the message to standard
// error and exits with the carried status. The message is carried whole, as
// a byte string: what() gives it as a C string, which ends at a NUL byte, so
// the message is written from message(). Text that a message quotes from an
// input file has its control bytes written as escapes where it is put into
// the message (escaped_controls); the message's own line ends stay.
#pragma once

#include <stdexcept>
#include <string>

namespace kv {

enum class StopKind { Stop = 1, RuntimeError = 2 };

class RunStop : public std::runtime_error {
 public:
  RunStop(StopKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind), message_(message) {}
  StopKind kind() const { return kind_; }
  int exit_status() const { return static_cast<int>(kind_); }
  // The whole message, a NUL byte included.
  const std::string& message() const { return message_; }

 private:
  StopKind kind_;
  std::string message_;
};

// A stop with the given stop message (exit status 1).
[[noreturn]] inline void stop_run(const std::string& message) {
  throw RunStop(StopKind::Stop, message);
}

// A run-time error; the message names the file and line where there is one
// ("file:line: message").
[[noreturn]] inline void runtime_error(const std::string& message) {
  throw RunStop(StopKind::RuntimeError, message);
}

}  // namespace kv
