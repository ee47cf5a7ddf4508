/*
 * Drives a progress dialog from the reading's own reports. startStep() restarts the delay and
 * hands out update() as a callback; update() makes the dialog once the delay has passed, then
 * refreshes it and runs pending events at limited intervals. Its result tells the reading whether
 * to go on.
 */
#include "widgets/dialogs/read_progress_dialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressDialog>
#include <utility>

namespace kordela {
namespace {

constexpr int kSteps = 1000;  // the bar's resolution: tenths of a per cent

ReadProgressDialog::Clock& installedClock() {
  static ReadProgressDialog::Clock clock;
  return clock;
}

int stepsDone(std::uint64_t done, std::uint64_t total) {
  if (total == 0) return 0;
  if (done >= total) return kSteps;  // a file that grew while read
  // Dividing as doubles keeps the fraction that integer division would drop: 512 of 2048 gives 250
  // steps.
  return static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kSteps);
}

}  // namespace

ReadProgressDialog::ReadProgressDialog(QWidget* parent, QString label)
    : parent_(parent),
      label_(std::move(label)),
      clock_(installedClock() ? installedClock() : Clock(std::chrono::steady_clock::now)),
      start_(clock_()) {}

std::function<bool(std::uint64_t, std::uint64_t)> ReadProgressDialog::startStep() {
  start_ = clock_();
  // The callable holds this object's address, so it must not outlive the object.
  return [this](std::uint64_t done, std::uint64_t total) { return update(done, total); };
}

ReadProgressDialog::~ReadProgressDialog() { delete dialog_; }

// start_ stays as it was, so without a new startStep() the next report could show the dialog again
// at once.
void ReadProgressDialog::close() {
  delete dialog_;
  dialog_ = nullptr;
}

bool ReadProgressDialog::update(std::uint64_t done, std::uint64_t total) {
  const auto now = clock_();
  if (!dialog_) {
    if (now - start_ < kDelay) return true;
    show(done, total);
  } else if (now - lastEvents_ < kEventInterval) {
    return true;
  }
  processEvents(now, done, total);
  // Running events may destroy the dialog, for instance with its parent; the QPointer is then null
  // and the reading is told to stop.
  return dialog_ && !dialog_->wasCanceled();
}

void ReadProgressDialog::show(std::uint64_t done, std::uint64_t total) {
  // The button's text is set here, whatever translation Qt has loaded.
  dialog_ = new QProgressDialog(label_, QStringLiteral("Przerwij"), 0, kSteps, parent_);
  dialog_->setWindowTitle(QGuiApplication::applicationDisplayName());
  dialog_->setWindowModality(Qt::ApplicationModal);
  // Otherwise the dialog would reset itself on reaching the last step.
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  dialog_->setMinimumDuration(0);
  dialog_->setValue(stepsDone(done, total));
  dialog_->show();
}

void ReadProgressDialog::processEvents(std::chrono::steady_clock::time_point now, std::uint64_t done,
                                       std::uint64_t total) {
  lastEvents_ = now;
  dialog_->setValue(stepsDone(done, total));
  QCoreApplication::processEvents();
}

ReadProgressDialog::Clock ReadProgressDialog::setClock(Clock clock) {
  return std::exchange(installedClock(), std::move(clock));
}

}  // namespace kordela
