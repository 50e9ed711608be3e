// Completion of the structure as the user types, read from the text of the
// line before the cursor (so it works while the line does not parse yet):
// part and object type names after a "." that opens a line, environment
// names after a "." or "!" that opens a line and after a "." inside text,
// meta-field names inside a meta block, and labels after "#", "@", a short
// inner environment's ":" and a referencing meta field's "key: ". Every item
// replaces the word typed so far.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class DialectedZantherDocument;
class MetaBlock;

class StructureCompleter : public Component {
public:
    explicit StructureCompleter(ZantherAnalyzer* analyzer);

    RichCompletionList complete(const CompletionParams& params);

    // The most labels one answer holds; more make it incomplete.
    static constexpr size_t maxLabelItems = 1000;

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;

    // The protocol's completion item kinds used here.
    enum ItemKind : int {
        FunctionItem = 3,
        FieldItem = 5,
        ClassItem = 7,
        SnippetItem = 15,
        ReferenceItem = 18,
        StructItem = 22,
    };

    // The line of the cursor up to it, and where the word being typed starts.
    struct Typed {
        const DialectedZantherDocument* document;
        CompletionParams params;
        uint32_t row;
        size_t lineStart;         // byte offset of the line in the source
        std::string_view before;  // the line's bytes before the cursor
        uint32_t wordStart;       // byte column where the typed word starts
    };

private:
    void completeLineStart(std::vector<RichCompletionItem>& items, Typed typed, size_t indentation);
    void completeOuterEnvironments(std::vector<RichCompletionItem>& items, const Typed& typed, size_t indentation,
                                   bool fragile);
    void completeInlineEnvironments(std::vector<RichCompletionItem>& items, const Typed& typed, bool verbose);
    void completeMetaFields(std::vector<RichCompletionItem>& items, const Typed& typed, size_t indentation);
    void completeLabels(RichCompletionList& list, const Typed& typed, const std::string& typeName);
    void addInclude(std::vector<RichCompletionItem>& items, const Typed& typed);

    // The schema of the structure whose header owns the meta-block line
    // `row` (indented by `indentation`), or null.
    const MetaBlock* ownerSchema(const Typed& typed, size_t indentation) const;
};
