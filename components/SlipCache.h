// The slips found in a document, kept from one version of its text to the
// next: a check runs on every keystroke, and only the parts of the document
// that an edit changed are checked again.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bindings/protocol.h"

class ZantherDocument;

// Rows `first` to `last` of a text, both included.
struct SlipRows {
    uint32_t first = 0;
    uint32_t last = UINT32_MAX;

    bool reaches(uint32_t from, uint32_t to) const { return from <= last && to >= first; }
};

// A diagnostic and the rows of the unit it was found in (a meta block, a
// document part): what decides it lies in those rows.
struct UnitSlip {
    SlipRows unit;
    ExplainedDiagnostic diagnostic;
};

class SlipCache {
public:
    // Appends to `into` what the check finds in every unit that reaches
    // into the rows it is given; UnitSlips in the order of their units.
    using Check = std::function<void(const SlipRows& rows, std::vector<UnitSlip>& into)>;

    // The diagnostics of `document`: those kept for the rows its last
    // update left alone (moved with them) and what `check` finds in the
    // rows it changed; everything afresh when the document is not the
    // successor of the one last seen.
    void find(const ZantherDocument& document, const Check& check, std::vector<ExplainedDiagnostic>& found);

    // How many documents the cache keeps the findings of; the one asked
    // about least recently goes first.
    static constexpr size_t documentsKept = 8;

private:
    struct Entry {
        const ZantherDocument* document = nullptr;  // only compared, never read
        uint64_t generation = 0;
        std::vector<UnitSlip> slips;
    };
    // Updates `entry`, the findings of an earlier generation, or of no
    // document at all, to those of `document`.
    static void update(Entry& entry, const ZantherDocument& document, const Check& check);

    std::vector<Entry> entries_;  // the most recently asked first
};
