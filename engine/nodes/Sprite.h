#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;

// Draws one picture, or a part of one. The shown part's pixel size is the node's content size.
// A missing picture is logged once with its path; the sprite then has size zero and draws nothing.
// Anchor (0.5, 0.5).
class Sprite : public Node {
public:
    static Sprite* create();                                    // autoreleased, no picture yet
    static Sprite* create(const std::string& path);             // path relative to the asset root
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);   // from the sprite-frame cache

    // Switching the picture keeps position, scale and anchor; the content size follows the picture.
    void setTexture(const std::string& path);
    void setTexture(Texture* texture);
    void setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const { return texture_.get(); }
    const std::string& texturePath() const { return path_; }
    const Rect& getTextureRect() const { return rect_; }         // pixels, from the top-left corner

    const char* className() const override { return "Sprite"; }
    void describe(NodeDescription& out) const override { out.picture = path_; }
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    Sprite();

private:
    void show(Texture* texture, const Rect& rect, const std::string& path);

    std::string path_;
    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace eng
