#include "components/MetaBlockSyntax.h"

#include "document/ZantherDocument.h"

void explainMetaBlockSyntax(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found) {
    (void)document;
    (void)found;
}
