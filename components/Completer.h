// Completion at the trigger characters "#", "@", ":" and ".".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

// Declaring the name is enough here, since the class is used only through pointers.
class DialectedZantherDocument;

class Completer : public Component {
public:
    explicit Completer(ZantherAnalyzer* analyzer);

    std::vector<CompletionItem> complete(const CompletionParams& params);
    void completeShorthand(std::vector<CompletionItem>& items, const CompletionParams& params);
    void completeInnerEnvs(std::vector<CompletionItem>& items, const CompletionParams& params);
    void completeInclude(std::vector<CompletionItem>& items, const CompletionParams& params);
    void searchProjectForReferencables(std::vector<CompletionItem>& items, const DialectedZantherDocument* document,
                                       const std::string& typeName);

    // Component::prepareQueries reads the table through this override, so it must not be called
    // from the base constructor, where the function is still pure virtual.
    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string includeCollisionQuery;
    static const std::string shortInnerEnvironmentQuery;
    // Component::query looks a name up with at(), so a name without an entry here throws. Within
    // one source file static members are initialised in order of definition, so name constants
    // used as keys must be defined above the table.
    static const QueryTable queryStringsByName;

private:
    // The include snippet's choices: the project's documents relative to the
    // folder of `document`, in the project's order.
    std::string includeChoices(const DialectedZantherDocument* document) const;
};
