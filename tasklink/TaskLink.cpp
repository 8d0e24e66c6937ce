/*
 * Turns the state of a task into the text of a link and back, and joins that text to the address
 * of a site. Reading cuts the text at "&" and takes each part alone: it either sets its fields in
 * a TaskState that starts from the defaults, or leaves them and adds a message to the ignored
 * list. Writing leaves out optional values that are not set. ShareTask writes the state, reads it
 * back, and hands out the text only if the same state returns; then ReadSiteAddress checks the
 * address to go before it. Nothing is kept between calls.
 */
#include "tasklink/TaskLink.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "scene/Conversions.h"

namespace tasklink {

namespace {

// Longer than any task needs; the rest is not read.
constexpr std::size_t kLongest = 500;
// An upper bound only: how many lengths the named exercise takes is not checked while reading.
constexpr std::size_t kMostDimensions = 4;
// A taut string on a box crosses at most five edges, no face twice.
constexpr std::size_t kMostCrossings = 5;
// An option button, or a route of the list beyond them: more than any two
// points of a box have.
constexpr int kMostChoices = 99;

// A whole number no task needs a million of: an angle or a choice.
std::optional<int> Whole(std::string_view text) {
    // Keeps the cast below within the range of int, outside which converting a double is
    // undefined.
    constexpr double kLargest = 1e6;
    const std::optional<double> value = scene::PlainDecimal(text);
    // NaN fails the comparison with its own floor, and infinity, which equals its floor, fails the
    // size test, so neither reaches the cast.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > kLargest) return std::nullopt;
    return static_cast<int>(*value);
}

// The parts are views into the given text, so that text must outlive them. The result is never
// empty: an empty text gives one empty part, and "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = text.find(at, from);
        parts.push_back(text.substr(from, to == std::string_view::npos ? to : to - from));
        if (to == std::string_view::npos) return parts;
        // After a separator at the very end this equals the text's size, which find and substr
        // accept; the last part is then empty.
        from = to + 1;
    }
}

// All or nothing: one part that is not a number refuses the whole list, so no caller sees half of
// it.
std::optional<std::vector<double>> Decimals(std::string_view text, std::size_t most) {
    std::vector<double> values;
    for (const std::string_view part : Split(text, ',')) {
        const std::optional<double> value = scene::PlainDecimal(part);
        // The size is tested before the number is added: with a limit of 4, "1,2,3,4,5" is refused
        // at the fifth number instead of being cut to four.
        if (!value || values.size() == most) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// A number as a link writes it: the fewest places that read back as the same
// number, so that the link opens what the window shows.
std::string Written(double value) {
    // Bounds the search. If even 20 places do not read back as the value, the last text is
    // returned all the same, and the comparison in ShareTask finds the difference.
    constexpr int kMostPlaces = 20;
    std::string number;
    // Rising from no places finds the shortest text first: 2.5 is tried as "2", which reads back
    // as another number, then as "2.5", which ends the loop.
    for (int places = 0; places <= kMostPlaces; ++places) {
        std::ostringstream out;
        // A new stream takes the program's global locale, and some locales write a comma in
        // decimals, which is the separator of the lists here.
        out.imbue(std::locale::classic());
        out << std::fixed << std::setprecision(places) << value;
        number = out.str();
        if (scene::PlainDecimal(number) == value) break;
    }
    // Minus zero prints as "-0". Zero compares equal to it, so writing "0" keeps the state equal
    // when it is read back.
    return number == "-0" ? "0" : number;
}

// The key brings its own "&" and "=". An empty list would leave the key with nothing after it, so
// WriteTaskLink tests dimensions and crossings before calling this.
void WriteList(std::string& text, const char* key, const std::vector<double>& values) {
    text += key;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += Written(values[i]);
    }
}

// Edges by their ends, A to H, one after another: "BF,CG", as many as a
// string crosses.
bool EdgeNames(std::string_view text) {
    const std::vector<std::string_view> edges = Split(text, ',');
    if (edges.empty() || edges.size() > kMostCrossings) return false;
    return std::all_of(edges.begin(), edges.end(), [](std::string_view edge) {
        const auto vertex = [](char c) { return c >= 'A' && c <= 'H'; };
        // The size test comes first so that both characters exist when they are looked at. Only
        // the spelling is checked, two different letters from A to H; whether they are the ends of
        // one edge is not asked here.
        return edge.size() == 2 && vertex(edge[0]) && vertex(edge[1]) && edge[0] != edge[1];
    });
}

// Shown back to the pupil: what the link said, cut short and with nothing
// that is not plain text, and why it was not used.
std::string Quoted(std::string_view part, std::string_view reason) {
    std::string quoted;
    // The cut counts bytes, not characters. Each byte outside printable ASCII becomes its own "?",
    // so a Japanese character shows as three of them and a cut through its middle leaves no broken
    // character behind.
    for (const char c : part.substr(0, 20))
        quoted += (c >= 0x20 && c < 0x7f && c != '<' && c != '>' && c != '&') ? c : '?';
    std::string shown = "「";
    shown += quoted;
    shown += "」（";
    shown += reason;
    shown += "）";
    return shown;
}

}  // namespace

// Parts may come in any order. Where a key comes twice, the later usable value replaces the
// earlier one, while a refused one leaves it standing.
ReadTask ReadTaskLink(std::string_view text) {
    ReadTask read;
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    // Measured in bytes, after the "#" is gone. The entry in the ignored list also makes ShareTask
    // turn down a state whose text is longer than this.
    if (text.size() > kLongest) {
        text = text.substr(0, kLongest);
        read.ignored.push_back("長すぎるところ");
    }
    // No text at all is no error: the defaults come back with nothing ignored.
    if (text.empty()) return read;
    TaskState& s = read.state;
    for (const std::string_view part : Split(text, '&')) {
        // A doubled or trailing "&" is passed over without a message.
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        // Without "=", the end position is npos and the whole part becomes the key, with an empty
        // value. Only the first "=" divides, so any later one belongs to the value.
        const std::string_view key = part.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : part.substr(equals + 1);
        // Why the part cannot be used; empty once it is.
        std::string_view refused;
        if (key == "ex") {
            // Checks the form of the name only; whether the menu has such an item is not looked up
            // here.
            const bool named =
                !value.empty() && value.size() <= 20 &&
                value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
            if (named) s.exercise = std::string(value);
            else refused = "立体の名前は小文字の英字で書きます";
        } else if (key == "dims") {
            const std::optional<std::vector<double>> dims = Decimals(value, kMostDimensions);
            if (dims) s.dimensions = *dims;
            else refused = "寸法はコンマで区切った4つまでの数です";
        } else if (key == "from" || key == "to") {
            const std::optional<std::vector<double>> point = Decimals(value, 3);
            // Decimals sets only the upper limit, so a point with one or two numbers has to be
            // turned away here.
            if (point && point->size() == 3) (key == "from" ? s.from : s.to) = *point;
            else refused = "点の位置はコンマで区切った3つの数です";
        } else if (key == "cross") {
            const std::optional<std::vector<double>> places = Decimals(value, kMostCrossings);
            const bool inside =
                places && std::all_of(places->begin(), places->end(),
                                      [](double place) { return place >= 0 && place <= 1; });
            if (inside) s.crossings = *places;
            else refused = "辺を通る位置は0から1までの数です";
        } else if (key == "route") {
            if (EdgeNames(value))
                s.route = std::string(value);
            else
                refused = "道は通る辺をコンマで区切って書きます（BF,CG）";
        } else if (key == "choice") {
            const std::optional<int> choice = Whole(value);
            // Zero is refused although it is the field's default: no choice is told by leaving the
            // part out, as WriteTaskLink does.
            if (choice && *choice >= 1 && *choice <= kMostChoices)
                s.choice = *choice;
            else
                refused = "選ぶものは1から99までです";
        } else if (key == "view") {
            const std::vector<std::string_view> angles = Split(value, ',');
            // The count is tested before either angle is indexed, and the two are stored together
            // or not at all, so "view=50" changes nothing.
            const std::optional<int> theta = angles.size() == 2 ? Whole(angles[0]) : std::nullopt;
            const std::optional<int> phi = angles.size() == 2 ? Whole(angles[1]) : std::nullopt;
            if (theta && phi) {
                s.theta = theta;
                s.phi = phi;
            } else {
                refused = "視点はθとφの2つの整数です";
            }
        } else if (key == "unfold") {
            const std::optional<int> unfold = Whole(value);
            if (unfold) s.unfold = *unfold;
            else refused = "開く角度は0から90までの整数です";
        } else if (key == "panel") {
            if (value == "show" || value == "hide" || value == "after") {
                // One word sets both fields, so a later panel part fully replaces an earlier one:
                // "show" gives true and false, "after" false and true, "hide" false twice.
                s.panel = value == "show";
                s.predictFirst = value == "after";
            } else {
                refused = "show、hide、after のどれかです";
            }
        } else if (key == "lock") {
            if (value == "on" || value == "off") {
                s.lockPredictFirst = value == "on";
            } else {
                refused = "on か off です";
            }
        } else if (key == "map" || key == "ruby" || key == "ud") {
            // The branch admits just these three keys, so what is neither map nor ruby must be ud.
            bool& on = key == "map" ? s.map : key == "ruby" ? s.ruby : s.udFace;
            if (value == "on" || value == "off") on = value == "on";
            else refused = "on か off です";
        } else if (key == "p") {
            const std::optional<double> place = scene::PlainDecimal(value);
            if (place && *place >= 0 && *place <= 1) s.placeOfP = *place;
            else refused = "点の位置は0から1までの数です";
        } else {
            refused = "この教材のリンクにない部分です";
        }
        // The message quotes the whole part, key included, so the pupil can find it in the link.
        if (!refused.empty()) read.ignored.push_back(Quoted(part, refused));
    }
    return read;
}

// Exercise, unfold and panel are written every time, the rest only when set: a default state gives
// "ex=box&unfold=0&panel=hide". A new field needs its part here and its branch in ReadTaskLink, or
// ShareTask refuses states that use it.
std::string WriteTaskLink(const TaskState& s) {
    std::string text = "ex=";
    text += s.exercise;
    if (!s.dimensions.empty()) WriteList(text, "&dims=", s.dimensions);
    if (s.from) WriteList(text, "&from=", *s.from);
    if (s.to) WriteList(text, "&to=", *s.to);
    if (!s.route.empty()) {
        text += "&route=";
        text += s.route;
    }
    if (!s.crossings.empty()) WriteList(text, "&cross=", s.crossings);
    if (s.choice > 0) {
        text += "&choice=";
        text += std::to_string(s.choice);
    }
    // A view needs both angles. A state with only one set loses it here and so does not pass
    // ShareTask.
    if (s.theta && s.phi) {
        text += "&view=";
        text += std::to_string(*s.theta);
        text += ',';
        text += std::to_string(*s.phi);
    }
    text += "&unfold=";
    text += std::to_string(s.unfold);
    // predictFirst wins over panel. With both true the text says "after", which reads back with
    // panel false, so a state to be shared may have only one of them set.
    text += s.predictFirst ? "&panel=after" : s.panel ? "&panel=show" : "&panel=hide";
    if (s.lockPredictFirst) text += "&lock=on";
    if (s.placeOfP) {
        text += "&p=";
        text += Written(*s.placeOfP);
    }
    if (s.map) text += "&map=on";
    if (s.ruby) text += "&ruby=on";
    if (s.udFace) text += "&ud=on";
    return text;
}

namespace {

// Only the letters of the text are lowered, so the start must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != start[i]) return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    // Blanks, the full-width one of a Japanese input method included.
    for (;;) {
        // front and back are undefined on an empty view, hence the test before each. One blank
        // goes per turn, so ordinary and full-width blanks may be mixed at either end.
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        } else if (text.starts_with("\u3000")) {
            // The full-width blank is three bytes in UTF-8 and has to go as a whole.
            text.remove_prefix(3);
        } else if (text.ends_with("\u3000")) {
            text.remove_suffix(3);
        } else {
            return text;
        }
    }
}

}  // namespace

SiteAddress ReadSiteAddress(std::string_view typed) {
    constexpr std::size_t kLongest = 300;
    typed = Trimmed(typed);
    // Both strings stay empty, which is how ShareTask tells nothing typed from an address refused.
    if (typed.empty()) return {};
    const std::string_view scheme = StartsWithIgnoringCase(typed, "https://")  ? "https://"
                                    : StartsWithIgnoringCase(typed, "http://") ? "http://"
                                                                               : "";
    if (scheme.empty()) return {"", "ページのアドレスは https:// か http:// で始めてください。"};
    if (typed.size() > kLongest) return {"", "ページのアドレスが長すぎます。"};
    // The cast matters where char is signed: the bytes of Japanese text would be negative there
    // and count as control characters only by accident of the first test.
    for (const char c : typed)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f ||
            c == '"' || c == '<' || c == '>' || c == '\\')
            return {"", "ページのアドレスに使えない文字があります。半角の英数字で入れてください。"};
    std::string_view rest = typed.substr(scheme.size());
    rest = rest.substr(0, rest.find('#'));  // a task of its own is not the site's
    // A query may follow the host directly, so "?" ends it as well as "/".
    const std::size_t hostEnd = rest.find_first_of("/?");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() ||
        host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") !=
            std::string_view::npos)
        return {"", "ページのアドレスにサーバーの名前がありません。例：https://school.example/math/"};
    std::string address(scheme);
    address += host;
    // substr throws when it starts past the end, so a host with nothing after it is handled apart.
    const std::string_view afterHost =
        hostEnd == std::string_view::npos ? std::string_view{} : rest.substr(hostEnd);
    const std::string_view path = afterHost.substr(0, afterHost.find('?'));
    const std::string_view query = afterHost.substr(path.size());
    address += path.empty() ? "/" : path;
    // A folder typed without its last "/" lies outside the offline copy.
    const std::string_view last = path.substr(path.rfind('/') + 1);
    // A last name without a dot counts as a folder, and its "/" goes before the query: "/math?x=1"
    // becomes "/math/?x=1", while "/math/index.html" stays as it is. After a bare host the last
    // name is empty, so no second "/" is added.
    if (!last.empty() && last.find('.') == std::string_view::npos) address += '/';
    address += query;
    return {address, ""};
}

SharedTask ShareTask(std::string_view site, const TaskState& state) {
    SharedTask shared;
    const std::string task = WriteTaskLink(state);
    const ReadTask read = ReadTaskLink(task);
    // The comparison covers every field of TaskState, so whatever the text cannot carry is caught
    // here before a pupil opens a link to something else.
    if (!read.ignored.empty() || !(read.state == state)) {
        shared.problem =
            "いまの状態はリンクで運べません。寸法などの数をもっと短い数にしてから、もう一度共有してください。";
        return shared;
    }
    // Set before the site is looked at, so the text can be used even when there is no address to
    // open it at.
    shared.task = task;
    const SiteAddress address = ReadSiteAddress(site);
    if (!address.refusal.empty()) {
        shared.problem = address.refusal;
    } else if (address.address.empty()) {
        shared.problem =
            "生徒のタブレットで開くQRコードには、この教材を置いたサイトのアドレスが要ります。"
            "「ページのアドレス」に入れてください。サイトの作り方は、説明書（README）の"
            "「In the browser, for teachers」にあります。";
    } else {
        // ReadSiteAddress has cut off any "#" of the site's own, so this one begins the task.
        shared.address = address.address + "#" + task;
    }
    return shared;
}

}  // namespace tasklink
