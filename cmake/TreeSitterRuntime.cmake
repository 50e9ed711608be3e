# The tree-sitter runtime, compiled from the C sources of the crate that
# runtime/Cargo.toml pins; scripts/setup.sh fetches it.
# Defines the static library `tree_sitter_runtime` with the runtime's public
# header, its symbols hidden from whatever links it, and
# TREE_SITTER_RUNTIME_DEFINITIONS, the definitions the Zanther scanner needs
# to read this runtime's lexer (grammar/src/scanner.cc).
#   include(TreeSitterRuntime)   with QUARN_ROOT set to the repository root

find_program(CARGO cargo HINTS "$ENV{CARGO_HOME}/bin" "$ENV{HOME}/.cargo/bin")
if(NOT CARGO)
  message(FATAL_ERROR "cargo is needed to locate the tree-sitter runtime's sources: run 'make setup'")
endif()

# Offline: the configuration never downloads; setup fetched the crate.
execute_process(
  COMMAND ${CARGO} metadata --format-version 1 --offline
          --manifest-path ${QUARN_ROOT}/runtime/Cargo.toml
  OUTPUT_VARIABLE runtime_metadata
  ERROR_VARIABLE runtime_metadata_error
  RESULT_VARIABLE runtime_metadata_result)
if(NOT runtime_metadata_result EQUAL 0)
  message(FATAL_ERROR "The tree-sitter runtime's sources are missing (run 'make setup'):\n${runtime_metadata_error}")
endif()

set(TREE_SITTER_RUNTIME_DIR "")
string(JSON package_count LENGTH "${runtime_metadata}" packages)
math(EXPR last_package "${package_count} - 1")
foreach(index RANGE ${last_package})
  string(JSON name GET "${runtime_metadata}" packages ${index} name)
  if(name STREQUAL "tree-sitter")
    string(JSON TREE_SITTER_RUNTIME_VERSION GET "${runtime_metadata}" packages ${index} version)
    string(JSON manifest GET "${runtime_metadata}" packages ${index} manifest_path)
    get_filename_component(TREE_SITTER_RUNTIME_DIR ${manifest} DIRECTORY)
  endif()
endforeach()
if(NOT EXISTS "${TREE_SITTER_RUNTIME_DIR}/src/lib.c")
  message(FATAL_ERROR "The tree-sitter crate named by runtime/Cargo.toml has no src/lib.c (in '${TREE_SITTER_RUNTIME_DIR}')")
endif()
message(STATUS "tree-sitter runtime ${TREE_SITTER_RUNTIME_VERSION}: ${TREE_SITTER_RUNTIME_DIR}")

# Optimised and without assertions in every build type, as the runtime is
# packaged by distributions; the sanitizer builds still instrument it.
add_library(tree_sitter_runtime STATIC ${TREE_SITTER_RUNTIME_DIR}/src/lib.c)
target_include_directories(tree_sitter_runtime PRIVATE ${TREE_SITTER_RUNTIME_DIR}/src)
target_include_directories(tree_sitter_runtime SYSTEM PUBLIC ${TREE_SITTER_RUNTIME_DIR}/include)
set_target_properties(tree_sitter_runtime PROPERTIES C_STANDARD 11 C_VISIBILITY_PRESET hidden)
target_compile_definitions(tree_sitter_runtime PRIVATE NDEBUG _POSIX_C_SOURCE=200112L _DEFAULT_SOURCE)
target_compile_definitions(tree_sitter_runtime PUBLIC TREE_SITTER_HIDE_SYMBOLS)
target_compile_options(tree_sitter_runtime PRIVATE -O2 -w)

# This runtime's TSLexer ends with a `log` member that the parser.h generated
# beside the scanner (by the pinned, older tree-sitter CLI) does not declare.
set(TREE_SITTER_RUNTIME_DEFINITIONS ZANTHER_RUNTIME_LEXER_HAS_LOG=1)
