// The land-cover classes of the parameter file against those of the watershed
// file. Every per-class value is read by position, so a parameter file taken
// from a basin whose classes stand in another order (":ClassName crops
// conifer ..." against the watershed file's conifer, crops, ...) calibrates
// each class under another class's name without a word. The watershed file's
// class names are the names of its last classcount attributes (those that
// give the class fractions).
#pragma once

#include "rundata/run_state.h"

namespace kv {

// After the hydrological section has been read: one warning, at the
// ":ClassName" line, when a name that line gives a class is not the
// watershed file's name of that class but is its name of another class,
// and the line gives that name only once (a wetland pair written "wetland
// wetland" against "bog wetland" reads right). Names are compared whole, as
// written (without their quotes, ASCII letters in either case), before the
// class names are cut to their 10 characters or normalised; names that are
// the watershed file's name of no class are not compared. The first such
// class is named, with both positions; a class whose ":ClassName" line has
// had its warning already (a name lost or split, which shifts the names
// after it) is passed over, and the classes after it are looked at. Nothing
// is compared when the watershed header holds a line meant as
// ":AttributeName" that it does not read (its class names are shifted).
// Nothing stored changes.
void warn_class_order(RunState& st);

}  // namespace kv
