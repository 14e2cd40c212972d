#pragma once
#include <string>

namespace eng {

class Node;

// The node tree as JSON (every node's class, name, tag, geometry, visibility, opacity and colour,
// and what its kind describes: picture, text and text colour, percentage, enabled), children in
// drawing order, then `state`: a JSON object (StateDump's sections); empty or not an object means null.
std::string dumpSceneJson(Node* root, const std::string& state);

// Writes the dump of the running scene and StateDump's sections to `path`; false with a message naming it.
bool writeDumpFile(const std::string& path, std::string& error);

// The topmost visible, enabled button whose picture path or text is `name`; null if there is none.
Node* findPressable(Node* root, const std::string& name);

}  // namespace eng
