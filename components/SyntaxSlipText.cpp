#include <cctype>

#include "components/SyntaxSlips.h"

Slip slipAt(const char* code, std::string message, uint32_t start, uint32_t end) {
    Slip slip;
    slip.code = code;
    slip.message = std::move(message);
    slip.start = start;
    slip.end = end;
    return slip;
}

uint32_t SlipText::lineStart(uint32_t byte) const {
    byte = std::min<uint32_t>(byte, text.size());
    const size_t feed = byte == 0 ? std::string_view::npos : text.rfind('\n', byte - 1);
    return feed == std::string_view::npos ? 0 : static_cast<uint32_t>(feed + 1);
}

uint32_t SlipText::lineEnd(uint32_t byte) const {
    const size_t feed = text.find('\n', std::min<uint32_t>(byte, text.size()));
    uint32_t end = feed == std::string_view::npos ? text.size() : static_cast<uint32_t>(feed);
    if (end > lineStart(byte) && text[end - 1] == '\r') {
        --end;
    }
    return end;
}

uint32_t SlipText::nextLine(uint32_t byte) const {
    const size_t feed = text.find('\n', std::min<uint32_t>(byte, text.size()));
    return feed == std::string_view::npos ? none : static_cast<uint32_t>(feed + 1);
}

uint32_t SlipText::previousLine(uint32_t byte) const {
    const uint32_t start = lineStart(byte);
    return start == 0 ? none : lineStart(start - 1);
}

std::string_view SlipText::line(uint32_t byte) const {
    const uint32_t start = lineStart(byte);
    return text.substr(start, lineEnd(byte) - start);
}

bool SlipText::blank(uint32_t byte) const {
    for (char c : line(byte)) {
        if (c != ' ') {
            return false;
        }
    }
    return true;
}

uint32_t SlipText::indentWidth(uint32_t byte) const {
    const std::string_view l = line(byte);
    uint32_t n = 0;
    while (n < l.size() && (l[n] == ' ' || l[n] == '\t')) {
        ++n;
    }
    return n;
}

bool SlipText::indentHasTab(uint32_t byte) const {
    return line(byte).substr(0, indentWidth(byte)).find('\t') != std::string_view::npos;
}

uint32_t SlipText::blankLinesBefore(uint32_t byte, uint32_t& above) const {
    uint32_t count = 0;
    uint32_t at = previousLine(byte);
    while (at != none && blank(at)) {
        ++count;
        at = previousLine(at);
    }
    above = at;
    return count;
}

uint32_t SlipText::nextContentLine(uint32_t byte, int limit) const {
    uint32_t at = lineStart(byte);
    for (int i = 0; i < limit && at != none; ++i, at = nextLine(at)) {
        if (!blank(at)) {
            return at;
        }
    }
    return none;
}

bool SlipText::allBlank() const {
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            return false;
        }
    }
    return true;
}

namespace lineshape {

namespace {

bool asciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool asciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

uint32_t partHeaderType(std::string_view line) {
    if (line.size() < 2 || line[0] != '.' || !asciiUpper(line[1])) {
        return 0;
    }
    uint32_t n = 1;
    while (n < line.size() && asciiLetter(line[n])) {
        ++n;
    }
    return n < line.size() && line[n] == ' ' ? n - 1 : 0;
}

std::optional<std::pair<uint32_t, uint32_t>> structureHeader(std::string_view line, bool withColon) {
    uint32_t n = 0;
    while (n < line.size() && line[n] == ' ') {
        ++n;
    }
    if (n + 1 >= line.size() || (line[n] != '.' && line[n] != '!') || !asciiLetter(line[n + 1])) {
        return std::nullopt;
    }
    const uint32_t nameStart = n + 1;
    n = nameStart;
    while (n < line.size() && asciiLetter(line[n])) {
        ++n;
    }
    const bool colon = n < line.size() && line[n] == ':';
    if (colon != withColon) {
        return std::nullopt;
    }
    return std::make_pair(nameStart, n - nameStart);
}

bool isInclude(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first, 8) == ".include" &&
           (line.size() == first + 8 || line[first + 8] == ' ');
}

std::string spacesWord(uint32_t count) {
    if (count == 0) {
        return "no spaces";
    }
    return count == 1 ? "one space" : std::to_string(count) + " spaces";
}

std::string excerpt(std::string_view text, size_t limit) {
    const size_t feed = text.find_first_of("\r\n");
    std::string_view first = text.substr(0, feed);
    while (!first.empty() && first.front() == ' ') {
        first.remove_prefix(1);
    }
    if (first.size() <= limit) {
        return std::string(first);
    }
    size_t cut = limit;
    // Never cut a UTF-8 character in two.
    while (cut > 0 && (static_cast<unsigned char>(first[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(first.substr(0, cut)) + "…";
}

}  // namespace lineshape
