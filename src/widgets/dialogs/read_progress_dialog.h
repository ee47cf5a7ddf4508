#pragma once

#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>

class QProgressDialog;
class QWidget;

namespace kordela {

// Shows a long reading's progress in a modal dialog with a button that stops
// it. The reading runs on the window's thread and reports after every block;
// nothing is shown before it has run for half a second by the clock, and the
// window's events are processed at most every 30 ms, so that a short reading
// shows nothing and a long one stays fast. The dialog goes when this goes.
class ReadProgressDialog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kDelay{500};
  static constexpr std::chrono::milliseconds kEventInterval{30};

  // The clock starts now; `label` is the dialog's text above the bar.
  ReadProgressDialog(QWidget* parent, QString label);
  ~ReadProgressDialog();
  ReadProgressDialog(const ReadProgressDialog&) = delete;
  ReadProgressDialog& operator=(const ReadProgressDialog&) = delete;

  // The reading's report: `done` bytes of `total` read. False once the user
  // has pressed "Przerwij" (or Escape, or closed the dialog).
  bool update(std::uint64_t done, std::uint64_t total);
  // Takes the dialog away while the user is asked something; the next report
  // shows it again, the half second counted from the start as before.
  void close();
  // update() as a callable for the core's reading.
  std::function<bool(std::uint64_t, std::uint64_t)> reporter() {
    return [this](std::uint64_t done, std::uint64_t total) { return update(done, total); };
  }

  // Tests only: the clock that every dialog made afterwards reads; returns the
  // one in place before. An empty one restores the steady clock.
  static Clock setClock(Clock clock);

 private:
  void show(std::uint64_t done, std::uint64_t total);
  void processEvents(std::chrono::steady_clock::time_point now, std::uint64_t done, std::uint64_t total);

  QWidget* parent_;
  QString label_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastEvents_;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace kordela
