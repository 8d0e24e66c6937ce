// A task as a teacher hands it out: the text after "#" in the page's
// address, or the program's argument on the desktop, such as
// "ex=cylinder&dims=1,4,2&view=50,16&unfold=0&panel=show&p=0.8"; for two points on
// the box also "from=15,0,5&to=-15,0,-5", and "route=BF,CG" for a route they
// name; "panel=after" for predicting first,
// "lock=on" beside it to hold it on,
// and "map=on", "ruby=on", "ud=on" for the lesson's switches. Reading it
// only takes it apart; whether its values suit the exercise is decided when
// it is opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasklink {

struct TaskState {
    std::string exercise = "box";    // the menu's item by its link name
    std::vector<double> dimensions;  // empty: the exercise's own start
    // The option button, or beyond them a route of the list, from 1; 0: none.
    int choice = 0;
    std::optional<int> theta, phi;   // the view, in degrees
    int unfold = 0;                  // the unfold bar, in degrees
    bool panel = false;              // the length panel shown
    // The lengths shown only after the pupil's prediction: "panel=after".
    bool predictFirst = false;
    // With it, "lock=on": the pupil cannot turn predicting first off.
    bool lockPredictFirst = false;
    // The lesson's switches: the box's map, ふりがな, the UD face.
    bool map = false, ruby = false, udFace = false;
    std::optional<double> placeOfP;  // P's place on its line, 0 to 1
    // Two points on the box's surface, in lengths from its middle: FG, EF
    // and AE across, along and up.
    std::optional<std::vector<double>> from, to;
    // Where the pupil moved the string's crossings of its edges, 0 to 1
    // along each: "cross=0.3,0.6"; empty while the string is taut.
    std::vector<double> crossings;
    // The route between the two points that the task names by the edges it
    // crosses, in order from the first point: "route=BF,CG".
    std::string route;
    bool operator==(const TaskState&) const = default;
};

struct ReadTask {
    TaskState state;
    // What could not be read, each in words for the pupil.
    std::vector<std::string> ignored;
};

// Any text: the parts that make no sense are left out and said.
ReadTask ReadTaskLink(std::string_view text);

// The state as a link's text, each part in a fixed order.
std::string WriteTaskLink(const TaskState& state);

// The address of the class's site as the teacher typed it, made whole: a
// folder ends in "/", so that the page and its offline copy answer there.
// Empty with no refusal where nothing was typed.
struct SiteAddress {
    std::string address;
    std::string refusal;  // why it cannot be used, in words for the teacher
};
SiteAddress ReadSiteAddress(std::string_view typed);

// What 共有 shows: the task's text, the address a pupil's tablet opens (the
// site with the task after "#"), and what the teacher must know where there
// is no such address. The address is empty then, and no QR code is drawn.
struct SharedTask {
    std::string task;
    std::string address;
    std::string problem;
};
SharedTask ShareTask(std::string_view site, const TaskState& state);

}  // namespace tasklink
