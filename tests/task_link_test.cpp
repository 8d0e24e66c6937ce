// Tasks as links: a state written out reads back as itself, and any text
// reads as the sound parts it has, the rest said in words.
#include <gtest/gtest.h>

#include "tasklink/TaskLink.h"

namespace {

using tasklink::ReadTaskLink;
using tasklink::TaskState;
using tasklink::WriteTaskLink;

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

TEST_P(RoundTrip, AStateWrittenOutReadsBackAsItself) {
    const TaskState state = GetParam();
    const tasklink::ReadTask read = ReadTaskLink(WriteTaskLink(state));
    EXPECT_TRUE(read.ignored.empty());
    EXPECT_EQ(read.state, state) << WriteTaskLink(state);
}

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
            TaskState t = Task("twopoints", {12, 12, 30}, 1, 50, 16, 0, true, std::nullopt);
            t.from = std::vector<double>{15, 0, 5};
            t.to = std::vector<double>{-15, 0, -5.25};
            return t;
        }(),
        [] {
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
    t.predictFirst = true;
    t.ruby = true;
    EXPECT_EQ(WriteTaskLink(t),
              "ex=box&dims=3,4,5&choice=1&view=50,16&unfold=0&panel=after&ruby=on");
}

TEST(TaskLink, WritesItsPartsInAFixedOrder) {
    EXPECT_EQ(WriteTaskLink(Task("cylinder", {1, 4, 2}, 0, 50, 16, 0, true, 0.8)),
              "ex=cylinder&dims=1,4,2&view=50,16&unfold=0&panel=show&p=0.8");
}

struct Hostile {
    const char* text;
    std::vector<std::string> ignored;
    TaskState kept;
};

class HostileLinks : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileLinks, KeepTheirSoundPartsAndSayTheRest) {
    const Hostile c = GetParam();
    const tasklink::ReadTask read = ReadTaskLink(c.text);
    EXPECT_EQ(read.ignored, c.ignored);
    EXPECT_EQ(read.state, c.kept);
}

TaskState Kept(std::string exercise = "box") {
    TaskState t;
    t.exercise = std::move(exercise);
    return t;
}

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
        Hostile{"#ex=cone", {}, Kept("cone")}, Hostile{"ex=<script>", {"「ex=?script?」"}, Kept()},
        Hostile{"ex=Cone", {"「ex=Cone」"}, Kept()},
        Hostile{"dims=1,2,x", {"「dims=1,2,x」"}, Kept()},
        Hostile{"dims=1,2,3,4,5", {"「dims=1,2,3,4,5」"}, Kept()},
        Hostile{"dims=1e308", {"「dims=1e308」"}, Kept()},
        Hostile{"dims=nan", {"「dims=nan」"}, Kept()},
        Hostile{"choice=7", {"「choice=7」"}, Kept()}, Hostile{"view=50", {"「view=50」"}, Kept()},
        Hostile{"view=50.5,16", {"「view=50.5,16」"}, Kept()},
        Hostile{"view=500,-3", {}, WithView(500, -3)},
        Hostile{"view=9999999999,1", {"「view=9999999999,1」"}, Kept()},
        Hostile{"unfold=9999999990", {"「unfold=9999999990」"}, Kept()},
        Hostile{"p=2", {"「p=2」"}, Kept()}, Hostile{"panel=yes", {"「panel=yes」"}, Kept()},
        Hostile{"ruby=yes&ud=1&map", {"「ruby=yes」", "「ud=1」", "「map」"}, Kept()},
        Hostile{"ruby=off&map=off", {}, Kept()},
        Hostile{"href=javascript:alert(1)", {"「href=javascript:aler」"}, Kept()},
        Hostile{"\xe3\x81\x82=1",
                {"「?"
                 "?"
                 "?=1」"},
                Kept()}));

TEST(TaskLink, ReadsNoFurtherThanAnyTaskNeeds) {
    const std::string longer = "ex=cone&" + std::string(2000, 'x');
    const tasklink::ReadTask read = ReadTaskLink(longer);
    EXPECT_EQ(read.state.exercise, "cone");
    ASSERT_EQ(read.ignored.size(), 2u);
    EXPECT_EQ(read.ignored[0], "長すぎるところ");
}

}  // namespace
