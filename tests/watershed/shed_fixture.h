// Small r2c watershed files for the reader's tests, written here from
// scratch: a valid 3 x 2 basin and the means to vary it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rundata/run_state.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "watershed/read_shed_ef.h"

namespace kv::test {

struct ShedAttribute {
  std::string name;
  std::vector<std::string> rows;  // one data line per grid row
};

struct ShedFixture {
  std::vector<std::string> header;  // keyword lines before the attribute names
  std::vector<ShedAttribute> attributes;
  std::string endHeader = ":EndHeader";

  // Replaces the header line of `keyword` (compared case-blind), or adds it.
  void set(const std::string& keyword, const std::string& value) {
    for (std::string& line : header)
      if (same_keyword(line, keyword)) {
        line = keyword + " " + value;
        return;
      }
    header.push_back(keyword + " " + value);
  }
  void erase(const std::string& keyword) {
    std::erase_if(header, [&](const std::string& line) { return same_keyword(line, keyword); });
  }
  ShedAttribute& attribute(const std::string& name) {
    for (ShedAttribute& a : attributes)
      if (a.name == name) return a;
    throw std::logic_error("no attribute " + name);
  }

  std::string text() const {
    std::string out = "#########################################\n";
    for (const std::string& line : header) out += line + "\n";
    int number = 0;
    for (const ShedAttribute& a : attributes) out += ":AttributeName " + std::to_string(++number) + " " + a.name + "\n";
    out += endHeader + "\n";
    for (const ShedAttribute& a : attributes)
      for (const std::string& row : a.rows) out += row + "\n";
    return out;
  }

 private:
  static bool same_keyword(const std::string& line, const std::string& keyword) {
    if (line.size() < keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(keyword[i])))
        return false;
    return line.size() == keyword.size() || line[keyword.size()] == ' ';
  }
};

// The named attributes of the valid basin after "Rank", in file order.
inline const std::vector<std::string>& named_attributes() {
  static const std::vector<std::string> names = {
      "next",     "da",   "bankfull", "chnlslope", "elev",    "chnllength", "iak",     "intslope",
      "chnl",     "reach", "flz",     "pwr",       "r1n",     "r2n",        "mndr",    "aa2",
      "aa3",      "aa4",  "widep",    "gridarea",  "fetchne", "fetche",     "fetchse", "fetchs",
      "fetchsw",  "fetchw", "fetchnw", "fetchn"};
  return names;
}

// A valid basin of 3 columns and 2 rows, grids numbered
//     1 2 3
//     4 5 0
// with 5 grids of which 4 lie in the basin (grid 5 beyond it, the last cell
// outside any grid), 2 land-cover classes and every named attribute. Attribute
// number a (Rank is 1) holds a*100 + k in cell k (k = 1..6 row by row), except
// where its meaning asks for other values.
inline ShedFixture valid_basin() {
  ShedFixture f;
  f.header = {
      ":FileType r2c ASCII EnSim 1.0",
      ":Application EnSimHydrologic",
      ":WrittenBy tests",
      ":CreationDate 2024-05-01",
      ":Projection UTM",
      ":Ellipsoid GRS80",
      ":Zone 17",
      ":xOrigin 500000.0",
      ":yOrigin 4800000.0",
      ":xCount 3",
      ":yCount 2",
      ":xDelta 1000.0",
      ":yDelta 2000.0",
      ":NominalGridSize_AL 1000.0",
      ":ContourInterval 1.0",
      ":ElevConversion 1.0",
      ":ClassCount 2",
      ":NumRiverClasses 2",
      ":TotalNumOfGrids 5",
      ":NumGridsInBasin 4",
      ":DebugGridNo 2",
  };
  f.attributes.push_back({"Rank", {"1 2 3", "4 5 0"}});
  int a = 1;
  for (const std::string& name : named_attributes()) {
    ++a;
    const std::string base = std::to_string(a);
    f.attributes.push_back({name, {base + "01 " + base + "02 " + base + "03", base + "04 " + base + "05 " + base + "06"}});
  }
  f.attribute("chnlslope").rows = {"0.25 4 9", "16 0 -1"};
  f.attribute("intslope").rows = {"1 4 9", "0.25 2.25 -4"};
  f.attribute("iak").rows = {"1 2 2.99", "1 -1.5 7"};
  f.attribute("gridarea").rows = {"1000000 250000 4000000", "1000000 1000000 5"};
  f.attributes.push_back({"Forest", {"0.5 0.5 0", "0.2 3 9"}});
  f.attributes.push_back({"Water", {"0.5 1.5 0", "0.2 1 9"}});
  return f;
}

inline constexpr const char* kShedFile = "basin\\test_shd.r2c";
inline constexpr const char* kShedPath = "basin/test_shd.r2c";

// One run of the watershed reader on files held in memory.
struct ShedRun {
  MemoryConsole console;
  MemoryFileSystem fs;
  std::unique_ptr<RunState> rs;

  explicit ShedRun(const std::string& text, const std::string& name = kShedFile) {
    rs = std::make_unique<RunState>(console, fs);
    rs->create_file_names();
    assign(rs->FLN(1), name);
    rs->eventNumber = 1;
    fs.files[Units::file_system_name(name)] = text;
  }
  explicit ShedRun(const ShedFixture& fixture) : ShedRun(fixture.text()) {}

  void read() { READ_SHED_EF(*rs, 31, 1); }

  // A file's text, "" when the run did not write it (the log is "fort.98").
  std::string file(const std::string& name) const {
    const auto found = fs.files.find(name);
    return found == fs.files.end() ? std::string() : found->second;
  }

  // The stop's message, or "<no stop>" when the read ends normally.
  std::string stop() {
    try {
      read();
    } catch (const RunStop& s) {
      return s.message();
    }
    return "<no stop>";
  }
};

}  // namespace kv::test
