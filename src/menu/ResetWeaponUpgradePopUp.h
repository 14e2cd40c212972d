#pragma once
#include "common/widgets/BasePopUp.h"

class ResetWeaponUpgradeBoard;

// The upgrade reset: a pop-up titled "RESET" around the reset board. It stays open after a reset;
// only its X closes it.
class ResetWeaponUpgradePopUp : public BasePopUp {
public:
    static ResetWeaponUpgradePopUp* create();   // autoreleased

    bool typeInit() override;
    ResetWeaponUpgradeBoard* getResetBoard() const { return resetBoard; }
    const char* className() const override { return "ResetWeaponUpgradePopUp"; }

protected:
    ResetWeaponUpgradePopUp() = default;

private:
    void generateBoard();

    ResetWeaponUpgradeBoard* resetBoard = nullptr;   // a child of the base node
};
