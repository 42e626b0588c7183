#include "mainform/cut_sheet_page.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "mainform/painter_canvas.h"

namespace brevlin {

namespace {

constexpr qreal kTitlePoints = 18;
constexpr qreal kHeadingPoints = 14;
constexpr qreal kRowPoints = 13;
constexpr qreal kTurnPoints = 12;
constexpr qreal kLargestDrawing = 190;  // points: about the size of the window's face images
constexpr qreal kSmallestDrawing = 72;
constexpr qreal kDrawingStep = 2;
constexpr qreal kGap = 10;
constexpr qreal kGroupGap = 16;
constexpr qreal kCellPadding = 6;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

const QString kBoardHead = "Board", kHeightHead = "Height", kWidthHead = "Width",
              kFeetHead = "Board feet", kTickHead = "Cut";

std::size_t BoardCount(const CutSheet& sheet) {
  std::size_t n = 0;
  for (const CutSheetFace& face : sheet.faces)
    n += face.boards.size();
  return n;
}

QString FailedFaceText(const CutSheetFace& face) {
  return "This face could not be planned: " + Q(face.error);
}

QString InputErrorText(const CutSheet& sheet) {
  return "These inputs cannot be planned: " + Q(sheet.error);
}

// A log total only goes with planned faces; inputs that cannot be planned have none to add.
bool HasFooter(const CutSheet& sheet) {
  return sheet.HasTally() && sheet.error.empty();
}

QString InputsText(const CutSheet& sheet) {
  // Lines break between items only: no-break spaces inside each.
  auto item = [](const std::string& label, const std::string& value) {
    return QString(Q(label) + ": " + Q(value)).replace(' ', QChar::Nbsp);
  };
  QStringList items;
  for (const CutSheetInput& input : sheet.inputs)
    items << item(input.label, input.value);
  if (sheet.HasTally())
    items << item("Log length", sheet.logLength + " ft");
  return items.join(QStringLiteral("     "));
}

const QString kUnitsNote =
    "Measurements in inches. Heights are blade heights above the bed; tick each cut when made.";

}  // namespace

CutSheetPage::CutSheetPage(const CutSheet& sheet, const QPaintDevice& device)
    : sheet_(sheet),
      dpi_(device.logicalDpiY()),
      page_(0, 0, device.width(), device.height()),
      title_(Font(kTitlePoints, true)),
      heading_(Font(kHeadingPoints, true)),
      text_(Font(kMinPointSize)),
      tableHead_(Font(kMinPointSize, true)),
      row_(Font(kRowPoints)),
      turn_(Font(kTurnPoints, false, true)),
      total_(Font(kRowPoints, true)) {
  // Metrics come from the device itself, so the layout holds at its resolution.
  for (QFont* font : {&title_, &heading_, &text_, &tableHead_, &row_, &turn_, &total_})
    *font = QFont(*font, &device);
  MeasureColumns();
  for (qreal size = kLargestDrawing; size >= kSmallestDrawing; size -= kDrawingStep) {
    if (Fits(Pt(size)))
      return;
  }
  throw Error("The cut sheet does not fit on one page: " + std::to_string(BoardCount(sheet)) +
              " boards are too many to list at a readable size");
}

QFont CutSheetPage::Font(qreal points, bool bold, bool italic) const {
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

qreal CutSheetPage::LineHeight(const QFont& font) const {
  return QFontMetricsF(font).height();
}

qreal CutSheetPage::TextWidth(const QFont& font, const QString& text) const {
  return QFontMetricsF(font).horizontalAdvance(text);
}

qreal CutSheetPage::WrappedHeight(const QFont& font, const QString& text, qreal width) const {
  return QFontMetricsF(font)
      .boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text)
      .height();
}

void CutSheetPage::MeasureColumns() {
  auto widest = [this](const QString& head, auto textOf) {
    qreal w = TextWidth(tableHead_, head);
    for (const CutSheetFace& face : sheet_.faces)
      for (const CutSheetBoard& board : face.boards)
        w = std::max(w, TextWidth(row_, textOf(board)));
    return w + 2 * Pt(kCellPadding);
  };
  columns_.board =
      widest(kBoardHead, [](const CutSheetBoard& b) { return QString::number(b.number); });
  columns_.height = widest(kHeightHead, [](const CutSheetBoard& b) { return Q(b.height); });
  columns_.width = widest(kWidthHead, [](const CutSheetBoard& b) { return Q(b.width); });
  if (sheet_.HasTally())
    columns_.feet = widest(kFeetHead, [this](const CutSheetBoard& b) {
      return b.boardFeet ? Q(sheet_.BoardFeetText(*b.boardFeet)) : QString();
    });
  columns_.tick = TextWidth(tableHead_, kTickHead) + 2 * Pt(kCellPadding);
}

qreal CutSheetPage::HeaderHeight() const {
  const qreal width = page_.width();
  qreal h = LineHeight(title_) + Pt(4) + WrappedHeight(text_, InputsText(sheet_), width) +
            WrappedHeight(text_, kUnitsNote, width) + Pt(kGap);
  if (!sheet_.error.empty())
    h += Pt(kGap) + WrappedHeight(heading_, InputErrorText(sheet_), width);
  return h;
}

qreal CutSheetPage::FooterHeight() const {
  return HasFooter(sheet_) ? Pt(kGap) + LineHeight(heading_) : 0;
}

qreal CutSheetPage::TurnHeight() const {
  return LineHeight(turn_) * 1.8;
}

qreal CutSheetPage::RowHeight() const {
  return LineHeight(row_) * 1.3;
}

qreal CutSheetPage::TableHeight(const CutSheetFace& face, int groups) const {
  qreal h = LineHeight(heading_) + Pt(4);
  if (face.boards.empty())
    return h + RowHeight();
  const std::size_t perGroup = (face.boards.size() + groups - 1) / groups;
  h += LineHeight(tableHead_) * 1.3 + perGroup * RowHeight();
  if (face.boardFeet)
    h += Pt(4) + LineHeight(total_);
  return h;
}

qreal CutSheetPage::FaceHeight(const CutSheetFace& face, qreal drawing, int groups) const {
  if (face.Failed())
    return LineHeight(heading_) + Pt(4) + WrappedHeight(row_, FailedFaceText(face), page_.width());
  return std::max(drawing, TableHeight(face, groups));
}

int CutSheetPage::GroupsThatFit(qreal drawing) const {
  const qreal room = page_.width() - drawing - Pt(kGap);
  return static_cast<int>(std::floor((room + Pt(kGroupGap)) / (columns_.Total() + Pt(kGroupGap))));
}

int CutSheetPage::GroupsFor(const CutSheetFace& face, qreal drawing, int maxGroups) const {
  for (int groups = 1; groups < maxGroups; ++groups) {
    if (TableHeight(face, groups) <= drawing)
      return groups;
  }
  return maxGroups;
}

bool CutSheetPage::Fits(qreal drawing) {
  const int maxGroups = GroupsThatFit(drawing);
  if (maxGroups < 1)
    return false;
  qreal height = HeaderHeight() + FooterHeight();
  std::vector<int> groups;
  for (std::size_t i = 0; i < sheet_.faces.size(); ++i) {
    const CutSheetFace& face = sheet_.faces[i];
    groups.push_back(GroupsFor(face, drawing, maxGroups));
    height += FaceHeight(face, drawing, groups.back());
    if (i > 0)
      height += TurnHeight();
  }
  if (height > page_.height())
    return false;
  drawing_ = drawing;
  groups_ = std::move(groups);
  return true;
}

void CutSheetPage::Paint(QPainter& p) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  qreal y = PaintHeader(p);
  for (std::size_t i = 0; i < sheet_.faces.size(); ++i) {
    if (i > 0)
      y = PaintTurn(p, y);
    y = PaintFace(p, sheet_.faces[i], groups_[i], y);
  }
  PaintFooter(p, y);
  p.restore();
}

qreal CutSheetPage::PaintHeader(QPainter& p) const {
  const qreal width = page_.width();
  qreal y = 0;
  p.setFont(title_);
  QString title = "Cut sheet";
  if (!sheet_.caseName.empty())
    title += "  \u2013  Case: " + Q(sheet_.caseName);
  title = QFontMetricsF(title_).elidedText(title, Qt::ElideRight, width);
  p.drawText(QRectF(0, y, width, LineHeight(title_)), Qt::AlignLeft | Qt::AlignVCenter, title);
  y += LineHeight(title_) + Pt(4);
  p.setFont(text_);
  for (const QString& text : {InputsText(sheet_), kUnitsNote}) {
    const qreal h = WrappedHeight(text_, text, width);
    p.drawText(QRectF(0, y, width, h), Qt::TextWordWrap | Qt::AlignLeft, text);
    y += h;
  }
  if (!sheet_.error.empty()) {
    const QString text = InputErrorText(sheet_);
    const qreal h = WrappedHeight(heading_, text, width);
    p.setFont(heading_);
    p.drawText(QRectF(0, y + Pt(kGap), width, h), Qt::TextWordWrap | Qt::AlignLeft, text);
    y += Pt(kGap) + h;
  }
  return y + Pt(kGap);
}

qreal CutSheetPage::PaintFace(QPainter& p, const CutSheetFace& face, int groups, qreal top) const {
  const QString heading = "Face " + QString::number(face.face);
  if (face.Failed()) {
    p.setFont(heading_);
    p.drawText(QRectF(0, top, page_.width(), LineHeight(heading_)), Qt::AlignLeft, heading);
    const qreal y = top + LineHeight(heading_) + Pt(4);
    p.setFont(row_);
    p.drawText(QRectF(0, y, page_.width(), page_.height() - y), Qt::TextWordWrap | Qt::AlignLeft,
               FailedFaceText(face));
    return top + FaceHeight(face, drawing_, groups);
  }
  {
    PainterCanvas canvas(p, QRectF(0, top, drawing_, drawing_), face.drawing.Width(),
                         face.drawing.Height());
    face.drawing.Replay(canvas);
  }
  const qreal x = drawing_ + Pt(kGap);
  p.setFont(heading_);
  p.drawText(QRectF(x, top, page_.width() - x, LineHeight(heading_)), Qt::AlignLeft, heading);
  const qreal y = top + LineHeight(heading_) + Pt(4);
  if (face.boards.empty()) {
    p.setFont(row_);
    p.drawText(QRectF(x, y, page_.width() - x, RowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
               "No boards on this face");
  } else {
    PaintTable(p, face, groups, QPointF(x, y));
  }
  return top + FaceHeight(face, drawing_, groups);
}

void CutSheetPage::PaintTable(QPainter& p, const CutSheetFace& face, int groups,
                              QPointF topLeft) const {
  const qreal headH = LineHeight(tableHead_) * 1.3, rowH = RowHeight(), pad = Pt(kCellPadding);
  const std::size_t perGroup = (face.boards.size() + groups - 1) / groups;
  const qreal groupW = columns_.Total();
  auto cell = [&](qreal x, qreal y, qreal w, qreal h, const QString& text) {
    p.drawText(QRectF(x + pad, y, w - 2 * pad, h), Qt::AlignRight | Qt::AlignVCenter, text);
  };
  for (int g = 0; g < groups; ++g) {
    const qreal gx = topLeft.x() + g * (groupW + Pt(kGroupGap));
    qreal x = gx, y = topLeft.y();
    p.setFont(tableHead_);
    cell(x, y, columns_.board, headH, kBoardHead);
    cell(x += columns_.board, y, columns_.height, headH, kHeightHead);
    cell(x += columns_.height, y, columns_.width, headH, kWidthHead);
    if (sheet_.HasTally())
      cell(x += columns_.width, y, columns_.feet, headH, kFeetHead);
    else
      x += columns_.width;
    cell(x += columns_.feet, y, columns_.tick, headH, kTickHead);
    p.setPen(QPen(Qt::black, Pt(0.75)));
    p.drawLine(QPointF(gx, y + headH), QPointF(gx + groupW, y + headH));
    y += headH;
    p.setFont(row_);
    const std::size_t first = g * perGroup;
    const std::size_t last = std::min(face.boards.size(), first + perGroup);
    for (std::size_t i = first; i < last; ++i, y += rowH) {
      const CutSheetBoard& b = face.boards[i];
      x = gx;
      cell(x, y, columns_.board, rowH, QString::number(b.number));
      cell(x += columns_.board, y, columns_.height, rowH, Q(b.height));
      cell(x += columns_.height, y, columns_.width, rowH, Q(b.width));
      x += columns_.width;
      if (b.boardFeet)
        cell(x, y, columns_.feet, rowH, Q(sheet_.BoardFeetText(*b.boardFeet)));
      const qreal box = LineHeight(row_) * 0.75;
      p.setBrush(Qt::NoBrush);
      p.drawRect(
          QRectF(x + columns_.feet + columns_.tick - pad - box, y + (rowH - box) / 2, box, box));
    }
  }
  if (face.boardFeet) {
    const qreal y = topLeft.y() + headH + perGroup * rowH + Pt(4);
    p.setFont(total_);
    p.drawText(QRectF(topLeft.x() + pad, y, page_.width() - topLeft.x(), LineHeight(total_)),
               Qt::AlignLeft | Qt::AlignVCenter,
               "Face total: " + Q(sheet_.BoardFeetText(*face.boardFeet)) + " board feet");
  }
}

qreal CutSheetPage::PaintTurn(QPainter& p, qreal top) const {
  const qreal h = TurnHeight();
  p.setFont(turn_);
  const QString text = Q(kTurnText);
  p.drawText(QRectF(0, top, page_.width(), h), Qt::AlignLeft | Qt::AlignVCenter, text);
  const qreal lineX = TextWidth(turn_, text) + Pt(kGap);
  p.setPen(QPen(Qt::gray, Pt(0.75), Qt::DashLine));
  p.drawLine(QPointF(lineX, top + h / 2), QPointF(page_.width(), top + h / 2));
  p.setPen(QPen(Qt::black));
  return top + h;
}

void CutSheetPage::PaintFooter(QPainter& p, qreal top) const {
  if (!HasFooter(sheet_))
    return;
  const QString text = sheet_.boardFeet
                           ? "Log total: " + Q(sheet_.BoardFeetText(*sheet_.boardFeet)) +
                                 " board feet at " + Q(sheet_.logLength) + " ft"
                           : QString("No log total: a face could not be planned");
  p.setFont(heading_);
  p.drawText(QRectF(0, top + Pt(kGap), page_.width(), LineHeight(heading_)),
             Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace brevlin
