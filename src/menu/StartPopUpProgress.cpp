#include "menu/StartPopUpProgress.h"

#include <algorithm>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "common/platform/StaticUtils.h"
#include "menu/StageSelectBoard.h"
#include "common/style/UiStyle.h"
#include "content/userdata/UserDataDirector.h"
#include "content/tables/StageRules.h"

namespace {

constexpr const char* kStagePath = "texture/menuscene/stage/";

std::string stagePicture(const char* name) { return std::string(kStagePath) + name; }

eng::Label* darkLabel(const std::string& text, float size) {
    eng::Label* label = eng::Label::createWithTTF(text, UiStyle::font, size);
    label->setColor(UiStyle::darkText);
    return label;
}

}  // namespace

StartPopUpProgress* StartPopUpProgress::create() {
    auto* progress = new (std::nothrow) StartPopUpProgress();
    return finishCreate(progress, progress && progress->init());
}

bool StartPopUpProgress::init() {
    bestStage = UserDataDirector::getInstance()->getPlayerDataManager()->maxStage.getData();
    generateProgressBar();
    generateBestScoreBoard();
    generateFinal();
    generateRateLabel();
    renewRate();
    return true;
}

void StartPopUpProgress::generateProgressBar() {
    barBg = eng::Sprite::create(stagePicture("progressbarbg.png"));
    barBg->setColor(UiStyle::darkText);
    addChild(barBg);
    bar = eng::ProgressBar::create(eng::Sprite::create(stagePicture("progressbar.png")));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(33);
    addChild(bar, 1);
}

void StartPopUpProgress::generateBestScoreBoard() {
    scoreBoard = eng::Sprite::create(stagePicture("scoreboard.png"));
    scoreBoard->setPosition(0, 93);
    addChild(scoreBoard, 111);
    const eng::Size size = scoreBoard->getContentSize();
    bestLabel = darkLabel("BEST", 45);
    bestLabel->setPosition(size.width / 2, 42 + size.height / 2);
    scoreBoard->addChild(bestLabel);
    bestNumLabel = darkLabel(StaticUtils::numCovertDotString(bestStage), 75);
    bestNumLabel->setPosition(size.width / 2, size.height / 2 - 13);
    scoreBoard->addChild(bestNumLabel);
}

void StartPopUpProgress::generateFinal() {
    finalIcon = eng::Sprite::create(stagePicture("finalicon.png"));
    finalIcon->setPosition(barBg->getPositionX() + barBg->getContentSize().width / 2, barBg->getPositionY());
    addChild(finalIcon, 2);
    finalLabel = darkLabel("FINAL", 55);
    finalLabel->setPosition(finalIcon->getPositionX(), finalIcon->getPositionY() + 70);
    addChild(finalLabel, 2);
}

void StartPopUpProgress::generateRateLabel() {
    rateLabel = eng::Label::createWithTTF("22%", UiStyle::font, 35);
    rateLabel->setPosition(0, -3);
    addChild(rateLabel, 3);
}

void StartPopUpProgress::renewRate() {
    progress = static_cast<float>(bestStage) / static_cast<float>(StageRules::kFinalStage) * 100.0f;
    rateLabel->setString(std::to_string(static_cast<int>(progress)) + "%");
    bar->setPercentage(progress);
    const float width = barBg->getContentSize().width;
    scoreBoard->setPositionX(width * std::min(progress, 100.0f) / 100.0f - width / 2);
    if (progress >= 100 && bestStage >= StageRules::kFinalStage) {
        rateLabel->setString("CLEAR!");
        bestLabel->setVisible(false);
        bestNumLabel->setString("CLEAR!");
        bestNumLabel->setScale(0.8f);
        bestNumLabel->setPositionY(bestNumLabel->getPositionY() + 23);
        finalIcon->setTexture(stagePicture("finalclearicon.png"));
    }
}
