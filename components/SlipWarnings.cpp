#include "components/SlipWarnings.h"

#include "document/ZantherDocument.h"

void warnOfLikelySlips(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found) {
    (void)document;
    (void)found;
}
