// A task as a teacher hands it out: the text after "#" in the page's
// address, or the program's argument on the desktop, such as
// "ex=cylinder&dims=1,4,2&view=50,16&unfold=0&panel=show&p=0.8"; for two points on
// the box also "from=15,0,5&to=-15,0,-5"; "panel=after" for predicting first,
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
    int choice = 0;                  // the option button, from 1; 0: none
    std::optional<int> theta, phi;   // the view, in degrees
    int unfold = 0;                  // the unfold bar, in degrees
    bool panel = false;              // the length panel shown
    // The lengths shown only after the pupil's prediction: "panel=after".
    bool predictFirst = false;
    // The lesson's switches: the box's map, ふりがな, the UD face.
    bool map = false, ruby = false, udFace = false;
    std::optional<double> placeOfP;  // P's place on its line, 0 to 1
    // Two points on the box's surface, in lengths from its middle: FG, EF
    // and AE across, along and up.
    std::optional<std::vector<double>> from, to;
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

}  // namespace tasklink
