#pragma once

#include <QObject>
#include <QVector>

class QWidget;

namespace kordela {

// Keeps chosen children of a widget at the distance from its right edge
// that they have in a layout stored for a given width.
class RightAnchors : public QObject {
  Q_OBJECT

 public:
  RightAnchors(QWidget* parent, int storedWidth);
  void anchor(QWidget* child);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Anchored {
    QWidget* child;
    int distance;
  };
  QWidget* parent_;
  int storedWidth_;
  QVector<Anchored> anchored_;
};

}  // namespace kordela
