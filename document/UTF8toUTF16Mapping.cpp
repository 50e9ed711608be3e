/*
 * Converts columns between UTF-8 bytes and UTF-16 code units, one line at a time. A line gets a
 * table only when it holds a non-ASCII byte; on other lines the two columns are equal, so a
 * missing table means "unchanged". buildMappings fills the tables from a whole text and
 * updateMappings replaces those of an edited range; both end in mapLines. The conversions only
 * read the tables, so these must match the current text.
 */
#include "document/UTF8toUTF16Mapping.h"

#include <algorithm>
#include <iostream>

namespace {

bool isAscii(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The high bits of the lead byte give the length. 0 marks a byte that cannot start a character: a
// continuation byte such as 0x9F, or 0xF8 and above.
int UTF8toUTF16Mapping::utf8CharLen(unsigned char leadByte) {
    if (leadByte < 0x80)
        return 1;
    if ((leadByte & 0xE0) == 0xC0)
        return 2;
    if ((leadByte & 0xF0) == 0xE0)
        return 3;
    if ((leadByte & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Continuation bytes are masked, not checked. `pos` moves by the full `length` even when the text
// ends sooner, so it can land past the end of the text.
uint32_t UTF8toUTF16Mapping::utf8ToCodePoint(std::string_view text, uint32_t& pos, int length) {
    // Bytes past the end of the text count as zero and are never read.
    auto byteAt = [&](uint32_t offset) -> uint32_t {
        const size_t index = static_cast<size_t>(pos) + offset;
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
    };
    uint32_t codePoint = 0;
    switch (length) {
        case 1: codePoint = byteAt(0); break;
        // For C3 A9: 0x03 << 6 is 0xC0, and with 0x29 that gives 0xE9.
        case 2: codePoint = (byteAt(0) & 0x1F) << 6 | (byteAt(1) & 0x3F); break;
        case 3: codePoint = (byteAt(0) & 0x0F) << 12 | (byteAt(1) & 0x3F) << 6 | (byteAt(2) & 0x3F); break;
        case 4:
            codePoint =
                (byteAt(0) & 0x07) << 18 | (byteAt(1) & 0x3F) << 12 | (byteAt(2) & 0x3F) << 6 | (byteAt(3) & 0x3F);
            break;
        default: break;
    }
    pos += static_cast<uint32_t>(length);
    return codePoint;
}

// For "a", U+00E9, U+1F600 the byte starts are 0, 1, 3 and the UTF-16 starts 0, 1, 2, with lengths
// 7 and 4.
UTF8toUTF16Mapping::LineTable UTF8toUTF16Mapping::buildLine(std::string_view line) {
    LineTable table;
    table.byteLength = static_cast<uint32_t>(line.size());
    uint32_t position = 0;
    uint32_t utf16Column = 0;
    while (position < line.size()) {
        const int length = utf8CharLen(static_cast<unsigned char>(line[position]));
        if (length == 0) {
            // The rest of the line keeps no entries: its columns convert unchanged.
            std::cerr << "Invalid UTF-8 byte encountered\n" << std::flush;
            return table;
        }
        const uint32_t start = position;
        const uint32_t codePoint = utf8ToCodePoint(line, position, length);
        table.byteStarts.push_back(start);
        table.utf16Starts.push_back(utf16Column);
        table.coveredBytes = position;  // a truncated last sequence still covers all its bytes
        // Code points above 0xFFFF take a surrogate pair.
        utf16Column += codePoint > 0xFFFF ? 2 : 1;
    }
    table.utf16Length = utf16Column;
    table.hasEnd = true;
    return table;
}

std::unordered_map<uint32_t, uint32_t> UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping(std::string_view line) {
    const LineTable table = buildLine(line);
    std::unordered_map<uint32_t, uint32_t> map;
    for (size_t i = 0; i < table.byteStarts.size(); ++i) {
        const uint32_t next = i + 1 < table.byteStarts.size() ? table.byteStarts[i + 1] : table.coveredBytes;
        for (uint32_t byte = table.byteStarts[i]; byte < next; ++byte) {
            map[byte] = table.utf16Starts[i];
        }
    }
    // Written last, so that the line's end wins over a truncated last sequence that covers this
    // byte too.
    if (table.hasEnd) {
        map[table.byteLength] = table.utf16Length;
    }
    return map;
}

void UTF8toUTF16Mapping::buildMappings(const std::string& text) {
    nonAsciiLines_.clear();
    lineFeeds_ = static_cast<uint32_t>(std::count(text.begin(), text.end(), '\n'));
    // A last line without a line feed counts as well: "a\nb" has two lines, "a\n" one, an empty
    // text none.
    lineCount_ = lineFeeds_ + (text.empty() || text.back() == '\n' ? 0 : 1);
    mapLines(text, 0, 0, UINT32_MAX);
}

// `text` is the text after the edit, and `firstLineStart` the byte offset of `firstLine` in it.
// Lines `firstLine` to `oldLastLine` gave way to `firstLine` to `newLastLine`.
void UTF8toUTF16Mapping::updateMappings(const std::string& text, size_t firstLineStart, uint32_t firstLine,
                                        uint32_t oldLastLine, uint32_t newLastLine) {
    if (oldLastLine == newLastLine) {
        // mapLines never removes a table, so that of a line that is now ASCII has to go here.
        for (uint32_t line = firstLine; line <= oldLastLine; ++line) {
            nonAsciiLines_.erase(line);
        }
    } else {
        std::unordered_map<uint32_t, LineTable> kept;
        kept.reserve(nonAsciiLines_.size());
        for (auto& [line, table] : nonAsciiLines_) {
            if (line < firstLine) {
                kept.emplace(line, std::move(table));
            } else if (line > oldLastLine) {
                kept.emplace(line - oldLastLine + newLastLine, std::move(table));
            }
        }
        nonAsciiLines_ = std::move(kept);
    }
    lineFeeds_ = lineFeeds_ - oldLastLine + newLastLine;
    lineCount_ = lineFeeds_ + (text.empty() || text.back() == '\n' ? 0 : 1);
    mapLines(text, firstLineStart, firstLine, newLastLine);
}

void UTF8toUTF16Mapping::mapLines(const std::string& text, size_t lineStart, uint32_t lineNumber, uint32_t lastLine) {
    while (lineStart < text.size() && lineNumber <= lastLine) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = text.size();
        }
        const std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        if (!isAscii(line)) {
            nonAsciiLines_.insert_or_assign(lineNumber, buildLine(line));
        }
        ++lineNumber;
        lineStart = lineEnd + 1;
    }
}

Position UTF8toUTF16Mapping::utf8ToUtf16(uint32_t line, uint32_t column) const {
    const auto found = nonAsciiLines_.find(line);
    if (found == nonAsciiLines_.end()) {
        return Position(line, column);
    }
    const LineTable& table = found->second;
    // Tested before coveredBytes, which a truncated last sequence pushes past byteLength; the end
    // would otherwise map to that character's start.
    if (table.hasEnd && column == table.byteLength) {
        return Position(line, table.utf16Length);
    }
    if (column >= table.coveredBytes) {
        return Position(line, column);
    }
    // The character holding this byte: the last one starting at or before it.
    const auto next = std::upper_bound(table.byteStarts.begin(), table.byteStarts.end(), column);
    // The first start is byte 0, so the index never drops below 0. With starts 0, 1, 3, byte 5
    // belongs to the third character.
    return Position(line, table.utf16Starts[static_cast<size_t>(next - table.byteStarts.begin()) - 1]);
}

// Only character starts and the line's end are translated; a column between the halves of a
// surrogate pair comes back unchanged.
Position UTF8toUTF16Mapping::utf16ToUtf8(uint32_t line, uint32_t column) const {
    const auto found = nonAsciiLines_.find(line);
    if (found == nonAsciiLines_.end()) {
        return Position(line, column);
    }
    const LineTable& table = found->second;
    const auto at = std::lower_bound(table.utf16Starts.begin(), table.utf16Starts.end(), column);
    if (at != table.utf16Starts.end() && *at == column) {
        return Position(line, table.byteStarts[static_cast<size_t>(at - table.utf16Starts.begin())]);
    }
    if (table.hasEnd && column == table.utf16Length) {
        return Position(line, table.byteLength);
    }
    return Position(line, column);
}

// Converts in place, each end by its own line's table, as a range may span lines.
void UTF8toUTF16Mapping::utf8ToUtf16(Location& location) const {
    location.range.start = utf8ToUtf16(location.range.start.line, location.range.start.character);
    location.range.end = utf8ToUtf16(location.range.end.line, location.range.end.character);
}
