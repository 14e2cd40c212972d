/*
 * Writes a node tree out as JSON and finds the button that a name refers to. Both read what a node
 * says of itself in describe(), so neither needs to know the node classes. A dump goes from the
 * running scene through a recursive writer into a string, then to a file. The button search lists
 * pressable nodes in drawing order and reads that list backwards, so it depends on children being
 * sorted by z first.
 */
#include "engine/automation/SceneDump.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void writeNode(Writer& w, Node* node) {
    // Sorted before anything is written, so that the children below come out in drawing order.
    node->sortChildren();
    NodeDescription d;
    node->describe(d);
    w.StartObject();
    w.Key("class"); w.String(node->className());
    w.Key("name"); w.String(node->getName().c_str());
    w.Key("tag"); w.Int(node->getTag());
    w.Key("position"); w.StartArray(); w.Double(node->getPositionX()); w.Double(node->getPositionY()); w.EndArray();
    w.Key("size"); w.StartArray(); w.Double(node->getContentSize().width); w.Double(node->getContentSize().height); w.EndArray();
    Rect box = node->getWorldBoundingBox();
    // The lower corner, then width and height, not a second corner.
    w.Key("worldBox"); w.StartArray();
    w.Double(box.minX()); w.Double(box.minY()); w.Double(box.size.width); w.Double(box.size.height);
    w.EndArray();
    w.Key("z"); w.Int(node->getLocalZOrder());
    w.Key("rotation"); w.Double(node->getRotation());
    w.Key("scale"); w.StartArray(); w.Double(node->getScaleX()); w.Double(node->getScaleY()); w.EndArray();
    w.Key("visible"); w.Bool(node->isVisible());
    w.Key("opacity"); w.Int(node->getOpacity());
    const Color3B& color = node->getColor();
    w.Key("color"); w.StartArray(); w.Int(color.r); w.Int(color.g); w.Int(color.b); w.EndArray();
    // From here to "button" a key is written when the node describes it, so a reader must expect
    // any of these to be absent.
    if (!d.picture.empty()) { w.Key("picture"); w.String(d.picture.c_str()); }
    if (d.text) { w.Key("text"); w.String(d.text->c_str()); }
    if (d.textColor) {
        w.Key("textColor"); w.StartArray();
        w.Int(d.textColor->r); w.Int(d.textColor->g); w.Int(d.textColor->b); w.Int(d.textColor->a);
        w.EndArray();
    }
    if (d.percentage) { w.Key("percentage"); w.Double(*d.percentage); }
    if (d.enabled) { w.Key("enabled"); w.Bool(*d.enabled); }
    if (d.isButton) { w.Key("button"); w.Bool(true); }
    w.Key("children");
    w.StartArray();
    for (Node* child : node->getChildren()) writeNode(w, child);
    w.EndArray();
    w.EndObject();
}

// Searches the whole subtree, because a button's label can be a child node of its own. The full
// text must match: "Play" does not find "Play again".
bool anyTextIs(const Node* node, const std::string& name) {
    NodeDescription d;
    node->describe(d);
    if (d.text && *d.text == name) return true;
    for (const Node* child : node->getChildren())
        if (anyTextIs(child, name)) return true;
    return false;
}

// Children with negative z are drawn behind their parent, so they go in first, then the node, then
// the rest: children at z -1, 0 and 2 give -1, node, 0, 2. The index carries over between the
// loops, which works because the children are sorted.
void collectPressable(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;     // an invisible node hides its subtree
    node->sortChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectPressable(children[i], out);
    NodeDescription d;
    node->describe(d);
    // A button that says nothing about being enabled counts as enabled.
    if (d.isButton && d.enabled.value_or(true)) out.push_back(node);
    for (; i < children.size(); ++i) collectPressable(children[i], out);
}

}  // namespace

std::string dumpSceneJson(Node* root, const std::string& state) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("frame"); w.Uint64(Director::shared().frameCount());
    w.Key("time"); w.Double(Director::shared().totalTime());
    w.Key("scene");
    if (root) writeNode(w, root);
    else w.Null();
    w.Key("state");
    rapidjson::Document doc;
    // Parsed and written again through the same writer, not pasted in, so malformed text cannot
    // break the JSON around it.
    if (!state.empty() && !doc.Parse(state.c_str()).HasParseError() && doc.IsObject()) doc.Accept(w);
    else w.Null();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool writeDumpFile(const std::string& path, std::string& error) {
    std::string json = dumpSceneJson(Director::shared().runningScene(), StateDump::json());
    // Whole or not at all, so a check never reads half a dump; the reason comes after the path.
    std::string problem;
    if (FileUtils::shared().writeFile(path, json, &problem, FileUtils::Sync::Whole)) return true;
    const std::string prefix = "cannot write \"" + path + "\": ";
    // Cuts an opening that already names the path, so the message names it once.
    if (problem.rfind(prefix, 0) == 0) problem.erase(0, prefix.size());
    error = "cannot write dump file \"" + path + "\": " + problem;
    return false;
}

std::vector<Node*> pressableButtons(Node* root) {
    std::vector<Node*> out;
    if (root) collectPressable(root, out);
    return out;
}

Node* findPressable(Node* root, const std::string& name) {
    std::vector<Node*> buttons = pressableButtons(root);
    // The last one drawn is on top, so of two buttons with the same name the later wins.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        NodeDescription d;
        (*it)->describe(d);
        if (d.picture == name || anyTextIs(*it, name)) return *it;
    }
    return nullptr;
}

}  // namespace eng
