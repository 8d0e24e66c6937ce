// 共有: the task as the window now shows it, as a link and its QR code, for
// the teacher to put on the classroom's screen.
#pragma once

#include <string>

namespace window {

struct Form1;

void shareButton_Click(Form1& f);

// The teacher typed the class's site's address into the sheet: kept where it
// can be used, and the sheet shown again.
void ShareSite_Change(Form1& f, const std::string& typed);

}  // namespace window
