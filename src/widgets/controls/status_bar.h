#pragma once

#include <QLabel>
#include <QPoint>
#include <QVector>
#include <QWidget>

namespace kordela {

// A status bar of fixed-width text panels. A press anywhere on it is
// reported with the position in its own coordinates.
class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(const QVector<int>& panelWidths, QWidget* parent = nullptr);

  void setPanelText(int panel, const QString& text);
  QString panelText(int panel) const;

 signals:
  void mousePressed(QPoint pos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QVector<QLabel*> panels_;
};

}  // namespace kordela
