// Tasks handed out as links: the window opened at the state a link gives,
// and the window's state as a link.
#pragma once

#include <string_view>

#include "tasklink/TaskLink.h"

namespace window {

struct Form1;

// Opens the link's exercise at its start, then sets what the link gives, as
// far as it suits that exercise; says in a notice what it left out.
void OpenTaskLink(Form1& f, std::string_view text);

// What the window shows now, as a link gives it.
tasklink::TaskState CurrentTask(const Form1& f);

}  // namespace window
