#pragma once
// The order's program for one aim of its goal (docs/order-model.md), as a MipModel any solver
// runs: the columns of a plan, and the plan of a solver's columns.

#include <cstddef>
#include <optional>
#include <vector>

#include "sawlog/order_model/order_answer.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/mip_model.h"
#include "sawlog/order_solver/order_goal.h"

namespace brevlin {

class OrderMip {
 public:
  // The program of `aim` with the aims before it held. Reduced exactly: logs alike in every
  // candidate are one log type with a count, and for the Margin goal a board-to-line pair whose
  // best pieces are worth no more than the board unsold is no column.
  OrderMip(const OrderProblem& problem, OrderAim aim, const std::vector<OrderHold>& holds);

  const MipModel& Model() const { return model_; }
  std::size_t LogTypes() const { return types_.size(); }

  // The columns of the plan; none when it is no plan of this program (it uses a pair dropped,
  // or breaks a hold or a bound).
  std::optional<std::vector<double>> ColumnsOf(const OrderAnswer& answer) const;

  // The plan of a solver's column values, a log type's sawn logs taken in the list's order.
  // Throws std::logic_error for values that break the program's bounds or rows: a solver fault.
  OrderAnswer AnswerOf(const std::vector<double>& values) const;

 private:
  struct UseColumns {
    std::size_t line = 0;
    std::size_t boards = 0;  // boards of the group given to the line
    std::size_t pieces = 0;  // their pieces; the boards' column when each holds one piece
  };
  struct GroupColumns {
    std::vector<UseColumns> uses;
  };
  struct CandidateColumns {
    std::size_t chosen = 0;  // how many logs of the type are sawn so
    std::vector<GroupColumns> groups;
  };
  struct LogType {
    std::vector<std::size_t> logs;  // the problem's logs alike, in the list's order
    std::vector<CandidateColumns> candidates;
  };

  void GroupLogs();
  void AddLines(OrderAim aim, const std::vector<OrderHold>& holds);
  void AddType(LogType& type, OrderAim aim, std::optional<std::size_t> logsRow);
  GroupColumns AddGroup(const BoardGroup& group, std::size_t chosen, double count, OrderAim aim);

  const OrderProblem& problem_;
  MipModel model_;
  std::vector<LogType> types_;
  std::vector<std::optional<std::size_t>> typeOf_;  // each log's type; none for an unusable log
  std::vector<std::size_t> lineRows_;               // each line's pieces or board feet given
  std::vector<std::size_t> fillColumns_;            // each line's filled part, when filled counts
  bool dropPairs_ = false;
};

}  // namespace brevlin
