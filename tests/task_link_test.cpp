// Tasks as links: a state written out reads back as itself, and any text
// reads as the sound parts it has, the rest said in words.
#include <gtest/gtest.h>

#include "tasklink/TaskLink.h"

namespace {

using tasklink::ReadTaskLink;
using tasklink::TaskState;
using tasklink::WriteTaskLink;

// Covers the fields most states need; from, to, route, crossings and the switches keep their
// defaults until a test sets them. A choice of 0 stands for no choice: the writer leaves that part
// out, and the reader accepts only 1 to 99.
TaskState Task(std::string exercise, std::vector<double> dims, int choice, int theta, int phi,
               int unfold, bool panel, std::optional<double> p) {
    TaskState t;
    t.exercise = std::move(exercise);
    t.dimensions = std::move(dims);
    t.choice = choice;
    t.theta = theta;
    t.phi = phi;
    t.unfold = unfold;
    t.panel = panel;
    t.placeOfP = p;
    return t;
}

class RoundTrip : public ::testing::TestWithParam<TaskState> {};

// The empty ignored list matters beside the equality: it shows that the reader accepted every part
// the writer produced, even one whose loss would leave a field at its default. On failure the link
// itself is printed.
TEST_P(RoundTrip, AStateWrittenOutReadsBackAsItself) {
    const TaskState state = GetParam();
    const tasklink::ReadTask read = ReadTaskLink(WriteTaskLink(state));
    EXPECT_TRUE(read.ignored.empty());
    EXPECT_EQ(read.state, state) << WriteTaskLink(state);
}

// The lambdas are called on the spot to set fields that Task() has no parameter for. Between them
// the states reach both ends of several ranges, such as unfold 0 and 90 or p at 0 and 1, and one
// to four dimensions.
INSTANTIATE_TEST_SUITE_P(
    States, RoundTrip,
    ::testing::Values(
        Task("box", {3, 4, 5}, 2, 50, 16, 45, true, std::nullopt),
        Task("cylinder", {1, 4, 2}, 0, 180, 0, 90, false, 0.25),
        Task("cone", {1.5, 4.5}, 0, 0, 90, 0, true, 0.125),
        Task("twopoints", {3, 4, 5}, 3, 120, 30, 10, false, std::nullopt),
        Task("prism", {3, 4, 5, 4.5}, 0, 0, 0, 90, true, 1),
        Task("tetrahedron", {2.5}, 2, 60, 20, 0, false, 0),
        [] {
            // Both end points are given, with negative, zero and fractional coordinates, so signs
            // and decimals have to survive the trip.
            TaskState t = Task("twopoints", {12, 12, 30}, 1, 50, 16, 0, true, std::nullopt);
            t.from = std::vector<double>{15, 0, 5};
            t.to = std::vector<double>{-15, 0, -5.25};
            return t;
        }(),
        [] {
            TaskState t = Task("twopoints", {4, 3, 6}, 0, 50, 16, 0, false, std::nullopt);
            t.from = std::vector<double>{3, -1.5, 2};
            t.to = std::vector<double>{-3, -1.5, -2};
            // The crossings go with the edges of the route in number: two edges, two shares
            // between 0 and 1.
            t.route = "BF,CG";
            t.crossings = {0.25, 0.75};
            return t;
        }(),
        [] {
            // A choice of two digits, to show that more than one digit is written and read.
            TaskState t = Task("twopoints", {3, 4, 5}, 12, 50, 16, 0, false, std::nullopt);
            return t;
        }(),
        [] {
            // All four switches are on at once, while panel stays false beside predictFirst.
            TaskState t = Task("box", {3, 4, 5}, 0, 50, 16, 0, false, std::nullopt);
            t.predictFirst = true;
            t.map = true;
            t.ruby = true;
            t.udFace = true;
            return t;
        }(),
        [] {
            TaskState t = Task("cone", {1, 3}, 0, 50, 16, 0, false, 0.5);
            t.predictFirst = true;
            t.ruby = true;
            return t;
        }()));

TEST(TaskLink, PredictingFirstIsThePanelShownAfterThePrediction) {
    TaskState t = Task("box", {3, 4, 5}, 1, 50, 16, 0, false, std::nullopt);
    // panel is false here, yet the link says panel=after: predictFirst decides that part. The
    // switches left off, map and udFace, are not written at all, and the ruby switch follows the
    // panel.
    t.predictFirst = true;
    t.ruby = true;
    EXPECT_EQ(WriteTaskLink(t),
              "ex=box&dims=3,4,5&choice=1&view=50,16&unfold=0&panel=after&ruby=on");
}

TEST(TaskLink, WritesItsPartsInAFixedOrder) {
    // The whole string is compared, so a changed order fails even if the reader would still accept
    // it. The choice of 0 leaves no part behind, and 0.8 is written without trailing digits.
    EXPECT_EQ(WriteTaskLink(Task("cylinder", {1, 4, 2}, 0, 50, 16, 0, true, 0.8)),
              "ex=cylinder&dims=1,4,2&view=50,16&unfold=0&panel=show&p=0.8");
}

// One link as typed, the messages expected for its refused parts in the order they stand, and the
// state that remains.
struct Hostile {
    const char* text;
    std::vector<std::string> ignored;
    TaskState kept;
};

// Refusing a part must not disturb the others, so the messages and the whole remaining state are
// both compared.
class HostileLinks : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileLinks, KeepTheirSoundPartsAndSayTheRest) {
    const Hostile c = GetParam();
    const tasklink::ReadTask read = ReadTaskLink(c.text);
    EXPECT_EQ(read.ignored, c.ignored);
    EXPECT_EQ(read.state, c.kept);
}

// The state expected when nothing but the exercise was accepted: every other field at its default,
// so a half-read value would show up as a difference.
TaskState Kept(std::string exercise = "box") {
    TaskState t;
    t.exercise = std::move(exercise);
    return t;
}

// For a view that is accepted even outside the usual angles: 500 and -3 come back unchanged and
// without a message.
TaskState WithView(int theta, int phi) {
    TaskState t;
    t.theta = theta;
    t.phi = phi;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileLinks,
    ::testing::Values(
        Hostile{"", {}, Kept()}, Hostile{"#", {}, Kept()}, Hostile{"&&&", {}, Kept()},
        Hostile{"#ex=cone", {}, Kept("cone")},
        Hostile{"ex=<script>", {"「ex=?script?」（立体の名前は小文字の英字で書きます）"}, Kept()},
        Hostile{"ex=Cone", {"「ex=Cone」（立体の名前は小文字の英字で書きます）"}, Kept()},
        Hostile{"dims=1,2,x", {"「dims=1,2,x」（寸法はコンマで区切った4つまでの数です）"}, Kept()},
        Hostile{"dims=1,2,3,4,5",
                {"「dims=1,2,3,4,5」（寸法はコンマで区切った4つまでの数です）"},
                Kept()},
        Hostile{"dims=1e308", {"「dims=1e308」（寸法はコンマで区切った4つまでの数です）"}, Kept()},
        Hostile{"dims=nan", {"「dims=nan」（寸法はコンマで区切った4つまでの数です）"}, Kept()},
        Hostile{"choice=100", {"「choice=100」（選ぶものは1から99までです）"}, Kept()},
        Hostile{"choice=0", {"「choice=0」（選ぶものは1から99までです）"}, Kept()},
        Hostile{"route=BF,XY",
                {"「route=BF,XY」（道は通る辺をコンマで区切って書きます（BF,CG））"},
                Kept()},
        Hostile{"route=", {"「route=」（道は通る辺をコンマで区切って書きます（BF,CG））"}, Kept()},
        Hostile{
            "route=BB", {"「route=BB」（道は通る辺をコンマで区切って書きます（BF,CG））"}, Kept()},
        Hostile{"route=AB,BC,CD,DA,AE,EF",
                {"「route=AB,BC,CD,DA,AE」（道は通る辺をコンマで区切って書きます（BF,CG））"},
                Kept()},
        Hostile{"view=50", {"「view=50」（視点はθとφの2つの整数です）"}, Kept()},
        Hostile{"view=50.5,16", {"「view=50.5,16」（視点はθとφの2つの整数です）"}, Kept()},
        Hostile{"view=500,-3", {}, WithView(500, -3)},
        Hostile{
            "view=9999999999,1", {"「view=9999999999,1」（視点はθとφの2つの整数です）"}, Kept()},
        Hostile{"unfold=9999999990",
                {"「unfold=9999999990」（開く角度は0から90までの整数です）"},
                Kept()},
        Hostile{"p=2", {"「p=2」（点の位置は0から1までの数です）"}, Kept()},
        Hostile{"panel=yes", {"「panel=yes」（show、hide、after のどれかです）"}, Kept()},
        Hostile{"ruby=yes&ud=1&map",
                {"「ruby=yes」（on か off です）", "「ud=1」（on か off です）",
                 "「map」（on か off です）"},
                Kept()},
        Hostile{"ruby=off&map=off", {}, Kept()},
        Hostile{"href=javascript:alert(1)",
                {"「href=javascript:aler」（この教材のリンクにない部分です）"},
                Kept()},
        Hostile{"\xe3\x81\x82=1",
                {"「?"
                 "?"
                 "?=1」（この教材のリンクにない部分です）"},
                Kept()}));

TEST(TaskLink, ReadsNoFurtherThanAnyTaskNeeds) {
    // The sound part stands first, so it is read before the limit cuts the text of 2008
    // characters. Two messages are expected: the first for the excess length, the other for the
    // run of x, which is no known part.
    const std::string longer = "ex=cone&" + std::string(2000, 'x');
    const tasklink::ReadTask read = ReadTaskLink(longer);
    EXPECT_EQ(read.state.exercise, "cone");
    ASSERT_EQ(read.ignored.size(), 2u);
    EXPECT_EQ(read.ignored[0], "長すぎるところ");
}

}  // namespace

namespace {

// States the controls reach that a link with four places lost: ▲ past 50, a
// length typed to many places, the bend point dragged to 3/7 of its edge.
TEST(TaskLink, CarriesEveryNumberTheControlsReachExactly) {
    // 0.1 + 0.2 is not the double 0.3 and needs 17 digits to read back as itself, whereas 50.5
    // needs three. The expected texts therefore show each number in as many digits as it takes,
    // and 1000000 without an exponent.
    TaskState t = Task("box", {50.5, 3.14159265358979, 1000000}, 2, 50, 16, 0, false, 3.0 / 7);
    t.crossings = {0.1 + 0.2, 1.0 / 3};
    const std::string link = WriteTaskLink(t);
    // The closing "&" in the searched text proves that the last number ends there and has no
    // further digits.
    EXPECT_NE(link.find("dims=50.5,3.14159265358979,1000000&"), std::string::npos) << link;
    EXPECT_NE(link.find("&cross=0.30000000000000004,0.3333333333333333&"), std::string::npos) << link;
    EXPECT_NE(link.find("&p=0.42857142857142855"), std::string::npos) << link;
    const tasklink::ReadTask read = ReadTaskLink(link);
    EXPECT_TRUE(read.ignored.empty());
    EXPECT_EQ(read.state, t);
}

TEST(TaskLink, CrossingsOutsideTheirEdgeAreLeftOutWithTheReason) {
    // One share beyond 1 drops the whole list, the sound 0.5 included, since the remaining shares
    // would no longer match the edges of a route one for one.
    const tasklink::ReadTask read = ReadTaskLink("ex=twopoints&cross=0.5,1.5");
    EXPECT_TRUE(read.state.crossings.empty());
    EXPECT_EQ(read.ignored,
              (std::vector<std::string>{"「cross=0.5,1.5」（辺を通る位置は0から1までの数です）"}));
}

// An empty address has two meanings, which refused tells apart: nothing was typed, or what was
// typed cannot be used.
struct TypedSite {
    const char* typed;
    const char* address;
    bool refused;
};

class SiteAddresses : public ::testing::TestWithParam<TypedSite> {};

// Only whether a reason is given is checked, not its wording; the text is printed if the check
// fails.
TEST_P(SiteAddresses, AreMadeWholeOrRefusedWithAReason) {
    const TypedSite c = GetParam();
    const tasklink::SiteAddress read = tasklink::ReadSiteAddress(c.typed);
    EXPECT_EQ(read.address, c.address);
    EXPECT_EQ(!read.refusal.empty(), c.refused) << read.refusal;
}

// An accepted address comes out ready for a task to follow it: blanks around it go, the scheme is
// put in small letters, an old "#" part is cut off, and a missing "/" is added to the path, before
// any "?". A path ending in index.html is left without one. Refused are schemes other than http
// and https, a missing scheme or host, and a blank or angle bracket inside.
INSTANTIATE_TEST_SUITE_P(
    Typed, SiteAddresses,
    ::testing::Values(TypedSite{"", "", false}, TypedSite{"\xe3\x80\x80 ", "", false},
                      TypedSite{"https://school.example/math/", "https://school.example/math/", false},
                      // A folder without its "/" lies outside the offline copy.
                      TypedSite{"https://school.example/math/site", "https://school.example/math/site/", false},
                      TypedSite{"HTTPS://school.example", "https://school.example/", false},
                      TypedSite{" http://192.0.2.7:8080/a/index.html ", "http://192.0.2.7:8080/a/index.html",
                                false},
                      TypedSite{"https://school.example/math/#ex=cone", "https://school.example/math/", false},
                      TypedSite{"https://school.example/app?v=2", "https://school.example/app/?v=2", false},
                      TypedSite{"file:///home/teacher/surface-path.html", "", true},
                      TypedSite{"javascript:alert(1)", "", true}, TypedSite{"school.example/math/", "", true},
                      TypedSite{"https://", "", true}, TypedSite{"https:///math/", "", true},
                      TypedSite{"https://school example/", "", true},
                      TypedSite{"https://school.example/<script>", "", true}));

// The site is given without its closing "/", so the expected address also shows that it is
// completed before "#" and the task are added. A browser keeps what follows "#" to itself and does
// not send it to the server.
TEST(ShareTask, PutsTheTaskAfterTheSitesAddress) {
    const TaskState t = Task("cone", {1, 3}, 0, 0, 90, 90, true, 0.5);
    const tasklink::SharedTask shared = tasklink::ShareTask("https://school.example/math", t);
    EXPECT_EQ(shared.task, "ex=cone&dims=1,3&view=0,90&unfold=90&panel=show&p=0.5");
    EXPECT_EQ(shared.address, "https://school.example/math/#" + shared.task);
    EXPECT_EQ(shared.problem, "");
}

TEST(ShareTask, WithoutASiteGivesTheTaskAndSaysWhatTheCodeNeeds) {
    const TaskState t = Task("cone", {1, 3}, 0, 0, 90, 90, true, 0.5);
    const tasklink::SharedTask none = tasklink::ShareTask("", t);
    EXPECT_EQ(none.task, "ex=cone&dims=1,3&view=0,90&unfold=90&panel=show&p=0.5");
    EXPECT_EQ(none.address, "");
    EXPECT_NE(none.problem.find("サイトのアドレス"), std::string::npos) << none.problem;
    const tasklink::SharedTask file = tasklink::ShareTask("file:///media/usb/surface-path.html", t);
    EXPECT_EQ(file.address, "");
    EXPECT_NE(file.problem.find("https://"), std::string::npos) << file.problem;
}

// A number no link carries opens nothing else: the sheet says so instead.
TEST(ShareTask, AStateNoLinkCarriesIsSaidAndNotWritten) {
    // Unlike a missing site, a length of 1e-30 leaves the task empty too, although the site is
    // good: a link written without that length would open another box.
    const TaskState t = Task("box", {1e-30, 4, 5}, 0, 50, 16, 0, false, std::nullopt);
    const tasklink::SharedTask shared = tasklink::ShareTask("https://school.example/", t);
    EXPECT_EQ(shared.task, "");
    EXPECT_EQ(shared.address, "");
    EXPECT_NE(shared.problem.find("リンクで運べません"), std::string::npos) << shared.problem;
}

}  // namespace
