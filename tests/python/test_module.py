"""The module `quarn`: its names, exported enumeration members, the analyzer's
call signatures, the interpreter-version check and result ownership."""

import gc
import re
import os
import subprocess
import sys
import textwrap

import pytest

import quarn
from conftest import doc, pos

REGISTERED = {
    "ZantherAnalyzer",
    "Position",
    "Range",
    "Location",
    "CompletionTriggerKind",
    "Invoked",
    "TriggerCharacter",
    "TriggerForIncompleteCompletions",
    "TextDocumentIdentifier",
    "TextDocumentPositionParams",
    "DefinitionParams",
    "CompletionContext",
    "CompletionParams",
    "CompletionItemKind",
    "Text",
    "InsertTextFormat",
    "PlainText",
    "Snippet",
    "CompletionItem",
    "ReferenceParams",
    "RenameParams",
    "TextEdit",
    "WorkspaceEdit",
    "DiagnosticSeverity",
    "Error",
    "Warning",
    "Information",
    "Hint",
    "Diagnostic",
    "FoldingRange",
}

METHODS = {
    "set_dialect",
    "load_workspace",
    "hover",
    "semantic_tokens",
    "go_to_definition",
    "complete",
    "references",
    "rename",
    "folding_ranges",
    "document_did_change",
    "open_document",
    "rename_files",
    "did_delete_files",
    "diagnose",
    "set_token_types",
    "set_token_modifiers",
}


# Beyond the core ones: outline, workspace symbols, checks, label lookup
# and the editing operations.
EXTENSION_NAMES = {
    "DocumentSymbol",
    "WorkspaceSymbol",
    "DocumentDiagnostics",
    "LabelReference",
    "SemanticTokensEdit",
    "RichCompletionItem",
    "RichCompletionList",
    "DocumentLink",
    "ExplainedDiagnostic",
    "SyntaxFix",
    "DiagnosticRelatedInformation",
}
EXTENSION_METHODS = {
    "outline",
    "workspace_symbols",
    "check_document",
    "check_project",
    "check_workspace",
    "labels_version",
    "label_at",
    "token_legend",
    "structure_tokens",
    "structure_tokens_in_range",
    "token_edits",
    "complete_structure",
    "hover_markdown",
    "document_links",
    "dialect_hover",
    "dialect_complete",
    "dialect_diagnose",
    "unreadable_paths",
    "explain_syntax",
}


def is_dunder(name):
    return name.startswith("__") and name.endswith("__")


def test_module_exposes_exactly_the_registered_names():
    assert {name for name in vars(quarn) if not is_dunder(name)} == REGISTERED | EXTENSION_NAMES


def test_analyzer_has_exactly_the_sixteen_methods_and_the_extensions():
    assert {name for name in dir(quarn.ZantherAnalyzer) if not name.startswith("_")} == METHODS | EXTENSION_METHODS


def test_methods_and_classes_carry_signatures_and_documentation():
    """Stub generators and editors read argument and result types from the
    signature that starts each method's docstring, and show the text after it."""
    for name in METHODS | EXTENSION_METHODS:
        # An overloaded method lists each signature with its description; a
        # static one has no self.
        text = getattr(quarn.ZantherAnalyzer, name).__doc__
        signatures = re.findall(
            rf"^(?:\d+\. )?{name}\((?:self: quarn\.ZantherAnalyzer)?.*\) -> .+\n\n(.+)$", text, re.M
        )
        assert signatures, text
        assert all(description.strip() for description in signatures), text
    classes = [n for n in REGISTERED | EXTENSION_NAMES if isinstance(getattr(quarn, n), type)]
    assert [n for n in classes if not getattr(quarn, n).__doc__] == []


@pytest.mark.parametrize(
    "name, member, value",
    [
        ("Invoked", quarn.CompletionTriggerKind.Invoked, 1),
        ("TriggerCharacter", quarn.CompletionTriggerKind.TriggerCharacter, 2),
        ("TriggerForIncompleteCompletions", quarn.CompletionTriggerKind.TriggerForIncompleteCompletions, 3),
        ("Text", quarn.CompletionItemKind.Text, 1),
        ("PlainText", quarn.InsertTextFormat.PlainText, 1),
        # Exported after CompletionItemKind, so InsertTextFormat's member wins.
        ("Snippet", quarn.InsertTextFormat.Snippet, 2),
        ("Error", quarn.DiagnosticSeverity.Error, 1),
        ("Warning", quarn.DiagnosticSeverity.Warning, 2),
        ("Information", quarn.DiagnosticSeverity.Information, 3),
        ("Hint", quarn.DiagnosticSeverity.Hint, 4),
    ],
)
def test_exported_member_is_the_enumeration_member(name, member, value):
    attribute = getattr(quarn, name)
    assert type(attribute) is type(member)
    assert attribute == member
    assert int(attribute) == value


def test_completion_item_kind_snippet_is_reached_through_its_enumeration():
    assert int(quarn.CompletionItemKind.Snippet) == 15
    assert quarn.Snippet != quarn.CompletionItemKind.Snippet


def test_folding_range_has_no_host_constructor():
    with pytest.raises(TypeError):
        quarn.FoldingRange()


def test_analyzer_constructor_takes_no_arguments():
    with pytest.raises(TypeError):
        quarn.ZantherAnalyzer("dialect.yaml")


@pytest.mark.parametrize(
    "method, kwargs",
    [
        ("set_dialect", {"path": "d.yaml"}),
        ("load_workspace", {"uri": "file:///w"}),
        ("hover", {"params": quarn.TextDocumentPositionParams(doc("file:///a.zan"), pos(0, 0))}),
        ("semantic_tokens", {"text_document": doc("file:///a.zan")}),
        ("document_did_change", {"text_document": doc("file:///a.zan"), "text": ""}),
        ("set_token_types", {"token_types": []}),
    ],
)
def test_methods_take_no_keyword_arguments(method, kwargs):
    with pytest.raises(TypeError):
        getattr(quarn.ZantherAnalyzer(), method)(**kwargs)


# A URI the engine would refuse with ValueError: a TypeError instead shows
# that the argument was refused before the engine ran.
NOT_A_URI = "not-a-uri"


@pytest.mark.parametrize(
    "method, args",
    [
        pytest.param("hover", (doc(NOT_A_URI),), id="hover-identifier"),
        pytest.param("semantic_tokens", (quarn.TextDocumentPositionParams(doc(NOT_A_URI), pos(0, 0)),), id="tokens"),
        pytest.param("go_to_definition", (quarn.TextDocumentPositionParams(doc(NOT_A_URI), pos(0, 0)),), id="base"),
        pytest.param(
            "references", (quarn.RenameParams(doc(NOT_A_URI), pos(0, 0), "x"),), id="references-rename-params"
        ),
        pytest.param("rename", (quarn.ReferenceParams(doc(NOT_A_URI), pos(0, 0), True),), id="rename-ref-params"),
        pytest.param("load_workspace", (None,), id="load-none"),
        pytest.param("document_did_change", (doc(NOT_A_URI),), id="change-without-text"),
        pytest.param("rename_files", ([(NOT_A_URI,)],), id="rename-files-one-element"),
        pytest.param("rename_files", ([(NOT_A_URI, 1)],), id="rename-files-int"),
        pytest.param("did_delete_files", (NOT_A_URI,), id="delete-string-not-list"),
        pytest.param("set_token_types", ("keyword",), id="legend-string-not-list"),
    ],
)
def test_argument_of_the_wrong_kind_is_refused_before_the_engine_runs(method, args):
    with pytest.raises(TypeError):
        getattr(quarn.ZantherAnalyzer(), method)(*args)


def test_any_position_params_record_is_accepted_by_hover(analyzer, workspace):
    workspace.write("a.zan", ".Section Title\n")
    analyzer.load_workspace(workspace.uri())
    uri = workspace.uri("a.zan")
    for params in (
        quarn.DefinitionParams(doc(uri), pos(0, 2)),
        quarn.ReferenceParams(doc(uri), pos(0, 2), False),
        quarn.CompletionParams(doc(uri), pos(0, 2), None),
    ):
        assert analyzer.hover(params) == "A section"


def test_file_operations_take_lists_of_pairs_and_of_strings(analyzer, workspace):
    workspace.write("a.zan", ".include b.zan\n")
    workspace.write("b.zan", ".Section B\n")
    analyzer.load_workspace(workspace.uri())
    edit = analyzer.rename_files([(workspace.uri("b.zan"), workspace.uri("c.zan"))])
    assert isinstance(edit, quarn.WorkspaceEdit)
    assert [e.new_text for e in edit.changes[workspace.uri("a.zan")]] == ["c.zan"]
    assert analyzer.did_delete_files([workspace.uri("c.zan")]) is None


def test_results_outlive_the_analyzer(analyzer, workspace):
    workspace.write("a.zan", ".include b.zan\n\n.Section A\n\nText.\n\n.Theorem:\n\n  [\n")
    workspace.write("b.zan", ".Section B\n")
    analyzer.load_workspace(workspace.uri())
    uri = workspace.uri("a.zan")
    diagnostics = analyzer.diagnose(doc(uri))
    folds = analyzer.folding_ranges(doc(uri))
    location = analyzer.go_to_definition(quarn.DefinitionParams(doc(uri), pos(0, 10)))
    expected = (
        [(d.message, d.range.start.line) for d in diagnostics],
        [(f.start_line, f.end_line, f.kind) for f in folds],
        location.uri,
    )
    assert diagnostics and folds and location.uri == workspace.uri("b.zan")
    del analyzer
    gc.collect()
    assert (
        [(d.message, d.range.start.line) for d in diagnostics],
        [(f.start_line, f.end_line, f.kind) for f in folds],
        location.uri,
    ) == expected


def test_imports_on_this_interpreter():
    assert sys.version_info[:2] == (3, 12)
    assert quarn.__name__ == "quarn"


# The version check reads the interpreter's version string through
# Py_GetVersion, which Python code cannot patch; a child process overwrites
# the string's static buffer with ctypes before importing the module.
IMPORT_WITH_VERSION = textwrap.dedent(
    """\
    import ctypes, sys
    get_version = ctypes.pythonapi.Py_GetVersion
    get_version.restype = ctypes.c_void_p
    fake = sys.argv[1].encode() + b"\\0"
    assert len(fake) < len(ctypes.string_at(get_version()))
    ctypes.memmove(get_version(), fake, len(fake))
    try:
        import quarn
    except ImportError as error:
        print("ImportError:", error)
    else:
        print("imported", sorted(vars(quarn))[:1])
    """
)


def import_with_version(version):
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    result = subprocess.run(
        [sys.executable, "-c", IMPORT_WITH_VERSION, version],
        capture_output=True,
        text=True,
        env=environment,
        check=True,
    )
    return result.stdout.strip()


@pytest.mark.parametrize("version", ["3.12.1 (fake build)", "3.12.0rc1", "3.12"])
def test_import_accepts_any_3_12_interpreter(version):
    assert import_with_version(version) == "imported ['CompletionContext']"


@pytest.mark.parametrize("version", ["3.11.9 (fake build)", "3.120.0 (fake build)", "3.1", "4.12.0"])
def test_import_refuses_another_interpreter_naming_both_versions(version):
    assert import_with_version(version) == (
        "ImportError: Python version mismatch: module was compiled for Python 3.12, "
        f"but the interpreter version is incompatible: {version}."
    )
