/*
 * Builds a two-button question out of child nodes and turns the first button press into one
 * callback. init() adds the dimmer, the panel, the menu and the text in that order, then registers
 * the touch listener. Both buttons lead to answer(), where isAnswered decides whether the press
 * still counts. Callbacks are read only at that moment, so they can be installed or replaced until
 * a button is pressed.
 */
#include "common/widgets/YesNoConfirmUi.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"
#include "common/widgets/WidgetUtils.h"

namespace {

// Button centres lie 245 to each side of the middle, 490 apart, which leaves 60 between two
// buttons 430 wide.
constexpr float kButtonGap = 30 + 215;      // half the gap between the buttons plus half a button
constexpr float kButtonDrop = 360;

// A caption centred on its button; the button's colour and opacity cascade to it.
eng::Label* addCaption(eng::MenuItemImage* button, const char* text, eng::Color3B color) {
    eng::Label* caption = eng::Label::createWithTTF(text, UiStyle::font, 100, 0, eng::TextAlignment::Left);
    caption->setColor(color);
    eng::Size size = button->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    button->addChild(caption);
    return caption;
}

}  // namespace

YesNoConfirmUi::YesNoConfirmUi() : visibleSize(eng::Director::shared().visibleSize()) {}

YesNoConfirmUi* YesNoConfirmUi::create() {
    auto* dialog = new (std::nothrow) YesNoConfirmUi();
    // The null test comes first, so init() is not called on a failed allocation.
    return finishCreate(dialog, dialog && dialog->init());
}

// Clears both callbacks, so install them after create(). The virtual generateTouch() is called
// from here and not from the constructor, where a subclass's override would not be reached.
bool YesNoConfirmUi::init() {
    yesFunc = nullptr;
    noFunc = nullptr;
    generateBlackBg();
    generateBg();
    generateBtns();
    generateLabel();
    generateTouch();
    return true;
}

void YesNoConfirmUi::generateBlackBg() {
    blackBg = WidgetUtils::createDimmer(visibleSize, 127);
    addChild(blackBg);
}

void YesNoConfirmUi::generateBg() {
    bg = eng::Sprite::create("texture/share/yesno/bg.png");
    bg->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(bg);
}

void YesNoConfirmUi::generateBtns() {
    float w = visibleSize.width, h = visibleSize.height;
    auto* menu = eng::Menu::create();
    // With the menu at the dialog's origin, the button positions below can be worked out from the
    // visible size directly.
    menu->setPosition(0, 0);
    addChild(menu);

    noBtn = eng::MenuItemImage::create("texture/share/yesno/btn_normal.png", "texture/share/yesno/btn_normal_s.png",
                                       [this] { onNoBtn(); });
    noBtn->setPosition(w / 2 - kButtonGap, h / 2 - kButtonDrop);
    menu->addChild(noBtn);
    yesBtn = eng::MenuItemImage::create("texture/share/yesno/btn_normal.png", "texture/share/yesno/btn_normal_s.png",
                                        [this] { onYesBtn(); });
    yesBtn->setPosition(w / 2 + kButtonGap, h / 2 - kButtonDrop);
    menu->addChild(yesBtn);
    eng::MenuFocus::shared().offer(yesBtn);

    noLabel = addCaption(noBtn, "NO", UiStyle::darkText);
    yesLabel = addCaption(yesBtn, "YES", UiStyle::shurikenGreen);
}

void YesNoConfirmUi::generateLabel() {
    // The single space only holds the place until the caller sets the question.
    nameLabel = eng::Label::createWithTTF(" ", UiStyle::font, 110, 0, eng::TextAlignment::Left);
    nameLabel->setColor(UiStyle::darkText);
    nameLabel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(nameLabel);
}

void YesNoConfirmUi::generateTouch() {
    touchListener = WidgetUtils::listenSwallowing(
        this, [this](eng::Touch& t) { return onTouchBegan(t); }, [this](eng::Touch& t) { onTouchMoved(t); },
        [this](eng::Touch& t) { onTouchEnded(t); });
}

void YesNoConfirmUi::onNoBtn() { answer(noFunc); }

void YesNoConfirmUi::onYesBtn() { answer(yesFunc); }

void YesNoConfirmUi::answer(const Callback& func) {
    // The first answer is the only one: a second tap in the same frame must not pay twice.
    if (isAnswered) return;
    // Set before the callback runs, so a callback that leads back into answer() stops at the test
    // above.
    isAnswered = true;
    // The callback may change scene or drop the dialog itself; keep it alive until it is removed.
    eng::RefPtr<YesNoConfirmUi> keepAlive(this);
    // func refers to the yesFunc or noFunc member. The copy keeps the running function intact if
    // the callback installs another one through the setter.
    Callback call = func;
    if (call) call();
    SoundManager::effectSound(UiStyle::clickSound);
    removeFromParent();
}
