#include "tests/order/order_fixture.h"

namespace brevlin::test {

LogListEntry PileLog(std::int64_t line, const std::string& name, const std::string& diameter,
                     int lengthFeet) {
  SawInputs inputs = StartInputs('.');
  inputs.diameter = diameter;
  inputs.bladeThick = "0.125";
  return LogRow{line, name, inputs, lengthFeet, ""};
}

OrderLine PiecesLine(std::int64_t line, long double thickness, long double leastWidth,
                     int lengthFeet, long double pieces, long double perPiece) {
  OrderLine l{line,        Extended(thickness), Extended(leastWidth),
              lengthFeet,  OrderUnit::Pieces,   Extended(pieces),
              std::nullopt};
  if (perPiece >= 0)
    l.price = OrderPrice{OrderPriceUnit::PerPiece, Extended(perPiece)};
  return l;
}

OrderLine BoardFeetLine(std::int64_t line, long double thickness, long double leastWidth,
                        int lengthFeet, long double boardFeet, long double perBoardFoot) {
  OrderLine l{line,        Extended(thickness),  Extended(leastWidth),
              lengthFeet,  OrderUnit::BoardFeet, Extended(boardFeet),
              std::nullopt};
  if (perBoardFoot >= 0)
    l.price = OrderPrice{OrderPriceUnit::PerBoardFoot, Extended(perBoardFoot)};
  return l;
}

OrderSettings SmallSettings(OrderGoal goal) {
  OrderSettings settings;
  settings.goal = goal;
  settings.cantStep = Extended(2);
  settings.threads = 1;
  return settings;
}

}  // namespace brevlin::test
