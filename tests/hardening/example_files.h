// The example working directory's three input files, read into memory for
// whole runs on edited copies, and the result file the unedited example gives.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hardening/small_basin.h"

namespace kv::hardening {

// The example's files, by the names the event file gives them.
inline const char* const kEvent = "event/event.evt";
inline const char* const kShed = "basin/tanager_shd.r2c";
inline const char* const kPar = "basin/tanager_par.csv";

// A file's bytes as they are on disk.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Files example_files() {
  Files files;
  for (const char* name : {kEvent, kShed, kPar}) files[name] = read_file(std::filesystem::path(EXAMPLES_DIR) / name);
  return files;
}

// The result file of the unedited example.
inline std::string example_result() {
  return read_file(std::filesystem::path(TEST_DATA_DIR) / "generator" / "example_result.txt");
}

}  // namespace kv::hardening
