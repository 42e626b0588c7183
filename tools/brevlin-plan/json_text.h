#pragma once
// Every JSON document the tool writes is made text here.

#include <string>

#include <nlohmann/json.hpp>

namespace brevlin::plan {

// The document as text, indented by `indent` spaces a level (-1: on one line). Names and cells
// come from files as bytes: each byte of a string that is no part of well-formed UTF-8 (a
// Latin-1 "caf\xe9") is written as U+FFFD, so every document is whole, valid JSON. Control
// characters are escaped as JSON escapes them ("\u001b").
std::string JsonText(const nlohmann::ordered_json& document, int indent = -1);

}  // namespace brevlin::plan
