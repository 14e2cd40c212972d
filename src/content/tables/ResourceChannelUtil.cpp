#include "content/tables/ResourceChannelUtil.h"

#include "content/tables/WeaponRows.h"
#include "content/tables/WeaponStaticUtils.h"
#include "engine/base/Random.h"

namespace {

constexpr const char* kGameScene = "texture/gamescene/";
constexpr const char* kMenuScene = "texture/menuscene/";
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr int kUnknownThumbnailType = 23;   // an unknown weapon shows the grow knife's list picture

// Indexed by etc item id, so the order must follow the ids. The paths are relative to kMenuScene.
constexpr const char* kEtcThumbnails[WeaponStaticUtils::kEtcItemCnt] = {
    "listboard/thumnail/thumnail_arrowupgrade.png",
    "listboard/thumnail/thumnail_threearrowpassive.png",
    "listboard/thumnail/thumnail_tallbarpassive.png",
    "listboard/thumnail/thumnail_bigarrowpassive.png",
    "listboard/thumnail/thumnail_threetimebarpassive.png",
    "listboard/thumnail/thumnail_knifepowerpassive.png",
    "listboard/thumnail/thumnail_shurikenpowerpassive.png",
};

struct BrickShape {
    const char* name;             // texture folder, shape file and shape entry
    const char* fragmentFolder;
    int fragmentPieces;
};

// The row number is the brick type, so rows must not be reordered. Several shapes share fragments:
// tall boxes use those of the long boxes, and the four corner triangles use one folder.
constexpr BrickShape kBrickShapes[] = {
    {"box_1", "box_1/", 4},
    {"box_2", "box_2/", 4},
    {"box_3", "box_3/", 4},
    {"box_4", "box_4/", 4},
    {"longbox_1", "longbox_1/", 4},
    {"longbox_2", "longbox_2/", 4},
    {"longbox_3", "longbox_3/", 4},
    {"tallbox_1", "longbox_1/", 4},
    {"tallbox_2", "longbox_2/", 4},
    {"tallbox_3", "longbox_3/", 4},
    {"otherbox_1", "otherbox_1/", 4},
    {"triangle_leftbot", "triangle_1/", 3},
    {"triangle_lefttop", "triangle_1/", 3},
    {"triangle_rightbot", "triangle_1/", 3},
    {"triangle_righttop", "triangle_1/", 3},
    {"triangle_5", "triangle_5/", 3},
    {"boss_0", "box_1/", 4},
    {"boss_1", "box_1/", 4},
    {"boss_2", "box_1/", 4},
    {"boss_3", "box_1/", 4},
    {"boss_4", "box_1/", 4},
    {"boss_5", "box_1/", 4},
    {"boss_6", "box_1/", 4},
    {"boss_7", "box_1/", 4},
    {"boss_8", "box_1/", 4},
    {"boss_9", "box_1/", 4},
};
// Counted from the table, so an added row widens the accepted range by itself.
constexpr int kBrickTypeCnt = sizeof(kBrickShapes) / sizeof(kBrickShapes[0]);
// Must be raised by hand if a plain shape is inserted before boss_0, which is row 16.
constexpr int kLastPlainBrickType = 15;   // types above are bosses

// Store icons of the gem-priced fragment offers 4-9.
constexpr int kFirstIconOffer = 4;
constexpr const char* kSellIcons[] = {
    "store/icon/shuriken_1.png", "store/icon/shuriken_2.png", "store/icon/shuriken_3.png",
    "store/icon/knife_1.png",    "store/icon/knife_2.png",    "store/icon/knife_3.png",
};
constexpr int kSellIconCnt = sizeof(kSellIcons) / sizeof(kSellIcons[0]);

const BrickShape& brickShape(int type) { return kBrickShapes[(type >= 0 && type < kBrickTypeCnt) ? type : 0]; }

}  // namespace

std::string ResourceChannelUtil::getBrickStr(int type) { return brickShape(type).name; }

std::string ResourceChannelUtil::getBrickJsonChannel(int type) {
    return "texture/gamescene/brick/phyjson/" + getBrickStr(type) + ".json";
}

std::string ResourceChannelUtil::getWeaponChannel(int type) {
    return std::string(kGameScene) + "weapon/" + WeaponRows::row(type).file + ".png";
}

std::string ResourceChannelUtil::getThumnailChannel(int categoryType, int id) {
    if (categoryType == WeaponStaticUtils::kCategoryShuriken || categoryType == WeaponStaticUtils::kCategoryKnife) {
        // The id is tested before the lookup, so an unknown one gets the row of the substitute
        // type.
        const WeaponRow& row = WeaponRows::row(WeaponRows::isType(id) ? id : kUnknownThumbnailType);
        return std::string(kMenuScene) + "listboard/thumnail/thumnail_" + row.thumbnail + ".png";
    }
    // Id 0, the arrow upgrade, has a picture here, although getEtcGemCost() treats it as unknown.
    if (categoryType == WeaponStaticUtils::kCategoryEtc && id >= 0 && id < WeaponStaticUtils::kEtcItemCnt) {
        return std::string(kMenuScene) + kEtcThumbnails[id];
    }
    // Reached by any other category and by etc ids outside the table, so the caller still receives
    // a picture path.
    return kPixel;
}

std::string ResourceChannelUtil::getSellIcon(int offerType) {
    const int index = offerType - kFirstIconOffer;
    // Offer 4 becomes index 0 and offer 9 index 5; offer 3 becomes -1 and gets the empty string.
    if (index < 0 || index >= kSellIconCnt) return "";
    return std::string(kMenuScene) + kSellIcons[index];
}

std::string ResourceChannelUtil::getBrickTextureChannel(int type, int skinType) {
    // A boss has a single picture, so skinType is ignored for it: type 16 uses boss/boss_0.png. A
    // plain brick has one picture per skin, and type 4 with skin 2 uses longbox_1/2.png.
    if (type > kLastPlainBrickType) return "texture/gamescene/brick/texture/boss/" + getBrickStr(type) + ".png";
    return "texture/gamescene/brick/texture/" + getBrickStr(type) + "/" + std::to_string(skinType) + ".png";
}

std::string ResourceChannelUtil::getBrickFlagmentsChannel(int type, int skinType) {
    // Bosses and unknown types break into the pieces of the first box.
    const BrickShape& shape = brickShape((type >= 0 && type <= kLastPlainBrickType) ? type : 0);
    // Pieces are numbered from 0, so the upper bound is one less than the count: 3 for a box, 2
    // for a triangle. The draw is repeated on each call, so a caller that needs the same piece
    // again must keep the string.
    const int piece = eng::Random::shared().intRange(0, shape.fragmentPieces - 1);
    // Type 7 with skin 2 and piece 1 ends in longbox_1/2/1.png, because tallbox_1 names the long
    // box's folder.
    return "texture/gamescene/effect/broken/" + std::string(shape.fragmentFolder) + std::to_string(skinType) + "/" +
           std::to_string(piece) + ".png";
}
