#include "sawlog/sizes/sold_boards.h"

#include "sawlog/log_rules/board_feet.h"

namespace brevlin {

SoldBoards SoldBoardsOf(const LogPlan& plan, const std::optional<SoldSize>& product,
                        const std::optional<Drying>& drying) {
  SoldBoards sold{product, drying, {}, std::nullopt, std::nullopt};
  Extended sawnSum(0);
  Extended soldSum(0);
  bool lengthKnown = true;
  for (const LogFace& face : plan.Faces()) {
    for (const LogBoard& board : plan.Boards(face)) {
      SoldBoard s{face.plan.Face, board, std::nullopt, std::nullopt, std::nullopt};
      if (board.lengthFeet) {
        const Extended soldThickness = product ? product->sold.inches : board.thickness;
        s.sawnBoardFeet = BoardFeet(board.thickness, board.width, *board.lengthFeet);
        s.soldBoardFeet = BoardFeet(soldThickness, board.width, *board.lengthFeet);
        sawnSum = sawnSum + *s.sawnBoardFeet;
        soldSum = soldSum + *s.soldBoardFeet;
      } else {
        lengthKnown = false;
      }
      if (drying)
        s.dry = DryBoardSize(PlaceInLog(board.planned.Height, board.thickness, board.width,
                                        plan.Parameters().Diameter),
                             *drying);
      sold.boards.push_back(s);
    }
  }
  if (lengthKnown) {
    sold.sawnBoardFeet = sawnSum;
    sold.soldBoardFeet = soldSum;
  }
  return sold;
}

}  // namespace brevlin
