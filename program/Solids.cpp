/*
 * Maps the number in scene.solid to the exercise it stands for and switches between exercises. The
 * number is also the position in SolidMenu().items, so the constants, the menu's order and the
 * chain of tests have to change together.
 */
#include "program/Solids.h"

#include "box/Exercise.h"
#include "cone/Exercise.h"
#include "cone/PointsExercise.h"
#include "cylinder/Exercise.h"
#include "cylinder/PointsExercise.h"
#include "form/ControlTable.h"
#include "form/Form1.h"
#include "prism/Exercise.h"
#include "prism/PointsExercise.h"
#include "pyramid/Exercise.h"
#include "pyramid/PointsExercise.h"
#include "tetrahedron/Exercise.h"
#include "tetrahedron/PointsExercise.h"
#include "twopoints/Band.h"
#include "twopoints/Exercise.h"

namespace window {

namespace {

// kBox and kPyramidPoints are also the bounds that mnuSolid_Click checks, so a new exercise at the
// end needs its upper bound moved.
constexpr int kBox = 0, kCylinder = 1, kCone = 2, kTwoPoints = 3, kBand = 4, kPrism = 5,
              kTetrahedron = 6, kPyramid = 7, kCylinderPoints = 8, kConePoints = 9,
              kPrismPoints = 10, kTetrahedronPoints = 11, kPyramidPoints = 12;

}  // namespace

// Box is the fallback: 0 and any number without a test of its own end there.
const solids::MenuExercise& ShownExercise(const scene::Scene& s) {
    if (s.solid == kCylinder) return cylinder::Exercise();
    if (s.solid == kCone) return cone::Exercise();
    if (s.solid == kTwoPoints) return twopoints::Exercise();
    if (s.solid == kBand) return twopoints::BandExercise();
    if (s.solid == kPrism) return prism::Exercise();
    if (s.solid == kTetrahedron) return tetrahedron::Exercise();
    if (s.solid == kPyramid) return pyramid::Exercise();
    if (s.solid == kCylinderPoints) return cylinder::PointsExercise();
    if (s.solid == kConePoints) return cone::PointsExercise();
    if (s.solid == kPrismPoints) return prism::PointsExercise();
    if (s.solid == kTetrahedronPoints) return tetrahedron::PointsExercise();
    if (s.solid == kPyramidPoints) return pyramid::PointsExercise();
    return box::Exercise();
}

void mnuSolid_Click(Form1& f, int index) {
    if (index == f.scene.solid || index < kBox || index > kPyramidPoints) return;
    // Set before the lookup below, which reads it; otherwise show would run on the exercise being
    // left.
    f.scene.solid = index;
    f.ui.form.TickMenuItem(SolidMenu().items[static_cast<std::size_t>(index)].name);
    ShownExercise(f.scene).show(f);
}

}  // namespace window
