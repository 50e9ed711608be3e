/*
 * Turns meta block YAML that gives no readable fields into diagnostics a writer can act on. Each
 * block's text is laid out into lines, and several checks look there for known slips, collecting
 * them in one list with the edits that would mend them. The syntax tree is consulted only when the
 * text is broken and no check found a slip; the first unreadable place is then reported without a
 * fix. Slips name their line by its index in the layout, so the layout, the text and the slips of
 * one block have to stay together.
 */
#include "components/MetaBlockSyntax.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "components/MetaLines.h"
#include "document/Parser.h"
#include "document/ZantherDocument.h"

namespace {

// Text over 24 bytes is replaced by the bare word "this", which still reads as a sentence after
// "The colon after" and keeps the message short.
std::string quoted(std::string_view text) {
    return text.size() <= 24 ? "\"" + std::string(text) + "\"" : std::string("this");
}

// The layout keeps only quotes still open when their value ended, so each entry is a slip. The
// quote character alone is marked, while the edit is an empty span at the end of the line's
// content. For `label: "abc` in column 0, bytes 7 to 8 are marked and the closing quote goes in at
// byte 11.
void unclosedQuotes(const MetaLayout& layout, std::vector<MetaSlip>& slips) {
    for (const MetaOpening& quote : layout.openQuotes) {
        const MetaLine& line = layout.lines[quote.line];
        const std::string symbol(1, quote.symbol);
        MetaSlip slip{quote.line, quote.offset, quote.offset + 1,
                      "This quoted meta value is not closed; it needs a closing " + symbol + " at the end of its line.",
                      "Close the quote", {}};
        slip.edits.push_back(MetaEdit{quote.line, line.contentEnd(), line.contentEnd(), symbol});
        slips.push_back(std::move(slip));
    }
}

// One slip per line that leaves brackets open, at the first of them; its
// fix closes them all at the end of that line.
void unclosedBrackets(const MetaLayout& layout, std::vector<MetaSlip>& slips) {
    const std::vector<MetaOpening>& open = layout.openBrackets;
    // Open brackets are listed in the order they were opened, so those of one line stand next to
    // each other and `last` stops at the first bracket of another line.
    for (size_t first = 0; first < open.size();) {
        size_t last = first;
        std::string closers;
        while (last < open.size() && open[last].line == open[first].line) {
            closers.push_back(open[last].symbol == '[' ? ']' : '}');
            ++last;
        }
        // The innermost bracket has to close first: `a: [b, {c` collects "]}" and needs "}]".
        std::reverse(closers.begin(), closers.end());
        const MetaOpening& bracket = open[first];
        const MetaLine& line = layout.lines[bracket.line];
        const bool list = bracket.symbol == '[';
        MetaSlip slip{bracket.line, bracket.offset, bracket.offset + 1,
                      std::string("This \"") + bracket.symbol + "\" is not closed; " +
                          (list ? "a list in a meta value ends with \"]\"" : "a mapping in braces ends with \"}\"") +
                          " on its line.",
                      "Close with \"" + closers + "\"", {}};
        slip.edits.push_back(MetaEdit{bracket.line, line.contentEnd(), line.contentEnd(), closers});
        slips.push_back(std::move(slip));
        first = last;
    }
}

// "  \tlabel: x": YAML indents with spaces only. The tabs go, or become
// the two spaces of a level under a field that opens one.
void tabsInIndentation(const MetaLayout& layout, std::vector<MetaSlip>& slips) {
    const MetaLine* previous = nullptr;
    for (size_t index = 0; index < layout.lines.size(); ++index) {
        const MetaLine& line = layout.lines[index];
        if (line.insideValue) {
            continue;
        }
        const size_t tabs = line.content.find_first_not_of(" \t");
        if (line.content[0] == '\t' && tabs != std::string_view::npos) {
            // With no more spaces than a field that opens a level, the tab stood for that level.
            // Under "style:" indented by 2, a line of two spaces and a tab is wanted at 4;
            // elsewhere the tabs just go and the line's own spaces stay.
            const bool nested = previous != nullptr && previous->opensNesting && line.indent <= previous->indent;
            const uint32_t wanted = nested ? previous->indent + 2 : line.indent;
            MetaSlip slip{index, line.contentStart(), line.contentStart() + static_cast<uint32_t>(tabs),
                          "This meta line is indented with a tab; meta lines are indented with spaces, 2 for each "
                          "level.",
                          "Indent this meta line by " + std::to_string(wanted) + " spaces", {}};
            // The slip marks only the tabs, but the edit starts at the line's first byte, because
            // `wanted` counts the whole indentation, spaces included.
            slip.edits.push_back(
                MetaEdit{index, line.start, slip.to, std::string(wanted, ' ')});
            slips.push_back(std::move(slip));
        }
        previous = &line;
    }
}

// "label:intro": a key whose colon has no space after it makes the whole
// line one plain scalar.
void colonsWithoutSpace(const MetaLayout& layout, std::vector<MetaSlip>& slips) {
    for (size_t index = 0; index < layout.lines.size(); ++index) {
        const MetaLine& line = layout.lines[index];
        const size_t key = plainKeyLength(line.content);
        // A colon that ends the content is complete as it stands: the field's value may follow on
        // deeper lines.
        if (line.insideValue || key == 0 || key + 1 >= line.content.size()) {
            continue;
        }
        const char after = line.content[key + 1];
        if (after == ' ' || after == '\t' || after == ':' || after == '/') {
            continue;
        }
        const uint32_t colon = line.contentStart() + static_cast<uint32_t>(key);
        const std::string_view name = line.content.substr(0, key);
        MetaSlip slip{index, colon, colon + 1,
                      "The colon after " + quoted(name) + " needs a space after it; a meta field is written \"" +
                          std::string(key <= 24 ? name : "key") + ": value\".",
                      "Add a space after the colon", {}};
        // In "label:intro" the key length is 5, so the colon is at 5 and the space goes in at 6,
        // giving "label: intro".
        slip.edits.push_back(MetaEdit{index, colon + 1, colon + 1, " "});
        slips.push_back(std::move(slip));
    }
}

// The first place the YAML parser could not read: a missing token, an
// error node inside the tree, or what an error at the root holds besides
// the fields it could read.
std::optional<TSNode> firstError(TSNode node) {
    const uint32_t count = ts_node_child_count(node);
    for (uint32_t i = 0; i < count; ++i) {
        const TSNode child = ts_node_child(node, i);
        if (ts_node_is_missing(child) || hasType(child, "ERROR")) {
            // A missing token inside an error node is a more exact place than the node around it,
            // so it wins; any other inner find is dropped in favour of the outermost error node.
            if (const std::optional<TSNode> inner = firstError(child); inner && ts_node_is_missing(*inner)) {
                return inner;
            }
            return child;
        }
        if (ts_node_has_error(child)) {
            return firstError(child);
        }
    }
    // Reached with an error node only when no child holds an error. Pairs and comments were read
    // properly, so the first other child is what the parser stumbled over.
    if (hasType(node, "ERROR")) {
        for (uint32_t i = 0; i < count; ++i) {
            const TSNode child = ts_node_child(node, i);
            if (!hasType(child, "block_mapping_pair") && !hasType(child, "comment")) {
                return child;
            }
        }
    }
    return std::nullopt;
}

// What the YAML parser reports where none of the known slips explains it.
void unexplainedError(const MetaPlace& place, const MetaLayout& layout, TSNode root,
                      std::vector<ExplainedDiagnostic>& found) {
    const std::optional<TSNode> error = firstError(root);
    uint32_t from = error ? ts_node_start_byte(*error) : 0;
    size_t lineIndex = 0;
    // Finds the last laid-out line that starts at or before the error. Blank and comment lines are
    // not in the layout, so the error may lie below the line chosen here.
    while (lineIndex + 1 < layout.lines.size() && layout.lines[lineIndex + 1].start <= from) {
        ++lineIndex;
    }
    if (layout.lines.empty()) {
        return;
    }
    const MetaLine& line = layout.lines[lineIndex];
    // An error in the indentation, in a trailing comment or on a line left out of the layout has
    // no content under it; the mark moves to the start of the chosen line's content.
    if (from < line.contentStart() || from > line.contentEnd()) {
        from = line.contentStart();
    }
    uint32_t to = error ? std::min(ts_node_end_byte(*error), line.contentEnd()) : line.contentEnd();
    // A missing token is empty, and an error may end before the place the mark was moved to; the
    // mark then runs to the end of the content.
    if (to <= from) {
        to = line.contentEnd();
    }
    const std::string_view unread = place.text.substr(from, to - from);
    const std::string what = unread.empty() || unread.size() > 24 ? "here" : "at \"" + std::string(unread) + "\"";
    MetaSlip slip{lineIndex, from, to,
                  "The meta block's YAML cannot be read " + what +
                      "; meta lines are \"key: value\" fields, indented by 2 spaces under their header.",
                  "", {}};
    reportMetaSlips(place, layout, {slip}, DiagnosticSeverity::Error, false, found);
}

// Quotes, brackets and colons are checked even when the YAML parses, since "label:intro" is valid
// YAML that yields no field. Tabs and indentation are checked only when it does not parse, as
// uneven indentation can be valid.
void explainBlock(const MetaPlace& place, TSNode root, bool broken, std::vector<ExplainedDiagnostic>& found) {
    const MetaLayout layout = layOutMetaLines(place.text);
    std::vector<MetaSlip> slips;
    unclosedQuotes(layout, slips);
    unclosedBrackets(layout, slips);
    colonsWithoutSpace(layout, slips);
    if (broken) {
        tabsInIndentation(layout, slips);
    }
    if (broken) {
        for (const MetaIndentSlip& slip : metaIndentSlips(layout, true)) {
            slips.push_back(indentSlip(layout, slip));
        }
    }
    if (slips.empty()) {
        // Text that parses, holds no fields and shows no known slip is left without a diagnostic.
        if (broken) {
            unexplainedError(place, layout, root, found);
        }
        return;
    }
    // The edits of all slips are tried together, so one slip that stays unmended withholds the
    // fixes of the others too.
    reportMetaSlips(place, layout, slips, DiagnosticSeverity::Error, mendsCleanly(place.document, place.text, slips),
                    found);
}

}  // namespace

// The cache lives as long as its thread, so it carries over from one call to the next and needs no
// lock.
void explainMetaBlockSyntax(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found) {
    // A block nested too deeply was not parsed; the linter says so.
    thread_local SlipCache cache;
    checkMetaBlocks(
        cache, document,
        [&](const MetaContext& block, std::string_view text, std::vector<ExplainedDiagnostic>& inBlock) {
            const MetaYaml yaml = readMetaYaml(document, block, text);
            if (yaml == MetaYaml::Fields) {
                return;
            }
            // Owns the tree when the text has to be parsed again; `root` points into that tree, so
            // this must outlive the call to explainBlock.
            TreePtr reread;
            const TSNode root = ts_tree_root_node(meantYaml(document, block, text, reread));
            explainBlock(MetaPlace{document, block, text}, root, yaml == MetaYaml::Broken, inBlock);
        },
        found);
}
