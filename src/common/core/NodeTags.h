#pragma once

// The tags by which a node recognises what it touched. A node without one (a weapon) keeps
// eng::Node::kInvalidTag.
enum NodeTag : int {
    kTagWall = 981,
    kTagPlayerBar = 982,
    kTagBrick = 983,
    kTagStickCheckBody = 984,   // a knife's tip sensor
    kTagArrow = 985,
    kTagRangeAttack = 986,
    kTagThreeTimeBar = 988,     // the shield
};
