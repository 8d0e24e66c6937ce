// The window and its controls as they open: plain data that every front end
// builds its real controls from, so no control is defined twice.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/Canvas.h"

namespace window {

enum class ControlKind {
    Label,
    TextBox,
    HScrollBar,
    VScrollBar,
    Button,
    Option,
    CheckBox,
    List,
    Canvas
};

enum class TextAlign { Left, Centre, Right };

// Pixels of the client area, at 96 dots per inch.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
// Behind the hints and the length panel.
inline constexpr toolkit::Rgb kHintBackground{255, 255, 192};
// The face of the letters on the canvas.
inline constexpr const char* kPopFace = "HGS創英角ﾎﾟｯﾌﾟ体";

// One control as the window opens. Labels size themselves to their text; the
// others keep their opening size until the layout sets it.
struct ControlDefinition {
    const char* name;
    ControlKind kind;
    const char* caption;  // caption or text; a list's prompt
    PixelRect opening;
    const char* face = kPGothic;
    double points = 8.25;
    bool bold = false;
    std::optional<toolkit::Rgb> background{};  // none: the toolkit's own colours
    std::optional<toolkit::Rgb> text{};
    TextAlign alignment = TextAlign::Left;
    bool shown = true;
    int maximum = 0;  // scroll bars run from 0 to this
    int value = 0;
    // What a screen reader calls it, where its caption does not say. It
    // begins with the caption, so that what the pupil sees is what a voice
    // control answers to.
    const char* accessibleName = nullptr;
    // A text box that only shows a value. The page makes it read-only; the
    // window lets it be typed into, which moves nothing.
    bool showsOnly = false;
    // A text box whose Enter clicks this button, as the pupil's "done".
    const char* enterClicks = nullptr;
};

struct WindowDefinition {
    const char* title;
    toolkit::Rgb background;
    const char* face;
    double points;
    PixelRect client;  // the client area on the screen as the window opens
    // Below this the fixed controls would run into the moving ones.
    int minimumWidth, minimumHeight;
    std::span<const ControlDefinition> controls;
    // Where the keyboard focus moves, hidden controls skipped; the first one
    // has the focus when the window opens.
    std::span<const char* const> focusOrder;
    // The focusable controls as the eye reads the form, row by row: the
    // page's keyboard order, which has no older order to keep.
    std::span<const char* const> readingOrder;
};

const WindowDefinition& Form1Definition();

// A control of the table by its name, which must be there.
const ControlDefinition& DefinitionOf(std::string_view name);

// A menu above the client area. Its items raise Click by their names, as the
// controls do; one of them is ticked, the first as the window opens.
struct MenuItem {
    const char* name;
    const char* caption;
    // What a task's link calls it, "cylinder" in "ex=cylinder"; for a task
    // of its own, the task's whole link.
    const char* linkName;
};

// How a menu's items show: one ticked among them, the first at first; each
// a switch that turns on and off by itself, none on at first; or each a
// command that ticks nothing.
enum class MenuKind { OneTicked, Switches, Commands };

struct MenuDefinition {
    const char* title;
    std::span<const MenuItem> items;
    MenuKind kind = MenuKind::OneTicked;
};

// 「立体」: the exercise, the box first.
const MenuDefinition& SolidMenu();

// 「授業」: the lesson's switches, for every exercise.
const MenuDefinition& LessonMenu();

// 「入試の定番」: the examination's classic tasks, each opened by its link.
const MenuDefinition& ClassicsMenu();

}  // namespace window
