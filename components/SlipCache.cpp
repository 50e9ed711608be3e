/*
 * Reuses the findings of a document's previous text when only some of its rows changed. find()
 * keeps its entries ordered by last use and brings the requested one up to date through update(),
 * which either checks everything afresh or drops, shifts and replaces slips around the changed
 * rows. The generation numbers decide which: kept slips are reused only if the last update started
 * from the very text they were found in.
 */
#include "components/SlipCache.h"

#include <algorithm>
#include <iterator>

#include "document/ZantherDocument.h"

namespace {

void moveRange(Range& range, int64_t rows) {
    range.start.line = static_cast<uint32_t>(range.start.line + rows);
    range.end.line = static_cast<uint32_t>(range.end.line + rows);
}

// Related locations and fix edits carry rows of their own; left behind, a fix would edit the wrong
// lines.
void moveSlip(UnitSlip& slip, int64_t rows) {
    slip.unit.first = static_cast<uint32_t>(slip.unit.first + rows);
    slip.unit.last = static_cast<uint32_t>(slip.unit.last + rows);
    ExplainedDiagnostic& diagnostic = slip.diagnostic;
    moveRange(diagnostic.range, rows);
    for (DiagnosticRelatedInformation& related : diagnostic.related) {
        moveRange(related.location.range, rows);
    }
    for (SyntaxFix& fix : diagnostic.fixes) {
        for (TextEdit& edit : fix.edits) {
            moveRange(edit.range, rows);
        }
    }
}

}  // namespace

void SlipCache::find(const ZantherDocument& document, const Check& check, std::vector<ExplainedDiagnostic>& found) {
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& kept) { return kept.document == &document; });
    if (entry == entries_.end()) {
        // The last entry is the least recently used, so it makes room. The new entry has no
        // document yet, which makes update() check everything.
        if (entries_.size() >= documentsKept) {
            entries_.pop_back();
        }
        entry = entries_.insert(entries_.end(), Entry{});
    }
    // Brings the entry to the front and keeps the order of the others: asking for C in A, B, C
    // gives C, A, B.
    std::rotate(entries_.begin(), entry, entry + 1);
    update(entries_.front(), document, check);
    for (const UnitSlip& slip : entries_.front().slips) {
        found.push_back(slip.diagnostic);
    }
}

void SlipCache::update(Entry& entry, const ZantherDocument& document, const Check& check) {
    const std::optional<ChangedRows>& changed = document.changedRows;
    if (entry.document == &document && entry.generation == document.generation) {
        return;
    }
    // changedRows describes one update only. If two happened since the last call,
    // previousGeneration does not match and the rows cannot be mapped, so all is checked again.
    if (entry.document != &document || !changed || changed->previousGeneration != entry.generation) {
        entry.slips.clear();
        check(SlipRows{}, entry.slips);
    } else {
        const SlipRows old{changed->firstRow, changed->oldLastRow};
        const SlipRows now{changed->firstRow, changed->newLastRow};
        // If rows 10 to 12 became 10 to 14, this is 2: a slip in rows 3 to 5 stays, one in 8 to 11
        // is dropped, and one in 20 to 22 moves to 22 to 24.
        const int64_t moved = int64_t{changed->newLastRow} - int64_t{changed->oldLastRow};
        std::vector<UnitSlip> kept;
        kept.reserve(entry.slips.size());
        for (UnitSlip& slip : entry.slips) {
            if (old.reaches(slip.unit.first, slip.unit.last)) {
                continue;
            }
            if (slip.unit.first > old.last) {
                moveSlip(slip, moved);
            }
            // The check below reports each unit reaching into the new rows, so a slip kept there
            // would appear twice.
            if (!now.reaches(slip.unit.first, slip.unit.last)) {
                kept.push_back(std::move(slip));
            }
        }
        std::vector<UnitSlip> fresh;
        check(now, fresh);
        // The fresh units lie between the kept ones above and below the change.
        const auto below = std::partition_point(kept.begin(), kept.end(),
                                                [&](const UnitSlip& slip) { return slip.unit.last < now.first; });
        // Relies on the slips being in the order of their units, and preserves that order for the
        // next update.
        kept.insert(below, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
        entry.slips = std::move(kept);
    }
    entry.document = &document;
    entry.generation = document.generation;
}
