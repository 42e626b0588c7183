#pragma once

#include <QLabel>

namespace brevlin {

// A line of text that reacts to a click of the left mouse button, with the hand pointer, and
// to Enter or Space when Tab has brought the focus to it (a focus frame then shows).
class StaticText : public QLabel {
  Q_OBJECT

 public:
  explicit StaticText(QWidget* parent = nullptr);

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace brevlin
