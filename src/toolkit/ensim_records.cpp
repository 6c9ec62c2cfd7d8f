/*
 * Gives header records their defaults before parsing. Each INIT routine for a composite record
 * first calls the INIT of the parts it embeds, then sets its own numbers and texts. INITSHEDPARAM
 * thus resets its R2CParam, the EnSimParam and the CoordSysParam in turn. Text defaults go through
 * `assign`, which fits them to the field's fixed length.
 */
#include "toolkit/ensim_records.h"

#include "toolkit/fixed_text.h"

namespace kv {

void INITENSIMPARAM(EnSimParam& header) {
  assign(header.fileType, "Unknown");
  assign(header.application, "Unknown");
  assign(header.writtenBy, "Unknown");
  assign(header.creationDate, "Unknown");
  assign(header.dataType, "Unknown");
  assign(header.version, "Unknown");
  assign(header.name, "Unknown");
  // Only the count is reset; earlier entries stay in ATTLIST until new ":attributename" lines
  // overwrite them one by one.
  header.attCount = 0;
}

void INITCOORDSYSPARAM(CoordSysParam& coordSys) {
  assign(coordSys.projection, "Cartesian");
  assign(coordSys.ellipsoid, "Unknown");
  coordSys.zone = 0;
}

void INITATTRIBUTE(AttributeParam& attribute) {
  assign(attribute.name, "Unknown");
  assign(attribute.units, "Unknown");
  attribute.number = 0;
  attribute.spare = 0;
}

void INITR2CPARAM(R2CParam& header) {
  INITENSIMPARAM(header.ensim);
  INITCOORDSYSPARAM(header.coordSys);
  header.xCount = 0;
  header.yCount = 0;
  header.spare1 = 0;
  header.xDelta = 0.0f;
  header.yDelta = 0.0f;
  header.xOrigin = 0.0f;
  header.yOrigin = 0.0f;
  header.angle = 0.0f;
  // Conversion factors default to 1 rather than the record's 0, so a header without the keyword
  // gets factor 1.
  header.unitConversion = 1.0f;
  header.spare2 = 0;
  assign(header.surveyDate, "Unknown");
  assign(header.surveyTime, "Unknown");
}

void INITSHEDPARAM(ShedParam& header) {
  INITR2CPARAM(header.r2c);
  header.nominalGridSizeAl = 0.0f;
  header.contourInterval = 0.0f;
  // Same rule as `unitConversion`: a watershed header without ":elevconversion" keeps factor 1.
  header.elevConversion = 1.0f;
  header.classCount = 0;
  header.numRiverClasses = 0;
  header.totalNumOfGrids = 0;
  header.numGridsInBasin = 0;
  header.debugGridNo = 0;
}

void INITRAINPARAM(RainParam& header) {
  INITR2CPARAM(header.r2c);
  header.spare1 = 0;
  header.spare2 = 0;
}

void INITTEMPPARAM(TempParam& header) { INITR2CPARAM(header.r2c); }

void INITGSMPARAM(GsmParam& header) { INITR2CPARAM(header.r2c); }

void INITSWEPARAM(SweParam& header) {
  INITR2CPARAM(header.r2c);
  header.initHeatDeficit = 0.0f;
}

}  // namespace kv
