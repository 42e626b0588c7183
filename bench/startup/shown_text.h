#pragma once
// The text a window shows, taken from the window itself, so that a plain Qt window can show the
// same text in the same fonts with the same kinds of widget and nothing else. Its start-up is the
// least any window showing that text pays; the start-up benchmark times it beside Brevlin's.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;
class QWidget;

namespace brevlin::bench {

// The kinds of widget that draw text; a subclass counts as its Qt base.
enum class TextWidget {
  Label,
  LineEdit,
  PlainTextEdit,
  PushButton,
  RadioButton,
  GroupBox,
  TabBar,
  MenuBar
};

struct ShownText {
  TextWidget kind = TextWidget::Label;
  QStringList texts;  // one for most kinds; a tab bar's tabs, a menu bar's menus
  QFont font;
  QRect geometry;                  // in the window's coordinates
  bool checked = false;            // a radio button's state
  bool wordWrap = false;           // a label that breaks its lines
  bool verticalScrollBar = false;  // a text edit that shows one
};

// Every visible widget of the window that draws text, in the window's order of children.
std::vector<ShownText> ShownTexts(const QWidget& window);

// The description as a stream of Qt data; reading fails (an empty list) on anything else.
bool WriteShownTexts(const std::vector<ShownText>& texts, QIODevice& device);
std::vector<ShownText> ReadShownTexts(QIODevice& device);

// Plain Qt widgets of the kinds, texts, fonts and places described, as children of the window.
void AddPlainWidgets(const std::vector<ShownText>& texts, QWidget& window);

}  // namespace brevlin::bench
