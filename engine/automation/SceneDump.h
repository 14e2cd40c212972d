#pragma once
#include <functional>
#include <string>

namespace eng {

class Node;

// The node tree as JSON: class, name, tag, position, size, world box, visibility, opacity, picture,
// text and enabled of every node, children in drawing order. `state` is a JSON object the game adds
// (the run record and player data); empty means none.
std::string dumpSceneJson(Node* root, const std::string& state);

// The topmost visible, enabled button whose picture path or text is `name`; null if there is none.
Node* findPressable(Node* root, const std::string& name);

}  // namespace eng
