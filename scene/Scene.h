// All state of the system that the controls do not hold themselves. Procedures
// hand values to each other through these members, as the window's routines
// have always done; a member never written reads as 0.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scene/SpacePoint.h"

namespace scene {

using PointArray = std::array<double, 21>;

struct Scene {
    // Canvas coordinate system: the first layout's, widened on its longer
    // side where the canvas has other proportions, so that a unit stays as
    // long across as down. The canvas's height over its width at the first
    // layout; 0 before it.
    double viewLeft = 0, viewRight = 0, viewBottom = 0, viewTop = 0;
    double firstCanvasAspect = 0;

    double pi = 0;
    double theta = 0;  // azimuth, radians
    double phi = 0;    // elevation, radians
    double viewDirX = 0, viewDirY = 0, viewDirZ = 0;

    // Hand-over to and from ProjectPoint.
    double projX = 0, projY = 0, projZ = 0;
    double screenX = 0, screenY = 0;

    // The point table and its projections.
    PointArray ptX{}, ptY{}, ptZ{};
    PointArray scrX{}, scrY{};

    // The face handed to DrawFace.
    int faceSlot = 0, faceP1 = 0, faceP2 = 0, faceP3 = 0;
    double faceP4 = 0;

    // Per-slot scratch of DrawFace and DrawSegment.
    PointArray edgeUX{}, edgeUY{}, edgeUZ{};
    PointArray edgeVX{}, edgeVY{}, edgeVZ{};
    PointArray normalX{}, normalY{}, normalZ{};
    PointArray facing{};

    int dragState = 0;  // 2 while the mouse button is held on the canvas
    double footX = 0, footY = 0;

    int netViewState = 0;  // 1 while the net view is shown
    double savedUnfold = 0, savedTheta = 0, savedPhi = 0;
    // Counts the returns to the initial screen and the changes of an edge
    // length; a running switch of viewpoint ends when it moves.
    int screenResets = 0;

    // The exercise the menu 「立体」 shows: 0 the box, 1 the cylinder, 2 the
    // cone.
    int solid = 0;
    // The dimensions of an exercise beyond the box as drawn, in the order of its
    // dimension boxes, and where P lies on its line, from 0 at one end to 1.
    std::array<double, 4> solidDimensions{};
    double placeOfP = 0;
    // 直方体の2点: its two points as shares of the box's half lengths, -1 to 1
    // on each axis, so that they keep their places on the box when its
    // lengths change; which one a drag moves (0 none, 1 the start P, 2 the
    // end Q, 3 a crossing of an edge).
    SpacePoint startOnBox, endOnBox;
    int draggedPoint = 0;
    // The option button chosen, from 0, in an exercise beyond the box: the
    // band's k, the tetrahedron's end, or the route shown by its place among
    // the routes shortest first; -1 for none chosen, which shows the
    // shortest, or no route while the answer is hidden.
    int chosenOption = 0;
    // Where the route shown crosses its edges as the pupil moved them, 0 to
    // 1 along each; empty while the string is taut. The keys move the
    // crossing held last.
    std::vector<double> crossingsMoved;
    int heldCrossing = 0;
    // The route a task names, by the edges it crosses in order, "BF,CG":
    // the string keeps to it, and the task asks for its shortest. Empty
    // where the pupil picks the route.
    std::string namedRoute;
    // The menu 「授業」. While predictFirst is on, the lengths, the routes and
    // the ★ stay hidden until the pupil's prediction has been checked; a new
    // box or a return to the start (screenResets moving on) hides them again.
    bool predictFirst = false;
    // Set by a task's link: the pupil cannot turn predictFirst off.
    bool predictFirstLocked = false;
    bool predictionChecked = false;
    int checkedAtResets = 0;
    double predictedLength = 0;
    // The prediction as the pupil wrote it, in plain forms: "9.5", "3√10".
    std::string predictedText;
    // The box's edge the pupil predicted, 1 BF, 2 BC, 3 CD; 0 for none.
    int predictedEdge = 0;
    // The length of the route the pupil chose before the check, taut; 0
    // where the exercise has no route to choose or none was chosen.
    double predictedRouteLength = 0;
    // That route as its option button named it before the check: "BC",
    // "AB,FE"; empty where none was chosen.
    std::string predictedRoute;
    // The canvas's picture count when the check was last drawn onto it, so
    // that it is drawn once onto each new picture.
    int checkDrawnAtPicture = -1;
    // The room in device pixels the check's working keeps beside or under
    // the figure of an exercise beyond the box, where no place on the
    // figure's full frame was clear of it; 0 for none.
    double workingRoomWidth = 0, workingRoomHeight = 0;
    // The size of the working's words in that room, in points.
    double workingRoomPoints = 0;
    // The box's map of which route is shortest, shown in the canvas's place,
    // and the canvas's picture count when it was last drawn.
    bool mapShown = false;
    int mapDrawnAtPicture = -1;
    bool ruby = false;    // readings over the kanji
    bool udFont = false;  // every text in a universal-design face
};

// Whether the answer must stay hidden: predicting first, and no check of the
// prediction since the last new box or return to the start.
inline bool AnswerHidden(const Scene& s) {
    return s.predictFirst && !(s.predictionChecked && s.checkedAtResets == s.screenResets);
}

}  // namespace scene
