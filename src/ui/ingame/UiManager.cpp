#include "ui/ingame/UiManager.h"

void UiManager::gameReady() {}

void UiManager::renewStageNum(int stage) { (void)stage; }

void UiManager::renewTimeLabel(float leftTime) { (void)leftTime; }

void UiManager::gameOver(bool isClear) { (void)isClear; }
