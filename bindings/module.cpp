// The Python module `quarn`: the analyzer and the protocol values.
//
// Arguments are positional only (no py::arg names), except CompletionItem's
// constructor. Record fields that hold records are returned as views that
// keep their owner alive; container fields are returned as new containers.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string_view>

#include "analyzer/ZantherAnalyzer.h"
#include "bindings/protocol.h"

namespace py = pybind11;

namespace {

// With a progress callable the load runs with the interpreter lock released,
// so other Python threads go on meanwhile; the lock is taken back only to call
// progress(loaded, total) after each document.
void loadWorkspaceWithProgress(ZantherAnalyzer& analyzer, const std::string& workspaceUri,
                               const py::function& progress) {
    auto report = [&progress](std::size_t loaded, std::size_t total) {
        py::gil_scoped_acquire acquire;
        progress(loaded, total);
    };
    py::gil_scoped_release release;
    analyzer.loadWorkspace(workspaceUri, report);
}

// Raises `type` with the message decoded as UTF-8, each byte that is not
// UTF-8 replaced: a path in a file-system error may hold any byte, and a
// message Python cannot decode would surface as UnicodeDecodeError instead.
void raiseWithMessage(PyObject* type, std::string_view message) {
    PyObject* text = PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace");
    if (text == nullptr) {
        return;  // the decoder's own error (memory) is set
    }
    PyErr_SetObject(type, text);
    Py_DECREF(text);
}

template <typename Type>
bool isA(const std::exception& error) {
    return dynamic_cast<const Type*>(&error) != nullptr;
}

// The Python type of a C++ exception, as pybind11 maps the standard ones.
PyObject* pythonTypeOf(const std::exception& error) {
    if (isA<std::bad_alloc>(error)) {
        return PyExc_MemoryError;
    }
    if (isA<std::out_of_range>(error)) {
        return PyExc_IndexError;
    }
    if (isA<std::overflow_error>(error)) {
        return PyExc_OverflowError;
    }
    if (isA<std::invalid_argument>(error) || isA<std::domain_error>(error) || isA<std::length_error>(error) ||
        isA<std::range_error>(error)) {
        return PyExc_ValueError;
    }
    return PyExc_RuntimeError;
}

// The binding's standard mapping of C++ exceptions, with messages made valid
// UTF-8. Python's own errors and pybind11's conversions are left to pybind11.
void translateEngineException(std::exception_ptr pending) {
    try {
        std::rethrow_exception(pending);
    } catch (const py::error_already_set&) {
        throw;
    } catch (const py::builtin_exception&) {
        throw;
    } catch (const std::exception& error) {
        raiseWithMessage(pythonTypeOf(error), error.what());
    }
}

void bindAnalyzer(py::module_& m) {
    py::class_<ZantherAnalyzer>(m, "ZantherAnalyzer")
        .def(py::init<>())
        .def("set_dialect", &ZantherAnalyzer::setDialect)
        .def("load_workspace",
             [](ZantherAnalyzer& analyzer, const std::string& workspaceUri) { analyzer.loadWorkspace(workspaceUri); })
        .def("load_workspace", &loadWorkspaceWithProgress)
        .def("hover", &ZantherAnalyzer::hover)
        .def("semantic_tokens", &ZantherAnalyzer::semanticTokens)
        .def("go_to_definition", &ZantherAnalyzer::goToDefinition)
        .def("complete", &ZantherAnalyzer::complete)
        .def("references", &ZantherAnalyzer::references)
        .def("rename", &ZantherAnalyzer::rename)
        .def("folding_ranges", &ZantherAnalyzer::foldingRanges)
        .def("document_did_change", &ZantherAnalyzer::documentDidChange)
        .def("open_document", &ZantherAnalyzer::openDocument)
        .def("rename_files", &ZantherAnalyzer::renameFiles)
        .def("did_delete_files", &ZantherAnalyzer::didDeleteFiles)
        .def("diagnose", &ZantherAnalyzer::diagnose)
        .def("set_token_types", &ZantherAnalyzer::setTokenTypes)
        .def("set_token_modifiers", &ZantherAnalyzer::setTokenModifiers)
        // Outline, workspace symbols, checks and label lookup.
        .def("outline", &ZantherAnalyzer::outline)
        .def("workspace_symbols", &ZantherAnalyzer::workspaceSymbols)
        .def("check_document", &ZantherAnalyzer::checkDocument)
        .def("check_project", &ZantherAnalyzer::checkProject)
        .def("check_workspace", &ZantherAnalyzer::checkWorkspace)
        .def("labels_version", &ZantherAnalyzer::labelsVersion)
        .def("label_at", &ZantherAnalyzer::labelAt);
}

void bindPositions(py::module_& m) {
    py::class_<Position>(m, "Position")
        .def(py::init<uint32_t, uint32_t>())
        .def_readwrite("line", &Position::line)
        .def_readwrite("character", &Position::character);
    py::class_<Range>(m, "Range")
        .def(py::init<const Position&, const Position&>())
        .def_readwrite("start", &Range::start)
        .def_readwrite("end", &Range::end);
    py::class_<Location>(m, "Location")
        .def(py::init<std::string, const Range&>())
        .def_readwrite("uri", &Location::uri)
        .def_readwrite("range", &Location::range);
}

void bindRequests(py::module_& m) {
    py::class_<TextDocumentIdentifier>(m, "TextDocumentIdentifier")
        .def(py::init<std::string>())
        .def_readwrite("uri", &TextDocumentIdentifier::uri);
    py::class_<TextDocumentPositionParams>(m, "TextDocumentPositionParams")
        .def(py::init<const TextDocumentIdentifier&, const Position&>())
        .def_readwrite("text_document", &TextDocumentPositionParams::text_document)
        .def_readwrite("position", &TextDocumentPositionParams::position);
    py::class_<DefinitionParams, TextDocumentPositionParams>(m, "DefinitionParams")
        .def(py::init<const TextDocumentIdentifier&, const Position&>());
    py::class_<CompletionContext>(m, "CompletionContext")
        .def(py::init<CompletionTriggerKind, std::optional<std::string>>())
        .def_readwrite("trigger_kind", &CompletionContext::trigger_kind)
        .def_readwrite("trigger_character", &CompletionContext::trigger_character);
    py::class_<CompletionParams, TextDocumentPositionParams>(m, "CompletionParams")
        .def(py::init<const TextDocumentIdentifier&, const Position&, std::optional<CompletionContext>>())
        .def_property(
            "context",
            [](CompletionParams& params) -> CompletionContext* { return params.context ? &*params.context : nullptr; },
            [](CompletionParams& params, std::optional<CompletionContext> context) {
                params.context = std::move(context);
            },
            py::return_value_policy::reference_internal);
}

void bindCompletion(py::module_& m) {
    py::class_<CompletionItem>(m, "CompletionItem")
        .def(py::init<std::string, std::optional<CompletionItemKind>, std::optional<InsertTextFormat>,
                      std::optional<std::string>>(),
             py::arg("label"), py::arg("kind") = py::none(), py::arg("insertTextFormat") = py::none(),
             py::arg("insertText") = py::none())
        .def_readwrite("label", &CompletionItem::label)
        .def_readwrite("kind", &CompletionItem::kind)
        .def_readwrite("insertTextFormat", &CompletionItem::insertTextFormat)
        .def_readwrite("insertText", &CompletionItem::insertText);
    py::class_<ReferenceParams, TextDocumentPositionParams>(m, "ReferenceParams")
        .def(py::init<const TextDocumentIdentifier&, const Position&, bool>())
        .def_readonly("include_declaration", &ReferenceParams::include_declaration);
    py::class_<RenameParams, TextDocumentPositionParams>(m, "RenameParams")
        .def(py::init<const TextDocumentIdentifier&, const Position&, std::string>())
        .def_readonly("new_name", &RenameParams::new_name);
}

// A new dict of new lists whose edits are views into the WorkspaceEdit.
py::dict changesOf(py::object owner) {
    auto& edit = owner.cast<WorkspaceEdit&>();
    py::dict changes;
    for (auto& [uri, edits] : edit.changes) {
        py::list list;
        for (TextEdit& textEdit : edits) {
            list.append(py::cast(&textEdit, py::return_value_policy::reference_internal, owner));
        }
        changes[py::str(uri)] = std::move(list);
    }
    return changes;
}

void bindEdits(py::module_& m) {
    py::class_<TextEdit>(m, "TextEdit")
        .def(py::init<const Range&, std::string>())
        .def_readwrite("range", &TextEdit::range)
        .def_readwrite("new_text", &TextEdit::new_text);
    py::class_<WorkspaceEdit>(m, "WorkspaceEdit")
        .def(py::init<>())
        .def("add_change", &WorkspaceEdit::add_change)
        .def_property("changes", &changesOf,
                      [](WorkspaceEdit& edit, std::unordered_map<std::string, std::vector<TextEdit>> changes) {
                          edit.changes = std::move(changes);
                      });
}

void bindResults(py::module_& m) {
    py::class_<Diagnostic>(m, "Diagnostic")
        .def(py::init<const Range&, std::string, std::string, DiagnosticSeverity>())
        .def_readwrite("range", &Diagnostic::range)
        .def_readwrite("message", &Diagnostic::message)
        .def_readwrite("source", &Diagnostic::source)
        .def_readwrite("severity", &Diagnostic::severity);
    py::class_<FoldingRange>(m, "FoldingRange")
        .def_readwrite("start_line", &FoldingRange::start_line)
        .def_readwrite("start_character", &FoldingRange::start_character)
        .def_readwrite("end_line", &FoldingRange::end_line)
        .def_readwrite("end_character", &FoldingRange::end_character)
        .def_readwrite("kind", &FoldingRange::kind);
}

// The records of the outline, workspace symbols, checks and label lookup;
// the host reads them and never builds them.
void bindSymbols(py::module_& m) {
    py::class_<DocumentSymbol>(m, "DocumentSymbol")
        .def_readonly("name", &DocumentSymbol::name)
        .def_readonly("detail", &DocumentSymbol::detail)
        .def_readonly("kind", &DocumentSymbol::kind)
        .def_readonly("range", &DocumentSymbol::range)
        .def_readonly("selection_range", &DocumentSymbol::selection_range)
        .def_readonly("children", &DocumentSymbol::children);
    py::class_<WorkspaceSymbol>(m, "WorkspaceSymbol")
        .def_readonly("name", &WorkspaceSymbol::name)
        .def_readonly("structure", &WorkspaceSymbol::structure)
        .def_readonly("kind", &WorkspaceSymbol::kind)
        .def_readonly("location", &WorkspaceSymbol::location);
    py::class_<DocumentDiagnostics>(m, "DocumentDiagnostics")
        .def_readonly("uri", &DocumentDiagnostics::uri)
        .def_readonly("diagnostics", &DocumentDiagnostics::diagnostics);
    py::class_<LabelReference>(m, "LabelReference")
        .def_readonly("range", &LabelReference::range)
        .def_readonly("label", &LabelReference::label);
}

// The editing operations and their records.
void bindEditing(py::module_& m, py::class_<ZantherAnalyzer>& analyzer) {
    analyzer.def_static("token_legend", &ZantherAnalyzer::tokenLegend)
        .def("structure_tokens", &ZantherAnalyzer::structureTokens)
        .def("structure_tokens_in_range", &ZantherAnalyzer::structureTokensInRange)
        .def_static("token_edits", &ZantherAnalyzer::tokenEdits)
        .def("complete_structure", &ZantherAnalyzer::completeStructure)
        .def("hover_markdown", &ZantherAnalyzer::hoverMarkdown)
        .def("document_links", &ZantherAnalyzer::documentLinks)
        .def_static("dialect_hover", &ZantherAnalyzer::dialectHover)
        .def_static("dialect_complete", &ZantherAnalyzer::dialectComplete)
        .def_static("dialect_diagnose", &ZantherAnalyzer::dialectDiagnose);
    py::class_<SemanticTokensEdit>(m, "SemanticTokensEdit")
        .def(py::init<uint32_t, uint32_t, std::vector<int>>())
        .def_readwrite("start", &SemanticTokensEdit::start)
        .def_readwrite("delete_count", &SemanticTokensEdit::delete_count)
        .def_readwrite("data", &SemanticTokensEdit::data);
    py::class_<RichCompletionItem>(m, "RichCompletionItem")
        .def_readwrite("label", &RichCompletionItem::label)
        .def_readwrite("kind", &RichCompletionItem::kind)
        .def_readwrite("detail", &RichCompletionItem::detail)
        .def_readwrite("documentation", &RichCompletionItem::documentation)
        .def_readwrite("filter_text", &RichCompletionItem::filter_text)
        .def_readwrite("sort_text", &RichCompletionItem::sort_text)
        .def_readwrite("text_edit", &RichCompletionItem::text_edit)
        .def_readwrite("insert_text_format", &RichCompletionItem::insert_text_format);
    py::class_<RichCompletionList>(m, "RichCompletionList")
        .def_readwrite("is_incomplete", &RichCompletionList::is_incomplete)
        .def_readwrite("items", &RichCompletionList::items);
    py::class_<DocumentLink>(m, "DocumentLink")
        .def(py::init<const Range&, std::string>())
        .def_readwrite("range", &DocumentLink::range)
        .def_readwrite("target", &DocumentLink::target);
}

}  // namespace

PYBIND11_MODULE(quarn, m) {
    py::options options;
    options.disable_function_signatures();
    options.disable_user_defined_docstrings();
    options.disable_enum_members_docstring();
    py::register_exception_translator(&translateEngineException);

    bindAnalyzer(m);
    bindPositions(m);
    py::enum_<CompletionTriggerKind>(m, "CompletionTriggerKind")
        .value("Invoked", CompletionTriggerKind::Invoked)
        .value("TriggerCharacter", CompletionTriggerKind::TriggerCharacter)
        .value("TriggerForIncompleteCompletions", CompletionTriggerKind::TriggerForIncompleteCompletions)
        .export_values();
    bindRequests(m);
    py::enum_<CompletionItemKind>(m, "CompletionItemKind")
        .value("Text", CompletionItemKind::Text)
        .value("Snippet", CompletionItemKind::Snippet)
        .export_values();
    py::enum_<InsertTextFormat>(m, "InsertTextFormat")
        .value("PlainText", InsertTextFormat::PlainText)
        .value("Snippet", InsertTextFormat::Snippet)
        .export_values();
    bindCompletion(m);
    bindEdits(m);
    py::enum_<DiagnosticSeverity>(m, "DiagnosticSeverity")
        .value("Error", DiagnosticSeverity::Error)
        .value("Warning", DiagnosticSeverity::Warning)
        .value("Information", DiagnosticSeverity::Information)
        .value("Hint", DiagnosticSeverity::Hint)
        .export_values();
    bindResults(m);
    bindSymbols(m);
    py::class_<ZantherAnalyzer> analyzer = m.attr("ZantherAnalyzer");
    bindEditing(m, analyzer);
}
