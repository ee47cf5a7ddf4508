/*
 * Lays out one sunken label per entry of panelWidths and keeps them in that order, so the text
 * accessors find them by index. The bar itself receives the presses and passes them on through
 * mousePressed.
 */
#include "widgets/controls/status_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace kordela {

StatusBar::StatusBar(const QVector<int>& panelWidths, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setSpacing(2);
  for (int width : panelWidths) {
    auto* panel = new QLabel(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(width);
    panel->setTextFormat(Qt::PlainText);
    // Presses on the panels belong to the bar.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(panel);
    panels_.append(panel);
  }
  // Takes the spare width, so the panels stay packed together instead of spreading out.
  layout->addStretch();
}

// The index is zero-based and must name an existing panel.
void StatusBar::setPanelText(int panel, const QString& text) { panels_.at(panel)->setText(text); }

QString StatusBar::panelText(int panel) const { return panels_.at(panel)->text(); }

void StatusBar::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  emit mousePressed(event->position().toPoint());
}

}  // namespace kordela
