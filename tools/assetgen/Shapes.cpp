#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen {

namespace {

constexpr int kBossSize = 600;

Polygon ellipse(double cx, double cy, double rx, double ry, int sides = 16, double rotDeg = 0) {
    Polygon p;
    for (int k = 0; k < sides; ++k) {
        const double a = (rotDeg + 360.0 * k / sides) * M_PI / 180;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// Ten bosses, each a union of convex pieces on a 600 x 600 picture.
std::vector<Polygon> bossPolygons(int boss) {
    switch (boss) {
        case 0:   // skull king: cranium, jaw and a three-point crown
            return {ellipse(300, 290, 215, 200), {{175, 400}, {425, 400}, {395, 560}, {205, 560}},
                    {{170, 130}, {230, 40}, {260, 130}}, {{250, 120}, {300, 20}, {350, 120}},
                    {{340, 130}, {370, 40}, {430, 130}}};
        case 1:   // crab: shell, two claws and their arms
            return {ellipse(300, 360, 230, 150), ellipse(105, 150, 85, 75, 14), ellipse(495, 150, 85, 75, 14),
                    {{120, 210}, {175, 190}, {235, 300}, {175, 330}}, {{425, 190}, {480, 210}, {425, 330}, {365, 300}},
                    {{90, 420}, {150, 400}, {120, 540}, {70, 520}}, {{450, 400}, {510, 420}, {530, 520}, {480, 540}}};
        case 2:   // octopus: head and the skirt of arms
            return {ellipse(300, 230, 200, 190), {{115, 320}, {485, 320}, {560, 560}, {40, 560}}};
        case 3:   // dragon: head, snout and horns
            return {{{150, 200}, {300, 130}, {450, 200}, {480, 360}, {300, 470}, {120, 360}},
                    {{200, 400}, {400, 400}, {360, 560}, {240, 560}},
                    {{160, 220}, {90, 40}, {250, 160}}, {{350, 160}, {510, 40}, {440, 220}}};
        case 4:   // golem: a box, its body the whole picture
            return {{{0, 0}, {600, 0}, {600, 600}, {0, 600}}};
        case 5:   // bat: body and wings
            return {ellipse(300, 320, 130, 150), {{190, 250}, {20, 150}, {60, 420}, {200, 400}},
                    {{410, 250}, {410, 400}, {540, 420}, {580, 150}}, {{220, 210}, {240, 110}, {290, 190}},
                    {{310, 190}, {360, 110}, {380, 210}}};
        case 6: {   // urchin: a core and eight spikes
            std::vector<Polygon> p{ellipse(300, 300, 170, 170)};
            for (int k = 0; k < 8; ++k) {
                const double a = (k * 45 - 90) * M_PI / 180, s = 0.42;
                p.push_back({{300 + 150 * std::cos(a - s), 300 + 150 * std::sin(a - s)},
                             {300 + 290 * std::cos(a), 300 + 290 * std::sin(a)},
                             {300 + 150 * std::cos(a + s), 300 + 150 * std::sin(a + s)}});
            }
            return p;
        }
        case 7:   // ghost: round head, body and the ragged hem
            return {ellipse(300, 240, 210, 200), {{90, 240}, {510, 240}, {520, 500}, {80, 500}},
                    {{80, 490}, {190, 490}, {130, 580}}, {{190, 490}, {300, 490}, {245, 580}},
                    {{300, 490}, {410, 490}, {355, 580}}, {{410, 490}, {520, 490}, {470, 580}}};
        case 8:   // robot: head, jaw, ears and antenna
            return {{{110, 150}, {490, 150}, {490, 450}, {110, 450}}, {{160, 440}, {440, 440}, {400, 560}, {200, 560}},
                    {{50, 230}, {115, 230}, {115, 370}, {50, 370}}, {{485, 230}, {550, 230}, {550, 370}, {485, 370}},
                    {{285, 40}, {315, 40}, {315, 155}, {285, 155}}};
        case 9:   // oni mask: face and two horns
            return {{{120, 190}, {300, 120}, {480, 190}, {510, 380}, {400, 560}, {200, 560}, {90, 380}},
                    {{140, 220}, {100, 20}, {240, 160}}, {{360, 160}, {500, 20}, {460, 220}}};
    }
    return {};
}

}  // namespace

std::vector<Polygon> brickPolygons(int type, int& w, int& h) {
    if (type == 15) {   // the odd triangle
        w = 153;
        h = 169;
        return {{{6, 163}, {147, 163}, {76.5, 6}}};
    }
    if (type >= 16 && type <= 25) {
        w = h = kBossSize;
        return bossPolygons(type - 16);
    }
    w = h = 0;
    return {};
}

std::string shapeFileJson(int type, const char* name) {
    int w = 0, h = 0;
    const std::vector<Polygon> polygons = brickPolygons(type, w, h);
    std::string s = "{\"rigidBodies\": [{\"name\": \"";
    s += name;
    s += "\", \"imagePath\": \"";
    s += name;
    s += ".png\", \"origin\": {\"x\": 0, \"y\": 0}, \"polygons\": [";
    for (size_t p = 0; p < polygons.size(); ++p) {
        s += p ? ", [" : "[";
        // Picture pixels (y down) to units of the width from the lower-left corner (y up), listed
        // anticlockwise as the body editor writes them.
        Polygon poly;
        for (const art::Pt& pt : polygons[p]) poly.push_back({pt.x / w, (h - pt.y) / w});
        double area = 0;
        for (size_t k = 0; k < poly.size(); ++k) {
            const art::Pt& a = poly[k];
            const art::Pt& b = poly[(k + 1) % poly.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (area < 0) std::reverse(poly.begin(), poly.end());
        for (size_t k = 0; k < poly.size(); ++k) {
            char point[96];
            std::snprintf(point, sizeof point, "%s{\"x\": %.6f, \"y\": %.6f}", k ? ", " : "", poly[k].x, poly[k].y);
            s += point;
        }
        s += "]";
    }
    s += "], \"circles\": [], \"shapes\": []}], \"dynamicObjects\": []}\n";
    return s;
}

}  // namespace gen
