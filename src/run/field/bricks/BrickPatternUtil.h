#pragma once
#include <vector>

#include "run/field/bricks/BrickSpawnInfo.h"

// The fixed wave layouts: eighteen for ordinary waves and three for the first game's opening stages.
// Each call returns a fresh copy that belongs to the caller; entries keep their spawn order.
class BrickPatternUtil {
public:
    static constexpr int kNormalPatternCnt = 18;

    static BrickSpawnInfo brickInfoFusion(int type, eng::Vec2 position);
    // Index 0-17 gives layout 1-18; any other index an empty list.
    static std::vector<BrickSpawnInfo> getNormalPattern(int index);

    static std::vector<BrickSpawnInfo> getType_1_pattern();
    static std::vector<BrickSpawnInfo> getType_2_pattern();
    static std::vector<BrickSpawnInfo> getType_3_pattern();
    static std::vector<BrickSpawnInfo> getType_4_pattern();
    static std::vector<BrickSpawnInfo> getType_5_pattern();
    static std::vector<BrickSpawnInfo> getType_6_pattern();
    static std::vector<BrickSpawnInfo> getType_7_pattern();
    static std::vector<BrickSpawnInfo> getType_8_pattern();
    static std::vector<BrickSpawnInfo> getType_9_pattern();
    static std::vector<BrickSpawnInfo> getType_10_pattern();
    static std::vector<BrickSpawnInfo> getType_11_pattern();
    static std::vector<BrickSpawnInfo> getType_12_pattern();
    static std::vector<BrickSpawnInfo> getType_13_pattern();
    static std::vector<BrickSpawnInfo> getType_14_pattern();
    static std::vector<BrickSpawnInfo> getType_15_pattern();
    static std::vector<BrickSpawnInfo> getType_16_pattern();
    static std::vector<BrickSpawnInfo> getType_17_pattern();
    static std::vector<BrickSpawnInfo> getType_18_pattern();

    // The first game's stages 1-3.
    static std::vector<BrickSpawnInfo> getTutoStage_1();
    static std::vector<BrickSpawnInfo> getTutoStage_2();
    static std::vector<BrickSpawnInfo> getTutoStage_3();
};
