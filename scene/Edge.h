#pragma once

namespace scene {

// The edge over which the string passes: the option button that is on.
enum class Edge { None, BF, BC, CD };

}  // namespace scene
