// Where a text is cut back to in one change, as deleting all but its start
// does: shared by the random-edit differential test and the engine's fuzz
// target.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

namespace text_cuts {

// The start of `text` and the ends of its first line, of its first include
// and of its first header line (a part's or an object's), line feeds left
// out, in increasing order.
inline std::vector<size_t> cutEnds(std::string_view text) {
    std::vector<size_t> ends{0};
    bool includeSeen = false;
    bool headerSeen = false;
    for (size_t lineStart = 0; lineStart < text.size();) {
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        const bool include = line.rfind(".include", 0) == 0;
        const bool header =
            !include && line.size() > 1 && line[0] == '.' && std::isupper(static_cast<unsigned char>(line[1])) != 0;
        if ((lineStart == 0 || (include && !includeSeen) || (header && !headerSeen)) && lineEnd != ends.back()) {
            ends.push_back(lineEnd);
        }
        includeSeen = includeSeen || include;
        headerSeen = headerSeen || header;
        lineStart = lineEnd + 1;
    }
    return ends;
}

// What may follow the cut: nothing, the line feed, or a blank line too.
constexpr const char* tails[] = {"", "\n", "\n\n"};

}  // namespace text_cuts
