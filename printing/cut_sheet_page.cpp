#include "printing/cut_sheet_page.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "mainform/canvas/draw_op.h"
#include "mainform/painting/painter_canvas.h"
#include "sawlog/prices/value_table.h"
#include "sawlog/sizes/sold_lines.h"
#include "sawlog/yield/metric_yield_table.h"
#include "sawlog/yield/yield_table.h"

namespace brevlin {

namespace {

constexpr qreal kTitlePoints = 18;
constexpr qreal kHeadingPoints = 14;
constexpr qreal kRowPoints = 12;
constexpr qreal kTurnPoints = 12;
constexpr qreal kLargestDrawing = 190;  // points: about the size of the window's face images
constexpr qreal kSmallestDrawing = 72;
constexpr qreal kDrawingStep = 2;
constexpr qreal kGap = 10;
constexpr qreal kGroupGap = 16;
constexpr qreal kCellPadding = 5;
constexpr std::size_t kFewestRowsToSplit = 3;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

const QString kBoardHead = "Board", kHeightHead = "Height", kWidthHead = "Width", kTickHead = "Cut";

// The head of the boards' volume column.
QString VolumeHead(const CutSheet& sheet) {
  return sheet.format.LengthUnits == Units::Millimetres ? "m3" : "Bd ft";
}

QFont Font(qreal points, bool bold = false, bool italic = false) {
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// An error, and its likely cause after it where the sheet has one.
QString WithCause(const std::string& error, const std::string& cause) {
  return cause.empty() ? Q(error) : Q(error) + ". " + Q(cause);
}

QString FailedFaceText(const CutSheetFace& face) {
  return "This face could not be planned: " + WithCause(face.error, face.cause);
}

QString InputErrorText(const CutSheet& sheet) {
  return "These inputs cannot be planned: " + WithCause(sheet.error, sheet.cause);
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
    items << item("Log length", sheet.logLengthText);
  return items.join(QStringLiteral("     "));
}

// The value at the sawyer's prices, when the sheet has them: the faces' boards on one line, the
// log's sums on the next (each short enough for a page's width), then why a value is missing.
QStringList ValueLines(const CutSheet& sheet) {
  if (!sheet.value)
    return {};
  const std::vector<YieldRow> rows = ValueRows(*sheet.value, sheet.format.DecimalSeparator);
  const std::size_t faces = sheet.value->Faces.size();
  auto joined = [&rows](std::size_t first, std::size_t last) {
    QStringList items;
    for (std::size_t i = first; i < last; ++i)
      items << QString(Q(rows[i].Label) + " " + Q(rows[i].Value)).replace(' ', QChar::Nbsp);
    return items.join(QStringLiteral("     "));
  };
  QStringList lines;
  if (faces > 0)
    lines << "Value of the boards: " + joined(0, faces);
  lines << "Value: " + joined(faces, rows.size());
  if (!sheet.value->Missing.empty())
    lines << Q(sheet.value->Missing);
  return lines;
}

// In millimetres: the cant and the total with it in cubic metres.
QStringList MetricYieldLines(const CutSheet& sheet, const MetricYield& yield) {
  QStringList lines;
  if (yield.Cant)
    lines << "Cant " + Q(FormatMeasure(yield.Cant->Width, sheet.format)) + " x " +
                 Q(FormatMeasure(yield.Cant->Height, sheet.format)) + ": " +
                 Q(FixedText(yield.Cant->CubicMetres, 3, sheet.format.DecimalSeparator)) + " m3";
  if (yield.Whole())
    lines << "Total with the cant: " +
                 Q(FixedText(yield.WithCantCubicMetres, 3, sheet.format.DecimalSeparator)) + " m3";
  return lines;
}

// The boards as sold and dried, as the tool's yield gives them.
QStringList SoldSheetLines(const CutSheet& sheet) {
  QStringList lines;
  if (sheet.sold)
    for (const std::string& line : SoldLines(*sheet.sold, sheet.format.DecimalSeparator))
      lines << Q(line);
  return lines;
}

// The lines under the log total, before the rules' table: the cant and the total with it, or why
// the sheet gives no scale.
QStringList YieldLines(const CutSheet& sheet) {
  if (sheet.metricYield)
    return MetricYieldLines(sheet, *sheet.metricYield);
  if (!sheet.yield)
    return sheet.noScale.empty() ? QStringList() : QStringList{"No log scale: " + Q(sheet.noScale)};
  const LogYield& yield = *sheet.yield;
  QStringList lines;
  if (yield.Cant)
    lines << "Cant " + Q(FormatMeasure(yield.Cant->Width, sheet.format)) + " x " +
                 Q(FormatMeasure(yield.Cant->Height, sheet.format)) + ": " +
                 Q(sheet.BoardFeetText(yield.Cant->BoardFeet)) + " board feet";
  if (yield.Whole())
    lines << "Total with the cant: " + Q(sheet.BoardFeetText(yield.WithCantBoardFeet)) +
                 " board feet";
  if (yield.Volume)
    for (const YieldRow& row : TallyRows(yield, sheet.format.DecimalSeparator))
      if (row.Label == kLogVolumeLabel || row.Label == kRecoveryLabel)
        lines << Q(row.Label) + ": " + Q(row.Value);
  return lines + ValueLines(sheet);
}

// The scale table's heads and rows: the log rules in inches, the metric scales in millimetres;
// no rows without a yield.
struct ScaleTable {
  QString rule, scale, overrun;
  std::vector<ScaleRow> rows;
};

ScaleTable ScaleTableOf(const CutSheet& sheet) {
  const char separator = sheet.format.DecimalSeparator;
  if (sheet.metricYield)
    return {"Scale", "Volume", "Recovery", MetricScaleRows(*sheet.metricYield, separator)};
  return {"Log rule", "Scale (bd ft)", "Overrun",
          sheet.yield ? ScaleRows(*sheet.yield, separator) : std::vector<ScaleRow>()};
}

// A tapered log's heights are read with its small end raised. The sheet's measurements are in
// the units of its format.
QString UnitsNote(const CutSheet& sheet) {
  const Units units = sheet.format.LengthUnits;
  const QString measurements = QString("Measurements in ") + SectionUnitWord(units) + ". ";
  if (!sheet.raise)
    return measurements + "Heights are blade heights above the bed; tick each cut when made.";
  return measurements + "Raise the small end " + Q(FormatMeasure(*sheet.raise, sheet.format)) +
         " " + QuantityLabel(units, Quantity::Section) +
         ", and again after each turn, so that the pith is level. Heights are blade heights "
         "above the bed, the raise included; tick each cut when made.";
}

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
  // The largest drawings on the fewest pages.
  qreal best = 0;
  int fewest = 0;
  for (qreal size = kLargestDrawing; size >= kSmallestDrawing; size -= kDrawingStep) {
    if (Layout(Pt(size)) && (fewest == 0 || pages_ < fewest)) {
      best = size;
      fewest = pages_;
    }
  }
  if (fewest == 0)
    throw Error("The page is too small for the cut sheet");
  Layout(Pt(best));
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
    columns_.feet = widest(VolumeHead(sheet_), [this](const CutSheetBoard& b) {
      return b.boardFeet ? Q(sheet_.VolumeText(*b.boardFeet)) : QString();
    });
  columns_.tick = TextWidth(tableHead_, kTickHead) + 2 * Pt(kCellPadding);
}

qreal CutSheetPage::HeaderHeight() const {
  const qreal width = page_.width();
  qreal h = LineHeight(title_) + Pt(4) + WrappedHeight(text_, InputsText(sheet_), width) +
            WrappedHeight(text_, UnitsNote(sheet_), width) + Pt(kGap);
  if (!sheet_.note.empty())
    h += WrappedHeight(heading_, Q(sheet_.note), width) + Pt(4);
  if (!sheet_.error.empty())
    h += Pt(kGap) + WrappedHeight(heading_, InputErrorText(sheet_), width);
  return h;
}

QStringList CutSheetPage::FooterRows(const QString& line) const {
  // Broken between items only, as many to a row as fit: a rule's name such as "International
  // 1/8-inch" stays whole, where a word wrap would break it at its hyphen.
  const QString between = QStringLiteral("     ");
  QStringList rows;
  for (const QString& item : line.split(between)) {
    if (!rows.isEmpty() && TextWidth(row_, rows.back() + between + item) <= page_.width())
      rows.back() += between + item;
    else
      rows << item;
  }
  return rows;
}

qreal CutSheetPage::FooterLineHeight(const QString& line) const {
  return FooterRows(line).size() * RowHeight();
}

qreal CutSheetPage::FooterHeight() const {
  qreal h = Pt(kGap) + LineHeight(heading_);
  for (const QString& line : YieldLines(sheet_))
    h += FooterLineHeight(line);
  if (const ScaleTable table = ScaleTableOf(sheet_); !table.rows.empty())
    h += Pt(4) + TableHeadHeight() + table.rows.size() * RowHeight();
  return h;
}
qreal CutSheetPage::TurnHeight() const {
  return LineHeight(turn_) * 1.8;
}
qreal CutSheetPage::HeadingHeight() const {
  return LineHeight(heading_) + Pt(4);
}
qreal CutSheetPage::RowHeight() const {
  return LineHeight(row_) * 1.2;
}
qreal CutSheetPage::TableHeadHeight() const {
  return LineHeight(tableHead_) * 1.3;
}
qreal CutSheetPage::TotalHeight() const {
  return Pt(4) + LineHeight(total_);
}

qreal CutSheetPage::TableHeight(std::size_t rows, int groups, bool withTotal) const {
  const std::size_t perGroup = (rows + groups - 1) / groups;
  return TableHeadHeight() + perGroup * RowHeight() + (withTotal ? TotalHeight() : 0);
}

qreal CutSheetPage::PieceHeight(const Piece& piece) const {
  switch (piece.kind) {
    case Kind::Header:
      return HeaderHeight();
    case Kind::Turn:
      return TurnHeight();
    case Kind::Footer:
      return FooterHeight();
    case Kind::Sold:
      return static_cast<qreal>(piece.last - piece.first) * RowHeight();
    case Kind::Side:
      // Across the page, to the picture's own scale.
      return page_.width() * piece.face->sideView.Height() / piece.face->sideView.Width() +
             Pt(kGap);
    case Kind::Face:
      break;
  }
  const CutSheetFace& face = *piece.face;
  if (face.Failed())
    return HeadingHeight() + WrappedHeight(row_, FailedFaceText(face), page_.width());
  if (face.boards.empty())
    return std::max(drawing_, HeadingHeight() + RowHeight());
  const bool withTotal = piece.last == face.boards.size() && face.boardFeet.has_value();
  const qreal table =
      HeadingHeight() + TableHeight(piece.last - piece.first, piece.groups, withTotal);
  return piece.continued ? table : std::max(drawing_, table);
}

int CutSheetPage::GroupsBeside(qreal drawing) const {
  const qreal room = page_.width() - drawing - Pt(kGap);
  return static_cast<int>(std::floor((room + Pt(kGroupGap)) / (columns_.Total() + Pt(kGroupGap))));
}

int CutSheetPage::GroupsAcross() const {
  return std::max(1, GroupsBeside(-Pt(kGap)));
}

int CutSheetPage::GroupsFor(std::size_t rows, bool withTotal, int maxGroups) const {
  for (int groups = 1; groups < maxGroups; ++groups) {
    if (HeadingHeight() + TableHeight(rows, groups, withTotal) <= drawing_)
      return groups;
  }
  return maxGroups;
}

bool CutSheetPage::Layout(qreal drawing) {
  drawing_ = drawing;
  pieces_.clear();
  if (GroupsBeside(drawing) < 1 || HeaderHeight() + drawing > page_.height())
    return false;
  int page = 0;
  qreal y = 0;
  Place({Kind::Header, 0, 0}, page, y);
  for (std::size_t i = 0; i < sheet_.faces.size(); ++i) {
    if (i > 0)
      Place({Kind::Turn, 0, 0}, page, y);
    PlaceFace(sheet_.faces[i], page, y);
    if (sheet_.faces[i].sideView.Width() > 0)
      Place({Kind::Side, 0, 0, &sheet_.faces[i]}, page, y);
  }
  if (HasFooter(sheet_))
    Place({Kind::Footer, 0, 0}, page, y);
  PlaceSold(page, y);
  pages_ = page + 1;
  return true;
}

void CutSheetPage::PlaceFace(const CutSheetFace& face, int& page, qreal& y) {
  const std::size_t n = face.boards.size();
  if (face.Failed() || n == 0) {
    Place({Kind::Face, 0, 0, &face}, page, y);
    return;
  }
  const bool withTotal = face.boardFeet.has_value();
  for (std::size_t first = 0; first < n;) {
    const bool continued = first > 0;
    const int maxGroups = continued ? GroupsAcross() : GroupsBeside(drawing_);
    const std::size_t rest = n - first;
    const Piece whole{Kind::Face, 0, 0, &face, first, n, GroupsFor(rest, withTotal, maxGroups),
                      continued};
    const qreal room = page_.height() - y;
    if (PieceHeight(whole) <= room) {
      Place(whole, page, y);
      return;
    }
    // As many rows as this page holds; the face's total goes with its last row.
    std::size_t fit = 0;
    if (continued || room >= drawing_) {
      const qreal perGroup = std::floor((room - HeadingHeight() - TableHeadHeight()) / RowHeight());
      fit = perGroup > 0 ? static_cast<std::size_t>(perGroup) * maxGroups : 0;
    }
    fit = std::min(fit, rest - 1);
    if (fit < std::min(rest, kFewestRowsToSplit)) {
      if (y == 0)
        throw Error("The page is too small for the cut sheet");
      NewPage(page, y);
      continue;
    }
    Place({Kind::Face, 0, 0, &face, first, first + fit, maxGroups, continued}, page, y);
    first += fit;
    NewPage(page, y);
  }
}

void CutSheetPage::Place(Piece piece, int& page, qreal& y) {
  const qreal h = PieceHeight(piece);
  if (y > 0 && y + h > page_.height())
    NewPage(page, y);
  piece.page = page;
  piece.top = y;
  pieces_.push_back(piece);
  y += h;
}

void CutSheetPage::PlaceSold(int& page, qreal& y) {
  const std::size_t lines = static_cast<std::size_t>(SoldSheetLines(sheet_).size());
  if (lines == 0)
    return;
  y += Pt(kGap);
  for (std::size_t first = 0; first < lines;) {
    const auto fit = static_cast<std::size_t>(std::max(0.0, (page_.height() - y) / RowHeight()));
    if (fit == 0) {
      if (y == 0)
        throw Error("The page is too small for the cut sheet");
      NewPage(page, y);
      continue;
    }
    Piece piece{Kind::Sold, page, y};
    piece.first = first;
    piece.last = std::min(lines, first + fit);
    y += PieceHeight(piece);
    first = piece.last;
    pieces_.push_back(piece);
  }
}

void CutSheetPage::NewPage(int& page, qreal& y) const {
  if (++page >= kMaxPages)
    throw Error("The cut sheet would take more than " + std::to_string(kMaxPages) + " pages");
  y = 0;
}

void CutSheetPage::Paint(QPainter& p, int page) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const Piece& piece : pieces_) {
    if (piece.page != page)
      continue;
    switch (piece.kind) {
      case Kind::Header:
        PaintHeader(p, piece.top);
        break;
      case Kind::Face:
        PaintFace(p, piece);
        break;
      case Kind::Side:
        PaintSide(p, piece);
        break;
      case Kind::Turn:
        PaintTurn(p, piece.top);
        break;
      case Kind::Footer:
        PaintFooter(p, piece.top);
        break;
      case Kind::Sold:
        PaintSold(p, piece);
        break;
    }
  }
  p.restore();
}

void CutSheetPage::PaintHeader(QPainter& p, qreal top) const {
  const qreal width = page_.width();
  qreal y = top;
  p.setFont(title_);
  QString title = "Cut sheet";
  if (!sheet_.caseName.empty())
    title += "  \u2013  " + Q(sheet_.nameKind) + ": " + Q(sheet_.caseName);
  title = QFontMetricsF(title_).elidedText(title, Qt::ElideRight, width);
  p.drawText(QRectF(0, y, width, LineHeight(title_)), Qt::AlignLeft | Qt::AlignVCenter, title);
  y += LineHeight(title_) + Pt(4);
  if (!sheet_.note.empty()) {
    const QString note = Q(sheet_.note);
    const qreal h = WrappedHeight(heading_, note, width);
    p.setFont(heading_);
    p.drawText(QRectF(0, y, width, h), Qt::TextWordWrap | Qt::AlignLeft, note);
    y += h + Pt(4);
  }
  p.setFont(text_);
  for (const QString& text : {InputsText(sheet_), UnitsNote(sheet_)}) {
    const qreal h = WrappedHeight(text_, text, width);
    p.drawText(QRectF(0, y, width, h), Qt::TextWordWrap | Qt::AlignLeft, text);
    y += h;
  }
  if (!sheet_.error.empty()) {
    const QString text = InputErrorText(sheet_);
    p.setFont(heading_);
    p.drawText(QRectF(0, y + Pt(kGap), width, WrappedHeight(heading_, text, width)),
               Qt::TextWordWrap | Qt::AlignLeft, text);
  }
}

void CutSheetPage::PaintFace(QPainter& p, const Piece& piece) const {
  const CutSheetFace& face = *piece.face;
  QString heading = "Face " + QString::number(face.face);
  if (piece.continued)
    heading += ", continued";
  const bool drawn = !face.Failed() && !piece.continued;
  if (drawn) {
    PainterCanvas canvas(p, QRectF(0, piece.top, drawing_, drawing_), face.drawing.Width(),
                         face.drawing.Height());
    Replay(face.drawing.Ops(), canvas);
  }
  const qreal x = drawn ? drawing_ + Pt(kGap) : 0;
  const qreal width = page_.width() - x;
  p.setFont(heading_);
  p.drawText(QRectF(x, piece.top, width, LineHeight(heading_)), Qt::AlignLeft, heading);
  const qreal y = piece.top + HeadingHeight();
  p.setFont(row_);
  if (face.Failed()) {
    p.drawText(QRectF(x, y, width, page_.height() - y), Qt::TextWordWrap | Qt::AlignLeft,
               FailedFaceText(face));
  } else if (face.boards.empty()) {
    p.drawText(QRectF(x, y, width, RowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
               "No boards on this face");
  } else {
    PaintTable(p, piece, QPointF(x, y));
  }
}

void CutSheetPage::PaintSide(QPainter& p, const Piece& piece) const {
  const RecordingCanvas& side = piece.face->sideView;
  const qreal height = PieceHeight(piece) - Pt(kGap);
  PainterCanvas canvas(p, QRectF(0, piece.top + Pt(kGap), page_.width(), height), side.Width(),
                       side.Height());
  Replay(side.Ops(), canvas);
}

void CutSheetPage::PaintTable(QPainter& p, const Piece& piece, QPointF topLeft) const {
  const CutSheetFace& face = *piece.face;
  const qreal headH = TableHeadHeight(), rowH = RowHeight(), pad = Pt(kCellPadding);
  const std::size_t rows = piece.last - piece.first;
  const std::size_t perGroup = (rows + piece.groups - 1) / piece.groups;
  const qreal groupW = columns_.Total();
  auto cell = [&](qreal x, qreal y, qreal w, qreal h, const QString& text) {
    p.drawText(QRectF(x + pad, y, w - 2 * pad, h), Qt::AlignRight | Qt::AlignVCenter, text);
  };
  for (int g = 0; g < piece.groups; ++g) {
    const qreal gx = topLeft.x() + g * (groupW + Pt(kGroupGap));
    qreal x = gx, y = topLeft.y();
    p.setFont(tableHead_);
    cell(x, y, columns_.board, headH, kBoardHead);
    cell(x += columns_.board, y, columns_.height, headH, kHeightHead);
    cell(x += columns_.height, y, columns_.width, headH, kWidthHead);
    x += columns_.width;
    if (sheet_.HasTally())
      cell(x, y, columns_.feet, headH, VolumeHead(sheet_));
    cell(x += columns_.feet, y, columns_.tick, headH, kTickHead);
    p.setPen(QPen(Qt::black, Pt(0.75)));
    p.drawLine(QPointF(gx, y + headH), QPointF(gx + groupW, y + headH));
    y += headH;
    p.setFont(row_);
    const std::size_t first = piece.first + g * perGroup;
    const std::size_t last = std::min(piece.last, first + perGroup);
    for (std::size_t i = first; i < last; ++i, y += rowH) {
      const CutSheetBoard& b = face.boards[i];
      x = gx;
      cell(x, y, columns_.board, rowH, QString::number(b.number));
      cell(x += columns_.board, y, columns_.height, rowH, Q(b.height));
      cell(x += columns_.height, y, columns_.width, rowH, Q(b.width));
      x += columns_.width;
      if (b.boardFeet)
        cell(x, y, columns_.feet, rowH, Q(sheet_.VolumeText(*b.boardFeet)));
      const qreal box = LineHeight(row_) * 0.75;
      p.setBrush(Qt::NoBrush);
      p.drawRect(
          QRectF(x + columns_.feet + columns_.tick - pad - box, y + (rowH - box) / 2, box, box));
    }
  }
  if (piece.last == face.boards.size() && face.boardFeet) {
    const qreal y = topLeft.y() + headH + perGroup * rowH + Pt(4);
    p.setFont(total_);
    p.drawText(QRectF(topLeft.x() + pad, y, page_.width() - topLeft.x(), LineHeight(total_)),
               Qt::AlignLeft | Qt::AlignVCenter,
               "Face total: " + Q(sheet_.VolumeText(*face.boardFeet)) + " " + sheet_.VolumeWords());
  }
}

void CutSheetPage::PaintTurn(QPainter& p, qreal top) const {
  const qreal h = TurnHeight();
  p.setFont(turn_);
  const QString text = Q(kTurnText);
  p.drawText(QRectF(0, top, page_.width(), h), Qt::AlignLeft | Qt::AlignVCenter, text);
  const qreal lineX = TextWidth(turn_, text) + Pt(kGap);
  p.setPen(QPen(Qt::gray, Pt(0.75), Qt::DashLine));
  p.drawLine(QPointF(lineX, top + h / 2), QPointF(page_.width(), top + h / 2));
  p.setPen(QPen(Qt::black));
}

void CutSheetPage::PaintFooter(QPainter& p, qreal top) const {
  const QString text = sheet_.boardFeet
                           ? "Log total: " + Q(sheet_.VolumeText(*sheet_.boardFeet)) + " " +
                                 sheet_.VolumeWords() + " at " + Q(sheet_.logLengthText)
                           : QString("No log total: a face could not be planned");
  p.setFont(heading_);
  p.drawText(QRectF(0, top + Pt(kGap), page_.width(), LineHeight(heading_)),
             Qt::AlignLeft | Qt::AlignVCenter, text);
  qreal y = top + Pt(kGap) + LineHeight(heading_);
  p.setFont(row_);
  // A long line (the value's, with a long rule name and large sums) goes on as many rows as it
  // needs.
  for (const QString& line : YieldLines(sheet_))
    for (const QString& row : FooterRows(line)) {
      p.drawText(QRectF(0, y, page_.width(), RowHeight()), Qt::AlignLeft | Qt::AlignVCenter, row);
      y += RowHeight();
    }
  if (!ScaleTableOf(sheet_).rows.empty())
    PaintScaleTable(p, y + Pt(4));
}

void CutSheetPage::PaintSold(QPainter& p, const Piece& piece) const {
  const QStringList lines = SoldSheetLines(sheet_);
  p.setFont(row_);
  qreal y = piece.top;
  for (std::size_t i = piece.first; i < piece.last; ++i) {
    p.drawText(QRectF(0, y, page_.width(), RowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
               lines[static_cast<qsizetype>(i)]);
    y += RowHeight();
  }
}

// Each rule's scale and the overrun of the total with the cant against it (in millimetres each
// metric scale and the recovery against it).
void CutSheetPage::PaintScaleTable(QPainter& p, qreal top) const {
  const ScaleTable table = ScaleTableOf(sheet_);
  const std::vector<ScaleRow>& rows = table.rows;
  const QString &kRuleHead = table.rule, &kScaleHead = table.scale, &kOverrunHead = table.overrun;
  const qreal pad = Pt(kCellPadding), headH = TableHeadHeight(), rowH = RowHeight();
  auto widest = [&](const QString& head, auto textOf) {
    qreal w = TextWidth(tableHead_, head);
    for (const ScaleRow& row : rows)
      w = std::max(w, TextWidth(row_, Q(textOf(row))));
    return w + 2 * pad;
  };
  const qreal ruleW = widest(kRuleHead, [](const ScaleRow& r) { return r.Rule; });
  const qreal scaleW = widest(kScaleHead, [](const ScaleRow& r) { return r.Scale; });
  const qreal overrunW = widest(kOverrunHead, [](const ScaleRow& r) { return r.Overrun; });
  auto line = [&](qreal y, qreal h, const QString& rule, const QString& scale,
                  const QString& overrun) {
    p.drawText(QRectF(pad, y, ruleW - 2 * pad, h), Qt::AlignLeft | Qt::AlignVCenter, rule);
    p.drawText(QRectF(ruleW + pad, y, scaleW - 2 * pad, h), Qt::AlignRight | Qt::AlignVCenter,
               scale);
    p.drawText(QRectF(ruleW + scaleW + pad, y, overrunW - 2 * pad, h),
               Qt::AlignRight | Qt::AlignVCenter, overrun);
  };
  p.setFont(tableHead_);
  line(top, headH, kRuleHead, kScaleHead, kOverrunHead);
  p.setPen(QPen(Qt::black, Pt(0.75)));
  p.drawLine(QPointF(0, top + headH), QPointF(ruleW + scaleW + overrunW, top + headH));
  p.setFont(row_);
  qreal y = top + headH;
  for (const ScaleRow& row : rows) {
    line(y, rowH, Q(row.Rule), Q(row.Scale), Q(row.Overrun));
    y += rowH;
  }
}

}  // namespace brevlin
