#pragma once

// The one outcome the consent flow reports to its caller.
enum class UPResultType {
    Checked = 0,     // the player went through the consent earlier; nothing was shown
    NotNeeded = 1,   // the country is not listed, or the policy service says no consent is needed
    Agreed = 2,      // the player agreed, and the device allows interest-based ads
    Declined = 3,    // the player declined, and the device does not allow interest-based ads
};
