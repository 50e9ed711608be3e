// The Python module `quarn`: the analyzer and the protocol values.
//
// Arguments are positional only (no py::arg names), except CompletionItem's
// constructor. Record fields that hold records are returned as views that
// keep their owner alive; container fields are returned as new containers.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/typing.h>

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
                               const py::typing::Callable<void(std::size_t, std::size_t)>& progress) {
    // Captures `progress` by reference: the callable is an argument of this call, so the report is
    // valid only until this function returns and must not be stored beyond the load.
    auto report = [&progress](std::size_t loaded, std::size_t total) {
        // Has to come before `progress` is touched, since turning the two counts into Python
        // integers, making the call and dropping its result all need the lock. It also works on a
        // thread Python has not seen before. If the callable raises, the error leaves as a C++
        // exception and the lock is given up again on the way out.
        py::gil_scoped_acquire acquire;
        progress(loaded, total);
    };
    // From here to the end of the function no Python object may be touched except inside `report`.
    // The destructor takes the lock back on return and on a throw alike, so pybind11 holds it
    // again when it builds the result or translates an exception.
    py::gil_scoped_release release;
    analyzer.loadWorkspace(workspaceUri, report);
}

// Raises `type` with the message decoded as UTF-8, each byte that is not
// UTF-8 replaced: a path in a file-system error may hold any byte, and a
// message Python cannot decode would surface as UnicodeDecodeError instead.
void raiseWithMessage(PyObject* type, std::string_view message) {
    // Needs the interpreter lock. The length is passed explicitly, so the view need not end in a
    // NUL and a NUL inside it is kept. For example, the three bytes `a`, 0xFF, `b` become a string
    // of three characters with U+FFFD in the middle.
    PyObject* text = PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace");
    if (text == nullptr) {
        return;  // the decoder's own error (memory) is set
    }
    // Only sets Python's error indicator and throws nothing, which is what an exception translator
    // has to leave behind. The call takes its own reference to `text`, so the one the decoder
    // returned is dropped after it.
    PyErr_SetObject(type, text);
    Py_DECREF(text);
}

// Text the host reads from the engine. A document keeps the bytes of its file,
// which need not be UTF-8, and titles, labels and messages quote them: such
// text is decoded with each byte that is not UTF-8 replaced, as error messages
// are, rather than failing in the host's read with UnicodeDecodeError.
py::str hostText(std::string_view text) {
    // Does the same decoding as raiseWithMessage, but for a value on its way to the caller: a
    // failure here is thrown, because a getter has no other way to hand a pending Python error to
    // pybind11.
    PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
    if (decoded == nullptr) {
        throw py::error_already_set();
    }
    // The decoder returned a new reference, and stealing it passes that one on. Borrowing would
    // add a second that nobody releases, leaking one string per read.
    return py::reinterpret_steal<py::str>(decoded);
}

// Builds the getter for a property over a string field, with `Record` deduced from the member
// pointer. The pointer is captured by value because pybind11 keeps the closure long after this
// call. Each read decodes the field afresh, so Python gets a string of its own and not a view.
template <typename Record>
auto textGetter(std::string Record::*member) {
    return [member](const Record& record) { return hostText(record.*member); };
}

// The writing half of textGetter. The text arrives by value, already converted from the Python
// string to UTF-8, and is moved into the field. Where a read replaced a byte with U+FFFD, writing
// the result back stores the three bytes EF BF BD in its place.
template <typename Record>
auto textSetter(std::string Record::*member) {
    return [member](Record& record, std::string text) { record.*member = std::move(text); };
}

// Like textGetter, with None for an absent value. An engaged but empty string is still returned as
// an empty string, so the host can tell the two apart.
template <typename Record>
auto optionalTextGetter(std::optional<std::string> Record::*member) {
    // The return type is spelled out because the two branches return different types, which a
    // lambda cannot deduce; it also puts the optional string into the docstring's signature.
    return [member](const Record& record) -> py::typing::Optional<py::str> {
        const std::optional<std::string>& text = record.*member;
        if (!text) {
            return py::none();
        }
        return hostText(*text);
    };
}

// None from Python arrives as an empty optional through the converters of pybind11/stl.h, so
// assigning None clears the field.
template <typename Record>
auto optionalTextSetter(std::optional<std::string> Record::*member) {
    return [member](Record& record, std::optional<std::string> text) { record.*member = std::move(text); };
}

// A text-valued request of the analyzer, its answer as host text.
template <typename... Args>
auto answeredAsText(std::string (ZantherAnalyzer::*request)(Args...)) {
    // `Args` are the parameter types exactly as the method declares them, so Python sees the same
    // signature as if the method were bound directly, and a reference parameter is passed on
    // without a copy. The pattern matches non-const member functions; a static one needs its own
    // lambda, as dialect_hover has.
    return [request](ZantherAnalyzer& analyzer, Args... args) { return hostText((analyzer.*request)(args...)); };
}

// Tests for `Type` or a class derived from it. The cast is made on a pointer because a failed
// pointer cast yields null, while a failed reference cast would throw.
template <typename Type>
bool isA(const std::exception& error) {
    return dynamic_cast<const Type*>(&error) != nullptr;
}

// The Python type of a C++ exception, as pybind11 maps the standard ones.
PyObject* pythonTypeOf(const std::exception& error) {
    // The classes tested here do not derive from one another, so the order of the tests does not
    // affect the answer. Their own subclasses follow them: std::bad_array_new_length also becomes
    // MemoryError.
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
    // Everything else ends here, among it plain std::runtime_error and
    // std::filesystem::filesystem_error, whose message can quote a path and so depends on the
    // decoding in raiseWithMessage.
    return PyExc_RuntimeError;
}

// The binding's standard mapping of C++ exceptions, with messages made valid
// UTF-8. Python's own errors and pybind11's conversions are left to pybind11.
void translateEngineException(std::exception_ptr pending) {
    // An exception_ptr cannot be inspected directly, so it is thrown again and sorted by the
    // handlers. Leaving by an exception tells pybind11 to ask the next translator; returning
    // normally tells it that a Python error has been set.
    try {
        std::rethrow_exception(pending);
    } catch (const py::error_already_set&) {
        // This handler and the next must stay before the one for std::exception, from which both
        // types derive. Otherwise a ValueError raised by a Python callback, or a pybind11
        // conversion error, would come out as a RuntimeError.
        throw;
    } catch (const py::builtin_exception&) {
        throw;
    } catch (const std::exception& error) {
        // A Python error is set whichever way this goes: the mapped type with its message, or the
        // decoder's memory error. An exception not derived from std::exception matches no handler
        // and passes on to the next translator.
        raiseWithMessage(pythonTypeOf(error), error.what());
    }
}

// A list of new Python objects, one per value. The list caster does the
// same with per-item work that a list of new values does not need and that
// dominates a list of a hundred thousand labels: it looks the value's
// registered type up for every item, searches the table of instances for a
// Python object already wrapping the item's address, and enters the new one
// in it. Here the type is looked up once, and the objects are left out of
// that table: it serves only to find an object again from a C++ address, and
// each value here is new and reached only through its object. The values
// stay where they are, in one block that the objects share (the type's
// holder is a shared pointer), rather than each moved into an allocation of
// its own.
template <typename Value>
py::typing::List<Value> newObjectsOf(std::vector<Value>&& values) {
    // Throws when `Value` has not been registered with the module, before any object is made.
    const py::detail::type_info* type = py::detail::get_type_info(typeid(Value), /*throw_if_missing=*/true);
    // Moving the vector hands over its buffer without copying the items. The vector must not grow
    // or shrink after this, because each Python object made below keeps the raw address of its
    // element.
    const auto block = std::make_shared<std::vector<Value>>(std::move(values));
    // The list is created at its full length with empty slots, which the loop fills by index. An
    // empty vector skips the loop and gives an empty list.
    py::list list(block->size());
    for (size_t i = 0; i < block->size(); ++i) {
        // Allocates the Python object without running a constructor, so its value pointer and
        // holder are still unset. Holding it in `object` at once means that a throw in a later
        // step releases it.
        auto object = py::reinterpret_steal<py::object>(py::detail::make_new_instance(type->type));
        auto* instance = reinterpret_cast<py::detail::instance*>(object.ptr());
        py::detail::value_and_holder valueAndHolder = instance->get_value_and_holder(type);
        Value* value = &(*block)[i];
        valueAndHolder.value_ptr() = value;
        // The holder's storage is raw memory, hence placement new. The shared pointer shares
        // ownership of `block` but points at one element, so the vector lives until its last
        // object is gone: with three items, three owners remain after the return, and a host that
        // keeps one item keeps the memory of all three. The cast of the storage is right only if
        // `Value` is registered with std::shared_ptr as its holder, as CompletionItem is.
        new (std::addressof(valueAndHolder.holder<std::shared_ptr<Value>>())) std::shared_ptr<Value>(block, value);
        // On destruction pybind11 runs the holder's destructor only if this flag is set. Without
        // it the element's address would be freed as if it were an allocation of its own, although
        // it lies inside the vector.
        valueAndHolder.set_holder_constructed();
        instance->owned = true;
        // The macro takes over the reference it is given, hence release(). It neither checks the
        // index nor drops an earlier entry, which suits a slot that is still empty and an index
        // below the list's length.
        PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), object.release().ptr());
    }
    return list;
}

// Registers the class and its core methods; bindEditing adds more to the same class later. The
// record types of arguments and results are looked up when a method is called, so they may be
// registered after this. Of the two load_workspace overloads, the number of arguments selects one.
// The bindings set no call guards, so the requests run with the interpreter lock held; the
// overload with a progress callable is the one that releases it.
void bindAnalyzer(py::module_& m) {
    py::class_<ZantherAnalyzer>(m, "ZantherAnalyzer",
                                "The analysis engine: a dialect, the loaded workspaces and their documents.")
        .def(py::init<>())
        .def("set_dialect", &ZantherAnalyzer::setDialect,
             "Loads the dialect file at the given path; call it before loading documents.")
        .def(
            "load_workspace",
            [](ZantherAnalyzer& analyzer, const std::string& workspaceUri) { analyzer.loadWorkspace(workspaceUri); },
            "Loads every .zan file below the workspace folder given as a file:// URI.")
        .def("load_workspace", &loadWorkspaceWithProgress,
             "Loads the workspace as above, calling progress(loaded, total) after each document.")
        .def(
            "unreadable_paths",
            [](const ZantherAnalyzer& analyzer) {
                // The list is built by hand so that each path goes through hostText. The standard
                // string conversion is strict and would fail on a file name that is not UTF-8.
                py::typing::List<py::str> paths;
                for (const std::string& path : analyzer.unreadablePaths) {
                    paths.append(hostText(path));
                }
                return paths;
            },
            "The folders and files the last load_workspace left out because they could not be read.")
        .def("hover", answeredAsText(&ZantherAnalyzer::hover),
             "The hover text for the position; empty when there is nothing to describe.")
        .def("semantic_tokens", &ZantherAnalyzer::semanticTokens,
             "The document's semantic tokens in the protocol's relative encoding, five integers per token.")
        .def("go_to_definition", &ZantherAnalyzer::goToDefinition,
             "Where the label under the position is defined; a location with an empty uri when nothing is found.")
        .def(
            "complete",
            [](ZantherAnalyzer& analyzer, const CompletionParams& params) {
                // The result is a temporary, so newObjectsOf can take over its buffer. This skips
                // the ordinary list conversion, and is why CompletionItem is registered with a
                // shared pointer as its holder.
                return newObjectsOf(analyzer.complete(params));
            },
            "Completion items at the position: labels that references may name, and file names in include statements.")
        .def("references", &ZantherAnalyzer::references,
             "Every reference to the label under the position, across the document's project.")
        .def("rename", &ZantherAnalyzer::rename,
             "The edits that rename the label under the position and every reference to it.")
        .def("folding_ranges", &ZantherAnalyzer::foldingRanges, "The document's foldable regions.")
        .def("document_did_change", &ZantherAnalyzer::documentDidChange,
             "Replaces the document's text with the full new text and parses it again.")
        .def("open_document", &ZantherAnalyzer::openDocument,
             "Loads the document if it is not loaded yet, into the project that contains it.")
        .def("rename_files", &ZantherAnalyzer::renameFiles,
             "Follows renamed files given as (old URI, new URI) pairs; returns the edits that update include "
             "statements.")
        .def("did_delete_files", &ZantherAnalyzer::didDeleteFiles,
             "Forgets the documents of the deleted files given by URI.")
        .def("diagnose", &ZantherAnalyzer::diagnose,
             "Syntax errors of the document, one diagnostic per error or missing node.")
        .def("set_token_types", &ZantherAnalyzer::setTokenTypes,
             "Sets the semantic token type legend announced to the editor.")
        .def("set_token_modifiers", &ZantherAnalyzer::setTokenModifiers,
             "Sets the semantic token modifier legend announced to the editor.")
        // Outline, workspace symbols, checks and label lookup.
        .def("outline", &ZantherAnalyzer::outline,
             "The document's structures (parts, objects, outer environments), nested as in the tree.")
        .def("workspace_symbols", &ZantherAnalyzer::workspaceSymbols,
             "Labels of every project whose text holds the query's characters in order, ignoring case, best "
             "first; at most `limit` of them (0 for all).")
        .def("check_document", &ZantherAnalyzer::checkDocument,
             "The document's diagnostics beyond syntax errors: undefined and duplicate labels, missing included "
             "files, missing or unknown meta fields, undeclared type names.")
        .def("check_project", &ZantherAnalyzer::checkProject,
             "Syntax and other diagnostics of every document of the document's project, in path order.")
        .def("check_workspace", &ZantherAnalyzer::checkWorkspace,
             "Syntax and other diagnostics of every loaded document, in path order.")
        .def("labels_version", &ZantherAnalyzer::labelsVersion,
             "A number that changes when a change of labels in the document's project may change another "
             "document's diagnostics.")
        .def("label_at", &ZantherAnalyzer::labelAt,
             "The name under the position and the label it stands for; an empty label uri when there is none.")
        .def("explain_syntax", &ZantherAnalyzer::explainSyntax,
             "Syntax errors and likely slips of the document in the writer's words, each with the fixes that "
             "mend it where the mend is unambiguous.");
}

// Both numbers are unsigned 32-bit, so a negative or larger integer from Python is refused with a
// TypeError before a Position is made. Whether the position exists in a document is not checked
// here.
void bindPositions(py::module_& m) {
    py::class_<Position>(m, "Position", "A position in a document: zero-based line and UTF-16 column.")
        .def(py::init<uint32_t, uint32_t>())
        .def_readwrite("line", &Position::line, "Zero-based line.")
        .def_readwrite("character", &Position::character, "Zero-based column in UTF-16 code units.");
    // The constructor takes copies of the two positions, so changing the originals later has no
    // effect on the range. The fields work the other way: `r.start.line = 3` writes through the
    // view into the range itself. The binding does not check that the start comes before the end.
    py::class_<Range>(m, "Range", "A range between two positions, the end excluded.")
        .def(py::init<const Position&, const Position&>())
        .def_readwrite("start", &Range::start)
        .def_readwrite("end", &Range::end);
    py::class_<Location>(m, "Location", "A range in the document named by a URI.")
        .def(py::init<std::string, const Range&>())
        .def_readwrite("uri", &Location::uri, "The document's file:// URI; empty when nothing was found.")
        .def_readwrite("range", &Location::range);
}

void bindRequests(py::module_& m) {
    py::class_<TextDocumentIdentifier>(m, "TextDocumentIdentifier", "Names a document by its file:// URI.")
        .def(py::init<std::string>())
        .def_readwrite("uri", &TextDocumentIdentifier::uri, "The document's file:// URI.");
    // Must be registered before its subclasses, here and in bindCompletion: pybind11 refuses at
    // import to create a class whose base it does not know. The subclasses inherit both properties
    // and add a constructor of their own.
    py::class_<TextDocumentPositionParams>(m, "TextDocumentPositionParams",
                                           "A position in a document: the argument of position-based requests.")
        .def(py::init<const TextDocumentIdentifier&, const Position&>())
        .def_readwrite("text_document", &TextDocumentPositionParams::text_document)
        .def_readwrite("position", &TextDocumentPositionParams::position);
    py::class_<DefinitionParams, TextDocumentPositionParams>(m, "DefinitionParams", "The argument of go_to_definition.")
        .def(py::init<const TextDocumentIdentifier&, const Position&>());
    // Neither constructor argument has a default, so the character has to be given even when there
    // is none: `CompletionContext(kind, None)`. The same holds for the context of CompletionParams
    // below.
    py::class_<CompletionContext>(m, "CompletionContext", "How completion was triggered, and by which character.")
        .def(py::init<CompletionTriggerKind, std::optional<std::string>>())
        .def_readwrite("trigger_kind", &CompletionContext::trigger_kind)
        .def_readwrite("trigger_character", &CompletionContext::trigger_character,
                       "The character that triggered completion, or None.");
    py::class_<CompletionParams, TextDocumentPositionParams>(m, "CompletionParams", "The argument of complete.")
        .def(py::init<const TextDocumentIdentifier&, const Position&, std::optional<CompletionContext>>())
        .def_property(
            "context",
            // Typed as optional for the signature; an engaged context is a view
            // that keeps the params alive.
            [](py::object self) -> py::typing::Optional<CompletionContext> {
                // The getter receives the Python object and not a C++ reference, because the view
                // returned below needs that object as its parent.
                auto& params = self.cast<CompletionParams&>();
                if (!params.context) {
                    return py::none();
                }
                // Points at the value inside the optional without copying it, so setting
                // `params.context.trigger_kind` changes the params. Passing `self` as the parent
                // ties the lifetime of the params to the view.
                return py::cast(&*params.context, py::return_value_policy::reference_internal, self);
            },
            [](CompletionParams& params, std::optional<CompletionContext> context) {
                // Replaces the whole context with a converted copy, so later changes to the object
                // that was assigned do not reach the params. None leaves the optional empty.
                params.context = std::move(context);
            },
            "How completion was triggered, or None.");
}

void bindCompletion(py::module_& m) {
    // The shared pointer holder is required by newObjectsOf, which constructs one in place in each
    // object it makes; the two have to change together. An item built from Python gets a pointer
    // of its own. Only the label is mandatory: `CompletionItem("x")` leaves the other three fields
    // None.
    py::class_<CompletionItem, std::shared_ptr<CompletionItem>>(m, "CompletionItem", "One completion proposal.")
        .def(py::init<std::string, std::optional<CompletionItemKind>, std::optional<InsertTextFormat>,
                      std::optional<std::string>>(),
             py::arg("label"), py::arg("kind") = py::none(), py::arg("insertTextFormat") = py::none(),
             py::arg("insertText") = py::none())
        .def_property("label", textGetter(&CompletionItem::label), textSetter(&CompletionItem::label))
        .def_readwrite("kind", &CompletionItem::kind)
        .def_readwrite("insertTextFormat", &CompletionItem::insertTextFormat)
        .def_property("insertText", optionalTextGetter(&CompletionItem::insertText),
                      optionalTextSetter(&CompletionItem::insertText),
                       "Text inserted instead of the label; a snippet when insertTextFormat is Snippet.");
    // Derives from the class that bindRequests registers, so that function has to run first. The
    // flag is read-only, while the inherited position and document can still be assigned.
    py::class_<ReferenceParams, TextDocumentPositionParams>(m, "ReferenceParams", "The argument of references.")
        .def(py::init<const TextDocumentIdentifier&, const Position&, bool>())
        .def_readonly("include_declaration", &ReferenceParams::include_declaration,
                      "Whether the declaration the search starts from is reported too.");
    py::class_<RenameParams, TextDocumentPositionParams>(m, "RenameParams",
                                                         "The argument of rename: the position and the new name.")
        .def(py::init<const TextDocumentIdentifier&, const Position&, std::string>())
        .def_readonly("new_name", &RenameParams::new_name, "The text that replaces every reference.");
}

// A new dict of new lists whose edits are views into the WorkspaceEdit.
py::typing::Dict<py::str, py::typing::List<TextEdit>> changesOf(py::object owner) {
    // Refers to the C++ object inside `owner` and not to a copy, since the views made below must
    // point into storage that outlives this call.
    auto& edit = owner.cast<WorkspaceEdit&>();
    py::typing::Dict<py::str, py::typing::List<TextEdit>> changes;
    // Iterates by non-const reference so that the addresses taken are those of the stored edits
    // and not of loop copies. The setter assigns an unordered map, so no order of the URIs should
    // be relied on.
    for (auto& [uri, edits] : edit.changes) {
        py::typing::List<TextEdit> list;
        for (TextEdit& textEdit : edits) {
            // Each view keeps `owner` alive on its own, even after the dict is dropped. Setting
            // `edit.changes[uri][0].new_text` therefore changes the WorkspaceEdit, while appending
            // to the list changes only that temporary list; add_change or an assignment to
            // `changes` is the way to add an edit.
            list.append(py::cast(&textEdit, py::return_value_policy::reference_internal, owner));
        }
        changes[py::str(uri)] = std::move(list);
    }
    return changes;
}

void bindEdits(py::module_& m) {
    py::class_<TextEdit>(m, "TextEdit", "Replaces a range of a document with new text.")
        .def(py::init<const Range&, std::string>())
        .def_readwrite("range", &TextEdit::range)
        .def_property("new_text", textGetter(&TextEdit::new_text), textSetter(&TextEdit::new_text));
    py::class_<WorkspaceEdit>(m, "WorkspaceEdit", "Text edits for several documents, by URI.")
        .def(py::init<>())
        .def("add_change", &WorkspaceEdit::add_change, "Appends a copy of the edit to the list of the URI.")
        .def_property(
            "changes", &changesOf,
            [](WorkspaceEdit& edit, std::unordered_map<std::string, std::vector<TextEdit>> changes) {
                // The dict from Python has already been converted into a new map with copied
                // edits. The assignment discards all earlier changes and does not merge with them.
                edit.changes = std::move(changes);
            },
            "The edits by document URI, each list in the order added; a new dict on every read.");
}

void bindResults(py::module_& m) {
    // The message goes through the text helpers because it may quote the document's bytes; the
    // source is a plain string field with pybind11's strict conversion.
    py::class_<Diagnostic>(m, "Diagnostic", "A problem found in a document.")
        .def(py::init<const Range&, std::string, std::string, DiagnosticSeverity>())
        .def_readwrite("range", &Diagnostic::range)
        .def_property("message", textGetter(&Diagnostic::message), textSetter(&Diagnostic::message))
        .def_readwrite("source", &Diagnostic::source, "The producer of the diagnostic.")
        .def_readwrite("severity", &Diagnostic::severity);
    // There is no py::init, so calling the class from Python raises a TypeError, although the
    // fields of a range received from the engine can be assigned.
    py::class_<FoldingRange>(m, "FoldingRange", "A foldable region of a document; made only by the engine.")
        .def_readwrite("start_line", &FoldingRange::start_line)
        .def_readwrite("start_character", &FoldingRange::start_character)
        .def_readwrite("end_line", &FoldingRange::end_line)
        .def_readwrite("end_character", &FoldingRange::end_character)
        .def_readwrite("kind", &FoldingRange::kind, "The kind of fold.");
}

// The records of the outline, workspace symbols, checks and label lookup;
// the host reads them and never builds them.
void bindSymbols(py::module_& m) {
    // Name and detail are decoded by textGetter because they quote the document. The classes in
    // this function have neither constructors nor setters, so what the host holds is a result to
    // read; a field added here that carries document text needs textGetter too.
    py::class_<DocumentSymbol>(m, "DocumentSymbol", "One structure of a document's outline, with those nested in it.")
        .def_property_readonly("name", textGetter(&DocumentSymbol::name))
        .def_property_readonly("detail", textGetter(&DocumentSymbol::detail))
        .def_readonly("kind", &DocumentSymbol::kind)
        .def_readonly("range", &DocumentSymbol::range)
        .def_readonly("selection_range", &DocumentSymbol::selection_range)
        .def_readonly("children", &DocumentSymbol::children);
    py::class_<WorkspaceSymbol>(m, "WorkspaceSymbol", "A label something may refer to, with its structure and place.")
        .def_property_readonly("name", textGetter(&WorkspaceSymbol::name))
        .def_property_readonly("structure", textGetter(&WorkspaceSymbol::structure))
        .def_readonly("kind", &WorkspaceSymbol::kind)
        .def_readonly("location", &WorkspaceSymbol::location);
    py::class_<DocumentDiagnostics>(m, "DocumentDiagnostics", "The diagnostics of one document.")
        .def_readonly("uri", &DocumentDiagnostics::uri)
        .def_readonly("diagnostics", &DocumentDiagnostics::diagnostics);
    py::class_<LabelReference>(m, "LabelReference", "A name under the cursor and the label it stands for.")
        .def_readonly("range", &LabelReference::range)
        .def_readonly("label", &LabelReference::label);
    py::class_<DiagnosticRelatedInformation>(m, "DiagnosticRelatedInformation",
                                             "A place elsewhere that a diagnostic concerns.")
        .def_readonly("location", &DiagnosticRelatedInformation::location)
        .def_property_readonly("message", textGetter(&DiagnosticRelatedInformation::message));
    py::class_<SyntaxFix>(m, "SyntaxFix", "One way to mend a slip: its title and the edits that make it.")
        .def_property_readonly("title", textGetter(&SyntaxFix::title))
        .def_readonly("edits", &SyntaxFix::edits);
    // Unlike Diagnostic, this class cannot be built or changed from Python. Its message uses
    // textGetter, whereas source and code are read as plain fields.
    py::class_<ExplainedDiagnostic>(m, "ExplainedDiagnostic",
                                    "A syntax error or likely slip, explained, with its related places and fixes.")
        .def_readonly("range", &ExplainedDiagnostic::range)
        .def_property_readonly("message", textGetter(&ExplainedDiagnostic::message))
        .def_readonly("source", &ExplainedDiagnostic::source)
        .def_readonly("severity", &ExplainedDiagnostic::severity)
        .def_readonly("code", &ExplainedDiagnostic::code, "The kind of slip; the syntax guide's section for it.")
        .def_readonly("related", &ExplainedDiagnostic::related)
        .def_readonly("fixes", &ExplainedDiagnostic::fixes);
}

// The editing operations and their records.
void bindEditing(py::module_& m, py::class_<ZantherAnalyzer>& analyzer) {
    // Continues the class object made in bindAnalyzer, so Python sees one class with the methods
    // of both functions. Those added with def_static work without an analyzer and so cannot depend
    // on a loaded workspace or on the dialect set on an instance.
    analyzer
        .def_static("token_legend", &ZantherAnalyzer::tokenLegend,
                    "The token types and modifiers the structure tokens use; hand both to set_token_*.")
        .def("structure_tokens", &ZantherAnalyzer::structureTokens,
             "Semantic tokens of the document's structure beside the core ones, one per line.")
        .def("structure_tokens_in_range", &ZantherAnalyzer::structureTokensInRange,
             "The structure tokens of the lines the range covers.")
        .def_static("token_edits", &ZantherAnalyzer::tokenEdits,
                    "The edit that turns one encoded token list into another.")
        .def("complete_structure", &ZantherAnalyzer::completeStructure,
             "Completion of type, environment and meta-field names and of labels, each item replacing the word "
             "typed so far.")
        .def("hover_markdown", answeredAsText(&ZantherAnalyzer::hoverMarkdown),
             "Markdown hover on type names, references and includes; empty when there is nothing to describe.")
        .def("document_links", &ZantherAnalyzer::documentLinks,
             "Links from the include statements to the files that exist.")
        .def_static(
            "dialect_hover",
            [](const std::string& text, const Position& position) {
                // answeredAsText takes a pointer to a member function, which a static method does
                // not give, so the decoding to host text is written out here.
                return hostText(ZantherAnalyzer::dialectHover(text, position));
            },
                    "The meaning of the dialect-format key at the position of a dialect file's text.")
        .def_static("dialect_complete", &ZantherAnalyzer::dialectComplete,
                    "The dialect-format keys the mapping at the position may still take, required first.")
        .def_static(
            "dialect_diagnose", &ZantherAnalyzer::dialectDiagnose,
            "The dialect loader's error for the file at the path, at its line and column; empty when it loads.");
    // Counts integers and not tokens. With five integers per token, start 5, delete_count 5 and
    // empty data remove the second token of a list and turn ten integers into five. Reading `data`
    // gives a new list, so appending to it leaves the edit unchanged; assign a whole list instead.
    py::class_<SemanticTokensEdit>(m, "SemanticTokensEdit",
                                   "Replaces delete_count integers from start of an encoded token list by data.")
        .def(py::init<uint32_t, uint32_t, std::vector<int>>())
        .def_readwrite("start", &SemanticTokensEdit::start)
        .def_readwrite("delete_count", &SemanticTokensEdit::delete_count)
        .def_readwrite("data", &SemanticTokensEdit::data);
    // Uses pybind11's default holder, so newObjectsOf cannot serve this type unless it is
    // registered with a shared pointer as CompletionItem is. The five text fields can be assigned
    // as well as read, but Python cannot create an item.
    py::class_<RichCompletionItem>(m, "RichCompletionItem",
                                   "A completion item with an edit range, filter text and Markdown documentation.")
        .def_property("label", textGetter(&RichCompletionItem::label), textSetter(&RichCompletionItem::label))
        .def_readwrite("kind", &RichCompletionItem::kind)
        .def_property("detail", textGetter(&RichCompletionItem::detail), textSetter(&RichCompletionItem::detail))
        .def_property("documentation", textGetter(&RichCompletionItem::documentation), textSetter(&RichCompletionItem::documentation))
        .def_property("filter_text", textGetter(&RichCompletionItem::filter_text), textSetter(&RichCompletionItem::filter_text))
        .def_property("sort_text", textGetter(&RichCompletionItem::sort_text), textSetter(&RichCompletionItem::sort_text))
        .def_readwrite("text_edit", &RichCompletionItem::text_edit)
        .def_readwrite("insert_text_format", &RichCompletionItem::insert_text_format);
    // A read of `items` returns a new list, so a host that filters or extends the items has to
    // assign the result back for the change to take effect.
    py::class_<RichCompletionList>(m, "RichCompletionList",
                                   "Completion items; is_incomplete when more would match than were sent.")
        .def_readwrite("is_incomplete", &RichCompletionList::is_incomplete)
        .def_readwrite("items", &RichCompletionList::items);
    py::class_<DocumentLink>(m, "DocumentLink", "An include statement's file name and the file it opens.")
        .def(py::init<const Range&, std::string>())
        .def_readwrite("range", &DocumentLink::range)
        .def_readwrite("target", &DocumentLink::target);
}

}  // namespace

// Runs once, on the first import, and the module name has to match the extension's file name for
// Python to find the entry point. An exception thrown here makes the import fail. The order of the
// calls matters: base classes come before derived ones, and the analyzer class before bindEditing.
PYBIND11_MODULE(quarn, m) {
    // The settings apply while this object lives and its destructor restores the earlier ones, so
    // it has to stand before the enums it affects and in the same scope.
    py::options options;
    // Docstrings start with the signature, which stub generators and editors
    // read the argument and result types from.
    options.disable_enum_members_docstring();
    // Translators are tried from the newest to the oldest, so this one runs before pybind11's own
    // mapping of the standard exceptions. The registration is not local to the module: it is
    // shared with other extension modules that use the same pybind11 internals.
    py::register_exception_translator(&translateEngineException);

    bindAnalyzer(m);
    bindPositions(m);
    // Registered before bindRequests because pybind11 writes a signature at the moment a function
    // is bound, and a type it does not know yet would appear there under its C++ name. The other
    // enums precede their users for the same reason.
    py::enum_<CompletionTriggerKind>(m, "CompletionTriggerKind", "How a completion request was triggered.")
        .value("Invoked", CompletionTriggerKind::Invoked)
        .value("TriggerCharacter", CompletionTriggerKind::TriggerCharacter)
        .value("TriggerForIncompleteCompletions", CompletionTriggerKind::TriggerForIncompleteCompletions)
        .export_values();
    bindRequests(m);
    py::enum_<CompletionItemKind>(m, "CompletionItemKind", "The kind of a completion item.")
        .value("Text", CompletionItemKind::Text)
        .value("Snippet", CompletionItemKind::Snippet)
        .export_values();
    // export_values also puts the members into the module itself, and both this enum and
    // CompletionItemKind have a Snippet. The later assignment wins, so `quarn.Snippet` is the
    // member of InsertTextFormat; naming the enum avoids depending on this order.
    py::enum_<InsertTextFormat>(m, "InsertTextFormat", "Whether a completion's insert text is plain text or a snippet.")
        .value("PlainText", InsertTextFormat::PlainText)
        .value("Snippet", InsertTextFormat::Snippet)
        .export_values();
    // Follows bindRequests, which registers the base of ReferenceParams and RenameParams, and the
    // two enums that appear in CompletionItem's constructor.
    bindCompletion(m);
    bindEdits(m);
    py::enum_<DiagnosticSeverity>(m, "DiagnosticSeverity", "The severity of a diagnostic.")
        .value("Error", DiagnosticSeverity::Error)
        .value("Warning", DiagnosticSeverity::Warning)
        .value("Information", DiagnosticSeverity::Information)
        .value("Hint", DiagnosticSeverity::Hint)
        .export_values();
    bindResults(m);
    bindSymbols(m);
    // Fetches the class back by its Python name, which therefore has to match the one given in
    // bindAnalyzer. The conversion checks that the attribute is a type, not that it is this
    // particular class.
    py::class_<ZantherAnalyzer> analyzer = m.attr("ZantherAnalyzer");
    bindEditing(m, analyzer);
}
