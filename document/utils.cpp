/*
 * Converts between file URIs and native paths, looks up syntax tree nodes by type name and
 * compiles tree-sitter queries. The two URI directions mirror each other: one strips the scheme
 * and decodes the escapes, the other encodes the bytes and prepends the scheme. Nothing here keeps
 * state between calls. Bad URIs and queries that do not compile end in exceptions, while a child
 * that is not found gives an empty result.
 */
#include "document/utils.h"

#include <cstdlib>
#include <stdexcept>

#include "document/ZantherDocument.h"

namespace utils {

namespace {

// Reads the two bytes after a '%' as strtol would read them in base 16
// (leading white space and a sign accepted, digits up to the first non-digit).
unsigned char decodeEscape(std::string_view twoBytes) {
    // strtol needs a terminated string, which a view into the middle of the text is not, hence the
    // copy.
    const std::string digits(twoBytes);
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 16);
    if (end == digits.c_str()) {
        throw std::invalid_argument("Invalid percent-encoding: '%" + digits + "'");
    }
    return static_cast<unsigned char>(value & 0xFF);
}

}  // namespace

std::string percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' with fewer than two bytes after it is no escape and stays as it is: "a%4" decodes
        // to "a%4".
        if (text[i] == '%' && text.size() - i > 2) {
            decoded.push_back(static_cast<char>(decodeEscape(text.substr(i + 1, 2))));
            // Together with the loop's own step this passes the whole escape, so decoded bytes are
            // not decoded again: "%2541" becomes "%41", not "A".
            i += 2;
            continue;
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

std::string uriToPathString(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.substr(0, scheme.size()) != scheme) {
        throw std::invalid_argument("URI does not start with 'file://'");
    }
    // The NUL check has to follow the decoding, since "%00" turns into a NUL byte only here.
    std::string path = percentDecode(uri.substr(scheme.size()));
    // No file name holds a NUL, and the file system would read the path only
    // up to it: the key would name another file.
    if (path.find('\0') != std::string::npos) {
        throw std::invalid_argument("URI path contains a NUL byte");
    }
    return path;
}

std::string percentEncode(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const auto keptAsItIs = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~' || c == '/';
    };
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index before the digit
        // table; unsigned, it gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsItIs(byte)) {
            encoded.push_back(c);
        } else {
            encoded += {'%', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
        }
    }
    return encoded;
}

std::string pathToUri(const std::filesystem::path& path) {
    return "file://" + percentEncode(path.native());
}

std::optional<TSNode> getChild(TSNode node, std::string_view type) {
    const uint32_t count = ts_node_child_count(node);
    for (uint32_t i = 0; i < count; ++i) {
        const TSNode child = ts_node_child(node, i);
        if (type == ts_node_type(child)) {
            return child;
        }
    }
    return std::nullopt;
}

std::string getChildText(TSNode node, const char* type, const ZantherDocument* document) {
    const auto child = getChild(node, type);
    return child ? document->getNodeText(*child) : std::string();
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a longer suffix. An
    // empty suffix matches every text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void reportQueryError(const std::string& queryName, uint32_t errorOffset, TSQueryError errorType) {
    const char* description = "Unknown error";
    switch (errorType) {
        case TSQueryErrorSyntax: description = "Syntax error"; break;
        case TSQueryErrorNodeType: description = "Invalid node type"; break;
        case TSQueryErrorField: description = "Invalid field name"; break;
        case TSQueryErrorCapture: description = "Invalid capture name"; break;
        default: break;
    }
    throw std::runtime_error("Error compiling query '" + queryName + "': " + description + " at offset " +
                             std::to_string(errorOffset) + ".");
}

TSQuery* compileQuery(const std::string& queryName, const TSLanguage* language, const std::string& text) {
    uint32_t errorOffset = 0;
    TSQueryError errorType = TSQueryErrorNone;
    // The caller owns the returned query and must free it with ts_query_delete. It is never null,
    // as the failure branch throws.
    TSQuery* query = ts_query_new(language, text.data(), static_cast<uint32_t>(text.size()), &errorOffset, &errorType);
    if (query == nullptr) {
        reportQueryError(queryName, errorOffset, errorType);
    }
    return query;
}

}  // namespace utils
