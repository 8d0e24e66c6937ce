// The box's check after the pupil's prediction: over the chosen edge, the
// right triangle on the net of its two faces and the working.
#pragma once

#include "exercise/Working.h"
#include "scene/Edge.h"
#include "scene/Scene.h"

namespace exercise {

// The edge must not be None. The triangle's points are the point table's,
// as the net lies once its face is fully open.
ShortestCheck BoxCheck(const scene::Scene& s, scene::Edge edge);

}  // namespace exercise
