/*
 * Draws the box and its opening net faces as outlines, with the pen showing which way each face is
 * turned. DrawSolid projects the whole point table into scrX and scrY, then puts one face at a
 * time into the scene's face fields for DrawFace to read. DrawFace works out the facing from the
 * points in space but draws from the stored canvas points, so the projection must come first.
 */
#include "draw/Faces.h"

#include <cmath>

#include "form/Form1.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "scene/Solid.h"

namespace draw {

namespace {

using namespace scene;

// The corners run in order round the outline; the first three also fix the plane, and swapping p1
// and p2 would turn its normal round.
struct FaceCorners {
    int slot, p1, p2, p3, p4;
};

// Corners listed so that (P1 - P3) x (P2 - P3) points out of the box.
constexpr FaceCorners kBoxFaces[] = {
    {1, kA, kB, kC, kD},  // top ABCD
    {2, kE, kH, kG, kF},  // bottom EFGH
    {3, kA, kE, kF, kB},  // ABFE
    {4, kD, kC, kG, kH},  // DCGH
    {5, kB, kF, kG, kC},  // BFGC
    {6, kA, kD, kH, kE},  // ADHE
};

// Slots follow on from the box's six, so the vectors stored for one table do not overwrite the
// other's.
constexpr FaceCorners kNetFaces[] = {
    {7, kNetA_BF, kNetE_BF, kF, kB},  // ABFE, opens about BF
    {8, kNetA_BC, kB, kC, kNetD_BC},  // ABCD, opens about BC
    {9, kNetH_CD, kD, kC, kNetG_CD},  // DCGH, opens about CD
};

template <std::size_t N>
void DrawFaces(window::Form1& f, const FaceCorners (&faces)[N]) {
    for (const FaceCorners& face : faces) {
        f.scene.faceSlot = face.slot;
        f.scene.faceP1 = face.p1;
        f.scene.faceP2 = face.p2;
        f.scene.faceP3 = face.p3;
        f.scene.faceP4 = face.p4;
        DrawFace(f, 1);
    }
}

}  // namespace

double StorePlaneFacing(Scene& s, int slot, int p1, int p2, int p3) {
    s.edgeUX[slot] = s.ptX[p1] - s.ptX[p3];
    s.edgeUY[slot] = s.ptY[p1] - s.ptY[p3];
    s.edgeUZ[slot] = s.ptZ[p1] - s.ptZ[p3];
    s.edgeVX[slot] = s.ptX[p2] - s.ptX[p3];
    s.edgeVY[slot] = s.ptY[p2] - s.ptY[p3];
    s.edgeVZ[slot] = s.ptZ[p2] - s.ptZ[p3];
    // With p3 at the origin, p1 at (1, 0, 0) and p2 at (0, 1, 0) the normal is (0, 0, 1), and the
    // facing is then viewDirZ.
    s.normalX[slot] = s.edgeUY[slot] * s.edgeVZ[slot] - s.edgeUZ[slot] * s.edgeVY[slot];
    s.normalY[slot] = s.edgeUZ[slot] * s.edgeVX[slot] - s.edgeUX[slot] * s.edgeVZ[slot];
    s.normalZ[slot] = s.edgeUX[slot] * s.edgeVY[slot] - s.edgeUY[slot] * s.edgeVX[slot];
    s.facing[slot] =
        s.normalX[slot] * s.viewDirX + s.normalY[slot] * s.viewDirY + s.normalZ[slot] * s.viewDirZ;
    return s.facing[slot];
}

void DrawSolid(window::Form1& f) {
    Scene& s = f.scene;
    for (int i = 0; i <= 17; ++i) {
        s.projX = s.ptX[i];
        s.projY = s.ptY[i];
        s.projZ = s.ptZ[i];
        ProjectPoint(s);
        s.scrX[i] = s.screenX;
        s.scrY[i] = s.screenY;
    }
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenColour({0, 0, 0});
    DrawFaces(f, kBoxFaces);
    canvas.setPenColour({0, 0, 0});
    DrawFaces(f, kNetFaces);
}

void DrawFace(window::Form1& f, int canvasIndex) {
    Scene& s = f.scene;
    const int slot = s.faceSlot;
    const int p1 = s.faceP1;
    const int p2 = s.faceP2;
    const int p3 = s.faceP3;
    const int p4 = static_cast<int>(std::lround(s.faceP4));

    const double facing = StorePlaneFacing(s, slot, p1, p2, p3);

    toolkit::Canvas& canvas = f.ui.Picture1(canvasIndex);
    canvas.setPenWidth(1);
    canvas.setPenStyle(toolkit::PenStyle::Dotted);
    // A face seen edge-on has facing 0 and is drawn solid.
    if (facing >= 0) {
        canvas.setPenStyle(toolkit::PenStyle::Solid);
        canvas.setPenWidth(2);
    }
    // The first corner is repeated so that the fourth line closes the outline.
    const int corners[5] = {p1, p2, p3, p4, p1};
    for (int i = 0; i < 4; ++i) {
        const int from = corners[i];
        const int to = corners[i + 1];
        canvas.DrawLine(ToSingle(s.scrX[from]), ToSingle(s.scrY[from]), ToSingle(s.scrX[to]),
                        ToSingle(s.scrY[to]));
    }
}

}  // namespace draw
