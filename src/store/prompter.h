#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordela {

// What the core asks of the user. The store is the lowest layer that asks
// (the start-up's messages, the load's, the offer to grow the table); the
// import asks through it too. Texts are in the program's single-byte code
// page; the window converts them for display. Tests answer them.
class Prompter {
 public:
  virtual ~Prompter() = default;
  // A plain message box: the text, one OK button, no icon.
  virtual void showMessage(std::string_view text) = 0;
  // The confirmation box ("Confirm", question icon, Yes and No); true for Yes.
  virtual bool confirm(std::string_view text) = 0;
  // The same box for an offer the user may decline: No is the default button,
  // so Enter and Escape both leave things as they are; true only for Yes.
  virtual bool offer(std::string_view text) = 0;
  // The same box for an offer that is the sound choice: Yes is the default
  // button, so Enter takes it; Escape and No decline it.
  virtual bool recommend(std::string_view text) = 0;
  // The answers of the box with a third button.
  enum class Answer { Yes, No, Cancel };
  // The same box with Yes, No and Cancel: Yes is the default button, and
  // Escape (or closing the box) answers Cancel.
  virtual Answer recommendOrCancel(std::string_view text) = 0;
  // The file-open dialog; the chosen file's full path, or nothing if cancelled.
  virtual std::optional<std::string> chooseFileToOpen() = 0;
};

}  // namespace kordela
