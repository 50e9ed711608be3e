// Syntax diagnostics told in the writer's words: each error the grammar
// reports, named as the slip it is (a missing blank line, a body that is not
// indented, a name without its colon), with its range on the slip and, where
// the mend is unambiguous, the edits that mend it. Likely slips that the
// grammar accepts come as warnings, and broken YAML in a meta block as an
// error at the YAML's own place.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class SlipText;
struct Slip;
struct ByteFix;
struct SlipSite;
class ZantherDocument;

class SyntaxExplainer : public Component {
public:
    explicit SyntaxExplainer(ZantherAnalyzer* analyzer);

    std::vector<ExplainedDiagnostic> explainSyntax(const TextDocumentIdentifier& textDocument);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;

private:
    void explainGrammarErrors(const ZantherDocument& document, const std::string& uri, const SlipText& text,
                              std::vector<ExplainedDiagnostic>& explained);
    static void explainRefusedMetaBlocks(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& explained);

    std::vector<ByteFix> checkedFixes(const SlipSite& site, const SlipText& text, const Slip& slip);

    // Parses the text around a fix, to check that the fix mends its slip.
    ParserPtr checkParser;
    // Bytes parsed so far in this request to check fixes.
    uint64_t checkedBytes = 0;
};
