/*
 * Turns a brick's shape file into a physics body in two stages. shapeOf finds the file, has
 * readPolygons check and extract the outline, and keeps the result under path and body name.
 * bodyFromPolygons then scales that outline to a particular node, so one stored outline can serve
 * nodes of different sizes. Failures travel as an empty outline and end as a null body, which
 * leaves the choice of a substitute to the caller.
 */
#include "run/field/bricks/MyBodyParser.h"

#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace {

bool readPoint(const rapidjson::Value& point, eng::Vec2& out) {
    if (!point.IsObject()) return false;
    auto x = point.FindMember("x");
    auto y = point.FindMember("y");
    if (x == point.MemberEnd() || y == point.MemberEnd() || !x->value.IsNumber() || !y->value.IsNumber()) return false;
    out = {static_cast<float>(x->value.GetDouble()), static_cast<float>(y->value.GetDouble())};
    // Checked after the narrowing: a number like 1e30 fits a float, but 1e300 is finite in the
    // file and too large for one.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// One bad point rejects the whole polygon, as dropping just that point would change the outline.
// On false, out may already hold some points and must be thrown away.
bool readPolygon(const rapidjson::Value& polygon, ShapePolygon& out) {
    if (!polygon.IsArray() || polygon.Size() < 3) return false;
    for (const rapidjson::Value& point : polygon.GetArray()) {
        eng::Vec2 p;
        if (!readPoint(point, p)) return false;
        out.push_back(p);
    }
    return true;
}

}  // namespace

std::vector<ShapePolygon> MyBodyParser::readPolygons(const char* data, size_t size, const std::string& name,
                                                     std::string* error) {
    // Gives the early exits one form: note the reason if the caller wants it, return an empty
    // list.
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return std::vector<ShapePolygon>{};
    };
    rapidjson::Document document;
    // The size is passed along, so the bytes need no terminating zero.
    document.Parse(data, size);
    if (document.HasParseError()) {
        return fail("not JSON (" + std::string(rapidjson::GetParseError_En(document.GetParseError())) +
                    " at byte " + std::to_string(document.GetErrorOffset()) + ")");
    }
    const rapidjson::Value& root = document;
    if (!root.IsObject()) return fail("not a JSON object");
    auto bodies = root.FindMember("rigidBodies");
    if (bodies == root.MemberEnd() || !bodies->value.IsArray()) return fail("no \"rigidBodies\" array");

    for (const rapidjson::Value& body : bodies->value.GetArray()) {
        if (!body.IsObject()) continue;
        auto bodyName = body.FindMember("name");
        if (bodyName == body.MemberEnd() || !bodyName->value.IsString()) continue;
        if (name != std::string(bodyName->value.GetString(), bodyName->value.GetStringLength())) continue;

        std::vector<ShapePolygon> polygons;
        auto list = body.FindMember("polygons");
        if (list != body.MemberEnd() && list->value.IsArray()) {
            for (const rapidjson::Value& polygon : list->value.GetArray()) {
                ShapePolygon points;
                if (readPolygon(polygon, points)) polygons.push_back(std::move(points));
            }
        }
        // The first body with the name decides: if it has no usable polygon, later bodies of the
        // same name are not tried.
        if (polygons.empty()) return fail("no polygon for \"" + name + "\"");
        return polygons;
    }
    return fail("no body named \"" + name + "\"");
}

const std::vector<ShapePolygon>& MyBodyParser::shapeOf(const std::string& path, const std::string& name) {
    // Kept by the full path: another asset root is another file.
    const std::string fullPath = eng::FileUtils::shared().fullPathForAsset(path);
    auto key = std::make_pair(fullPath, name);
    auto known = shapes.find(key);
    if (known != shapes.end()) return known->second;

    std::string error;
    std::vector<ShapePolygon> polygons;
    auto bytes = eng::FileUtils::shared().readBytes(fullPath, &error);
    if (!bytes) {
        if (error.empty()) error = "not found";
    } else {
        polygons = readPolygons(reinterpret_cast<const char*>(bytes->data()), bytes->size(), name, &error);
    }
    if (polygons.empty()) {
        eng::log(eng::LogLevel::Error, "brick shape file %s: %s; the brick gets a box of its picture's size",
                 fullPath.c_str(), error.c_str());
    }
    // Failures are stored too, which is why a bad file is not read and logged again for the next
    // brick. Later insertions into a std::map leave its elements in place, so the returned
    // reference stays valid.
    return shapes.emplace(std::move(key), std::move(polygons)).first->second;
}

eng::PhysicsBody* MyBodyParser::bodyFromPolygons(const eng::Node* node, const std::vector<ShapePolygon>& polygons) {
    const float w = node->getContentSize().width;
    const float h = node->getContentSize().height;
    const eng::Vec2 anchor = node->getAnchorPoint();
    // Moves the origin from the picture's lower-left corner to the node's anchor. With a 200 x 100
    // picture anchored at its middle the offset is (-100, -50), and the file point (0.5, 0.25)
    // lands on (0, 0).
    const eng::Vec2 offset{-anchor.x * w, -anchor.y * h};

    eng::PhysicsBody* body = nullptr;
    for (const ShapePolygon& polygon : polygons) {
        std::vector<eng::Vec2> points;
        // y is multiplied by the width as well, because the file measures both axes in picture
        // widths; using the height would squash pictures that are not square. Walking backwards
        // reverses the winding.
        for (auto p = polygon.rbegin(); p != polygon.rend(); ++p) points.push_back({offset.x + w * p->x, offset.y + w * p->y});
        if (!body) body = eng::PhysicsBody::create();
        body->addPolygon(points);
    }
    // A body whose polygons were all turned down has no shape and would touch nothing, so it is
    // reported as null.
    if (body && body->getShapes().empty()) return nullptr;
    return body;
}
