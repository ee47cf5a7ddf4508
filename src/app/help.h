#pragma once

#include <string>

class QWidget;

namespace kordela {

// Opens "TavrinPomoc.hlp" from the start-up folder with the desktop's viewer
// registered for it; the answer is not looked at.
void openHelp(QWidget* owner, const std::string& startDir);

}  // namespace kordela
