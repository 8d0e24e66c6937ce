/*
 * Writes the current task as link text and hands it to the form.
 */
#include "window/Share.h"

#include "tasklink/TaskLink.h"
#include "window/Form1.h"
#include "window/TaskLinks.h"

namespace window {

void Command14_Click(Form1& f) {
    f.ui.form.ShowShare(tasklink::WriteTaskLink(CurrentTask(f)));
}

}  // namespace window
