/*
 * Puts the reset board into the common pop-up frame and gives that frame its title and colour.
 */
#include "menu/ResetWeaponUpgradePopUp.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "menu/ResetWeaponUpgradeBoard.h"

ResetWeaponUpgradePopUp* ResetWeaponUpgradePopUp::create() {
    auto* popUp = new (std::nothrow) ResetWeaponUpgradePopUp();
    return finishCreate(popUp, popUp && popUp->init());
}

bool ResetWeaponUpgradePopUp::typeInit() {
    generateBoard();
    getTopBg()->setColor({255, 186, 73});
    getTopLabel()->setString("RESET");
    // The result reports whether the board exists, since generateBoard returns quietly when it
    // could not be created.
    return resetBoard != nullptr;
}

void ResetWeaponUpgradePopUp::generateBoard() {
    resetBoard = ResetWeaponUpgradeBoard::create();
    if (!resetBoard) return;
    resetBoard->setPosition(0, -150);
    getBaseNode()->addChild(resetBoard);
}
