// Broken YAML in meta blocks (an unclosed "[", no space after a colon),
// reported at the YAML's own line and column.
#pragma once

#include <vector>

#include "bindings/protocol.h"

class ZantherDocument;

void explainMetaBlockSyntax(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found);
