#include "sawlog/order_model/order_reach.h"

#include <algorithm>

namespace brevlin {

std::vector<std::size_t> LinesThePileCannotFill(const OrderProblem& problem) {
  const std::vector<OrderLine>& lines = problem.order.lines;
  std::vector<Extended> most(lines.size(), Extended(0));
  for (const OrderLog& log : problem.logs) {
    std::vector<Extended> best(lines.size(), Extended(0));
    for (const Candidate& c : log.candidates) {
      std::vector<Extended> gives(lines.size(), Extended(0));
      for (const BoardGroup& g : c.groups)
        for (const BoardUse& u : g.uses)
          gives[u.line] =
              gives[u.line] + Extended::FromInt(u.mostPieces) *
                                  Extended::FromInt(static_cast<std::int64_t>(g.boards.size())) *
                                  u.unitsPerPiece;
      for (std::size_t j = 0; j < lines.size(); ++j)
        best[j] = std::max(best[j], gives[j]);
    }
    for (std::size_t j = 0; j < lines.size(); ++j)
      most[j] = most[j] + best[j];
  }
  std::vector<std::size_t> cannot;
  for (std::size_t j = 0; j < lines.size(); ++j)
    if (most[j] < lines[j].quantity)
      cannot.push_back(j);
  return cannot;
}

}  // namespace brevlin
