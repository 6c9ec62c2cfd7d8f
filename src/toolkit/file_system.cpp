/*
 * Implements the file system interface twice, over POSIX descriptors and over the maps of
 * MemoryFileSystem. Disk openings go through open_regular_file, which refuses anything but a
 * regular file and turns errno into an IoStatus with status_of; the stream objects own their
 * descriptor and close it when destroyed. A memory input copies the content when opened, while a
 * memory output reads and writes the file system's map by path on every call, so the
 * MemoryFileSystem must outlive its outputs. io_status_words turns a failed opening's status into
 * words for the user.
 */
#include "toolkit/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <system_error>

namespace kv {

namespace {

class FdInput final : public InputStream {
 public:
  explicit FdInput(int fd) : fd_(fd) {}
  ~FdInput() override { ::close(fd_); }
  // A read interrupted by a signal is retried, so EINTR never shows up as an error.
  std::ptrdiff_t read(char* buffer, std::size_t n) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, n);
      if (got >= 0) return got;
      if (errno != EINTR) return -1;
    }
  }
  bool rewind() override { return ::lseek(fd_, 0, SEEK_SET) == 0; }

 private:
  int fd_;
};

class FdOutput final : public OutputFile {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}
  ~FdOutput() override { ::close(fd_); }
  bool read_all(std::string& content) override {
    content.clear();
    // Seeks to the start first, so the whole file is read wherever the offset was left.
    if (::lseek(fd_, 0, SEEK_SET) != 0) return false;
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) return true;
      content.append(buffer, static_cast<std::size_t>(got));
    }
  }
  bool write_tail(std::size_t offset, std::string_view data) override {
    const auto at = static_cast<off_t>(offset);
    // Truncating first cuts off everything past `offset`, or extends the file with zero bytes when
    // `offset` is past its end; pwrite then writes at explicit positions, looping over partial
    // writes.
    if (::ftruncate(fd_, at) != 0) return false;
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t put = ::pwrite(fd_, data.data() + done, data.size() - done,
                                   at + static_cast<off_t>(done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += static_cast<std::size_t>(put);
    }
    return true;
  }

 private:
  int fd_;
};

int status_of(int err) {
  switch (err) {
    case ENOENT: return kIoNotFound;
    case EACCES: return kIoDenied;
    case EISDIR: return kIoNotRegular;
    // Any other positive errno passes through unchanged so io_status_words can name it; zero or
    // negative becomes kIoFailed.
    default: return err > 0 ? err : kIoFailed;
  }
}

// Opens `path` with `flags`; only a regular file is accepted (a directory
// or a device is refused as a file that cannot be opened). Returns the file
// descriptor, or -1 with `status` set.
int open_regular_file(const std::string& path, int flags, int& status) {
  // O_CLOEXEC keeps the descriptor out of child processes; mode 0644 matters only when O_CREAT
  // creates the file.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    status = status_of(errno);
    return -1;
  }
  struct stat st {};
  // A folder can open read-only without error, so the type is checked on the open descriptor and
  // the descriptor is closed on refusal.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    status = kIoNotRegular;
    return -1;
  }
  status = kIoOk;
  return fd;
}

class MemoryInput final : public InputStream {
 public:
  // `breaksAt`: the read that reaches this byte fails, as on a damaged disk.
  MemoryInput(std::string content, std::size_t breaksAt)
      : content_(std::move(content)), breaks_at_(breaksAt) {}
  std::ptrdiff_t read(char* buffer, std::size_t n) override {
    // Once the position reaches `breaks_at_` with content left, every read fails. With 10 bytes
    // and breaksAt 4, a read of 8 returns 4, the next returns -1, and a rewind repeats the
    // pattern.
    if (pos_ >= breaks_at_ && pos_ < content_.size()) return -1;
    const std::size_t end = content_.size() < breaks_at_ ? content_.size() : breaks_at_;
    const std::size_t left = end - pos_;
    const std::size_t take = n < left ? n : left;
    content_.copy(buffer, take, pos_);
    pos_ += take;
    return static_cast<std::ptrdiff_t>(take);
  }
  bool rewind() override {
    pos_ = 0;
    return true;
  }

 private:
  std::string content_;
  std::size_t breaks_at_;
  std::size_t pos_ = 0;
};

class MemoryOutput final : public OutputFile {
 public:
  MemoryOutput(MemoryFileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}
  bool read_all(std::string& content) override {
    // operator[] recreates an empty entry if the name was removed after opening.
    content = fs_.files[path_];
    return true;
  }
  bool write_tail(std::size_t offset, std::string_view data) override {
    // The full flag is checked before any change, so a failed write leaves the content as it was.
    if (fs_.full.count(path_) != 0 && fs_.full[path_]) return false;
    std::string& content = fs_.files[path_];
    // Padding with '\0' and then cutting to `offset` has the same effect as ftruncate on disk.
    if (offset > content.size()) content.resize(offset, '\0');
    content.resize(offset);
    content.append(data);
    return true;
  }

 private:
  MemoryFileSystem& fs_;
  std::string path_;
};

}  // namespace

std::string io_status_words(int status) {
  switch (status) {
    case kIoDenied: return "permission denied";
    case kIoNotRegular: return "it is not a regular file";
    case kIoNotFound: return "no such file or folder";
    default: break;
  }
  std::string words = std::generic_category().message(status);
  // Lowercases the first letter so the words fit inside a sentence.
  if (!words.empty()) words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
  return words;
}

bool DiskFileSystem::exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool DiskFileSystem::is_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::unique_ptr<InputStream> DiskFileSystem::open_input(const std::string& path, int& status) {
  const int fd = open_regular_file(path, O_RDONLY, status);
  return fd < 0 ? nullptr : std::make_unique<FdInput>(fd);
}

std::unique_ptr<OutputFile> DiskFileSystem::open_output(const std::string& path, int& status) {
  const int fd = open_regular_file(path, O_RDWR | O_CREAT, status);
  return fd < 0 ? nullptr : std::make_unique<FdOutput>(fd);
}

bool DiskFileSystem::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// A name in `folders` mapped to false neither exists nor is a folder.
bool MemoryFileSystem::exists(const std::string& path) { return files.count(path) != 0 || is_folder(path); }

bool MemoryFileSystem::is_folder(const std::string& path) {
  const auto it = folders.find(path);
  return it != folders.end() && it->second;
}

std::unique_ptr<InputStream> MemoryFileSystem::open_input(const std::string& path, int& status) {
  if (is_folder(path)) {
    status = kIoNotRegular;
    return nullptr;
  }
  const auto it = files.find(path);
  if (it == files.end()) {
    status = kIoNotFound;
    return nullptr;
  }
  // Checked after existence, so a missing name listed as unreadable reports not found.
  if (unreadable.count(path) != 0 && unreadable[path]) {
    status = kIoDenied;
    return nullptr;
  }
  status = kIoOk;
  const auto broken = breaksAfter.find(path);
  // An unlisted name gets npos, so its reads never fail.
  return std::make_unique<MemoryInput>(it->second, broken == breaksAfter.end() ? std::string::npos : broken->second);
}

std::unique_ptr<OutputFile> MemoryFileSystem::open_output(const std::string& path, int& status) {
  const auto listed = [&path](const std::map<std::string, bool>& names) {
    const auto it = names.find(path);
    return it != names.end() && it->second;
  };
  if (is_folder(path)) {
    status = kIoNotRegular;
    return nullptr;
  }
  // Refused before try_emplace, so a denied opening adds no entry; try_emplace keeps any existing
  // content.
  if (listed(unreadable) || listed(readOnly)) {
    status = kIoDenied;
    return nullptr;
  }
  files.try_emplace(path);
  status = kIoOk;
  return std::make_unique<MemoryOutput>(*this, path);
}

// Only entries in `files` are removed; names in `folders` are unaffected.
bool MemoryFileSystem::remove(const std::string& path) { return files.erase(path) != 0; }

}  // namespace kv
