// The page's entry: the window is built and shown once; afterwards the page
// calls in whenever the pupil does something.
#include <emscripten.h>

#include <string>

#include "web/RecordJson.h"
#include "web/WebForm1.h"

namespace {

toolkit::web::WebForm1* form = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void RunQueuedEvents() {
    if (form != nullptr) form->runQueuedEvents();
}

// What the canvas holds now, for the page's tests and benchmark.
EMSCRIPTEN_KEEPALIVE const char* CanvasRecordJson() {
    static std::string json;
    json = form == nullptr ? "null" : toolkit::web::RecordJson(form->canvas());
    return json.c_str();
}

// Where a point of the canvas's user coordinates lies, in pixels of the
// window from the canvas's outer corner: "[x, y]".
EMSCRIPTEN_KEEPALIVE const char* CanvasPointJson(double x, double y) {
    static std::string json;
    json = form == nullptr ? "null" : toolkit::web::PointJson(form->canvas(), x, y);
    return json.c_str();
}

}  // extern "C"

int main() {
    // The window lives as long as the page.
    form = new toolkit::web::WebForm1();
    form->show();
    return 0;
}
