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
// it. The reading runs on the window's thread, in steps, and reports after
// every block; nothing is shown before a step has run for half a second by
// the clock, and the window's events are processed at most every 30 ms, so
// that a short reading shows nothing and a long one stays fast. The time the
// user takes over a question between two steps counts for neither. The
// dialog goes when this goes.
class ReadProgressDialog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kDelay{500};
  static constexpr std::chrono::milliseconds kEventInterval{30};

  // `label` is the dialog's text above the bar.
  ReadProgressDialog(QWidget* parent, QString label);
  ~ReadProgressDialog();
  ReadProgressDialog(const ReadProgressDialog&) = delete;
  ReadProgressDialog& operator=(const ReadProgressDialog&) = delete;

  // Starts a reading step: its half second is counted from now. Returns the
  // step's report, update() as a callable for the core's reading.
  std::function<bool(std::uint64_t, std::uint64_t)> startStep();
  // The reading's report: `done` bytes of `total` read. False once the user
  // has pressed "Przerwij" (or Escape, or closed the dialog).
  bool update(std::uint64_t done, std::uint64_t total);
  // Takes the dialog away while the user is asked something; a report of
  // the next step shows it again once that step has run for half a second.
  void close();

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
