#include "sawlog/sizes/sold_lines.h"

#include <algorithm>
#include <charconv>

#include "utils/number_text.h"

namespace brevlin {

std::string DryInchesText(Extended inches, char decimalSeparator) {
  char text[64];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, inches.value(), std::chars_format::fixed, 3);
  if (r.ec != std::errc())
    return "-";
  std::string out(text, r.ptr);
  std::replace(out.begin(), out.end(), '.', decimalSeparator);
  return out;
}

std::string BoardSizeText(Extended thickness, Extended width, char decimalSeparator) {
  return DryInchesText(thickness, decimalSeparator) + " x " +
         DryInchesText(width, decimalSeparator);
}

std::string ProductText(const SoldBoards& sold) {
  if (!sold.product)
    return {};
  return "Sawn for " + sold.product->sold.Text() + " (sawn " + sold.product->sawn.Text() + ")";
}

std::string DryingText(const SoldBoards& sold, char decimalSeparator) {
  if (!sold.drying)
    return {};
  return "Dry at " + ShortestNumberText(sold.drying->MoisturePercent(), decimalSeparator) + "% (" +
         sold.drying->Of().name + ")";
}

std::vector<YieldRow> SoldTallyRows(const SoldBoards& sold, char separator) {
  if (!sold.product || !sold.sawnBoardFeet || !sold.soldBoardFeet)
    return {};
  return {{"Boards sold as " + sold.product->sold.Text(),
           BoardFeetText(*sold.soldBoardFeet, separator) + " bd ft"},
          {"Boards as sawn, " + sold.product->sawn.Text(),
           BoardFeetText(*sold.sawnBoardFeet, separator) + " bd ft"}};
}

std::vector<std::string> SoldLines(const SoldBoards& sold, char separator) {
  std::vector<std::string> lines;
  if (sold.product && sold.sawnBoardFeet && sold.soldBoardFeet)
    lines.push_back(ProductText(sold) + ": " + BoardFeetText(*sold.soldBoardFeet, separator) +
                    " bd ft sold, " + BoardFeetText(*sold.sawnBoardFeet, separator) +
                    " bd ft sawn");
  if (!sold.drying)
    return lines;
  lines.push_back(DryingText(sold, separator) + ", thickness x width in inches:");
  for (const SoldBoard& board : sold.boards)
    lines.push_back("  Face " + std::to_string(board.face) + " board " +
                    std::to_string(board.board.planned.Number) + ": sawn " +
                    BoardSizeText(board.board.thickness, board.board.width, separator) + ", dry " +
                    BoardSizeText(board.dry->thickness, board.dry->width, separator));
  return lines;
}

}  // namespace brevlin
