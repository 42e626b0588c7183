#pragma once

#include <string>
#include <string_view>

namespace brevlin {

// Joins the hard-wrapped lines of each paragraph of a CR LF text into one line; an empty line
// between paragraphs stays. Three passes, each over the text as the previous pass left it:
// CR LF CR LF -> CR CR, then CR LF -> " ", then CR CR -> CR LF CR LF.
//   "A\r\nB\r\n\r\nC" -> "A B\r\n\r\nC"      "A\r\n\r\n\r\nB" -> "A\r\n\r\n B"
std::string ReflowText(std::string_view text);

}  // namespace brevlin
