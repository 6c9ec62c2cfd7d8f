// The closing phase of the watershed read: the attribute value grids are
// released, the class fractions of every basin grid made to add up to 1, the
// slopes checked and replaced by their square roots, and the file closed.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

// Releases VAL of attributes 1..attCount ("deallocation error in
// read_gsm_ef()" when one has none); divides the fractions ACLASS(n, 1..
// classcount) of grids 1..numgridsinbasin by their sum when the sum is
// positive and not exactly 1; stops at the first grid with a negative SLOPE
// ("Program aborted in read_shed_ef @ 756"), else sets SLOPE := sqrt(SLOPE)
// and SL2 := sqrt(SL1) for every grid; closes `unitNumber`.
//
// `slopeGrids` bounds the slope pass: the grids above it must hold 0.0 in
// SLOPE, SL1 and SL2 (new storage that no cell names), where the pass would
// change nothing; pass totalnumofgrids when that is not known.
void finish_watershed_grids(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot,
                            std::int64_t slopeGrids);

}  // namespace kv
