// Header records of ENSIM grid files. An r2c file's header is a list of
// keyword lines up to ":endheader"; its values land in nested records:
//
//   ShedParam (watershed grid)      RainParam / TempParam / GsmParam / SweParam
//     r2c: R2CParam                   r2c: R2CParam
//       ensim:    EnSimParam  (common part: file type, names, attribute list)
//       coordSys: CoordSysParam (projection, ellipsoid, zone)
//
// Each part is a member of its own type, so a keyword parser or a test is
// handed exactly the part it works on (the tb0 table header reuses EnSimParam
// and CoordSysParam the same way).
//
// Text fields are fixed-length, blank-padded std::strings (see fixed_text.h)
// whose size is the field length. A new record is all zero: numbers 0 and text
// fields full of NUL characters, as the model's zero-filled storage is; the
// INIT... routines then give the fields they own their defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/arrays.h"

namespace kv {

// One attribute of an r2c file: its name and number from an ":attributename"
// line, and its grid values (xCount x yCount, row by row) once loaded.
struct AttributeParam {
  std::string name = std::string(64, '\0');
  std::string units = std::string(16, '\0');
  std::int32_t number = 0;
  std::int32_t spare = 0;  // kept in the record; nothing reads it
  // Grid values, 1-based; allocated by LOADATTRIBUTEDATA, released by its owner.
  Array1<float> VAL;
};

// The attribute list of a header: entries 1 to kCapacity, indexed from 1 and
// checked (an index outside is a run-time error, never undefined behaviour).
class AttributeList {
 public:
  static constexpr std::int32_t kCapacity = 1000;

  AttributeList() : entries_(kCapacity) {}

  AttributeParam& operator()(std::int64_t i) {
    if (i < 1 || i > kCapacity) array_index_error("ATTLIST", i, kCapacity);
    return entries_[static_cast<std::size_t>(i - 1)];
  }
  const AttributeParam& operator()(std::int64_t i) const {
    if (i < 1 || i > kCapacity) array_index_error("ATTLIST", i, kCapacity);
    return entries_[static_cast<std::size_t>(i - 1)];
  }

 private:
  std::vector<AttributeParam> entries_;
};

// The common part of every ENSIM header.
struct EnSimParam {
  AttributeList ATTLIST;          // entries 1..attCount in use
  std::int32_t attCount = 0;      // raised by each ":attributename"
  std::int32_t dataFormat = 0;    // ":filetype" second word: 0 ascii, 1 binary
  std::string fileType = std::string(8, '\0');
  std::string application = std::string(32, '\0');
  std::string writtenBy = std::string(32, '\0');
  std::string creationDate = std::string(32, '\0');
  std::string dataType = std::string(32, '\0');
  std::string version = std::string(16, '\0');
  std::string name = std::string(64, '\0');
};

// The coordinate system of a grid or table.
struct CoordSysParam {
  std::string projection = std::string(12, '\0');
  std::string ellipsoid = std::string(12, '\0');
  std::int32_t zone = 0;
};

// The r2c grid header: common part, coordinate system, grid geometry.
struct R2CParam {
  EnSimParam ensim;
  CoordSysParam coordSys;
  std::int32_t xCount = 0;  // grid columns
  std::int32_t yCount = 0;  // grid rows
  std::int32_t spare1 = 0;  // kept in the record; nothing reads it
  float xDelta = 0.0f;
  float yDelta = 0.0f;
  float xOrigin = 0.0f;
  float yOrigin = 0.0f;
  float angle = 0.0f;
  float unitConversion = 0.0f;
  std::int32_t spare2 = 0;  // kept in the record; nothing reads it
  std::string surveyDate = std::string(32, '\0');
  std::string surveyTime = std::string(32, '\0');
};

// The watershed grid header.
struct ShedParam {
  R2CParam r2c;
  float nominalGridSizeAl = 0.0f;
  float contourInterval = 0.0f;
  float elevConversion = 0.0f;
  std::int32_t classCount = 0;
  std::int32_t numRiverClasses = 0;
  std::int32_t totalNumOfGrids = 0;
  std::int32_t numGridsInBasin = 0;
  std::int32_t debugGridNo = 0;
  std::string sourceFileName = std::string(128, '\0');
};

// Precipitation grid header; its own `name` is distinct from the common one.
struct RainParam {
  R2CParam r2c;
  std::string name = std::string(64, '\0');
  std::string attributeUnits = std::string(32, '\0');
  std::int32_t spare1 = 0;  // kept in the record; nothing reads it
  std::int32_t spare2 = 0;
};

// Temperature grid header.
struct TempParam {
  R2CParam r2c;
};

// Soil-moisture grid header.
struct GsmParam {
  R2CParam r2c;
};

// Snow-water-equivalent grid header.
struct SweParam {
  R2CParam r2c;
  float initHeatDeficit = 0.0f;
};

// Defaults before a header is parsed. None of them touches the attribute
// entries or their values (only attCount is reset), `dataFormat` or
// `sourceFileName`.
void INITENSIMPARAM(EnSimParam& header);
void INITCOORDSYSPARAM(CoordSysParam& coordSys);
void INITATTRIBUTE(AttributeParam& attribute);
void INITR2CPARAM(R2CParam& header);
void INITSHEDPARAM(ShedParam& header);
void INITRAINPARAM(RainParam& header);
void INITTEMPPARAM(TempParam& header);
void INITGSMPARAM(GsmParam& header);
void INITSWEPARAM(SweParam& header);

}  // namespace kv
