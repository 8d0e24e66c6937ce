// The menu 「立体」: which exercise the window shows.
#pragma once

#include "scene/Scene.h"
#include "solids/MenuExercise.h"

namespace window {

struct Form1;

// The exercise shown: the box or another of the menu's.
const solids::MenuExercise& ShownExercise(const scene::Scene& s);

// The menu's item `index`: the box (0), the cylinder (1), the cone (2),
// two points on the box (3), the band round its sides (4), the triangular
// prism (5) or the regular tetrahedron (6), each at its start. The item
// already shown changes nothing.
void mnuSolid_Click(Form1& f, int index);

}  // namespace window
