// Converts columns between UTF-8 bytes and UTF-16 code units, line by line.
//
// Lines are split at line feeds; a carriage return is an ordinary character.
// A column the mapping does not know converts unchanged. Only lines holding a
// non-ASCII byte are stored: on an all-ASCII line every column maps to itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bindings/protocol.h"

class UTF8toUTF16Mapping {
public:
    void buildMappings(const std::string& text);
    // After an edit of the text the mapping was built from: lines `firstLine`
    // to `oldLastLine` became lines `firstLine` to `newLastLine` of `text`,
    // the first of them starting at byte `firstLineStart`; the lines below
    // them are the old ones, moved.
    void updateMappings(const std::string& text, size_t firstLineStart, uint32_t firstLine, uint32_t oldLastLine,
                        uint32_t newLastLine);

    Position utf8ToUtf16(uint32_t line, uint32_t column) const;
    Position utf16ToUtf8(uint32_t line, uint32_t column) const;
    void utf8ToUtf16(Location& location) const;

    // The byte-column to UTF-16-column table of one line (no line feed in it),
    // one entry per byte plus the end of the line.
    static std::unordered_map<uint32_t, uint32_t> lineUtf8ToUtf16Mapping(std::string_view line);

    static int utf8CharLen(unsigned char leadByte);
    static uint32_t utf8ToCodePoint(std::string_view text, uint32_t& pos, int length);

    uint32_t lineCount() const { return lineCount_; }

private:
    // One non-ASCII line: the characters' first bytes and the UTF-16 columns
    // where they start, in order.
    struct LineTable {
        std::vector<uint32_t> byteStarts;
        std::vector<uint32_t> utf16Starts;
        uint32_t coveredBytes = 0;  // columns below this have an entry
        uint32_t byteLength = 0;
        uint32_t utf16Length = 0;
        bool hasEnd = false;  // false when an invalid byte cut the line short
    };

    static LineTable buildLine(std::string_view line);
    // Maps the lines of `text` from the one starting at `lineStart`, line
    // number `lineNumber`, up to line `lastLine` or the end of the text.
    void mapLines(const std::string& text, size_t lineStart, uint32_t lineNumber, uint32_t lastLine);

    uint32_t lineCount_ = 0;
    uint32_t lineFeeds_ = 0;
    std::unordered_map<uint32_t, LineTable> nonAsciiLines_;
};
