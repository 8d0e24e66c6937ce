#include "tasklink/TaskLink.h"

#include <cmath>
#include <cstdio>

#include "scene/Conversions.h"

namespace tasklink {

namespace {

// Longer than any task needs; the rest is not read.
constexpr std::size_t kLongest = 500;
constexpr std::size_t kMostDimensions = 4;

// A whole number no task needs a million of: an angle or a choice.
std::optional<int> Whole(std::string_view text) {
    constexpr double kLargest = 1e6;
    const std::optional<double> value = scene::PlainDecimal(text);
    if (!value || *value != std::floor(*value) || std::fabs(*value) > kLargest) return std::nullopt;
    return static_cast<int>(*value);
}

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = text.find(at, from);
        parts.push_back(text.substr(from, to == std::string_view::npos ? to : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

std::optional<std::vector<double>> Decimals(std::string_view text, std::size_t most) {
    std::vector<double> values;
    for (const std::string_view part : Split(text, ',')) {
        const std::optional<double> value = scene::PlainDecimal(part);
        if (!value || values.size() == most) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// A number as a link writes it: no more places than it needs.
std::string Written(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string written = text;
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written == "-0" ? "0" : written;
}

// Shown back to the pupil: what the link said, cut short and with nothing
// that is not plain text.
std::string Quoted(std::string_view part) {
    std::string quoted;
    for (const char c : part.substr(0, 20))
        quoted += (c >= 0x20 && c < 0x7f && c != '<' && c != '>' && c != '&') ? c : '?';
    std::string shown = "「";
    shown += quoted;
    shown += "」";
    return shown;
}

}  // namespace

ReadTask ReadTaskLink(std::string_view text) {
    ReadTask read;
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() > kLongest) {
        text = text.substr(0, kLongest);
        read.ignored.push_back("長すぎるところ");
    }
    if (text.empty()) return read;
    TaskState& s = read.state;
    for (const std::string_view part : Split(text, '&')) {
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : part.substr(equals + 1);
        bool understood = true;
        if (key == "ex") {
            understood =
                !value.empty() && value.size() <= 20 &&
                value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
            if (understood) s.exercise = std::string(value);
        } else if (key == "dims") {
            const std::optional<std::vector<double>> dims = Decimals(value, kMostDimensions);
            understood = dims.has_value();
            if (understood) s.dimensions = *dims;
        } else if (key == "from" || key == "to") {
            const std::optional<std::vector<double>> point = Decimals(value, 3);
            understood = point && point->size() == 3;
            if (understood) (key == "from" ? s.from : s.to) = *point;
        } else if (key == "choice") {
            const std::optional<int> choice = Whole(value);
            understood = choice && *choice >= 1 && *choice <= 3;
            if (understood) s.choice = *choice;
        } else if (key == "view") {
            const std::vector<std::string_view> angles = Split(value, ',');
            const std::optional<int> theta = angles.size() == 2 ? Whole(angles[0]) : std::nullopt;
            const std::optional<int> phi = angles.size() == 2 ? Whole(angles[1]) : std::nullopt;
            understood = theta && phi;
            if (understood) {
                s.theta = theta;
                s.phi = phi;
            }
        } else if (key == "unfold") {
            const std::optional<int> unfold = Whole(value);
            understood = unfold.has_value();
            if (understood) s.unfold = *unfold;
        } else if (key == "panel") {
            understood = value == "show" || value == "hide" || value == "after";
            if (understood) {
                s.panel = value == "show";
                s.predictFirst = value == "after";
            }
        } else if (key == "map" || key == "ruby" || key == "ud") {
            understood = value == "on" || value == "off";
            bool& on = key == "map" ? s.map : key == "ruby" ? s.ruby : s.udFace;
            if (understood) on = value == "on";
        } else if (key == "p") {
            const std::optional<double> place = scene::PlainDecimal(value);
            understood = place && *place >= 0 && *place <= 1;
            if (understood) s.placeOfP = *place;
        } else {
            understood = false;
        }
        if (!understood) read.ignored.push_back(Quoted(part));
    }
    return read;
}

std::string WriteTaskLink(const TaskState& s) {
    std::string text = "ex=";
    text += s.exercise;
    if (!s.dimensions.empty()) {
        text += "&dims=";
        for (std::size_t i = 0; i < s.dimensions.size(); ++i) {
            if (i > 0) text += ',';
            text += Written(s.dimensions[i]);
        }
    }
    for (const auto& [key, point] : {std::pair{"&from=", &s.from}, std::pair{"&to=", &s.to}}) {
        if (!*point) continue;
        text += key;
        for (std::size_t i = 0; i < (*point)->size(); ++i) {
            if (i > 0) text += ',';
            text += Written((**point)[i]);
        }
    }
    if (s.choice > 0) {
        text += "&choice=";
        text += std::to_string(s.choice);
    }
    if (s.theta && s.phi) {
        text += "&view=";
        text += std::to_string(*s.theta);
        text += ',';
        text += std::to_string(*s.phi);
    }
    text += "&unfold=";
    text += std::to_string(s.unfold);
    text += s.predictFirst ? "&panel=after" : s.panel ? "&panel=show" : "&panel=hide";
    if (s.placeOfP) {
        text += "&p=";
        text += Written(*s.placeOfP);
    }
    if (s.map) text += "&map=on";
    if (s.ruby) text += "&ruby=on";
    if (s.udFace) text += "&ud=on";
    return text;
}

}  // namespace tasklink
