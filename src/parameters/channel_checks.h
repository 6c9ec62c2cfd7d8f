// Channel parameter checks of every river class: negative flz raised to a
// tiny positive value, pwr out of range noticed with a pause (runs without
// DDS and without numa only), a width/depth ratio of zero or less refused,
// and with wetlands on, theta, width/depth and kcond too close to zero
// refused after all of them are reported.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_CHANNEL_PARAMETERS(RunState& rs);

}  // namespace kv
