// The file system as the text units see it: an existence test, a stream of
// bytes to read, a file to read and rewrite, and deletion. DiskFileSystem works
// on the real working directory; MemoryFileSystem keeps files in memory so
// that readers and writers run in a test on text held in memory.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kv {

// Bytes read from a file from its start.
class InputStream {
 public:
  virtual ~InputStream() = default;
  // Reads up to `n` bytes; returns the number read, 0 at the end, -1 on error.
  virtual std::ptrdiff_t read(char* buffer, std::size_t n) = 0;
  // Goes back to the first byte; false on failure.
  virtual bool rewind() = 0;
};

// A file opened for reading and rewriting: its whole content can be read, and
// a write at an offset replaces everything from that offset to the end.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool read_all(std::string& content) = 0;
  // Writes `data` at `offset` and makes it the end of the file.
  virtual bool write_tail(std::size_t offset, std::string_view data) = 0;
};

// I/O status codes handed back by the opening operations (0 = success).
enum IoStatus : int { kIoOk = 0, kIoEnd = -1, kIoNotFound = 2, kIoNotRegular = 21, kIoDenied = 13, kIoFailed = 5 };

// What a failed opening's status means, in words for the user ("permission
// denied", "it is not a regular file"); any other status is named as the
// system names it.
std::string io_status_words(int status);

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when something of this name exists.
  virtual bool exists(const std::string& path) = 0;
  // True when the name is a folder (a link to one included).
  virtual bool is_folder(const std::string& path) = 0;
  // An existing regular file for reading; null with `status` set otherwise.
  virtual std::unique_ptr<InputStream> open_input(const std::string& path, int& status) = 0;
  // A file for reading and rewriting, created empty when missing and never
  // emptied by the opening; null with `status` set on failure.
  virtual std::unique_ptr<OutputFile> open_output(const std::string& path, int& status) = 0;
  virtual bool remove(const std::string& path) = 0;
};

// Files relative to the process's working directory.
class DiskFileSystem final : public FileSystem {
 public:
  bool exists(const std::string& path) override;
  bool is_folder(const std::string& path) override;
  std::unique_ptr<InputStream> open_input(const std::string& path, int& status) override;
  std::unique_ptr<OutputFile> open_output(const std::string& path, int& status) override;
  bool remove(const std::string& path) override;
};

// Files held in memory, for tests. `files` maps a name to its content;
// names in `folders` exist as folders, which no opening accepts; names in
// `unreadable` exist but cannot be opened; names in `readOnly` can
// be opened for reading but not for writing; a write to a name in
// `full` fails as on a full disk; reading a name in `breaksAfter` fails once
// that many of its bytes have been read.
class MemoryFileSystem final : public FileSystem {
 public:
  bool exists(const std::string& path) override;
  bool is_folder(const std::string& path) override;
  std::unique_ptr<InputStream> open_input(const std::string& path, int& status) override;
  std::unique_ptr<OutputFile> open_output(const std::string& path, int& status) override;
  bool remove(const std::string& path) override;

  std::map<std::string, std::string> files;
  std::map<std::string, bool> folders;
  std::map<std::string, bool> unreadable;
  std::map<std::string, bool> readOnly;
  std::map<std::string, bool> full;
  std::map<std::string, std::size_t> breaksAfter;
};

}  // namespace kv
