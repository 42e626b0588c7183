#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "sawlog/cut_sheet/cut_sheet.h"

class QPaintDevice;
class QPainter;

namespace brevlin {

// The layout of a cut sheet on the pages of a printer or a PDF file: the case and the inputs at
// the top, then each face in sawing order, its drawing on the left and its list of cuts on the
// right (with an empty box to tick per cut), a tapered log's face from the side across the page
// under them, the turn of the log between faces, and the board-foot totals, with the cant, the
// total with the cant, the plan's value when the sheet has prices, and the log rules' scale and
// overrun under them; last, where the sheet has them, the boards as sold and dried, a line each,
// running on to further pages. The sheet's own texts are at least 11 points high; the face drawings
// scale as a whole.
//
// The drawings take the largest size at which the sheet fits on one page, lists longer than the
// drawing running on in further columns beside it. A sheet that fits on no single page (some
// eighty boards on one face) goes on to as few further pages as it can, the list of a face
// carried over under "Face N, continued".
class CutSheetPage {
 public:
  static constexpr qreal kMinPointSize = 11;
  static constexpr int kMaxPages = 50;

  // Lays the sheet out on the device's pages, in the device's units. Throws Error when it would
  // take more than kMaxPages pages.
  CutSheetPage(const CutSheet& sheet, const QPaintDevice& device);

  int PageCount() const { return pages_; }
  qreal DrawingSize() const { return drawing_; }

  // Paints one page (from 0); the painter must be active on a device of the same page size and
  // resolution, showing that page.
  void Paint(QPainter& painter, int page) const;

 private:
  struct Columns {
    qreal board = 0, height = 0, width = 0, feet = 0, tick = 0;
    qreal Total() const { return board + height + width + feet + tick; }
  };
  enum class Kind { Header, Face, Side, Turn, Footer, Sold };
  // One placed part of the sheet; a face's part lists its boards [first, last), the sold part
  // its lines.
  struct Piece {
    Kind kind;
    int page;
    qreal top;
    const CutSheetFace* face = nullptr;
    std::size_t first = 0, last = 0;
    int groups = 1;
    bool continued = false;
  };

  qreal Pt(qreal points) const { return points * dpi_ / 72; }
  qreal LineHeight(const QFont& font) const;
  qreal TextWidth(const QFont& font, const QString& text) const;
  qreal WrappedHeight(const QFont& font, const QString& text, qreal width) const;

  void MeasureColumns();
  qreal HeaderHeight() const;
  qreal FooterHeight() const;
  // A line under the log total as the rows it takes across the page, and their height.
  QStringList FooterRows(const QString& line) const;
  qreal FooterLineHeight(const QString& line) const;
  qreal TurnHeight() const;
  qreal HeadingHeight() const;
  qreal RowHeight() const;
  qreal TableHeadHeight() const;
  qreal TotalHeight() const;
  qreal TableHeight(std::size_t rows, int groups, bool withTotal) const;
  qreal PieceHeight(const Piece& piece) const;
  int GroupsBeside(qreal drawing) const;
  int GroupsAcross() const;
  int GroupsFor(std::size_t rows, bool withTotal, int maxGroups) const;

  // Places everything with drawings of the given size; false when a page cannot hold even the
  // first drawing beside a column of cuts.
  bool Layout(qreal drawing);
  void PlaceFace(const CutSheetFace& face, int& page, qreal& y);
  // The boards as sold and dried, under the rest, as many lines to a page as fit.
  void PlaceSold(int& page, qreal& y);
  void Place(Piece piece, int& page, qreal& y);
  void NewPage(int& page, qreal& y) const;

  void PaintHeader(QPainter& p, qreal top) const;
  void PaintFace(QPainter& p, const Piece& piece) const;
  void PaintTable(QPainter& p, const Piece& piece, QPointF topLeft) const;
  void PaintSide(QPainter& p, const Piece& piece) const;
  void PaintTurn(QPainter& p, qreal top) const;
  void PaintFooter(QPainter& p, qreal top) const;
  void PaintSold(QPainter& p, const Piece& piece) const;
  void PaintScaleTable(QPainter& p, qreal top) const;

  const CutSheet& sheet_;
  qreal dpi_;
  QRectF page_;
  QFont title_, heading_, text_, tableHead_, row_, turn_, total_;
  Columns columns_;
  qreal drawing_ = 0;
  std::vector<Piece> pieces_;
  int pages_ = 0;
};

}  // namespace brevlin
