#include "tools/brevlin-plan/json_text.h"

namespace brevlin::plan {

std::string JsonText(const nlohmann::ordered_json& document, int indent) {
  return document.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace brevlin::plan
