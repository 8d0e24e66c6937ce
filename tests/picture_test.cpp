// What the canvas draws from any viewpoint and with the net opened, checked
// against the box, its net and the view worked out by hand.
#include <cmath>
#include <map>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

const Rgb kLetterRed{255, 0, 0};

// Direction does not count, because neighbouring faces run along a shared edge in opposite ways:
// the top draws A to B as its first side, the front B to A as its last. Each coordinate may be off
// by 2e-5.
bool Meets(const CanvasOp& line, toolkit::UserPoint from, toolkit::UserPoint to) {
    const auto at = [](float x, float y, toolkit::UserPoint p) {
        return std::fabs(x - p.x) <= 2e-5 && std::fabs(y - p.y) <= 2e-5;
    };
    return (at(line.x1, line.y1, from) && at(line.x2, line.y2, to)) ||
           (at(line.x1, line.y1, to) && at(line.x2, line.y2, from));
}

// Several lines can come back for one pair of points, since faces that share an edge draw it once
// each; an empty result means nothing joins them.
std::vector<CanvasOp> LinesBetween(const std::vector<CanvasOp>& lines, toolkit::UserPoint from,
                                   toolkit::UserPoint to) {
    std::vector<CanvasOp> found;
    for (const CanvasOp& line : lines)
        if (Meets(line, from, to)) found.push_back(line);
    return found;
}

bool IsSolid(const CanvasOp& line, int width) {
    return line.style == PenStyle::Solid && line.width == width;
}

// Not the opposite of IsSolid: a solid line of the wrong width, or a dotted one wider than 1,
// fails both, so callers can tell a wrong pen from a hidden edge.
bool IsHidden(const CanvasOp& line) {
    return line.style == PenStyle::Dotted && line.width == 1;
}

class PictureTest : public WindowFixture {
  protected:
    // Any azimuth, as a pupil can type it; the picture follows at the next
    // turn of the other bar.
    void lookFrom(int theta, int phi) {
        // Puts the bar on a value other than the one wanted, so that the last call is a real
        // change and redraws with the typed azimuth. For phi 0 it goes to 1 and back to 0; for phi
        // 45 it goes to 0 and then to 45.
        setBar("VScroll1", phi == 0 ? 1 : 0);
        typeInto("Text1", QString::number(theta));
        setBar("VScroll1", phi);
    }

    // Projects with theta_ and phi_, not with what the window shows, so a test that turns the view
    // must set both members to the same angles before calling this or expectLetters.
    toolkit::UserPoint at(Vec3 p) const { return ProjectedByHand(theta_, phi_, p); }

    // Drawing order is free. The equal counts together with a match for every expected letter rule
    // out extra letters, as long as the expected ones differ from each other.
    void expectLetters(const std::vector<std::pair<char, Vec3>>& expected) {
        const std::vector<CanvasOp> drawn = letters();
        ASSERT_EQ(drawn.size(), expected.size());
        for (const auto& [letter, place] : expected) {
            const toolkit::UserPoint p = at(place);
            bool found = false;
            for (const CanvasOp& op : drawn)
                found = found || (op.text == std::string(1, letter) &&
                                  std::fabs(op.x1 - p.x) <= 2e-5 && std::fabs(op.y1 - p.y) <= 2e-5);
            EXPECT_TRUE(found) << letter << " at " << p.x << ", " << p.y;
        }
    }

    double theta_ = 50, phi_ = 16;
    HandBox box_;
};

TEST_F(PictureTest, AnEdgeIsSolidExactlyWhenOneOfItsFacesIsTurnedTowardsTheViewer) {
    const Vec3 top{0, 0, 1}, bottom{0, 0, -1}, front{1, 0, 0}, back{-1, 0, 0}, right{0, 1, 0},
        left{0, -1, 0};
    // The faces in drawing order, their corners as the box's vertices (the
    // closed net faces lie on ABFE, ABCD and DCGH) and their outward normals.
    const struct {
        // Corners go round the face, side n joining corner n to the next and the fourth side
        // closing back to the first. Both this order and the order of the faces must follow the
        // drawing, since lines are looked up by position.
        int corners[4];
        Vec3 normal;
    } faces[] = {
        {{1, 2, 3, 4}, top},   {{5, 8, 7, 6}, bottom}, {{1, 5, 6, 2}, front},
        {{4, 3, 7, 8}, back},  {{2, 6, 7, 3}, right},  {{1, 4, 8, 5}, left},
        {{1, 5, 6, 2}, front}, {{1, 2, 3, 4}, top},    {{8, 4, 3, 7}, back},
    };
    for (const int theta : {0, 30, 90, 120, 180, 210, 270, 300}) {
        for (const int phi : {0, 45, 90}) {
            SCOPED_TRACE("theta " + std::to_string(theta) + " phi " + std::to_string(phi));
            lookFrom(theta, phi);
            theta_ = theta;
            phi_ = phi;
            const std::vector<CanvasOp> drawn = lines();
            // Checked before indexing: the last line read below is 9 + 4 × 8 + 3 = 44.
            ASSERT_EQ(drawn.size(), kAxisAndFaceLines);
            // Every line of the faces, filed under its edge of the box.
            std::map<std::pair<int, int>, std::vector<CanvasOp>> byEdge;
            std::map<std::pair<int, int>, bool> seen;
            for (std::size_t face = 0; face < std::size(faces); ++face) {
                const bool turned = FacesViewer(faces[face].normal, theta, phi);
                for (int side = 0; side < 4; ++side) {
                    const int from = faces[face].corners[side];
                    const int to = faces[face].corners[(side + 1) % 4];
                    const CanvasOp& line = drawn[9 + 4 * face + side];
                    EXPECT_TRUE(Meets(line, at(box_.point(from)), at(box_.point(to))))
                        << "face " << face + 1 << " side " << side;
                    // Smaller number first, so that A to B and B to A are filed under one key.
                    const std::pair<int, int> edge{std::min(from, to), std::max(from, to)};
                    byEdge[edge].push_back(line);
                    // A new key starts as false, and one turned face is enough to make the edge
                    // seen.
                    seen[edge] = seen[edge] || turned;
                }
            }
            // Nine faces give 36 lines, which must fall on the box's 12 edges.
            ASSERT_EQ(byEdge.size(), 12u);
            for (const auto& [edge, drawnLines] : byEdge) {
                SCOPED_TRACE(std::string("edge ") + "ABCDEFGH"[edge.first - 1] +
                             "ABCDEFGH"[edge.second - 1]);
                bool anySolid = false;
                // An edge with one face turned to the viewer and one turned away has a solid and a
                // dotted line on top of each other. The solid one decides what the eye sees, so
                // one is enough, and none may exist when no face is turned.
                for (const CanvasOp& line : drawnLines) {
                    anySolid = anySolid || IsSolid(line, 2);
                    EXPECT_TRUE(IsSolid(line, 2) || IsHidden(line));
                }
                EXPECT_EQ(anySolid, seen[edge]);
            }
        }
    }
}

TEST_F(PictureTest, TheOpenedNetHasItsFaceLettersAndStringWhereTheyBelong) {
    const struct {
        const char* name;
        int corners[4];    // the net face, moved corners among them
        // Point numbers in the order the string runs. For BF it goes from 9 over the bend point 15
        // to 7: piece 0 lies on the opened face, piece 1 on the fixed face with normal (0, 1, 0).
        // For CD the pieces change places, so netPiece is 1.
        int string[3];     // start, bend point, end
        int netPiece;      // which piece lies on the opened face
        Vec3 fixedNormal;  // of the face the other piece lies on
        Rgb colour;
        // The character at place n − 1 is the letter of point n, a blank meaning none is drawn. In
        // the BF row A stands at point 9 and E at point 10, where the net has carried them. The
        // loop below reads 14 characters, so the padding matters.
        const char* letters;
    } edges[] = {
        {"BF", {9, 10, 6, 2}, {9, 15, 7}, 0, {0, 1, 0}, {0, 0, 128}, " BC  FG AE    "},
        {"BC", {11, 2, 3, 12}, {11, 16, 7}, 0, {0, 1, 0}, {0, 255, 0}, " BC  FG   AD  "},
        {"CD", {13, 4, 3, 14}, {1, 17, 14}, 1, {0, 0, 1}, {128, 0, 128}, "ABCD        HG"},
    };
    const std::pair<int, int> views[] = {{50, 16}, {150, 40}};
    for (int edge = 0; edge < 3; ++edge) {
        const auto& e = edges[edge];
        for (const auto& [theta, phi] : views) {
            for (const int angle : {0, 30, 45, 90}) {
                SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(angle) + " from " +
                             std::to_string(theta) + "/" + std::to_string(phi));
                clickOption(edge);
                setBar("HScroll1", theta);
                setBar("VScroll1", phi);
                setBar("HScroll5", 10);  // so that 0 too runs the unfolding
                setBar("HScroll5", angle);
                theta_ = theta;
                phi_ = phi;
                const auto place = [&](int point) { return at(box_.opened(point, angle)); };

                const std::vector<CanvasOp> drawn = lines();
                // Only the axis and face lines are searched, so that a piece of the string cannot
                // pass for a side of the net.
                const std::vector<CanvasOp> faces(drawn.begin(), drawn.begin() + kAxisAndFaceLines);
                const bool netSeen = FacesViewer(HandBox::openedNormal(edge, angle), theta, phi);
                for (int side = 0; side < 4; ++side) {
                    const int from = e.corners[side], to = e.corners[(side + 1) % 4];
                    bool found = false;
                    // Where the net's side lies on an edge of the box, as at angle 0, lines of
                    // other faces match too and may look different; one line with the right look
                    // is enough.
                    for (const CanvasOp& line : LinesBetween(faces, place(from), place(to)))
                        found = found || (netSeen ? IsSolid(line, 2) : IsHidden(line));
                    EXPECT_TRUE(found) << "net face side " << from << "-" << to;
                }

                const std::vector<CanvasOp> route = routeLines();
                ASSERT_EQ(route.size(), 2u);
                for (int piece = 0; piece < 2; ++piece) {
                    SCOPED_TRACE("piece " + std::to_string(piece + 1));
                    EXPECT_TRUE(
                        Meets(route[piece], place(e.string[piece]), place(e.string[piece + 1])));
                    // Meets accepts either direction; comparing the first end's x makes sure the
                    // piece is drawn from the string's start towards its end.
                    EXPECT_TRUE(Near(route[piece].x1, place(e.string[piece]).x));
                    EXPECT_EQ(route[piece].colour, e.colour);
                    // The piece on the opened face follows that face's turning normal, the other
                    // one the normal of a face that stays put, so one piece can be solid while the
                    // other is dotted.
                    const bool seen =
                        piece == e.netPiece ? netSeen : FacesViewer(e.fixedNormal, theta, phi);
                    EXPECT_TRUE(seen ? IsSolid(route[piece], 4) : IsHidden(route[piece]));
                }

                std::vector<std::pair<char, Vec3>> expected;
                for (int point = 1; point <= 14; ++point)
                    if (e.letters[point - 1] != ' ')
                        expected.push_back({e.letters[point - 1], box_.opened(point, angle)});
                expectLetters(expected);
            }
        }
    }
}

TEST_F(PictureTest, LettersKeepTheirColourAndFaceThroughEveryKindOfRedraw) {
    const auto expectLetterLook = [this](const char* after) {
        SCOPED_TRACE(after);
        const std::vector<CanvasOp> drawn = letters();
        ASSERT_FALSE(drawn.empty());
        for (const CanvasOp& op : drawn) {
            EXPECT_EQ(op.colour, kLetterRed);
            EXPECT_EQ(op.fontName, "HGS創英角ﾎﾟｯﾌﾟ体");
            EXPECT_EQ(op.fontSize, 16);
        }
    };
    setBar("HScroll1", 70);
    expectLetterLook("a turn of theta");
    clickOption(0);
    setBar("VScroll1", 30);
    expectLetterLook("a turn of phi with the string");
    // The angles repeat the two bars set above, 70 and 30; if those change, this must too, or the
    // press lands away from B and the drag is no longer tested.
    const toolkit::UserPoint b = ProjectedByHand(70, 30, box_.point(2));
    press(b.x + 0.1, b.y - 0.2);
    moveTo(b.x + 0.1, b.y - 0.3);
    expectLetterLook("a drag step");
    release(b.x + 0.1, b.y - 0.3);
    setBar("HScroll5", 20);
    expectLetterLook("the unfolding");
    // Both have to be set before the click, because the check runs from inside the glide, while
    // the click is still being handled.
    clock_.interruptAtPump = 40;
    clock_.interruption = [&] { expectLetterLook("a step of the glide"); };
    click(button("Command9"));
    expectLetterLook("the end of the glide");
    click(button("Command2"));
    expectLetterLook("a new length");
}

}  // namespace
