// The dialect file format as the editor sees it: the keys each mapping of a
// dialect file may hold, with their meaning, for hover and completion while
// the file is edited; and the loader's error as a diagnostic at its place.
// The text is read line by line (indentation and "- " items), so a file
// that does not parse yet is still understood up to the cursor.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"

namespace DialectSchema {

// The meaning of the key under `position` (Markdown), or an empty string.
std::string hover(const std::string& text, const Position& position);

// The keys the mapping at `position` may hold and does not hold yet, each
// replacing the part of the key typed before the cursor.
std::vector<RichCompletionItem> complete(const std::string& text, const Position& position);

// Loads the dialect file at `path` as set_dialect would: nothing when it
// loads, otherwise one error with the loader's message, placed at the line
// and column the YAML reader names (the first line for errors of the format).
std::vector<Diagnostic> diagnose(const std::string& path);

}  // namespace DialectSchema
