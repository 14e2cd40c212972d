/*
 * Gives a plain node the design size in its constructor, before init runs.
 */
#include "engine/nodes/Layer.h"

#include "engine/scene/Director.h"

namespace eng {

Layer::Layer() { setContentSize(Director::kDesignSize); }

Layer* Layer::create() {
    auto* layer = new (std::nothrow) Layer();
    return finishCreate(layer, layer && layer->init());
}

}  // namespace eng
