// 共有: the task as the window now shows it, as a link and its QR code, for
// the teacher to put on the classroom's screen.
#pragma once

namespace window {

struct Form1;

void Command14_Click(Form1& f);

}  // namespace window
