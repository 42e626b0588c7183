#include "bench/startup/shown_text.h"

#include <QAction>
#include <QDataStream>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <optional>

namespace brevlin::bench {

namespace {

constexpr quint32 kMagic = 0x53485754;  // "SHWT"

// The kind and texts of a widget that draws text; nothing for any other widget.
ShownText Shown(TextWidget kind, QStringList texts) {
  ShownText shown;
  shown.kind = kind;
  shown.texts = std::move(texts);
  return shown;
}

std::optional<ShownText> TextOf(const QWidget& widget) {
  ShownText shown;
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    shown.texts = {label->text()};
    shown.wordWrap = label->wordWrap();
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    shown = Shown(TextWidget::LineEdit, {edit->text()});
  } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
    shown = Shown(TextWidget::PlainTextEdit, {memo->toPlainText()});
    shown.verticalScrollBar = memo->verticalScrollBar()->isVisible();
  } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
    shown = Shown(TextWidget::RadioButton, {radio->text()});
    shown.checked = radio->isChecked();
  } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    shown = Shown(TextWidget::PushButton, {button->text()});
  } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    shown = Shown(TextWidget::GroupBox, {group->title()});
  } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
    shown.kind = TextWidget::TabBar;
    for (int tab = 0; tab < tabs->count(); ++tab)
      shown.texts << tabs->tabText(tab);
  } else if (const auto* menus = qobject_cast<const QMenuBar*>(&widget)) {
    shown.kind = TextWidget::MenuBar;
    for (const QAction* menu : menus->actions())
      shown.texts << menu->text();
  } else {
    return std::nullopt;
  }
  return shown;
}

QWidget* PlainWidget(const ShownText& shown, QWidget* parent) {
  const QString first = shown.texts.value(0);
  switch (shown.kind) {
    case TextWidget::Label: {
      auto* label = new QLabel(first, parent);
      label->setWordWrap(shown.wordWrap);
      return label;
    }
    case TextWidget::LineEdit:
      return new QLineEdit(first, parent);
    case TextWidget::PlainTextEdit: {
      auto* memo = new QPlainTextEdit(first, parent);
      memo->setVerticalScrollBarPolicy(shown.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
      return memo;
    }
    case TextWidget::PushButton:
      return new QPushButton(first, parent);
    case TextWidget::RadioButton: {
      auto* radio = new QRadioButton(first, parent);
      radio->setChecked(shown.checked);
      return radio;
    }
    case TextWidget::GroupBox:
      return new QGroupBox(first, parent);
    case TextWidget::TabBar: {
      auto* tabs = new QTabBar(parent);
      for (const QString& text : shown.texts)
        tabs->addTab(text);
      return tabs;
    }
    case TextWidget::MenuBar: {
      auto* menus = new QMenuBar(parent);
      for (const QString& text : shown.texts)
        menus->addMenu(text);
      return menus;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<ShownText> ShownTexts(const QWidget& window) {
  std::vector<ShownText> texts;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible())
      continue;
    std::optional<ShownText> shown = TextOf(*widget);
    if (!shown || shown->texts.join(QString()).isEmpty())
      continue;
    shown->font = widget->font();
    shown->geometry = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    texts.push_back(std::move(*shown));
  }
  return texts;
}

bool WriteShownTexts(const std::vector<ShownText>& texts, QIODevice& device) {
  QDataStream out(&device);
  out << kMagic << static_cast<quint32>(texts.size());
  for (const ShownText& shown : texts) {
    out << static_cast<qint32>(shown.kind) << shown.texts << shown.font << shown.geometry
        << shown.checked << shown.wordWrap << shown.verticalScrollBar;
  }
  return out.status() == QDataStream::Ok;
}

std::vector<ShownText> ReadShownTexts(QIODevice& device) {
  QDataStream in(&device);
  quint32 magic = 0, count = 0;
  in >> magic >> count;
  std::vector<ShownText> texts;
  for (quint32 i = 0; magic == kMagic && i < count && in.status() == QDataStream::Ok; ++i) {
    ShownText shown;
    qint32 kind = 0;
    in >> kind >> shown.texts >> shown.font >> shown.geometry >> shown.checked >> shown.wordWrap >>
        shown.verticalScrollBar;
    if (kind < 0 || kind > static_cast<qint32>(TextWidget::MenuBar))
      break;
    shown.kind = static_cast<TextWidget>(kind);
    texts.push_back(std::move(shown));
  }
  if (magic != kMagic || texts.size() != count || in.status() != QDataStream::Ok)
    return {};
  return texts;
}

void AddPlainWidgets(const std::vector<ShownText>& texts, QWidget& window) {
  for (const ShownText& shown : texts) {
    QWidget* widget = PlainWidget(shown, &window);
    widget->setFont(shown.font);
    widget->setGeometry(shown.geometry);
  }
}

}  // namespace brevlin::bench
