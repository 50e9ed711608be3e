/*
 * Reads the text of meta blocks line by line, apart from the YAML parser, so that slips can be
 * named and mended at exact bytes. checkMetaBlocks hands each block in the wanted rows to a
 * caller's check; such a check lays the text out, gathers slips from the layout and passes them to
 * reportMetaSlips, which maps them to document ranges. Slips and edits hold byte offsets into the
 * block's text and indexes into the layout's lines, so they are valid only with the text and
 * layout they came from. A block's text may hold comment lines starting with "%", which are turned
 * into YAML comments before it is parsed again.
 */
#include "components/MetaLines.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "document/Parser.h"
#include "document/ZantherDocument.h"

namespace {

bool isKeyStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isKeyByte(char c) {
    return isKeyStart(c) || (c >= '0' && c <= '9') || c == '-';
}

// Whether a node may begin at byte `at` of `rest` (the line after its
// indentation): a quote or bracket there opens a value, while in the middle
// of a plain scalar ("it's", "a[1]", "a, [b") it is an ordinary character.
// Inside brackets, "," and the brackets separate nodes too.
bool startsNode(std::string_view rest, size_t at, bool inFlow) {
    // Steps back over spaces to the character that decides. In "a: [b" the bracket follows a colon
    // and a space and opens a list; in "a:[b" outside brackets the space is lacking, and it is
    // plain text.
    size_t before = at;
    while (before > 0 && rest[before - 1] == ' ') {
        --before;
    }
    if (before == 0) {
        return true;
    }
    const char c = rest[before - 1];
    const bool spaced = before < at;
    return (inFlow && (c == '[' || c == '{' || c == ',' || c == ':')) ||
           ((c == ':' || c == '-' || c == '?') && spaced);
}

// The value after the last ": " or "- " of a line is a block scalar header.
bool endsInBlockScalarHeader(std::string_view content) {
    // Strips the indentation and chomping marks first: "text: |-" ends in "|" after a space and is
    // a header, while "x>2" is not, its ">" following a letter.
    const size_t last = content.find_last_not_of("+-0123456789");
    if (last == std::string_view::npos || (content[last] != '|' && content[last] != '>')) {
        return false;
    }
    return last == 0 || content[last - 1] == ' ';
}

// Scans the rest of a line outside quotes' and brackets' interiors or in
// them, updating the open quote and brackets; returns where the line's
// content ends (before a comment).
size_t scanLine(std::string_view rest, uint32_t restOffset, size_t lineIndex, std::optional<MetaOpening>& quote,
                std::vector<MetaOpening>& brackets) {
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (quote) {
            // A backslash escapes the next character in double quotes only, so `\"` does not close
            // the value.
            if (quote->symbol == '"' && c == '\\') {
                ++i;
            } else if (c == quote->symbol) {
                // Two single quotes in a row stand for one inside a single-quoted value: 'it''s'
                // stays open until its last quote.
                if (c == '\'' && i + 1 < rest.size() && rest[i + 1] == '\'') {
                    ++i;
                } else {
                    quote.reset();
                }
            }
        } else if (c == '#' && (i == 0 || rest[i - 1] == ' ' || rest[i - 1] == '\t')) {
            return i;
        } else if ((c == '"' || c == '\'') && startsNode(rest, i, !brackets.empty())) {
            quote = MetaOpening{c, restOffset + static_cast<uint32_t>(i), lineIndex};
        } else if ((c == '[' || c == '{') && startsNode(rest, i, !brackets.empty())) {
            brackets.push_back(MetaOpening{c, restOffset + static_cast<uint32_t>(i), lineIndex});
        } else if ((c == ']' || c == '}') && !brackets.empty()) {
            brackets.pop_back();
        }
    }
    return rest.size();
}

}  // namespace

// The length is also the offset of the colon: 5 for "label: x". It is 0 when the content does not
// start with an ASCII letter or "_", or when another character comes before the colon, as in "my
// key: x". What follows the colon is left to the caller.
size_t plainKeyLength(std::string_view content) {
    if (content.empty() || !isKeyStart(content[0])) {
        return 0;
    }
    size_t length = 1;
    while (length < content.size() && isKeyByte(content[length])) {
        ++length;
    }
    return length < content.size() && content[length] == ':' ? length : 0;
}

namespace {

// Records what a value left open when the value ends.
void leaveOpen(MetaLayout& layout, std::optional<MetaOpening>& quote, std::vector<MetaOpening>& brackets) {
    // Once a quote is open, scanLine takes every later bracket for quoted text, so whether the
    // brackets around it were closed cannot be told; only the quote is recorded.
    if (quote) {
        layout.openQuotes.push_back(*quote);
    } else {
        layout.openBrackets.insert(layout.openBrackets.end(), brackets.begin(), brackets.end());
    }
    quote.reset();
    brackets.clear();
}

}  // namespace

// Lines that are blank or hold only a comment are left out, so an index into `lines` is not a row;
// `row` keeps the real one. Content is never empty, which lets callers read its first character
// unchecked.
MetaLayout layOutMetaLines(std::string_view text) {
    MetaLayout layout;
    std::optional<MetaOpening> quote;
    std::vector<MetaOpening> brackets;
    // The indentation of the line that opened a block scalar; -1 for none.
    int64_t blockScalarIndent = -1;
    uint32_t row = 0;
    // The bound includes text.size() so that a last line without a line break is read; `pos` then
    // moves past the size and ends the loop.
    for (size_t pos = 0; pos <= text.size(); ++row) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        MetaLine meta;
        meta.row = row;
        meta.start = static_cast<uint32_t>(pos);
        // Only spaces count as indentation; a tab stays as the first character of the content,
        // where the check for tabs looks for it.
        while (meta.indent < line.size() && line[meta.indent] == ' ') {
            ++meta.indent;
        }
        const std::string_view rest = line.substr(meta.indent);
        // Advanced before the first `continue`, or a skipped line would be read forever.
        pos = end + 1;
        if (line.substr(0, 1) == "%") {
            continue;
        }
        bool insideFlow = quote || !brackets.empty();
        if (insideFlow && !rest.empty()) {
            const size_t opener = quote ? quote->line : brackets.front().line;
            // A value continues only on lines indented deeper than the one that opened it. After "
            // a: [b", the line "  c: d" has the same indentation, so the bracket is recorded as
            // open and "c: d" is read as a new field, which keeps one slip from swallowing the
            // rest of the block.
            if (meta.indent <= layout.lines[opener].indent) {
                leaveOpen(layout, quote, brackets);
                insideFlow = false;
            }
        }
        // Blank and deeper lines belong to the block scalar. They are kept as they are and not
        // scanned, since quotes, brackets and "#" are plain text there.
        if (!insideFlow && blockScalarIndent >= 0 && (rest.empty() || meta.indent > blockScalarIndent)) {
            if (!rest.empty()) {
                meta.content = rest;
                meta.insideValue = true;
                layout.lines.push_back(meta);
            }
            continue;
        }
        blockScalarIndent = -1;
        meta.insideValue = insideFlow;
        // The index passed is the one this line gets when it is pushed below. A line that opens a
        // quote or bracket has that character as content, so it is not dropped and the index
        // holds.
        const size_t contentEnd =
            scanLine(rest, meta.contentStart(), layout.lines.size(), quote, brackets);
        std::string_view content = rest.substr(0, contentEnd);
        while (!content.empty() && (content.back() == ' ' || content.back() == '\t')) {
            content.remove_suffix(1);
        }
        if (content.empty()) {
            continue;
        }
        meta.content = content;
        const bool closed = !quote && brackets.empty();
        // Deeper lines may follow a line that ends in a colon or is a lone "-", but not one with
        // an open bracket or quote, whose next lines continue its value.
        meta.opensNesting = !insideFlow && closed && (content.back() == ':' || content == "-");
        if (!insideFlow && closed && endsInBlockScalarHeader(content)) {
            blockScalarIndent = meta.indent;
        }
        layout.lines.push_back(meta);
    }
    leaveOpen(layout, quote, brackets);
    return layout;
}

// One byte replaces another, so offsets and rows in the parsed tree are still those of `text`.
// Only a "%" after a line break is changed, not one that begins the text.
std::string withYamlComments(std::string_view text) {
    std::string yaml(text);
    for (size_t at = yaml.find("\n%"); at != std::string::npos; at = yaml.find("\n%", at + 1)) {
        yaml[at + 1] = '#';
    }
    return yaml;
}

// When the text is parsed again, `reread` owns the returned tree and has to outlive every node
// taken from it; otherwise it is left untouched. A second parse is needed only if the first has
// errors and a "%" line may be their cause.
const TSTree* meantYaml(const ZantherDocument& document, const MetaContext& block, std::string_view text,
                        TreePtr& reread) {
    const TSTree* tree = document.metaTree(block);
    if (!ts_node_has_error(ts_tree_root_node(tree)) || text.find("\n%") == std::string_view::npos) {
        return tree;
    }
    reread = document.parser->parseYaml(withYamlComments(text));
    return reread.get();
}

namespace {

// Whether the tree's YAML is a mapping, or holds nothing: a lone scalar or
// list defines no field and was not meant as a meta block.
bool holdsMappingOrNothing(TSNode root) {
    for (uint32_t i = 0; i < ts_node_named_child_count(root); ++i) {
        const TSNode document = ts_node_named_child(root, i);
        for (uint32_t j = 0; j < ts_node_named_child_count(document); ++j) {
            const TSNode content = ts_node_named_child(document, j);
            if (hasType(content, "comment")) {
                continue;
            }
            const TSNode inner = ts_node_named_child(content, 0);
            // The content's first named child tells its kind; a lone scalar or list fails here,
            // and so does content without a named child.
            if (ts_node_is_null(inner) || !(hasType(inner, "block_mapping") || hasType(inner, "flow_mapping"))) {
                return false;
            }
        }
    }
    return true;
}

// Whether the first line of `text` with content starts with a plain key and
// its colon: valid YAML that starts so is a mapping.
bool startsWithKey(std::string_view text) {
    const size_t start = text.find_first_not_of(" \r\n");
    if (start == std::string_view::npos) {
        return false;
    }
    // Room for a key of 64 bytes, its colon at 64 and the character after it at 65. False does not
    // mean there are no fields: verdictOf then looks at the tree.
    const std::string_view line = text.substr(start, 66);
    const size_t key = plainKeyLength(line);
    if (key == 0 || key > 64) {
        return false;
    }
    const size_t after = key + 1;
    return after < line.size() && (line[after] == ' ' || line[after] == '\n' || line[after] == '\r');
}

MetaYaml verdictOf(const TSTree* tree, std::string_view text) {
    const TSNode root = ts_tree_root_node(tree);
    if (ts_node_has_error(root)) {
        return MetaYaml::Broken;
    }
    // The text is tried first because it spares most blocks that begin with a field the walk
    // through the tree.
    return startsWithKey(text) || holdsMappingOrNothing(root) ? MetaYaml::Fields : MetaYaml::NoFields;
}

}  // namespace

MetaYaml readMetaYaml(const ZantherDocument& document, const MetaContext& block, std::string_view text) {
    const TSTree* tree = document.metaTree(block);
    if (!ts_node_has_error(ts_tree_root_node(tree)) || text.find("\n%") == std::string_view::npos) {
        return verdictOf(tree, text);
    }
    // Comment lines inside a block are common (a comment line right after a
    // paragraph's meta block belongs to it): the verdicts of their texts are
    // kept, so that a keystroke elsewhere parses none of them again.
    // Keyed by the text's hash, holding the text, so that a look-up
    // allocates nothing.
    thread_local std::unordered_multimap<size_t, std::pair<std::string, MetaYaml>> verdicts;
    const size_t hash = std::hash<std::string_view>()(text);
    const auto [first, last] = verdicts.equal_range(hash);
    for (auto found = first; found != last; ++found) {
        // Different texts can share a hash, so the text itself decides.
        if (found->second.first == text) {
            return found->second.second;
        }
    }
    // At 65536 verdicts all are dropped, which bounds the memory; the texts still in use are
    // simply parsed once more.
    if (verdicts.size() >= 1 << 16) {
        verdicts.clear();
    }
    const TreePtr reread = document.parser->parseYaml(withYamlComments(text));
    const MetaYaml verdict = verdictOf(reread.get(), text);
    verdicts.emplace(hash, std::make_pair(std::string(text), verdict));
    return verdict;
}

// Each line is judged against the indentations still open above it. With a first line "style:" at
// 2, a nested "color: x" at 5 is an odd 3 from the base and wanted at 4. After "a: 1" at 2, "b: 2"
// at 4 is even but has no field to nest under, so it is a slip only with `deepToo`, wanted at 2.
std::vector<MetaIndentSlip> metaIndentSlips(const MetaLayout& layout, bool deepToo) {
    std::vector<MetaIndentSlip> slips;
    std::vector<uint32_t> levels;  // the indentations open above the line, rising
    uint32_t base = 0;
    uint32_t previousIndent = 0;
    bool previousOpens = false;
    for (size_t index = 0; index < layout.lines.size(); ++index) {
        const MetaLine& line = layout.lines[index];
        if (line.insideValue) {
            previousOpens = false;
            continue;
        }
        const bool item = line.content == "-" || line.content.substr(0, 2) == "- ";
        const bool startsEntry = item || plainKeyLength(line.content) > 0;
        uint32_t indent = line.indent;
        if (levels.empty()) {
            base = indent;
        } else {
            const bool nested = previousOpens && indent > previousIndent;
            uint32_t wanted = base;
            if (nested) {
                wanted = previousIndent + 2;
            } else {
                // Levels rise, so the last match is the deepest one not beyond the line's
                // indentation.
                for (const uint32_t level : levels) {
                    if (level <= indent) {
                        wanted = level;
                    }
                }
            }
            const bool odd = indent >= base && (indent - base) % 2 == 1;
            // Lines that start neither a field nor a list item may continue a plain value, so
            // their indentation is not reported.
            if (startsEntry && (odd || (deepToo && !nested && indent > wanted))) {
                slips.push_back(MetaIndentSlip{index, wanted, !odd});
                // Later lines are measured from where this one belongs; otherwise its slip would
                // be repeated on lines placed correctly around it.
                indent = wanted;
            }
        }
        while (!levels.empty() && levels.back() > indent) {
            levels.pop_back();
        }
        if (levels.empty() || levels.back() != indent) {
            levels.push_back(indent);
        }
        if (item) {
            // The key in "- key: x" starts two columns after the dash, and its sibling keys on the
            // next lines line up with it there.
            levels.push_back(indent + 2);
        }
        previousIndent = indent;
        previousOpens = line.opensNesting;
    }
    return slips;
}

// For a line at 5 wanted at 4 with a base of 2, the message speaks of nesting; for one at 3 wanted
// at 2, the base itself, it names the header instead.
std::string metaIndentMessage(const MetaLayout& layout, const MetaIndentSlip& slip, uint32_t baseIndent) {
    const uint32_t indent = layout.lines[slip.line].indent;
    const std::string spaces = "This meta line is indented by " + std::to_string(indent) + " spaces";
    if (slip.tooDeep) {
        return spaces + ", deeper than the field above it, which already has its value; it belongs at " +
               std::to_string(slip.wanted) + " spaces.";
    }
    if (slip.wanted == baseIndent) {
        return spaces + "; meta lines are indented by 2 spaces under their header.";
    }
    return spaces + "; a nested meta line is indented by 2 spaces more than its field, so " +
           std::to_string(slip.wanted) + " here.";
}

// Both offsets count bytes from the start of the block's text and must lie on `line`, as the
// columns are taken from its start: 24 to 29 on a line starting at 20 gives columns 4 to 9.
// Reversed offsets or ones past the text give nothing.
std::optional<Range> MetaPlace::range(const MetaLine& line, uint32_t from, uint32_t to) const {
    if (from > to || to > text.size()) {
        return std::nullopt;
    }
    const TextSpan span{from, to, TSPoint{line.row, from - line.start}, TSPoint{line.row, to - line.start}};
    return document.metaRange(block, span, text.substr(from, to - from));
}

const char* const metaBlocksCode = "meta-blocks";

MetaSlip indentSlip(const MetaLayout& layout, const MetaIndentSlip& slip) {
    const MetaLine& line = layout.lines[slip.line];
    // The first line is never inside a value, so its indentation is the same base that
    // metaIndentSlips measured from.
    const uint32_t base = layout.lines.front().indent;
    MetaSlip found{slip.line, line.start, line.contentStart(), metaIndentMessage(layout, slip, base),
                   "Indent this meta line by " + std::to_string(slip.wanted) + " spaces", {}};
    found.edits.push_back(MetaEdit{slip.line, line.start, line.contentStart(), std::string(slip.wanted, ' ')});
    return found;
}

namespace {

std::string applied(std::string_view text, const std::vector<MetaSlip>& slips) {
    std::vector<const MetaEdit*> edits;
    for (const MetaSlip& slip : slips) {
        for (const MetaEdit& edit : slip.edits) {
            edits.push_back(&edit);
        }
    }
    // Applied from the last to the first, so that a replacement does not shift the offsets of the
    // edits still to come.
    std::sort(edits.begin(), edits.end(), [](const MetaEdit* a, const MetaEdit* b) { return a->from > b->from; });
    std::string result(text);
    uint32_t limit = UINT32_MAX;
    for (const MetaEdit* edit : edits) {
        // `limit` is the start of the edit applied just before, which lies further on. After an
        // edit of 10 to 12, one of 4 to 11 overlaps it, while one ending at 10 only touches it and
        // is applied.
        if (edit->to > limit) {
            return std::string(text);  // overlapping edits mend nothing
        }
        result.replace(edit->from, edit->to - edit->from, edit->text);
        limit = edit->from;
    }
    return result;
}

}  // namespace

bool mendsCleanly(const ZantherDocument& document, std::string_view text, const std::vector<MetaSlip>& slips) {
    const std::string mended = applied(text, slips);
    // Unchanged text means there were no edits or they overlapped, so there is nothing to offer.
    if (mended == text) {
        return false;
    }
    const TreePtr tree = document.parser->parseYaml(withYamlComments(mended));
    return !ts_node_has_error(ts_tree_root_node(tree.get()));
}

void reportMetaSlips(const MetaPlace& place, const MetaLayout& layout, const std::vector<MetaSlip>& slips,
                     DiagnosticSeverity severity, bool withFixes, std::vector<ExplainedDiagnostic>& found) {
    for (const MetaSlip& slip : slips) {
        const std::optional<Range> range = place.range(layout.lines[slip.line], slip.from, slip.to);
        if (!range) {
            continue;
        }
        ExplainedDiagnostic diagnostic;
        diagnostic.range = *range;
        diagnostic.message = slip.message;
        diagnostic.source = "source";
        diagnostic.severity = severity;
        diagnostic.code = metaBlocksCode;
        SyntaxFix fix{slip.fixTitle, {}};
        for (const MetaEdit& edit : slip.edits) {
            const std::optional<Range> editRange = place.range(layout.lines[edit.line], edit.from, edit.to);
            if (!editRange) {
                // A fix is whole or absent: applying only some of its edits could leave the YAML
                // broken in another way.
                fix.edits.clear();
                break;
            }
            fix.edits.emplace_back(*editRange, edit.text);
        }
        if (withFixes && !fix.edits.empty()) {
            diagnostic.fixes.push_back(std::move(fix));
        }
        found.push_back(std::move(diagnostic));
    }
}

void checkMetaBlocks(SlipCache& cache, const ZantherDocument& document, const MetaBlockCheck& check,
                     std::vector<ExplainedDiagnostic>& found) {
    // The search relies on the blocks being in order of their first row.
    const auto inRows = [&](const SlipRows& rows, std::vector<UnitSlip>& into) {
        const auto& blocks = document.metaBlocks;
        // Blocks do not overlap: only the one before the first that starts
        // in the rows may reach into them from above.
        auto block = std::lower_bound(blocks.begin(), blocks.end(), rows.first,
                                      [](const std::unique_ptr<MetaContext>& meta, uint32_t row) {
                                          return meta->lineOffset < row;
                                      });
        if (block != blocks.begin()) {
            --block;
        }
        std::vector<ExplainedDiagnostic> inBlock;
        for (; block != blocks.end() && (*block)->lineOffset <= rows.last; ++block) {
            const MetaContext& meta = **block;
            // The sum is widened to 64 bits so that it does not wrap before it is compared with
            // the size of the source.
            if (meta.nestedTooDeeply || uint64_t{meta.byteOffset} + meta.byteLength > document.source.size()) {
                continue;
            }
            const std::string_view text = std::string_view(document.source).substr(meta.byteOffset, meta.byteLength);
            // The block's first row plus its line breaks: a block at row 10 with three of them
            // covers rows 10 to 13.
            const SlipRows unit{meta.lineOffset,
                                meta.lineOffset + static_cast<uint32_t>(std::count(text.begin(), text.end(), '\n'))};
            // The block stepped back to may end above the wanted rows.
            if (!rows.reaches(unit.first, unit.last)) {
                continue;
            }
            inBlock.clear();
            check(meta, text, inBlock);
            for (ExplainedDiagnostic& diagnostic : inBlock) {
                // Each slip carries the rows of its whole block, not its own, since a bracket left
                // open on one row can be closed by a change on another.
                into.push_back(UnitSlip{unit, std::move(diagnostic)});
            }
        }
    };
    cache.find(document, inRows, found);
}
