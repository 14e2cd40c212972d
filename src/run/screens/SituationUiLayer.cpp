/*
 * Turns three run events into short animations over the field. onEnter() ties each event to its
 * show method, which builds a sprite, adds it to the layer and starts one sequence ending in the
 * sprite's removal. The layer keeps no pointer to the sprite, so several can run at once. The two
 * cards share one builder and one slide, and differ in content, colour, height and delay.
 */
#include "run/screens/SituationUiLayer.h"

#include <new>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/StaticUtils.h"
#include "run/field/scene/GameDirector.h"
#include "common/style/UiStyle.h"
#include "common/widgets/SortIconLabel.h"

namespace {

constexpr const char* kCardPicture = "texture/gamescene/ui/noticebg.png";
constexpr float kCardRotation = -5;
constexpr float kCardTitleSize = 90;
constexpr float kCardNumberSize = 100;
// Used just for the card's text: nothing here pays it, so a change to the payout needs a change
// here too.
constexpr int kRecordGems = 5;      // what one record stage pays, announced on its card

eng::Action* easedMove(float duration, eng::Vec2 to) {
    return eng::EaseExponentialInOut::create(eng::MoveTo::create(duration, to));
}

// A card with its headline and an icon-and-number line, both in `color`.
eng::Sprite* makeCard(const char* title, const std::string& icon, const std::string& number, eng::Color3B color,
                      int distance, float iconScale, eng::Vec2 numberOffset) {
    eng::Sprite* card = eng::Sprite::create(kCardPicture);
    if (!card) return nullptr;
    card->setRotation(kCardRotation);
    const eng::Size size = card->getContentSize();
    // Children are placed from the card's lower left corner, so its middle is half its size. They
    // tilt with the card.
    const eng::Vec2 center{size.width / 2, size.height / 2};
    // If the headline or the number line cannot be made, the card appears without it; only a
    // missing picture gives up the card.
    if (eng::Label* label = eng::Label::createWithTTF(title, UiStyle::font, kCardTitleSize)) {
        label->setTextColor({color.r, color.g, color.b, 255});
        label->setPosition({center.x, center.y + 55});
        card->addChild(label);
    }
    if (SortIconLabel* line = SortIconLabel::create(icon, number, kCardNumberSize, static_cast<float>(distance))) {
        line->changeIconRightDirection(false);
        line->changeIconScale(iconScale);
        line->getLabel()->setTextColor({color.r, color.g, color.b, 255});
        line->setPosition({center.x + numberOffset.x, center.y + numberOffset.y});
        card->addChild(line);
    }
    return card;
}

}  // namespace

SituationUiLayer::SituationUiLayer() : visibleSize(eng::Director::shared().visibleSize()) {}

SituationUiLayer* SituationUiLayer::create() {
    auto* layer = new (std::nothrow) SituationUiLayer();
    return finishCreate(layer, layer && layer->init());
}

void SituationUiLayer::onEnter() {
    eng::Node::onEnter();
    RunEvents& events = GameDirector::getInstance()->getRunEvents();
    listen(events.newSavePoint, [this](int stage) { showNewSavePoint(stage); });
    // The record card and the boss icon ignore the number their events carry; the checkpoint card
    // shows it.
    listen(events.newRecord, [this](int) { showNewRecord(); });
    listen(events.bossStage, [this](int) { showBossStage(); });
}

void SituationUiLayer::showBossStage() {
    eng::Sprite* icon = eng::Sprite::create("texture/gamescene/ui/bossicon.png");
    if (!icon) return;
    const float w = visibleSize.width, h = visibleSize.height;
    icon->setPosition({w / 2, h / 2 + 250});
    icon->setScale(0);
    addChild(icon);
    // Over 1.5 seconds the icon grows from nothing to ten times its size, drops 250 to the centre
    // and fades, all together. The removal waits until all three have ended.
    icon->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseExponentialInOut::create(eng::ScaleTo::create(kBossTime, 10)),
                           easedMove(kBossTime, {w / 2, h / 2}),
                           eng::EaseExponentialInOut::create(eng::FadeOut::create(kBossTime))),
        eng::RemoveSelf::create()));
}

void SituationUiLayer::showNewRecord() {
    eng::Sprite* card = makeCard("NEW RECORD!", "texture/share/icon/diafragment.png", std::to_string(kRecordGems),
                                 UiStyle::gemRed, 15, 1.0f, {90, -53});
    if (!card) return;
    addChild(card);
    slideCard(card, visibleSize.height / 2 + 610, visibleSize.height / 2 + 650, 0);
}

void SituationUiLayer::showNewSavePoint(int stage) {
    eng::Sprite* card = makeCard("NEW CHECKPOINT!", "texture/gamescene/ui/moveflag.png",
                                 StaticUtils::numCovertDotString(stage), UiStyle::shurikenGreen, 10, 1.5f, {100, -53});
    if (!card) return;
    addChild(card);
    // Slides 300 below the record card, so the two do not share a height when they appear
    // together.
    slideCard(card, visibleSize.height / 2 + 310, visibleSize.height / 2 + 350, kCheckpointDelay);
}

void SituationUiLayer::slideCard(eng::Node* card, float hiddenY, float shownY, float delay) {
    const float halfWidth = card->getContentSize().width / 2;
    // Leaving the tilt aside, a card 400 wide waits at x -215 with its right edge at -15, and
    // stops at x 185 with its left 15 still outside.
    const eng::Vec2 hidden{-halfWidth - 15, hiddenY};
    card->setPosition(hidden);
    std::vector<eng::Action*> steps;
    // The card waits already parked out of sight. Without a delay the whole run takes 0.3 + 1.5 +
    // 0.3 = 2.1 seconds; the checkpoint card takes 2.2.
    if (delay > 0) steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(easedMove(kCardSlide, {halfWidth - 15, shownY}));
    steps.push_back(eng::DelayTime::create(kCardStay));
    steps.push_back(easedMove(kCardSlide, hidden));
    steps.push_back(eng::RemoveSelf::create());
    card->runAction(eng::Sequence::create(steps));
}
