#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "mainform/cut_sheet.h"

class QPaintDevice;
class QPainter;

namespace brevlin {

// The layout of a cut sheet on one page of a printer or a PDF file: the case and the inputs at
// the top, then each face in sawing order, its drawing on the left and its list of cuts on the
// right (with an empty box to tick per cut), the turn of the log between faces, and the board-foot
// totals. Every text is at least 11 points high; the face drawings take the largest size at which
// everything fits, and long lists of cuts run on in further columns beside the drawing.
class CutSheetPage {
 public:
  static constexpr qreal kMinPointSize = 11;

  // Lays the sheet out on the device's page, in the device's units. Throws Error when even the
  // smallest drawings leave too little room for every cut at readable size.
  CutSheetPage(const CutSheet& sheet, const QPaintDevice& device);

  // Paints the page; the painter must be active on a device of the same size and resolution.
  void Paint(QPainter& painter) const;

  qreal DrawingSize() const { return drawing_; }

 private:
  struct Columns {
    qreal board = 0, height = 0, width = 0, feet = 0, tick = 0;
    qreal Total() const { return board + height + width + feet + tick; }
  };

  qreal Pt(qreal points) const { return points * dpi_ / 72; }
  QFont Font(qreal points, bool bold = false, bool italic = false) const;
  qreal LineHeight(const QFont& font) const;
  qreal TextWidth(const QFont& font, const QString& text) const;
  qreal WrappedHeight(const QFont& font, const QString& text, qreal width) const;

  void MeasureColumns();
  qreal HeaderHeight() const;
  qreal FooterHeight() const;
  qreal TurnHeight() const;
  qreal RowHeight() const;
  qreal TableHeight(const CutSheetFace& face, int groups) const;
  qreal FaceHeight(const CutSheetFace& face, qreal drawing, int groups) const;
  int GroupsThatFit(qreal drawing) const;
  int GroupsFor(const CutSheetFace& face, qreal drawing, int maxGroups) const;
  bool Fits(qreal drawing);

  qreal PaintHeader(QPainter& p) const;
  qreal PaintFace(QPainter& p, const CutSheetFace& face, int groups, qreal top) const;
  void PaintTable(QPainter& p, const CutSheetFace& face, int groups, QPointF topLeft) const;
  qreal PaintTurn(QPainter& p, qreal top) const;
  void PaintFooter(QPainter& p, qreal top) const;

  const CutSheet& sheet_;
  qreal dpi_;
  QRectF page_;
  QFont title_, heading_, text_, tableHead_, row_, turn_, total_;
  Columns columns_;
  qreal drawing_ = 0;
  std::vector<int> groups_;  // column groups of each face's list of cuts
};

}  // namespace brevlin
