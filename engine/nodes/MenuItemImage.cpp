/*
 * Draws a button as one of up to three pictures, chosen afresh at each draw from the item's
 * enabled and selected state. Changing that state therefore needs no further call to update the
 * look. Pictures are loaded when they are set, and an empty path gives one without a texture,
 * which shown() passes over in favour of the normal picture.
 */
#include "engine/nodes/MenuItemImage.h"

#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, Callback callback) {
    return create(normal, pressed, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback) {
    auto* item = new (std::nothrow) MenuItemImage();
    if (!finishCreate(item, item && item->init())) return nullptr;
    item->setNormalImage(normal);
    item->pressed_ = load(pressed);
    item->disabled_ = load(disabled);
    item->setCallback(std::move(callback));
    return item;
}

MenuItemImage::Picture MenuItemImage::load(const std::string& path) {
    if (path.empty()) return {};
    return {path, TextureCache::shared().addImage(path)};
}

void MenuItemImage::setNormalImage(const std::string& path) {
    normal_ = load(path);
    // Only the normal picture sets the size, so the touch area stays the same when the pressed
    // picture shows.
    setContentSize(normal_.texture ? normal_.texture->size() : Size{});
}

void MenuItemImage::setSelectedImage(const std::string& path) { pressed_ = load(path); }
void MenuItemImage::setDisabledImage(const std::string& path) { disabled_ = load(path); }

const MenuItemImage::Picture& MenuItemImage::shown() const {
    // Being disabled outranks being selected: an item disabled during a press never shows its
    // pressed picture.
    if (!isEnabled() && disabled_.texture) return disabled_;
    if (isEnabled() && isSelected() && pressed_.texture) return pressed_;
    return normal_;
}

const std::string& MenuItemImage::shownImage() const { return shown().path; }

void MenuItemImage::describe(NodeDescription& out) const {
    MenuItem::describe(out);
    // Reports the normal path whatever is drawn now, so the description does not change with a
    // press.
    out.picture = normal_.path;
}

void MenuItemImage::draw(Renderer& renderer, const Affine& world) {
    const Picture& picture = shown();
    if (!picture.texture) return;
    // A pressed or disabled picture of another size is centred on the button.
    Size own = getContentSize(), size = picture.texture->size();
    // For a 100 x 80 button a 90 x 70 picture starts at (5, 5), and a 120 x 100 one at (-10, -10),
    // sticking out evenly.
    Rect local{(own.width - size.width) / 2, (own.height - size.height) / 2, size.width, size.height};
    drawRect(renderer, world, local, picture.texture.get(), {0, 0, 1, 1},
             vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace eng
