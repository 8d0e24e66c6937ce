// The letters of every exercise's picture as a pupil reads them: apart from
// each other in every view a link or the glide gives, each vertex of the net
// lettered beside its point, and the nets of 直方体の2点 and 直方体の帯 seen
// from the front, against places worked out by hand.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "program/Events.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

// A letter's ink on the canvas, reckoned from the record alone: three
// quarters of an em across for each capital and a quarter for each mark such
// as ′, nine tenths of an em down from its top-left; an em is its size in
// points at 96 pixels to 72 points.
struct Ink {
    std::string text;
    double left, top, right, bottom;
};

double Across(const std::string& text) {
    double ems = 0;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) ems += 0.75;
        if (byte >= 0xC0) ems += 0.25;
    }
    return ems;
}

bool Overlap(const Ink& a, const Ink& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// How far a canvas point lies from a letter's ink, in pixels.
double Apart(const Ink& ink, toolkit::DevicePoint p) {
    const double dx = std::max({0.0, ink.left - p.x, p.x - ink.right});
    const double dy = std::max({0.0, ink.top - p.y, p.y - ink.bottom});
    return std::hypot(dx, dy);
}

// In the scene's units, half the lengths.
Vec3 Half(double x, double y, double z) {
    return {x / 2, y / 2, z / 2};
}

// A vertex or point of a net, and where it lies; none where only its
// letter is asked for.
struct Expected {
    const char* letter;
    std::optional<Vec3> at;
};

class Letters : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    void open(const std::string& link) { window::RaiseTaskLink(system(), link); }

    // The picture's letters, a letter painted twice over itself (the box's
    // closed net on its vertices) taken once.
    std::vector<Ink> inks() {
        std::vector<Ink> found;
        for (const CanvasOp& op : letters()) {
            const toolkit::DevicePoint p = canvas().toDevice(op.x1, op.y1);
            const double em = op.fontSize * 96 / 72;
            const Ink ink{op.text, p.x, p.y, p.x + em * Across(op.text),
                          p.y + 0.9 * em};
            const bool again = std::any_of(found.begin(), found.end(), [&](const Ink& other) {
                return other.text == ink.text && other.left == ink.left && other.top == ink.top;
            });
            if (!again) found.push_back(ink);
        }
        return found;
    }

    void expectApart(const std::string& where) {
        const std::vector<Ink> all = inks();
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(Overlap(all[i], all[j]))
                    << where << ": " << all[i].text << " at (" << all[i].left << ", " << all[i].top
                    << ") meets " << all[j].text << " at (" << all[j].left << ", " << all[j].top
                    << ")";
    }

    // Each letter once, within an em of its point: the blue dot drawn
    // just before it, which stands where the hand says where it says.
    // No other letter is drawn.
    void expectLettered(const std::vector<Expected>& expected, double theta, double phi) {
        const std::vector<CanvasOp>& record = canvas().record();
        const std::vector<Ink> all = inks();
        EXPECT_EQ(all.size(), expected.size());
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.letter);
            const auto count = std::count_if(all.begin(), all.end(),
                                             [&](const Ink& ink) { return ink.text == e.letter; });
            EXPECT_EQ(count, 1);
            const auto ink = std::find_if(all.begin(), all.end(),
                                          [&](const Ink& i) { return i.text == e.letter; });
            if (ink == all.end()) continue;
            std::optional<toolkit::UserPoint> point;
            if (e.at) {
                point = ProjectedByHand(theta, phi, *e.at);
            } else {
                for (std::size_t i = 1; i < record.size(); ++i)
                    if (record[i].kind == CanvasOp::Kind::Text && record[i].text == e.letter &&
                        record[i - 1].kind == CanvasOp::Kind::Dot)
                        point = toolkit::UserPoint{record[i - 1].x1, record[i - 1].y1};
            }
            ASSERT_TRUE(point.has_value()) << "no point for the letter";
            EXPECT_LE(Apart(*ink, canvas().toDevice(point->x, point->y)), 16 * 96.0 / 72);
        }
    }

    std::string shownView() {
        return box("Text1")->text().toStdString() + "," + box("Text2")->text().toStdString();
    }

    // The string: the navy lines.
    std::vector<CanvasOp> stringLines() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines())
            if (line.colour == Rgb{0, 0, 128}) found.push_back(line);
        return found;
    }
};

// Each exercise with each of its choices.
const char* const kExercises[] = {"ex=box&choice=1",         "ex=box&choice=2",
                                  "ex=box&choice=3",         "ex=cylinder",
                                  "ex=cylinder&dims=1,4,3",  "ex=cone",
                                  "ex=cone&dims=1,2",        "ex=twopoints",
                                  "ex=twopoints&choice=2",   "ex=twopoints&choice=3",
                                  "ex=band&choice=1",        "ex=band&choice=2",
                                  "ex=band&choice=3",        "ex=prism",
                                  "ex=tetrahedron&choice=1", "ex=tetrahedron&choice=2",
                                  "ex=pyramid&choice=1",     "ex=pyramid&choice=2"};

TEST_F(Letters, NoTwoMeetAtTheStartOrWhereTheGlideEnds) {
    for (const char* exercise : kExercises) {
        open(exercise);
        expectApart(std::string(exercise) + " at the start");
        click(button("Command9"));
        expectApart(std::string(exercise) + " on the net, seen from " + shownView());
    }
}

TEST_F(Letters, NoTwoMeetInAnyViewALinkGives) {
    const int views[][2] = {{0, 0},   {90, 0},  {180, 0}, {0, 90},  {90, 90},
                            {50, 16}, {135, 45}, {30, 70}, {160, 10}, {60, 30}};
    for (const char* exercise : kExercises)
        for (const auto& view : views)
            for (const int unfold : {0, 45, 90}) {
                const std::string link = std::string(exercise) + "&view=" + std::to_string(view[0]) +
                                         "," + std::to_string(view[1]) +
                                         "&unfold=" + std::to_string(unfold);
                open(link);
                expectApart(link);
            }
    // 直方体の2点 with its points elsewhere: P and Q on edges and faces.
    const char* const placed[] = {
        "ex=twopoints&from=0,-2,1.5&to=-2.5,0,-1.5", "ex=twopoints&from=2.5,0,0&to=-2.5,1,0.5",
        "ex=twopoints&dims=12,12,30&from=15,0,5&to=-15,0,-5",
        "ex=twopoints&from=0.5,-2,-0.5&to=-1,0.5,-1.5"};
    for (const char* link : placed)
        for (const char* view : {"50,16", "90,90", "0,0", "90,0"}) {
            const std::string shown = std::string(link) + "&view=" + view;
            open(shown);
            expectApart(shown);
            click(button("Command9"));
            expectApart(shown + ", the glide's end");
        }
}

// Seen from above, E lies under P at A, and G under C: the vertex's letter
// moves aside, P's stays on its point.
TEST_F(Letters, AVertexLetterThatMeetsPOrQMovesAside) {
    open("ex=twopoints&view=90,90");
    expectApart("from above");
    expectLettered({{"P", Half(2.5, -2, 1.5)},
                    {"Q", Half(-2.5, 2, -1.5)},
                    {"A", Half(2.5, -2, 1.5)},
                    {"E", Half(2.5, -2, -1.5)},
                    {"C", Half(-2.5, 2, 1.5)},
                    {"G", Half(-2.5, 2, -1.5)},
                    {"B", Half(2.5, 2, 1.5)},
                    {"F", Half(2.5, 2, -1.5)},
                    {"D", Half(-2.5, -2, 1.5)},
                    {"H", Half(-2.5, -2, -1.5)}},
                   90, 90);
    for (const CanvasOp& op : letters())
        if (op.text == "P") {
            const toolkit::UserPoint a = ProjectedByHand(90, 90, Half(2.5, -2, 1.5));
            EXPECT_TRUE(Near(op.x1, a.x, 1e-4) && Near(op.y1, a.y, 1e-4)) << "P moved";
        }
}

// On the box 3 × 4 × 5 (AE, EF, FG): each net as the glide ends on it, every
// vertex of it lettered beside its place.
TEST_F(Letters, EveryVertexOfTheNetHasItsLetter) {
    const HandBox table;
    struct Case {
        const char* link;
        double theta, phi;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases = {
        // The box's nets, from the points of its table opened by hand.
        {"ex=box&choice=1",
         90,
         0,
         {{"B", table.point(2)},
          {"C", table.point(3)},
          {"F", table.point(6)},
          {"G", table.point(7)},
          {"A", table.opened(9, 90)},
          {"E", table.opened(10, 90)}}},
        {"ex=box&choice=2",
         90,
         0,
         {{"B", table.point(2)},
          {"C", table.point(3)},
          {"F", table.point(6)},
          {"G", table.point(7)},
          {"A", table.opened(11, 90)},
          {"D", table.opened(12, 90)}}},
        {"ex=box&choice=3",
         90,
         90,
         {{"A", table.point(1)},
          {"B", table.point(2)},
          {"C", table.point(3)},
          {"D", table.point(4)},
          {"H", table.opened(13, 90)},
          {"G", table.opened(14, 90)}}},
        // 道1 over BC: the top stays, BCGF lies beyond BC, AE further out.
        {"ex=twopoints",
         90,
         90,
         {{"P", Half(2.5, -2, 1.5)},
          {"Q", Half(-2.5, 5, 1.5)},
          {"A", Half(2.5, -2, 1.5)},
          {"B", Half(2.5, 2, 1.5)},
          {"C", Half(-2.5, 2, 1.5)},
          {"D", Half(-2.5, -2, 1.5)},
          {"F", Half(2.5, 5, 1.5)},
          {"G", Half(-2.5, 5, 1.5)}}},
        // 道2 over HE: ADHE turns about AE into ABFE's plane, FG beyond it,
        // and EFGH hangs below HE.
        {"ex=twopoints&choice=2",
         0,
         0,
         {{"P", Half(2.5, -2, 1.5)},
          {"Q", Half(2.5, -7, -5.5)},
          {"A", Half(2.5, -2, 1.5)},
          {"D", Half(2.5, -7, 1.5)},
          {"H", Half(2.5, -7, -1.5)},
          {"E", Half(2.5, -2, -1.5)},
          {"F", Half(2.5, -2, -5.5)},
          {"G", Half(2.5, -7, -5.5)}}},
        // The strip from ABFE round to DAEH, 2(4 + 5) long, seen from the
        // front of ABFE; S on E and T on A′ with k = AE.
        {"ex=band&choice=3",
         0,
         0,
         {{"S", Half(2.5, -2, -1.5)},
          {"T", Half(2.5, 16, 1.5)},
          {"A", Half(2.5, -2, 1.5)},
          {"B", Half(2.5, 2, 1.5)},
          {"C", Half(2.5, 7, 1.5)},
          {"D", Half(2.5, 11, 1.5)},
          {"A′", Half(2.5, 16, 1.5)},
          {"E", Half(2.5, -2, -1.5)},
          {"F", Half(2.5, 2, -1.5)},
          {"G", Half(2.5, 7, -1.5)},
          {"H", Half(2.5, 11, -1.5)},
          {"E′", Half(2.5, 16, -1.5)},
          {"P", std::nullopt}}},
        // The prism's three sides 3, 4, 5 round, AD = 4, from the front.
        {"ex=prism",
         0,
         0,
         {{"A", Half(4.0 / 3, -2, -2)},
          {"B", Half(4.0 / 3, 1, -2)},
          {"C", Half(4.0 / 3, 5, -2)},
          {"A′", Half(4.0 / 3, 10, -2)},
          {"D", Half(4.0 / 3, -2, 2)},
          {"E", Half(4.0 / 3, 1, 2)},
          {"F", Half(4.0 / 3, 5, 2)},
          {"D′", Half(4.0 / 3, 10, 2)},
          {"P", std::nullopt}}},
        {"ex=cylinder", 180, 0, {{"A", std::nullopt}, {"B", std::nullopt}, {"P", std::nullopt}}},
        {"ex=cone",
         0,
         90,
         {{"O", std::nullopt}, {"A", std::nullopt}, {"A′", std::nullopt}, {"P", std::nullopt}}},
        {"ex=tetrahedron&choice=2",
         0,
         0,
         {{"A", std::nullopt},
          {"B", std::nullopt},
          {"C", std::nullopt},
          {"D", std::nullopt},
          {"D′", std::nullopt},
          {"M", std::nullopt},
          {"P", std::nullopt}}},
        // The square pyramid of base 2 and OA 4, O at √14/2 above the
        // middle: its fan hangs from O in the plane x = 0, a side's angle at
        // O having cos 7/8 and sin √15/8, and twice it cos 17/32 and sin
        // 7√15/32.
        {"ex=pyramid&choice=2",
         180,
         0,
         {{"O", Half(0, 0, std::sqrt(14.0) / 2)},
          {"A", Half(0, 7 * std::sqrt(15.0) / 8, std::sqrt(14.0) / 2 - 17.0 / 8)},
          {"B", Half(0, std::sqrt(15.0) / 2, std::sqrt(14.0) / 2 - 3.5)},
          {"C", Half(0, 0, std::sqrt(14.0) / 2 - 4)},
          {"D", Half(0, -std::sqrt(15.0) / 2, std::sqrt(14.0) / 2 - 3.5)},
          {"A′", Half(0, -7 * std::sqrt(15.0) / 8, std::sqrt(14.0) / 2 - 17.0 / 8)},
          {"M′", Half(0, -7 * std::sqrt(15.0) / 16, std::sqrt(14.0) / 2 - 17.0 / 16)},
          {"P", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        open(c.link);
        click(button("Command9"));
        ASSERT_EQ(box("Text1")->text().toDouble(), c.theta);
        ASSERT_EQ(box("Text2")->text().toDouble(), c.phi);
        expectLettered(c.expected, c.theta, c.phi);
    }
}

// 直方体の2点: the glide of every route ends on the net's front, its string
// solid; among routes of one length the first listed is seen from the start.
TEST_F(Letters, EveryRoutesGlideEndsOnTheNetsFrontWithTheStringSolid) {
    struct Pair {
        const char* link;
        bool tied;  // the shortest routes more than one
    };
    const Pair pairs[] = {
        {"ex=twopoints", true},  // A to G on 3 × 4 × 5: over BC and HE, √74
        {"ex=twopoints&dims=5,5,5&from=2.5,-2.5,2.5&to=-2.5,2.5,-2.5", true},  // a cube's A to G
        {"ex=twopoints&dims=12,12,30&from=15,0,5&to=-15,0,-5", false},  // the spider, the fly
        {"ex=twopoints&from=0.5,-2,-0.5&to=-1,0.5,-1.5", false},        // on ADHE and EFGH
        {"ex=twopoints&from=1,1,-1.5&to=-1,-1,-1.5", false},            // both on EFGH
        {"ex=twopoints&from=1,-2,1&to=-1,-2,-1", false},                // both on ADHE
        {"ex=twopoints&from=2.5,0,0&to=-2.5,1,0.5", false},             // to the opposite face
        {"ex=twopoints&dims=2,6,1&from=0,-3,0&to=0,3,0", false},        // a flat box, end to end
    };
    for (const Pair& pair : pairs)
        for (const int choice : {1, 2, 3}) {
            const std::string link = std::string(pair.link) + "&choice=" + std::to_string(choice);
            SCOPED_TRACE(link);
            open(link);
            if (pair.tied && choice == 1) {
                // The first listed, seen whole from θ 50 and φ 16.
                ASSERT_FALSE(stringLines().empty());
                for (const CanvasOp& piece : stringLines()) EXPECT_EQ(piece.style, PenStyle::Solid);
            }
            click(button("Command9"));
            ASSERT_FALSE(stringLines().empty());
            for (const CanvasOp& piece : stringLines()) {
                EXPECT_EQ(piece.style, PenStyle::Solid) << "seen from " << shownView();
                EXPECT_EQ(piece.width, 4);
            }
        }
}

}  // namespace
