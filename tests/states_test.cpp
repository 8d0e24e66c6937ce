// The table of states in tests/data/states: each opened by its link in the
// real window and worked as the pupil does, its canvas and its length panel
// against the record kept of them. The records were written before the
// code beneath was rebuilt, so that a rebuild that changes what the pupil
// sees fails here. SURFACE_PATH_WRITE_STATES=1 writes them anew.
#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program/Events.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

const std::string kStates = STATES_DIR;

struct State {
    std::string name, link;
    std::vector<std::string> steps;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
    return parts;
}

std::vector<State> ReadTable() {
    std::ifstream in(kStates + "/table.txt");
    std::vector<State> states;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts = SplitTabs(line);
        states.push_back({parts[0], parts[1], {parts.begin() + 2, parts.end()}});
    }
    return states;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    // "-0.0000" and "0.0000" are the same place.
    return std::string(text) == "-0.0000" ? "0.0000" : text;
}

// One line for each step of the record, then the panel's words.
std::string Written(const std::vector<CanvasOp>& record, const std::string& panel) {
    std::ostringstream out;
    for (const CanvasOp& op : record) {
        const char* kind = op.kind == CanvasOp::Kind::Line  ? "line"
                           : op.kind == CanvasOp::Kind::Dot ? "dot"
                                                            : "text";
        out << kind << ' ' << Number(op.x1) << ' ' << Number(op.y1) << ' ' << Number(op.x2) << ' '
            << Number(op.y2) << ' ' << op.colour.r << ',' << op.colour.g << ',' << op.colour.b
            << ' ' << op.width << ' ' << (op.style == PenStyle::Dotted ? "dotted" : "solid");
        if (op.kind == CanvasOp::Kind::Text)
            out << ' ' << op.fontName << ' ' << Number(op.fontSize) << ' ' << op.text;
        out << '\n';
    }
    out << "panel " << panel << '\n';
    return out.str();
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class States : public WindowFixture, public ::testing::WithParamInterface<State> {
  protected:
    bool withMenu() const override { return true; }

    void take(const std::string& step) {
        const std::size_t colon = step.find(':');
        const std::string what = step.substr(0, colon), arg = step.substr(colon + 1);
        if (what == "option") {
            clickOption(std::stoi(arg));
        } else if (what == "type") {
            const std::size_t equals = arg.find('=');
            typeInto(arg.substr(0, equals).c_str(), QString::fromStdString(arg.substr(equals + 1)));
        } else if (what == "click") {
            click(button(arg.c_str()));
        } else {
            FAIL() << "no such step: " << step;
        }
    }
};

TEST_P(States, PictureAndPanelAsRecorded) {
    const State& state = GetParam();
    window::RaiseTaskLink(system(), state.link);
    QCoreApplication::processEvents();
    for (const std::string& step : state.steps) take(step);
    const std::string now =
        Written(canvas().record(), widget("lengthPanel")->accessibleDescription().toStdString());
    const std::string path = kStates + "/qt/" + state.name + ".txt";
    if (std::getenv("SURFACE_PATH_WRITE_STATES") != nullptr) {
        std::ofstream(path) << now;
        return;
    }
    const std::string kept = FileText(path);
    ASSERT_FALSE(kept.empty()) << "no record at " << path;
    // The first line that differs, rather than two whole records.
    std::istringstream a(kept), b(now);
    std::string lineA, lineB;
    for (int line = 1; std::getline(a, lineA); ++line) {
        std::getline(b, lineB);
        ASSERT_EQ(lineA, lineB) << state.name << ", line " << line;
    }
    EXPECT_FALSE(std::getline(b, lineB)) << state.name << " draws more: " << lineB;
}

INSTANTIATE_TEST_SUITE_P(Table, States, ::testing::ValuesIn(ReadTable()),
                         [](const ::testing::TestParamInfo<State>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
