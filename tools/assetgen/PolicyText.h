#pragma once
#include <string>

namespace gen {

// The privacy policy shipped with the game, shown until the policy service sends a newer one.
std::string policyText();

}  // namespace gen
