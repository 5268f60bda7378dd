#pragma once
// The five economy profiles, in the order of their stored index (0 to 4): one table of values each,
// under the names the design gives them. Profile A is also the fall-back.
#include "game/config/GemProfile.h"

namespace GemProfiles {

const GemProfile& A();
const GemProfile& B();
const GemProfile& C();
const GemProfile& D();
const GemProfile& E();

}  // namespace GemProfiles
