#pragma once
// A log's boards as they are sold and as they dry, worked out beside its tally from the plan's
// own boards.

#include <cstdint>
#include <optional>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_sizes.h"

namespace brevlin {

// One board of the plan with its board feet as sawn and as sold, and its dry size.
struct SoldBoard {
  std::int32_t face = 0;
  LogBoard board;
  std::optional<Extended> sawnBoardFeet;  // nullopt without a log length
  std::optional<Extended> soldBoardFeet;  // at the sold thickness; the sawn without a product
  std::optional<DrySize> dry;             // with a species and a moisture content
};

// What a plan gives as lumber: every board of its planned faces, in sawing order, and their sum.
struct SoldBoards {
  std::optional<SoldSize> product;  // the product sawn for; nullopt: boards sold as sawn
  std::optional<Drying> drying;
  std::vector<SoldBoard> boards;
  std::optional<Extended> sawnBoardFeet;  // nullopt without a log length
  std::optional<Extended> soldBoardFeet;
};

// The plan's boards (LogPlan::Boards of each face planned without error), each counted at the
// product's sold thickness and dried as `drying` says where they are given. Throws the program's
// arithmetic errors.
SoldBoards SoldBoardsOf(const LogPlan& plan, const std::optional<SoldSize>& product,
                        const std::optional<Drying>& drying);

}  // namespace brevlin
