/*
 * Builds the link for the window's current task and hands it to the form's share sheet, for the
 * site address the form gives or one just typed.
 */
#include "program/Share.h"

#include "form/Form1.h"
#include "program/TaskLinks.h"
#include "tasklink/TaskLink.h"

namespace window {

namespace {

void ShowSheet(Form1& f, const std::string& site, bool siteIsPage) {
    const tasklink::SharedTask shared = tasklink::ShareTask(site, CurrentTask(f));
    f.ui.form.ShowShare({site, siteIsPage, shared.task, shared.address, shared.problem});
}

}  // namespace

void shareButton_Click(Form1& f) {
    const toolkit::Site site = f.ui.form.SiteAddress();
    ShowSheet(f, site.address, site.isPage);
}

void ShareSite_Change(Form1& f, const std::string& typed) {
    const tasklink::SiteAddress read = tasklink::ReadSiteAddress(typed);
    // A refused address is not remembered, yet the sheet still shows it as typed.
    if (read.refusal.empty()) f.ui.form.RememberSiteAddress(read.address);
    ShowSheet(f, typed, false);
}

}  // namespace window
