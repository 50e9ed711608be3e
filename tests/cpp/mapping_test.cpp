// Column conversion between UTF-8 bytes and UTF-16 code units: fixed cases,
// then a randomized comparison of the compact per-line tables against a
// plain model holding one hash-map entry per byte and per character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/UTF8toUTF16Mapping.h"

namespace {

using ColumnMap = std::unordered_map<uint32_t, uint32_t>;

// Compared with the whole output and also counted in it, so it has to match the message to the
// letter, line feed included.
const std::string invalidByteMessage = "Invalid UTF-8 byte encountered\n";

// a, é, €, 😀, b: bytes 0, 1-2, 3-5, 6-9, 10.
const std::string mixedLine =
    "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
    "b";

UTF8toUTF16Mapping built(const std::string& text) {
    UTF8toUTF16Mapping mapping;
    mapping.buildMappings(text);
    return mapping;
}

// What a build writes on standard error.
std::string stderrOfBuild(const std::string& text) {
    // Only one capture of standard error can be open at a time, so this must not be called between
    // another capture and its reading.
    testing::internal::CaptureStderr();
    built(text);
    return testing::internal::GetCapturedStderr();
}

// Counts occurrences that do not overlap, since each search starts behind the last find. The piece
// must not be empty, or the search would stay where it is for ever.
size_t occurrences(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

// The model: per line, one entry per byte of every character plus the end of
// the line, and the inverse keeping the smallest byte column per UTF-16 column.
int referenceSequenceLength(unsigned char lead) {
    // Judges by the lead byte alone. Continuation bytes 0x80 to 0xBF and the values from 0xF8 up
    // fall through to 0, which means invalid. Leads such as 0xC0 or 0xF7 are accepted although
    // strict UTF-8 forbids them.
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC0 && lead < 0xE0) {
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    return 0;
}

// The length must be 1 to 4, as it picks the mask for the lead byte. Following bytes are not
// checked, merely cut to six bits, and those past the end count as zero: F0 9F with length 4 gives
// 0, then 0x1F, then two shifts by six, so 0x1F000.
uint32_t referenceCodePoint(const std::string& line, size_t start, int length) {
    static const unsigned leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t codePoint = static_cast<unsigned char>(line[start]) & leadMask[length];
    for (int k = 1; k < length; ++k) {
        const size_t at = start + static_cast<size_t>(k);
        const uint32_t byte = at < line.size() ? static_cast<unsigned char>(line[at]) : 0;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    return codePoint;
}

// Sets invalid when it meets a bad lead byte but never clears it, so the caller has to pass in
// false.
ColumnMap referenceLine(const std::string& line, bool& invalid) {
    ColumnMap map;
    uint32_t utf16Column = 0;
    for (size_t start = 0; start < line.size();) {
        const int length = referenceSequenceLength(static_cast<unsigned char>(line[start]));
        if (length == 0) {
            invalid = true;
            // Leaves without an entry for the end of the line. The characters before the bad byte
            // keep theirs; later columns have none.
            return map;
        }
        for (int k = 0; k < length; ++k) {
            // Each byte of a character maps to the column where the character starts. For a
            // sequence cut off by the end of the line this also makes entries beyond the line.
            map[static_cast<uint32_t>(start) + static_cast<uint32_t>(k)] = utf16Column;
        }
        // Code points above 0xFFFF take a surrogate pair, thus two UTF-16 units.
        utf16Column += referenceCodePoint(line, start, length) > 0xFFFF ? 2 : 1;
        start += static_cast<size_t>(length);
    }
    // Written last because it must win over an entry left by a truncated sequence. For F0 9F the
    // loop gives columns 0 to 3 the value 0, then column 2, the end, becomes 2 while column 3
    // stays 0.
    map[static_cast<uint32_t>(line.size())] = utf16Column;
    return map;
}

struct ReferenceMapping {
    std::vector<std::string> lines;
    std::vector<ColumnMap> forward;
    std::vector<ColumnMap> inverse;
    // Counts lines, not bytes: a line is given up at its first invalid byte.
    size_t invalidLines = 0;

    explicit ReferenceMapping(const std::string& text) {
        std::istringstream stream(text);
        // getline yields no extra line after a final line feed and none at all for an empty text,
        // which is the line count the mapping must have too.
        for (std::string line; std::getline(stream, line);) {
            bool invalid = false;
            forward.push_back(referenceLine(line, invalid));
            invalidLines += invalid ? 1 : 0;
            lines.push_back(line);
        }
        for (const ColumnMap& map : forward) {
            ColumnMap back;
            for (const auto& [byteColumn, utf16Column] : map) {
                const auto found = back.find(utf16Column);
                // The map is walked in no particular order, so the smallest byte column has to be
                // picked by comparison. In the mixed line bytes 3, 4 and 5 all map to UTF-16
                // column 2, and the way back must lead to 3.
                if (found == back.end() || byteColumn < found->second) {
                    back[utf16Column] = byteColumn;
                }
            }
            inverse.push_back(std::move(back));
        }
    }

    // A line or column without an entry converts to itself. This is the rule the tests expect of
    // the real mapping.
    static uint32_t lookUp(const std::vector<ColumnMap>& maps, uint32_t line, uint32_t column) {
        if (line >= maps.size()) {
            return column;
        }
        const auto found = maps[line].find(column);
        return found == maps[line].end() ? column : found->second;
    }
};

// Every line (and two past the last), every column up to a few past the end.
void expectSameAsReference(const std::string& text) {
    const ReferenceMapping reference(text);
    testing::internal::CaptureStderr();
    const UTF8toUTF16Mapping mapping = built(text);
    // One message is expected for each invalid line, however many bad bytes it holds.
    EXPECT_EQ(occurrences(testing::internal::GetCapturedStderr(), invalidByteMessage), reference.invalidLines);
    EXPECT_EQ(mapping.lineCount(), reference.lines.size());
    for (uint32_t line = 0; line < reference.lines.size() + 2; ++line) {
        // Lines past the last have no length of their own; 4 makes the loop below try columns 0 to
        // 14 on them.
        const uint32_t length = line < reference.lines.size() ? static_cast<uint32_t>(reference.lines[line].size()) : 4;
        if (line < reference.lines.size()) {
            // The per-line function writes the message for an invalid line again. It is captured
            // to keep the test output readable and then dropped, as the count was checked above.
            testing::internal::CaptureStderr();
            EXPECT_EQ(UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping(reference.lines[line]), reference.forward[line]);
            testing::internal::GetCapturedStderr();
        }
        // The bound lies beyond every entry there can be. A lone F0 byte, with length 1, makes
        // byte entries up to column 3 and a line two units long, and is tried up to column 8.
        for (uint32_t column = 0; column <= 2 * length + 6; ++column) {
            // ASSERT leaves this helper at the first mismatch but not the test that called it,
            // which has to look at HasFatalFailure itself.
            ASSERT_EQ(mapping.utf8ToUtf16(line, column).character,
                      ReferenceMapping::lookUp(reference.forward, line, column))
                << "byte column " << column << " of line " << line;
            ASSERT_EQ(mapping.utf16ToUtf8(line, column).character,
                      ReferenceMapping::lookUp(reference.inverse, line, column))
                << "UTF-16 column " << column << " of line " << line;
            ASSERT_EQ(mapping.utf8ToUtf16(line, column).line, line);
            ASSERT_EQ(mapping.utf16ToUtf8(line, column).line, line);
        }
    }
}

using Columns = std::vector<std::pair<uint32_t, uint32_t>>;
using Conversion = Position (UTF8toUTF16Mapping::*)(uint32_t, uint32_t) const;
// The conversions are overloaded, one form taking a Location. The declared pointer type picks the
// form with line and column.
const Conversion toUtf16 = &UTF8toUTF16Mapping::utf8ToUtf16;
const Conversion toUtf8 = &UTF8toUTF16Mapping::utf16ToUtf8;

// (column, converted column) for columns 0 to lastColumn of one line.
Columns converted(const UTF8toUTF16Mapping& mapping, Conversion conversion, uint32_t line, uint32_t lastColumn) {
    Columns columns;
    for (uint32_t column = 0; column <= lastColumn; ++column) {
        columns.emplace_back(column, (mapping.*conversion)(line, column).character);
    }
    return columns;
}

}  // namespace

TEST(MappingLead, SequenceLengthOfEveryByte) {
    // The counter is wider than a byte on purpose: an unsigned char would wrap to 0 after 255 and
    // the loop would not end.
    for (unsigned value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        EXPECT_EQ(UTF8toUTF16Mapping::utf8CharLen(byte), referenceSequenceLength(byte)) << value;
    }
}

TEST(MappingDecode, CodePointsAndAdvance) {
    struct Case {
        std::string text;
        uint32_t start;
        int length;
        uint32_t codePoint;
    };
    const Case cases[] = {
        {"xA", 1, 1, 0x41},
        {"\xC3\xA9", 0, 2, 0xE9},
        {"\xE2\x82\xAC", 0, 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 0, 4, 0x1F600},
        {"\xC3\x29", 0, 2, 0xE9},              // the top bits of a following byte are ignored
        {"\xC0\x80", 0, 2, 0},                 // overlong forms decode as they are
        {"\xED\xA0\x80", 0, 3, 0xD800},        // so do surrogate code points
        {"\xF7\xBF\xBF\xBF", 0, 4, 0x1FFFFF},  // and values above U+10FFFF
        {"\xF0\x9F", 0, 4, 0x1F000},           // bytes past the end count as zero
        {"ab", 0, 0, 0},
        {"abcde", 0, 5, 0},
    };
    for (const Case& c : cases) {
        // The decoder moves this variable along, so each case needs its own copy. It must advance
        // by the given length even past the end of the text, and also for the lengths 0 and 5,
        // which decode to 0.
        uint32_t pos = c.start;
        EXPECT_EQ(UTF8toUTF16Mapping::utf8ToCodePoint(c.text, pos, c.length), c.codePoint) << c.text;
        EXPECT_EQ(pos, c.start + static_cast<uint32_t>(c.length)) << c.text;
    }
}

TEST(MappingLine, FiveCharactersOfOneToFourBytes) {
    // The four bytes of the emoji, 6 to 9, share column 3, and as it takes two units b follows at
    // 5. Entry 11 is the end of the line.
    const ColumnMap expected = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2},  {5, 2},
                                {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 5}, {11, 6}};
    EXPECT_EQ(UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping(mixedLine), expected);

    // The added line feed belongs to no column: 11 is still the end of the line, and 12 has no
    // entry and comes back unchanged.
    const UTF8toUTF16Mapping mapping = built(mixedLine + "\n");
    const Columns forward = {{0, 0}, {1, 1}, {2, 1}, {3, 2},  {4, 2},  {5, 2},  {6, 3},
                             {7, 3}, {8, 3}, {9, 3}, {10, 5}, {11, 6}, {12, 12}};
    EXPECT_EQ(converted(mapping, toUtf16, 0, 12), forward);
    // UTF-16 column 4 is the second unit of the surrogate pair: no entry.
    const Columns backward = {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, 4}, {5, 10}, {6, 11}, {7, 7}};
    EXPECT_EQ(converted(mapping, toUtf8, 0, 7), backward);
}

TEST(MappingLine, AsciiAndCarriageReturnMapToThemselves) {
    const UTF8toUTF16Mapping mapping = built("plain ascii\r\nab\r\n");
    EXPECT_EQ(mapping.lineCount(), 2u);
    for (uint32_t line = 0; line < 2; ++line) {
        // Sixteen columns go past the end of both lines, so mapped places and those without an
        // entry are covered; in ASCII text both must give the column itself.
        for (uint32_t column = 0; column < 16; ++column) {
            EXPECT_EQ(mapping.utf8ToUtf16(line, column).character, column);
            EXPECT_EQ(mapping.utf16ToUtf8(line, column).character, column);
        }
    }
    const ColumnMap withCarriageReturn = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping("ab\r"), withCarriageReturn);
    // A carriage return after a wide character counts as one unit too.
    const UTF8toUTF16Mapping wide = built("\xC3\xA9\r\nx");
    // The carriage return is byte 2 and the end of the line byte 3. With é taking one unit they
    // become columns 1 and 2.
    EXPECT_EQ(wide.utf8ToUtf16(0, 2).character, 1u);
    EXPECT_EQ(wide.utf8ToUtf16(0, 3).character, 2u);
    EXPECT_EQ(wide.utf16ToUtf8(0, 2).character, 3u);
}

TEST(MappingLine, EmptyLineMapsItsOnlyColumn) {
    // The one entry is the end of the line, which exists even where there are no characters.
    EXPECT_EQ(UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping(""), (ColumnMap{{0, 0}}));
}

TEST(MappingLines, CountFollowsLineFeeds) {
    // A line feed ends a line rather than starting one, so "x" and "x\n" both have one line. Text
    // after the last line feed counts as a line of its own.
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0}, {"x", 1}, {"x\n", 1}, {"\n", 1}, {"x\n\ny", 3}, {"\n\n", 2}, {"a\r\nb\r\n", 2}, {"\xC3\xA9\n\n", 2},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(built(text).lineCount(), lines) << text;
    }
}

TEST(MappingLines, LinesPastTheEndAndEmptyMappingConvertUnchanged) {
    const UTF8toUTF16Mapping empty;
    EXPECT_EQ(empty.utf8ToUtf16(0, 7).character, 7u);
    EXPECT_EQ(empty.utf16ToUtf8(3, 9).character, 9u);

    const UTF8toUTF16Mapping mapping = built("\xC3\xA9\xC3\xA9\n");
    EXPECT_EQ(mapping.utf8ToUtf16(1, 0).character, 0u);
    EXPECT_EQ(mapping.utf8ToUtf16(1, 4).character, 4u);
    EXPECT_EQ(mapping.utf16ToUtf8(1, 2).character, 2u);
    EXPECT_EQ(mapping.utf8ToUtf16(1, 4).line, 1u);

    // The middle line of x, LF, LF, é is empty; the last one is mapped.
    const UTF8toUTF16Mapping threeLines = built("x\n\n\xC3\xA9");
    EXPECT_EQ(threeLines.utf8ToUtf16(1, 0).character, 0u);
    EXPECT_EQ(threeLines.utf8ToUtf16(1, 3).character, 3u);
    // Byte 2 is the end of the line holding é, one unit in. An empty line before it must not shift
    // the tables by a line.
    EXPECT_EQ(threeLines.utf8ToUtf16(2, 2).character, 1u);
}

TEST(MappingLines, RebuildReplacesEarlierContent) {
    UTF8toUTF16Mapping mapping;
    mapping.buildMappings("\xE2\x82\xAC\xE2\x82\xAC\n\xE2\x82\xAC");
    // Anything left from the first build would show below: in the line of two euro signs byte 3
    // became column 1 and column 1 went back to byte 3, and there was a second line.
    mapping.buildMappings("abcdef");
    EXPECT_EQ(mapping.lineCount(), 1u);
    EXPECT_EQ(mapping.utf8ToUtf16(0, 3).character, 3u);
    EXPECT_EQ(mapping.utf16ToUtf8(0, 1).character, 1u);
    EXPECT_EQ(mapping.utf8ToUtf16(1, 3).character, 3u);
    mapping.buildMappings("");
    EXPECT_EQ(mapping.lineCount(), 0u);
}

TEST(MappingInvalid, LeadingContinuationByteLeavesTheLineUnmapped) {
    const std::string text = "\x80\xC3\xA9z\n\xC3\xB1x";
    EXPECT_EQ(stderrOfBuild(text), invalidByteMessage);
    testing::internal::CaptureStderr();
    // The bad byte comes first, so not even column 0 has an entry.
    EXPECT_EQ(UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping("\x80\xC3\xA9z"), ColumnMap{});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), invalidByteMessage);

    const UTF8toUTF16Mapping mapping = built(text);
    // The é at bytes 1 and 2 would pull later columns together if mapping went on behind the bad
    // byte. Each column must come back unchanged instead.
    for (uint32_t column = 0; column < 8; ++column) {
        EXPECT_EQ(mapping.utf8ToUtf16(0, column).character, column);
        EXPECT_EQ(mapping.utf16ToUtf8(0, column).character, column);
    }
    // The line after an invalid one is mapped as usual: ñ takes bytes 0 and 1, x is byte 2, 3 is
    // the end and 4 lies beyond it.
    const Columns nextLine = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 4}};
    EXPECT_EQ(converted(mapping, toUtf16, 1, 4), nextLine);
    EXPECT_EQ(mapping.utf16ToUtf8(1, 1).character, 2u);
}

TEST(MappingInvalid, InvalidByteCutsTheLineOnceWhateverFollows) {
    // é, then 0xFF, é and a second invalid byte: only é keeps entries.
    const std::string line = "\xC3\xA9\xFF\xC3\xA9\xBF";
    EXPECT_EQ(stderrOfBuild(line + "\n" + line), invalidByteMessage + invalidByteMessage);
    const UTF8toUTF16Mapping mapping = built(line);
    // Column 6 is the length of the line, yet it stays 6, since a line cut short gets no entry for
    // its end.
    const Columns forward = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {6, 6}};
    Columns actual;
    for (const uint32_t column : {0u, 1u, 2u, 3u, 6u}) {
        actual.emplace_back(column, mapping.utf8ToUtf16(0, column).character);
    }
    EXPECT_EQ(actual, forward);
    // Only the é before the bad byte was mapped, to column 0. Column 1 therefore has no byte and
    // comes back as it is.
    EXPECT_EQ(mapping.utf16ToUtf8(0, 1).character, 1u);
    EXPECT_EQ(stderrOfBuild("only ascii\n\xC3\xA9 valid\n"), "");
}

TEST(MappingTruncated, SequenceCutByTheEndOfTheLine) {
    // The name tells in a failure which sequence was cut, as the line itself may not print as
    // readable text.
    struct Case {
        const char* name;
        std::string line;
        ColumnMap forward;
    };
    const Case cases[] = {
        // € lacks its last byte: byte 3 is the end of the line, so it takes u = 2.
        {"three-byte", "a\xE2\x82", {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        // A four-byte lead alone covers columns 0 to 3 past the line; the
        // decoded value is above U+FFFF, so the line is two units long.
        {"four-byte", "\xF0\x9F", {{0, 0}, {1, 0}, {2, 2}, {3, 0}}},
        // Decoded as zero: one unit.
        {"four-byte-overlong", "\xF0\x80", {{0, 0}, {1, 0}, {2, 1}, {3, 0}}},
        {"two-byte", "x\xC3", {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UTF8toUTF16Mapping::lineUtf8ToUtf16Mapping(c.line), c.forward) << c.name;
        EXPECT_EQ(stderrOfBuild(c.line), "") << c.name;
        // Another line follows to make sure the missing bytes are not taken from it: neither the
        // line feed nor the letters after it may complete the sequence.
        const UTF8toUTF16Mapping mapping = built(c.line + "\nnext");
        for (const auto& [byteColumn, utf16Column] : c.forward) {
            EXPECT_EQ(mapping.utf8ToUtf16(0, byteColumn).character, utf16Column) << c.name << " " << byteColumn;
        }
        // No sequence here makes an entry beyond column 3, so 4 is the first one that must come
        // back unchanged in each case.
        EXPECT_EQ(mapping.utf8ToUtf16(0, 4).character, 4u) << c.name;
    }
    const UTF8toUTF16Mapping fourByte = built("\xF0\x9F");
    EXPECT_EQ(fourByte.utf16ToUtf8(0, 0).character, 0u);
    // Column 1 is the second unit of the pair and has no entry, so it stays 1. Column 2 is the end
    // of the line and leads to byte 2.
    EXPECT_EQ(fourByte.utf16ToUtf8(0, 1).character, 1u);
    EXPECT_EQ(fourByte.utf16ToUtf8(0, 2).character, 2u);
}

TEST(MappingLocation, EachEndConvertsWithItsOwnLine) {
    // Line 0: é € (bytes 0-1, 2-4); line 1: 😀 x (bytes 0-3, 4).
    const UTF8toUTF16Mapping mapping = built("\xC3\xA9\xE2\x82\xAC\n\xF0\x9F\x98\x80x\n");
    Location location("file:///d.zan", Range(Position(0, 5), Position(1, 4)));
    mapping.utf8ToUtf16(location);
    EXPECT_EQ(location.uri, "file:///d.zan");
    EXPECT_EQ(std::make_pair(location.range.start.line, location.range.start.character), std::make_pair(0u, 2u));
    EXPECT_EQ(std::make_pair(location.range.end.line, location.range.end.character), std::make_pair(1u, 2u));

    Location reversed("", Range(Position(1, 5), Position(0, 2)));
    mapping.utf8ToUtf16(reversed);
    EXPECT_EQ(reversed.range.start.character, 3u);
    EXPECT_EQ(reversed.range.end.character, 1u);

    // The text has two lines, so neither 2 nor 7 exists and both columns stay as they were.
    Location pastTheEnd("", Range(Position(2, 9), Position(7, 1)));
    mapping.utf8ToUtf16(pastTheEnd);
    EXPECT_EQ(pastTheEnd.range.start.character, 9u);
    EXPECT_EQ(pastTheEnd.range.end.character, 1u);
}

TEST(MappingRandom, CompactTablesAgreeWithPerByteMaps) {
    // Pieces that make valid, invalid and truncated sequences likely.
    const std::vector<std::string> pieces = {
        "a",
        "Z",
        " ",
        "\n",
        "\r",
        "\r\n",
        "\xC3\xA9",
        "\xE2\x82\xAC",
        "\xF0\x9F\x98\x80",
        "\xC3",
        "\xE2\x82",
        "\xF0\x9F",
        "\xF0",
        "\x80",
        "\xBF",
        "\xF8",
        "\xFF",
        "\xF0\x80\x80\x80",
        "\xED\xA0\x80",
    };
    // The fixed seed makes each run with the same standard library try the same texts, so a
    // failing round can be repeated.
    std::mt19937 random(20240531);
    std::uniform_int_distribution<size_t> pieceIndex(0, pieces.size() - 1);
    std::uniform_int_distribution<int> byteValue(0, 255);
    // Zero pieces are allowed, which brings in the empty text.
    std::uniform_int_distribution<int> pieceCount(0, 24);
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        const int count = pieceCount(random);
        for (int i = 0; i < count; ++i) {
            // 64 of the 256 values are below the limit, so about one piece in four is a single
            // random byte and the others come from the list.
            const bool anyByte = byteValue(random) < 64;
            text += anyByte ? std::string(1, static_cast<char>(byteValue(random))) : pieces[pieceIndex(random)];
        }
        // Adds the text, with unprintable bytes escaped, to any failure reported in this round,
        // since the helper itself names only line and column.
        SCOPED_TRACE(testing::PrintToString(text));
        expectSameAsReference(text);
        // A fatal failure inside the helper ends the helper alone. Without this check the
        // remaining rounds would go on and bury the first mismatch.
        if (HasFatalFailure())
            return;
    }
}
