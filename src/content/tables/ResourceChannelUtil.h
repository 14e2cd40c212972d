#pragma once
#include <string>

// Asset paths, relative to the asset root, of weapon sprites, list thumbnails, store icons, brick
// textures, brick shape files and brick fragment images.
class ResourceChannelUtil {
public:
    static std::string getBrickStr(int type);                      // shape name; "box_1" outside 0-25
    static std::string getBrickJsonChannel(int type);              // physics-shape file of the brick
    static std::string getWeaponChannel(int type);                 // the shuriken sprite outside 0-23
    // Category 0 or 1: weapon thumbnail of weapon type `id`; 2: etc thumbnail of etc item `id`;
    // "texture/share/pixel.png" for an unknown etc id or category.
    static std::string getThumnailChannel(int categoryType, int id);
    static std::string getSellIcon(int offerType);                 // store offers 4-9; "" otherwise
    static std::string getBrickTextureChannel(int type, int skinType);   // bosses ignore the skin
    // One fragment image of a broken brick, its piece drawn from the shared random engine.
    static std::string getBrickFlagmentsChannel(int type, int skinType);
};
