#include "mainform/model/face_text.h"

#include <string>

namespace brevlin {

void FaceTextWriter::Listing(const FaceHeader& h) {
  sink_.Clear();
  sink_.AddLine("Diameter: " + Text(h.Diameter) + ", Board Thickness: " + Text(h.BoardThick) +
                ", Blade Thickness: " + Text(h.BladeThick));
  sink_.AddLine("Cant Width: " + Text(h.CantWidth) + ", Cant Height: " + Text(h.CantHeight) +
                ", Min Board Width " + Text(h.MinBoardWidth));
  sink_.AddLine("");
  sink_.AddLine("Face " + std::to_string(h.Face));
}

void FaceTextWriter::Board(const PlannedBoard& board) {
  sink_.AddLine("Board " + std::to_string(board.Number) + ": Height: " + Text(board.Height) +
                ", Width: " + Text(board.Width));
}

void FaceTextCheck::Check(Extended value) const {
  if (MeasureTextMayFail(value, format_))
    FormatMeasure(value, format_);
}

// The measurements of FaceTextWriter's lines, in their order.
void FaceTextCheck::Listing(const FaceHeader& h) {
  for (const Extended value :
       {h.Diameter, h.BoardThick, h.BladeThick, h.CantWidth, h.CantHeight, h.MinBoardWidth})
    Check(value);
}

void FaceTextCheck::Board(const PlannedBoard& board) {
  Check(board.Height);
  Check(board.Width);
}

}  // namespace brevlin
