#include "components/SyntaxExplainer.h"

#include <algorithm>
#include <utility>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Linter.h"
#include "components/MetaBlockSyntax.h"
#include "components/SlipWarnings.h"
#include "components/SyntaxSlips.h"
#include "document/DialectedZantherDocument.h"

const QueryTable SyntaxExplainer::queryStringsByName = {};

namespace {

const char* const diagnosticSource = "source";

// A formula with nothing between its two "$": the grammar wants a formula
// chunk there, a hidden token whose absence no node shows.
bool isEmptyFormula(TSNode node) {
    return hasType(node, "math_environment_body") && ts_node_start_byte(node) == ts_node_end_byte(node) &&
           !ts_node_is_missing(node);
}

// The outermost error nodes, the missing nodes and the empty formulas below
// `root`, in document order. Only subtrees that hold an error are entered.
std::vector<SlipSite> findSites(TSNode root) {
    std::vector<SlipSite> sites;
    if (!ts_node_has_error(root)) {
        return sites;
    }
    if (hasType(root, "ERROR")) {
        sites.push_back(SlipSite{root, root});
        return sites;
    }
    walkTree(root, [&](TSNode node, TSNode parent) {
        if (hasType(node, "ERROR")) {
            sites.push_back(SlipSite{node, parent});
            return false;
        }
        if (ts_node_is_missing(node)) {
            sites.push_back(SlipSite{node, parent, true});
            return false;
        }
        if (isEmptyFormula(node)) {
            sites.push_back(SlipSite{node, parent, false, true});
            return false;
        }
        return ts_node_has_error(node);
    });
    return sites;
}

std::optional<Slip> explainByFamily(const SlipSite& site, const SlipText& text) {
    using Family = std::optional<Slip> (*)(const SlipSite&, const SlipText&);
    static const Family families[] = {
        explainInclude,      explainQuoteOrMaths, explainLabelOrShortEnvironment, explainHeader,
        explainBlankLines,   explainColon,        explainIndentation,
    };
    for (const Family family : families) {
        if (auto slip = family(site, text)) {
            return slip;
        }
    }
    return std::nullopt;
}

// Nodes looked at inside an error node that no family explains at its start.
constexpr int innerNodesLooked = 512;

// An error node can hold the whole structure around its slip (an object
// whose paragraph breaks off in a quote): the slip is then one of the nodes
// inside it, an error or missing node, a quote or a "$".
std::optional<Slip> explainInside(const SlipSite& site, const SlipText& text) {
    std::optional<Slip> found;
    int looked = 0;
    walkTree(site.node, [&](TSNode node, TSNode parent) {
        if (found || ++looked > innerNodesLooked) {
            return false;
        }
        const std::string_view type = ts_node_type(node);
        const bool missing = ts_node_is_missing(node);
        // A quote or "$" of a finished environment or formula is no slip.
        const bool loose = (type == "\"" || type == "$") && hasType(parent, "ERROR");
        if (type == "ERROR" || missing || loose) {
            found = explainByFamily(SlipSite{node, parent, missing}, text);
        }
        return !found && ts_node_child_count(node) > 0;
    });
    return found;
}

Slip explainSite(const SlipSite& site, const SlipText& text) {
    if (auto slip = explainByFamily(site, text)) {
        return std::move(*slip);
    }
    if (!site.missing && !site.emptyFormula) {
        if (auto slip = explainInside(site, text)) {
            return std::move(*slip);
        }
    }
    return explainOther(site, text);
}

// Rows and byte columns of bytes near a known point, found by counting line
// feeds from it.
class PointFinder {
public:
    PointFinder(std::string_view text, uint32_t anchorByte, TSPoint anchor)
        : text(text), anchorByte(anchorByte), anchor(anchor) {}

    TSPoint at(uint32_t byte) const {
        byte = std::min<uint32_t>(byte, text.size());
        uint32_t row = anchor.row;
        if (byte >= anchorByte) {
            for (uint32_t i = anchorByte; i < byte; ++i) {
                row += text[i] == '\n';
            }
        } else {
            for (uint32_t i = byte; i < anchorByte; ++i) {
                row -= text[i] == '\n';
            }
        }
        const size_t feed = byte == 0 ? std::string_view::npos : text.rfind('\n', byte - 1);
        const uint32_t lineStart = feed == std::string_view::npos ? 0 : static_cast<uint32_t>(feed + 1);
        return TSPoint{row, byte - lineStart};
    }

private:
    std::string_view text;
    uint32_t anchorByte;
    TSPoint anchor;
};

// Whether the line at `at` starts a top-level piece: a part header or an
// include in the first column, at the start of the text or after a blank line.
bool startsPiece(const SlipText& text, uint32_t at) {
    const std::string_view line = text.line(at);
    if (lineshape::partHeaderType(line) == 0 && !(lineshape::isInclude(line) && line[0] == '.')) {
        return false;
    }
    const uint32_t above = text.previousLine(at);
    return above == SlipText::none || text.blank(above);
}

// Lines looked at, each way, for the pieces around a site.
constexpr int windowSearchLines = 4000;

// The start of the `count`-th piece that starts at or before the line of
// `byte`, or the start of the text.
uint32_t pieceStartBefore(const SlipText& text, uint32_t byte, int count) {
    uint32_t at = text.lineStart(byte);
    for (int i = 0; i < windowSearchLines && at != SlipText::none; ++i, at = text.previousLine(at)) {
        if (startsPiece(text, at) && --count == 0) {
            return at;
        }
    }
    return 0;
}

// The start of the `count`-th piece that starts after the line of `byte`,
// or the end of the text.
uint32_t pieceStartAfter(const SlipText& text, uint32_t byte, int count) {
    uint32_t at = text.nextLine(byte);
    for (int i = 0; i < windowSearchLines && at != SlipText::none; ++i, at = text.nextLine(at)) {
        if (startsPiece(text, at) && --count == 0) {
            return at;
        }
    }
    return static_cast<uint32_t>(text.text.size());
}

// A stretch of text around `site` that parses on its own as the document
// does there: from the start of the top-level piece before the one that
// holds the site to the end of the piece after it (a mend may join or split
// pieces). Found in the text's lines, so that its cost stays local.
std::pair<uint32_t, uint32_t> windowAround(const SlipText& text, const SlipSite& site) {
    const uint32_t start = ts_node_start_byte(site.node);
    const uint32_t end = std::max(start, ts_node_end_byte(site.node));
    return {pieceStartBefore(text, start, 2), pieceStartAfter(text, end, 2)};
}

// The first byte of an error in a fresh parse of `text` that reaches past
// `from` (errors before it are other slips), or none.
uint32_t firstErrorByte(TSParser* parser, const std::string& text, uint32_t from) {
    TreePtr tree(ts_parser_parse_string(parser, nullptr, text.data(), static_cast<uint32_t>(text.size())));
    if (!tree) {
        return 0;
    }
    for (const SlipSite& site : findSites(ts_tree_root_node(tree.get()))) {
        if (ts_node_end_byte(site.node) > from || ts_node_start_byte(site.node) >= from) {
            return ts_node_start_byte(site.node);
        }
    }
    return SlipText::none;
}

// Windows larger than this are not parsed again to check a fix: the first
// candidate is offered as it is.
constexpr uint32_t largestCheckedWindow = 256 * 1024;
// The bytes parsed to check fixes in one request, at most: a text with
// slips everywhere offers fixes for the first of them.
constexpr uint64_t checkedBytesPerRequest = 2 * 1024 * 1024;

// Whether `fix` mends the slip: parsed with the fix, the window holds no
// error from the line where the fix begins to the end of the line where it
// ends (the slips of the text before it are left as they are).
bool fixHolds(TSParser* parser, const SlipText& text, std::pair<uint32_t, uint32_t> window, const ByteFix& fix) {
    std::vector<ByteEdit> edits = fix.edits;
    if (edits.empty()) {
        return false;
    }
    std::sort(edits.begin(), edits.end(), [](const ByteEdit& a, const ByteEdit& b) { return a.start < b.start; });
    std::string fixed;
    uint32_t at = window.first;
    uint32_t lastEnd = 0;
    for (const ByteEdit& edit : edits) {
        if (edit.start < at || edit.end > window.second) {
            return false;
        }
        fixed.append(text.text.substr(at, edit.start - at));
        fixed.append(edit.newText);
        at = edit.end;
        lastEnd = static_cast<uint32_t>(fixed.size());
    }
    fixed.append(text.text.substr(at, window.second - at));
    const size_t feed = fixed.find('\n', lastEnd);
    const uint32_t mendedUntil = feed == std::string::npos ? static_cast<uint32_t>(fixed.size()) : feed;
    // Bytes before the line of the first edit are the same in both texts.
    const uint32_t from = SlipText(fixed).lineStart(edits.front().start - window.first);
    const uint32_t error = firstErrorByte(parser, fixed, from);
    return error == SlipText::none || error > mendedUntil;
}

bool sameRange(const Range& a, const Range& b) {
    return a.start.line == b.start.line && a.start.character == b.start.character && a.end.line == b.end.line &&
           a.end.character == b.end.character;
}

ExplainedDiagnostic toDiagnostic(const ZantherDocument& document, const std::string& uri, const PointFinder& points,
                                                 Slip slip, std::vector<ByteFix> fixes) {
    const auto position = [&](uint32_t byte) {
        const TSPoint point = points.at(byte);
        return document.utf8ToUtf16Mapping->utf8ToUtf16(point.row, point.column);
    };
    const auto range = [&](uint32_t start, uint32_t end) { return Range(position(start), position(end)); };
    ExplainedDiagnostic diagnostic;
    diagnostic.range = range(slip.start, slip.end);
    diagnostic.message = std::move(slip.message);
    diagnostic.source = diagnosticSource;
    diagnostic.severity = DiagnosticSeverity::Error;
    diagnostic.code = std::move(slip.code);
    if (slip.related) {
        diagnostic.related.push_back(DiagnosticRelatedInformation{
            Location(uri, range(slip.related->first, slip.related->second)), std::move(slip.relatedMessage)});
    }
    for (ByteFix& fix : fixes) {
        SyntaxFix syntaxFix;
        syntaxFix.title = std::move(fix.title);
        for (ByteEdit& edit : fix.edits) {
            syntaxFix.edits.emplace_back(range(edit.start, edit.end), std::move(edit.newText));
        }
        diagnostic.fixes.push_back(std::move(syntaxFix));
    }
    return diagnostic;
}

}  // namespace

// The slip's candidate fixes that mend it, checked by parsing the text
// around the site with each: the first that holds, or every one that holds
// where the slip may be either of two.
std::vector<ByteFix> SyntaxExplainer::checkedFixes(const SlipSite& site, const SlipText& text, const Slip& slip) {
    std::vector<ByteFix> fixes;
    if (slip.fixes.empty()) {
        return fixes;
    }
    const auto window = windowAround(text, site);
    const uint32_t size = window.second - window.first;
    if (size > largestCheckedWindow) {
        fixes.push_back(slip.fixes.front());
        return fixes;
    }
    for (const ByteFix& candidate : slip.fixes) {
        // Past the budget of one request, fixes are left out rather than offered unchecked.
        if (checkedBytes + size > checkedBytesPerRequest) {
            break;
        }
        checkedBytes += size;
        if (fixHolds(checkParser.get(), text, window, candidate)) {
            fixes.push_back(candidate);
            if (!slip.alternatives) {
                break;
            }
        }
    }
    return fixes;
}

SyntaxExplainer::SyntaxExplainer(ZantherAnalyzer* analyzer) : Component(analyzer), checkParser(ts_parser_new()) {
    prepareQueries();
    ts_parser_set_language(checkParser.get(), tree_sitter_zanther());
}

std::vector<ExplainedDiagnostic> SyntaxExplainer::explainSyntax(const TextDocumentIdentifier& textDocument) {
    std::vector<ExplainedDiagnostic> explained;
    checkedBytes = 0;
    const ZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    if (document == nullptr) {
        return explained;
    }
    const SlipText text(document->source);
    // A new file, empty or holding only blank lines, is no error.
    if (text.allBlank()) {
        return explained;
    }
    explainGrammarErrors(*document, textDocument.uri, text, explained);
    explainRefusedMetaBlocks(*document, explained);
    explainMetaBlockSyntax(*document, explained);
    warnOfLikelySlips(*document, explained);
    return explained;
}

// One diagnostic per slip: a site that the slip before it already covers,
// or that gives the same diagnostic again, is the same slip; so is an error
// that no family explains, in the same top-level piece after an explained
// slip (what error recovery made of the text after the slip).
void SyntaxExplainer::explainGrammarErrors(const ZantherDocument& document, const std::string& uri, const SlipText& text,
                                           std::vector<ExplainedDiagnostic>& explained) {
    const TSNode root = document.rootNode();
    uint32_t covered = 0;
    uint32_t cascadeUntil = 0;
    const size_t first = explained.size();
    for (const SlipSite& site : findSites(root)) {
        const uint32_t start = ts_node_start_byte(site.node);
        if (start < covered) {
            continue;
        }
        Slip slip = explainSite(site, text);
        covered = std::max(covered, slip.coversUntil);
        if (slip.code == slipcode::other) {
            if (start < cascadeUntil) {
                continue;
            }
        } else {
            cascadeUntil = pieceStartAfter(text, std::max(slip.end, ts_node_end_byte(site.node)), 1);
        }
        const PointFinder points(text.text, start, ts_node_start_point(site.node));
        std::vector<ByteFix> fixes = checkedFixes(site, text, slip);
        ExplainedDiagnostic diagnostic = toDiagnostic(document, uri, points, std::move(slip), std::move(fixes));
        // The nodes of one slip come one after another.
        const bool repeated = explained.size() > first && explained.back().code == diagnostic.code &&
                              explained.back().message == diagnostic.message &&
                              sameRange(explained.back().range, diagnostic.range);
        if (!repeated) {
            explained.push_back(std::move(diagnostic));
        }
    }
}

// A meta block nested too deeply for the YAML parser, as the linter reports
// it: the YAML checks leave such a block alone, it is no slip of their kind.
void SyntaxExplainer::explainRefusedMetaBlocks(const ZantherDocument& document,
                                               std::vector<ExplainedDiagnostic>& explained) {
    for (const auto& metaBlock : document.metaBlocks) {
        if (!metaBlock->nestedTooDeeply) {
            continue;
        }
        const uint32_t line = metaBlock->lineOffset + 1;
        ExplainedDiagnostic diagnostic;
        diagnostic.range = Range(Position(line, 0), Position(line, 1));
        diagnostic.message = "Meta block nested too deeply: more than " + std::to_string(MetaContext::maxFlowNesting) +
                             " levels of \"[\" and \"{\"";
        diagnostic.source = diagnosticSource;
        diagnostic.severity = DiagnosticSeverity::Error;
        diagnostic.code = slipcode::other;
        explained.push_back(std::move(diagnostic));
    }
}
