// Values derived from the parameter sections between the interception
// capacity section and the monthly evaporation section: the water-class cap
// of the interception capacities, the copy of a wetland pair, the water-class
// ftall warning, the interception floor a11 with the monthly evaporation
// weights FPETMO, and the soil potentials POT and POTFS.
#pragma once

#include "rundata/run_state.h"

namespace kv {

// All of the derivations, in order, with the "param 10a" trace line when
// iopt is 2. Stops the run first when classcount is too small for the water
// class (or, with wetflg "y", for the wetland pair).
void derive_interception_and_potentials(RunState& st);

// For every class: H raised to a11 in every month, then FPETMO(m, class) =
// FTALL(class) * H(m, class) / (the class's largest H). A class whose largest
// capacity is 0.0 or less gets FPETMO = FTALL in every month, as if all its
// months were equal, in place of a division by zero.
void derive_evaporation_weights(RunState& st);

// For every class with AK > 0.0: POT = 100 + 250 * (-log10(AK / 3600));
// likewise POTFS from AKFS. A conductivity so small that AK / 3600 is 0.0
// leaves the entry as it was, like a conductivity of 0.0.
void derive_soil_potentials(RunState& st);

}  // namespace kv
