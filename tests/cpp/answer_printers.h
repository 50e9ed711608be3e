// Every request's answer written out, so that two answers compare as text
// and a difference reads plainly: for tests that compare two analyzers.
#pragma once

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"

namespace answers {

// The text as a C++ string literal, for a reproduction to paste into a test.
inline std::string literal(const std::string& text) {
    // The opening quote goes in first and the closing one at the return, so an empty text still
    // gives a complete literal, "".
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                // Plain char may be signed, in which case byte 0xc3 would be negative and never
                // reach 0x80; the cast makes bytes outside ASCII compare as 128 to 255.
                if (static_cast<unsigned char>(c) >= 0x80) {
                    char escaped[8];
                    // A hex escape takes in as many hex digits as follow it, so the literal is
                    // closed and reopened after each one. Byte 0xa9 followed by the letter a
                    // becomes \xa9""a; without the two quotes the compiler would read \xa9a as one
                    // escape. The six characters and the terminator fit in the eight bytes.
                    std::snprintf(escaped, sizeof escaped, "\\x%02x\"\"", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

inline std::ostream& operator<<(std::ostream& out, const Position& position) {
    return out << position.line << ":" << position.character;
}

inline std::ostream& operator<<(std::ostream& out, const Range& range) {
    return out << range.start << "-" << range.end;
}

inline std::ostream& operator<<(std::ostream& out, const TSPoint& point) {
    return out << point.row << ":" << point.column;
}

inline std::ostream& operator<<(std::ostream& out, const Location& location) {
    return out << location.uri << "@" << location.range;
}

// The new text goes through literal(), so line breaks and tabs in an edit show up as escapes
// instead of breaking the printed line.
inline std::ostream& operator<<(std::ostream& out, const TextEdit& edit) {
    return out << edit.range << "=" << literal(edit.new_text);
}

inline std::ostream& operator<<(std::ostream& out, const Diagnostic& diagnostic) {
    return out << diagnostic.range << " " << diagnostic.message << " " << diagnostic.source << " "
               << static_cast<int>(diagnostic.severity);
}

inline std::ostream& operator<<(std::ostream& out, const FoldingRange& range) {
    return out << range.start_line << ":" << range.start_character << "-" << range.end_line << ":"
               << range.end_character << " " << range.kind;
}

// These declarations must stay above the vector template. Apart from lookup in the argument's own
// namespace, a template finds only operators declared before it, so a list of one of these types
// depends on seeing its operator here.
inline std::ostream& operator<<(std::ostream& out, const DocumentSymbol& symbol);
inline std::ostream& operator<<(std::ostream& out, const WorkspaceSymbol& symbol);
inline std::ostream& operator<<(std::ostream& out, const CompletionItem& item);
inline std::ostream& operator<<(std::ostream& out, const RichCompletionItem& item);
inline std::ostream& operator<<(std::ostream& out, const DocumentLink& link);
inline std::ostream& operator<<(std::ostream& out, const DocumentDiagnostics& diagnostics);

template <typename T>
inline std::ostream& operator<<(std::ostream& out, const std::vector<T>& values) {
    // Elements keep their order and each is followed by "; ", the last one too: two values print
    // as [a; b; ] and none as []. Two lists that differ only in order therefore print differently.
    out << "[";
    for (const T& value : values) {
        out << value << "; ";
    }
    return out << "]";
}

inline std::ostream& operator<<(std::ostream& out, const DocumentSymbol& symbol) {
    // The children print through the vector operator, which comes back here for each child, so a
    // whole symbol tree is written depth first and a leaf ends in [].
    return out << symbol.name << "|" << symbol.detail << "|" << symbol.kind << " " << symbol.range << " "
               << symbol.selection_range << " " << symbol.children;
}

inline std::ostream& operator<<(std::ostream& out, const WorkspaceSymbol& symbol) {
    return out << symbol.name << "|" << symbol.structure << "|" << symbol.kind << " " << symbol.location;
}

inline std::ostream& operator<<(std::ostream& out, const CompletionItem& item) {
    // An absent kind or format prints as -1 and an absent insert text as "-", so a missing insert
    // text is told apart from an empty one.
    return out << item.label << "|" << (item.kind ? static_cast<int>(*item.kind) : -1) << "|"
               << (item.insertTextFormat ? static_cast<int>(*item.insertTextFormat) : -1) << "|"
               << item.insertText.value_or("-");
}

inline std::ostream& operator<<(std::ostream& out, const RichCompletionItem& item) {
    return out << item.label << "|" << item.kind << "|" << item.detail << "|" << item.documentation << "|"
               << item.filter_text << "|" << item.sort_text << "|" << item.text_edit << "|"
               << static_cast<int>(item.insert_text_format);
}

inline std::ostream& operator<<(std::ostream& out, const DocumentLink& link) {
    return out << link.range << " " << link.target;
}

inline std::ostream& operator<<(std::ostream& out, const WorkspaceEdit& edit) {
    // Copying into a std::map orders the files by URI, so the text does not depend on the
    // iteration order of the edit's own container. The edits within one file keep their order, and
    // a difference there still shows.
    const std::map<std::string, std::vector<TextEdit>> sorted(edit.changes.begin(), edit.changes.end());
    for (const auto& [uri, edits] : sorted) {
        out << uri << ": " << edits << "\n";
    }
    return out;
}

inline std::ostream& operator<<(std::ostream& out, const LabelReference& reference) {
    return out << reference.range << " -> " << reference.label;
}

inline std::ostream& operator<<(std::ostream& out, const DocumentDiagnostics& diagnostics) {
    return out << diagnostics.uri << " " << diagnostics.diagnostics;
}

inline std::ostream& operator<<(std::ostream& out, const RichCompletionList& list) {
    // The prefix appears only when the flag is set, so two lists with equal items but different
    // flags still compare as different.
    return out << (list.is_incomplete ? "incomplete " : "") << list.items;
}

}  // namespace answers
