#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

// Calls `then` once, on the next turn of the event loop after the widget's
// first paint: by then the painted frame has gone to the window system.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, std::function<void()> then) : then_(std::move(then)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [then = std::exchange(then_, {})] { then(); });
    }
    return false;
  }

 private:
  std::function<void()> then_;
};
