// Small stateless helpers shared across the engine.
#pragma once

#include <tree_sitter/api.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ZantherDocument;

namespace utils {

// Decodes %XX escapes; throws std::invalid_argument when no hex digit can be read.
std::string percentDecode(std::string_view text);

// "file://" + path -> registry key: the path percent-decoded, its case kept
// (file names are case-sensitive).
// Throws std::invalid_argument("URI does not start with 'file://'"), and for a
// path that holds a NUL byte.
std::string uriToPathString(std::string_view uri);

// Every byte but "/" and the characters RFC 3986 leaves unreserved (letters,
// digits, "-", ".", "_", "~") as %XX, with capital hex digits, as editors
// encode the paths of file URIs.
std::string percentEncode(std::string_view text);

// "file://" followed by the native path string, percent-encoded:
// uriToPathString gives the path back.
std::string pathToUri(const std::filesystem::path& path);

// The first child (named or anonymous) whose node type is `type`.
std::optional<TSNode> getChild(TSNode node, std::string_view type);

// The text of the first child whose node type is `type`, or "".
std::string getChildText(TSNode node, const char* type, const ZantherDocument* document);

bool endsWith(std::string_view text, std::string_view suffix);

// Throws std::runtime_error naming the query that failed to compile.
[[noreturn]] void reportQueryError(const std::string& queryName, uint32_t errorOffset, TSQueryError errorType);

// Compiles `text` for `language`, reporting a failure through reportQueryError.
TSQuery* compileQuery(const std::string& queryName, const TSLanguage* language, const std::string& text);

}  // namespace utils
