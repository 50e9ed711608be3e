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

Slip explainSite(const SlipSite& site, const SlipText& text) {
    using Family = std::optional<Slip> (*)(const SlipSite&, const SlipText&);
    static const Family families[] = {
        explainInclude,      explainQuoteOrMaths, explainLabelOrShortEnvironment, explainHeader,
        explainBlankLines,   explainColon,        explainIndentation,
    };
    for (const Family family : families) {
        if (auto slip = family(site, text)) {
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

// The smallest stretch of text around `site` that parses on its own: the
// top-level piece that holds it, from the piece before it to the piece after
// it (a mend may join or split pieces), or the whole text.
std::pair<uint32_t, uint32_t> windowAround(TSNode root, const SlipSite& site, uint32_t size) {
    if (hasType(root, "ERROR")) {
        return {0, size};
    }
    const uint32_t start = ts_node_start_byte(site.node);
    const uint32_t count = ts_node_child_count(root);
    for (uint32_t i = 0; i < count; ++i) {
        const TSNode child = ts_node_child(root, i);
        if (ts_node_end_byte(child) < start || (ts_node_end_byte(child) == start && i + 1 < count)) {
            continue;
        }
        const uint32_t from = i > 0 ? ts_node_start_byte(ts_node_child(root, i - 1)) : 0;
        const uint32_t until = i + 1 < count ? ts_node_end_byte(ts_node_child(root, i + 1)) : size;
        const TSNode first = ts_node_child(root, i > 0 ? i - 1 : 0);
        if (hasType(first, "ERROR") || !ts_node_is_named(first)) {
            return {0, until};
        }
        return {from, until};
    }
    return {0, size};
}

// The first byte of an error in a fresh parse of `text`, or none.
uint32_t firstErrorByte(TSParser* parser, const std::string& text) {
    TreePtr tree(ts_parser_parse_string(parser, nullptr, text.data(), static_cast<uint32_t>(text.size())));
    if (!tree) {
        return 0;
    }
    const std::vector<SlipSite> sites = findSites(ts_tree_root_node(tree.get()));
    return sites.empty() ? SlipText::none : ts_node_start_byte(sites.front().node);
}

// Windows larger than this are not parsed again to check a fix: the first
// candidate is offered as it is.
constexpr uint32_t largestCheckedWindow = 256 * 1024;

// Whether `fix` mends the slip: parsed with the fix, the window holds no
// error before the end of the line where the fix ends.
bool fixHolds(TSParser* parser, const SlipText& text, std::pair<uint32_t, uint32_t> window, const ByteFix& fix) {
    std::vector<ByteEdit> edits = fix.edits;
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
    const uint32_t error = firstErrorByte(parser, fixed);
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
std::vector<ByteFix> SyntaxExplainer::checkedFixes(TSNode root, const SlipSite& site, const SlipText& text,
                                                   const Slip& slip) const {
    std::vector<ByteFix> fixes;
    if (slip.fixes.empty()) {
        return fixes;
    }
    const auto window = windowAround(root, site, static_cast<uint32_t>(text.text.size()));
    if (window.second - window.first > largestCheckedWindow) {
        fixes.push_back(slip.fixes.front());
        return fixes;
    }
    for (const ByteFix& candidate : slip.fixes) {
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
// or that gives the same diagnostic again, is the same slip.
void SyntaxExplainer::explainGrammarErrors(const ZantherDocument& document, const std::string& uri, const SlipText& text,
                                           std::vector<ExplainedDiagnostic>& explained) {
    const TSNode root = document.rootNode();
    uint32_t covered = 0;
    const size_t first = explained.size();
    for (const SlipSite& site : findSites(root)) {
        const uint32_t start = ts_node_start_byte(site.node);
        if (start < covered) {
            continue;
        }
        Slip slip = explainSite(site, text);
        covered = std::max(covered, slip.coversUntil);
        const PointFinder points(text.text, start, ts_node_start_point(site.node));
        std::vector<ByteFix> fixes = checkedFixes(root, site, text, slip);
        ExplainedDiagnostic diagnostic = toDiagnostic(document, uri, points, std::move(slip), std::move(fixes));
        const bool repeated = std::any_of(explained.begin() + first, explained.end(), [&](const ExplainedDiagnostic& d) {
            return d.code == diagnostic.code && d.message == diagnostic.message && sameRange(d.range, diagnostic.range);
        });
        if (!repeated) {
            explained.push_back(std::move(diagnostic));
        }
    }
}

// A meta block nested too deeply for the YAML parser, as the linter reports it.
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
        diagnostic.code = slipcode::metaBlocks;
        explained.push_back(std::move(diagnostic));
    }
}
