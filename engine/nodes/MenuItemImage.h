#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/MenuItem.h"
#include "engine/render/Texture.h"

namespace eng {

// An image button: the normal picture, the pressed one while selected, the disabled one while
// disabled (each falls back to the normal picture when not given). Its size is the normal picture's.
class MenuItemImage : public MenuItem {
public:
    // Autoreleased. Paths relative to the asset root; "" = none.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                 Callback callback = {});

    void setNormalImage(const std::string& path);
    void setSelectedImage(const std::string& path);
    void setDisabledImage(const std::string& path);
    const std::string& normalImage() const { return normal_.path; }
    const std::string& shownImage() const;     // the picture drawn now

    const char* className() const override { return "MenuItemImage"; }
    void describe(NodeDescription& out) const override;
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    MenuItemImage() = default;

private:
    struct Picture {
        std::string path;
        RefPtr<Texture> texture;
    };
    static Picture load(const std::string& path);
    const Picture& shown() const;

    Picture normal_, pressed_, disabled_;
};

}  // namespace eng
