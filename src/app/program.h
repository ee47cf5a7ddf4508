#pragma once

#include <functional>

namespace kordela {

class TTavrinForm;

// The program from start to end: the application named and given Qt's
// Polish texts, the main window made over the current folder's files (with
// the start-up's messages), shown, and run until it closes. `beforeShow`
// sees the window once it is made and before it is shown.
int runProgram(int argc, char** argv, const std::function<void(TTavrinForm&)>& beforeShow = {});

}  // namespace kordela
