#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "bench/support/RunningScene.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

RefPtr<Texture> picture(int w, int h, uint8_t shade) {
    std::vector<uint8_t> px(size_t(w) * h * 4, shade);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return Texture::create(w, h, std::move(px));
}

// Sprites of `kinds` textures, turned, scaled and tinted so every transform and colour does the full
// work. With `grouped`, sprites of one texture come one after another (one batch per texture);
// otherwise neighbours differ and every sprite is a batch of its own.
std::vector<RefPtr<Texture>> addSprites(Scene* scene, int count, int kinds, int side, bool grouped) {
    std::vector<RefPtr<Texture>> textures;
    for (int k = 0; k < kinds; ++k) textures.push_back(picture(side, side, uint8_t(40 + 25 * k)));
    for (int i = 0; i < count; ++i) {
        int kind = grouped ? i * kinds / count : i % kinds;
        Sprite* s = Sprite::createWithTexture(textures[size_t(kind)].get());
        s->setPosition(float((i * 37) % 1242), float((i * 53) % 2208));
        s->setRotation(float(i % 360));
        s->setScale(0.8f + float(i % 5) * 0.1f);
        s->setColor({255, uint8_t(128 + i % 128), 200});
        s->setOpacity(uint8_t(128 + i % 128));
        scene->addChild(s);
    }
    return textures;
}

// Traversal, transforms and batching of 2,000 sprites of 8 textures into a back end that records
// the geometry and rasterises nothing. Target: at most 0.5 ms per frame.
void BM_SpriteBatching(benchmark::State& state) {
    const int sprites = 2000;
    Scene* scene = startBenchScene();
    auto textures = addSprites(scene, sprites, 8, 64, state.range(0) != 0);
    RecordingRenderer recorder;
    for (auto _ : state) {
        recorder.clear();
        scene->visit(recorder, Affine::identity());
        recorder.flush();
        benchmark::DoNotOptimize(recorder.quadCount());
    }
    state.counters["batches"] = double(recorder.batchCount());
    state.counters["per_sprite"] =
        benchmark::Counter(sprites, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Director::shared().reset();
}
BENCHMARK(BM_SpriteBatching)->ArgName("grouped")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A representative game frame rasterised by SDL's software renderer at 621 × 1104 (half the design
// size): a full-screen background, 300 sprites of 64 × 64 and 40 labels.
void BM_SoftwareFrame(benchmark::State& state) {
    Scene* scene = startBenchScene();
    RefPtr<Texture> background = picture(1242, 2208, 30);
    Sprite* bg = Sprite::createWithTexture(background.get());
    bg->setAnchorPoint({0, 0});
    scene->addChild(bg);
    auto textures = addSprites(scene, 300, 8, 64, false);
    for (int i = 0; i < 40; ++i) {
        Label* label = Label::createWithTTF("STAGE " + std::to_string(i * 125), kFont, 60);
        label->setPosition(float(100 + (i % 4) * 300), float(200 + (i / 4) * 190));
        scene->addChild(label);
    }
    std::string error;
    auto canvas = SoftwareCanvas::create(621, 1104, Director::kDesignSize, error);
    if (!canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        canvas->clear({0, 0, 0, 255});
        scene->visit(canvas->renderer(), Affine::identity());
        canvas->finish();
        benchmark::DoNotOptimize(canvas->pixel(300, 500));
    }
    Director::shared().reset();
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
