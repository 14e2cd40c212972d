#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TextureCache.h"
#include "support/PictureFiles.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

// A running scene with an asset root of its own, picture fixtures, touches and drawing.
class NodeFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::FileUtils::shared().setAssetRoot(dir.path());
    }
    void TearDown() override {
        SceneFixture::TearDown();
        eng::TextureCache::shared().removeAllTextures();
    }

    // Writes a solid picture under the asset root and returns its asset path.
    std::string picture(const std::string& name, int w, int h, eng::Color4B color = {255, 255, 255, 255}) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        EXPECT_TRUE(writeSolidPicture(dir.file(name), w, h, color)) << name;
        return name;
    }

    eng::TouchDispatcher& touches() { return eng::Director::shared().touchDispatcher(); }
    void down(eng::Vec2 p) { touches().queueBegan(p); step(1.0f / 60); }
    void move(eng::Vec2 p) { touches().queueMoved(p); step(1.0f / 60); }
    void up(eng::Vec2 p) { touches().queueEnded(p); step(1.0f / 60); }
    void tap(eng::Vec2 p) { down(p); up(p); }

    // Draws the running scene with the design area `w` × `h` mapped one to one.
    std::unique_ptr<eng::SoftwareCanvas> draw(int w, int h) {
        std::string error;
        auto canvas = eng::SoftwareCanvas::create(w, h, {float(w), float(h)}, error);
        EXPECT_TRUE(canvas) << error;
        if (!canvas) return nullptr;
        canvas->clear({0, 0, 0, 255});
        scene->visit(canvas->renderer(), eng::Affine::identity());
        canvas->finish();
        return canvas;
    }
    size_t quadsDrawn() {
        eng::RecordingRenderer r;
        scene->visit(r, eng::Affine::identity());
        r.flush();
        return r.quadCount();
    }
    // The canvas pixel under design point (x, y), y upward.
    static eng::Color4B at(const eng::SoftwareCanvas& c, float x, float y) {
        return c.pixel(int(x), int(float(c.height()) - y));
    }

    TempDir dir;
};
