// A small valid working directory for the hardening tests, written here: an
// event file, a 3 x 2 watershed grid of five grids with four land-cover classes
// (forest, crop, water, impervious) and two river classes, and a parameter file
// for them with every section. The whole run on it ends normally; each test
// row spoils one file and runs the program in memory.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "generator/generate_optimizer_input.h"
#include "parameters/basin_par_file.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/run_stop.h"

namespace kv::hardening {

// event\event.evt
inline const std::string kEventFile = R"(:fileType .evt
:year 2021
:month 04
:day 01
:hour 0
:snwflg y
:wetflg n
:smrflg n
:trcflg n
:tb0flg y
:intsoilmoisture 0.25
:rainconvfactor 1.0
:hoursraindata 24
:hoursflowdata 24
:deltat_report 1
:basinfilename basin\bsn_shd.r2c
:parfilename basin\bsn_par.csv
)";

// basin\bsn_shd.r2c
inline const std::string kShedFile = R"(#########################################
:FileType r2c ASCII EnSim 1.0
:Application EnSimHydrologic
:WrittenBy fuzz seeds
:Projection UTM
:Ellipsoid GRS80
:Zone 11
:xOrigin 500000.0
:yOrigin 5650000.0
:xCount 3
:yCount 2
:xDelta 1000.0
:yDelta 1000.0
:NominalGridSize_AL 1000.0
:ContourInterval 1.0
:ElevConversion 1.0
:ClassCount 4
:NumRiverClasses 2
:TotalNumOfGrids 5
:NumGridsInBasin 5
:DebugGridNo 1
:AttributeName 1 Rank
:AttributeName 2 next
:AttributeName 3 da
:AttributeName 4 bankfull
:AttributeName 5 chnlslope
:AttributeName 6 elev
:AttributeName 7 chnllength
:AttributeName 8 iak
:AttributeName 9 intslope
:AttributeName 10 chnl
:AttributeName 11 reach
:AttributeName 12 flz
:AttributeName 13 pwr
:AttributeName 14 r1n
:AttributeName 15 r2n
:AttributeName 16 mndr
:AttributeName 17 aa2
:AttributeName 18 aa3
:AttributeName 19 aa4
:AttributeName 20 widep
:AttributeName 21 gridarea
:AttributeName 22 fetchne
:AttributeName 23 fetche
:AttributeName 24 fetchse
:AttributeName 25 fetchs
:AttributeName 26 fetchsw
:AttributeName 27 fetchw
:AttributeName 28 fetchnw
:AttributeName 29 fetchn
:AttributeName 30 Forest
:AttributeName 31 Crop
:AttributeName 32 Water
:AttributeName 33 Impervious
:EndHeader
1 2 3
4 5 0
2 3 5
5 0 0
3.1 3.2 3.3
3.4 3.5 0
4.1 4.2 4.3
4.4 4.5 0
0.25 0.04 0.09
0.16 0.01 0
6.1 6.2 6.3
6.4 6.5 0
7.1 7.2 7.3
7.4 7.5 0
1 2 2
1 2 0
0.01 0.04 0.09
0.25 0.01 0
1 1 1
1 1 0
0 0 0
0 0 0
12.1 12.2 12.3
12.4 12.5 0
13.1 13.2 13.3
13.4 13.5 0
14.1 14.2 14.3
14.4 14.5 0
15.1 15.2 15.3
15.4 15.5 0
16.1 16.2 16.3
16.4 16.5 0
17.1 17.2 17.3
17.4 17.5 0
18.1 18.2 18.3
18.4 18.5 0
19.1 19.2 19.3
19.4 19.5 0
20.1 20.2 20.3
20.4 20.5 0
1000000 1000000 1000000
1000000 1000000 0
22.1 22.2 22.3
22.4 22.5 0
23.1 23.2 23.3
23.4 23.5 0
24.1 24.2 24.3
24.4 24.5 0
25.1 25.2 25.3
25.4 25.5 0
26.1 26.2 26.3
26.4 26.5 0
27.1 27.2 27.3
27.4 27.5 0
28.1 28.2 28.3
28.4 28.5 0
29.1 29.2 29.3
29.4 29.5 0
0.5 0.4 0.3
0.6 0.2 0
0.3 0.3 0.3
0.2 0.4 0
0.1 0.2 0.2
0.1 0.2 0
0.1 0.1 0.2
0.1 0.2 0
)";

// basin\bsn_par.csv
inline const std::string kParFile = testing::kBasinPar;

// How one run ended: the exit status the program gives (0 normal end, 1 stop,
// 2 run-time error), the stop or error message ("" at the normal end), the
// console, the log "fort.98" and the result file.
struct RunEnd {
  int status = 0;
  std::string message;
  std::string console;
  std::string log;
  std::string result;
};

// A working directory held in memory: file name -> content.
using Files = std::map<std::string, std::string>;

// The content that makes a name of `Files` a folder.
inline const std::string kFolder("\0(a folder)", 12);

// Runs the whole program on `files` with a console that answers no pause.
inline RunEnd run_files(const Files& files) {
  MemoryConsole console;
  MemoryFileSystem fs;
  for (const auto& [name, content] : files) {
    if (content == kFolder)
      fs.folders[name] = true;
    else
      fs.files[name] = content;
  }
  auto rs = std::make_unique<RunState>(console, fs);
  RunEnd end;
  try {
    GENERATE_OPTIMIZER_INPUT(*rs);
  } catch (const RunStop& stop) {
    end.status = stop.exit_status();
    end.message = stop.message();
  }
  end.console = console.output;
  end.log = fs.files["fort.98"];
  end.result = fs.files["Ostrich_input_info.txt"];
  return end;
}

// Runs the whole program on the three files (a file given as nullptr is
// missing) with a console that answers no pause.
inline RunEnd run_program(const std::string* event, const std::string* shed, const std::string* par) {
  Files files;
  if (event) files["event/event.evt"] = *event;
  if (shed) files["basin/bsn_shd.r2c"] = *shed;
  if (par) files["basin/bsn_par.csv"] = *par;
  return run_files(files);
}

// A copy of `text` with the first occurrence of `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no \"" + from + "\" in the fixture");
  text.replace(at, from.size(), to);
  return text;
}

// Every LF of `text` as CR LF.
inline std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace kv::hardening
