#include <tree_sitter/parser.h>

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

#define LANGUAGE_VERSION 14
#define STATE_COUNT 434
#define LARGE_STATE_COUNT 2
#define SYMBOL_COUNT 85
#define ALIAS_COUNT 0
#define TOKEN_COUNT 41
#define EXTERNAL_TOKEN_COUNT 20
#define FIELD_COUNT 0
#define MAX_ALIAS_SEQUENCE_LENGTH 7
#define PRODUCTION_ID_COUNT 2

enum {
  anon_sym_DOTinclude = 1,
  aux_sym_filename_token1 = 2,
  anon_sym_DOT = 3,
  anon_sym_ = 4,
  sym_document_part_type = 5,
  anon_sym_COLON = 6,
  sym_zobject_type = 7,
  anon_sym_DOLLAR = 8,
  aux_sym_math_environment_body_token1 = 9,
  sym_short_inner_environment_body = 10,
  anon_sym_AT = 11,
  anon_sym_POUND = 12,
  sym_verbose_inner_environment_hash_end = 13,
  sym_verbose_inner_environment_at_end = 14,
  sym_verbose_inner_environment_type = 15,
  anon_sym_BANG = 16,
  sym_outer_environment_type = 17,
  sym_short_inner_environment_type = 18,
  anon_sym_LF = 19,
  anon_sym_CR_LF = 20,
  sym__text_no_space_no_dot = 21,
  sym_text = 22,
  sym_fragile_outer_environment_body = 23,
  sym__comment = 24,
  sym_verbose_inner_environment_meta = 25,
  sym__ex_indent = 26,
  sym__ex_dedent = 27,
  sym__ex_newline = 28,
  sym__ex_empty_line = 29,
  sym__ex_multi_empty_line = 30,
  sym_error_sentinel = 31,
  sym__ex_part_empty_line = 32,
  sym__ex_part_multi_empty_line = 33,
  sym__ex_opening_quote = 34,
  sym__ex_closing_quote = 35,
  sym__ex_quote = 36,
  sym__ex_meta_lines = 37,
  sym__ex_meta_block = 38,
  sym__ex_unfinished_name = 39,
  sym__ex_unfinished_title = 40,
  sym_source_file = 41,
  sym__first_element = 42,
  sym_include = 43,
  sym_filename = 44,
  sym_document_part = 45,
  sym__document_part_head = 46,
  sym_document_part_title = 47,
  sym_meta_block = 48,
  sym__meta_block_lines = 49,
  sym__meta_block_content = 50,
  sym_document_part_body = 51,
  sym__document_part_content = 52,
  sym_zobject = 53,
  sym__zobject_head = 54,
  sym__zobject_body = 55,
  sym_block = 56,
  sym_text_block = 57,
  aux_sym__text_line = 58,
  sym_math_environment = 59,
  sym_math_environment_body = 60,
  sym__inner_environment = 61,
  sym_short_inner_environment = 62,
  sym_verbose_inner_environment_body = 63,
  sym_verbose_inner_environment = 64,
  sym_verbose_inner_environment_classic = 65,
  sym_verbose_inner_environment_at = 66,
  sym_verbose_inner_environment_hash = 67,
  sym__verbose_inner_environment_end = 68,
  sym__outer_environment = 69,
  sym__explicit_outer_environment = 70,
  sym_fragile_outer_environment = 71,
  sym_classic_outer_environment = 72,
  sym_implicit_outer_environment = 73,
  sym__newline_char = 74,
  aux_sym_source_file_repeat1 = 75,
  aux_sym_source_file_repeat2 = 76,
  aux_sym_source_file_repeat3 = 77,
  aux_sym__meta_block_lines_repeat1 = 78,
  aux_sym_document_part_body_repeat1 = 79,
  aux_sym__zobject_body_repeat1 = 80,
  aux_sym_block_repeat1 = 81,
  aux_sym_text_block_repeat1 = 82,
  aux_sym_math_environment_body_repeat1 = 83,
  aux_sym__newline_char_repeat1 = 84,
};

static const char * const ts_symbol_names[] = {
  [ts_builtin_sym_end] = "end",
  [anon_sym_DOTinclude] = ".include ",
  [aux_sym_filename_token1] = "filename_token1",
  [anon_sym_DOT] = ".",
  [anon_sym_] = " ",
  [sym_document_part_type] = "document_part_type",
  [anon_sym_COLON] = ":",
  [sym_zobject_type] = "zobject_type",
  [anon_sym_DOLLAR] = "$",
  [aux_sym_math_environment_body_token1] = "math_environment_body_token1",
  [sym_short_inner_environment_body] = "short_inner_environment_body",
  [anon_sym_AT] = "@",
  [anon_sym_POUND] = "#",
  [sym_verbose_inner_environment_hash_end] = "verbose_inner_environment_hash_end",
  [sym_verbose_inner_environment_at_end] = "verbose_inner_environment_at_end",
  [sym_verbose_inner_environment_type] = "verbose_inner_environment_type",
  [anon_sym_BANG] = "!",
  [sym_outer_environment_type] = "outer_environment_type",
  [sym_short_inner_environment_type] = "short_inner_environment_type",
  [anon_sym_LF] = "\n",
  [anon_sym_CR_LF] = "\r\n",
  [sym__text_no_space_no_dot] = "_text_no_space_no_dot",
  [sym_text] = "text",
  [sym_fragile_outer_environment_body] = "fragile_outer_environment_body",
  [sym__comment] = "_comment",
  [sym_verbose_inner_environment_meta] = "verbose_inner_environment_meta",
  [sym__ex_indent] = "_ex_indent",
  [sym__ex_dedent] = "_ex_dedent",
  [sym__ex_newline] = "_ex_newline",
  [sym__ex_empty_line] = "_ex_empty_line",
  [sym__ex_multi_empty_line] = "_ex_multi_empty_line",
  [sym_error_sentinel] = "error_sentinel",
  [sym__ex_part_empty_line] = "_ex_part_empty_line",
  [sym__ex_part_multi_empty_line] = "_ex_part_multi_empty_line",
  [sym__ex_opening_quote] = "\"",
  [sym__ex_closing_quote] = "\"",
  [sym__ex_quote] = "\"",
  [sym__ex_meta_lines] = "_ex_meta_lines",
  [sym__ex_meta_block] = "meta_block",
  [sym__ex_unfinished_name] = "_ex_unfinished_name",
  [sym__ex_unfinished_title] = "_ex_unfinished_title",
  [sym_source_file] = "source_file",
  [sym__first_element] = "_first_element",
  [sym_include] = "include",
  [sym_filename] = "filename",
  [sym_document_part] = "document_part",
  [sym__document_part_head] = "_document_part_head",
  [sym_document_part_title] = "document_part_title",
  [sym_meta_block] = "meta_block",
  [sym__meta_block_lines] = "_meta_block_lines",
  [sym__meta_block_content] = "_meta_block_content",
  [sym_document_part_body] = "document_part_body",
  [sym__document_part_content] = "_document_part_content",
  [sym_zobject] = "zobject",
  [sym__zobject_head] = "_zobject_head",
  [sym__zobject_body] = "_zobject_body",
  [sym_block] = "block",
  [sym_text_block] = "text_block",
  [aux_sym__text_line] = "_text_line",
  [sym_math_environment] = "math_environment",
  [sym_math_environment_body] = "math_environment_body",
  [sym__inner_environment] = "_inner_environment",
  [sym_short_inner_environment] = "short_inner_environment",
  [sym_verbose_inner_environment_body] = "verbose_inner_environment_body",
  [sym_verbose_inner_environment] = "verbose_inner_environment",
  [sym_verbose_inner_environment_classic] = "verbose_inner_environment_classic",
  [sym_verbose_inner_environment_at] = "verbose_inner_environment_at",
  [sym_verbose_inner_environment_hash] = "verbose_inner_environment_hash",
  [sym__verbose_inner_environment_end] = "_verbose_inner_environment_end",
  [sym__outer_environment] = "_outer_environment",
  [sym__explicit_outer_environment] = "_explicit_outer_environment",
  [sym_fragile_outer_environment] = "fragile_outer_environment",
  [sym_classic_outer_environment] = "classic_outer_environment",
  [sym_implicit_outer_environment] = "implicit_outer_environment",
  [sym__newline_char] = "_newline_char",
  [aux_sym_source_file_repeat1] = "source_file_repeat1",
  [aux_sym_source_file_repeat2] = "source_file_repeat2",
  [aux_sym_source_file_repeat3] = "source_file_repeat3",
  [aux_sym__meta_block_lines_repeat1] = "_meta_block_lines_repeat1",
  [aux_sym_document_part_body_repeat1] = "document_part_body_repeat1",
  [aux_sym__zobject_body_repeat1] = "_zobject_body_repeat1",
  [aux_sym_block_repeat1] = "block_repeat1",
  [aux_sym_text_block_repeat1] = "text_block_repeat1",
  [aux_sym_math_environment_body_repeat1] = "math_environment_body_repeat1",
  [aux_sym__newline_char_repeat1] = "_newline_char_repeat1",
};

static const TSSymbol ts_symbol_map[] = {
  [ts_builtin_sym_end] = ts_builtin_sym_end,
  [anon_sym_DOTinclude] = anon_sym_DOTinclude,
  [aux_sym_filename_token1] = aux_sym_filename_token1,
  [anon_sym_DOT] = anon_sym_DOT,
  [anon_sym_] = anon_sym_,
  [sym_document_part_type] = sym_document_part_type,
  [anon_sym_COLON] = anon_sym_COLON,
  [sym_zobject_type] = sym_zobject_type,
  [anon_sym_DOLLAR] = anon_sym_DOLLAR,
  [aux_sym_math_environment_body_token1] = aux_sym_math_environment_body_token1,
  [sym_short_inner_environment_body] = sym_short_inner_environment_body,
  [anon_sym_AT] = anon_sym_AT,
  [anon_sym_POUND] = anon_sym_POUND,
  [sym_verbose_inner_environment_hash_end] = sym_verbose_inner_environment_hash_end,
  [sym_verbose_inner_environment_at_end] = sym_verbose_inner_environment_at_end,
  [sym_verbose_inner_environment_type] = sym_verbose_inner_environment_type,
  [anon_sym_BANG] = anon_sym_BANG,
  [sym_outer_environment_type] = sym_outer_environment_type,
  [sym_short_inner_environment_type] = sym_short_inner_environment_type,
  [anon_sym_LF] = anon_sym_LF,
  [anon_sym_CR_LF] = anon_sym_CR_LF,
  [sym__text_no_space_no_dot] = sym__text_no_space_no_dot,
  [sym_text] = sym_text,
  [sym_fragile_outer_environment_body] = sym_fragile_outer_environment_body,
  [sym__comment] = sym__comment,
  [sym_verbose_inner_environment_meta] = sym_verbose_inner_environment_meta,
  [sym__ex_indent] = sym__ex_indent,
  [sym__ex_dedent] = sym__ex_dedent,
  [sym__ex_newline] = sym__ex_newline,
  [sym__ex_empty_line] = sym__ex_empty_line,
  [sym__ex_multi_empty_line] = sym__ex_multi_empty_line,
  [sym_error_sentinel] = sym_error_sentinel,
  [sym__ex_part_empty_line] = sym__ex_part_empty_line,
  [sym__ex_part_multi_empty_line] = sym__ex_part_multi_empty_line,
  [sym__ex_opening_quote] = sym__ex_opening_quote,
  [sym__ex_closing_quote] = sym__ex_opening_quote,
  [sym__ex_quote] = sym__ex_opening_quote,
  [sym__ex_meta_lines] = sym__ex_meta_lines,
  [sym__ex_meta_block] = sym_meta_block,
  [sym__ex_unfinished_name] = sym__ex_unfinished_name,
  [sym__ex_unfinished_title] = sym__ex_unfinished_title,
  [sym_source_file] = sym_source_file,
  [sym__first_element] = sym__first_element,
  [sym_include] = sym_include,
  [sym_filename] = sym_filename,
  [sym_document_part] = sym_document_part,
  [sym__document_part_head] = sym__document_part_head,
  [sym_document_part_title] = sym_document_part_title,
  [sym_meta_block] = sym_meta_block,
  [sym__meta_block_lines] = sym__meta_block_lines,
  [sym__meta_block_content] = sym__meta_block_content,
  [sym_document_part_body] = sym_document_part_body,
  [sym__document_part_content] = sym__document_part_content,
  [sym_zobject] = sym_zobject,
  [sym__zobject_head] = sym__zobject_head,
  [sym__zobject_body] = sym__zobject_body,
  [sym_block] = sym_block,
  [sym_text_block] = sym_text_block,
  [aux_sym__text_line] = aux_sym__text_line,
  [sym_math_environment] = sym_math_environment,
  [sym_math_environment_body] = sym_math_environment_body,
  [sym__inner_environment] = sym__inner_environment,
  [sym_short_inner_environment] = sym_short_inner_environment,
  [sym_verbose_inner_environment_body] = sym_verbose_inner_environment_body,
  [sym_verbose_inner_environment] = sym_verbose_inner_environment,
  [sym_verbose_inner_environment_classic] = sym_verbose_inner_environment_classic,
  [sym_verbose_inner_environment_at] = sym_verbose_inner_environment_at,
  [sym_verbose_inner_environment_hash] = sym_verbose_inner_environment_hash,
  [sym__verbose_inner_environment_end] = sym__verbose_inner_environment_end,
  [sym__outer_environment] = sym__outer_environment,
  [sym__explicit_outer_environment] = sym__explicit_outer_environment,
  [sym_fragile_outer_environment] = sym_fragile_outer_environment,
  [sym_classic_outer_environment] = sym_classic_outer_environment,
  [sym_implicit_outer_environment] = sym_implicit_outer_environment,
  [sym__newline_char] = sym__newline_char,
  [aux_sym_source_file_repeat1] = aux_sym_source_file_repeat1,
  [aux_sym_source_file_repeat2] = aux_sym_source_file_repeat2,
  [aux_sym_source_file_repeat3] = aux_sym_source_file_repeat3,
  [aux_sym__meta_block_lines_repeat1] = aux_sym__meta_block_lines_repeat1,
  [aux_sym_document_part_body_repeat1] = aux_sym_document_part_body_repeat1,
  [aux_sym__zobject_body_repeat1] = aux_sym__zobject_body_repeat1,
  [aux_sym_block_repeat1] = aux_sym_block_repeat1,
  [aux_sym_text_block_repeat1] = aux_sym_text_block_repeat1,
  [aux_sym_math_environment_body_repeat1] = aux_sym_math_environment_body_repeat1,
  [aux_sym__newline_char_repeat1] = aux_sym__newline_char_repeat1,
};

static const TSSymbolMetadata ts_symbol_metadata[] = {
  [ts_builtin_sym_end] = {
    .visible = false,
    .named = true,
  },
  [anon_sym_DOTinclude] = {
    .visible = true,
    .named = false,
  },
  [aux_sym_filename_token1] = {
    .visible = false,
    .named = false,
  },
  [anon_sym_DOT] = {
    .visible = true,
    .named = false,
  },
  [anon_sym_] = {
    .visible = true,
    .named = false,
  },
  [sym_document_part_type] = {
    .visible = true,
    .named = true,
  },
  [anon_sym_COLON] = {
    .visible = true,
    .named = false,
  },
  [sym_zobject_type] = {
    .visible = true,
    .named = true,
  },
  [anon_sym_DOLLAR] = {
    .visible = true,
    .named = false,
  },
  [aux_sym_math_environment_body_token1] = {
    .visible = false,
    .named = false,
  },
  [sym_short_inner_environment_body] = {
    .visible = true,
    .named = true,
  },
  [anon_sym_AT] = {
    .visible = true,
    .named = false,
  },
  [anon_sym_POUND] = {
    .visible = true,
    .named = false,
  },
  [sym_verbose_inner_environment_hash_end] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment_at_end] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment_type] = {
    .visible = true,
    .named = true,
  },
  [anon_sym_BANG] = {
    .visible = true,
    .named = false,
  },
  [sym_outer_environment_type] = {
    .visible = true,
    .named = true,
  },
  [sym_short_inner_environment_type] = {
    .visible = true,
    .named = true,
  },
  [anon_sym_LF] = {
    .visible = true,
    .named = false,
  },
  [anon_sym_CR_LF] = {
    .visible = true,
    .named = false,
  },
  [sym__text_no_space_no_dot] = {
    .visible = false,
    .named = true,
  },
  [sym_text] = {
    .visible = true,
    .named = true,
  },
  [sym_fragile_outer_environment_body] = {
    .visible = true,
    .named = true,
  },
  [sym__comment] = {
    .visible = false,
    .named = true,
  },
  [sym_verbose_inner_environment_meta] = {
    .visible = true,
    .named = true,
  },
  [sym__ex_indent] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_dedent] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_newline] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_empty_line] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_multi_empty_line] = {
    .visible = false,
    .named = true,
  },
  [sym_error_sentinel] = {
    .visible = true,
    .named = true,
  },
  [sym__ex_part_empty_line] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_part_multi_empty_line] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_opening_quote] = {
    .visible = true,
    .named = false,
  },
  [sym__ex_closing_quote] = {
    .visible = true,
    .named = false,
  },
  [sym__ex_quote] = {
    .visible = true,
    .named = false,
  },
  [sym__ex_meta_lines] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_meta_block] = {
    .visible = true,
    .named = true,
  },
  [sym__ex_unfinished_name] = {
    .visible = false,
    .named = true,
  },
  [sym__ex_unfinished_title] = {
    .visible = false,
    .named = true,
  },
  [sym_source_file] = {
    .visible = true,
    .named = true,
  },
  [sym__first_element] = {
    .visible = false,
    .named = true,
  },
  [sym_include] = {
    .visible = true,
    .named = true,
  },
  [sym_filename] = {
    .visible = true,
    .named = true,
  },
  [sym_document_part] = {
    .visible = true,
    .named = true,
  },
  [sym__document_part_head] = {
    .visible = false,
    .named = true,
  },
  [sym_document_part_title] = {
    .visible = true,
    .named = true,
  },
  [sym_meta_block] = {
    .visible = true,
    .named = true,
  },
  [sym__meta_block_lines] = {
    .visible = false,
    .named = true,
  },
  [sym__meta_block_content] = {
    .visible = false,
    .named = true,
  },
  [sym_document_part_body] = {
    .visible = true,
    .named = true,
  },
  [sym__document_part_content] = {
    .visible = false,
    .named = true,
  },
  [sym_zobject] = {
    .visible = true,
    .named = true,
  },
  [sym__zobject_head] = {
    .visible = false,
    .named = true,
  },
  [sym__zobject_body] = {
    .visible = false,
    .named = true,
  },
  [sym_block] = {
    .visible = true,
    .named = true,
  },
  [sym_text_block] = {
    .visible = true,
    .named = true,
  },
  [aux_sym__text_line] = {
    .visible = false,
    .named = false,
  },
  [sym_math_environment] = {
    .visible = true,
    .named = true,
  },
  [sym_math_environment_body] = {
    .visible = true,
    .named = true,
  },
  [sym__inner_environment] = {
    .visible = false,
    .named = true,
  },
  [sym_short_inner_environment] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment_body] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment_classic] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment_at] = {
    .visible = true,
    .named = true,
  },
  [sym_verbose_inner_environment_hash] = {
    .visible = true,
    .named = true,
  },
  [sym__verbose_inner_environment_end] = {
    .visible = false,
    .named = true,
  },
  [sym__outer_environment] = {
    .visible = false,
    .named = true,
  },
  [sym__explicit_outer_environment] = {
    .visible = false,
    .named = true,
  },
  [sym_fragile_outer_environment] = {
    .visible = true,
    .named = true,
  },
  [sym_classic_outer_environment] = {
    .visible = true,
    .named = true,
  },
  [sym_implicit_outer_environment] = {
    .visible = true,
    .named = true,
  },
  [sym__newline_char] = {
    .visible = false,
    .named = true,
  },
  [aux_sym_source_file_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym_source_file_repeat2] = {
    .visible = false,
    .named = false,
  },
  [aux_sym_source_file_repeat3] = {
    .visible = false,
    .named = false,
  },
  [aux_sym__meta_block_lines_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym_document_part_body_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym__zobject_body_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym_block_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym_text_block_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym_math_environment_body_repeat1] = {
    .visible = false,
    .named = false,
  },
  [aux_sym__newline_char_repeat1] = {
    .visible = false,
    .named = false,
  },
};

static const TSSymbol ts_alias_sequences[PRODUCTION_ID_COUNT][MAX_ALIAS_SEQUENCE_LENGTH] = {
  [0] = {0},
  [1] = {
    [2] = sym_document_part_title,
  },
};

static const uint16_t ts_non_terminal_alias_map[] = {
  0,
};

static const TSStateId ts_primary_state_ids[STATE_COUNT] = {
  [0] = 0,
  [1] = 1,
  [2] = 2,
  [3] = 3,
  [4] = 4,
  [5] = 4,
  [6] = 3,
  [7] = 7,
  [8] = 8,
  [9] = 9,
  [10] = 10,
  [11] = 7,
  [12] = 12,
  [13] = 13,
  [14] = 12,
  [15] = 15,
  [16] = 2,
  [17] = 17,
  [18] = 18,
  [19] = 18,
  [20] = 18,
  [21] = 12,
  [22] = 2,
  [23] = 7,
  [24] = 2,
  [25] = 8,
  [26] = 8,
  [27] = 10,
  [28] = 7,
  [29] = 7,
  [30] = 30,
  [31] = 8,
  [32] = 30,
  [33] = 17,
  [34] = 7,
  [35] = 13,
  [36] = 30,
  [37] = 30,
  [38] = 38,
  [39] = 13,
  [40] = 40,
  [41] = 17,
  [42] = 17,
  [43] = 43,
  [44] = 44,
  [45] = 13,
  [46] = 38,
  [47] = 40,
  [48] = 48,
  [49] = 49,
  [50] = 50,
  [51] = 51,
  [52] = 52,
  [53] = 53,
  [54] = 54,
  [55] = 55,
  [56] = 56,
  [57] = 57,
  [58] = 55,
  [59] = 59,
  [60] = 56,
  [61] = 57,
  [62] = 44,
  [63] = 63,
  [64] = 64,
  [65] = 8,
  [66] = 53,
  [67] = 67,
  [68] = 68,
  [69] = 7,
  [70] = 52,
  [71] = 49,
  [72] = 68,
  [73] = 50,
  [74] = 43,
  [75] = 75,
  [76] = 76,
  [77] = 51,
  [78] = 48,
  [79] = 79,
  [80] = 80,
  [81] = 79,
  [82] = 80,
  [83] = 80,
  [84] = 80,
  [85] = 80,
  [86] = 80,
  [87] = 80,
  [88] = 88,
  [89] = 88,
  [90] = 90,
  [91] = 88,
  [92] = 88,
  [93] = 40,
  [94] = 38,
  [95] = 88,
  [96] = 96,
  [97] = 40,
  [98] = 38,
  [99] = 38,
  [100] = 40,
  [101] = 53,
  [102] = 102,
  [103] = 52,
  [104] = 49,
  [105] = 43,
  [106] = 48,
  [107] = 50,
  [108] = 51,
  [109] = 109,
  [110] = 55,
  [111] = 56,
  [112] = 57,
  [113] = 44,
  [114] = 53,
  [115] = 115,
  [116] = 38,
  [117] = 40,
  [118] = 118,
  [119] = 52,
  [120] = 120,
  [121] = 50,
  [122] = 43,
  [123] = 48,
  [124] = 51,
  [125] = 55,
  [126] = 56,
  [127] = 57,
  [128] = 44,
  [129] = 53,
  [130] = 52,
  [131] = 49,
  [132] = 50,
  [133] = 43,
  [134] = 48,
  [135] = 51,
  [136] = 55,
  [137] = 56,
  [138] = 57,
  [139] = 44,
  [140] = 49,
  [141] = 55,
  [142] = 56,
  [143] = 57,
  [144] = 44,
  [145] = 52,
  [146] = 146,
  [147] = 147,
  [148] = 49,
  [149] = 50,
  [150] = 150,
  [151] = 43,
  [152] = 48,
  [153] = 51,
  [154] = 53,
  [155] = 155,
  [156] = 156,
  [157] = 157,
  [158] = 158,
  [159] = 159,
  [160] = 160,
  [161] = 161,
  [162] = 162,
  [163] = 163,
  [164] = 164,
  [165] = 165,
  [166] = 166,
  [167] = 167,
  [168] = 90,
  [169] = 169,
  [170] = 170,
  [171] = 171,
  [172] = 172,
  [173] = 173,
  [174] = 174,
  [175] = 90,
  [176] = 176,
  [177] = 177,
  [178] = 178,
  [179] = 179,
  [180] = 164,
  [181] = 179,
  [182] = 167,
  [183] = 183,
  [184] = 184,
  [185] = 185,
  [186] = 96,
  [187] = 109,
  [188] = 38,
  [189] = 40,
  [190] = 190,
  [191] = 184,
  [192] = 179,
  [193] = 184,
  [194] = 194,
  [195] = 49,
  [196] = 50,
  [197] = 197,
  [198] = 43,
  [199] = 48,
  [200] = 51,
  [201] = 55,
  [202] = 56,
  [203] = 57,
  [204] = 44,
  [205] = 96,
  [206] = 206,
  [207] = 207,
  [208] = 118,
  [209] = 209,
  [210] = 120,
  [211] = 90,
  [212] = 115,
  [213] = 213,
  [214] = 53,
  [215] = 215,
  [216] = 216,
  [217] = 52,
  [218] = 115,
  [219] = 120,
  [220] = 118,
  [221] = 96,
  [222] = 222,
  [223] = 223,
  [224] = 224,
  [225] = 225,
  [226] = 226,
  [227] = 227,
  [228] = 118,
  [229] = 155,
  [230] = 120,
  [231] = 115,
  [232] = 232,
  [233] = 164,
  [234] = 165,
  [235] = 235,
  [236] = 157,
  [237] = 190,
  [238] = 170,
  [239] = 239,
  [240] = 173,
  [241] = 96,
  [242] = 167,
  [243] = 243,
  [244] = 244,
  [245] = 245,
  [246] = 177,
  [247] = 247,
  [248] = 248,
  [249] = 183,
  [250] = 248,
  [251] = 159,
  [252] = 160,
  [253] = 248,
  [254] = 248,
  [255] = 248,
  [256] = 248,
  [257] = 232,
  [258] = 232,
  [259] = 244,
  [260] = 232,
  [261] = 248,
  [262] = 232,
  [263] = 263,
  [264] = 264,
  [265] = 165,
  [266] = 266,
  [267] = 267,
  [268] = 266,
  [269] = 266,
  [270] = 270,
  [271] = 159,
  [272] = 272,
  [273] = 273,
  [274] = 274,
  [275] = 164,
  [276] = 276,
  [277] = 160,
  [278] = 167,
  [279] = 157,
  [280] = 266,
  [281] = 266,
  [282] = 282,
  [283] = 283,
  [284] = 173,
  [285] = 285,
  [286] = 282,
  [287] = 170,
  [288] = 288,
  [289] = 289,
  [290] = 290,
  [291] = 291,
  [292] = 292,
  [293] = 293,
  [294] = 294,
  [295] = 295,
  [296] = 296,
  [297] = 292,
  [298] = 293,
  [299] = 294,
  [300] = 295,
  [301] = 292,
  [302] = 293,
  [303] = 294,
  [304] = 295,
  [305] = 305,
  [306] = 292,
  [307] = 293,
  [308] = 294,
  [309] = 295,
  [310] = 292,
  [311] = 293,
  [312] = 312,
  [313] = 295,
  [314] = 292,
  [315] = 293,
  [316] = 294,
  [317] = 295,
  [318] = 296,
  [319] = 319,
  [320] = 291,
  [321] = 289,
  [322] = 292,
  [323] = 291,
  [324] = 289,
  [325] = 325,
  [326] = 291,
  [327] = 289,
  [328] = 328,
  [329] = 291,
  [330] = 289,
  [331] = 291,
  [332] = 289,
  [333] = 291,
  [334] = 289,
  [335] = 319,
  [336] = 319,
  [337] = 293,
  [338] = 319,
  [339] = 294,
  [340] = 295,
  [341] = 341,
  [342] = 294,
  [343] = 343,
  [344] = 344,
  [345] = 345,
  [346] = 164,
  [347] = 347,
  [348] = 343,
  [349] = 349,
  [350] = 350,
  [351] = 351,
  [352] = 352,
  [353] = 347,
  [354] = 347,
  [355] = 355,
  [356] = 352,
  [357] = 357,
  [358] = 343,
  [359] = 349,
  [360] = 350,
  [361] = 351,
  [362] = 352,
  [363] = 351,
  [364] = 364,
  [365] = 365,
  [366] = 352,
  [367] = 355,
  [368] = 343,
  [369] = 349,
  [370] = 350,
  [371] = 351,
  [372] = 372,
  [373] = 352,
  [374] = 343,
  [375] = 375,
  [376] = 349,
  [377] = 350,
  [378] = 378,
  [379] = 351,
  [380] = 380,
  [381] = 344,
  [382] = 345,
  [383] = 344,
  [384] = 345,
  [385] = 378,
  [386] = 167,
  [387] = 380,
  [388] = 388,
  [389] = 389,
  [390] = 347,
  [391] = 349,
  [392] = 352,
  [393] = 350,
  [394] = 394,
  [395] = 378,
  [396] = 396,
  [397] = 343,
  [398] = 378,
  [399] = 349,
  [400] = 350,
  [401] = 378,
  [402] = 372,
  [403] = 355,
  [404] = 404,
  [405] = 389,
  [406] = 343,
  [407] = 388,
  [408] = 408,
  [409] = 378,
  [410] = 389,
  [411] = 349,
  [412] = 388,
  [413] = 408,
  [414] = 350,
  [415] = 389,
  [416] = 351,
  [417] = 351,
  [418] = 389,
  [419] = 347,
  [420] = 389,
  [421] = 352,
  [422] = 389,
  [423] = 423,
  [424] = 380,
  [425] = 243,
  [426] = 408,
  [427] = 364,
  [428] = 396,
  [429] = 364,
  [430] = 396,
  [431] = 365,
  [432] = 365,
  [433] = 378,
};

static inline bool sym_document_part_type_character_set_1(int32_t c) {
  return (c < 7770
    ? (c < 996
      ? (c < 437
        ? (c < 334
          ? (c < 292
            ? (c < 272
              ? (c < 262
                ? (c < 256
                  ? (c < 216
                    ? (c >= 192 && c <= 214)
                    : c <= 222)
                  : (c <= 256 || (c < 260
                    ? c == 258
                    : c <= 260)))
                : (c <= 262 || (c < 268
                  ? (c < 266
                    ? c == 264
                    : c <= 266)
                  : (c <= 268 || c == 270))))
              : (c <= 272 || (c < 282
                ? (c < 278
                  ? (c < 276
                    ? c == 274
                    : c <= 276)
                  : (c <= 278 || c == 280))
                : (c <= 282 || (c < 288
                  ? (c < 286
                    ? c == 284
                    : c <= 286)
                  : (c <= 288 || c == 290))))))
            : (c <= 292 || (c < 313
              ? (c < 302
                ? (c < 298
                  ? (c < 296
                    ? c == 294
                    : c <= 296)
                  : (c <= 298 || c == 300))
                : (c <= 302 || (c < 308
                  ? (c < 306
                    ? c == 304
                    : c <= 306)
                  : (c <= 308 || c == 310))))
              : (c <= 313 || (c < 323
                ? (c < 319
                  ? (c < 317
                    ? c == 315
                    : c <= 317)
                  : (c <= 319 || c == 321))
                : (c <= 323 || (c < 330
                  ? (c < 327
                    ? c == 325
                    : c <= 327)
                  : (c <= 330 || c == 332))))))))
          : (c <= 334 || (c < 374
            ? (c < 354
              ? (c < 344
                ? (c < 340
                  ? (c < 338
                    ? c == 336
                    : c <= 338)
                  : (c <= 340 || c == 342))
                : (c <= 344 || (c < 350
                  ? (c < 348
                    ? c == 346
                    : c <= 348)
                  : (c <= 350 || c == 352))))
              : (c <= 354 || (c < 364
                ? (c < 360
                  ? (c < 358
                    ? c == 356
                    : c <= 358)
                  : (c <= 360 || c == 362))
                : (c <= 364 || (c < 370
                  ? (c < 368
                    ? c == 366
                    : c <= 368)
                  : (c <= 370 || c == 372))))))
            : (c <= 374 || (c < 406
              ? (c < 388
                ? (c < 381
                  ? (c < 379
                    ? (c >= 376 && c <= 377)
                    : c <= 379)
                  : (c <= 381 || (c >= 385 && c <= 386)))
                : (c <= 388 || (c < 398
                  ? (c < 393
                    ? (c >= 390 && c <= 391)
                    : c <= 395)
                  : (c <= 401 || (c >= 403 && c <= 404)))))
              : (c <= 408 || (c < 422
                ? (c < 418
                  ? (c < 415
                    ? (c >= 412 && c <= 413)
                    : c <= 416)
                  : (c <= 418 || c == 420))
                : (c <= 423 || (c < 430
                  ? (c < 428
                    ? c == 425
                    : c <= 428)
                  : (c <= 431 || (c >= 433 && c <= 435)))))))))))
        : (c <= 437 || (c < 536
          ? (c < 492
            ? (c < 471
              ? (c < 461
                ? (c < 452
                  ? (c < 444
                    ? (c >= 439 && c <= 440)
                    : c <= 444)
                  : (c <= 452 || (c < 458
                    ? c == 455
                    : c <= 458)))
                : (c <= 461 || (c < 467
                  ? (c < 465
                    ? c == 463
                    : c <= 465)
                  : (c <= 467 || c == 469))))
              : (c <= 471 || (c < 482
                ? (c < 478
                  ? (c < 475
                    ? c == 473
                    : c <= 475)
                  : (c <= 478 || c == 480))
                : (c <= 482 || (c < 488
                  ? (c < 486
                    ? c == 484
                    : c <= 486)
                  : (c <= 488 || c == 490))))))
            : (c <= 492 || (c < 516
              ? (c < 506
                ? (c < 500
                  ? (c < 497
                    ? c == 494
                    : c <= 497)
                  : (c <= 500 || (c >= 502 && c <= 504)))
                : (c <= 506 || (c < 512
                  ? (c < 510
                    ? c == 508
                    : c <= 510)
                  : (c <= 512 || c == 514))))
              : (c <= 516 || (c < 526
                ? (c < 522
                  ? (c < 520
                    ? c == 518
                    : c <= 520)
                  : (c <= 522 || c == 524))
                : (c <= 526 || (c < 532
                  ? (c < 530
                    ? c == 528
                    : c <= 530)
                  : (c <= 532 || c == 534))))))))
          : (c <= 536 || (c < 588
            ? (c < 556
              ? (c < 546
                ? (c < 542
                  ? (c < 540
                    ? c == 538
                    : c <= 540)
                  : (c <= 542 || c == 544))
                : (c <= 546 || (c < 552
                  ? (c < 550
                    ? c == 548
                    : c <= 550)
                  : (c <= 552 || c == 554))))
              : (c <= 556 || (c < 573
                ? (c < 562
                  ? (c < 560
                    ? c == 558
                    : c <= 560)
                  : (c <= 562 || (c >= 570 && c <= 571)))
                : (c <= 574 || (c < 584
                  ? (c < 579
                    ? c == 577
                    : c <= 582)
                  : (c <= 584 || c == 586))))))
            : (c <= 588 || (c < 913
              ? (c < 895
                ? (c < 882
                  ? (c < 880
                    ? c == 590
                    : c <= 880)
                  : (c <= 882 || c == 886))
                : (c <= 895 || (c < 908
                  ? (c < 904
                    ? c == 902
                    : c <= 906)
                  : (c <= 908 || (c >= 910 && c <= 911)))))
              : (c <= 929 || (c < 986
                ? (c < 978
                  ? (c < 975
                    ? (c >= 931 && c <= 939)
                    : c <= 975)
                  : (c <= 980 || c == 984))
                : (c <= 986 || (c < 992
                  ? (c < 990
                    ? c == 988
                    : c <= 990)
                  : (c <= 992 || c == 994))))))))))))
      : (c <= 996 || (c < 1272
        ? (c < 1190
          ? (c < 1142
            ? (c < 1122
              ? (c < 1012
                ? (c < 1002
                  ? (c < 1000
                    ? c == 998
                    : c <= 1000)
                  : (c <= 1002 || (c < 1006
                    ? c == 1004
                    : c <= 1006)))
                : (c <= 1012 || (c < 1021
                  ? (c < 1017
                    ? c == 1015
                    : c <= 1018)
                  : (c <= 1071 || c == 1120))))
              : (c <= 1122 || (c < 1132
                ? (c < 1128
                  ? (c < 1126
                    ? c == 1124
                    : c <= 1126)
                  : (c <= 1128 || c == 1130))
                : (c <= 1132 || (c < 1138
                  ? (c < 1136
                    ? c == 1134
                    : c <= 1136)
                  : (c <= 1138 || c == 1140))))))
            : (c <= 1142 || (c < 1170
              ? (c < 1152
                ? (c < 1148
                  ? (c < 1146
                    ? c == 1144
                    : c <= 1146)
                  : (c <= 1148 || c == 1150))
                : (c <= 1152 || (c < 1166
                  ? (c < 1164
                    ? c == 1162
                    : c <= 1164)
                  : (c <= 1166 || c == 1168))))
              : (c <= 1170 || (c < 1180
                ? (c < 1176
                  ? (c < 1174
                    ? c == 1172
                    : c <= 1174)
                  : (c <= 1176 || c == 1178))
                : (c <= 1180 || (c < 1186
                  ? (c < 1184
                    ? c == 1182
                    : c <= 1184)
                  : (c <= 1186 || c == 1188))))))))
          : (c <= 1190 || (c < 1232
            ? (c < 1210
              ? (c < 1200
                ? (c < 1196
                  ? (c < 1194
                    ? c == 1192
                    : c <= 1194)
                  : (c <= 1196 || c == 1198))
                : (c <= 1200 || (c < 1206
                  ? (c < 1204
                    ? c == 1202
                    : c <= 1204)
                  : (c <= 1206 || c == 1208))))
              : (c <= 1210 || (c < 1221
                ? (c < 1216
                  ? (c < 1214
                    ? c == 1212
                    : c <= 1214)
                  : (c <= 1217 || c == 1219))
                : (c <= 1221 || (c < 1227
                  ? (c < 1225
                    ? c == 1223
                    : c <= 1225)
                  : (c <= 1227 || c == 1229))))))
            : (c <= 1232 || (c < 1252
              ? (c < 1242
                ? (c < 1238
                  ? (c < 1236
                    ? c == 1234
                    : c <= 1236)
                  : (c <= 1238 || c == 1240))
                : (c <= 1242 || (c < 1248
                  ? (c < 1246
                    ? c == 1244
                    : c <= 1246)
                  : (c <= 1248 || c == 1250))))
              : (c <= 1252 || (c < 1262
                ? (c < 1258
                  ? (c < 1256
                    ? c == 1254
                    : c <= 1256)
                  : (c <= 1258 || c == 1260))
                : (c <= 1262 || (c < 1268
                  ? (c < 1266
                    ? c == 1264
                    : c <= 1266)
                  : (c <= 1268 || c == 1270))))))))))
        : (c <= 1272 || (c < 7690
          ? (c < 1312
            ? (c < 1292
              ? (c < 1282
                ? (c < 1278
                  ? (c < 1276
                    ? c == 1274
                    : c <= 1276)
                  : (c <= 1278 || c == 1280))
                : (c <= 1282 || (c < 1288
                  ? (c < 1286
                    ? c == 1284
                    : c <= 1286)
                  : (c <= 1288 || c == 1290))))
              : (c <= 1292 || (c < 1302
                ? (c < 1298
                  ? (c < 1296
                    ? c == 1294
                    : c <= 1296)
                  : (c <= 1298 || c == 1300))
                : (c <= 1302 || (c < 1308
                  ? (c < 1306
                    ? c == 1304
                    : c <= 1306)
                  : (c <= 1308 || c == 1310))))))
            : (c <= 1312 || (c < 4295
              ? (c < 1322
                ? (c < 1318
                  ? (c < 1316
                    ? c == 1314
                    : c <= 1316)
                  : (c <= 1318 || c == 1320))
                : (c <= 1322 || (c < 1329
                  ? (c < 1326
                    ? c == 1324
                    : c <= 1326)
                  : (c <= 1366 || (c >= 4256 && c <= 4293)))))
              : (c <= 4295 || (c < 7680
                ? (c < 7312
                  ? (c < 5024
                    ? c == 4301
                    : c <= 5109)
                  : (c <= 7354 || (c >= 7357 && c <= 7359)))
                : (c <= 7680 || (c < 7686
                  ? (c < 7684
                    ? c == 7682
                    : c <= 7684)
                  : (c <= 7686 || c == 7688))))))))
          : (c <= 7690 || (c < 7730
            ? (c < 7710
              ? (c < 7700
                ? (c < 7696
                  ? (c < 7694
                    ? c == 7692
                    : c <= 7694)
                  : (c <= 7696 || c == 7698))
                : (c <= 7700 || (c < 7706
                  ? (c < 7704
                    ? c == 7702
                    : c <= 7704)
                  : (c <= 7706 || c == 7708))))
              : (c <= 7710 || (c < 7720
                ? (c < 7716
                  ? (c < 7714
                    ? c == 7712
                    : c <= 7714)
                  : (c <= 7716 || c == 7718))
                : (c <= 7720 || (c < 7726
                  ? (c < 7724
                    ? c == 7722
                    : c <= 7724)
                  : (c <= 7726 || c == 7728))))))
            : (c <= 7730 || (c < 7750
              ? (c < 7740
                ? (c < 7736
                  ? (c < 7734
                    ? c == 7732
                    : c <= 7734)
                  : (c <= 7736 || c == 7738))
                : (c <= 7740 || (c < 7746
                  ? (c < 7744
                    ? c == 7742
                    : c <= 7744)
                  : (c <= 7746 || c == 7748))))
              : (c <= 7750 || (c < 7760
                ? (c < 7756
                  ? (c < 7754
                    ? c == 7752
                    : c <= 7754)
                  : (c <= 7756 || c == 7758))
                : (c <= 7760 || (c < 7766
                  ? (c < 7764
                    ? c == 7762
                    : c <= 7764)
                  : (c <= 7766 || c == 7768))))))))))))))
    : (c <= 7770 || (c < 11482
      ? (c < 7976
        ? (c < 7860
          ? (c < 7812
            ? (c < 7792
              ? (c < 7782
                ? (c < 7776
                  ? (c < 7774
                    ? c == 7772
                    : c <= 7774)
                  : (c <= 7776 || (c < 7780
                    ? c == 7778
                    : c <= 7780)))
                : (c <= 7782 || (c < 7788
                  ? (c < 7786
                    ? c == 7784
                    : c <= 7786)
                  : (c <= 7788 || c == 7790))))
              : (c <= 7792 || (c < 7802
                ? (c < 7798
                  ? (c < 7796
                    ? c == 7794
                    : c <= 7796)
                  : (c <= 7798 || c == 7800))
                : (c <= 7802 || (c < 7808
                  ? (c < 7806
                    ? c == 7804
                    : c <= 7806)
                  : (c <= 7808 || c == 7810))))))
            : (c <= 7812 || (c < 7840
              ? (c < 7822
                ? (c < 7818
                  ? (c < 7816
                    ? c == 7814
                    : c <= 7816)
                  : (c <= 7818 || c == 7820))
                : (c <= 7822 || (c < 7828
                  ? (c < 7826
                    ? c == 7824
                    : c <= 7826)
                  : (c <= 7828 || c == 7838))))
              : (c <= 7840 || (c < 7850
                ? (c < 7846
                  ? (c < 7844
                    ? c == 7842
                    : c <= 7844)
                  : (c <= 7846 || c == 7848))
                : (c <= 7850 || (c < 7856
                  ? (c < 7854
                    ? c == 7852
                    : c <= 7854)
                  : (c <= 7856 || c == 7858))))))))
          : (c <= 7860 || (c < 7900
            ? (c < 7880
              ? (c < 7870
                ? (c < 7866
                  ? (c < 7864
                    ? c == 7862
                    : c <= 7864)
                  : (c <= 7866 || c == 7868))
                : (c <= 7870 || (c < 7876
                  ? (c < 7874
                    ? c == 7872
                    : c <= 7874)
                  : (c <= 7876 || c == 7878))))
              : (c <= 7880 || (c < 7890
                ? (c < 7886
                  ? (c < 7884
                    ? c == 7882
                    : c <= 7884)
                  : (c <= 7886 || c == 7888))
                : (c <= 7890 || (c < 7896
                  ? (c < 7894
                    ? c == 7892
                    : c <= 7894)
                  : (c <= 7896 || c == 7898))))))
            : (c <= 7900 || (c < 7920
              ? (c < 7910
                ? (c < 7906
                  ? (c < 7904
                    ? c == 7902
                    : c <= 7904)
                  : (c <= 7906 || c == 7908))
                : (c <= 7910 || (c < 7916
                  ? (c < 7914
                    ? c == 7912
                    : c <= 7914)
                  : (c <= 7916 || c == 7918))))
              : (c <= 7920 || (c < 7930
                ? (c < 7926
                  ? (c < 7924
                    ? c == 7922
                    : c <= 7924)
                  : (c <= 7926 || c == 7928))
                : (c <= 7930 || (c < 7944
                  ? (c < 7934
                    ? c == 7932
                    : c <= 7934)
                  : (c <= 7951 || (c >= 7960 && c <= 7965)))))))))))
        : (c <= 7983 || (c < 11402
          ? (c < 8488
            ? (c < 8168
              ? (c < 8031
                ? (c < 8025
                  ? (c < 8008
                    ? (c >= 7992 && c <= 7999)
                    : c <= 8013)
                  : (c <= 8025 || (c < 8029
                    ? c == 8027
                    : c <= 8029)))
                : (c <= 8031 || (c < 8136
                  ? (c < 8120
                    ? (c >= 8040 && c <= 8047)
                    : c <= 8123)
                  : (c <= 8139 || (c >= 8152 && c <= 8155)))))
              : (c <= 8172 || (c < 8464
                ? (c < 8455
                  ? (c < 8450
                    ? (c >= 8184 && c <= 8187)
                    : c <= 8450)
                  : (c <= 8455 || (c >= 8459 && c <= 8461)))
                : (c <= 8466 || (c < 8484
                  ? (c < 8473
                    ? c == 8469
                    : c <= 8477)
                  : (c <= 8484 || c == 8486))))))
            : (c <= 8488 || (c < 11369
              ? (c < 8579
                ? (c < 8510
                  ? (c < 8496
                    ? (c >= 8490 && c <= 8493)
                    : c <= 8499)
                  : (c <= 8511 || c == 8517))
                : (c <= 8579 || (c < 11362
                  ? (c < 11360
                    ? (c >= 11264 && c <= 11311)
                    : c <= 11360)
                  : (c <= 11364 || c == 11367))))
              : (c <= 11369 || (c < 11390
                ? (c < 11378
                  ? (c < 11373
                    ? c == 11371
                    : c <= 11376)
                  : (c <= 11378 || c == 11381))
                : (c <= 11392 || (c < 11398
                  ? (c < 11396
                    ? c == 11394
                    : c <= 11396)
                  : (c <= 11398 || c == 11400))))))))
          : (c <= 11402 || (c < 11442
            ? (c < 11422
              ? (c < 11412
                ? (c < 11408
                  ? (c < 11406
                    ? c == 11404
                    : c <= 11406)
                  : (c <= 11408 || c == 11410))
                : (c <= 11412 || (c < 11418
                  ? (c < 11416
                    ? c == 11414
                    : c <= 11416)
                  : (c <= 11418 || c == 11420))))
              : (c <= 11422 || (c < 11432
                ? (c < 11428
                  ? (c < 11426
                    ? c == 11424
                    : c <= 11426)
                  : (c <= 11428 || c == 11430))
                : (c <= 11432 || (c < 11438
                  ? (c < 11436
                    ? c == 11434
                    : c <= 11436)
                  : (c <= 11438 || c == 11440))))))
            : (c <= 11442 || (c < 11462
              ? (c < 11452
                ? (c < 11448
                  ? (c < 11446
                    ? c == 11444
                    : c <= 11446)
                  : (c <= 11448 || c == 11450))
                : (c <= 11452 || (c < 11458
                  ? (c < 11456
                    ? c == 11454
                    : c <= 11456)
                  : (c <= 11458 || c == 11460))))
              : (c <= 11462 || (c < 11472
                ? (c < 11468
                  ? (c < 11466
                    ? c == 11464
                    : c <= 11466)
                  : (c <= 11468 || c == 11470))
                : (c <= 11472 || (c < 11478
                  ? (c < 11476
                    ? c == 11474
                    : c <= 11476)
                  : (c <= 11478 || c == 11480))))))))))))
      : (c <= 11482 || (c < 42860
        ? (c < 42644
          ? (c < 42586
            ? (c < 42566
              ? (c < 11501
                ? (c < 11488
                  ? (c < 11486
                    ? c == 11484
                    : c <= 11486)
                  : (c <= 11488 || (c < 11499
                    ? c == 11490
                    : c <= 11499)))
                : (c <= 11501 || (c < 42562
                  ? (c < 42560
                    ? c == 11506
                    : c <= 42560)
                  : (c <= 42562 || c == 42564))))
              : (c <= 42566 || (c < 42576
                ? (c < 42572
                  ? (c < 42570
                    ? c == 42568
                    : c <= 42570)
                  : (c <= 42572 || c == 42574))
                : (c <= 42576 || (c < 42582
                  ? (c < 42580
                    ? c == 42578
                    : c <= 42580)
                  : (c <= 42582 || c == 42584))))))
            : (c <= 42586 || (c < 42624
              ? (c < 42596
                ? (c < 42592
                  ? (c < 42590
                    ? c == 42588
                    : c <= 42590)
                  : (c <= 42592 || c == 42594))
                : (c <= 42596 || (c < 42602
                  ? (c < 42600
                    ? c == 42598
                    : c <= 42600)
                  : (c <= 42602 || c == 42604))))
              : (c <= 42624 || (c < 42634
                ? (c < 42630
                  ? (c < 42628
                    ? c == 42626
                    : c <= 42628)
                  : (c <= 42630 || c == 42632))
                : (c <= 42634 || (c < 42640
                  ? (c < 42638
                    ? c == 42636
                    : c <= 42638)
                  : (c <= 42640 || c == 42642))))))))
          : (c <= 42644 || (c < 42820
            ? (c < 42798
              ? (c < 42788
                ? (c < 42650
                  ? (c < 42648
                    ? c == 42646
                    : c <= 42648)
                  : (c <= 42650 || c == 42786))
                : (c <= 42788 || (c < 42794
                  ? (c < 42792
                    ? c == 42790
                    : c <= 42792)
                  : (c <= 42794 || c == 42796))))
              : (c <= 42798 || (c < 42810
                ? (c < 42806
                  ? (c < 42804
                    ? c == 42802
                    : c <= 42804)
                  : (c <= 42806 || c == 42808))
                : (c <= 42810 || (c < 42816
                  ? (c < 42814
                    ? c == 42812
                    : c <= 42814)
                  : (c <= 42816 || c == 42818))))))
            : (c <= 42820 || (c < 42840
              ? (c < 42830
                ? (c < 42826
                  ? (c < 42824
                    ? c == 42822
                    : c <= 42824)
                  : (c <= 42826 || c == 42828))
                : (c <= 42830 || (c < 42836
                  ? (c < 42834
                    ? c == 42832
                    : c <= 42834)
                  : (c <= 42836 || c == 42838))))
              : (c <= 42840 || (c < 42850
                ? (c < 42846
                  ? (c < 42844
                    ? c == 42842
                    : c <= 42844)
                  : (c <= 42846 || c == 42848))
                : (c <= 42850 || (c < 42856
                  ? (c < 42854
                    ? c == 42852
                    : c <= 42854)
                  : (c <= 42856 || c == 42858))))))))))
        : (c <= 42860 || (c < 66736
          ? (c < 42916
            ? (c < 42893
              ? (c < 42880
                ? (c < 42875
                  ? (c < 42873
                    ? c == 42862
                    : c <= 42873)
                  : (c <= 42875 || (c >= 42877 && c <= 42878)))
                : (c <= 42880 || (c < 42886
                  ? (c < 42884
                    ? c == 42882
                    : c <= 42884)
                  : (c <= 42886 || c == 42891))))
              : (c <= 42893 || (c < 42906
                ? (c < 42902
                  ? (c < 42898
                    ? c == 42896
                    : c <= 42898)
                  : (c <= 42902 || c == 42904))
                : (c <= 42906 || (c < 42912
                  ? (c < 42910
                    ? c == 42908
                    : c <= 42910)
                  : (c <= 42912 || c == 42914))))))
            : (c <= 42916 || (c < 42944
              ? (c < 42934
                ? (c < 42922
                  ? (c < 42920
                    ? c == 42918
                    : c <= 42920)
                  : (c <= 42926 || (c >= 42928 && c <= 42932)))
                : (c <= 42934 || (c < 42940
                  ? (c < 42938
                    ? c == 42936
                    : c <= 42938)
                  : (c <= 42940 || c == 42942))))
              : (c <= 42944 || (c < 42966
                ? (c < 42953
                  ? (c < 42948
                    ? c == 42946
                    : c <= 42951)
                  : (c <= 42953 || c == 42960))
                : (c <= 42966 || (c < 65313
                  ? (c < 42997
                    ? c == 42968
                    : c <= 42997)
                  : (c <= 65338 || (c >= 66560 && c <= 66599)))))))))
          : (c <= 66771 || (c < 120077
            ? (c < 119912
              ? (c < 68736
                ? (c < 66956
                  ? (c < 66940
                    ? (c >= 66928 && c <= 66938)
                    : c <= 66954)
                  : (c <= 66962 || (c >= 66964 && c <= 66965)))
                : (c <= 68786 || (c < 119808
                  ? (c < 93760
                    ? (c >= 71840 && c <= 71871)
                    : c <= 93791)
                  : (c <= 119833 || (c >= 119860 && c <= 119885)))))
              : (c <= 119937 || (c < 119977
                ? (c < 119970
                  ? (c < 119966
                    ? c == 119964
                    : c <= 119967)
                  : (c <= 119970 || (c >= 119973 && c <= 119974)))
                : (c <= 119980 || (c < 120068
                  ? (c < 120016
                    ? (c >= 119982 && c <= 119989)
                    : c <= 120041)
                  : (c <= 120069 || (c >= 120071 && c <= 120074)))))))
            : (c <= 120084 || (c < 120328
              ? (c < 120134
                ? (c < 120123
                  ? (c < 120120
                    ? (c >= 120086 && c <= 120092)
                    : c <= 120121)
                  : (c <= 120126 || (c >= 120128 && c <= 120132)))
                : (c <= 120134 || (c < 120224
                  ? (c < 120172
                    ? (c >= 120138 && c <= 120144)
                    : c <= 120197)
                  : (c <= 120249 || (c >= 120276 && c <= 120301)))))
              : (c <= 120353 || (c < 120604
                ? (c < 120488
                  ? (c < 120432
                    ? (c >= 120380 && c <= 120405)
                    : c <= 120457)
                  : (c <= 120512 || (c >= 120546 && c <= 120570)))
                : (c <= 120628 || (c < 120778
                  ? (c < 120720
                    ? (c >= 120662 && c <= 120686)
                    : c <= 120744)
                  : (c <= 120778 || (c >= 125184 && c <= 125217)))))))))))))))));
}

static inline bool sym_document_part_type_character_set_2(int32_t c) {
  return (c < 7770
    ? (c < 994
      ? (c < 433
        ? (c < 332
          ? (c < 290
            ? (c < 270
              ? (c < 260
                ? (c < 216
                  ? (c < 192
                    ? (c >= 'A' && c <= 'Z')
                    : c <= 214)
                  : (c <= 222 || (c < 258
                    ? c == 256
                    : c <= 258)))
                : (c <= 260 || (c < 266
                  ? (c < 264
                    ? c == 262
                    : c <= 264)
                  : (c <= 266 || c == 268))))
              : (c <= 270 || (c < 280
                ? (c < 276
                  ? (c < 274
                    ? c == 272
                    : c <= 274)
                  : (c <= 276 || c == 278))
                : (c <= 280 || (c < 286
                  ? (c < 284
                    ? c == 282
                    : c <= 284)
                  : (c <= 286 || c == 288))))))
            : (c <= 290 || (c < 310
              ? (c < 300
                ? (c < 296
                  ? (c < 294
                    ? c == 292
                    : c <= 294)
                  : (c <= 296 || c == 298))
                : (c <= 300 || (c < 306
                  ? (c < 304
                    ? c == 302
                    : c <= 304)
                  : (c <= 306 || c == 308))))
              : (c <= 310 || (c < 321
                ? (c < 317
                  ? (c < 315
                    ? c == 313
                    : c <= 315)
                  : (c <= 317 || c == 319))
                : (c <= 321 || (c < 327
                  ? (c < 325
                    ? c == 323
                    : c <= 325)
                  : (c <= 327 || c == 330))))))))
          : (c <= 332 || (c < 372
            ? (c < 352
              ? (c < 342
                ? (c < 338
                  ? (c < 336
                    ? c == 334
                    : c <= 336)
                  : (c <= 338 || c == 340))
                : (c <= 342 || (c < 348
                  ? (c < 346
                    ? c == 344
                    : c <= 346)
                  : (c <= 348 || c == 350))))
              : (c <= 352 || (c < 362
                ? (c < 358
                  ? (c < 356
                    ? c == 354
                    : c <= 356)
                  : (c <= 358 || c == 360))
                : (c <= 362 || (c < 368
                  ? (c < 366
                    ? c == 364
                    : c <= 366)
                  : (c <= 368 || c == 370))))))
            : (c <= 372 || (c < 403
              ? (c < 385
                ? (c < 379
                  ? (c < 376
                    ? c == 374
                    : c <= 377)
                  : (c <= 379 || c == 381))
                : (c <= 386 || (c < 393
                  ? (c < 390
                    ? c == 388
                    : c <= 391)
                  : (c <= 395 || (c >= 398 && c <= 401)))))
              : (c <= 404 || (c < 420
                ? (c < 415
                  ? (c < 412
                    ? (c >= 406 && c <= 408)
                    : c <= 413)
                  : (c <= 416 || c == 418))
                : (c <= 420 || (c < 428
                  ? (c < 425
                    ? (c >= 422 && c <= 423)
                    : c <= 425)
                  : (c <= 428 || (c >= 430 && c <= 431)))))))))))
        : (c <= 435 || (c < 534
          ? (c < 490
            ? (c < 469
              ? (c < 458
                ? (c < 444
                  ? (c < 439
                    ? c == 437
                    : c <= 440)
                  : (c <= 444 || (c < 455
                    ? c == 452
                    : c <= 455)))
                : (c <= 458 || (c < 465
                  ? (c < 463
                    ? c == 461
                    : c <= 463)
                  : (c <= 465 || c == 467))))
              : (c <= 469 || (c < 480
                ? (c < 475
                  ? (c < 473
                    ? c == 471
                    : c <= 473)
                  : (c <= 475 || c == 478))
                : (c <= 480 || (c < 486
                  ? (c < 484
                    ? c == 482
                    : c <= 484)
                  : (c <= 486 || c == 488))))))
            : (c <= 490 || (c < 514
              ? (c < 502
                ? (c < 497
                  ? (c < 494
                    ? c == 492
                    : c <= 494)
                  : (c <= 497 || c == 500))
                : (c <= 504 || (c < 510
                  ? (c < 508
                    ? c == 506
                    : c <= 508)
                  : (c <= 510 || c == 512))))
              : (c <= 514 || (c < 524
                ? (c < 520
                  ? (c < 518
                    ? c == 516
                    : c <= 518)
                  : (c <= 520 || c == 522))
                : (c <= 524 || (c < 530
                  ? (c < 528
                    ? c == 526
                    : c <= 528)
                  : (c <= 530 || c == 532))))))))
          : (c <= 534 || (c < 586
            ? (c < 554
              ? (c < 544
                ? (c < 540
                  ? (c < 538
                    ? c == 536
                    : c <= 538)
                  : (c <= 540 || c == 542))
                : (c <= 544 || (c < 550
                  ? (c < 548
                    ? c == 546
                    : c <= 548)
                  : (c <= 550 || c == 552))))
              : (c <= 554 || (c < 570
                ? (c < 560
                  ? (c < 558
                    ? c == 556
                    : c <= 558)
                  : (c <= 560 || c == 562))
                : (c <= 571 || (c < 579
                  ? (c < 577
                    ? (c >= 573 && c <= 574)
                    : c <= 577)
                  : (c <= 582 || c == 584))))))
            : (c <= 586 || (c < 910
              ? (c < 886
                ? (c < 880
                  ? (c < 590
                    ? c == 588
                    : c <= 590)
                  : (c <= 880 || c == 882))
                : (c <= 886 || (c < 904
                  ? (c < 902
                    ? c == 895
                    : c <= 902)
                  : (c <= 906 || c == 908))))
              : (c <= 911 || (c < 984
                ? (c < 975
                  ? (c < 931
                    ? (c >= 913 && c <= 929)
                    : c <= 939)
                  : (c <= 975 || (c >= 978 && c <= 980)))
                : (c <= 984 || (c < 990
                  ? (c < 988
                    ? c == 986
                    : c <= 988)
                  : (c <= 990 || c == 992))))))))))))
      : (c <= 994 || (c < 1270
        ? (c < 1188
          ? (c < 1140
            ? (c < 1120
              ? (c < 1006
                ? (c < 1000
                  ? (c < 998
                    ? c == 996
                    : c <= 998)
                  : (c <= 1000 || (c < 1004
                    ? c == 1002
                    : c <= 1004)))
                : (c <= 1006 || (c < 1017
                  ? (c < 1015
                    ? c == 1012
                    : c <= 1015)
                  : (c <= 1018 || (c >= 1021 && c <= 1071)))))
              : (c <= 1120 || (c < 1130
                ? (c < 1126
                  ? (c < 1124
                    ? c == 1122
                    : c <= 1124)
                  : (c <= 1126 || c == 1128))
                : (c <= 1130 || (c < 1136
                  ? (c < 1134
                    ? c == 1132
                    : c <= 1134)
                  : (c <= 1136 || c == 1138))))))
            : (c <= 1140 || (c < 1168
              ? (c < 1150
                ? (c < 1146
                  ? (c < 1144
                    ? c == 1142
                    : c <= 1144)
                  : (c <= 1146 || c == 1148))
                : (c <= 1150 || (c < 1164
                  ? (c < 1162
                    ? c == 1152
                    : c <= 1162)
                  : (c <= 1164 || c == 1166))))
              : (c <= 1168 || (c < 1178
                ? (c < 1174
                  ? (c < 1172
                    ? c == 1170
                    : c <= 1172)
                  : (c <= 1174 || c == 1176))
                : (c <= 1178 || (c < 1184
                  ? (c < 1182
                    ? c == 1180
                    : c <= 1182)
                  : (c <= 1184 || c == 1186))))))))
          : (c <= 1188 || (c < 1229
            ? (c < 1208
              ? (c < 1198
                ? (c < 1194
                  ? (c < 1192
                    ? c == 1190
                    : c <= 1192)
                  : (c <= 1194 || c == 1196))
                : (c <= 1198 || (c < 1204
                  ? (c < 1202
                    ? c == 1200
                    : c <= 1202)
                  : (c <= 1204 || c == 1206))))
              : (c <= 1208 || (c < 1219
                ? (c < 1214
                  ? (c < 1212
                    ? c == 1210
                    : c <= 1212)
                  : (c <= 1214 || (c >= 1216 && c <= 1217)))
                : (c <= 1219 || (c < 1225
                  ? (c < 1223
                    ? c == 1221
                    : c <= 1223)
                  : (c <= 1225 || c == 1227))))))
            : (c <= 1229 || (c < 1250
              ? (c < 1240
                ? (c < 1236
                  ? (c < 1234
                    ? c == 1232
                    : c <= 1234)
                  : (c <= 1236 || c == 1238))
                : (c <= 1240 || (c < 1246
                  ? (c < 1244
                    ? c == 1242
                    : c <= 1244)
                  : (c <= 1246 || c == 1248))))
              : (c <= 1250 || (c < 1260
                ? (c < 1256
                  ? (c < 1254
                    ? c == 1252
                    : c <= 1254)
                  : (c <= 1256 || c == 1258))
                : (c <= 1260 || (c < 1266
                  ? (c < 1264
                    ? c == 1262
                    : c <= 1264)
                  : (c <= 1266 || c == 1268))))))))))
        : (c <= 1270 || (c < 7690
          ? (c < 1312
            ? (c < 1292
              ? (c < 1282
                ? (c < 1276
                  ? (c < 1274
                    ? c == 1272
                    : c <= 1274)
                  : (c <= 1276 || (c < 1280
                    ? c == 1278
                    : c <= 1280)))
                : (c <= 1282 || (c < 1288
                  ? (c < 1286
                    ? c == 1284
                    : c <= 1286)
                  : (c <= 1288 || c == 1290))))
              : (c <= 1292 || (c < 1302
                ? (c < 1298
                  ? (c < 1296
                    ? c == 1294
                    : c <= 1296)
                  : (c <= 1298 || c == 1300))
                : (c <= 1302 || (c < 1308
                  ? (c < 1306
                    ? c == 1304
                    : c <= 1306)
                  : (c <= 1308 || c == 1310))))))
            : (c <= 1312 || (c < 4295
              ? (c < 1322
                ? (c < 1318
                  ? (c < 1316
                    ? c == 1314
                    : c <= 1316)
                  : (c <= 1318 || c == 1320))
                : (c <= 1322 || (c < 1329
                  ? (c < 1326
                    ? c == 1324
                    : c <= 1326)
                  : (c <= 1366 || (c >= 4256 && c <= 4293)))))
              : (c <= 4295 || (c < 7680
                ? (c < 7312
                  ? (c < 5024
                    ? c == 4301
                    : c <= 5109)
                  : (c <= 7354 || (c >= 7357 && c <= 7359)))
                : (c <= 7680 || (c < 7686
                  ? (c < 7684
                    ? c == 7682
                    : c <= 7684)
                  : (c <= 7686 || c == 7688))))))))
          : (c <= 7690 || (c < 7730
            ? (c < 7710
              ? (c < 7700
                ? (c < 7696
                  ? (c < 7694
                    ? c == 7692
                    : c <= 7694)
                  : (c <= 7696 || c == 7698))
                : (c <= 7700 || (c < 7706
                  ? (c < 7704
                    ? c == 7702
                    : c <= 7704)
                  : (c <= 7706 || c == 7708))))
              : (c <= 7710 || (c < 7720
                ? (c < 7716
                  ? (c < 7714
                    ? c == 7712
                    : c <= 7714)
                  : (c <= 7716 || c == 7718))
                : (c <= 7720 || (c < 7726
                  ? (c < 7724
                    ? c == 7722
                    : c <= 7724)
                  : (c <= 7726 || c == 7728))))))
            : (c <= 7730 || (c < 7750
              ? (c < 7740
                ? (c < 7736
                  ? (c < 7734
                    ? c == 7732
                    : c <= 7734)
                  : (c <= 7736 || c == 7738))
                : (c <= 7740 || (c < 7746
                  ? (c < 7744
                    ? c == 7742
                    : c <= 7744)
                  : (c <= 7746 || c == 7748))))
              : (c <= 7750 || (c < 7760
                ? (c < 7756
                  ? (c < 7754
                    ? c == 7752
                    : c <= 7754)
                  : (c <= 7756 || c == 7758))
                : (c <= 7760 || (c < 7766
                  ? (c < 7764
                    ? c == 7762
                    : c <= 7764)
                  : (c <= 7766 || c == 7768))))))))))))))
    : (c <= 7770 || (c < 11482
      ? (c < 7976
        ? (c < 7860
          ? (c < 7812
            ? (c < 7792
              ? (c < 7782
                ? (c < 7776
                  ? (c < 7774
                    ? c == 7772
                    : c <= 7774)
                  : (c <= 7776 || (c < 7780
                    ? c == 7778
                    : c <= 7780)))
                : (c <= 7782 || (c < 7788
                  ? (c < 7786
                    ? c == 7784
                    : c <= 7786)
                  : (c <= 7788 || c == 7790))))
              : (c <= 7792 || (c < 7802
                ? (c < 7798
                  ? (c < 7796
                    ? c == 7794
                    : c <= 7796)
                  : (c <= 7798 || c == 7800))
                : (c <= 7802 || (c < 7808
                  ? (c < 7806
                    ? c == 7804
                    : c <= 7806)
                  : (c <= 7808 || c == 7810))))))
            : (c <= 7812 || (c < 7840
              ? (c < 7822
                ? (c < 7818
                  ? (c < 7816
                    ? c == 7814
                    : c <= 7816)
                  : (c <= 7818 || c == 7820))
                : (c <= 7822 || (c < 7828
                  ? (c < 7826
                    ? c == 7824
                    : c <= 7826)
                  : (c <= 7828 || c == 7838))))
              : (c <= 7840 || (c < 7850
                ? (c < 7846
                  ? (c < 7844
                    ? c == 7842
                    : c <= 7844)
                  : (c <= 7846 || c == 7848))
                : (c <= 7850 || (c < 7856
                  ? (c < 7854
                    ? c == 7852
                    : c <= 7854)
                  : (c <= 7856 || c == 7858))))))))
          : (c <= 7860 || (c < 7900
            ? (c < 7880
              ? (c < 7870
                ? (c < 7866
                  ? (c < 7864
                    ? c == 7862
                    : c <= 7864)
                  : (c <= 7866 || c == 7868))
                : (c <= 7870 || (c < 7876
                  ? (c < 7874
                    ? c == 7872
                    : c <= 7874)
                  : (c <= 7876 || c == 7878))))
              : (c <= 7880 || (c < 7890
                ? (c < 7886
                  ? (c < 7884
                    ? c == 7882
                    : c <= 7884)
                  : (c <= 7886 || c == 7888))
                : (c <= 7890 || (c < 7896
                  ? (c < 7894
                    ? c == 7892
                    : c <= 7894)
                  : (c <= 7896 || c == 7898))))))
            : (c <= 7900 || (c < 7920
              ? (c < 7910
                ? (c < 7906
                  ? (c < 7904
                    ? c == 7902
                    : c <= 7904)
                  : (c <= 7906 || c == 7908))
                : (c <= 7910 || (c < 7916
                  ? (c < 7914
                    ? c == 7912
                    : c <= 7914)
                  : (c <= 7916 || c == 7918))))
              : (c <= 7920 || (c < 7930
                ? (c < 7926
                  ? (c < 7924
                    ? c == 7922
                    : c <= 7924)
                  : (c <= 7926 || c == 7928))
                : (c <= 7930 || (c < 7944
                  ? (c < 7934
                    ? c == 7932
                    : c <= 7934)
                  : (c <= 7951 || (c >= 7960 && c <= 7965)))))))))))
        : (c <= 7983 || (c < 11402
          ? (c < 8488
            ? (c < 8168
              ? (c < 8031
                ? (c < 8025
                  ? (c < 8008
                    ? (c >= 7992 && c <= 7999)
                    : c <= 8013)
                  : (c <= 8025 || (c < 8029
                    ? c == 8027
                    : c <= 8029)))
                : (c <= 8031 || (c < 8136
                  ? (c < 8120
                    ? (c >= 8040 && c <= 8047)
                    : c <= 8123)
                  : (c <= 8139 || (c >= 8152 && c <= 8155)))))
              : (c <= 8172 || (c < 8464
                ? (c < 8455
                  ? (c < 8450
                    ? (c >= 8184 && c <= 8187)
                    : c <= 8450)
                  : (c <= 8455 || (c >= 8459 && c <= 8461)))
                : (c <= 8466 || (c < 8484
                  ? (c < 8473
                    ? c == 8469
                    : c <= 8477)
                  : (c <= 8484 || c == 8486))))))
            : (c <= 8488 || (c < 11369
              ? (c < 8579
                ? (c < 8510
                  ? (c < 8496
                    ? (c >= 8490 && c <= 8493)
                    : c <= 8499)
                  : (c <= 8511 || c == 8517))
                : (c <= 8579 || (c < 11362
                  ? (c < 11360
                    ? (c >= 11264 && c <= 11311)
                    : c <= 11360)
                  : (c <= 11364 || c == 11367))))
              : (c <= 11369 || (c < 11390
                ? (c < 11378
                  ? (c < 11373
                    ? c == 11371
                    : c <= 11376)
                  : (c <= 11378 || c == 11381))
                : (c <= 11392 || (c < 11398
                  ? (c < 11396
                    ? c == 11394
                    : c <= 11396)
                  : (c <= 11398 || c == 11400))))))))
          : (c <= 11402 || (c < 11442
            ? (c < 11422
              ? (c < 11412
                ? (c < 11408
                  ? (c < 11406
                    ? c == 11404
                    : c <= 11406)
                  : (c <= 11408 || c == 11410))
                : (c <= 11412 || (c < 11418
                  ? (c < 11416
                    ? c == 11414
                    : c <= 11416)
                  : (c <= 11418 || c == 11420))))
              : (c <= 11422 || (c < 11432
                ? (c < 11428
                  ? (c < 11426
                    ? c == 11424
                    : c <= 11426)
                  : (c <= 11428 || c == 11430))
                : (c <= 11432 || (c < 11438
                  ? (c < 11436
                    ? c == 11434
                    : c <= 11436)
                  : (c <= 11438 || c == 11440))))))
            : (c <= 11442 || (c < 11462
              ? (c < 11452
                ? (c < 11448
                  ? (c < 11446
                    ? c == 11444
                    : c <= 11446)
                  : (c <= 11448 || c == 11450))
                : (c <= 11452 || (c < 11458
                  ? (c < 11456
                    ? c == 11454
                    : c <= 11456)
                  : (c <= 11458 || c == 11460))))
              : (c <= 11462 || (c < 11472
                ? (c < 11468
                  ? (c < 11466
                    ? c == 11464
                    : c <= 11466)
                  : (c <= 11468 || c == 11470))
                : (c <= 11472 || (c < 11478
                  ? (c < 11476
                    ? c == 11474
                    : c <= 11476)
                  : (c <= 11478 || c == 11480))))))))))))
      : (c <= 11482 || (c < 42860
        ? (c < 42644
          ? (c < 42586
            ? (c < 42566
              ? (c < 11501
                ? (c < 11488
                  ? (c < 11486
                    ? c == 11484
                    : c <= 11486)
                  : (c <= 11488 || (c < 11499
                    ? c == 11490
                    : c <= 11499)))
                : (c <= 11501 || (c < 42562
                  ? (c < 42560
                    ? c == 11506
                    : c <= 42560)
                  : (c <= 42562 || c == 42564))))
              : (c <= 42566 || (c < 42576
                ? (c < 42572
                  ? (c < 42570
                    ? c == 42568
                    : c <= 42570)
                  : (c <= 42572 || c == 42574))
                : (c <= 42576 || (c < 42582
                  ? (c < 42580
                    ? c == 42578
                    : c <= 42580)
                  : (c <= 42582 || c == 42584))))))
            : (c <= 42586 || (c < 42624
              ? (c < 42596
                ? (c < 42592
                  ? (c < 42590
                    ? c == 42588
                    : c <= 42590)
                  : (c <= 42592 || c == 42594))
                : (c <= 42596 || (c < 42602
                  ? (c < 42600
                    ? c == 42598
                    : c <= 42600)
                  : (c <= 42602 || c == 42604))))
              : (c <= 42624 || (c < 42634
                ? (c < 42630
                  ? (c < 42628
                    ? c == 42626
                    : c <= 42628)
                  : (c <= 42630 || c == 42632))
                : (c <= 42634 || (c < 42640
                  ? (c < 42638
                    ? c == 42636
                    : c <= 42638)
                  : (c <= 42640 || c == 42642))))))))
          : (c <= 42644 || (c < 42820
            ? (c < 42798
              ? (c < 42788
                ? (c < 42650
                  ? (c < 42648
                    ? c == 42646
                    : c <= 42648)
                  : (c <= 42650 || c == 42786))
                : (c <= 42788 || (c < 42794
                  ? (c < 42792
                    ? c == 42790
                    : c <= 42792)
                  : (c <= 42794 || c == 42796))))
              : (c <= 42798 || (c < 42810
                ? (c < 42806
                  ? (c < 42804
                    ? c == 42802
                    : c <= 42804)
                  : (c <= 42806 || c == 42808))
                : (c <= 42810 || (c < 42816
                  ? (c < 42814
                    ? c == 42812
                    : c <= 42814)
                  : (c <= 42816 || c == 42818))))))
            : (c <= 42820 || (c < 42840
              ? (c < 42830
                ? (c < 42826
                  ? (c < 42824
                    ? c == 42822
                    : c <= 42824)
                  : (c <= 42826 || c == 42828))
                : (c <= 42830 || (c < 42836
                  ? (c < 42834
                    ? c == 42832
                    : c <= 42834)
                  : (c <= 42836 || c == 42838))))
              : (c <= 42840 || (c < 42850
                ? (c < 42846
                  ? (c < 42844
                    ? c == 42842
                    : c <= 42844)
                  : (c <= 42846 || c == 42848))
                : (c <= 42850 || (c < 42856
                  ? (c < 42854
                    ? c == 42852
                    : c <= 42854)
                  : (c <= 42856 || c == 42858))))))))))
        : (c <= 42860 || (c < 66736
          ? (c < 42916
            ? (c < 42893
              ? (c < 42880
                ? (c < 42875
                  ? (c < 42873
                    ? c == 42862
                    : c <= 42873)
                  : (c <= 42875 || (c >= 42877 && c <= 42878)))
                : (c <= 42880 || (c < 42886
                  ? (c < 42884
                    ? c == 42882
                    : c <= 42884)
                  : (c <= 42886 || c == 42891))))
              : (c <= 42893 || (c < 42906
                ? (c < 42902
                  ? (c < 42898
                    ? c == 42896
                    : c <= 42898)
                  : (c <= 42902 || c == 42904))
                : (c <= 42906 || (c < 42912
                  ? (c < 42910
                    ? c == 42908
                    : c <= 42910)
                  : (c <= 42912 || c == 42914))))))
            : (c <= 42916 || (c < 42944
              ? (c < 42934
                ? (c < 42922
                  ? (c < 42920
                    ? c == 42918
                    : c <= 42920)
                  : (c <= 42926 || (c >= 42928 && c <= 42932)))
                : (c <= 42934 || (c < 42940
                  ? (c < 42938
                    ? c == 42936
                    : c <= 42938)
                  : (c <= 42940 || c == 42942))))
              : (c <= 42944 || (c < 42966
                ? (c < 42953
                  ? (c < 42948
                    ? c == 42946
                    : c <= 42951)
                  : (c <= 42953 || c == 42960))
                : (c <= 42966 || (c < 65313
                  ? (c < 42997
                    ? c == 42968
                    : c <= 42997)
                  : (c <= 65338 || (c >= 66560 && c <= 66599)))))))))
          : (c <= 66771 || (c < 120077
            ? (c < 119912
              ? (c < 68736
                ? (c < 66956
                  ? (c < 66940
                    ? (c >= 66928 && c <= 66938)
                    : c <= 66954)
                  : (c <= 66962 || (c >= 66964 && c <= 66965)))
                : (c <= 68786 || (c < 119808
                  ? (c < 93760
                    ? (c >= 71840 && c <= 71871)
                    : c <= 93791)
                  : (c <= 119833 || (c >= 119860 && c <= 119885)))))
              : (c <= 119937 || (c < 119977
                ? (c < 119970
                  ? (c < 119966
                    ? c == 119964
                    : c <= 119967)
                  : (c <= 119970 || (c >= 119973 && c <= 119974)))
                : (c <= 119980 || (c < 120068
                  ? (c < 120016
                    ? (c >= 119982 && c <= 119989)
                    : c <= 120041)
                  : (c <= 120069 || (c >= 120071 && c <= 120074)))))))
            : (c <= 120084 || (c < 120328
              ? (c < 120134
                ? (c < 120123
                  ? (c < 120120
                    ? (c >= 120086 && c <= 120092)
                    : c <= 120121)
                  : (c <= 120126 || (c >= 120128 && c <= 120132)))
                : (c <= 120134 || (c < 120224
                  ? (c < 120172
                    ? (c >= 120138 && c <= 120144)
                    : c <= 120197)
                  : (c <= 120249 || (c >= 120276 && c <= 120301)))))
              : (c <= 120353 || (c < 120604
                ? (c < 120488
                  ? (c < 120432
                    ? (c >= 120380 && c <= 120405)
                    : c <= 120457)
                  : (c <= 120512 || (c >= 120546 && c <= 120570)))
                : (c <= 120628 || (c < 120778
                  ? (c < 120720
                    ? (c >= 120662 && c <= 120686)
                    : c <= 120744)
                  : (c <= 120778 || (c >= 125184 && c <= 125217)))))))))))))))));
}

static inline bool sym_document_part_type_character_set_3(int32_t c) {
  return (c < 43396
    ? (c < 4193
      ? (c < 2730
        ? (c < 2042
          ? (c < 1162
            ? (c < 880
              ? (c < 248
                ? (c < 186
                  ? (c < 181
                    ? c == 170
                    : c <= 181)
                  : (c <= 186 || (c < 216
                    ? (c >= 192 && c <= 214)
                    : c <= 246)))
                : (c <= 705 || (c < 748
                  ? (c < 736
                    ? (c >= 710 && c <= 721)
                    : c <= 740)
                  : (c <= 748 || c == 750))))
              : (c <= 884 || (c < 904
                ? (c < 895
                  ? (c < 890
                    ? (c >= 886 && c <= 887)
                    : c <= 893)
                  : (c <= 895 || c == 902))
                : (c <= 906 || (c < 931
                  ? (c < 910
                    ? c == 908
                    : c <= 929)
                  : (c <= 1013 || (c >= 1015 && c <= 1153)))))))
            : (c <= 1327 || (c < 1765
              ? (c < 1519
                ? (c < 1376
                  ? (c < 1369
                    ? (c >= 1329 && c <= 1366)
                    : c <= 1369)
                  : (c <= 1416 || (c >= 1488 && c <= 1514)))
                : (c <= 1522 || (c < 1649
                  ? (c < 1646
                    ? (c >= 1568 && c <= 1610)
                    : c <= 1647)
                  : (c <= 1747 || c == 1749))))
              : (c <= 1766 || (c < 1810
                ? (c < 1791
                  ? (c < 1786
                    ? (c >= 1774 && c <= 1775)
                    : c <= 1788)
                  : (c <= 1791 || c == 1808))
                : (c <= 1839 || (c < 1994
                  ? (c < 1969
                    ? (c >= 1869 && c <= 1957)
                    : c <= 1969)
                  : (c <= 2026 || (c >= 2036 && c <= 2037)))))))))
          : (c <= 2042 || (c < 2486
            ? (c < 2308
              ? (c < 2112
                ? (c < 2084
                  ? (c < 2074
                    ? (c >= 2048 && c <= 2069)
                    : c <= 2074)
                  : (c <= 2084 || c == 2088))
                : (c <= 2136 || (c < 2185
                  ? (c < 2160
                    ? (c >= 2144 && c <= 2154)
                    : c <= 2183)
                  : (c <= 2190 || (c >= 2208 && c <= 2249)))))
              : (c <= 2361 || (c < 2437
                ? (c < 2392
                  ? (c < 2384
                    ? c == 2365
                    : c <= 2384)
                  : (c <= 2401 || (c >= 2417 && c <= 2432)))
                : (c <= 2444 || (c < 2474
                  ? (c < 2451
                    ? (c >= 2447 && c <= 2448)
                    : c <= 2472)
                  : (c <= 2480 || c == 2482))))))
            : (c <= 2489 || (c < 2602
              ? (c < 2544
                ? (c < 2524
                  ? (c < 2510
                    ? c == 2493
                    : c <= 2510)
                  : (c <= 2525 || (c >= 2527 && c <= 2529)))
                : (c <= 2545 || (c < 2575
                  ? (c < 2565
                    ? c == 2556
                    : c <= 2570)
                  : (c <= 2576 || (c >= 2579 && c <= 2600)))))
              : (c <= 2608 || (c < 2654
                ? (c < 2616
                  ? (c < 2613
                    ? (c >= 2610 && c <= 2611)
                    : c <= 2614)
                  : (c <= 2617 || (c >= 2649 && c <= 2652)))
                : (c <= 2654 || (c < 2703
                  ? (c < 2693
                    ? (c >= 2674 && c <= 2676)
                    : c <= 2701)
                  : (c <= 2705 || (c >= 2707 && c <= 2728)))))))))))
        : (c <= 2736 || (c < 3253
          ? (c < 2969
            ? (c < 2866
              ? (c < 2809
                ? (c < 2749
                  ? (c < 2741
                    ? (c >= 2738 && c <= 2739)
                    : c <= 2745)
                  : (c <= 2749 || (c < 2784
                    ? c == 2768
                    : c <= 2785)))
                : (c <= 2809 || (c < 2835
                  ? (c < 2831
                    ? (c >= 2821 && c <= 2828)
                    : c <= 2832)
                  : (c <= 2856 || (c >= 2858 && c <= 2864)))))
              : (c <= 2867 || (c < 2929
                ? (c < 2908
                  ? (c < 2877
                    ? (c >= 2869 && c <= 2873)
                    : c <= 2877)
                  : (c <= 2909 || (c >= 2911 && c <= 2913)))
                : (c <= 2929 || (c < 2958
                  ? (c < 2949
                    ? c == 2947
                    : c <= 2954)
                  : (c <= 2960 || (c >= 2962 && c <= 2965)))))))
            : (c <= 2970 || (c < 3114
              ? (c < 2990
                ? (c < 2979
                  ? (c < 2974
                    ? c == 2972
                    : c <= 2975)
                  : (c <= 2980 || (c >= 2984 && c <= 2986)))
                : (c <= 3001 || (c < 3086
                  ? (c < 3077
                    ? c == 3024
                    : c <= 3084)
                  : (c <= 3088 || (c >= 3090 && c <= 3112)))))
              : (c <= 3129 || (c < 3200
                ? (c < 3165
                  ? (c < 3160
                    ? c == 3133
                    : c <= 3162)
                  : (c <= 3165 || (c >= 3168 && c <= 3169)))
                : (c <= 3200 || (c < 3218
                  ? (c < 3214
                    ? (c >= 3205 && c <= 3212)
                    : c <= 3216)
                  : (c <= 3240 || (c >= 3242 && c <= 3251)))))))))
          : (c <= 3257 || (c < 3648
            ? (c < 3412
              ? (c < 3332
                ? (c < 3296
                  ? (c < 3293
                    ? c == 3261
                    : c <= 3294)
                  : (c <= 3297 || (c >= 3313 && c <= 3314)))
                : (c <= 3340 || (c < 3389
                  ? (c < 3346
                    ? (c >= 3342 && c <= 3344)
                    : c <= 3386)
                  : (c <= 3389 || c == 3406))))
              : (c <= 3414 || (c < 3507
                ? (c < 3461
                  ? (c < 3450
                    ? (c >= 3423 && c <= 3425)
                    : c <= 3455)
                  : (c <= 3478 || (c >= 3482 && c <= 3505)))
                : (c <= 3515 || (c < 3585
                  ? (c < 3520
                    ? c == 3517
                    : c <= 3526)
                  : (c <= 3632 || (c >= 3634 && c <= 3635)))))))
            : (c <= 3654 || (c < 3782
              ? (c < 3749
                ? (c < 3718
                  ? (c < 3716
                    ? (c >= 3713 && c <= 3714)
                    : c <= 3716)
                  : (c <= 3722 || (c >= 3724 && c <= 3747)))
                : (c <= 3749 || (c < 3773
                  ? (c < 3762
                    ? (c >= 3751 && c <= 3760)
                    : c <= 3763)
                  : (c <= 3773 || (c >= 3776 && c <= 3780)))))
              : (c <= 3782 || (c < 3976
                ? (c < 3904
                  ? (c < 3840
                    ? (c >= 3804 && c <= 3807)
                    : c <= 3840)
                  : (c <= 3911 || (c >= 3913 && c <= 3948)))
                : (c <= 3980 || (c < 4176
                  ? (c < 4159
                    ? (c >= 4096 && c <= 4138)
                    : c <= 4159)
                  : (c <= 4181 || (c >= 4186 && c <= 4189)))))))))))))
      : (c <= 4193 || (c < 8126
        ? (c < 6176
          ? (c < 4808
            ? (c < 4688
              ? (c < 4295
                ? (c < 4213
                  ? (c < 4206
                    ? (c >= 4197 && c <= 4198)
                    : c <= 4208)
                  : (c <= 4225 || (c < 4256
                    ? c == 4238
                    : c <= 4293)))
                : (c <= 4295 || (c < 4348
                  ? (c < 4304
                    ? c == 4301
                    : c <= 4346)
                  : (c <= 4680 || (c >= 4682 && c <= 4685)))))
              : (c <= 4694 || (c < 4752
                ? (c < 4704
                  ? (c < 4698
                    ? c == 4696
                    : c <= 4701)
                  : (c <= 4744 || (c >= 4746 && c <= 4749)))
                : (c <= 4784 || (c < 4800
                  ? (c < 4792
                    ? (c >= 4786 && c <= 4789)
                    : c <= 4798)
                  : (c <= 4800 || (c >= 4802 && c <= 4805)))))))
            : (c <= 4822 || (c < 5792
              ? (c < 5024
                ? (c < 4888
                  ? (c < 4882
                    ? (c >= 4824 && c <= 4880)
                    : c <= 4885)
                  : (c <= 4954 || (c >= 4992 && c <= 5007)))
                : (c <= 5109 || (c < 5743
                  ? (c < 5121
                    ? (c >= 5112 && c <= 5117)
                    : c <= 5740)
                  : (c <= 5759 || (c >= 5761 && c <= 5786)))))
              : (c <= 5866 || (c < 5984
                ? (c < 5919
                  ? (c < 5888
                    ? (c >= 5873 && c <= 5880)
                    : c <= 5905)
                  : (c <= 5937 || (c >= 5952 && c <= 5969)))
                : (c <= 5996 || (c < 6103
                  ? (c < 6016
                    ? (c >= 5998 && c <= 6000)
                    : c <= 6067)
                  : (c <= 6103 || c == 6108))))))))
          : (c <= 6264 || (c < 7258
            ? (c < 6656
              ? (c < 6400
                ? (c < 6314
                  ? (c < 6279
                    ? (c >= 6272 && c <= 6276)
                    : c <= 6312)
                  : (c <= 6314 || (c >= 6320 && c <= 6389)))
                : (c <= 6430 || (c < 6528
                  ? (c < 6512
                    ? (c >= 6480 && c <= 6509)
                    : c <= 6516)
                  : (c <= 6571 || (c >= 6576 && c <= 6601)))))
              : (c <= 6678 || (c < 7043
                ? (c < 6917
                  ? (c < 6823
                    ? (c >= 6688 && c <= 6740)
                    : c <= 6823)
                  : (c <= 6963 || (c >= 6981 && c <= 6988)))
                : (c <= 7072 || (c < 7168
                  ? (c < 7098
                    ? (c >= 7086 && c <= 7087)
                    : c <= 7141)
                  : (c <= 7203 || (c >= 7245 && c <= 7247)))))))
            : (c <= 7293 || (c < 7960
              ? (c < 7406
                ? (c < 7357
                  ? (c < 7312
                    ? (c >= 7296 && c <= 7304)
                    : c <= 7354)
                  : (c <= 7359 || (c >= 7401 && c <= 7404)))
                : (c <= 7411 || (c < 7424
                  ? (c < 7418
                    ? (c >= 7413 && c <= 7414)
                    : c <= 7418)
                  : (c <= 7615 || (c >= 7680 && c <= 7957)))))
              : (c <= 7965 || (c < 8027
                ? (c < 8016
                  ? (c < 8008
                    ? (c >= 7968 && c <= 8005)
                    : c <= 8013)
                  : (c <= 8023 || c == 8025))
                : (c <= 8027 || (c < 8064
                  ? (c < 8031
                    ? c == 8029
                    : c <= 8061)
                  : (c <= 8116 || (c >= 8118 && c <= 8124)))))))))))
        : (c <= 8126 || (c < 11736
          ? (c < 8508
            ? (c < 8450
              ? (c < 8178
                ? (c < 8144
                  ? (c < 8134
                    ? (c >= 8130 && c <= 8132)
                    : c <= 8140)
                  : (c <= 8147 || (c < 8160
                    ? (c >= 8150 && c <= 8155)
                    : c <= 8172)))
                : (c <= 8180 || (c < 8319
                  ? (c < 8305
                    ? (c >= 8182 && c <= 8188)
                    : c <= 8305)
                  : (c <= 8319 || (c >= 8336 && c <= 8348)))))
              : (c <= 8450 || (c < 8484
                ? (c < 8469
                  ? (c < 8458
                    ? c == 8455
                    : c <= 8467)
                  : (c <= 8469 || (c >= 8473 && c <= 8477)))
                : (c <= 8484 || (c < 8490
                  ? (c < 8488
                    ? c == 8486
                    : c <= 8488)
                  : (c <= 8493 || (c >= 8495 && c <= 8505)))))))
            : (c <= 8511 || (c < 11568
              ? (c < 11499
                ? (c < 8579
                  ? (c < 8526
                    ? (c >= 8517 && c <= 8521)
                    : c <= 8526)
                  : (c <= 8580 || (c >= 11264 && c <= 11492)))
                : (c <= 11502 || (c < 11559
                  ? (c < 11520
                    ? (c >= 11506 && c <= 11507)
                    : c <= 11557)
                  : (c <= 11559 || c == 11565))))
              : (c <= 11623 || (c < 11696
                ? (c < 11680
                  ? (c < 11648
                    ? c == 11631
                    : c <= 11670)
                  : (c <= 11686 || (c >= 11688 && c <= 11694)))
                : (c <= 11702 || (c < 11720
                  ? (c < 11712
                    ? (c >= 11704 && c <= 11710)
                    : c <= 11718)
                  : (c <= 11726 || (c >= 11728 && c <= 11734)))))))))
          : (c <= 11742 || (c < 42623
            ? (c < 12593
              ? (c < 12353
                ? (c < 12337
                  ? (c < 12293
                    ? c == 11823
                    : c <= 12294)
                  : (c <= 12341 || (c >= 12347 && c <= 12348)))
                : (c <= 12438 || (c < 12540
                  ? (c < 12449
                    ? (c >= 12445 && c <= 12447)
                    : c <= 12538)
                  : (c <= 12543 || (c >= 12549 && c <= 12591)))))
              : (c <= 12686 || (c < 42192
                ? (c < 13312
                  ? (c < 12784
                    ? (c >= 12704 && c <= 12735)
                    : c <= 12799)
                  : (c <= 19903 || (c >= 19968 && c <= 42124)))
                : (c <= 42237 || (c < 42538
                  ? (c < 42512
                    ? (c >= 42240 && c <= 42508)
                    : c <= 42527)
                  : (c <= 42539 || (c >= 42560 && c <= 42606)))))))
            : (c <= 42653 || (c < 43015
              ? (c < 42960
                ? (c < 42786
                  ? (c < 42775
                    ? (c >= 42656 && c <= 42725)
                    : c <= 42783)
                  : (c <= 42888 || (c >= 42891 && c <= 42954)))
                : (c <= 42961 || (c < 42994
                  ? (c < 42965
                    ? c == 42963
                    : c <= 42969)
                  : (c <= 43009 || (c >= 43011 && c <= 43013)))))
              : (c <= 43018 || (c < 43259
                ? (c < 43138
                  ? (c < 43072
                    ? (c >= 43020 && c <= 43042)
                    : c <= 43123)
                  : (c <= 43187 || (c >= 43250 && c <= 43255)))
                : (c <= 43259 || (c < 43312
                  ? (c < 43274
                    ? (c >= 43261 && c <= 43262)
                    : c <= 43301)
                  : (c <= 43334 || (c >= 43360 && c <= 43388)))))))))))))))
    : (c <= 43442 || (c < 70784
      ? (c < 66979
        ? (c < 64326
          ? (c < 43793
            ? (c < 43697
              ? (c < 43584
                ? (c < 43494
                  ? (c < 43488
                    ? c == 43471
                    : c <= 43492)
                  : (c <= 43503 || (c < 43520
                    ? (c >= 43514 && c <= 43518)
                    : c <= 43560)))
                : (c <= 43586 || (c < 43642
                  ? (c < 43616
                    ? (c >= 43588 && c <= 43595)
                    : c <= 43638)
                  : (c <= 43642 || (c >= 43646 && c <= 43695)))))
              : (c <= 43697 || (c < 43739
                ? (c < 43712
                  ? (c < 43705
                    ? (c >= 43701 && c <= 43702)
                    : c <= 43709)
                  : (c <= 43712 || c == 43714))
                : (c <= 43741 || (c < 43777
                  ? (c < 43762
                    ? (c >= 43744 && c <= 43754)
                    : c <= 43764)
                  : (c <= 43782 || (c >= 43785 && c <= 43790)))))))
            : (c <= 43798 || (c < 64112
              ? (c < 43888
                ? (c < 43824
                  ? (c < 43816
                    ? (c >= 43808 && c <= 43814)
                    : c <= 43822)
                  : (c <= 43866 || (c >= 43868 && c <= 43881)))
                : (c <= 44002 || (c < 55243
                  ? (c < 55216
                    ? (c >= 44032 && c <= 55203)
                    : c <= 55238)
                  : (c <= 55291 || (c >= 63744 && c <= 64109)))))
              : (c <= 64217 || (c < 64298
                ? (c < 64285
                  ? (c < 64275
                    ? (c >= 64256 && c <= 64262)
                    : c <= 64279)
                  : (c <= 64285 || (c >= 64287 && c <= 64296)))
                : (c <= 64310 || (c < 64320
                  ? (c < 64318
                    ? (c >= 64312 && c <= 64316)
                    : c <= 64318)
                  : (c <= 64321 || (c >= 64323 && c <= 64324)))))))))
          : (c <= 64433 || (c < 65664
            ? (c < 65474
              ? (c < 65136
                ? (c < 64914
                  ? (c < 64848
                    ? (c >= 64467 && c <= 64829)
                    : c <= 64911)
                  : (c <= 64967 || (c >= 65008 && c <= 65019)))
                : (c <= 65140 || (c < 65345
                  ? (c < 65313
                    ? (c >= 65142 && c <= 65276)
                    : c <= 65338)
                  : (c <= 65370 || (c >= 65382 && c <= 65470)))))
              : (c <= 65479 || (c < 65549
                ? (c < 65498
                  ? (c < 65490
                    ? (c >= 65482 && c <= 65487)
                    : c <= 65495)
                  : (c <= 65500 || (c >= 65536 && c <= 65547)))
                : (c <= 65574 || (c < 65599
                  ? (c < 65596
                    ? (c >= 65576 && c <= 65594)
                    : c <= 65597)
                  : (c <= 65613 || (c >= 65616 && c <= 65629)))))))
            : (c <= 65786 || (c < 66560
              ? (c < 66370
                ? (c < 66304
                  ? (c < 66208
                    ? (c >= 66176 && c <= 66204)
                    : c <= 66256)
                  : (c <= 66335 || (c >= 66349 && c <= 66368)))
                : (c <= 66377 || (c < 66464
                  ? (c < 66432
                    ? (c >= 66384 && c <= 66421)
                    : c <= 66461)
                  : (c <= 66499 || (c >= 66504 && c <= 66511)))))
              : (c <= 66717 || (c < 66928
                ? (c < 66816
                  ? (c < 66776
                    ? (c >= 66736 && c <= 66771)
                    : c <= 66811)
                  : (c <= 66855 || (c >= 66864 && c <= 66915)))
                : (c <= 66938 || (c < 66964
                  ? (c < 66956
                    ? (c >= 66940 && c <= 66954)
                    : c <= 66962)
                  : (c <= 66965 || (c >= 66967 && c <= 66977)))))))))))
        : (c <= 66993 || (c < 69376
          ? (c < 67968
            ? (c < 67594
              ? (c < 67456
                ? (c < 67072
                  ? (c < 67003
                    ? (c >= 66995 && c <= 67001)
                    : c <= 67004)
                  : (c <= 67382 || (c < 67424
                    ? (c >= 67392 && c <= 67413)
                    : c <= 67431)))
                : (c <= 67461 || (c < 67584
                  ? (c < 67506
                    ? (c >= 67463 && c <= 67504)
                    : c <= 67514)
                  : (c <= 67589 || c == 67592))))
              : (c <= 67637 || (c < 67712
                ? (c < 67647
                  ? (c < 67644
                    ? (c >= 67639 && c <= 67640)
                    : c <= 67644)
                  : (c <= 67669 || (c >= 67680 && c <= 67702)))
                : (c <= 67742 || (c < 67840
                  ? (c < 67828
                    ? (c >= 67808 && c <= 67826)
                    : c <= 67829)
                  : (c <= 67861 || (c >= 67872 && c <= 67897)))))))
            : (c <= 68023 || (c < 68352
              ? (c < 68121
                ? (c < 68112
                  ? (c < 68096
                    ? (c >= 68030 && c <= 68031)
                    : c <= 68096)
                  : (c <= 68115 || (c >= 68117 && c <= 68119)))
                : (c <= 68149 || (c < 68288
                  ? (c < 68224
                    ? (c >= 68192 && c <= 68220)
                    : c <= 68252)
                  : (c <= 68295 || (c >= 68297 && c <= 68324)))))
              : (c <= 68405 || (c < 68736
                ? (c < 68480
                  ? (c < 68448
                    ? (c >= 68416 && c <= 68437)
                    : c <= 68466)
                  : (c <= 68497 || (c >= 68608 && c <= 68680)))
                : (c <= 68786 || (c < 69248
                  ? (c < 68864
                    ? (c >= 68800 && c <= 68850)
                    : c <= 68899)
                  : (c <= 69289 || (c >= 69296 && c <= 69297)))))))))
          : (c <= 69404 || (c < 70144
            ? (c < 69840
              ? (c < 69600
                ? (c < 69488
                  ? (c < 69424
                    ? c == 69415
                    : c <= 69445)
                  : (c <= 69505 || (c >= 69552 && c <= 69572)))
                : (c <= 69622 || (c < 69749
                  ? (c < 69745
                    ? (c >= 69635 && c <= 69687)
                    : c <= 69746)
                  : (c <= 69749 || (c >= 69763 && c <= 69807)))))
              : (c <= 69864 || (c < 70006
                ? (c < 69959
                  ? (c < 69956
                    ? (c >= 69891 && c <= 69926)
                    : c <= 69956)
                  : (c <= 69959 || (c >= 69968 && c <= 70002)))
                : (c <= 70006 || (c < 70106
                  ? (c < 70081
                    ? (c >= 70019 && c <= 70066)
                    : c <= 70084)
                  : (c <= 70106 || c == 70108))))))
            : (c <= 70161 || (c < 70419
              ? (c < 70287
                ? (c < 70280
                  ? (c < 70272
                    ? (c >= 70163 && c <= 70187)
                    : c <= 70278)
                  : (c <= 70280 || (c >= 70282 && c <= 70285)))
                : (c <= 70301 || (c < 70405
                  ? (c < 70320
                    ? (c >= 70303 && c <= 70312)
                    : c <= 70366)
                  : (c <= 70412 || (c >= 70415 && c <= 70416)))))
              : (c <= 70440 || (c < 70480
                ? (c < 70453
                  ? (c < 70450
                    ? (c >= 70442 && c <= 70448)
                    : c <= 70451)
                  : (c <= 70457 || c == 70461))
                : (c <= 70480 || (c < 70727
                  ? (c < 70656
                    ? (c >= 70493 && c <= 70497)
                    : c <= 70708)
                  : (c <= 70730 || (c >= 70751 && c <= 70753)))))))))))))
      : (c <= 70831 || (c < 119970
        ? (c < 73066
          ? (c < 72106
            ? (c < 71680
              ? (c < 71236
                ? (c < 71040
                  ? (c < 70855
                    ? (c >= 70852 && c <= 70853)
                    : c <= 70855)
                  : (c <= 71086 || (c < 71168
                    ? (c >= 71128 && c <= 71131)
                    : c <= 71215)))
                : (c <= 71236 || (c < 71424
                  ? (c < 71352
                    ? (c >= 71296 && c <= 71338)
                    : c <= 71352)
                  : (c <= 71450 || (c >= 71488 && c <= 71494)))))
              : (c <= 71723 || (c < 71957
                ? (c < 71945
                  ? (c < 71935
                    ? (c >= 71840 && c <= 71903)
                    : c <= 71942)
                  : (c <= 71945 || (c >= 71948 && c <= 71955)))
                : (c <= 71958 || (c < 72001
                  ? (c < 71999
                    ? (c >= 71960 && c <= 71983)
                    : c <= 71999)
                  : (c <= 72001 || (c >= 72096 && c <= 72103)))))))
            : (c <= 72144 || (c < 72704
              ? (c < 72250
                ? (c < 72192
                  ? (c < 72163
                    ? c == 72161
                    : c <= 72163)
                  : (c <= 72192 || (c >= 72203 && c <= 72242)))
                : (c <= 72250 || (c < 72349
                  ? (c < 72284
                    ? c == 72272
                    : c <= 72329)
                  : (c <= 72349 || (c >= 72368 && c <= 72440)))))
              : (c <= 72712 || (c < 72968
                ? (c < 72818
                  ? (c < 72768
                    ? (c >= 72714 && c <= 72750)
                    : c <= 72768)
                  : (c <= 72847 || (c >= 72960 && c <= 72966)))
                : (c <= 72969 || (c < 73056
                  ? (c < 73030
                    ? (c >= 72971 && c <= 73008)
                    : c <= 73030)
                  : (c <= 73061 || (c >= 73063 && c <= 73064)))))))))
          : (c <= 73097 || (c < 94099
            ? (c < 92736
              ? (c < 74880
                ? (c < 73648
                  ? (c < 73440
                    ? c == 73112
                    : c <= 73458)
                  : (c <= 73648 || (c >= 73728 && c <= 74649)))
                : (c <= 75075 || (c < 82944
                  ? (c < 77824
                    ? (c >= 77712 && c <= 77808)
                    : c <= 78894)
                  : (c <= 83526 || (c >= 92160 && c <= 92728)))))
              : (c <= 92766 || (c < 93027
                ? (c < 92928
                  ? (c < 92880
                    ? (c >= 92784 && c <= 92862)
                    : c <= 92909)
                  : (c <= 92975 || (c >= 92992 && c <= 92995)))
                : (c <= 93047 || (c < 93952
                  ? (c < 93760
                    ? (c >= 93053 && c <= 93071)
                    : c <= 93823)
                  : (c <= 94026 || c == 94032))))))
            : (c <= 94111 || (c < 110928
              ? (c < 101632
                ? (c < 94208
                  ? (c < 94179
                    ? (c >= 94176 && c <= 94177)
                    : c <= 94179)
                  : (c <= 100343 || (c >= 100352 && c <= 101589)))
                : (c <= 101640 || (c < 110589
                  ? (c < 110581
                    ? (c >= 110576 && c <= 110579)
                    : c <= 110587)
                  : (c <= 110590 || (c >= 110592 && c <= 110882)))))
              : (c <= 110930 || (c < 113792
                ? (c < 113664
                  ? (c < 110960
                    ? (c >= 110948 && c <= 110951)
                    : c <= 111355)
                  : (c <= 113770 || (c >= 113776 && c <= 113788)))
                : (c <= 113800 || (c < 119894
                  ? (c < 119808
                    ? (c >= 113808 && c <= 113817)
                    : c <= 119892)
                  : (c <= 119964 || (c >= 119966 && c <= 119967)))))))))))
        : (c <= 119970 || (c < 126464
          ? (c < 120598
            ? (c < 120094
              ? (c < 119997
                ? (c < 119982
                  ? (c < 119977
                    ? (c >= 119973 && c <= 119974)
                    : c <= 119980)
                  : (c <= 119993 || c == 119995))
                : (c <= 120003 || (c < 120077
                  ? (c < 120071
                    ? (c >= 120005 && c <= 120069)
                    : c <= 120074)
                  : (c <= 120084 || (c >= 120086 && c <= 120092)))))
              : (c <= 120121 || (c < 120146
                ? (c < 120134
                  ? (c < 120128
                    ? (c >= 120123 && c <= 120126)
                    : c <= 120132)
                  : (c <= 120134 || (c >= 120138 && c <= 120144)))
                : (c <= 120485 || (c < 120540
                  ? (c < 120514
                    ? (c >= 120488 && c <= 120512)
                    : c <= 120538)
                  : (c <= 120570 || (c >= 120572 && c <= 120596)))))))
            : (c <= 120628 || (c < 123214
              ? (c < 120746
                ? (c < 120688
                  ? (c < 120656
                    ? (c >= 120630 && c <= 120654)
                    : c <= 120686)
                  : (c <= 120712 || (c >= 120714 && c <= 120744)))
                : (c <= 120770 || (c < 123136
                  ? (c < 122624
                    ? (c >= 120772 && c <= 120779)
                    : c <= 122654)
                  : (c <= 123180 || (c >= 123191 && c <= 123197)))))
              : (c <= 123214 || (c < 124909
                ? (c < 124896
                  ? (c < 123584
                    ? (c >= 123536 && c <= 123565)
                    : c <= 123627)
                  : (c <= 124902 || (c >= 124904 && c <= 124907)))
                : (c <= 124910 || (c < 125184
                  ? (c < 124928
                    ? (c >= 124912 && c <= 124926)
                    : c <= 125124)
                  : (c <= 125251 || c == 125259))))))))
          : (c <= 126467 || (c < 126559
            ? (c < 126535
              ? (c < 126505
                ? (c < 126500
                  ? (c < 126497
                    ? (c >= 126469 && c <= 126495)
                    : c <= 126498)
                  : (c <= 126500 || c == 126503))
                : (c <= 126514 || (c < 126523
                  ? (c < 126521
                    ? (c >= 126516 && c <= 126519)
                    : c <= 126521)
                  : (c <= 126523 || c == 126530))))
              : (c <= 126535 || (c < 126548
                ? (c < 126541
                  ? (c < 126539
                    ? c == 126537
                    : c <= 126539)
                  : (c <= 126543 || (c >= 126545 && c <= 126546)))
                : (c <= 126548 || (c < 126555
                  ? (c < 126553
                    ? c == 126551
                    : c <= 126553)
                  : (c <= 126555 || c == 126557))))))
            : (c <= 126559 || (c < 126625
              ? (c < 126580
                ? (c < 126567
                  ? (c < 126564
                    ? (c >= 126561 && c <= 126562)
                    : c <= 126564)
                  : (c <= 126570 || (c >= 126572 && c <= 126578)))
                : (c <= 126583 || (c < 126592
                  ? (c < 126590
                    ? (c >= 126585 && c <= 126588)
                    : c <= 126590)
                  : (c <= 126601 || (c >= 126603 && c <= 126619)))))
              : (c <= 126627 || (c < 177984
                ? (c < 131072
                  ? (c < 126635
                    ? (c >= 126629 && c <= 126633)
                    : c <= 126651)
                  : (c <= 173791 || (c >= 173824 && c <= 177976)))
                : (c <= 178205 || (c < 194560
                  ? (c < 183984
                    ? (c >= 178208 && c <= 183969)
                    : c <= 191456)
                  : (c <= 195101 || (c >= 196608 && c <= 201546)))))))))))))))));
}

static inline bool sym_document_part_type_character_set_4(int32_t c) {
  return (c < 43360
    ? (c < 4186
      ? (c < 2707
        ? (c < 1994
          ? (c < 931
            ? (c < 748
              ? (c < 192
                ? (c < 170
                  ? (c < 'a'
                    ? (c >= 'A' && c <= 'Z')
                    : c <= 'z')
                  : (c <= 170 || (c < 186
                    ? c == 181
                    : c <= 186)))
                : (c <= 214 || (c < 710
                  ? (c < 248
                    ? (c >= 216 && c <= 246)
                    : c <= 705)
                  : (c <= 721 || (c >= 736 && c <= 740)))))
              : (c <= 748 || (c < 895
                ? (c < 886
                  ? (c < 880
                    ? c == 750
                    : c <= 884)
                  : (c <= 887 || (c >= 890 && c <= 893)))
                : (c <= 895 || (c < 908
                  ? (c < 904
                    ? c == 902
                    : c <= 906)
                  : (c <= 908 || (c >= 910 && c <= 929)))))))
            : (c <= 1013 || (c < 1649
              ? (c < 1376
                ? (c < 1329
                  ? (c < 1162
                    ? (c >= 1015 && c <= 1153)
                    : c <= 1327)
                  : (c <= 1366 || c == 1369))
                : (c <= 1416 || (c < 1568
                  ? (c < 1519
                    ? (c >= 1488 && c <= 1514)
                    : c <= 1522)
                  : (c <= 1610 || (c >= 1646 && c <= 1647)))))
              : (c <= 1747 || (c < 1791
                ? (c < 1774
                  ? (c < 1765
                    ? c == 1749
                    : c <= 1766)
                  : (c <= 1775 || (c >= 1786 && c <= 1788)))
                : (c <= 1791 || (c < 1869
                  ? (c < 1810
                    ? c == 1808
                    : c <= 1839)
                  : (c <= 1957 || c == 1969))))))))
          : (c <= 2026 || (c < 2482
            ? (c < 2208
              ? (c < 2088
                ? (c < 2048
                  ? (c < 2042
                    ? (c >= 2036 && c <= 2037)
                    : c <= 2042)
                  : (c <= 2069 || (c < 2084
                    ? c == 2074
                    : c <= 2084)))
                : (c <= 2088 || (c < 2160
                  ? (c < 2144
                    ? (c >= 2112 && c <= 2136)
                    : c <= 2154)
                  : (c <= 2183 || (c >= 2185 && c <= 2190)))))
              : (c <= 2249 || (c < 2417
                ? (c < 2384
                  ? (c < 2365
                    ? (c >= 2308 && c <= 2361)
                    : c <= 2365)
                  : (c <= 2384 || (c >= 2392 && c <= 2401)))
                : (c <= 2432 || (c < 2451
                  ? (c < 2447
                    ? (c >= 2437 && c <= 2444)
                    : c <= 2448)
                  : (c <= 2472 || (c >= 2474 && c <= 2480)))))))
            : (c <= 2482 || (c < 2579
              ? (c < 2527
                ? (c < 2510
                  ? (c < 2493
                    ? (c >= 2486 && c <= 2489)
                    : c <= 2493)
                  : (c <= 2510 || (c >= 2524 && c <= 2525)))
                : (c <= 2529 || (c < 2565
                  ? (c < 2556
                    ? (c >= 2544 && c <= 2545)
                    : c <= 2556)
                  : (c <= 2570 || (c >= 2575 && c <= 2576)))))
              : (c <= 2600 || (c < 2649
                ? (c < 2613
                  ? (c < 2610
                    ? (c >= 2602 && c <= 2608)
                    : c <= 2611)
                  : (c <= 2614 || (c >= 2616 && c <= 2617)))
                : (c <= 2652 || (c < 2693
                  ? (c < 2674
                    ? c == 2654
                    : c <= 2676)
                  : (c <= 2701 || (c >= 2703 && c <= 2705)))))))))))
        : (c <= 2728 || (c < 3242
          ? (c < 2962
            ? (c < 2858
              ? (c < 2784
                ? (c < 2741
                  ? (c < 2738
                    ? (c >= 2730 && c <= 2736)
                    : c <= 2739)
                  : (c <= 2745 || (c < 2768
                    ? c == 2749
                    : c <= 2768)))
                : (c <= 2785 || (c < 2831
                  ? (c < 2821
                    ? c == 2809
                    : c <= 2828)
                  : (c <= 2832 || (c >= 2835 && c <= 2856)))))
              : (c <= 2864 || (c < 2911
                ? (c < 2877
                  ? (c < 2869
                    ? (c >= 2866 && c <= 2867)
                    : c <= 2873)
                  : (c <= 2877 || (c >= 2908 && c <= 2909)))
                : (c <= 2913 || (c < 2949
                  ? (c < 2947
                    ? c == 2929
                    : c <= 2947)
                  : (c <= 2954 || (c >= 2958 && c <= 2960)))))))
            : (c <= 2965 || (c < 3090
              ? (c < 2984
                ? (c < 2974
                  ? (c < 2972
                    ? (c >= 2969 && c <= 2970)
                    : c <= 2972)
                  : (c <= 2975 || (c >= 2979 && c <= 2980)))
                : (c <= 2986 || (c < 3077
                  ? (c < 3024
                    ? (c >= 2990 && c <= 3001)
                    : c <= 3024)
                  : (c <= 3084 || (c >= 3086 && c <= 3088)))))
              : (c <= 3112 || (c < 3168
                ? (c < 3160
                  ? (c < 3133
                    ? (c >= 3114 && c <= 3129)
                    : c <= 3133)
                  : (c <= 3162 || c == 3165))
                : (c <= 3169 || (c < 3214
                  ? (c < 3205
                    ? c == 3200
                    : c <= 3212)
                  : (c <= 3216 || (c >= 3218 && c <= 3240)))))))))
          : (c <= 3251 || (c < 3634
            ? (c < 3406
              ? (c < 3313
                ? (c < 3293
                  ? (c < 3261
                    ? (c >= 3253 && c <= 3257)
                    : c <= 3261)
                  : (c <= 3294 || (c >= 3296 && c <= 3297)))
                : (c <= 3314 || (c < 3346
                  ? (c < 3342
                    ? (c >= 3332 && c <= 3340)
                    : c <= 3344)
                  : (c <= 3386 || c == 3389))))
              : (c <= 3406 || (c < 3482
                ? (c < 3450
                  ? (c < 3423
                    ? (c >= 3412 && c <= 3414)
                    : c <= 3425)
                  : (c <= 3455 || (c >= 3461 && c <= 3478)))
                : (c <= 3505 || (c < 3520
                  ? (c < 3517
                    ? (c >= 3507 && c <= 3515)
                    : c <= 3517)
                  : (c <= 3526 || (c >= 3585 && c <= 3632)))))))
            : (c <= 3635 || (c < 3776
              ? (c < 3724
                ? (c < 3716
                  ? (c < 3713
                    ? (c >= 3648 && c <= 3654)
                    : c <= 3714)
                  : (c <= 3716 || (c >= 3718 && c <= 3722)))
                : (c <= 3747 || (c < 3762
                  ? (c < 3751
                    ? c == 3749
                    : c <= 3760)
                  : (c <= 3763 || c == 3773))))
              : (c <= 3780 || (c < 3913
                ? (c < 3840
                  ? (c < 3804
                    ? c == 3782
                    : c <= 3807)
                  : (c <= 3840 || (c >= 3904 && c <= 3911)))
                : (c <= 3948 || (c < 4159
                  ? (c < 4096
                    ? (c >= 3976 && c <= 3980)
                    : c <= 4138)
                  : (c <= 4159 || (c >= 4176 && c <= 4181)))))))))))))
      : (c <= 4189 || (c < 8118
        ? (c < 6108
          ? (c < 4802
            ? (c < 4682
              ? (c < 4256
                ? (c < 4206
                  ? (c < 4197
                    ? c == 4193
                    : c <= 4198)
                  : (c <= 4208 || (c < 4238
                    ? (c >= 4213 && c <= 4225)
                    : c <= 4238)))
                : (c <= 4293 || (c < 4304
                  ? (c < 4301
                    ? c == 4295
                    : c <= 4301)
                  : (c <= 4346 || (c >= 4348 && c <= 4680)))))
              : (c <= 4685 || (c < 4746
                ? (c < 4698
                  ? (c < 4696
                    ? (c >= 4688 && c <= 4694)
                    : c <= 4696)
                  : (c <= 4701 || (c >= 4704 && c <= 4744)))
                : (c <= 4749 || (c < 4792
                  ? (c < 4786
                    ? (c >= 4752 && c <= 4784)
                    : c <= 4789)
                  : (c <= 4798 || c == 4800))))))
            : (c <= 4805 || (c < 5761
              ? (c < 4992
                ? (c < 4882
                  ? (c < 4824
                    ? (c >= 4808 && c <= 4822)
                    : c <= 4880)
                  : (c <= 4885 || (c >= 4888 && c <= 4954)))
                : (c <= 5007 || (c < 5121
                  ? (c < 5112
                    ? (c >= 5024 && c <= 5109)
                    : c <= 5117)
                  : (c <= 5740 || (c >= 5743 && c <= 5759)))))
              : (c <= 5786 || (c < 5952
                ? (c < 5888
                  ? (c < 5873
                    ? (c >= 5792 && c <= 5866)
                    : c <= 5880)
                  : (c <= 5905 || (c >= 5919 && c <= 5937)))
                : (c <= 5969 || (c < 6016
                  ? (c < 5998
                    ? (c >= 5984 && c <= 5996)
                    : c <= 6000)
                  : (c <= 6067 || c == 6103))))))))
          : (c <= 6108 || (c < 7245
            ? (c < 6576
              ? (c < 6320
                ? (c < 6279
                  ? (c < 6272
                    ? (c >= 6176 && c <= 6264)
                    : c <= 6276)
                  : (c <= 6312 || c == 6314))
                : (c <= 6389 || (c < 6512
                  ? (c < 6480
                    ? (c >= 6400 && c <= 6430)
                    : c <= 6509)
                  : (c <= 6516 || (c >= 6528 && c <= 6571)))))
              : (c <= 6601 || (c < 6981
                ? (c < 6823
                  ? (c < 6688
                    ? (c >= 6656 && c <= 6678)
                    : c <= 6740)
                  : (c <= 6823 || (c >= 6917 && c <= 6963)))
                : (c <= 6988 || (c < 7098
                  ? (c < 7086
                    ? (c >= 7043 && c <= 7072)
                    : c <= 7087)
                  : (c <= 7141 || (c >= 7168 && c <= 7203)))))))
            : (c <= 7247 || (c < 7680
              ? (c < 7401
                ? (c < 7312
                  ? (c < 7296
                    ? (c >= 7258 && c <= 7293)
                    : c <= 7304)
                  : (c <= 7354 || (c >= 7357 && c <= 7359)))
                : (c <= 7404 || (c < 7418
                  ? (c < 7413
                    ? (c >= 7406 && c <= 7411)
                    : c <= 7414)
                  : (c <= 7418 || (c >= 7424 && c <= 7615)))))
              : (c <= 7957 || (c < 8025
                ? (c < 8008
                  ? (c < 7968
                    ? (c >= 7960 && c <= 7965)
                    : c <= 8005)
                  : (c <= 8013 || (c >= 8016 && c <= 8023)))
                : (c <= 8025 || (c < 8031
                  ? (c < 8029
                    ? c == 8027
                    : c <= 8029)
                  : (c <= 8061 || (c >= 8064 && c <= 8116)))))))))))
        : (c <= 8124 || (c < 11728
          ? (c < 8495
            ? (c < 8336
              ? (c < 8160
                ? (c < 8134
                  ? (c < 8130
                    ? c == 8126
                    : c <= 8132)
                  : (c <= 8140 || (c < 8150
                    ? (c >= 8144 && c <= 8147)
                    : c <= 8155)))
                : (c <= 8172 || (c < 8305
                  ? (c < 8182
                    ? (c >= 8178 && c <= 8180)
                    : c <= 8188)
                  : (c <= 8305 || c == 8319))))
              : (c <= 8348 || (c < 8473
                ? (c < 8458
                  ? (c < 8455
                    ? c == 8450
                    : c <= 8455)
                  : (c <= 8467 || c == 8469))
                : (c <= 8477 || (c < 8488
                  ? (c < 8486
                    ? c == 8484
                    : c <= 8486)
                  : (c <= 8488 || (c >= 8490 && c <= 8493)))))))
            : (c <= 8505 || (c < 11565
              ? (c < 11264
                ? (c < 8526
                  ? (c < 8517
                    ? (c >= 8508 && c <= 8511)
                    : c <= 8521)
                  : (c <= 8526 || (c >= 8579 && c <= 8580)))
                : (c <= 11492 || (c < 11520
                  ? (c < 11506
                    ? (c >= 11499 && c <= 11502)
                    : c <= 11507)
                  : (c <= 11557 || c == 11559))))
              : (c <= 11565 || (c < 11688
                ? (c < 11648
                  ? (c < 11631
                    ? (c >= 11568 && c <= 11623)
                    : c <= 11631)
                  : (c <= 11670 || (c >= 11680 && c <= 11686)))
                : (c <= 11694 || (c < 11712
                  ? (c < 11704
                    ? (c >= 11696 && c <= 11702)
                    : c <= 11710)
                  : (c <= 11718 || (c >= 11720 && c <= 11726)))))))))
          : (c <= 11734 || (c < 42560
            ? (c < 12549
              ? (c < 12347
                ? (c < 12293
                  ? (c < 11823
                    ? (c >= 11736 && c <= 11742)
                    : c <= 11823)
                  : (c <= 12294 || (c >= 12337 && c <= 12341)))
                : (c <= 12348 || (c < 12449
                  ? (c < 12445
                    ? (c >= 12353 && c <= 12438)
                    : c <= 12447)
                  : (c <= 12538 || (c >= 12540 && c <= 12543)))))
              : (c <= 12591 || (c < 19968
                ? (c < 12784
                  ? (c < 12704
                    ? (c >= 12593 && c <= 12686)
                    : c <= 12735)
                  : (c <= 12799 || (c >= 13312 && c <= 19903)))
                : (c <= 42124 || (c < 42512
                  ? (c < 42240
                    ? (c >= 42192 && c <= 42237)
                    : c <= 42508)
                  : (c <= 42527 || (c >= 42538 && c <= 42539)))))))
            : (c <= 42606 || (c < 43011
              ? (c < 42891
                ? (c < 42775
                  ? (c < 42656
                    ? (c >= 42623 && c <= 42653)
                    : c <= 42725)
                  : (c <= 42783 || (c >= 42786 && c <= 42888)))
                : (c <= 42954 || (c < 42965
                  ? (c < 42963
                    ? (c >= 42960 && c <= 42961)
                    : c <= 42963)
                  : (c <= 42969 || (c >= 42994 && c <= 43009)))))
              : (c <= 43013 || (c < 43250
                ? (c < 43072
                  ? (c < 43020
                    ? (c >= 43015 && c <= 43018)
                    : c <= 43042)
                  : (c <= 43123 || (c >= 43138 && c <= 43187)))
                : (c <= 43255 || (c < 43274
                  ? (c < 43261
                    ? c == 43259
                    : c <= 43262)
                  : (c <= 43301 || (c >= 43312 && c <= 43334)))))))))))))))
    : (c <= 43388 || (c < 70751
      ? (c < 66967
        ? (c < 64323
          ? (c < 43785
            ? (c < 43646
              ? (c < 43520
                ? (c < 43488
                  ? (c < 43471
                    ? (c >= 43396 && c <= 43442)
                    : c <= 43471)
                  : (c <= 43492 || (c < 43514
                    ? (c >= 43494 && c <= 43503)
                    : c <= 43518)))
                : (c <= 43560 || (c < 43616
                  ? (c < 43588
                    ? (c >= 43584 && c <= 43586)
                    : c <= 43595)
                  : (c <= 43638 || c == 43642))))
              : (c <= 43695 || (c < 43714
                ? (c < 43705
                  ? (c < 43701
                    ? c == 43697
                    : c <= 43702)
                  : (c <= 43709 || c == 43712))
                : (c <= 43714 || (c < 43762
                  ? (c < 43744
                    ? (c >= 43739 && c <= 43741)
                    : c <= 43754)
                  : (c <= 43764 || (c >= 43777 && c <= 43782)))))))
            : (c <= 43790 || (c < 63744
              ? (c < 43868
                ? (c < 43816
                  ? (c < 43808
                    ? (c >= 43793 && c <= 43798)
                    : c <= 43814)
                  : (c <= 43822 || (c >= 43824 && c <= 43866)))
                : (c <= 43881 || (c < 55216
                  ? (c < 44032
                    ? (c >= 43888 && c <= 44002)
                    : c <= 55203)
                  : (c <= 55238 || (c >= 55243 && c <= 55291)))))
              : (c <= 64109 || (c < 64287
                ? (c < 64275
                  ? (c < 64256
                    ? (c >= 64112 && c <= 64217)
                    : c <= 64262)
                  : (c <= 64279 || c == 64285))
                : (c <= 64296 || (c < 64318
                  ? (c < 64312
                    ? (c >= 64298 && c <= 64310)
                    : c <= 64316)
                  : (c <= 64318 || (c >= 64320 && c <= 64321)))))))))
          : (c <= 64324 || (c < 65616
            ? (c < 65382
              ? (c < 65008
                ? (c < 64848
                  ? (c < 64467
                    ? (c >= 64326 && c <= 64433)
                    : c <= 64829)
                  : (c <= 64911 || (c >= 64914 && c <= 64967)))
                : (c <= 65019 || (c < 65313
                  ? (c < 65142
                    ? (c >= 65136 && c <= 65140)
                    : c <= 65276)
                  : (c <= 65338 || (c >= 65345 && c <= 65370)))))
              : (c <= 65470 || (c < 65536
                ? (c < 65490
                  ? (c < 65482
                    ? (c >= 65474 && c <= 65479)
                    : c <= 65487)
                  : (c <= 65495 || (c >= 65498 && c <= 65500)))
                : (c <= 65547 || (c < 65596
                  ? (c < 65576
                    ? (c >= 65549 && c <= 65574)
                    : c <= 65594)
                  : (c <= 65597 || (c >= 65599 && c <= 65613)))))))
            : (c <= 65629 || (c < 66504
              ? (c < 66349
                ? (c < 66208
                  ? (c < 66176
                    ? (c >= 65664 && c <= 65786)
                    : c <= 66204)
                  : (c <= 66256 || (c >= 66304 && c <= 66335)))
                : (c <= 66368 || (c < 66432
                  ? (c < 66384
                    ? (c >= 66370 && c <= 66377)
                    : c <= 66421)
                  : (c <= 66461 || (c >= 66464 && c <= 66499)))))
              : (c <= 66511 || (c < 66864
                ? (c < 66776
                  ? (c < 66736
                    ? (c >= 66560 && c <= 66717)
                    : c <= 66771)
                  : (c <= 66811 || (c >= 66816 && c <= 66855)))
                : (c <= 66915 || (c < 66956
                  ? (c < 66940
                    ? (c >= 66928 && c <= 66938)
                    : c <= 66954)
                  : (c <= 66962 || (c >= 66964 && c <= 66965)))))))))))
        : (c <= 66977 || (c < 69296
          ? (c < 67872
            ? (c < 67592
              ? (c < 67424
                ? (c < 67003
                  ? (c < 66995
                    ? (c >= 66979 && c <= 66993)
                    : c <= 67001)
                  : (c <= 67004 || (c < 67392
                    ? (c >= 67072 && c <= 67382)
                    : c <= 67413)))
                : (c <= 67431 || (c < 67506
                  ? (c < 67463
                    ? (c >= 67456 && c <= 67461)
                    : c <= 67504)
                  : (c <= 67514 || (c >= 67584 && c <= 67589)))))
              : (c <= 67592 || (c < 67680
                ? (c < 67644
                  ? (c < 67639
                    ? (c >= 67594 && c <= 67637)
                    : c <= 67640)
                  : (c <= 67644 || (c >= 67647 && c <= 67669)))
                : (c <= 67702 || (c < 67828
                  ? (c < 67808
                    ? (c >= 67712 && c <= 67742)
                    : c <= 67826)
                  : (c <= 67829 || (c >= 67840 && c <= 67861)))))))
            : (c <= 67897 || (c < 68297
              ? (c < 68117
                ? (c < 68096
                  ? (c < 68030
                    ? (c >= 67968 && c <= 68023)
                    : c <= 68031)
                  : (c <= 68096 || (c >= 68112 && c <= 68115)))
                : (c <= 68119 || (c < 68224
                  ? (c < 68192
                    ? (c >= 68121 && c <= 68149)
                    : c <= 68220)
                  : (c <= 68252 || (c >= 68288 && c <= 68295)))))
              : (c <= 68324 || (c < 68608
                ? (c < 68448
                  ? (c < 68416
                    ? (c >= 68352 && c <= 68405)
                    : c <= 68437)
                  : (c <= 68466 || (c >= 68480 && c <= 68497)))
                : (c <= 68680 || (c < 68864
                  ? (c < 68800
                    ? (c >= 68736 && c <= 68786)
                    : c <= 68850)
                  : (c <= 68899 || (c >= 69248 && c <= 69289)))))))))
          : (c <= 69297 || (c < 70108
            ? (c < 69763
              ? (c < 69552
                ? (c < 69424
                  ? (c < 69415
                    ? (c >= 69376 && c <= 69404)
                    : c <= 69415)
                  : (c <= 69445 || (c >= 69488 && c <= 69505)))
                : (c <= 69572 || (c < 69745
                  ? (c < 69635
                    ? (c >= 69600 && c <= 69622)
                    : c <= 69687)
                  : (c <= 69746 || c == 69749))))
              : (c <= 69807 || (c < 69968
                ? (c < 69956
                  ? (c < 69891
                    ? (c >= 69840 && c <= 69864)
                    : c <= 69926)
                  : (c <= 69956 || c == 69959))
                : (c <= 70002 || (c < 70081
                  ? (c < 70019
                    ? c == 70006
                    : c <= 70066)
                  : (c <= 70084 || c == 70106))))))
            : (c <= 70108 || (c < 70415
              ? (c < 70282
                ? (c < 70272
                  ? (c < 70163
                    ? (c >= 70144 && c <= 70161)
                    : c <= 70187)
                  : (c <= 70278 || c == 70280))
                : (c <= 70285 || (c < 70320
                  ? (c < 70303
                    ? (c >= 70287 && c <= 70301)
                    : c <= 70312)
                  : (c <= 70366 || (c >= 70405 && c <= 70412)))))
              : (c <= 70416 || (c < 70461
                ? (c < 70450
                  ? (c < 70442
                    ? (c >= 70419 && c <= 70440)
                    : c <= 70448)
                  : (c <= 70451 || (c >= 70453 && c <= 70457)))
                : (c <= 70461 || (c < 70656
                  ? (c < 70493
                    ? c == 70480
                    : c <= 70497)
                  : (c <= 70708 || (c >= 70727 && c <= 70730)))))))))))))
      : (c <= 70753 || (c < 119966
        ? (c < 73063
          ? (c < 72096
            ? (c < 71488
              ? (c < 71168
                ? (c < 70855
                  ? (c < 70852
                    ? (c >= 70784 && c <= 70831)
                    : c <= 70853)
                  : (c <= 70855 || (c < 71128
                    ? (c >= 71040 && c <= 71086)
                    : c <= 71131)))
                : (c <= 71215 || (c < 71352
                  ? (c < 71296
                    ? c == 71236
                    : c <= 71338)
                  : (c <= 71352 || (c >= 71424 && c <= 71450)))))
              : (c <= 71494 || (c < 71948
                ? (c < 71935
                  ? (c < 71840
                    ? (c >= 71680 && c <= 71723)
                    : c <= 71903)
                  : (c <= 71942 || c == 71945))
                : (c <= 71955 || (c < 71999
                  ? (c < 71960
                    ? (c >= 71957 && c <= 71958)
                    : c <= 71983)
                  : (c <= 71999 || c == 72001))))))
            : (c <= 72103 || (c < 72368
              ? (c < 72203
                ? (c < 72163
                  ? (c < 72161
                    ? (c >= 72106 && c <= 72144)
                    : c <= 72161)
                  : (c <= 72163 || c == 72192))
                : (c <= 72242 || (c < 72284
                  ? (c < 72272
                    ? c == 72250
                    : c <= 72272)
                  : (c <= 72329 || c == 72349))))
              : (c <= 72440 || (c < 72960
                ? (c < 72768
                  ? (c < 72714
                    ? (c >= 72704 && c <= 72712)
                    : c <= 72750)
                  : (c <= 72768 || (c >= 72818 && c <= 72847)))
                : (c <= 72966 || (c < 73030
                  ? (c < 72971
                    ? (c >= 72968 && c <= 72969)
                    : c <= 73008)
                  : (c <= 73030 || (c >= 73056 && c <= 73061)))))))))
          : (c <= 73064 || (c < 94032
            ? (c < 92160
              ? (c < 73728
                ? (c < 73440
                  ? (c < 73112
                    ? (c >= 73066 && c <= 73097)
                    : c <= 73112)
                  : (c <= 73458 || c == 73648))
                : (c <= 74649 || (c < 77824
                  ? (c < 77712
                    ? (c >= 74880 && c <= 75075)
                    : c <= 77808)
                  : (c <= 78894 || (c >= 82944 && c <= 83526)))))
              : (c <= 92728 || (c < 92992
                ? (c < 92880
                  ? (c < 92784
                    ? (c >= 92736 && c <= 92766)
                    : c <= 92862)
                  : (c <= 92909 || (c >= 92928 && c <= 92975)))
                : (c <= 92995 || (c < 93760
                  ? (c < 93053
                    ? (c >= 93027 && c <= 93047)
                    : c <= 93071)
                  : (c <= 93823 || (c >= 93952 && c <= 94026)))))))
            : (c <= 94032 || (c < 110592
              ? (c < 100352
                ? (c < 94179
                  ? (c < 94176
                    ? (c >= 94099 && c <= 94111)
                    : c <= 94177)
                  : (c <= 94179 || (c >= 94208 && c <= 100343)))
                : (c <= 101589 || (c < 110581
                  ? (c < 110576
                    ? (c >= 101632 && c <= 101640)
                    : c <= 110579)
                  : (c <= 110587 || (c >= 110589 && c <= 110590)))))
              : (c <= 110882 || (c < 113776
                ? (c < 110960
                  ? (c < 110948
                    ? (c >= 110928 && c <= 110930)
                    : c <= 110951)
                  : (c <= 111355 || (c >= 113664 && c <= 113770)))
                : (c <= 113788 || (c < 119808
                  ? (c < 113808
                    ? (c >= 113792 && c <= 113800)
                    : c <= 113817)
                  : (c <= 119892 || (c >= 119894 && c <= 119964)))))))))))
        : (c <= 119967 || (c < 126464
          ? (c < 120598
            ? (c < 120094
              ? (c < 119997
                ? (c < 119977
                  ? (c < 119973
                    ? c == 119970
                    : c <= 119974)
                  : (c <= 119980 || (c < 119995
                    ? (c >= 119982 && c <= 119993)
                    : c <= 119995)))
                : (c <= 120003 || (c < 120077
                  ? (c < 120071
                    ? (c >= 120005 && c <= 120069)
                    : c <= 120074)
                  : (c <= 120084 || (c >= 120086 && c <= 120092)))))
              : (c <= 120121 || (c < 120146
                ? (c < 120134
                  ? (c < 120128
                    ? (c >= 120123 && c <= 120126)
                    : c <= 120132)
                  : (c <= 120134 || (c >= 120138 && c <= 120144)))
                : (c <= 120485 || (c < 120540
                  ? (c < 120514
                    ? (c >= 120488 && c <= 120512)
                    : c <= 120538)
                  : (c <= 120570 || (c >= 120572 && c <= 120596)))))))
            : (c <= 120628 || (c < 123214
              ? (c < 120746
                ? (c < 120688
                  ? (c < 120656
                    ? (c >= 120630 && c <= 120654)
                    : c <= 120686)
                  : (c <= 120712 || (c >= 120714 && c <= 120744)))
                : (c <= 120770 || (c < 123136
                  ? (c < 122624
                    ? (c >= 120772 && c <= 120779)
                    : c <= 122654)
                  : (c <= 123180 || (c >= 123191 && c <= 123197)))))
              : (c <= 123214 || (c < 124909
                ? (c < 124896
                  ? (c < 123584
                    ? (c >= 123536 && c <= 123565)
                    : c <= 123627)
                  : (c <= 124902 || (c >= 124904 && c <= 124907)))
                : (c <= 124910 || (c < 125184
                  ? (c < 124928
                    ? (c >= 124912 && c <= 124926)
                    : c <= 125124)
                  : (c <= 125251 || c == 125259))))))))
          : (c <= 126467 || (c < 126559
            ? (c < 126535
              ? (c < 126505
                ? (c < 126500
                  ? (c < 126497
                    ? (c >= 126469 && c <= 126495)
                    : c <= 126498)
                  : (c <= 126500 || c == 126503))
                : (c <= 126514 || (c < 126523
                  ? (c < 126521
                    ? (c >= 126516 && c <= 126519)
                    : c <= 126521)
                  : (c <= 126523 || c == 126530))))
              : (c <= 126535 || (c < 126548
                ? (c < 126541
                  ? (c < 126539
                    ? c == 126537
                    : c <= 126539)
                  : (c <= 126543 || (c >= 126545 && c <= 126546)))
                : (c <= 126548 || (c < 126555
                  ? (c < 126553
                    ? c == 126551
                    : c <= 126553)
                  : (c <= 126555 || c == 126557))))))
            : (c <= 126559 || (c < 126625
              ? (c < 126580
                ? (c < 126567
                  ? (c < 126564
                    ? (c >= 126561 && c <= 126562)
                    : c <= 126564)
                  : (c <= 126570 || (c >= 126572 && c <= 126578)))
                : (c <= 126583 || (c < 126592
                  ? (c < 126590
                    ? (c >= 126585 && c <= 126588)
                    : c <= 126590)
                  : (c <= 126601 || (c >= 126603 && c <= 126619)))))
              : (c <= 126627 || (c < 177984
                ? (c < 131072
                  ? (c < 126635
                    ? (c >= 126629 && c <= 126633)
                    : c <= 126651)
                  : (c <= 173791 || (c >= 173824 && c <= 177976)))
                : (c <= 178205 || (c < 194560
                  ? (c < 183984
                    ? (c >= 178208 && c <= 183969)
                    : c <= 191456)
                  : (c <= 195101 || (c >= 196608 && c <= 201546)))))))))))))))));
}

static inline bool sym_short_inner_environment_body_character_set_1(int32_t c) {
  return (c < 11507
    ? (c < 7968
      ? (c < 912
        ? (c < 460
          ? (c < 445
            ? (c < 223
              ? c == 181
              : (c <= 246 || (c >= 248 && c <= 442)))
            : (c <= 447 || (c < 457
              ? c == 454
              : c <= 457)))
          : (c <= 496 || (c < 881
            ? (c < 661
              ? (c >= 499 && c <= 659)
              : c <= 687)
            : (c <= 883 || (c < 891
              ? c == 887
              : c <= 893)))))
        : (c <= 912 || (c < 5112
          ? (c < 1376
            ? (c < 1016
              ? (c >= 940 && c <= 1013)
              : (c <= 1153 || (c >= 1163 && c <= 1327)))
            : (c <= 1416 || (c < 4349
              ? (c >= 4304 && c <= 4346)
              : c <= 4351)))
          : (c <= 5117 || (c < 7531
            ? (c < 7424
              ? (c >= 7296 && c <= 7304)
              : c <= 7467)
            : (c <= 7543 || (c < 7681
              ? (c >= 7545 && c <= 7578)
              : c <= 7957)))))))
      : (c <= 8005 || (c < 8160
        ? (c < 8118
          ? (c < 8080
            ? (c < 8032
              ? (c >= 8016 && c <= 8023)
              : (c <= 8061 || (c >= 8064 && c <= 8071)))
            : (c <= 8087 || (c < 8112
              ? (c >= 8096 && c <= 8103)
              : c <= 8116)))
          : (c <= 8119 || (c < 8134
            ? (c < 8130
              ? c == 8126
              : c <= 8132)
            : (c <= 8135 || (c < 8150
              ? (c >= 8144 && c <= 8147)
              : c <= 8151)))))
        : (c <= 8167 || (c < 8518
          ? (c < 8495
            ? (c < 8182
              ? (c >= 8178 && c <= 8180)
              : (c <= 8183 || (c >= 8458 && c <= 8467)))
            : (c <= 8500 || (c < 8508
              ? c == 8505
              : c <= 8509)))
          : (c <= 8521 || (c < 11312
            ? (c < 8580
              ? c == 8526
              : c <= 8580)
            : (c <= 11387 || (c < 11500
              ? (c >= 11393 && c <= 11492)
              : c <= 11502)))))))))
    : (c <= 11507 || (c < 67003
      ? (c < 42998
        ? (c < 42865
          ? (c < 42561
            ? (c < 11559
              ? (c >= 11520 && c <= 11557)
              : (c <= 11559 || c == 11565))
            : (c <= 42605 || (c < 42787
              ? (c >= 42625 && c <= 42651)
              : c <= 42863)))
          : (c <= 42887 || (c < 42961
            ? (c < 42897
              ? (c >= 42892 && c <= 42894)
              : c <= 42954)
            : (c <= 42961 || (c < 42965
              ? c == 42963
              : c <= 42969)))))
        : (c <= 42998 || (c < 65345
          ? (c < 43888
            ? (c < 43824
              ? c == 43002
              : (c <= 43866 || (c >= 43872 && c <= 43880)))
            : (c <= 43967 || (c < 64275
              ? (c >= 64256 && c <= 64262)
              : c <= 64279)))
          : (c <= 65370 || (c < 66967
            ? (c < 66776
              ? (c >= 66600 && c <= 66639)
              : c <= 66811)
            : (c <= 66977 || (c < 66995
              ? (c >= 66979 && c <= 66993)
              : c <= 67001)))))))
      : (c <= 67004 || (c < 120540
        ? (c < 119995
          ? (c < 119834
            ? (c < 71872
              ? (c >= 68800 && c <= 68850)
              : (c <= 71903 || (c >= 93792 && c <= 93823)))
            : (c <= 119892 || (c < 119990
              ? (c >= 119894 && c <= 119963)
              : c <= 119993)))
          : (c <= 119995 || (c < 120094
            ? (c < 120005
              ? (c >= 119997 && c <= 120003)
              : c <= 120067)
            : (c <= 120119 || (c < 120514
              ? (c >= 120146 && c <= 120485)
              : c <= 120538)))))
        : (c <= 120545 || (c < 120714
          ? (c < 120630
            ? (c < 120598
              ? (c >= 120572 && c <= 120596)
              : c <= 120603)
            : (c <= 120654 || (c < 120688
              ? (c >= 120656 && c <= 120661)
              : c <= 120712)))
          : (c <= 120719 || (c < 122624
            ? (c < 120772
              ? (c >= 120746 && c <= 120770)
              : c <= 120779)
            : (c <= 122633 || (c < 125218
              ? (c >= 122635 && c <= 122654)
              : c <= 125251)))))))))));
}

static inline bool sym_short_inner_environment_body_character_set_2(int32_t c) {
  return (c < 43514
    ? (c < 3751
      ? (c < 2730
        ? (c < 2144
          ? (c < 1749
            ? (c < 884
              ? (c < 710
                ? (c < 186
                  ? (c < 170
                    ? c == '/'
                    : c <= 170)
                  : (c <= 186 || (c >= 443 && c <= 705)))
                : (c <= 721 || (c < 748
                  ? (c >= 736 && c <= 740)
                  : (c <= 748 || c == 750))))
              : (c <= 884 || (c < 1519
                ? (c < 1369
                  ? c == 890
                  : (c <= 1369 || (c >= 1488 && c <= 1514)))
                : (c <= 1522 || (c < 1646
                  ? (c >= 1568 && c <= 1610)
                  : (c <= 1647 || (c >= 1649 && c <= 1747)))))))
            : (c <= 1749 || (c < 1994
              ? (c < 1808
                ? (c < 1786
                  ? (c < 1774
                    ? (c >= 1765 && c <= 1766)
                    : c <= 1775)
                  : (c <= 1788 || c == 1791))
                : (c <= 1808 || (c < 1869
                  ? (c >= 1810 && c <= 1839)
                  : (c <= 1957 || c == 1969))))
              : (c <= 2026 || (c < 2074
                ? (c < 2042
                  ? (c >= 2036 && c <= 2037)
                  : (c <= 2042 || (c >= 2048 && c <= 2069)))
                : (c <= 2074 || (c < 2088
                  ? c == 2084
                  : (c <= 2088 || (c >= 2112 && c <= 2136)))))))))
          : (c <= 2154 || (c < 2524
            ? (c < 2437
              ? (c < 2365
                ? (c < 2208
                  ? (c < 2185
                    ? (c >= 2160 && c <= 2183)
                    : c <= 2190)
                  : (c <= 2249 || (c >= 2308 && c <= 2361)))
                : (c <= 2365 || (c < 2392
                  ? c == 2384
                  : (c <= 2401 || (c >= 2417 && c <= 2432)))))
              : (c <= 2444 || (c < 2482
                ? (c < 2451
                  ? (c >= 2447 && c <= 2448)
                  : (c <= 2472 || (c >= 2474 && c <= 2480)))
                : (c <= 2482 || (c < 2493
                  ? (c >= 2486 && c <= 2489)
                  : (c <= 2493 || c == 2510))))))
            : (c <= 2525 || (c < 2613
              ? (c < 2575
                ? (c < 2556
                  ? (c < 2544
                    ? (c >= 2527 && c <= 2529)
                    : c <= 2545)
                  : (c <= 2556 || (c >= 2565 && c <= 2570)))
                : (c <= 2576 || (c < 2602
                  ? (c >= 2579 && c <= 2600)
                  : (c <= 2608 || (c >= 2610 && c <= 2611)))))
              : (c <= 2614 || (c < 2674
                ? (c < 2649
                  ? (c >= 2616 && c <= 2617)
                  : (c <= 2652 || c == 2654))
                : (c <= 2676 || (c < 2703
                  ? (c >= 2693 && c <= 2701)
                  : (c <= 2705 || (c >= 2707 && c <= 2728)))))))))))
        : (c <= 2736 || (c < 3165
          ? (c < 2947
            ? (c < 2835
              ? (c < 2784
                ? (c < 2749
                  ? (c < 2741
                    ? (c >= 2738 && c <= 2739)
                    : c <= 2745)
                  : (c <= 2749 || c == 2768))
                : (c <= 2785 || (c < 2821
                  ? c == 2809
                  : (c <= 2828 || (c >= 2831 && c <= 2832)))))
              : (c <= 2856 || (c < 2877
                ? (c < 2866
                  ? (c >= 2858 && c <= 2864)
                  : (c <= 2867 || (c >= 2869 && c <= 2873)))
                : (c <= 2877 || (c < 2911
                  ? (c >= 2908 && c <= 2909)
                  : (c <= 2913 || c == 2929))))))
            : (c <= 2947 || (c < 2990
              ? (c < 2972
                ? (c < 2962
                  ? (c < 2958
                    ? (c >= 2949 && c <= 2954)
                    : c <= 2960)
                  : (c <= 2965 || (c >= 2969 && c <= 2970)))
                : (c <= 2972 || (c < 2979
                  ? (c >= 2974 && c <= 2975)
                  : (c <= 2980 || (c >= 2984 && c <= 2986)))))
              : (c <= 3001 || (c < 3090
                ? (c < 3077
                  ? c == 3024
                  : (c <= 3084 || (c >= 3086 && c <= 3088)))
                : (c <= 3112 || (c < 3133
                  ? (c >= 3114 && c <= 3129)
                  : (c <= 3133 || (c >= 3160 && c <= 3162)))))))))
          : (c <= 3165 || (c < 3412
            ? (c < 3293
              ? (c < 3218
                ? (c < 3205
                  ? (c < 3200
                    ? (c >= 3168 && c <= 3169)
                    : c <= 3200)
                  : (c <= 3212 || (c >= 3214 && c <= 3216)))
                : (c <= 3240 || (c < 3253
                  ? (c >= 3242 && c <= 3251)
                  : (c <= 3257 || c == 3261))))
              : (c <= 3294 || (c < 3342
                ? (c < 3313
                  ? (c >= 3296 && c <= 3297)
                  : (c <= 3314 || (c >= 3332 && c <= 3340)))
                : (c <= 3344 || (c < 3389
                  ? (c >= 3346 && c <= 3386)
                  : (c <= 3389 || c == 3406))))))
            : (c <= 3414 || (c < 3585
              ? (c < 3482
                ? (c < 3450
                  ? (c >= 3423 && c <= 3425)
                  : (c <= 3455 || (c >= 3461 && c <= 3478)))
                : (c <= 3505 || (c < 3517
                  ? (c >= 3507 && c <= 3515)
                  : (c <= 3517 || (c >= 3520 && c <= 3526)))))
              : (c <= 3632 || (c < 3716
                ? (c < 3648
                  ? (c >= 3634 && c <= 3635)
                  : (c <= 3654 || (c >= 3713 && c <= 3714)))
                : (c <= 3716 || (c < 3724
                  ? (c >= 3718 && c <= 3722)
                  : (c <= 3747 || c == 3749))))))))))))
      : (c <= 3760 || (c < 7245
        ? (c < 4888
          ? (c < 4213
            ? (c < 3976
              ? (c < 3804
                ? (c < 3776
                  ? (c < 3773
                    ? (c >= 3762 && c <= 3763)
                    : c <= 3773)
                  : (c <= 3780 || c == 3782))
                : (c <= 3807 || (c < 3904
                  ? c == 3840
                  : (c <= 3911 || (c >= 3913 && c <= 3948)))))
              : (c <= 3980 || (c < 4186
                ? (c < 4159
                  ? (c >= 4096 && c <= 4138)
                  : (c <= 4159 || (c >= 4176 && c <= 4181)))
                : (c <= 4189 || (c < 4197
                  ? c == 4193
                  : (c <= 4198 || (c >= 4206 && c <= 4208)))))))
            : (c <= 4225 || (c < 4752
              ? (c < 4696
                ? (c < 4682
                  ? (c < 4348
                    ? c == 4238
                    : c <= 4680)
                  : (c <= 4685 || (c >= 4688 && c <= 4694)))
                : (c <= 4696 || (c < 4704
                  ? (c >= 4698 && c <= 4701)
                  : (c <= 4744 || (c >= 4746 && c <= 4749)))))
              : (c <= 4784 || (c < 4802
                ? (c < 4792
                  ? (c >= 4786 && c <= 4789)
                  : (c <= 4798 || c == 4800))
                : (c <= 4805 || (c < 4824
                  ? (c >= 4808 && c <= 4822)
                  : (c <= 4880 || (c >= 4882 && c <= 4885)))))))))
          : (c <= 4954 || (c < 6279
            ? (c < 5952
              ? (c < 5792
                ? (c < 5743
                  ? (c < 5121
                    ? (c >= 4992 && c <= 5007)
                    : c <= 5740)
                  : (c <= 5759 || (c >= 5761 && c <= 5786)))
                : (c <= 5866 || (c < 5888
                  ? (c >= 5873 && c <= 5880)
                  : (c <= 5905 || (c >= 5919 && c <= 5937)))))
              : (c <= 5969 || (c < 6103
                ? (c < 5998
                  ? (c >= 5984 && c <= 5996)
                  : (c <= 6000 || (c >= 6016 && c <= 6067)))
                : (c <= 6103 || (c < 6176
                  ? c == 6108
                  : (c <= 6264 || (c >= 6272 && c <= 6276)))))))
            : (c <= 6312 || (c < 6688
              ? (c < 6512
                ? (c < 6400
                  ? (c < 6320
                    ? c == 6314
                    : c <= 6389)
                  : (c <= 6430 || (c >= 6480 && c <= 6509)))
                : (c <= 6516 || (c < 6576
                  ? (c >= 6528 && c <= 6571)
                  : (c <= 6601 || (c >= 6656 && c <= 6678)))))
              : (c <= 6740 || (c < 7043
                ? (c < 6917
                  ? c == 6823
                  : (c <= 6963 || (c >= 6981 && c <= 6988)))
                : (c <= 7072 || (c < 7098
                  ? (c >= 7086 && c <= 7087)
                  : (c <= 7141 || (c >= 7168 && c <= 7203)))))))))))
        : (c <= 7247 || (c < 12540
          ? (c < 11631
            ? (c < 8140
              ? (c < 7418
                ? (c < 7406
                  ? (c < 7401
                    ? (c >= 7258 && c <= 7293)
                    : c <= 7404)
                  : (c <= 7411 || (c >= 7413 && c <= 7414)))
                : (c <= 7418 || (c < 8072
                  ? (c >= 7468 && c <= 7615)
                  : (c <= 8111 || c == 8124))))
              : (c <= 8140 || (c < 8336
                ? (c < 8305
                  ? c == 8188
                  : (c <= 8305 || c == 8319))
                : (c <= 8348 || (c < 11388
                  ? (c >= 8501 && c <= 8504)
                  : (c <= 11389 || (c >= 11568 && c <= 11623)))))))
            : (c <= 11631 || (c < 11736
              ? (c < 11704
                ? (c < 11688
                  ? (c < 11680
                    ? (c >= 11648 && c <= 11670)
                    : c <= 11686)
                  : (c <= 11694 || (c >= 11696 && c <= 11702)))
                : (c <= 11710 || (c < 11720
                  ? (c >= 11712 && c <= 11718)
                  : (c <= 11726 || (c >= 11728 && c <= 11734)))))
              : (c <= 11742 || (c < 12347
                ? (c < 12293
                  ? c == 11823
                  : (c <= 12294 || (c >= 12337 && c <= 12341)))
                : (c <= 12348 || (c < 12445
                  ? (c >= 12353 && c <= 12438)
                  : (c <= 12447 || (c >= 12449 && c <= 12538)))))))))
          : (c <= 12543 || (c < 42994
            ? (c < 42512
              ? (c < 13312
                ? (c < 12704
                  ? (c < 12593
                    ? (c >= 12549 && c <= 12591)
                    : c <= 12686)
                  : (c <= 12735 || (c >= 12784 && c <= 12799)))
                : (c <= 19903 || (c < 42192
                  ? (c >= 19968 && c <= 42124)
                  : (c <= 42237 || (c >= 42240 && c <= 42508)))))
              : (c <= 42527 || (c < 42656
                ? (c < 42606
                  ? (c >= 42538 && c <= 42539)
                  : (c <= 42606 || (c >= 42623 && c <= 42653)))
                : (c <= 42725 || (c < 42864
                  ? (c >= 42775 && c <= 42783)
                  : (c <= 42888 || c == 42895))))))
            : (c <= 43009 || (c < 43261
              ? (c < 43072
                ? (c < 43015
                  ? (c >= 43011 && c <= 43013)
                  : (c <= 43018 || (c >= 43020 && c <= 43042)))
                : (c <= 43123 || (c < 43250
                  ? (c >= 43138 && c <= 43187)
                  : (c <= 43255 || c == 43259))))
              : (c <= 43262 || (c < 43396
                ? (c < 43312
                  ? (c >= 43274 && c <= 43301)
                  : (c <= 43334 || (c >= 43360 && c <= 43388)))
                : (c <= 43442 || (c < 43488
                  ? c == 43471
                  : (c <= 43492 || (c >= 43494 && c <= 43503)))))))))))))))
    : (c <= 43518 || (c < 70461
      ? (c < 67456
        ? (c < 64326
          ? (c < 43793
            ? (c < 43705
              ? (c < 43642
                ? (c < 43588
                  ? (c < 43584
                    ? (c >= 43520 && c <= 43560)
                    : c <= 43586)
                  : (c <= 43595 || (c >= 43616 && c <= 43638)))
                : (c <= 43642 || (c < 43697
                  ? (c >= 43646 && c <= 43695)
                  : (c <= 43697 || (c >= 43701 && c <= 43702)))))
              : (c <= 43709 || (c < 43744
                ? (c < 43714
                  ? c == 43712
                  : (c <= 43714 || (c >= 43739 && c <= 43741)))
                : (c <= 43754 || (c < 43777
                  ? (c >= 43762 && c <= 43764)
                  : (c <= 43782 || (c >= 43785 && c <= 43790)))))))
            : (c <= 43798 || (c < 64112
              ? (c < 44032
                ? (c < 43868
                  ? (c < 43816
                    ? (c >= 43808 && c <= 43814)
                    : c <= 43822)
                  : (c <= 43881 || (c >= 43968 && c <= 44002)))
                : (c <= 55203 || (c < 55243
                  ? (c >= 55216 && c <= 55238)
                  : (c <= 55291 || (c >= 63744 && c <= 64109)))))
              : (c <= 64217 || (c < 64312
                ? (c < 64287
                  ? c == 64285
                  : (c <= 64296 || (c >= 64298 && c <= 64310)))
                : (c <= 64316 || (c < 64320
                  ? c == 64318
                  : (c <= 64321 || (c >= 64323 && c <= 64324)))))))))
          : (c <= 64433 || (c < 65616
            ? (c < 65482
              ? (c < 65136
                ? (c < 64914
                  ? (c < 64848
                    ? (c >= 64467 && c <= 64829)
                    : c <= 64911)
                  : (c <= 64967 || (c >= 65008 && c <= 65019)))
                : (c <= 65140 || (c < 65382
                  ? (c >= 65142 && c <= 65276)
                  : (c <= 65470 || (c >= 65474 && c <= 65479)))))
              : (c <= 65487 || (c < 65549
                ? (c < 65498
                  ? (c >= 65490 && c <= 65495)
                  : (c <= 65500 || (c >= 65536 && c <= 65547)))
                : (c <= 65574 || (c < 65596
                  ? (c >= 65576 && c <= 65594)
                  : (c <= 65597 || (c >= 65599 && c <= 65613)))))))
            : (c <= 65629 || (c < 66464
              ? (c < 66349
                ? (c < 66208
                  ? (c < 66176
                    ? (c >= 65664 && c <= 65786)
                    : c <= 66204)
                  : (c <= 66256 || (c >= 66304 && c <= 66335)))
                : (c <= 66368 || (c < 66384
                  ? (c >= 66370 && c <= 66377)
                  : (c <= 66421 || (c >= 66432 && c <= 66461)))))
              : (c <= 66499 || (c < 66864
                ? (c < 66640
                  ? (c >= 66504 && c <= 66511)
                  : (c <= 66717 || (c >= 66816 && c <= 66855)))
                : (c <= 66915 || (c < 67392
                  ? (c >= 67072 && c <= 67382)
                  : (c <= 67413 || (c >= 67424 && c <= 67431)))))))))))
        : (c <= 67461 || (c < 69415
          ? (c < 68096
            ? (c < 67680
              ? (c < 67594
                ? (c < 67584
                  ? (c < 67506
                    ? (c >= 67463 && c <= 67504)
                    : c <= 67514)
                  : (c <= 67589 || c == 67592))
                : (c <= 67637 || (c < 67644
                  ? (c >= 67639 && c <= 67640)
                  : (c <= 67644 || (c >= 67647 && c <= 67669)))))
              : (c <= 67702 || (c < 67840
                ? (c < 67808
                  ? (c >= 67712 && c <= 67742)
                  : (c <= 67826 || (c >= 67828 && c <= 67829)))
                : (c <= 67861 || (c < 67968
                  ? (c >= 67872 && c <= 67897)
                  : (c <= 68023 || (c >= 68030 && c <= 68031)))))))
            : (c <= 68096 || (c < 68416
              ? (c < 68224
                ? (c < 68121
                  ? (c < 68117
                    ? (c >= 68112 && c <= 68115)
                    : c <= 68119)
                  : (c <= 68149 || (c >= 68192 && c <= 68220)))
                : (c <= 68252 || (c < 68297
                  ? (c >= 68288 && c <= 68295)
                  : (c <= 68324 || (c >= 68352 && c <= 68405)))))
              : (c <= 68437 || (c < 68864
                ? (c < 68480
                  ? (c >= 68448 && c <= 68466)
                  : (c <= 68497 || (c >= 68608 && c <= 68680)))
                : (c <= 68899 || (c < 69296
                  ? (c >= 69248 && c <= 69289)
                  : (c <= 69297 || (c >= 69376 && c <= 69404)))))))))
          : (c <= 69415 || (c < 70106
            ? (c < 69840
              ? (c < 69635
                ? (c < 69552
                  ? (c < 69488
                    ? (c >= 69424 && c <= 69445)
                    : c <= 69505)
                  : (c <= 69572 || (c >= 69600 && c <= 69622)))
                : (c <= 69687 || (c < 69749
                  ? (c >= 69745 && c <= 69746)
                  : (c <= 69749 || (c >= 69763 && c <= 69807)))))
              : (c <= 69864 || (c < 69968
                ? (c < 69956
                  ? (c >= 69891 && c <= 69926)
                  : (c <= 69956 || c == 69959))
                : (c <= 70002 || (c < 70019
                  ? c == 70006
                  : (c <= 70066 || (c >= 70081 && c <= 70084)))))))
            : (c <= 70106 || (c < 70303
              ? (c < 70272
                ? (c < 70144
                  ? c == 70108
                  : (c <= 70161 || (c >= 70163 && c <= 70187)))
                : (c <= 70278 || (c < 70282
                  ? c == 70280
                  : (c <= 70285 || (c >= 70287 && c <= 70301)))))
              : (c <= 70312 || (c < 70419
                ? (c < 70405
                  ? (c >= 70320 && c <= 70366)
                  : (c <= 70412 || (c >= 70415 && c <= 70416)))
                : (c <= 70440 || (c < 70450
                  ? (c >= 70442 && c <= 70448)
                  : (c <= 70451 || (c >= 70453 && c <= 70457)))))))))))))
      : (c <= 70461 || (c < 94179
        ? (c < 72349
          ? (c < 71680
            ? (c < 71040
              ? (c < 70751
                ? (c < 70656
                  ? (c < 70493
                    ? c == 70480
                    : c <= 70497)
                  : (c <= 70708 || (c >= 70727 && c <= 70730)))
                : (c <= 70753 || (c < 70852
                  ? (c >= 70784 && c <= 70831)
                  : (c <= 70853 || c == 70855))))
              : (c <= 71086 || (c < 71296
                ? (c < 71168
                  ? (c >= 71128 && c <= 71131)
                  : (c <= 71215 || c == 71236))
                : (c <= 71338 || (c < 71424
                  ? c == 71352
                  : (c <= 71450 || (c >= 71488 && c <= 71494)))))))
            : (c <= 71723 || (c < 72106
              ? (c < 71960
                ? (c < 71948
                  ? (c < 71945
                    ? (c >= 71935 && c <= 71942)
                    : c <= 71945)
                  : (c <= 71955 || (c >= 71957 && c <= 71958)))
                : (c <= 71983 || (c < 72001
                  ? c == 71999
                  : (c <= 72001 || (c >= 72096 && c <= 72103)))))
              : (c <= 72144 || (c < 72203
                ? (c < 72163
                  ? c == 72161
                  : (c <= 72163 || c == 72192))
                : (c <= 72242 || (c < 72272
                  ? c == 72250
                  : (c <= 72272 || (c >= 72284 && c <= 72329)))))))))
          : (c <= 72349 || (c < 74880
            ? (c < 73030
              ? (c < 72818
                ? (c < 72714
                  ? (c < 72704
                    ? (c >= 72368 && c <= 72440)
                    : c <= 72712)
                  : (c <= 72750 || c == 72768))
                : (c <= 72847 || (c < 72968
                  ? (c >= 72960 && c <= 72966)
                  : (c <= 72969 || (c >= 72971 && c <= 73008)))))
              : (c <= 73030 || (c < 73112
                ? (c < 73063
                  ? (c >= 73056 && c <= 73061)
                  : (c <= 73064 || (c >= 73066 && c <= 73097)))
                : (c <= 73112 || (c < 73648
                  ? (c >= 73440 && c <= 73458)
                  : (c <= 73648 || (c >= 73728 && c <= 74649)))))))
            : (c <= 75075 || (c < 92928
              ? (c < 92160
                ? (c < 77824
                  ? (c >= 77712 && c <= 77808)
                  : (c <= 78894 || (c >= 82944 && c <= 83526)))
                : (c <= 92728 || (c < 92784
                  ? (c >= 92736 && c <= 92766)
                  : (c <= 92862 || (c >= 92880 && c <= 92909)))))
              : (c <= 92975 || (c < 93952
                ? (c < 93027
                  ? (c >= 92992 && c <= 92995)
                  : (c <= 93047 || (c >= 93053 && c <= 93071)))
                : (c <= 94026 || (c < 94099
                  ? c == 94032
                  : (c <= 94111 || (c >= 94176 && c <= 94177)))))))))))
        : (c <= 94179 || (c < 126521
          ? (c < 123191
            ? (c < 110948
              ? (c < 110581
                ? (c < 101632
                  ? (c < 100352
                    ? (c >= 94208 && c <= 100343)
                    : c <= 101589)
                  : (c <= 101640 || (c >= 110576 && c <= 110579)))
                : (c <= 110587 || (c < 110592
                  ? (c >= 110589 && c <= 110590)
                  : (c <= 110882 || (c >= 110928 && c <= 110930)))))
              : (c <= 110951 || (c < 113792
                ? (c < 113664
                  ? (c >= 110960 && c <= 111355)
                  : (c <= 113770 || (c >= 113776 && c <= 113788)))
                : (c <= 113800 || (c < 122634
                  ? (c >= 113808 && c <= 113817)
                  : (c <= 122634 || (c >= 123136 && c <= 123180)))))))
            : (c <= 123197 || (c < 125259
              ? (c < 124904
                ? (c < 123584
                  ? (c < 123536
                    ? c == 123214
                    : c <= 123565)
                  : (c <= 123627 || (c >= 124896 && c <= 124902)))
                : (c <= 124907 || (c < 124912
                  ? (c >= 124909 && c <= 124910)
                  : (c <= 124926 || (c >= 124928 && c <= 125124)))))
              : (c <= 125259 || (c < 126500
                ? (c < 126469
                  ? (c >= 126464 && c <= 126467)
                  : (c <= 126495 || (c >= 126497 && c <= 126498)))
                : (c <= 126500 || (c < 126505
                  ? c == 126503
                  : (c <= 126514 || (c >= 126516 && c <= 126519)))))))))
          : (c <= 126521 || (c < 126572
            ? (c < 126551
              ? (c < 126539
                ? (c < 126535
                  ? (c < 126530
                    ? c == 126523
                    : c <= 126530)
                  : (c <= 126535 || c == 126537))
                : (c <= 126539 || (c < 126545
                  ? (c >= 126541 && c <= 126543)
                  : (c <= 126546 || c == 126548))))
              : (c <= 126551 || (c < 126559
                ? (c < 126555
                  ? c == 126553
                  : (c <= 126555 || c == 126557))
                : (c <= 126559 || (c < 126564
                  ? (c >= 126561 && c <= 126562)
                  : (c <= 126564 || (c >= 126567 && c <= 126570)))))))
            : (c <= 126578 || (c < 126635
              ? (c < 126592
                ? (c < 126585
                  ? (c >= 126580 && c <= 126583)
                  : (c <= 126588 || c == 126590))
                : (c <= 126601 || (c < 126625
                  ? (c >= 126603 && c <= 126619)
                  : (c <= 126627 || (c >= 126629 && c <= 126633)))))
              : (c <= 126651 || (c < 178208
                ? (c < 173824
                  ? (c >= 131072 && c <= 173791)
                  : (c <= 177976 || (c >= 177984 && c <= 178205)))
                : (c <= 183969 || (c < 194560
                  ? (c >= 183984 && c <= 191456)
                  : (c <= 195101 || (c >= 196608 && c <= 201546)))))))))))))))));
}

static inline bool sym_short_inner_environment_body_character_set_3(int32_t c) {
  return (c < 43274
    ? (c < 4096
      ? (c < 2674
        ? (c < 1810
          ? (c < 904
            ? (c < 248
              ? (c < 170
                ? (c < 'A'
                  ? (c < '/'
                    ? c == '-'
                    : c <= '9')
                  : (c <= 'Z' || (c < 'a'
                    ? c == '_'
                    : c <= 'z')))
                : (c <= 170 || (c < 192
                  ? (c < 186
                    ? c == 181
                    : c <= 186)
                  : (c <= 214 || (c >= 216 && c <= 246)))))
              : (c <= 705 || (c < 880
                ? (c < 748
                  ? (c < 736
                    ? (c >= 710 && c <= 721)
                    : c <= 740)
                  : (c <= 748 || c == 750))
                : (c <= 884 || (c < 895
                  ? (c < 890
                    ? (c >= 886 && c <= 887)
                    : c <= 893)
                  : (c <= 895 || c == 902))))))
            : (c <= 906 || (c < 1519
              ? (c < 1162
                ? (c < 931
                  ? (c < 910
                    ? c == 908
                    : c <= 929)
                  : (c <= 1013 || (c >= 1015 && c <= 1153)))
                : (c <= 1327 || (c < 1376
                  ? (c < 1369
                    ? (c >= 1329 && c <= 1366)
                    : c <= 1369)
                  : (c <= 1416 || (c >= 1488 && c <= 1514)))))
              : (c <= 1522 || (c < 1765
                ? (c < 1649
                  ? (c < 1646
                    ? (c >= 1568 && c <= 1610)
                    : c <= 1647)
                  : (c <= 1747 || c == 1749))
                : (c <= 1766 || (c < 1791
                  ? (c < 1786
                    ? (c >= 1774 && c <= 1775)
                    : c <= 1788)
                  : (c <= 1791 || c == 1808))))))))
          : (c <= 1839 || (c < 2447
            ? (c < 2144
              ? (c < 2048
                ? (c < 1994
                  ? (c < 1969
                    ? (c >= 1869 && c <= 1957)
                    : c <= 1969)
                  : (c <= 2026 || (c < 2042
                    ? (c >= 2036 && c <= 2037)
                    : c <= 2042)))
                : (c <= 2069 || (c < 2088
                  ? (c < 2084
                    ? c == 2074
                    : c <= 2084)
                  : (c <= 2088 || (c >= 2112 && c <= 2136)))))
              : (c <= 2154 || (c < 2365
                ? (c < 2208
                  ? (c < 2185
                    ? (c >= 2160 && c <= 2183)
                    : c <= 2190)
                  : (c <= 2249 || (c >= 2308 && c <= 2361)))
                : (c <= 2365 || (c < 2417
                  ? (c < 2392
                    ? c == 2384
                    : c <= 2401)
                  : (c <= 2432 || (c >= 2437 && c <= 2444)))))))
            : (c <= 2448 || (c < 2556
              ? (c < 2493
                ? (c < 2482
                  ? (c < 2474
                    ? (c >= 2451 && c <= 2472)
                    : c <= 2480)
                  : (c <= 2482 || (c >= 2486 && c <= 2489)))
                : (c <= 2493 || (c < 2527
                  ? (c < 2524
                    ? c == 2510
                    : c <= 2525)
                  : (c <= 2529 || (c >= 2544 && c <= 2545)))))
              : (c <= 2556 || (c < 2610
                ? (c < 2579
                  ? (c < 2575
                    ? (c >= 2565 && c <= 2570)
                    : c <= 2576)
                  : (c <= 2600 || (c >= 2602 && c <= 2608)))
                : (c <= 2611 || (c < 2649
                  ? (c < 2616
                    ? (c >= 2613 && c <= 2614)
                    : c <= 2617)
                  : (c <= 2652 || c == 2654))))))))))
        : (c <= 2676 || (c < 3205
          ? (c < 2947
            ? (c < 2821
              ? (c < 2741
                ? (c < 2707
                  ? (c < 2703
                    ? (c >= 2693 && c <= 2701)
                    : c <= 2705)
                  : (c <= 2728 || (c < 2738
                    ? (c >= 2730 && c <= 2736)
                    : c <= 2739)))
                : (c <= 2745 || (c < 2784
                  ? (c < 2768
                    ? c == 2749
                    : c <= 2768)
                  : (c <= 2785 || c == 2809))))
              : (c <= 2828 || (c < 2869
                ? (c < 2858
                  ? (c < 2835
                    ? (c >= 2831 && c <= 2832)
                    : c <= 2856)
                  : (c <= 2864 || (c >= 2866 && c <= 2867)))
                : (c <= 2873 || (c < 2911
                  ? (c < 2908
                    ? c == 2877
                    : c <= 2909)
                  : (c <= 2913 || c == 2929))))))
            : (c <= 2947 || (c < 3024
              ? (c < 2972
                ? (c < 2962
                  ? (c < 2958
                    ? (c >= 2949 && c <= 2954)
                    : c <= 2960)
                  : (c <= 2965 || (c >= 2969 && c <= 2970)))
                : (c <= 2972 || (c < 2984
                  ? (c < 2979
                    ? (c >= 2974 && c <= 2975)
                    : c <= 2980)
                  : (c <= 2986 || (c >= 2990 && c <= 3001)))))
              : (c <= 3024 || (c < 3133
                ? (c < 3090
                  ? (c < 3086
                    ? (c >= 3077 && c <= 3084)
                    : c <= 3088)
                  : (c <= 3112 || (c >= 3114 && c <= 3129)))
                : (c <= 3133 || (c < 3168
                  ? (c < 3165
                    ? (c >= 3160 && c <= 3162)
                    : c <= 3165)
                  : (c <= 3169 || c == 3200))))))))
          : (c <= 3212 || (c < 3517
            ? (c < 3342
              ? (c < 3261
                ? (c < 3242
                  ? (c < 3218
                    ? (c >= 3214 && c <= 3216)
                    : c <= 3240)
                  : (c <= 3251 || (c >= 3253 && c <= 3257)))
                : (c <= 3261 || (c < 3313
                  ? (c < 3296
                    ? (c >= 3293 && c <= 3294)
                    : c <= 3297)
                  : (c <= 3314 || (c >= 3332 && c <= 3340)))))
              : (c <= 3344 || (c < 3423
                ? (c < 3406
                  ? (c < 3389
                    ? (c >= 3346 && c <= 3386)
                    : c <= 3389)
                  : (c <= 3406 || (c >= 3412 && c <= 3414)))
                : (c <= 3425 || (c < 3482
                  ? (c < 3461
                    ? (c >= 3450 && c <= 3455)
                    : c <= 3478)
                  : (c <= 3505 || (c >= 3507 && c <= 3515)))))))
            : (c <= 3517 || (c < 3751
              ? (c < 3713
                ? (c < 3634
                  ? (c < 3585
                    ? (c >= 3520 && c <= 3526)
                    : c <= 3632)
                  : (c <= 3635 || (c >= 3648 && c <= 3654)))
                : (c <= 3714 || (c < 3724
                  ? (c < 3718
                    ? c == 3716
                    : c <= 3722)
                  : (c <= 3747 || c == 3749))))
              : (c <= 3760 || (c < 3804
                ? (c < 3776
                  ? (c < 3773
                    ? (c >= 3762 && c <= 3763)
                    : c <= 3773)
                  : (c <= 3780 || c == 3782))
                : (c <= 3807 || (c < 3913
                  ? (c < 3904
                    ? c == 3840
                    : c <= 3911)
                  : (c <= 3948 || (c >= 3976 && c <= 3980)))))))))))))
      : (c <= 4138 || (c < 8031
        ? (c < 5998
          ? (c < 4786
            ? (c < 4301
              ? (c < 4206
                ? (c < 4186
                  ? (c < 4176
                    ? c == 4159
                    : c <= 4181)
                  : (c <= 4189 || (c < 4197
                    ? c == 4193
                    : c <= 4198)))
                : (c <= 4208 || (c < 4256
                  ? (c < 4238
                    ? (c >= 4213 && c <= 4225)
                    : c <= 4238)
                  : (c <= 4293 || c == 4295))))
              : (c <= 4301 || (c < 4696
                ? (c < 4682
                  ? (c < 4348
                    ? (c >= 4304 && c <= 4346)
                    : c <= 4680)
                  : (c <= 4685 || (c >= 4688 && c <= 4694)))
                : (c <= 4696 || (c < 4746
                  ? (c < 4704
                    ? (c >= 4698 && c <= 4701)
                    : c <= 4744)
                  : (c <= 4749 || (c >= 4752 && c <= 4784)))))))
            : (c <= 4789 || (c < 5112
              ? (c < 4824
                ? (c < 4802
                  ? (c < 4800
                    ? (c >= 4792 && c <= 4798)
                    : c <= 4800)
                  : (c <= 4805 || (c >= 4808 && c <= 4822)))
                : (c <= 4880 || (c < 4992
                  ? (c < 4888
                    ? (c >= 4882 && c <= 4885)
                    : c <= 4954)
                  : (c <= 5007 || (c >= 5024 && c <= 5109)))))
              : (c <= 5117 || (c < 5873
                ? (c < 5761
                  ? (c < 5743
                    ? (c >= 5121 && c <= 5740)
                    : c <= 5759)
                  : (c <= 5786 || (c >= 5792 && c <= 5866)))
                : (c <= 5880 || (c < 5952
                  ? (c < 5919
                    ? (c >= 5888 && c <= 5905)
                    : c <= 5937)
                  : (c <= 5969 || (c >= 5984 && c <= 5996)))))))))
          : (c <= 6000 || (c < 7098
            ? (c < 6512
              ? (c < 6279
                ? (c < 6108
                  ? (c < 6103
                    ? (c >= 6016 && c <= 6067)
                    : c <= 6103)
                  : (c <= 6108 || (c < 6272
                    ? (c >= 6176 && c <= 6264)
                    : c <= 6276)))
                : (c <= 6312 || (c < 6400
                  ? (c < 6320
                    ? c == 6314
                    : c <= 6389)
                  : (c <= 6430 || (c >= 6480 && c <= 6509)))))
              : (c <= 6516 || (c < 6823
                ? (c < 6656
                  ? (c < 6576
                    ? (c >= 6528 && c <= 6571)
                    : c <= 6601)
                  : (c <= 6678 || (c >= 6688 && c <= 6740)))
                : (c <= 6823 || (c < 7043
                  ? (c < 6981
                    ? (c >= 6917 && c <= 6963)
                    : c <= 6988)
                  : (c <= 7072 || (c >= 7086 && c <= 7087)))))))
            : (c <= 7141 || (c < 7418
              ? (c < 7312
                ? (c < 7258
                  ? (c < 7245
                    ? (c >= 7168 && c <= 7203)
                    : c <= 7247)
                  : (c <= 7293 || (c >= 7296 && c <= 7304)))
                : (c <= 7354 || (c < 7406
                  ? (c < 7401
                    ? (c >= 7357 && c <= 7359)
                    : c <= 7404)
                  : (c <= 7411 || (c >= 7413 && c <= 7414)))))
              : (c <= 7418 || (c < 8008
                ? (c < 7960
                  ? (c < 7680
                    ? (c >= 7424 && c <= 7615)
                    : c <= 7957)
                  : (c <= 7965 || (c >= 7968 && c <= 8005)))
                : (c <= 8013 || (c < 8027
                  ? (c < 8025
                    ? (c >= 8016 && c <= 8023)
                    : c <= 8025)
                  : (c <= 8027 || c == 8029))))))))))
        : (c <= 8061 || (c < 11712
          ? (c < 8488
            ? (c < 8305
              ? (c < 8144
                ? (c < 8126
                  ? (c < 8118
                    ? (c >= 8064 && c <= 8116)
                    : c <= 8124)
                  : (c <= 8126 || (c < 8134
                    ? (c >= 8130 && c <= 8132)
                    : c <= 8140)))
                : (c <= 8147 || (c < 8178
                  ? (c < 8160
                    ? (c >= 8150 && c <= 8155)
                    : c <= 8172)
                  : (c <= 8180 || (c >= 8182 && c <= 8188)))))
              : (c <= 8305 || (c < 8458
                ? (c < 8450
                  ? (c < 8336
                    ? c == 8319
                    : c <= 8348)
                  : (c <= 8450 || c == 8455))
                : (c <= 8467 || (c < 8484
                  ? (c < 8473
                    ? c == 8469
                    : c <= 8477)
                  : (c <= 8484 || c == 8486))))))
            : (c <= 8488 || (c < 11520
              ? (c < 8526
                ? (c < 8508
                  ? (c < 8495
                    ? (c >= 8490 && c <= 8493)
                    : c <= 8505)
                  : (c <= 8511 || (c >= 8517 && c <= 8521)))
                : (c <= 8526 || (c < 11499
                  ? (c < 11264
                    ? (c >= 8579 && c <= 8580)
                    : c <= 11492)
                  : (c <= 11502 || (c >= 11506 && c <= 11507)))))
              : (c <= 11557 || (c < 11648
                ? (c < 11568
                  ? (c < 11565
                    ? c == 11559
                    : c <= 11565)
                  : (c <= 11623 || c == 11631))
                : (c <= 11670 || (c < 11696
                  ? (c < 11688
                    ? (c >= 11680 && c <= 11686)
                    : c <= 11694)
                  : (c <= 11702 || (c >= 11704 && c <= 11710)))))))))
          : (c <= 11718 || (c < 42512
            ? (c < 12449
              ? (c < 12293
                ? (c < 11736
                  ? (c < 11728
                    ? (c >= 11720 && c <= 11726)
                    : c <= 11734)
                  : (c <= 11742 || c == 11823))
                : (c <= 12294 || (c < 12353
                  ? (c < 12347
                    ? (c >= 12337 && c <= 12341)
                    : c <= 12348)
                  : (c <= 12438 || (c >= 12445 && c <= 12447)))))
              : (c <= 12538 || (c < 12784
                ? (c < 12593
                  ? (c < 12549
                    ? (c >= 12540 && c <= 12543)
                    : c <= 12591)
                  : (c <= 12686 || (c >= 12704 && c <= 12735)))
                : (c <= 12799 || (c < 42192
                  ? (c < 19968
                    ? (c >= 13312 && c <= 19903)
                    : c <= 42124)
                  : (c <= 42237 || (c >= 42240 && c <= 42508)))))))
            : (c <= 42527 || (c < 42965
              ? (c < 42775
                ? (c < 42623
                  ? (c < 42560
                    ? (c >= 42538 && c <= 42539)
                    : c <= 42606)
                  : (c <= 42653 || (c >= 42656 && c <= 42725)))
                : (c <= 42783 || (c < 42960
                  ? (c < 42891
                    ? (c >= 42786 && c <= 42888)
                    : c <= 42954)
                  : (c <= 42961 || c == 42963))))
              : (c <= 42969 || (c < 43072
                ? (c < 43015
                  ? (c < 43011
                    ? (c >= 42994 && c <= 43009)
                    : c <= 43013)
                  : (c <= 43018 || (c >= 43020 && c <= 43042)))
                : (c <= 43123 || (c < 43259
                  ? (c < 43250
                    ? (c >= 43138 && c <= 43187)
                    : c <= 43255)
                  : (c <= 43259 || (c >= 43261 && c <= 43262)))))))))))))))
    : (c <= 43301 || (c < 70727
      ? (c < 66964
        ? (c < 64318
          ? (c < 43762
            ? (c < 43616
              ? (c < 43494
                ? (c < 43396
                  ? (c < 43360
                    ? (c >= 43312 && c <= 43334)
                    : c <= 43388)
                  : (c <= 43442 || (c < 43488
                    ? c == 43471
                    : c <= 43492)))
                : (c <= 43503 || (c < 43584
                  ? (c < 43520
                    ? (c >= 43514 && c <= 43518)
                    : c <= 43560)
                  : (c <= 43586 || (c >= 43588 && c <= 43595)))))
              : (c <= 43638 || (c < 43705
                ? (c < 43697
                  ? (c < 43646
                    ? c == 43642
                    : c <= 43695)
                  : (c <= 43697 || (c >= 43701 && c <= 43702)))
                : (c <= 43709 || (c < 43739
                  ? (c < 43714
                    ? c == 43712
                    : c <= 43714)
                  : (c <= 43741 || (c >= 43744 && c <= 43754)))))))
            : (c <= 43764 || (c < 55216
              ? (c < 43816
                ? (c < 43793
                  ? (c < 43785
                    ? (c >= 43777 && c <= 43782)
                    : c <= 43790)
                  : (c <= 43798 || (c >= 43808 && c <= 43814)))
                : (c <= 43822 || (c < 43888
                  ? (c < 43868
                    ? (c >= 43824 && c <= 43866)
                    : c <= 43881)
                  : (c <= 44002 || (c >= 44032 && c <= 55203)))))
              : (c <= 55238 || (c < 64275
                ? (c < 64112
                  ? (c < 63744
                    ? (c >= 55243 && c <= 55291)
                    : c <= 64109)
                  : (c <= 64217 || (c >= 64256 && c <= 64262)))
                : (c <= 64279 || (c < 64298
                  ? (c < 64287
                    ? c == 64285
                    : c <= 64296)
                  : (c <= 64310 || (c >= 64312 && c <= 64316)))))))))
          : (c <= 64318 || (c < 65599
            ? (c < 65345
              ? (c < 64914
                ? (c < 64326
                  ? (c < 64323
                    ? (c >= 64320 && c <= 64321)
                    : c <= 64324)
                  : (c <= 64433 || (c < 64848
                    ? (c >= 64467 && c <= 64829)
                    : c <= 64911)))
                : (c <= 64967 || (c < 65142
                  ? (c < 65136
                    ? (c >= 65008 && c <= 65019)
                    : c <= 65140)
                  : (c <= 65276 || (c >= 65313 && c <= 65338)))))
              : (c <= 65370 || (c < 65498
                ? (c < 65482
                  ? (c < 65474
                    ? (c >= 65382 && c <= 65470)
                    : c <= 65479)
                  : (c <= 65487 || (c >= 65490 && c <= 65495)))
                : (c <= 65500 || (c < 65576
                  ? (c < 65549
                    ? (c >= 65536 && c <= 65547)
                    : c <= 65574)
                  : (c <= 65594 || (c >= 65596 && c <= 65597)))))))
            : (c <= 65613 || (c < 66464
              ? (c < 66304
                ? (c < 66176
                  ? (c < 65664
                    ? (c >= 65616 && c <= 65629)
                    : c <= 65786)
                  : (c <= 66204 || (c >= 66208 && c <= 66256)))
                : (c <= 66335 || (c < 66384
                  ? (c < 66370
                    ? (c >= 66349 && c <= 66368)
                    : c <= 66377)
                  : (c <= 66421 || (c >= 66432 && c <= 66461)))))
              : (c <= 66499 || (c < 66816
                ? (c < 66736
                  ? (c < 66560
                    ? (c >= 66504 && c <= 66511)
                    : c <= 66717)
                  : (c <= 66771 || (c >= 66776 && c <= 66811)))
                : (c <= 66855 || (c < 66940
                  ? (c < 66928
                    ? (c >= 66864 && c <= 66915)
                    : c <= 66938)
                  : (c <= 66954 || (c >= 66956 && c <= 66962)))))))))))
        : (c <= 66965 || (c < 69248
          ? (c < 67840
            ? (c < 67584
              ? (c < 67392
                ? (c < 66995
                  ? (c < 66979
                    ? (c >= 66967 && c <= 66977)
                    : c <= 66993)
                  : (c <= 67001 || (c < 67072
                    ? (c >= 67003 && c <= 67004)
                    : c <= 67382)))
                : (c <= 67413 || (c < 67463
                  ? (c < 67456
                    ? (c >= 67424 && c <= 67431)
                    : c <= 67461)
                  : (c <= 67504 || (c >= 67506 && c <= 67514)))))
              : (c <= 67589 || (c < 67647
                ? (c < 67639
                  ? (c < 67594
                    ? c == 67592
                    : c <= 67637)
                  : (c <= 67640 || c == 67644))
                : (c <= 67669 || (c < 67808
                  ? (c < 67712
                    ? (c >= 67680 && c <= 67702)
                    : c <= 67742)
                  : (c <= 67826 || (c >= 67828 && c <= 67829)))))))
            : (c <= 67861 || (c < 68288
              ? (c < 68112
                ? (c < 68030
                  ? (c < 67968
                    ? (c >= 67872 && c <= 67897)
                    : c <= 68023)
                  : (c <= 68031 || c == 68096))
                : (c <= 68115 || (c < 68192
                  ? (c < 68121
                    ? (c >= 68117 && c <= 68119)
                    : c <= 68149)
                  : (c <= 68220 || (c >= 68224 && c <= 68252)))))
              : (c <= 68295 || (c < 68480
                ? (c < 68416
                  ? (c < 68352
                    ? (c >= 68297 && c <= 68324)
                    : c <= 68405)
                  : (c <= 68437 || (c >= 68448 && c <= 68466)))
                : (c <= 68497 || (c < 68800
                  ? (c < 68736
                    ? (c >= 68608 && c <= 68680)
                    : c <= 68786)
                  : (c <= 68850 || (c >= 68864 && c <= 68899)))))))))
          : (c <= 69289 || (c < 70106
            ? (c < 69749
              ? (c < 69488
                ? (c < 69415
                  ? (c < 69376
                    ? (c >= 69296 && c <= 69297)
                    : c <= 69404)
                  : (c <= 69415 || (c >= 69424 && c <= 69445)))
                : (c <= 69505 || (c < 69635
                  ? (c < 69600
                    ? (c >= 69552 && c <= 69572)
                    : c <= 69622)
                  : (c <= 69687 || (c >= 69745 && c <= 69746)))))
              : (c <= 69749 || (c < 69959
                ? (c < 69891
                  ? (c < 69840
                    ? (c >= 69763 && c <= 69807)
                    : c <= 69864)
                  : (c <= 69926 || c == 69956))
                : (c <= 69959 || (c < 70019
                  ? (c < 70006
                    ? (c >= 69968 && c <= 70002)
                    : c <= 70006)
                  : (c <= 70066 || (c >= 70081 && c <= 70084)))))))
            : (c <= 70106 || (c < 70405
              ? (c < 70280
                ? (c < 70163
                  ? (c < 70144
                    ? c == 70108
                    : c <= 70161)
                  : (c <= 70187 || (c >= 70272 && c <= 70278)))
                : (c <= 70280 || (c < 70303
                  ? (c < 70287
                    ? (c >= 70282 && c <= 70285)
                    : c <= 70301)
                  : (c <= 70312 || (c >= 70320 && c <= 70366)))))
              : (c <= 70412 || (c < 70453
                ? (c < 70442
                  ? (c < 70419
                    ? (c >= 70415 && c <= 70416)
                    : c <= 70440)
                  : (c <= 70448 || (c >= 70450 && c <= 70451)))
                : (c <= 70457 || (c < 70493
                  ? (c < 70480
                    ? c == 70461
                    : c <= 70480)
                  : (c <= 70497 || (c >= 70656 && c <= 70708)))))))))))))
      : (c <= 70730 || (c < 119966
        ? (c < 73056
          ? (c < 72001
            ? (c < 71424
              ? (c < 71128
                ? (c < 70852
                  ? (c < 70784
                    ? (c >= 70751 && c <= 70753)
                    : c <= 70831)
                  : (c <= 70853 || (c < 71040
                    ? c == 70855
                    : c <= 71086)))
                : (c <= 71131 || (c < 71296
                  ? (c < 71236
                    ? (c >= 71168 && c <= 71215)
                    : c <= 71236)
                  : (c <= 71338 || c == 71352))))
              : (c <= 71450 || (c < 71945
                ? (c < 71840
                  ? (c < 71680
                    ? (c >= 71488 && c <= 71494)
                    : c <= 71723)
                  : (c <= 71903 || (c >= 71935 && c <= 71942)))
                : (c <= 71945 || (c < 71960
                  ? (c < 71957
                    ? (c >= 71948 && c <= 71955)
                    : c <= 71958)
                  : (c <= 71983 || c == 71999))))))
            : (c <= 72001 || (c < 72349
              ? (c < 72192
                ? (c < 72161
                  ? (c < 72106
                    ? (c >= 72096 && c <= 72103)
                    : c <= 72144)
                  : (c <= 72161 || c == 72163))
                : (c <= 72192 || (c < 72272
                  ? (c < 72250
                    ? (c >= 72203 && c <= 72242)
                    : c <= 72250)
                  : (c <= 72272 || (c >= 72284 && c <= 72329)))))
              : (c <= 72349 || (c < 72818
                ? (c < 72714
                  ? (c < 72704
                    ? (c >= 72368 && c <= 72440)
                    : c <= 72712)
                  : (c <= 72750 || c == 72768))
                : (c <= 72847 || (c < 72971
                  ? (c < 72968
                    ? (c >= 72960 && c <= 72966)
                    : c <= 72969)
                  : (c <= 73008 || c == 73030))))))))
          : (c <= 73061 || (c < 94032
            ? (c < 92160
              ? (c < 73728
                ? (c < 73112
                  ? (c < 73066
                    ? (c >= 73063 && c <= 73064)
                    : c <= 73097)
                  : (c <= 73112 || (c < 73648
                    ? (c >= 73440 && c <= 73458)
                    : c <= 73648)))
                : (c <= 74649 || (c < 77824
                  ? (c < 77712
                    ? (c >= 74880 && c <= 75075)
                    : c <= 77808)
                  : (c <= 78894 || (c >= 82944 && c <= 83526)))))
              : (c <= 92728 || (c < 92992
                ? (c < 92880
                  ? (c < 92784
                    ? (c >= 92736 && c <= 92766)
                    : c <= 92862)
                  : (c <= 92909 || (c >= 92928 && c <= 92975)))
                : (c <= 92995 || (c < 93760
                  ? (c < 93053
                    ? (c >= 93027 && c <= 93047)
                    : c <= 93071)
                  : (c <= 93823 || (c >= 93952 && c <= 94026)))))))
            : (c <= 94032 || (c < 110592
              ? (c < 100352
                ? (c < 94179
                  ? (c < 94176
                    ? (c >= 94099 && c <= 94111)
                    : c <= 94177)
                  : (c <= 94179 || (c >= 94208 && c <= 100343)))
                : (c <= 101589 || (c < 110581
                  ? (c < 110576
                    ? (c >= 101632 && c <= 101640)
                    : c <= 110579)
                  : (c <= 110587 || (c >= 110589 && c <= 110590)))))
              : (c <= 110882 || (c < 113776
                ? (c < 110960
                  ? (c < 110948
                    ? (c >= 110928 && c <= 110930)
                    : c <= 110951)
                  : (c <= 111355 || (c >= 113664 && c <= 113770)))
                : (c <= 113788 || (c < 119808
                  ? (c < 113808
                    ? (c >= 113792 && c <= 113800)
                    : c <= 113817)
                  : (c <= 119892 || (c >= 119894 && c <= 119964)))))))))))
        : (c <= 119967 || (c < 126464
          ? (c < 120598
            ? (c < 120094
              ? (c < 119997
                ? (c < 119977
                  ? (c < 119973
                    ? c == 119970
                    : c <= 119974)
                  : (c <= 119980 || (c < 119995
                    ? (c >= 119982 && c <= 119993)
                    : c <= 119995)))
                : (c <= 120003 || (c < 120077
                  ? (c < 120071
                    ? (c >= 120005 && c <= 120069)
                    : c <= 120074)
                  : (c <= 120084 || (c >= 120086 && c <= 120092)))))
              : (c <= 120121 || (c < 120146
                ? (c < 120134
                  ? (c < 120128
                    ? (c >= 120123 && c <= 120126)
                    : c <= 120132)
                  : (c <= 120134 || (c >= 120138 && c <= 120144)))
                : (c <= 120485 || (c < 120540
                  ? (c < 120514
                    ? (c >= 120488 && c <= 120512)
                    : c <= 120538)
                  : (c <= 120570 || (c >= 120572 && c <= 120596)))))))
            : (c <= 120628 || (c < 123214
              ? (c < 120746
                ? (c < 120688
                  ? (c < 120656
                    ? (c >= 120630 && c <= 120654)
                    : c <= 120686)
                  : (c <= 120712 || (c >= 120714 && c <= 120744)))
                : (c <= 120770 || (c < 123136
                  ? (c < 122624
                    ? (c >= 120772 && c <= 120779)
                    : c <= 122654)
                  : (c <= 123180 || (c >= 123191 && c <= 123197)))))
              : (c <= 123214 || (c < 124909
                ? (c < 124896
                  ? (c < 123584
                    ? (c >= 123536 && c <= 123565)
                    : c <= 123627)
                  : (c <= 124902 || (c >= 124904 && c <= 124907)))
                : (c <= 124910 || (c < 125184
                  ? (c < 124928
                    ? (c >= 124912 && c <= 124926)
                    : c <= 125124)
                  : (c <= 125251 || c == 125259))))))))
          : (c <= 126467 || (c < 126559
            ? (c < 126535
              ? (c < 126505
                ? (c < 126500
                  ? (c < 126497
                    ? (c >= 126469 && c <= 126495)
                    : c <= 126498)
                  : (c <= 126500 || c == 126503))
                : (c <= 126514 || (c < 126523
                  ? (c < 126521
                    ? (c >= 126516 && c <= 126519)
                    : c <= 126521)
                  : (c <= 126523 || c == 126530))))
              : (c <= 126535 || (c < 126548
                ? (c < 126541
                  ? (c < 126539
                    ? c == 126537
                    : c <= 126539)
                  : (c <= 126543 || (c >= 126545 && c <= 126546)))
                : (c <= 126548 || (c < 126555
                  ? (c < 126553
                    ? c == 126551
                    : c <= 126553)
                  : (c <= 126555 || c == 126557))))))
            : (c <= 126559 || (c < 126625
              ? (c < 126580
                ? (c < 126567
                  ? (c < 126564
                    ? (c >= 126561 && c <= 126562)
                    : c <= 126564)
                  : (c <= 126570 || (c >= 126572 && c <= 126578)))
                : (c <= 126583 || (c < 126592
                  ? (c < 126590
                    ? (c >= 126585 && c <= 126588)
                    : c <= 126590)
                  : (c <= 126601 || (c >= 126603 && c <= 126619)))))
              : (c <= 126627 || (c < 177984
                ? (c < 131072
                  ? (c < 126635
                    ? (c >= 126629 && c <= 126633)
                    : c <= 126651)
                  : (c <= 173791 || (c >= 173824 && c <= 177976)))
                : (c <= 178205 || (c < 194560
                  ? (c < 183984
                    ? (c >= 178208 && c <= 183969)
                    : c <= 191456)
                  : (c <= 195101 || (c >= 196608 && c <= 201546)))))))))))))))));
}

static inline bool sym_short_inner_environment_body_character_set_4(int32_t c) {
  return (c < 43360
    ? (c < 4186
      ? (c < 2707
        ? (c < 2036
          ? (c < 1015
            ? (c < 750
              ? (c < 216
                ? (c < 181
                  ? (c < 170
                    ? c == '/'
                    : c <= 170)
                  : (c <= 181 || (c < 192
                    ? c == 186
                    : c <= 214)))
                : (c <= 246 || (c < 736
                  ? (c < 710
                    ? (c >= 248 && c <= 705)
                    : c <= 721)
                  : (c <= 740 || c == 748))))
              : (c <= 750 || (c < 902
                ? (c < 890
                  ? (c < 886
                    ? (c >= 880 && c <= 884)
                    : c <= 887)
                  : (c <= 893 || c == 895))
                : (c <= 902 || (c < 910
                  ? (c < 908
                    ? (c >= 904 && c <= 906)
                    : c <= 908)
                  : (c <= 929 || (c >= 931 && c <= 1013)))))))
            : (c <= 1153 || (c < 1749
              ? (c < 1488
                ? (c < 1369
                  ? (c < 1329
                    ? (c >= 1162 && c <= 1327)
                    : c <= 1366)
                  : (c <= 1369 || (c >= 1376 && c <= 1416)))
                : (c <= 1514 || (c < 1646
                  ? (c < 1568
                    ? (c >= 1519 && c <= 1522)
                    : c <= 1610)
                  : (c <= 1647 || (c >= 1649 && c <= 1747)))))
              : (c <= 1749 || (c < 1808
                ? (c < 1786
                  ? (c < 1774
                    ? (c >= 1765 && c <= 1766)
                    : c <= 1775)
                  : (c <= 1788 || c == 1791))
                : (c <= 1808 || (c < 1969
                  ? (c < 1869
                    ? (c >= 1810 && c <= 1839)
                    : c <= 1957)
                  : (c <= 1969 || (c >= 1994 && c <= 2026)))))))))
          : (c <= 2037 || (c < 2482
            ? (c < 2208
              ? (c < 2088
                ? (c < 2074
                  ? (c < 2048
                    ? c == 2042
                    : c <= 2069)
                  : (c <= 2074 || c == 2084))
                : (c <= 2088 || (c < 2160
                  ? (c < 2144
                    ? (c >= 2112 && c <= 2136)
                    : c <= 2154)
                  : (c <= 2183 || (c >= 2185 && c <= 2190)))))
              : (c <= 2249 || (c < 2417
                ? (c < 2384
                  ? (c < 2365
                    ? (c >= 2308 && c <= 2361)
                    : c <= 2365)
                  : (c <= 2384 || (c >= 2392 && c <= 2401)))
                : (c <= 2432 || (c < 2451
                  ? (c < 2447
                    ? (c >= 2437 && c <= 2444)
                    : c <= 2448)
                  : (c <= 2472 || (c >= 2474 && c <= 2480)))))))
            : (c <= 2482 || (c < 2579
              ? (c < 2527
                ? (c < 2510
                  ? (c < 2493
                    ? (c >= 2486 && c <= 2489)
                    : c <= 2493)
                  : (c <= 2510 || (c >= 2524 && c <= 2525)))
                : (c <= 2529 || (c < 2565
                  ? (c < 2556
                    ? (c >= 2544 && c <= 2545)
                    : c <= 2556)
                  : (c <= 2570 || (c >= 2575 && c <= 2576)))))
              : (c <= 2600 || (c < 2649
                ? (c < 2613
                  ? (c < 2610
                    ? (c >= 2602 && c <= 2608)
                    : c <= 2611)
                  : (c <= 2614 || (c >= 2616 && c <= 2617)))
                : (c <= 2652 || (c < 2693
                  ? (c < 2674
                    ? c == 2654
                    : c <= 2676)
                  : (c <= 2701 || (c >= 2703 && c <= 2705)))))))))))
        : (c <= 2728 || (c < 3242
          ? (c < 2962
            ? (c < 2858
              ? (c < 2784
                ? (c < 2741
                  ? (c < 2738
                    ? (c >= 2730 && c <= 2736)
                    : c <= 2739)
                  : (c <= 2745 || (c < 2768
                    ? c == 2749
                    : c <= 2768)))
                : (c <= 2785 || (c < 2831
                  ? (c < 2821
                    ? c == 2809
                    : c <= 2828)
                  : (c <= 2832 || (c >= 2835 && c <= 2856)))))
              : (c <= 2864 || (c < 2911
                ? (c < 2877
                  ? (c < 2869
                    ? (c >= 2866 && c <= 2867)
                    : c <= 2873)
                  : (c <= 2877 || (c >= 2908 && c <= 2909)))
                : (c <= 2913 || (c < 2949
                  ? (c < 2947
                    ? c == 2929
                    : c <= 2947)
                  : (c <= 2954 || (c >= 2958 && c <= 2960)))))))
            : (c <= 2965 || (c < 3090
              ? (c < 2984
                ? (c < 2974
                  ? (c < 2972
                    ? (c >= 2969 && c <= 2970)
                    : c <= 2972)
                  : (c <= 2975 || (c >= 2979 && c <= 2980)))
                : (c <= 2986 || (c < 3077
                  ? (c < 3024
                    ? (c >= 2990 && c <= 3001)
                    : c <= 3024)
                  : (c <= 3084 || (c >= 3086 && c <= 3088)))))
              : (c <= 3112 || (c < 3168
                ? (c < 3160
                  ? (c < 3133
                    ? (c >= 3114 && c <= 3129)
                    : c <= 3133)
                  : (c <= 3162 || c == 3165))
                : (c <= 3169 || (c < 3214
                  ? (c < 3205
                    ? c == 3200
                    : c <= 3212)
                  : (c <= 3216 || (c >= 3218 && c <= 3240)))))))))
          : (c <= 3251 || (c < 3634
            ? (c < 3406
              ? (c < 3313
                ? (c < 3293
                  ? (c < 3261
                    ? (c >= 3253 && c <= 3257)
                    : c <= 3261)
                  : (c <= 3294 || (c >= 3296 && c <= 3297)))
                : (c <= 3314 || (c < 3346
                  ? (c < 3342
                    ? (c >= 3332 && c <= 3340)
                    : c <= 3344)
                  : (c <= 3386 || c == 3389))))
              : (c <= 3406 || (c < 3482
                ? (c < 3450
                  ? (c < 3423
                    ? (c >= 3412 && c <= 3414)
                    : c <= 3425)
                  : (c <= 3455 || (c >= 3461 && c <= 3478)))
                : (c <= 3505 || (c < 3520
                  ? (c < 3517
                    ? (c >= 3507 && c <= 3515)
                    : c <= 3517)
                  : (c <= 3526 || (c >= 3585 && c <= 3632)))))))
            : (c <= 3635 || (c < 3776
              ? (c < 3724
                ? (c < 3716
                  ? (c < 3713
                    ? (c >= 3648 && c <= 3654)
                    : c <= 3714)
                  : (c <= 3716 || (c >= 3718 && c <= 3722)))
                : (c <= 3747 || (c < 3762
                  ? (c < 3751
                    ? c == 3749
                    : c <= 3760)
                  : (c <= 3763 || c == 3773))))
              : (c <= 3780 || (c < 3913
                ? (c < 3840
                  ? (c < 3804
                    ? c == 3782
                    : c <= 3807)
                  : (c <= 3840 || (c >= 3904 && c <= 3911)))
                : (c <= 3948 || (c < 4159
                  ? (c < 4096
                    ? (c >= 3976 && c <= 3980)
                    : c <= 4138)
                  : (c <= 4159 || (c >= 4176 && c <= 4181)))))))))))))
      : (c <= 4189 || (c < 8118
        ? (c < 6108
          ? (c < 4802
            ? (c < 4682
              ? (c < 4256
                ? (c < 4206
                  ? (c < 4197
                    ? c == 4193
                    : c <= 4198)
                  : (c <= 4208 || (c < 4238
                    ? (c >= 4213 && c <= 4225)
                    : c <= 4238)))
                : (c <= 4293 || (c < 4304
                  ? (c < 4301
                    ? c == 4295
                    : c <= 4301)
                  : (c <= 4346 || (c >= 4348 && c <= 4680)))))
              : (c <= 4685 || (c < 4746
                ? (c < 4698
                  ? (c < 4696
                    ? (c >= 4688 && c <= 4694)
                    : c <= 4696)
                  : (c <= 4701 || (c >= 4704 && c <= 4744)))
                : (c <= 4749 || (c < 4792
                  ? (c < 4786
                    ? (c >= 4752 && c <= 4784)
                    : c <= 4789)
                  : (c <= 4798 || c == 4800))))))
            : (c <= 4805 || (c < 5761
              ? (c < 4992
                ? (c < 4882
                  ? (c < 4824
                    ? (c >= 4808 && c <= 4822)
                    : c <= 4880)
                  : (c <= 4885 || (c >= 4888 && c <= 4954)))
                : (c <= 5007 || (c < 5121
                  ? (c < 5112
                    ? (c >= 5024 && c <= 5109)
                    : c <= 5117)
                  : (c <= 5740 || (c >= 5743 && c <= 5759)))))
              : (c <= 5786 || (c < 5952
                ? (c < 5888
                  ? (c < 5873
                    ? (c >= 5792 && c <= 5866)
                    : c <= 5880)
                  : (c <= 5905 || (c >= 5919 && c <= 5937)))
                : (c <= 5969 || (c < 6016
                  ? (c < 5998
                    ? (c >= 5984 && c <= 5996)
                    : c <= 6000)
                  : (c <= 6067 || c == 6103))))))))
          : (c <= 6108 || (c < 7245
            ? (c < 6576
              ? (c < 6320
                ? (c < 6279
                  ? (c < 6272
                    ? (c >= 6176 && c <= 6264)
                    : c <= 6276)
                  : (c <= 6312 || c == 6314))
                : (c <= 6389 || (c < 6512
                  ? (c < 6480
                    ? (c >= 6400 && c <= 6430)
                    : c <= 6509)
                  : (c <= 6516 || (c >= 6528 && c <= 6571)))))
              : (c <= 6601 || (c < 6981
                ? (c < 6823
                  ? (c < 6688
                    ? (c >= 6656 && c <= 6678)
                    : c <= 6740)
                  : (c <= 6823 || (c >= 6917 && c <= 6963)))
                : (c <= 6988 || (c < 7098
                  ? (c < 7086
                    ? (c >= 7043 && c <= 7072)
                    : c <= 7087)
                  : (c <= 7141 || (c >= 7168 && c <= 7203)))))))
            : (c <= 7247 || (c < 7680
              ? (c < 7401
                ? (c < 7312
                  ? (c < 7296
                    ? (c >= 7258 && c <= 7293)
                    : c <= 7304)
                  : (c <= 7354 || (c >= 7357 && c <= 7359)))
                : (c <= 7404 || (c < 7418
                  ? (c < 7413
                    ? (c >= 7406 && c <= 7411)
                    : c <= 7414)
                  : (c <= 7418 || (c >= 7424 && c <= 7615)))))
              : (c <= 7957 || (c < 8025
                ? (c < 8008
                  ? (c < 7968
                    ? (c >= 7960 && c <= 7965)
                    : c <= 8005)
                  : (c <= 8013 || (c >= 8016 && c <= 8023)))
                : (c <= 8025 || (c < 8031
                  ? (c < 8029
                    ? c == 8027
                    : c <= 8029)
                  : (c <= 8061 || (c >= 8064 && c <= 8116)))))))))))
        : (c <= 8124 || (c < 11728
          ? (c < 8495
            ? (c < 8336
              ? (c < 8160
                ? (c < 8134
                  ? (c < 8130
                    ? c == 8126
                    : c <= 8132)
                  : (c <= 8140 || (c < 8150
                    ? (c >= 8144 && c <= 8147)
                    : c <= 8155)))
                : (c <= 8172 || (c < 8305
                  ? (c < 8182
                    ? (c >= 8178 && c <= 8180)
                    : c <= 8188)
                  : (c <= 8305 || c == 8319))))
              : (c <= 8348 || (c < 8473
                ? (c < 8458
                  ? (c < 8455
                    ? c == 8450
                    : c <= 8455)
                  : (c <= 8467 || c == 8469))
                : (c <= 8477 || (c < 8488
                  ? (c < 8486
                    ? c == 8484
                    : c <= 8486)
                  : (c <= 8488 || (c >= 8490 && c <= 8493)))))))
            : (c <= 8505 || (c < 11565
              ? (c < 11264
                ? (c < 8526
                  ? (c < 8517
                    ? (c >= 8508 && c <= 8511)
                    : c <= 8521)
                  : (c <= 8526 || (c >= 8579 && c <= 8580)))
                : (c <= 11492 || (c < 11520
                  ? (c < 11506
                    ? (c >= 11499 && c <= 11502)
                    : c <= 11507)
                  : (c <= 11557 || c == 11559))))
              : (c <= 11565 || (c < 11688
                ? (c < 11648
                  ? (c < 11631
                    ? (c >= 11568 && c <= 11623)
                    : c <= 11631)
                  : (c <= 11670 || (c >= 11680 && c <= 11686)))
                : (c <= 11694 || (c < 11712
                  ? (c < 11704
                    ? (c >= 11696 && c <= 11702)
                    : c <= 11710)
                  : (c <= 11718 || (c >= 11720 && c <= 11726)))))))))
          : (c <= 11734 || (c < 42560
            ? (c < 12549
              ? (c < 12347
                ? (c < 12293
                  ? (c < 11823
                    ? (c >= 11736 && c <= 11742)
                    : c <= 11823)
                  : (c <= 12294 || (c >= 12337 && c <= 12341)))
                : (c <= 12348 || (c < 12449
                  ? (c < 12445
                    ? (c >= 12353 && c <= 12438)
                    : c <= 12447)
                  : (c <= 12538 || (c >= 12540 && c <= 12543)))))
              : (c <= 12591 || (c < 19968
                ? (c < 12784
                  ? (c < 12704
                    ? (c >= 12593 && c <= 12686)
                    : c <= 12735)
                  : (c <= 12799 || (c >= 13312 && c <= 19903)))
                : (c <= 42124 || (c < 42512
                  ? (c < 42240
                    ? (c >= 42192 && c <= 42237)
                    : c <= 42508)
                  : (c <= 42527 || (c >= 42538 && c <= 42539)))))))
            : (c <= 42606 || (c < 43011
              ? (c < 42891
                ? (c < 42775
                  ? (c < 42656
                    ? (c >= 42623 && c <= 42653)
                    : c <= 42725)
                  : (c <= 42783 || (c >= 42786 && c <= 42888)))
                : (c <= 42954 || (c < 42965
                  ? (c < 42963
                    ? (c >= 42960 && c <= 42961)
                    : c <= 42963)
                  : (c <= 42969 || (c >= 42994 && c <= 43009)))))
              : (c <= 43013 || (c < 43250
                ? (c < 43072
                  ? (c < 43020
                    ? (c >= 43015 && c <= 43018)
                    : c <= 43042)
                  : (c <= 43123 || (c >= 43138 && c <= 43187)))
                : (c <= 43255 || (c < 43274
                  ? (c < 43261
                    ? c == 43259
                    : c <= 43262)
                  : (c <= 43301 || (c >= 43312 && c <= 43334)))))))))))))))
    : (c <= 43388 || (c < 70751
      ? (c < 66967
        ? (c < 64323
          ? (c < 43785
            ? (c < 43646
              ? (c < 43520
                ? (c < 43488
                  ? (c < 43471
                    ? (c >= 43396 && c <= 43442)
                    : c <= 43471)
                  : (c <= 43492 || (c < 43514
                    ? (c >= 43494 && c <= 43503)
                    : c <= 43518)))
                : (c <= 43560 || (c < 43616
                  ? (c < 43588
                    ? (c >= 43584 && c <= 43586)
                    : c <= 43595)
                  : (c <= 43638 || c == 43642))))
              : (c <= 43695 || (c < 43714
                ? (c < 43705
                  ? (c < 43701
                    ? c == 43697
                    : c <= 43702)
                  : (c <= 43709 || c == 43712))
                : (c <= 43714 || (c < 43762
                  ? (c < 43744
                    ? (c >= 43739 && c <= 43741)
                    : c <= 43754)
                  : (c <= 43764 || (c >= 43777 && c <= 43782)))))))
            : (c <= 43790 || (c < 63744
              ? (c < 43868
                ? (c < 43816
                  ? (c < 43808
                    ? (c >= 43793 && c <= 43798)
                    : c <= 43814)
                  : (c <= 43822 || (c >= 43824 && c <= 43866)))
                : (c <= 43881 || (c < 55216
                  ? (c < 44032
                    ? (c >= 43888 && c <= 44002)
                    : c <= 55203)
                  : (c <= 55238 || (c >= 55243 && c <= 55291)))))
              : (c <= 64109 || (c < 64287
                ? (c < 64275
                  ? (c < 64256
                    ? (c >= 64112 && c <= 64217)
                    : c <= 64262)
                  : (c <= 64279 || c == 64285))
                : (c <= 64296 || (c < 64318
                  ? (c < 64312
                    ? (c >= 64298 && c <= 64310)
                    : c <= 64316)
                  : (c <= 64318 || (c >= 64320 && c <= 64321)))))))))
          : (c <= 64324 || (c < 65616
            ? (c < 65382
              ? (c < 65008
                ? (c < 64848
                  ? (c < 64467
                    ? (c >= 64326 && c <= 64433)
                    : c <= 64829)
                  : (c <= 64911 || (c >= 64914 && c <= 64967)))
                : (c <= 65019 || (c < 65313
                  ? (c < 65142
                    ? (c >= 65136 && c <= 65140)
                    : c <= 65276)
                  : (c <= 65338 || (c >= 65345 && c <= 65370)))))
              : (c <= 65470 || (c < 65536
                ? (c < 65490
                  ? (c < 65482
                    ? (c >= 65474 && c <= 65479)
                    : c <= 65487)
                  : (c <= 65495 || (c >= 65498 && c <= 65500)))
                : (c <= 65547 || (c < 65596
                  ? (c < 65576
                    ? (c >= 65549 && c <= 65574)
                    : c <= 65594)
                  : (c <= 65597 || (c >= 65599 && c <= 65613)))))))
            : (c <= 65629 || (c < 66504
              ? (c < 66349
                ? (c < 66208
                  ? (c < 66176
                    ? (c >= 65664 && c <= 65786)
                    : c <= 66204)
                  : (c <= 66256 || (c >= 66304 && c <= 66335)))
                : (c <= 66368 || (c < 66432
                  ? (c < 66384
                    ? (c >= 66370 && c <= 66377)
                    : c <= 66421)
                  : (c <= 66461 || (c >= 66464 && c <= 66499)))))
              : (c <= 66511 || (c < 66864
                ? (c < 66776
                  ? (c < 66736
                    ? (c >= 66560 && c <= 66717)
                    : c <= 66771)
                  : (c <= 66811 || (c >= 66816 && c <= 66855)))
                : (c <= 66915 || (c < 66956
                  ? (c < 66940
                    ? (c >= 66928 && c <= 66938)
                    : c <= 66954)
                  : (c <= 66962 || (c >= 66964 && c <= 66965)))))))))))
        : (c <= 66977 || (c < 69296
          ? (c < 67872
            ? (c < 67592
              ? (c < 67424
                ? (c < 67003
                  ? (c < 66995
                    ? (c >= 66979 && c <= 66993)
                    : c <= 67001)
                  : (c <= 67004 || (c < 67392
                    ? (c >= 67072 && c <= 67382)
                    : c <= 67413)))
                : (c <= 67431 || (c < 67506
                  ? (c < 67463
                    ? (c >= 67456 && c <= 67461)
                    : c <= 67504)
                  : (c <= 67514 || (c >= 67584 && c <= 67589)))))
              : (c <= 67592 || (c < 67680
                ? (c < 67644
                  ? (c < 67639
                    ? (c >= 67594 && c <= 67637)
                    : c <= 67640)
                  : (c <= 67644 || (c >= 67647 && c <= 67669)))
                : (c <= 67702 || (c < 67828
                  ? (c < 67808
                    ? (c >= 67712 && c <= 67742)
                    : c <= 67826)
                  : (c <= 67829 || (c >= 67840 && c <= 67861)))))))
            : (c <= 67897 || (c < 68297
              ? (c < 68117
                ? (c < 68096
                  ? (c < 68030
                    ? (c >= 67968 && c <= 68023)
                    : c <= 68031)
                  : (c <= 68096 || (c >= 68112 && c <= 68115)))
                : (c <= 68119 || (c < 68224
                  ? (c < 68192
                    ? (c >= 68121 && c <= 68149)
                    : c <= 68220)
                  : (c <= 68252 || (c >= 68288 && c <= 68295)))))
              : (c <= 68324 || (c < 68608
                ? (c < 68448
                  ? (c < 68416
                    ? (c >= 68352 && c <= 68405)
                    : c <= 68437)
                  : (c <= 68466 || (c >= 68480 && c <= 68497)))
                : (c <= 68680 || (c < 68864
                  ? (c < 68800
                    ? (c >= 68736 && c <= 68786)
                    : c <= 68850)
                  : (c <= 68899 || (c >= 69248 && c <= 69289)))))))))
          : (c <= 69297 || (c < 70108
            ? (c < 69763
              ? (c < 69552
                ? (c < 69424
                  ? (c < 69415
                    ? (c >= 69376 && c <= 69404)
                    : c <= 69415)
                  : (c <= 69445 || (c >= 69488 && c <= 69505)))
                : (c <= 69572 || (c < 69745
                  ? (c < 69635
                    ? (c >= 69600 && c <= 69622)
                    : c <= 69687)
                  : (c <= 69746 || c == 69749))))
              : (c <= 69807 || (c < 69968
                ? (c < 69956
                  ? (c < 69891
                    ? (c >= 69840 && c <= 69864)
                    : c <= 69926)
                  : (c <= 69956 || c == 69959))
                : (c <= 70002 || (c < 70081
                  ? (c < 70019
                    ? c == 70006
                    : c <= 70066)
                  : (c <= 70084 || c == 70106))))))
            : (c <= 70108 || (c < 70415
              ? (c < 70282
                ? (c < 70272
                  ? (c < 70163
                    ? (c >= 70144 && c <= 70161)
                    : c <= 70187)
                  : (c <= 70278 || c == 70280))
                : (c <= 70285 || (c < 70320
                  ? (c < 70303
                    ? (c >= 70287 && c <= 70301)
                    : c <= 70312)
                  : (c <= 70366 || (c >= 70405 && c <= 70412)))))
              : (c <= 70416 || (c < 70461
                ? (c < 70450
                  ? (c < 70442
                    ? (c >= 70419 && c <= 70440)
                    : c <= 70448)
                  : (c <= 70451 || (c >= 70453 && c <= 70457)))
                : (c <= 70461 || (c < 70656
                  ? (c < 70493
                    ? c == 70480
                    : c <= 70497)
                  : (c <= 70708 || (c >= 70727 && c <= 70730)))))))))))))
      : (c <= 70753 || (c < 119966
        ? (c < 73063
          ? (c < 72096
            ? (c < 71488
              ? (c < 71168
                ? (c < 70855
                  ? (c < 70852
                    ? (c >= 70784 && c <= 70831)
                    : c <= 70853)
                  : (c <= 70855 || (c < 71128
                    ? (c >= 71040 && c <= 71086)
                    : c <= 71131)))
                : (c <= 71215 || (c < 71352
                  ? (c < 71296
                    ? c == 71236
                    : c <= 71338)
                  : (c <= 71352 || (c >= 71424 && c <= 71450)))))
              : (c <= 71494 || (c < 71948
                ? (c < 71935
                  ? (c < 71840
                    ? (c >= 71680 && c <= 71723)
                    : c <= 71903)
                  : (c <= 71942 || c == 71945))
                : (c <= 71955 || (c < 71999
                  ? (c < 71960
                    ? (c >= 71957 && c <= 71958)
                    : c <= 71983)
                  : (c <= 71999 || c == 72001))))))
            : (c <= 72103 || (c < 72368
              ? (c < 72203
                ? (c < 72163
                  ? (c < 72161
                    ? (c >= 72106 && c <= 72144)
                    : c <= 72161)
                  : (c <= 72163 || c == 72192))
                : (c <= 72242 || (c < 72284
                  ? (c < 72272
                    ? c == 72250
                    : c <= 72272)
                  : (c <= 72329 || c == 72349))))
              : (c <= 72440 || (c < 72960
                ? (c < 72768
                  ? (c < 72714
                    ? (c >= 72704 && c <= 72712)
                    : c <= 72750)
                  : (c <= 72768 || (c >= 72818 && c <= 72847)))
                : (c <= 72966 || (c < 73030
                  ? (c < 72971
                    ? (c >= 72968 && c <= 72969)
                    : c <= 73008)
                  : (c <= 73030 || (c >= 73056 && c <= 73061)))))))))
          : (c <= 73064 || (c < 94032
            ? (c < 92160
              ? (c < 73728
                ? (c < 73440
                  ? (c < 73112
                    ? (c >= 73066 && c <= 73097)
                    : c <= 73112)
                  : (c <= 73458 || c == 73648))
                : (c <= 74649 || (c < 77824
                  ? (c < 77712
                    ? (c >= 74880 && c <= 75075)
                    : c <= 77808)
                  : (c <= 78894 || (c >= 82944 && c <= 83526)))))
              : (c <= 92728 || (c < 92992
                ? (c < 92880
                  ? (c < 92784
                    ? (c >= 92736 && c <= 92766)
                    : c <= 92862)
                  : (c <= 92909 || (c >= 92928 && c <= 92975)))
                : (c <= 92995 || (c < 93760
                  ? (c < 93053
                    ? (c >= 93027 && c <= 93047)
                    : c <= 93071)
                  : (c <= 93823 || (c >= 93952 && c <= 94026)))))))
            : (c <= 94032 || (c < 110592
              ? (c < 100352
                ? (c < 94179
                  ? (c < 94176
                    ? (c >= 94099 && c <= 94111)
                    : c <= 94177)
                  : (c <= 94179 || (c >= 94208 && c <= 100343)))
                : (c <= 101589 || (c < 110581
                  ? (c < 110576
                    ? (c >= 101632 && c <= 101640)
                    : c <= 110579)
                  : (c <= 110587 || (c >= 110589 && c <= 110590)))))
              : (c <= 110882 || (c < 113776
                ? (c < 110960
                  ? (c < 110948
                    ? (c >= 110928 && c <= 110930)
                    : c <= 110951)
                  : (c <= 111355 || (c >= 113664 && c <= 113770)))
                : (c <= 113788 || (c < 119808
                  ? (c < 113808
                    ? (c >= 113792 && c <= 113800)
                    : c <= 113817)
                  : (c <= 119892 || (c >= 119894 && c <= 119964)))))))))))
        : (c <= 119967 || (c < 126464
          ? (c < 120598
            ? (c < 120094
              ? (c < 119997
                ? (c < 119977
                  ? (c < 119973
                    ? c == 119970
                    : c <= 119974)
                  : (c <= 119980 || (c < 119995
                    ? (c >= 119982 && c <= 119993)
                    : c <= 119995)))
                : (c <= 120003 || (c < 120077
                  ? (c < 120071
                    ? (c >= 120005 && c <= 120069)
                    : c <= 120074)
                  : (c <= 120084 || (c >= 120086 && c <= 120092)))))
              : (c <= 120121 || (c < 120146
                ? (c < 120134
                  ? (c < 120128
                    ? (c >= 120123 && c <= 120126)
                    : c <= 120132)
                  : (c <= 120134 || (c >= 120138 && c <= 120144)))
                : (c <= 120485 || (c < 120540
                  ? (c < 120514
                    ? (c >= 120488 && c <= 120512)
                    : c <= 120538)
                  : (c <= 120570 || (c >= 120572 && c <= 120596)))))))
            : (c <= 120628 || (c < 123214
              ? (c < 120746
                ? (c < 120688
                  ? (c < 120656
                    ? (c >= 120630 && c <= 120654)
                    : c <= 120686)
                  : (c <= 120712 || (c >= 120714 && c <= 120744)))
                : (c <= 120770 || (c < 123136
                  ? (c < 122624
                    ? (c >= 120772 && c <= 120779)
                    : c <= 122654)
                  : (c <= 123180 || (c >= 123191 && c <= 123197)))))
              : (c <= 123214 || (c < 124909
                ? (c < 124896
                  ? (c < 123584
                    ? (c >= 123536 && c <= 123565)
                    : c <= 123627)
                  : (c <= 124902 || (c >= 124904 && c <= 124907)))
                : (c <= 124910 || (c < 125184
                  ? (c < 124928
                    ? (c >= 124912 && c <= 124926)
                    : c <= 125124)
                  : (c <= 125251 || c == 125259))))))))
          : (c <= 126467 || (c < 126559
            ? (c < 126535
              ? (c < 126505
                ? (c < 126500
                  ? (c < 126497
                    ? (c >= 126469 && c <= 126495)
                    : c <= 126498)
                  : (c <= 126500 || c == 126503))
                : (c <= 126514 || (c < 126523
                  ? (c < 126521
                    ? (c >= 126516 && c <= 126519)
                    : c <= 126521)
                  : (c <= 126523 || c == 126530))))
              : (c <= 126535 || (c < 126548
                ? (c < 126541
                  ? (c < 126539
                    ? c == 126537
                    : c <= 126539)
                  : (c <= 126543 || (c >= 126545 && c <= 126546)))
                : (c <= 126548 || (c < 126555
                  ? (c < 126553
                    ? c == 126551
                    : c <= 126553)
                  : (c <= 126555 || c == 126557))))))
            : (c <= 126559 || (c < 126625
              ? (c < 126580
                ? (c < 126567
                  ? (c < 126564
                    ? (c >= 126561 && c <= 126562)
                    : c <= 126564)
                  : (c <= 126570 || (c >= 126572 && c <= 126578)))
                : (c <= 126583 || (c < 126592
                  ? (c < 126590
                    ? (c >= 126585 && c <= 126588)
                    : c <= 126590)
                  : (c <= 126601 || (c >= 126603 && c <= 126619)))))
              : (c <= 126627 || (c < 177984
                ? (c < 131072
                  ? (c < 126635
                    ? (c >= 126629 && c <= 126633)
                    : c <= 126651)
                  : (c <= 173791 || (c >= 173824 && c <= 177976)))
                : (c <= 178205 || (c < 194560
                  ? (c < 183984
                    ? (c >= 178208 && c <= 183969)
                    : c <= 191456)
                  : (c <= 195101 || (c >= 196608 && c <= 201546)))))))))))))))));
}

static inline bool sym_verbose_inner_environment_type_character_set_1(int32_t c) {
  return (c < 11500
    ? (c < 7681
      ? (c < 891
        ? (c < 457
          ? (c < 248
            ? (c < 181
              ? (c >= 'a' && c <= 'z')
              : (c <= 181 || (c >= 223 && c <= 246)))
            : (c <= 442 || (c < 454
              ? (c >= 445 && c <= 447)
              : c <= 454)))
          : (c <= 457 || (c < 661
            ? (c < 499
              ? (c >= 460 && c <= 496)
              : c <= 659)
            : (c <= 687 || (c < 887
              ? (c >= 881 && c <= 883)
              : c <= 887)))))
        : (c <= 893 || (c < 4349
          ? (c < 1163
            ? (c < 940
              ? c == 912
              : (c <= 1013 || (c >= 1016 && c <= 1153)))
            : (c <= 1327 || (c < 4304
              ? (c >= 1376 && c <= 1416)
              : c <= 4346)))
          : (c <= 4351 || (c < 7424
            ? (c < 7296
              ? (c >= 5112 && c <= 5117)
              : c <= 7304)
            : (c <= 7467 || (c < 7545
              ? (c >= 7531 && c <= 7543)
              : c <= 7578)))))))
      : (c <= 7957 || (c < 8150
        ? (c < 8112
          ? (c < 8064
            ? (c < 8016
              ? (c >= 7968 && c <= 8005)
              : (c <= 8023 || (c >= 8032 && c <= 8061)))
            : (c <= 8071 || (c < 8096
              ? (c >= 8080 && c <= 8087)
              : c <= 8103)))
          : (c <= 8116 || (c < 8130
            ? (c < 8126
              ? (c >= 8118 && c <= 8119)
              : c <= 8126)
            : (c <= 8132 || (c < 8144
              ? (c >= 8134 && c <= 8135)
              : c <= 8147)))))
        : (c <= 8151 || (c < 8508
          ? (c < 8458
            ? (c < 8178
              ? (c >= 8160 && c <= 8167)
              : (c <= 8180 || (c >= 8182 && c <= 8183)))
            : (c <= 8467 || (c < 8505
              ? (c >= 8495 && c <= 8500)
              : c <= 8505)))
          : (c <= 8509 || (c < 8580
            ? (c < 8526
              ? (c >= 8518 && c <= 8521)
              : c <= 8526)
            : (c <= 8580 || (c < 11393
              ? (c >= 11312 && c <= 11387)
              : c <= 11492)))))))))
    : (c <= 11502 || (c < 66995
      ? (c < 42965
        ? (c < 42787
          ? (c < 11565
            ? (c < 11520
              ? c == 11507
              : (c <= 11557 || c == 11559))
            : (c <= 11565 || (c < 42625
              ? (c >= 42561 && c <= 42605)
              : c <= 42651)))
          : (c <= 42863 || (c < 42897
            ? (c < 42892
              ? (c >= 42865 && c <= 42887)
              : c <= 42894)
            : (c <= 42954 || (c < 42963
              ? c == 42961
              : c <= 42963)))))
        : (c <= 42969 || (c < 64275
          ? (c < 43872
            ? (c < 43002
              ? c == 42998
              : (c <= 43002 || (c >= 43824 && c <= 43866)))
            : (c <= 43880 || (c < 64256
              ? (c >= 43888 && c <= 43967)
              : c <= 64262)))
          : (c <= 64279 || (c < 66776
            ? (c < 66600
              ? (c >= 65345 && c <= 65370)
              : c <= 66639)
            : (c <= 66811 || (c < 66979
              ? (c >= 66967 && c <= 66977)
              : c <= 66993)))))))
      : (c <= 67001 || (c < 120514
        ? (c < 119990
          ? (c < 93792
            ? (c < 68800
              ? (c >= 67003 && c <= 67004)
              : (c <= 68850 || (c >= 71872 && c <= 71903)))
            : (c <= 93823 || (c < 119894
              ? (c >= 119834 && c <= 119892)
              : c <= 119963)))
          : (c <= 119993 || (c < 120005
            ? (c < 119997
              ? c == 119995
              : c <= 120003)
            : (c <= 120067 || (c < 120146
              ? (c >= 120094 && c <= 120119)
              : c <= 120485)))))
        : (c <= 120538 || (c < 120714
          ? (c < 120630
            ? (c < 120572
              ? (c >= 120540 && c <= 120545)
              : (c <= 120596 || (c >= 120598 && c <= 120603)))
            : (c <= 120654 || (c < 120688
              ? (c >= 120656 && c <= 120661)
              : c <= 120712)))
          : (c <= 120719 || (c < 122624
            ? (c < 120772
              ? (c >= 120746 && c <= 120770)
              : c <= 120779)
            : (c <= 122633 || (c < 125218
              ? (c >= 122635 && c <= 122654)
              : c <= 125251)))))))))));
}

static inline bool sym_short_inner_environment_type_character_set_1(int32_t c) {
  return (c < 7783
    ? (c < 1005
      ? (c < 438
        ? (c < 333
          ? (c < 289
            ? (c < 269
              ? (c < 259
                ? (c < 223
                  ? (c < 181
                    ? (c >= 'a' && c <= 'z')
                    : c <= 181)
                  : (c <= 246 || (c < 257
                    ? (c >= 248 && c <= 255)
                    : c <= 257)))
                : (c <= 259 || (c < 265
                  ? (c < 263
                    ? c == 261
                    : c <= 263)
                  : (c <= 265 || c == 267))))
              : (c <= 269 || (c < 279
                ? (c < 275
                  ? (c < 273
                    ? c == 271
                    : c <= 273)
                  : (c <= 275 || c == 277))
                : (c <= 279 || (c < 285
                  ? (c < 283
                    ? c == 281
                    : c <= 283)
                  : (c <= 285 || c == 287))))))
            : (c <= 289 || (c < 311
              ? (c < 301
                ? (c < 295
                  ? (c < 293
                    ? c == 291
                    : c <= 293)
                  : (c <= 295 || (c < 299
                    ? c == 297
                    : c <= 299)))
                : (c <= 301 || (c < 307
                  ? (c < 305
                    ? c == 303
                    : c <= 305)
                  : (c <= 307 || c == 309))))
              : (c <= 312 || (c < 322
                ? (c < 318
                  ? (c < 316
                    ? c == 314
                    : c <= 316)
                  : (c <= 318 || c == 320))
                : (c <= 322 || (c < 328
                  ? (c < 326
                    ? c == 324
                    : c <= 326)
                  : (c <= 329 || c == 331))))))))
          : (c <= 333 || (c < 375
            ? (c < 355
              ? (c < 345
                ? (c < 339
                  ? (c < 337
                    ? c == 335
                    : c <= 337)
                  : (c <= 339 || (c < 343
                    ? c == 341
                    : c <= 343)))
                : (c <= 345 || (c < 351
                  ? (c < 349
                    ? c == 347
                    : c <= 349)
                  : (c <= 351 || c == 353))))
              : (c <= 355 || (c < 365
                ? (c < 361
                  ? (c < 359
                    ? c == 357
                    : c <= 359)
                  : (c <= 361 || c == 363))
                : (c <= 365 || (c < 371
                  ? (c < 369
                    ? c == 367
                    : c <= 369)
                  : (c <= 371 || c == 373))))))
            : (c <= 375 || (c < 409
              ? (c < 389
                ? (c < 382
                  ? (c < 380
                    ? c == 378
                    : c <= 380)
                  : (c <= 384 || c == 387))
                : (c <= 389 || (c < 402
                  ? (c < 396
                    ? c == 392
                    : c <= 397)
                  : (c <= 402 || c == 405))))
              : (c <= 411 || (c < 424
                ? (c < 419
                  ? (c < 417
                    ? c == 414
                    : c <= 417)
                  : (c <= 419 || c == 421))
                : (c <= 424 || (c < 432
                  ? (c < 429
                    ? (c >= 426 && c <= 427)
                    : c <= 429)
                  : (c <= 432 || c == 436))))))))))
        : (c <= 438 || (c < 537
          ? (c < 493
            ? (c < 472
              ? (c < 462
                ? (c < 454
                  ? (c < 445
                    ? (c >= 441 && c <= 442)
                    : c <= 447)
                  : (c <= 454 || (c < 460
                    ? c == 457
                    : c <= 460)))
                : (c <= 462 || (c < 468
                  ? (c < 466
                    ? c == 464
                    : c <= 466)
                  : (c <= 468 || c == 470))))
              : (c <= 472 || (c < 483
                ? (c < 479
                  ? (c < 476
                    ? c == 474
                    : c <= 477)
                  : (c <= 479 || c == 481))
                : (c <= 483 || (c < 489
                  ? (c < 487
                    ? c == 485
                    : c <= 487)
                  : (c <= 489 || c == 491))))))
            : (c <= 493 || (c < 517
              ? (c < 507
                ? (c < 501
                  ? (c < 499
                    ? (c >= 495 && c <= 496)
                    : c <= 499)
                  : (c <= 501 || c == 505))
                : (c <= 507 || (c < 513
                  ? (c < 511
                    ? c == 509
                    : c <= 511)
                  : (c <= 513 || c == 515))))
              : (c <= 517 || (c < 527
                ? (c < 523
                  ? (c < 521
                    ? c == 519
                    : c <= 521)
                  : (c <= 523 || c == 525))
                : (c <= 527 || (c < 533
                  ? (c < 531
                    ? c == 529
                    : c <= 531)
                  : (c <= 533 || c == 535))))))))
          : (c <= 537 || (c < 591
            ? (c < 559
              ? (c < 549
                ? (c < 543
                  ? (c < 541
                    ? c == 539
                    : c <= 541)
                  : (c <= 543 || (c < 547
                    ? c == 545
                    : c <= 547)))
                : (c <= 549 || (c < 555
                  ? (c < 553
                    ? c == 551
                    : c <= 553)
                  : (c <= 555 || c == 557))))
              : (c <= 559 || (c < 578
                ? (c < 572
                  ? (c < 563
                    ? c == 561
                    : c <= 569)
                  : (c <= 572 || (c >= 575 && c <= 576)))
                : (c <= 578 || (c < 587
                  ? (c < 585
                    ? c == 583
                    : c <= 585)
                  : (c <= 587 || c == 589))))))
            : (c <= 659 || (c < 985
              ? (c < 891
                ? (c < 883
                  ? (c < 881
                    ? (c >= 661 && c <= 687)
                    : c <= 881)
                  : (c <= 883 || c == 887))
                : (c <= 893 || (c < 976
                  ? (c < 940
                    ? c == 912
                    : c <= 974)
                  : (c <= 977 || (c >= 981 && c <= 983)))))
              : (c <= 985 || (c < 995
                ? (c < 991
                  ? (c < 989
                    ? c == 987
                    : c <= 989)
                  : (c <= 991 || c == 993))
                : (c <= 995 || (c < 1001
                  ? (c < 999
                    ? c == 997
                    : c <= 999)
                  : (c <= 1001 || c == 1003))))))))))))
      : (c <= 1005 || (c < 1283
        ? (c < 1199
          ? (c < 1151
            ? (c < 1131
              ? (c < 1121
                ? (c < 1016
                  ? (c < 1013
                    ? (c >= 1007 && c <= 1011)
                    : c <= 1013)
                  : (c <= 1016 || (c < 1072
                    ? (c >= 1019 && c <= 1020)
                    : c <= 1119)))
                : (c <= 1121 || (c < 1127
                  ? (c < 1125
                    ? c == 1123
                    : c <= 1125)
                  : (c <= 1127 || c == 1129))))
              : (c <= 1131 || (c < 1141
                ? (c < 1137
                  ? (c < 1135
                    ? c == 1133
                    : c <= 1135)
                  : (c <= 1137 || c == 1139))
                : (c <= 1141 || (c < 1147
                  ? (c < 1145
                    ? c == 1143
                    : c <= 1145)
                  : (c <= 1147 || c == 1149))))))
            : (c <= 1151 || (c < 1179
              ? (c < 1169
                ? (c < 1165
                  ? (c < 1163
                    ? c == 1153
                    : c <= 1163)
                  : (c <= 1165 || c == 1167))
                : (c <= 1169 || (c < 1175
                  ? (c < 1173
                    ? c == 1171
                    : c <= 1173)
                  : (c <= 1175 || c == 1177))))
              : (c <= 1179 || (c < 1189
                ? (c < 1185
                  ? (c < 1183
                    ? c == 1181
                    : c <= 1183)
                  : (c <= 1185 || c == 1187))
                : (c <= 1189 || (c < 1195
                  ? (c < 1193
                    ? c == 1191
                    : c <= 1193)
                  : (c <= 1195 || c == 1197))))))))
          : (c <= 1199 || (c < 1243
            ? (c < 1222
              ? (c < 1211
                ? (c < 1205
                  ? (c < 1203
                    ? c == 1201
                    : c <= 1203)
                  : (c <= 1205 || (c < 1209
                    ? c == 1207
                    : c <= 1209)))
                : (c <= 1211 || (c < 1218
                  ? (c < 1215
                    ? c == 1213
                    : c <= 1215)
                  : (c <= 1218 || c == 1220))))
              : (c <= 1222 || (c < 1233
                ? (c < 1228
                  ? (c < 1226
                    ? c == 1224
                    : c <= 1226)
                  : (c <= 1228 || (c >= 1230 && c <= 1231)))
                : (c <= 1233 || (c < 1239
                  ? (c < 1237
                    ? c == 1235
                    : c <= 1237)
                  : (c <= 1239 || c == 1241))))))
            : (c <= 1243 || (c < 1263
              ? (c < 1253
                ? (c < 1249
                  ? (c < 1247
                    ? c == 1245
                    : c <= 1247)
                  : (c <= 1249 || c == 1251))
                : (c <= 1253 || (c < 1259
                  ? (c < 1257
                    ? c == 1255
                    : c <= 1257)
                  : (c <= 1259 || c == 1261))))
              : (c <= 1263 || (c < 1273
                ? (c < 1269
                  ? (c < 1267
                    ? c == 1265
                    : c <= 1267)
                  : (c <= 1269 || c == 1271))
                : (c <= 1273 || (c < 1279
                  ? (c < 1277
                    ? c == 1275
                    : c <= 1277)
                  : (c <= 1279 || c == 1281))))))))))
        : (c <= 1283 || (c < 7701
          ? (c < 1325
            ? (c < 1305
              ? (c < 1295
                ? (c < 1289
                  ? (c < 1287
                    ? c == 1285
                    : c <= 1287)
                  : (c <= 1289 || (c < 1293
                    ? c == 1291
                    : c <= 1293)))
                : (c <= 1295 || (c < 1301
                  ? (c < 1299
                    ? c == 1297
                    : c <= 1299)
                  : (c <= 1301 || c == 1303))))
              : (c <= 1305 || (c < 1315
                ? (c < 1311
                  ? (c < 1309
                    ? c == 1307
                    : c <= 1309)
                  : (c <= 1311 || c == 1313))
                : (c <= 1315 || (c < 1321
                  ? (c < 1319
                    ? c == 1317
                    : c <= 1319)
                  : (c <= 1321 || c == 1323))))))
            : (c <= 1325 || (c < 7681
              ? (c < 5112
                ? (c < 4304
                  ? (c < 1376
                    ? c == 1327
                    : c <= 1416)
                  : (c <= 4346 || (c >= 4349 && c <= 4351)))
                : (c <= 5117 || (c < 7531
                  ? (c < 7424
                    ? (c >= 7296 && c <= 7304)
                    : c <= 7467)
                  : (c <= 7543 || (c >= 7545 && c <= 7578)))))
              : (c <= 7681 || (c < 7691
                ? (c < 7687
                  ? (c < 7685
                    ? c == 7683
                    : c <= 7685)
                  : (c <= 7687 || c == 7689))
                : (c <= 7691 || (c < 7697
                  ? (c < 7695
                    ? c == 7693
                    : c <= 7695)
                  : (c <= 7697 || c == 7699))))))))
          : (c <= 7701 || (c < 7743
            ? (c < 7723
              ? (c < 7713
                ? (c < 7707
                  ? (c < 7705
                    ? c == 7703
                    : c <= 7705)
                  : (c <= 7707 || (c < 7711
                    ? c == 7709
                    : c <= 7711)))
                : (c <= 7713 || (c < 7719
                  ? (c < 7717
                    ? c == 7715
                    : c <= 7717)
                  : (c <= 7719 || c == 7721))))
              : (c <= 7723 || (c < 7733
                ? (c < 7729
                  ? (c < 7727
                    ? c == 7725
                    : c <= 7727)
                  : (c <= 7729 || c == 7731))
                : (c <= 7733 || (c < 7739
                  ? (c < 7737
                    ? c == 7735
                    : c <= 7737)
                  : (c <= 7739 || c == 7741))))))
            : (c <= 7743 || (c < 7763
              ? (c < 7753
                ? (c < 7749
                  ? (c < 7747
                    ? c == 7745
                    : c <= 7747)
                  : (c <= 7749 || c == 7751))
                : (c <= 7753 || (c < 7759
                  ? (c < 7757
                    ? c == 7755
                    : c <= 7757)
                  : (c <= 7759 || c == 7761))))
              : (c <= 7763 || (c < 7773
                ? (c < 7769
                  ? (c < 7767
                    ? c == 7765
                    : c <= 7767)
                  : (c <= 7769 || c == 7771))
                : (c <= 7773 || (c < 7779
                  ? (c < 7777
                    ? c == 7775
                    : c <= 7777)
                  : (c <= 7779 || c == 7781))))))))))))))
    : (c <= 7783 || (c < 11520
      ? (c < 8112
        ? (c < 7875
          ? (c < 7825
            ? (c < 7805
              ? (c < 7795
                ? (c < 7789
                  ? (c < 7787
                    ? c == 7785
                    : c <= 7787)
                  : (c <= 7789 || (c < 7793
                    ? c == 7791
                    : c <= 7793)))
                : (c <= 7795 || (c < 7801
                  ? (c < 7799
                    ? c == 7797
                    : c <= 7799)
                  : (c <= 7801 || c == 7803))))
              : (c <= 7805 || (c < 7815
                ? (c < 7811
                  ? (c < 7809
                    ? c == 7807
                    : c <= 7809)
                  : (c <= 7811 || c == 7813))
                : (c <= 7815 || (c < 7821
                  ? (c < 7819
                    ? c == 7817
                    : c <= 7819)
                  : (c <= 7821 || c == 7823))))))
            : (c <= 7825 || (c < 7855
              ? (c < 7845
                ? (c < 7839
                  ? (c < 7829
                    ? c == 7827
                    : c <= 7837)
                  : (c <= 7839 || (c < 7843
                    ? c == 7841
                    : c <= 7843)))
                : (c <= 7845 || (c < 7851
                  ? (c < 7849
                    ? c == 7847
                    : c <= 7849)
                  : (c <= 7851 || c == 7853))))
              : (c <= 7855 || (c < 7865
                ? (c < 7861
                  ? (c < 7859
                    ? c == 7857
                    : c <= 7859)
                  : (c <= 7861 || c == 7863))
                : (c <= 7865 || (c < 7871
                  ? (c < 7869
                    ? c == 7867
                    : c <= 7869)
                  : (c <= 7871 || c == 7873))))))))
          : (c <= 7875 || (c < 7917
            ? (c < 7897
              ? (c < 7887
                ? (c < 7881
                  ? (c < 7879
                    ? c == 7877
                    : c <= 7879)
                  : (c <= 7881 || (c < 7885
                    ? c == 7883
                    : c <= 7885)))
                : (c <= 7887 || (c < 7893
                  ? (c < 7891
                    ? c == 7889
                    : c <= 7891)
                  : (c <= 7893 || c == 7895))))
              : (c <= 7897 || (c < 7907
                ? (c < 7903
                  ? (c < 7901
                    ? c == 7899
                    : c <= 7901)
                  : (c <= 7903 || c == 7905))
                : (c <= 7907 || (c < 7913
                  ? (c < 7911
                    ? c == 7909
                    : c <= 7911)
                  : (c <= 7913 || c == 7915))))))
            : (c <= 7917 || (c < 7952
              ? (c < 7927
                ? (c < 7923
                  ? (c < 7921
                    ? c == 7919
                    : c <= 7921)
                  : (c <= 7923 || c == 7925))
                : (c <= 7927 || (c < 7933
                  ? (c < 7931
                    ? c == 7929
                    : c <= 7931)
                  : (c <= 7933 || (c >= 7935 && c <= 7943)))))
              : (c <= 7957 || (c < 8032
                ? (c < 8000
                  ? (c < 7984
                    ? (c >= 7968 && c <= 7975)
                    : c <= 7991)
                  : (c <= 8005 || (c >= 8016 && c <= 8023)))
                : (c <= 8039 || (c < 8080
                  ? (c < 8064
                    ? (c >= 8048 && c <= 8061)
                    : c <= 8071)
                  : (c <= 8087 || (c >= 8096 && c <= 8103)))))))))))
        : (c <= 8116 || (c < 11417
          ? (c < 11361
            ? (c < 8462
              ? (c < 8150
                ? (c < 8130
                  ? (c < 8126
                    ? (c >= 8118 && c <= 8119)
                    : c <= 8126)
                  : (c <= 8132 || (c < 8144
                    ? (c >= 8134 && c <= 8135)
                    : c <= 8147)))
                : (c <= 8151 || (c < 8182
                  ? (c < 8178
                    ? (c >= 8160 && c <= 8167)
                    : c <= 8180)
                  : (c <= 8183 || c == 8458))))
              : (c <= 8463 || (c < 8508
                ? (c < 8500
                  ? (c < 8495
                    ? c == 8467
                    : c <= 8495)
                  : (c <= 8500 || c == 8505))
                : (c <= 8509 || (c < 8580
                  ? (c < 8526
                    ? (c >= 8518 && c <= 8521)
                    : c <= 8526)
                  : (c <= 8580 || (c >= 11312 && c <= 11359)))))))
            : (c <= 11361 || (c < 11397
              ? (c < 11377
                ? (c < 11370
                  ? (c < 11368
                    ? (c >= 11365 && c <= 11366)
                    : c <= 11368)
                  : (c <= 11370 || c == 11372))
                : (c <= 11377 || (c < 11393
                  ? (c < 11382
                    ? (c >= 11379 && c <= 11380)
                    : c <= 11387)
                  : (c <= 11393 || c == 11395))))
              : (c <= 11397 || (c < 11407
                ? (c < 11403
                  ? (c < 11401
                    ? c == 11399
                    : c <= 11401)
                  : (c <= 11403 || c == 11405))
                : (c <= 11407 || (c < 11413
                  ? (c < 11411
                    ? c == 11409
                    : c <= 11411)
                  : (c <= 11413 || c == 11415))))))))
          : (c <= 11417 || (c < 11459
            ? (c < 11439
              ? (c < 11429
                ? (c < 11423
                  ? (c < 11421
                    ? c == 11419
                    : c <= 11421)
                  : (c <= 11423 || (c < 11427
                    ? c == 11425
                    : c <= 11427)))
                : (c <= 11429 || (c < 11435
                  ? (c < 11433
                    ? c == 11431
                    : c <= 11433)
                  : (c <= 11435 || c == 11437))))
              : (c <= 11439 || (c < 11449
                ? (c < 11445
                  ? (c < 11443
                    ? c == 11441
                    : c <= 11443)
                  : (c <= 11445 || c == 11447))
                : (c <= 11449 || (c < 11455
                  ? (c < 11453
                    ? c == 11451
                    : c <= 11453)
                  : (c <= 11455 || c == 11457))))))
            : (c <= 11459 || (c < 11479
              ? (c < 11469
                ? (c < 11465
                  ? (c < 11463
                    ? c == 11461
                    : c <= 11463)
                  : (c <= 11465 || c == 11467))
                : (c <= 11469 || (c < 11475
                  ? (c < 11473
                    ? c == 11471
                    : c <= 11473)
                  : (c <= 11475 || c == 11477))))
              : (c <= 11479 || (c < 11489
                ? (c < 11485
                  ? (c < 11483
                    ? c == 11481
                    : c <= 11483)
                  : (c <= 11485 || c == 11487))
                : (c <= 11489 || (c < 11502
                  ? (c < 11500
                    ? (c >= 11491 && c <= 11492)
                    : c <= 11500)
                  : (c <= 11502 || c == 11507))))))))))))
      : (c <= 11557 || (c < 42881
        ? (c < 42789
          ? (c < 42597
            ? (c < 42577
              ? (c < 42567
                ? (c < 42561
                  ? (c < 11565
                    ? c == 11559
                    : c <= 11565)
                  : (c <= 42561 || (c < 42565
                    ? c == 42563
                    : c <= 42565)))
                : (c <= 42567 || (c < 42573
                  ? (c < 42571
                    ? c == 42569
                    : c <= 42571)
                  : (c <= 42573 || c == 42575))))
              : (c <= 42577 || (c < 42587
                ? (c < 42583
                  ? (c < 42581
                    ? c == 42579
                    : c <= 42581)
                  : (c <= 42583 || c == 42585))
                : (c <= 42587 || (c < 42593
                  ? (c < 42591
                    ? c == 42589
                    : c <= 42591)
                  : (c <= 42593 || c == 42595))))))
            : (c <= 42597 || (c < 42635
              ? (c < 42625
                ? (c < 42603
                  ? (c < 42601
                    ? c == 42599
                    : c <= 42601)
                  : (c <= 42603 || c == 42605))
                : (c <= 42625 || (c < 42631
                  ? (c < 42629
                    ? c == 42627
                    : c <= 42629)
                  : (c <= 42631 || c == 42633))))
              : (c <= 42635 || (c < 42645
                ? (c < 42641
                  ? (c < 42639
                    ? c == 42637
                    : c <= 42639)
                  : (c <= 42641 || c == 42643))
                : (c <= 42645 || (c < 42651
                  ? (c < 42649
                    ? c == 42647
                    : c <= 42649)
                  : (c <= 42651 || c == 42787))))))))
          : (c <= 42789 || (c < 42833
            ? (c < 42813
              ? (c < 42803
                ? (c < 42795
                  ? (c < 42793
                    ? c == 42791
                    : c <= 42793)
                  : (c <= 42795 || (c < 42799
                    ? c == 42797
                    : c <= 42801)))
                : (c <= 42803 || (c < 42809
                  ? (c < 42807
                    ? c == 42805
                    : c <= 42807)
                  : (c <= 42809 || c == 42811))))
              : (c <= 42813 || (c < 42823
                ? (c < 42819
                  ? (c < 42817
                    ? c == 42815
                    : c <= 42817)
                  : (c <= 42819 || c == 42821))
                : (c <= 42823 || (c < 42829
                  ? (c < 42827
                    ? c == 42825
                    : c <= 42827)
                  : (c <= 42829 || c == 42831))))))
            : (c <= 42833 || (c < 42853
              ? (c < 42843
                ? (c < 42839
                  ? (c < 42837
                    ? c == 42835
                    : c <= 42837)
                  : (c <= 42839 || c == 42841))
                : (c <= 42843 || (c < 42849
                  ? (c < 42847
                    ? c == 42845
                    : c <= 42847)
                  : (c <= 42849 || c == 42851))))
              : (c <= 42853 || (c < 42863
                ? (c < 42859
                  ? (c < 42857
                    ? c == 42855
                    : c <= 42857)
                  : (c <= 42859 || c == 42861))
                : (c <= 42863 || (c < 42876
                  ? (c < 42874
                    ? (c >= 42865 && c <= 42872)
                    : c <= 42874)
                  : (c <= 42876 || c == 42879))))))))))
        : (c <= 42881 || (c < 65345
          ? (c < 42937
            ? (c < 42909
              ? (c < 42897
                ? (c < 42887
                  ? (c < 42885
                    ? c == 42883
                    : c <= 42885)
                  : (c <= 42887 || (c < 42894
                    ? c == 42892
                    : c <= 42894)))
                : (c <= 42897 || (c < 42905
                  ? (c < 42903
                    ? (c >= 42899 && c <= 42901)
                    : c <= 42903)
                  : (c <= 42905 || c == 42907))))
              : (c <= 42909 || (c < 42919
                ? (c < 42915
                  ? (c < 42913
                    ? c == 42911
                    : c <= 42913)
                  : (c <= 42915 || c == 42917))
                : (c <= 42919 || (c < 42933
                  ? (c < 42927
                    ? c == 42921
                    : c <= 42927)
                  : (c <= 42933 || c == 42935))))))
            : (c <= 42937 || (c < 42965
              ? (c < 42947
                ? (c < 42943
                  ? (c < 42941
                    ? c == 42939
                    : c <= 42941)
                  : (c <= 42943 || c == 42945))
                : (c <= 42947 || (c < 42961
                  ? (c < 42954
                    ? c == 42952
                    : c <= 42954)
                  : (c <= 42961 || c == 42963))))
              : (c <= 42965 || (c < 43824
                ? (c < 42998
                  ? (c < 42969
                    ? c == 42967
                    : c <= 42969)
                  : (c <= 42998 || c == 43002))
                : (c <= 43866 || (c < 64256
                  ? (c < 43888
                    ? (c >= 43872 && c <= 43880)
                    : c <= 43967)
                  : (c <= 64262 || (c >= 64275 && c <= 64279)))))))))
          : (c <= 65370 || (c < 120198
            ? (c < 119886
              ? (c < 67003
                ? (c < 66967
                  ? (c < 66776
                    ? (c >= 66600 && c <= 66639)
                    : c <= 66811)
                  : (c <= 66977 || (c < 66995
                    ? (c >= 66979 && c <= 66993)
                    : c <= 67001)))
                : (c <= 67004 || (c < 93792
                  ? (c < 71872
                    ? (c >= 68800 && c <= 68850)
                    : c <= 71903)
                  : (c <= 93823 || (c >= 119834 && c <= 119859)))))
              : (c <= 119892 || (c < 119997
                ? (c < 119990
                  ? (c < 119938
                    ? (c >= 119894 && c <= 119911)
                    : c <= 119963)
                  : (c <= 119993 || c == 119995))
                : (c <= 120003 || (c < 120094
                  ? (c < 120042
                    ? (c >= 120005 && c <= 120015)
                    : c <= 120067)
                  : (c <= 120119 || (c >= 120146 && c <= 120171)))))))
            : (c <= 120223 || (c < 120630
              ? (c < 120458
                ? (c < 120354
                  ? (c < 120302
                    ? (c >= 120250 && c <= 120275)
                    : c <= 120327)
                  : (c <= 120379 || (c >= 120406 && c <= 120431)))
                : (c <= 120485 || (c < 120572
                  ? (c < 120540
                    ? (c >= 120514 && c <= 120538)
                    : c <= 120545)
                  : (c <= 120596 || (c >= 120598 && c <= 120603)))))
              : (c <= 120654 || (c < 120772
                ? (c < 120714
                  ? (c < 120688
                    ? (c >= 120656 && c <= 120661)
                    : c <= 120712)
                  : (c <= 120719 || (c >= 120746 && c <= 120770)))
                : (c <= 120777 || (c < 122635
                  ? (c < 122624
                    ? c == 120779
                    : c <= 122633)
                  : (c <= 122654 || (c >= 125218 && c <= 125251)))))))))))))))));
}

static bool ts_lex(TSLexer *lexer, TSStateId state) {
  START_LEXER();
  eof = lexer->eof(lexer);
  switch (state) {
    case 0:
      if (eof) ADVANCE(19);
      if (lookahead == '\n') ADVANCE(44);
      if (lookahead == '\r') ADVANCE(1);
      if (lookahead == ' ') ADVANCE(24);
      if (lookahead == '!') ADVANCE(41);
      if (lookahead == '#') ADVANCE(37);
      if (lookahead == '$') ADVANCE(30);
      if (lookahead == '.') ADVANCE(23);
      if (lookahead == ':') ADVANCE(28);
      if (lookahead == '@') ADVANCE(36);
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          lookahead == '_') ADVANCE(34);
      if (('A' <= lookahead && lookahead <= 'Z')) ADVANCE(25);
      if (('a' <= lookahead && lookahead <= 'z')) ADVANCE(32);
      if (sym_document_part_type_character_set_1(lookahead)) ADVANCE(26);
      if (sym_short_inner_environment_body_character_set_1(lookahead)) ADVANCE(33);
      if (sym_short_inner_environment_body_character_set_2(lookahead)) ADVANCE(35);
      END_STATE();
    case 1:
      if (lookahead == '\n') ADVANCE(45);
      END_STATE();
    case 2:
      if (lookahead == ' ') ADVANCE(20);
      END_STATE();
    case 3:
      if (lookahead == '$') ADVANCE(30);
      if (lookahead != 0 &&
          lookahead != 0 &&
          lookahead != '\n' &&
          lookahead != '\r') ADVANCE(31);
      END_STATE();
    case 4:
      if (lookahead == 'c') ADVANCE(7);
      END_STATE();
    case 5:
      if (lookahead == 'd') ADVANCE(6);
      END_STATE();
    case 6:
      if (lookahead == 'e') ADVANCE(2);
      END_STATE();
    case 7:
      if (lookahead == 'l') ADVANCE(9);
      END_STATE();
    case 8:
      if (lookahead == 'n') ADVANCE(4);
      END_STATE();
    case 9:
      if (lookahead == 'u') ADVANCE(5);
      END_STATE();
    case 10:
      if (lookahead == '-' ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(43);
      END_STATE();
    case 11:
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(40);
      END_STATE();
    case 12:
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(39);
      END_STATE();
    case 13:
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(38);
      END_STATE();
    case 14:
      if (sym_document_part_type_character_set_2(lookahead)) ADVANCE(27);
      if (sym_verbose_inner_environment_type_character_set_1(lookahead)) ADVANCE(11);
      END_STATE();
    case 15:
      if (sym_short_inner_environment_type_character_set_1(lookahead)) ADVANCE(10);
      END_STATE();
    case 16:
      if (sym_short_inner_environment_body_character_set_3(lookahead)) ADVANCE(35);
      END_STATE();
    case 17:
      if (lookahead != 0 &&
          lookahead != 0 &&
          lookahead != '\n' &&
          lookahead != '\r') ADVANCE(21);
      END_STATE();
    case 18:
      if (eof) ADVANCE(19);
      if (lookahead == '\n') ADVANCE(44);
      if (lookahead == '\r') ADVANCE(1);
      if (lookahead == ' ') ADVANCE(24);
      if (lookahead == '!') ADVANCE(41);
      if (lookahead == '#') ADVANCE(37);
      if (lookahead == '$') ADVANCE(30);
      if (lookahead == '.') ADVANCE(22);
      if (lookahead == '@') ADVANCE(36);
      if (('a' <= lookahead && lookahead <= 'z')) ADVANCE(42);
      if (sym_document_part_type_character_set_2(lookahead)) ADVANCE(29);
      if (sym_short_inner_environment_body_character_set_1(lookahead)) ADVANCE(10);
      END_STATE();
    case 19:
      ACCEPT_TOKEN(ts_builtin_sym_end);
      END_STATE();
    case 20:
      ACCEPT_TOKEN(anon_sym_DOTinclude);
      END_STATE();
    case 21:
      ACCEPT_TOKEN(aux_sym_filename_token1);
      if (lookahead != 0 &&
          lookahead != 0 &&
          lookahead != '\n' &&
          lookahead != '\r') ADVANCE(21);
      END_STATE();
    case 22:
      ACCEPT_TOKEN(anon_sym_DOT);
      END_STATE();
    case 23:
      ACCEPT_TOKEN(anon_sym_DOT);
      if (lookahead == 'i') ADVANCE(8);
      END_STATE();
    case 24:
      ACCEPT_TOKEN(anon_sym_);
      END_STATE();
    case 25:
      ACCEPT_TOKEN(sym_document_part_type);
      if (lookahead == '/') ADVANCE(35);
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          lookahead == '_') ADVANCE(34);
      if (('A' <= lookahead && lookahead <= 'Z') ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(25);
      if (sym_document_part_type_character_set_3(lookahead)) ADVANCE(26);
      END_STATE();
    case 26:
      ACCEPT_TOKEN(sym_document_part_type);
      if (lookahead == '-' ||
          ('/' <= lookahead && lookahead <= '9') ||
          lookahead == '_') ADVANCE(35);
      if (sym_document_part_type_character_set_4(lookahead)) ADVANCE(26);
      END_STATE();
    case 27:
      ACCEPT_TOKEN(sym_document_part_type);
      if (sym_document_part_type_character_set_4(lookahead)) ADVANCE(27);
      END_STATE();
    case 28:
      ACCEPT_TOKEN(anon_sym_COLON);
      END_STATE();
    case 29:
      ACCEPT_TOKEN(sym_zobject_type);
      if (sym_document_part_type_character_set_4(lookahead)) ADVANCE(29);
      END_STATE();
    case 30:
      ACCEPT_TOKEN(anon_sym_DOLLAR);
      END_STATE();
    case 31:
      ACCEPT_TOKEN(aux_sym_math_environment_body_token1);
      if (lookahead != 0 &&
          lookahead != 0 &&
          lookahead != '\n' &&
          lookahead != '\r' &&
          lookahead != '$') ADVANCE(31);
      END_STATE();
    case 32:
      ACCEPT_TOKEN(sym_short_inner_environment_body);
      if (('0' <= lookahead && lookahead <= '9')) ADVANCE(34);
      if (('a' <= lookahead && lookahead <= 'z')) ADVANCE(32);
      if (lookahead == '-' ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_') ADVANCE(33);
      if (sym_short_inner_environment_body_character_set_4(lookahead)) ADVANCE(35);
      END_STATE();
    case 33:
      ACCEPT_TOKEN(sym_short_inner_environment_body);
      if (('0' <= lookahead && lookahead <= '9')) ADVANCE(34);
      if (lookahead == '-' ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(33);
      if (sym_short_inner_environment_body_character_set_4(lookahead)) ADVANCE(35);
      END_STATE();
    case 34:
      ACCEPT_TOKEN(sym_short_inner_environment_body);
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(34);
      if (sym_short_inner_environment_body_character_set_4(lookahead)) ADVANCE(35);
      END_STATE();
    case 35:
      ACCEPT_TOKEN(sym_short_inner_environment_body);
      if (sym_short_inner_environment_body_character_set_3(lookahead)) ADVANCE(35);
      END_STATE();
    case 36:
      ACCEPT_TOKEN(anon_sym_AT);
      END_STATE();
    case 37:
      ACCEPT_TOKEN(anon_sym_POUND);
      END_STATE();
    case 38:
      ACCEPT_TOKEN(sym_verbose_inner_environment_hash_end);
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(38);
      END_STATE();
    case 39:
      ACCEPT_TOKEN(sym_verbose_inner_environment_at_end);
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(39);
      END_STATE();
    case 40:
      ACCEPT_TOKEN(sym_verbose_inner_environment_type);
      if (lookahead == '-' ||
          ('0' <= lookahead && lookahead <= '9') ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(40);
      END_STATE();
    case 41:
      ACCEPT_TOKEN(anon_sym_BANG);
      END_STATE();
    case 42:
      ACCEPT_TOKEN(sym_outer_environment_type);
      if (('a' <= lookahead && lookahead <= 'z')) ADVANCE(42);
      END_STATE();
    case 43:
      ACCEPT_TOKEN(sym_short_inner_environment_type);
      if (lookahead == '-' ||
          ('A' <= lookahead && lookahead <= 'Z') ||
          lookahead == '_' ||
          ('a' <= lookahead && lookahead <= 'z')) ADVANCE(43);
      END_STATE();
    case 44:
      ACCEPT_TOKEN(anon_sym_LF);
      END_STATE();
    case 45:
      ACCEPT_TOKEN(anon_sym_CR_LF);
      END_STATE();
    default:
      return false;
  }
}

static const TSLexMode ts_lex_modes[STATE_COUNT] = {
  [0] = {.lex_state = 0, .external_lex_state = 1},
  [1] = {.lex_state = 0, .external_lex_state = 2},
  [2] = {.lex_state = 18, .external_lex_state = 3},
  [3] = {.lex_state = 18, .external_lex_state = 4},
  [4] = {.lex_state = 18, .external_lex_state = 4},
  [5] = {.lex_state = 18, .external_lex_state = 4},
  [6] = {.lex_state = 18, .external_lex_state = 4},
  [7] = {.lex_state = 18, .external_lex_state = 3},
  [8] = {.lex_state = 18, .external_lex_state = 3},
  [9] = {.lex_state = 18, .external_lex_state = 4},
  [10] = {.lex_state = 18, .external_lex_state = 5},
  [11] = {.lex_state = 18, .external_lex_state = 5},
  [12] = {.lex_state = 18, .external_lex_state = 4},
  [13] = {.lex_state = 18, .external_lex_state = 6},
  [14] = {.lex_state = 18, .external_lex_state = 4},
  [15] = {.lex_state = 18, .external_lex_state = 4},
  [16] = {.lex_state = 18, .external_lex_state = 3},
  [17] = {.lex_state = 18, .external_lex_state = 6},
  [18] = {.lex_state = 18, .external_lex_state = 4},
  [19] = {.lex_state = 18, .external_lex_state = 4},
  [20] = {.lex_state = 18, .external_lex_state = 4},
  [21] = {.lex_state = 18, .external_lex_state = 4},
  [22] = {.lex_state = 18, .external_lex_state = 7},
  [23] = {.lex_state = 18, .external_lex_state = 3},
  [24] = {.lex_state = 18, .external_lex_state = 8},
  [25] = {.lex_state = 18, .external_lex_state = 3},
  [26] = {.lex_state = 18, .external_lex_state = 7},
  [27] = {.lex_state = 18, .external_lex_state = 5},
  [28] = {.lex_state = 18, .external_lex_state = 7},
  [29] = {.lex_state = 18, .external_lex_state = 5},
  [30] = {.lex_state = 18, .external_lex_state = 9},
  [31] = {.lex_state = 18, .external_lex_state = 8},
  [32] = {.lex_state = 18, .external_lex_state = 9},
  [33] = {.lex_state = 18, .external_lex_state = 6},
  [34] = {.lex_state = 18, .external_lex_state = 8},
  [35] = {.lex_state = 18, .external_lex_state = 6},
  [36] = {.lex_state = 18, .external_lex_state = 9},
  [37] = {.lex_state = 18, .external_lex_state = 9},
  [38] = {.lex_state = 18, .external_lex_state = 10},
  [39] = {.lex_state = 18, .external_lex_state = 11},
  [40] = {.lex_state = 18, .external_lex_state = 10},
  [41] = {.lex_state = 18, .external_lex_state = 11},
  [42] = {.lex_state = 18, .external_lex_state = 12},
  [43] = {.lex_state = 18, .external_lex_state = 3},
  [44] = {.lex_state = 18, .external_lex_state = 3},
  [45] = {.lex_state = 18, .external_lex_state = 12},
  [46] = {.lex_state = 18, .external_lex_state = 13},
  [47] = {.lex_state = 18, .external_lex_state = 13},
  [48] = {.lex_state = 18, .external_lex_state = 3},
  [49] = {.lex_state = 18, .external_lex_state = 3},
  [50] = {.lex_state = 18, .external_lex_state = 3},
  [51] = {.lex_state = 18, .external_lex_state = 3},
  [52] = {.lex_state = 18, .external_lex_state = 3},
  [53] = {.lex_state = 18, .external_lex_state = 3},
  [54] = {.lex_state = 18, .external_lex_state = 14},
  [55] = {.lex_state = 18, .external_lex_state = 3},
  [56] = {.lex_state = 18, .external_lex_state = 3},
  [57] = {.lex_state = 18, .external_lex_state = 3},
  [58] = {.lex_state = 18, .external_lex_state = 5},
  [59] = {.lex_state = 0, .external_lex_state = 15},
  [60] = {.lex_state = 18, .external_lex_state = 5},
  [61] = {.lex_state = 18, .external_lex_state = 5},
  [62] = {.lex_state = 18, .external_lex_state = 5},
  [63] = {.lex_state = 0, .external_lex_state = 15},
  [64] = {.lex_state = 0, .external_lex_state = 15},
  [65] = {.lex_state = 18, .external_lex_state = 14},
  [66] = {.lex_state = 18, .external_lex_state = 5},
  [67] = {.lex_state = 0, .external_lex_state = 15},
  [68] = {.lex_state = 18, .external_lex_state = 16},
  [69] = {.lex_state = 18, .external_lex_state = 14},
  [70] = {.lex_state = 18, .external_lex_state = 5},
  [71] = {.lex_state = 18, .external_lex_state = 5},
  [72] = {.lex_state = 18, .external_lex_state = 16},
  [73] = {.lex_state = 18, .external_lex_state = 5},
  [74] = {.lex_state = 18, .external_lex_state = 5},
  [75] = {.lex_state = 0, .external_lex_state = 15},
  [76] = {.lex_state = 0, .external_lex_state = 15},
  [77] = {.lex_state = 18, .external_lex_state = 5},
  [78] = {.lex_state = 18, .external_lex_state = 5},
  [79] = {.lex_state = 18, .external_lex_state = 9},
  [80] = {.lex_state = 18, .external_lex_state = 9},
  [81] = {.lex_state = 18, .external_lex_state = 9},
  [82] = {.lex_state = 18, .external_lex_state = 9},
  [83] = {.lex_state = 18, .external_lex_state = 9},
  [84] = {.lex_state = 18, .external_lex_state = 9},
  [85] = {.lex_state = 18, .external_lex_state = 9},
  [86] = {.lex_state = 18, .external_lex_state = 9},
  [87] = {.lex_state = 18, .external_lex_state = 9},
  [88] = {.lex_state = 18, .external_lex_state = 9},
  [89] = {.lex_state = 18, .external_lex_state = 9},
  [90] = {.lex_state = 0, .external_lex_state = 17},
  [91] = {.lex_state = 18, .external_lex_state = 9},
  [92] = {.lex_state = 18, .external_lex_state = 9},
  [93] = {.lex_state = 18, .external_lex_state = 10},
  [94] = {.lex_state = 18, .external_lex_state = 10},
  [95] = {.lex_state = 18, .external_lex_state = 9},
  [96] = {.lex_state = 0, .external_lex_state = 17},
  [97] = {.lex_state = 18, .external_lex_state = 18},
  [98] = {.lex_state = 18, .external_lex_state = 18},
  [99] = {.lex_state = 18, .external_lex_state = 13},
  [100] = {.lex_state = 18, .external_lex_state = 13},
  [101] = {.lex_state = 18, .external_lex_state = 3},
  [102] = {.lex_state = 0, .external_lex_state = 15},
  [103] = {.lex_state = 18, .external_lex_state = 3},
  [104] = {.lex_state = 18, .external_lex_state = 3},
  [105] = {.lex_state = 18, .external_lex_state = 3},
  [106] = {.lex_state = 18, .external_lex_state = 3},
  [107] = {.lex_state = 18, .external_lex_state = 3},
  [108] = {.lex_state = 18, .external_lex_state = 3},
  [109] = {.lex_state = 0, .external_lex_state = 19},
  [110] = {.lex_state = 18, .external_lex_state = 3},
  [111] = {.lex_state = 18, .external_lex_state = 3},
  [112] = {.lex_state = 18, .external_lex_state = 3},
  [113] = {.lex_state = 18, .external_lex_state = 3},
  [114] = {.lex_state = 18, .external_lex_state = 7},
  [115] = {.lex_state = 0, .external_lex_state = 20},
  [116] = {.lex_state = 18, .external_lex_state = 21},
  [117] = {.lex_state = 18, .external_lex_state = 21},
  [118] = {.lex_state = 0, .external_lex_state = 20},
  [119] = {.lex_state = 18, .external_lex_state = 7},
  [120] = {.lex_state = 0, .external_lex_state = 20},
  [121] = {.lex_state = 18, .external_lex_state = 7},
  [122] = {.lex_state = 18, .external_lex_state = 7},
  [123] = {.lex_state = 18, .external_lex_state = 7},
  [124] = {.lex_state = 18, .external_lex_state = 7},
  [125] = {.lex_state = 18, .external_lex_state = 7},
  [126] = {.lex_state = 18, .external_lex_state = 7},
  [127] = {.lex_state = 18, .external_lex_state = 7},
  [128] = {.lex_state = 18, .external_lex_state = 7},
  [129] = {.lex_state = 18, .external_lex_state = 5},
  [130] = {.lex_state = 18, .external_lex_state = 5},
  [131] = {.lex_state = 18, .external_lex_state = 5},
  [132] = {.lex_state = 18, .external_lex_state = 5},
  [133] = {.lex_state = 18, .external_lex_state = 5},
  [134] = {.lex_state = 18, .external_lex_state = 5},
  [135] = {.lex_state = 18, .external_lex_state = 5},
  [136] = {.lex_state = 18, .external_lex_state = 5},
  [137] = {.lex_state = 18, .external_lex_state = 5},
  [138] = {.lex_state = 18, .external_lex_state = 5},
  [139] = {.lex_state = 18, .external_lex_state = 5},
  [140] = {.lex_state = 18, .external_lex_state = 7},
  [141] = {.lex_state = 18, .external_lex_state = 8},
  [142] = {.lex_state = 18, .external_lex_state = 8},
  [143] = {.lex_state = 18, .external_lex_state = 8},
  [144] = {.lex_state = 18, .external_lex_state = 8},
  [145] = {.lex_state = 18, .external_lex_state = 8},
  [146] = {.lex_state = 0, .external_lex_state = 19},
  [147] = {.lex_state = 0, .external_lex_state = 19},
  [148] = {.lex_state = 18, .external_lex_state = 8},
  [149] = {.lex_state = 18, .external_lex_state = 8},
  [150] = {.lex_state = 0, .external_lex_state = 19},
  [151] = {.lex_state = 18, .external_lex_state = 8},
  [152] = {.lex_state = 18, .external_lex_state = 8},
  [153] = {.lex_state = 18, .external_lex_state = 8},
  [154] = {.lex_state = 18, .external_lex_state = 8},
  [155] = {.lex_state = 0, .external_lex_state = 2},
  [156] = {.lex_state = 0, .external_lex_state = 15},
  [157] = {.lex_state = 0, .external_lex_state = 20},
  [158] = {.lex_state = 0, .external_lex_state = 15},
  [159] = {.lex_state = 0, .external_lex_state = 20},
  [160] = {.lex_state = 0, .external_lex_state = 20},
  [161] = {.lex_state = 0, .external_lex_state = 15},
  [162] = {.lex_state = 0, .external_lex_state = 15},
  [163] = {.lex_state = 0, .external_lex_state = 15},
  [164] = {.lex_state = 0, .external_lex_state = 20},
  [165] = {.lex_state = 0, .external_lex_state = 20},
  [166] = {.lex_state = 0, .external_lex_state = 15},
  [167] = {.lex_state = 0, .external_lex_state = 20},
  [168] = {.lex_state = 0, .external_lex_state = 17},
  [169] = {.lex_state = 0, .external_lex_state = 15},
  [170] = {.lex_state = 0, .external_lex_state = 20},
  [171] = {.lex_state = 0, .external_lex_state = 15},
  [172] = {.lex_state = 0, .external_lex_state = 15},
  [173] = {.lex_state = 0, .external_lex_state = 20},
  [174] = {.lex_state = 0, .external_lex_state = 15},
  [175] = {.lex_state = 0, .external_lex_state = 22},
  [176] = {.lex_state = 0, .external_lex_state = 15},
  [177] = {.lex_state = 0, .external_lex_state = 23},
  [178] = {.lex_state = 0, .external_lex_state = 24},
  [179] = {.lex_state = 0, .external_lex_state = 24},
  [180] = {.lex_state = 0, .external_lex_state = 2},
  [181] = {.lex_state = 0, .external_lex_state = 24},
  [182] = {.lex_state = 0, .external_lex_state = 2},
  [183] = {.lex_state = 0, .external_lex_state = 23},
  [184] = {.lex_state = 0, .external_lex_state = 24},
  [185] = {.lex_state = 0, .external_lex_state = 15},
  [186] = {.lex_state = 0, .external_lex_state = 17},
  [187] = {.lex_state = 0, .external_lex_state = 19},
  [188] = {.lex_state = 18, .external_lex_state = 25},
  [189] = {.lex_state = 18, .external_lex_state = 25},
  [190] = {.lex_state = 0, .external_lex_state = 23},
  [191] = {.lex_state = 0, .external_lex_state = 24},
  [192] = {.lex_state = 0, .external_lex_state = 24},
  [193] = {.lex_state = 0, .external_lex_state = 24},
  [194] = {.lex_state = 0, .external_lex_state = 23},
  [195] = {.lex_state = 18, .external_lex_state = 14},
  [196] = {.lex_state = 18, .external_lex_state = 14},
  [197] = {.lex_state = 0, .external_lex_state = 26},
  [198] = {.lex_state = 18, .external_lex_state = 14},
  [199] = {.lex_state = 18, .external_lex_state = 14},
  [200] = {.lex_state = 18, .external_lex_state = 14},
  [201] = {.lex_state = 18, .external_lex_state = 14},
  [202] = {.lex_state = 18, .external_lex_state = 14},
  [203] = {.lex_state = 18, .external_lex_state = 14},
  [204] = {.lex_state = 18, .external_lex_state = 14},
  [205] = {.lex_state = 0, .external_lex_state = 22},
  [206] = {.lex_state = 0, .external_lex_state = 26},
  [207] = {.lex_state = 0, .external_lex_state = 26},
  [208] = {.lex_state = 0, .external_lex_state = 20},
  [209] = {.lex_state = 0, .external_lex_state = 26},
  [210] = {.lex_state = 0, .external_lex_state = 20},
  [211] = {.lex_state = 0, .external_lex_state = 27},
  [212] = {.lex_state = 0, .external_lex_state = 20},
  [213] = {.lex_state = 0, .external_lex_state = 23},
  [214] = {.lex_state = 18, .external_lex_state = 14},
  [215] = {.lex_state = 0, .external_lex_state = 26},
  [216] = {.lex_state = 0, .external_lex_state = 26},
  [217] = {.lex_state = 18, .external_lex_state = 14},
  [218] = {.lex_state = 0, .external_lex_state = 28},
  [219] = {.lex_state = 0, .external_lex_state = 28},
  [220] = {.lex_state = 0, .external_lex_state = 28},
  [221] = {.lex_state = 0, .external_lex_state = 27},
  [222] = {.lex_state = 0, .external_lex_state = 15},
  [223] = {.lex_state = 0, .external_lex_state = 15},
  [224] = {.lex_state = 0, .external_lex_state = 15},
  [225] = {.lex_state = 0, .external_lex_state = 15},
  [226] = {.lex_state = 0, .external_lex_state = 24},
  [227] = {.lex_state = 0, .external_lex_state = 15},
  [228] = {.lex_state = 0, .external_lex_state = 29},
  [229] = {.lex_state = 0, .external_lex_state = 2},
  [230] = {.lex_state = 0, .external_lex_state = 29},
  [231] = {.lex_state = 0, .external_lex_state = 29},
  [232] = {.lex_state = 17, .external_lex_state = 30},
  [233] = {.lex_state = 0, .external_lex_state = 28},
  [234] = {.lex_state = 0, .external_lex_state = 28},
  [235] = {.lex_state = 0, .external_lex_state = 26},
  [236] = {.lex_state = 0, .external_lex_state = 28},
  [237] = {.lex_state = 0, .external_lex_state = 23},
  [238] = {.lex_state = 0, .external_lex_state = 28},
  [239] = {.lex_state = 17, .external_lex_state = 31},
  [240] = {.lex_state = 0, .external_lex_state = 28},
  [241] = {.lex_state = 0, .external_lex_state = 32},
  [242] = {.lex_state = 0, .external_lex_state = 28},
  [243] = {.lex_state = 0, .external_lex_state = 26},
  [244] = {.lex_state = 0, .external_lex_state = 26},
  [245] = {.lex_state = 17, .external_lex_state = 31},
  [246] = {.lex_state = 0, .external_lex_state = 23},
  [247] = {.lex_state = 0, .external_lex_state = 32},
  [248] = {.lex_state = 18, .external_lex_state = 26},
  [249] = {.lex_state = 0, .external_lex_state = 23},
  [250] = {.lex_state = 18, .external_lex_state = 26},
  [251] = {.lex_state = 0, .external_lex_state = 28},
  [252] = {.lex_state = 0, .external_lex_state = 28},
  [253] = {.lex_state = 18, .external_lex_state = 26},
  [254] = {.lex_state = 18, .external_lex_state = 26},
  [255] = {.lex_state = 18, .external_lex_state = 26},
  [256] = {.lex_state = 18, .external_lex_state = 26},
  [257] = {.lex_state = 17, .external_lex_state = 30},
  [258] = {.lex_state = 17, .external_lex_state = 30},
  [259] = {.lex_state = 0, .external_lex_state = 26},
  [260] = {.lex_state = 17, .external_lex_state = 30},
  [261] = {.lex_state = 18, .external_lex_state = 26},
  [262] = {.lex_state = 17, .external_lex_state = 30},
  [263] = {.lex_state = 0, .external_lex_state = 33},
  [264] = {.lex_state = 0, .external_lex_state = 34},
  [265] = {.lex_state = 0, .external_lex_state = 29},
  [266] = {.lex_state = 0, .external_lex_state = 33},
  [267] = {.lex_state = 0, .external_lex_state = 33},
  [268] = {.lex_state = 0, .external_lex_state = 33},
  [269] = {.lex_state = 0, .external_lex_state = 33},
  [270] = {.lex_state = 0, .external_lex_state = 33},
  [271] = {.lex_state = 0, .external_lex_state = 29},
  [272] = {.lex_state = 0, .external_lex_state = 35},
  [273] = {.lex_state = 0, .external_lex_state = 35},
  [274] = {.lex_state = 0, .external_lex_state = 35},
  [275] = {.lex_state = 0, .external_lex_state = 29},
  [276] = {.lex_state = 0, .external_lex_state = 34},
  [277] = {.lex_state = 0, .external_lex_state = 29},
  [278] = {.lex_state = 0, .external_lex_state = 29},
  [279] = {.lex_state = 0, .external_lex_state = 29},
  [280] = {.lex_state = 0, .external_lex_state = 33},
  [281] = {.lex_state = 0, .external_lex_state = 33},
  [282] = {.lex_state = 18, .external_lex_state = 26},
  [283] = {.lex_state = 17, .external_lex_state = 30},
  [284] = {.lex_state = 0, .external_lex_state = 29},
  [285] = {.lex_state = 0, .external_lex_state = 34},
  [286] = {.lex_state = 18, .external_lex_state = 26},
  [287] = {.lex_state = 0, .external_lex_state = 29},
  [288] = {.lex_state = 0, .external_lex_state = 35},
  [289] = {.lex_state = 0, .external_lex_state = 36},
  [290] = {.lex_state = 0, .external_lex_state = 34},
  [291] = {.lex_state = 3, .external_lex_state = 26},
  [292] = {.lex_state = 16, .external_lex_state = 37},
  [293] = {.lex_state = 14, .external_lex_state = 37},
  [294] = {.lex_state = 12, .external_lex_state = 37},
  [295] = {.lex_state = 13, .external_lex_state = 37},
  [296] = {.lex_state = 0, .external_lex_state = 38},
  [297] = {.lex_state = 16, .external_lex_state = 37},
  [298] = {.lex_state = 14, .external_lex_state = 37},
  [299] = {.lex_state = 12, .external_lex_state = 37},
  [300] = {.lex_state = 13, .external_lex_state = 37},
  [301] = {.lex_state = 16, .external_lex_state = 37},
  [302] = {.lex_state = 14, .external_lex_state = 37},
  [303] = {.lex_state = 12, .external_lex_state = 37},
  [304] = {.lex_state = 13, .external_lex_state = 37},
  [305] = {.lex_state = 0, .external_lex_state = 15},
  [306] = {.lex_state = 16, .external_lex_state = 37},
  [307] = {.lex_state = 14, .external_lex_state = 37},
  [308] = {.lex_state = 12, .external_lex_state = 37},
  [309] = {.lex_state = 13, .external_lex_state = 37},
  [310] = {.lex_state = 16, .external_lex_state = 37},
  [311] = {.lex_state = 14, .external_lex_state = 37},
  [312] = {.lex_state = 0, .external_lex_state = 33},
  [313] = {.lex_state = 13, .external_lex_state = 37},
  [314] = {.lex_state = 16, .external_lex_state = 37},
  [315] = {.lex_state = 14, .external_lex_state = 37},
  [316] = {.lex_state = 12, .external_lex_state = 37},
  [317] = {.lex_state = 13, .external_lex_state = 37},
  [318] = {.lex_state = 0, .external_lex_state = 38},
  [319] = {.lex_state = 18, .external_lex_state = 26},
  [320] = {.lex_state = 3, .external_lex_state = 26},
  [321] = {.lex_state = 0, .external_lex_state = 36},
  [322] = {.lex_state = 16, .external_lex_state = 37},
  [323] = {.lex_state = 3, .external_lex_state = 26},
  [324] = {.lex_state = 0, .external_lex_state = 36},
  [325] = {.lex_state = 17, .external_lex_state = 26},
  [326] = {.lex_state = 3, .external_lex_state = 26},
  [327] = {.lex_state = 0, .external_lex_state = 36},
  [328] = {.lex_state = 3, .external_lex_state = 26},
  [329] = {.lex_state = 3, .external_lex_state = 26},
  [330] = {.lex_state = 0, .external_lex_state = 36},
  [331] = {.lex_state = 3, .external_lex_state = 26},
  [332] = {.lex_state = 0, .external_lex_state = 36},
  [333] = {.lex_state = 3, .external_lex_state = 26},
  [334] = {.lex_state = 0, .external_lex_state = 36},
  [335] = {.lex_state = 18, .external_lex_state = 26},
  [336] = {.lex_state = 18, .external_lex_state = 26},
  [337] = {.lex_state = 14, .external_lex_state = 37},
  [338] = {.lex_state = 18, .external_lex_state = 26},
  [339] = {.lex_state = 12, .external_lex_state = 37},
  [340] = {.lex_state = 13, .external_lex_state = 37},
  [341] = {.lex_state = 3, .external_lex_state = 26},
  [342] = {.lex_state = 12, .external_lex_state = 37},
  [343] = {.lex_state = 16, .external_lex_state = 26},
  [344] = {.lex_state = 0, .external_lex_state = 39},
  [345] = {.lex_state = 0, .external_lex_state = 39},
  [346] = {.lex_state = 0, .external_lex_state = 40},
  [347] = {.lex_state = 0, .external_lex_state = 39},
  [348] = {.lex_state = 16, .external_lex_state = 26},
  [349] = {.lex_state = 14, .external_lex_state = 26},
  [350] = {.lex_state = 12, .external_lex_state = 26},
  [351] = {.lex_state = 13, .external_lex_state = 26},
  [352] = {.lex_state = 0, .external_lex_state = 26},
  [353] = {.lex_state = 0, .external_lex_state = 39},
  [354] = {.lex_state = 0, .external_lex_state = 39},
  [355] = {.lex_state = 0, .external_lex_state = 39},
  [356] = {.lex_state = 0, .external_lex_state = 26},
  [357] = {.lex_state = 0, .external_lex_state = 26},
  [358] = {.lex_state = 16, .external_lex_state = 26},
  [359] = {.lex_state = 14, .external_lex_state = 26},
  [360] = {.lex_state = 12, .external_lex_state = 26},
  [361] = {.lex_state = 13, .external_lex_state = 26},
  [362] = {.lex_state = 0, .external_lex_state = 26},
  [363] = {.lex_state = 13, .external_lex_state = 26},
  [364] = {.lex_state = 0, .external_lex_state = 26},
  [365] = {.lex_state = 18, .external_lex_state = 26},
  [366] = {.lex_state = 0, .external_lex_state = 26},
  [367] = {.lex_state = 0, .external_lex_state = 39},
  [368] = {.lex_state = 16, .external_lex_state = 26},
  [369] = {.lex_state = 14, .external_lex_state = 26},
  [370] = {.lex_state = 12, .external_lex_state = 26},
  [371] = {.lex_state = 13, .external_lex_state = 26},
  [372] = {.lex_state = 14, .external_lex_state = 26},
  [373] = {.lex_state = 0, .external_lex_state = 26},
  [374] = {.lex_state = 16, .external_lex_state = 26},
  [375] = {.lex_state = 0, .external_lex_state = 40},
  [376] = {.lex_state = 14, .external_lex_state = 26},
  [377] = {.lex_state = 12, .external_lex_state = 26},
  [378] = {.lex_state = 0, .external_lex_state = 26},
  [379] = {.lex_state = 13, .external_lex_state = 26},
  [380] = {.lex_state = 0, .external_lex_state = 41},
  [381] = {.lex_state = 0, .external_lex_state = 39},
  [382] = {.lex_state = 0, .external_lex_state = 39},
  [383] = {.lex_state = 0, .external_lex_state = 39},
  [384] = {.lex_state = 0, .external_lex_state = 39},
  [385] = {.lex_state = 0, .external_lex_state = 26},
  [386] = {.lex_state = 0, .external_lex_state = 40},
  [387] = {.lex_state = 0, .external_lex_state = 41},
  [388] = {.lex_state = 0, .external_lex_state = 40},
  [389] = {.lex_state = 15, .external_lex_state = 26},
  [390] = {.lex_state = 0, .external_lex_state = 39},
  [391] = {.lex_state = 14, .external_lex_state = 26},
  [392] = {.lex_state = 0, .external_lex_state = 26},
  [393] = {.lex_state = 12, .external_lex_state = 26},
  [394] = {.lex_state = 0, .external_lex_state = 26},
  [395] = {.lex_state = 0, .external_lex_state = 26},
  [396] = {.lex_state = 0, .external_lex_state = 26},
  [397] = {.lex_state = 16, .external_lex_state = 26},
  [398] = {.lex_state = 0, .external_lex_state = 26},
  [399] = {.lex_state = 14, .external_lex_state = 26},
  [400] = {.lex_state = 12, .external_lex_state = 26},
  [401] = {.lex_state = 0, .external_lex_state = 26},
  [402] = {.lex_state = 14, .external_lex_state = 26},
  [403] = {.lex_state = 0, .external_lex_state = 39},
  [404] = {.lex_state = 0, .external_lex_state = 39},
  [405] = {.lex_state = 15, .external_lex_state = 26},
  [406] = {.lex_state = 16, .external_lex_state = 26},
  [407] = {.lex_state = 0, .external_lex_state = 40},
  [408] = {.lex_state = 0, .external_lex_state = 40},
  [409] = {.lex_state = 0, .external_lex_state = 26},
  [410] = {.lex_state = 15, .external_lex_state = 26},
  [411] = {.lex_state = 14, .external_lex_state = 26},
  [412] = {.lex_state = 0, .external_lex_state = 40},
  [413] = {.lex_state = 0, .external_lex_state = 40},
  [414] = {.lex_state = 12, .external_lex_state = 26},
  [415] = {.lex_state = 15, .external_lex_state = 26},
  [416] = {.lex_state = 13, .external_lex_state = 26},
  [417] = {.lex_state = 13, .external_lex_state = 26},
  [418] = {.lex_state = 15, .external_lex_state = 26},
  [419] = {.lex_state = 0, .external_lex_state = 39},
  [420] = {.lex_state = 15, .external_lex_state = 26},
  [421] = {.lex_state = 0, .external_lex_state = 26},
  [422] = {.lex_state = 15, .external_lex_state = 26},
  [423] = {.lex_state = 3, .external_lex_state = 26},
  [424] = {.lex_state = 0, .external_lex_state = 41},
  [425] = {.lex_state = 0, .external_lex_state = 40},
  [426] = {.lex_state = 0, .external_lex_state = 40},
  [427] = {.lex_state = 0, .external_lex_state = 26},
  [428] = {.lex_state = 0, .external_lex_state = 26},
  [429] = {.lex_state = 0, .external_lex_state = 26},
  [430] = {.lex_state = 0, .external_lex_state = 26},
  [431] = {.lex_state = 18, .external_lex_state = 26},
  [432] = {.lex_state = 18, .external_lex_state = 26},
  [433] = {.lex_state = 0, .external_lex_state = 26},
};

enum {
  ts_external_token__text_no_space_no_dot = 0,
  ts_external_token_text = 1,
  ts_external_token_fragile_outer_environment_body = 2,
  ts_external_token__comment = 3,
  ts_external_token_verbose_inner_environment_meta = 4,
  ts_external_token__ex_indent = 5,
  ts_external_token__ex_dedent = 6,
  ts_external_token__ex_newline = 7,
  ts_external_token__ex_empty_line = 8,
  ts_external_token__ex_multi_empty_line = 9,
  ts_external_token_error_sentinel = 10,
  ts_external_token__ex_part_empty_line = 11,
  ts_external_token__ex_part_multi_empty_line = 12,
  ts_external_token__ex_opening_quote = 13,
  ts_external_token__ex_closing_quote = 14,
  ts_external_token__ex_quote = 15,
  ts_external_token__ex_meta_lines = 16,
  ts_external_token__ex_meta_block = 17,
  ts_external_token__ex_unfinished_name = 18,
  ts_external_token__ex_unfinished_title = 19,
};

static const TSSymbol ts_external_scanner_symbol_map[EXTERNAL_TOKEN_COUNT] = {
  [ts_external_token__text_no_space_no_dot] = sym__text_no_space_no_dot,
  [ts_external_token_text] = sym_text,
  [ts_external_token_fragile_outer_environment_body] = sym_fragile_outer_environment_body,
  [ts_external_token__comment] = sym__comment,
  [ts_external_token_verbose_inner_environment_meta] = sym_verbose_inner_environment_meta,
  [ts_external_token__ex_indent] = sym__ex_indent,
  [ts_external_token__ex_dedent] = sym__ex_dedent,
  [ts_external_token__ex_newline] = sym__ex_newline,
  [ts_external_token__ex_empty_line] = sym__ex_empty_line,
  [ts_external_token__ex_multi_empty_line] = sym__ex_multi_empty_line,
  [ts_external_token_error_sentinel] = sym_error_sentinel,
  [ts_external_token__ex_part_empty_line] = sym__ex_part_empty_line,
  [ts_external_token__ex_part_multi_empty_line] = sym__ex_part_multi_empty_line,
  [ts_external_token__ex_opening_quote] = sym__ex_opening_quote,
  [ts_external_token__ex_closing_quote] = sym__ex_closing_quote,
  [ts_external_token__ex_quote] = sym__ex_quote,
  [ts_external_token__ex_meta_lines] = sym__ex_meta_lines,
  [ts_external_token__ex_meta_block] = sym__ex_meta_block,
  [ts_external_token__ex_unfinished_name] = sym__ex_unfinished_name,
  [ts_external_token__ex_unfinished_title] = sym__ex_unfinished_title,
};

static const bool ts_external_scanner_states[42][EXTERNAL_TOKEN_COUNT] = {
  [1] = {
    [ts_external_token__text_no_space_no_dot] = true,
    [ts_external_token_text] = true,
    [ts_external_token_fragile_outer_environment_body] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token_error_sentinel] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_lines] = true,
    [ts_external_token__ex_meta_block] = true,
    [ts_external_token__ex_unfinished_name] = true,
    [ts_external_token__ex_unfinished_title] = true,
  },
  [2] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [3] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [4] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [5] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [6] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [7] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [8] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [9] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [10] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [11] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [12] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [13] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [14] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [15] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [16] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_unfinished_title] = true,
  },
  [17] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [18] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [19] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [20] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [21] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [22] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [23] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [24] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [25] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [26] = {
    [ts_external_token__comment] = true,
  },
  [27] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [28] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [29] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
  },
  [30] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_meta_lines] = true,
  },
  [31] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_meta_lines] = true,
  },
  [32] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [33] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
  },
  [34] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
  },
  [35] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [36] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [37] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_unfinished_name] = true,
  },
  [38] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_unfinished_title] = true,
  },
  [39] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
  },
  [40] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
  },
  [41] = {
    [ts_external_token_fragile_outer_environment_body] = true,
    [ts_external_token__comment] = true,
  },
};

static const uint16_t ts_parse_table[LARGE_STATE_COUNT][SYMBOL_COUNT] = {
  [0] = {
    [ts_builtin_sym_end] = ACTIONS(1),
    [anon_sym_DOTinclude] = ACTIONS(1),
    [anon_sym_DOT] = ACTIONS(1),
    [anon_sym_] = ACTIONS(1),
    [sym_document_part_type] = ACTIONS(1),
    [anon_sym_COLON] = ACTIONS(1),
    [sym_zobject_type] = ACTIONS(1),
    [anon_sym_DOLLAR] = ACTIONS(1),
    [sym_short_inner_environment_body] = ACTIONS(1),
    [anon_sym_AT] = ACTIONS(1),
    [anon_sym_POUND] = ACTIONS(1),
    [sym_verbose_inner_environment_hash_end] = ACTIONS(1),
    [sym_verbose_inner_environment_at_end] = ACTIONS(1),
    [sym_verbose_inner_environment_type] = ACTIONS(1),
    [anon_sym_BANG] = ACTIONS(1),
    [sym_outer_environment_type] = ACTIONS(1),
    [sym_short_inner_environment_type] = ACTIONS(1),
    [anon_sym_LF] = ACTIONS(1),
    [anon_sym_CR_LF] = ACTIONS(1),
    [sym__text_no_space_no_dot] = ACTIONS(1),
    [sym_text] = ACTIONS(1),
    [sym_fragile_outer_environment_body] = ACTIONS(1),
    [sym__comment] = ACTIONS(3),
    [sym_verbose_inner_environment_meta] = ACTIONS(1),
    [sym__ex_indent] = ACTIONS(1),
    [sym__ex_dedent] = ACTIONS(1),
    [sym__ex_newline] = ACTIONS(1),
    [sym__ex_empty_line] = ACTIONS(1),
    [sym__ex_multi_empty_line] = ACTIONS(1),
    [sym_error_sentinel] = ACTIONS(1),
    [sym__ex_part_empty_line] = ACTIONS(1),
    [sym__ex_part_multi_empty_line] = ACTIONS(1),
    [sym__ex_opening_quote] = ACTIONS(1),
    [sym__ex_closing_quote] = ACTIONS(1),
    [sym__ex_quote] = ACTIONS(1),
    [sym__ex_meta_lines] = ACTIONS(1),
    [sym__ex_meta_block] = ACTIONS(1),
    [sym__ex_unfinished_name] = ACTIONS(1),
    [sym__ex_unfinished_title] = ACTIONS(1),
  },
  [1] = {
    [sym_source_file] = STATE(394),
    [sym__first_element] = STATE(75),
    [sym_include] = STATE(172),
    [sym_document_part] = STATE(172),
    [sym__document_part_head] = STATE(109),
    [aux_sym_source_file_repeat1] = STATE(174),
    [anon_sym_DOTinclude] = ACTIONS(5),
    [anon_sym_DOT] = ACTIONS(7),
    [sym__comment] = ACTIONS(3),
    [sym__ex_empty_line] = ACTIONS(9),
    [sym__ex_multi_empty_line] = ACTIONS(9),
    [sym__ex_part_empty_line] = ACTIONS(11),
    [sym__ex_part_multi_empty_line] = ACTIONS(11),
  },
};

static const uint16_t ts_small_parse_table[] = {
  [0] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOT,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(19), 1,
      sym_text,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(23), 1,
      sym__ex_newline,
    ACTIONS(27), 1,
      sym__ex_meta_block,
    STATE(90), 1,
      aux_sym_text_block_repeat1,
    STATE(165), 1,
      sym_meta_block,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(7), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(13), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [54] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(29), 1,
      anon_sym_DOT,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(33), 1,
      sym_text,
    ACTIONS(35), 1,
      sym__ex_indent,
    STATE(178), 1,
      sym__zobject_head,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(177), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(115), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [105] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(29), 1,
      anon_sym_DOT,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(33), 1,
      sym_text,
    ACTIONS(35), 1,
      sym__ex_indent,
    STATE(178), 1,
      sym__zobject_head,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(213), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(115), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [156] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(37), 1,
      anon_sym_DOT,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(41), 1,
      sym_text,
    STATE(178), 1,
      sym__zobject_head,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(213), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(16), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(212), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [207] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(37), 1,
      anon_sym_DOT,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(41), 1,
      sym_text,
    STATE(178), 1,
      sym__zobject_head,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(246), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(16), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(212), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [258] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(47), 1,
      anon_sym_DOT,
    ACTIONS(50), 1,
      anon_sym_DOLLAR,
    ACTIONS(53), 1,
      sym_text,
    ACTIONS(56), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(7), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 11,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [300] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOT,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(19), 1,
      sym_text,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(7), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(59), 11,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [342] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOT,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(65), 1,
      anon_sym_BANG,
    ACTIONS(67), 1,
      sym_text,
    ACTIONS(69), 1,
      sym__ex_indent,
    STATE(273), 1,
      sym_block,
    STATE(404), 1,
      sym__zobject_body,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(218), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [391] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(75), 1,
      anon_sym_DOT,
    ACTIONS(77), 1,
      anon_sym_DOLLAR,
    ACTIONS(79), 1,
      sym_text,
    ACTIONS(81), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(66), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(11), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(73), 10,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [432] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(83), 1,
      anon_sym_DOT,
    ACTIONS(86), 1,
      anon_sym_DOLLAR,
    ACTIONS(89), 1,
      sym_text,
    ACTIONS(92), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(66), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(11), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 10,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [473] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(103), 1,
      sym__ex_indent,
    STATE(383), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(231), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [519] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOT,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      sym_text,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(8), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(107), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [559] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(103), 1,
      sym__ex_indent,
    STATE(381), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(231), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [605] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOT,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(65), 1,
      anon_sym_BANG,
    ACTIONS(67), 1,
      sym_text,
    ACTIONS(69), 1,
      sym__ex_indent,
    STATE(288), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(218), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [651] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(27), 1,
      sym__ex_meta_block,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(111), 1,
      anon_sym_DOT,
    ACTIONS(113), 1,
      sym_text,
    ACTIONS(115), 1,
      sym__ex_newline,
    STATE(165), 1,
      sym_meta_block,
    STATE(168), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(13), 4,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [701] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOT,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      sym_text,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(8), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(117), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [741] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(103), 1,
      sym__ex_indent,
    STATE(403), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(231), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [787] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(103), 1,
      sym__ex_indent,
    STATE(355), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(231), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [833] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(103), 1,
      sym__ex_indent,
    STATE(367), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(231), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [879] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(103), 1,
      sym__ex_indent,
    STATE(344), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(231), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [925] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(121), 1,
      sym_text,
    ACTIONS(123), 1,
      sym__ex_indent,
    ACTIONS(125), 1,
      sym__ex_newline,
    ACTIONS(127), 1,
      sym__ex_meta_block,
    STATE(175), 1,
      aux_sym_text_block_repeat1,
    STATE(234), 1,
      sym_meta_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(13), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [974] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(129), 1,
      anon_sym_DOT,
    ACTIONS(132), 1,
      anon_sym_DOLLAR,
    ACTIONS(135), 1,
      sym_text,
    ACTIONS(138), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 7,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1012] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(141), 1,
      anon_sym_DOT,
    ACTIONS(143), 1,
      sym_text,
    ACTIONS(145), 1,
      sym__ex_indent,
    ACTIONS(147), 1,
      sym__ex_newline,
    ACTIONS(149), 1,
      sym__ex_meta_block,
    STATE(211), 1,
      aux_sym_text_block_repeat1,
    STATE(265), 1,
      sym_meta_block,
    ACTIONS(13), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(34), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1060] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(111), 1,
      anon_sym_DOT,
    ACTIONS(113), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(59), 7,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1098] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(121), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(59), 6,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [1135] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(155), 1,
      sym_text,
    ACTIONS(157), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(129), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(73), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1172] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(159), 1,
      anon_sym_DOT,
    ACTIONS(162), 1,
      anon_sym_DOLLAR,
    ACTIONS(165), 1,
      sym_text,
    ACTIONS(168), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 6,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [1209] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(171), 1,
      anon_sym_DOT,
    ACTIONS(174), 1,
      anon_sym_DOLLAR,
    ACTIONS(177), 1,
      sym_text,
    ACTIONS(180), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(129), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1246] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOT,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(99), 1,
      anon_sym_BANG,
    ACTIONS(101), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(287), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1284] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(141), 1,
      anon_sym_DOT,
    ACTIONS(143), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(59), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_meta_block,
    STATE(34), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1320] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(33), 1,
      sym_text,
    ACTIONS(183), 1,
      anon_sym_DOT,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(170), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1358] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(111), 1,
      anon_sym_DOT,
    ACTIONS(185), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(117), 5,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1394] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(187), 1,
      anon_sym_DOT,
    ACTIONS(190), 1,
      anon_sym_DOLLAR,
    ACTIONS(193), 1,
      sym_text,
    ACTIONS(196), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(45), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_meta_block,
    STATE(34), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1430] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(111), 1,
      anon_sym_DOT,
    ACTIONS(185), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(107), 5,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1466] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOT,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(65), 1,
      anon_sym_BANG,
    ACTIONS(67), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(238), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1504] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(41), 1,
      sym_text,
    ACTIONS(199), 1,
      anon_sym_DOT,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(170), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(16), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1542] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(203), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1567] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(205), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(107), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1602] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(209), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1627] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(205), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(117), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1662] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(141), 1,
      anon_sym_DOT,
    ACTIONS(211), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(117), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(31), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1696] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1718] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1740] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(141), 1,
      anon_sym_DOT,
    ACTIONS(211), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(107), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(31), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1774] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1798] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1822] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1844] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1866] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1888] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1910] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1932] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1954] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(237), 1,
      sym_text,
    ACTIONS(239), 1,
      sym__ex_newline,
    ACTIONS(241), 1,
      sym__ex_opening_quote,
    ACTIONS(243), 1,
      sym__ex_closing_quote,
    ACTIONS(245), 1,
      sym__ex_quote,
    STATE(247), 1,
      aux_sym_text_block_repeat1,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(69), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1994] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2016] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2038] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 16,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2060] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2081] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(252), 1,
      ts_builtin_sym_end,
    ACTIONS(254), 1,
      anon_sym_,
    STATE(102), 1,
      aux_sym_source_file_repeat2,
    STATE(109), 1,
      sym__document_part_head,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(256), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(258), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(171), 2,
      sym_include,
      sym_document_part,
    STATE(207), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2122] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2143] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2164] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2185] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(260), 1,
      ts_builtin_sym_end,
    STATE(64), 1,
      aux_sym_source_file_repeat2,
    STATE(109), 1,
      sym__document_part_head,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(262), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(264), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(169), 2,
      sym_include,
      sym_document_part,
    STATE(215), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2226] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(266), 1,
      ts_builtin_sym_end,
    STATE(102), 1,
      aux_sym_source_file_repeat2,
    STATE(109), 1,
      sym__document_part_head,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(258), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(268), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(161), 2,
      sym_include,
      sym_document_part,
    STATE(197), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2267] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(237), 1,
      sym_text,
    ACTIONS(241), 1,
      sym__ex_opening_quote,
    ACTIONS(270), 1,
      sym__ex_quote,
    ACTIONS(59), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(69), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2302] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2323] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(266), 1,
      ts_builtin_sym_end,
    STATE(59), 1,
      aux_sym_source_file_repeat2,
    STATE(109), 1,
      sym__document_part_head,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(268), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(273), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(161), 2,
      sym_include,
      sym_document_part,
    STATE(197), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2364] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(75), 1,
      anon_sym_DOT,
    ACTIONS(77), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    ACTIONS(277), 1,
      sym__ex_unfinished_title,
    STATE(150), 1,
      sym_document_part_title,
    ACTIONS(81), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(66), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(10), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2399] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(279), 1,
      anon_sym_DOT,
    ACTIONS(282), 1,
      anon_sym_DOLLAR,
    ACTIONS(285), 1,
      sym_text,
    ACTIONS(45), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    ACTIONS(288), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(69), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2432] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2453] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2474] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(291), 1,
      sym_text,
    ACTIONS(293), 1,
      sym__ex_unfinished_title,
    STATE(150), 1,
      sym_document_part_title,
    ACTIONS(157), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(129), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(27), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2509] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2530] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2551] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(295), 1,
      ts_builtin_sym_end,
    STATE(76), 1,
      aux_sym_source_file_repeat2,
    STATE(109), 1,
      sym__document_part_head,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(297), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(299), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(162), 2,
      sym_include,
      sym_document_part,
    STATE(209), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2592] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(260), 1,
      ts_builtin_sym_end,
    STATE(102), 1,
      aux_sym_source_file_repeat2,
    STATE(109), 1,
      sym__document_part_head,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(258), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(262), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(169), 2,
      sym_include,
      sym_document_part,
    STATE(215), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2633] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2654] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2675] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(75), 1,
      anon_sym_DOT,
    ACTIONS(77), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(147), 1,
      sym_document_part_title,
    ACTIONS(81), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(66), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(10), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2707] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(289), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2739] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(291), 1,
      sym_text,
    STATE(147), 1,
      sym_document_part_title,
    ACTIONS(157), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(129), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(27), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2771] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(321), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2803] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(324), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2835] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(327), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2867] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(330), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2899] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(332), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2931] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(301), 1,
      sym_text,
    STATE(334), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(54), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2963] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(39), 1,
      anon_sym_DOLLAR,
    ACTIONS(111), 1,
      anon_sym_DOT,
    ACTIONS(185), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(101), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2992] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(233), 1,
      anon_sym_DOT,
    ACTIONS(235), 1,
      anon_sym_DOLLAR,
    ACTIONS(303), 1,
      sym_text,
    ACTIONS(241), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(214), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(65), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [3021] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(305), 1,
      sym__ex_newline,
    ACTIONS(307), 1,
      sym__ex_meta_block,
    STATE(96), 1,
      aux_sym_text_block_repeat1,
    STATE(173), 1,
      sym_meta_block,
    ACTIONS(117), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3050] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(141), 1,
      anon_sym_DOT,
    ACTIONS(211), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(154), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(31), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [3079] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOT,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      sym_text,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(53), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(8), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [3108] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(309), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3129] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(311), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3150] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(205), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(114), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [3179] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(313), 1,
      sym__ex_newline,
    STATE(96), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 10,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3201] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3221] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(318), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3241] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(320), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3261] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(322), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3281] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3299] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(326), 1,
      anon_sym_DOTinclude,
    ACTIONS(329), 1,
      anon_sym_DOT,
    STATE(102), 1,
      aux_sym_source_file_repeat2,
    STATE(187), 1,
      sym__document_part_head,
    ACTIONS(332), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(305), 2,
      sym_include,
      sym_document_part,
    ACTIONS(324), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3329] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3347] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3365] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3383] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3401] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3419] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3437] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(337), 1,
      sym__ex_indent,
    ACTIONS(341), 1,
      sym__ex_meta_block,
    STATE(155), 1,
      sym_meta_block,
    STATE(225), 1,
      sym_document_part_body,
    ACTIONS(339), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(335), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3465] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3483] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3501] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3519] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 12,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3537] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3554] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(345), 1,
      sym__ex_empty_line,
    STATE(118), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(343), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3577] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(347), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3596] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(349), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3615] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(345), 1,
      sym__ex_empty_line,
    STATE(120), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(351), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3638] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3655] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(355), 1,
      sym__ex_indent,
    ACTIONS(358), 1,
      sym__ex_empty_line,
    STATE(120), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(353), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3678] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3695] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3712] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3729] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3746] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3763] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3780] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3797] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3814] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3831] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3848] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3865] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3882] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3899] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3916] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3933] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3950] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3967] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3984] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4001] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 11,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4018] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4034] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4050] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4066] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4082] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4098] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(361), 10,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4114] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(363), 10,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4130] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4146] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4162] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(365), 10,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4178] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4194] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4210] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4226] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      sym__ex_meta_block,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4242] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(224), 1,
      sym_document_part_body,
    ACTIONS(339), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(367), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4261] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(266), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(268), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(369), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(197), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4286] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(371), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4301] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(67), 1,
      sym__first_element,
    STATE(109), 1,
      sym__document_part_head,
    STATE(227), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(373), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(156), 2,
      sym_include,
      sym_document_part,
  [4328] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(375), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4343] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(377), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4358] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(252), 1,
      ts_builtin_sym_end,
    ACTIONS(254), 1,
      anon_sym_,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(256), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(379), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(207), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4383] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(260), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(262), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(379), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(215), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4408] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(260), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(262), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(369), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(215), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4433] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4448] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(117), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4463] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(63), 1,
      sym__first_element,
    STATE(109), 1,
      sym__document_part_head,
    STATE(158), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(383), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(163), 2,
      sym_include,
      sym_document_part,
  [4490] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4505] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(307), 1,
      sym__ex_meta_block,
    ACTIONS(385), 1,
      sym__ex_newline,
    STATE(173), 1,
      sym_meta_block,
    STATE(186), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(117), 4,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4530] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(266), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(268), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(379), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(197), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4555] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(353), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4570] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(387), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(379), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(389), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(216), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4595] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(295), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(297), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(369), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(209), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4620] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(107), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4635] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(63), 1,
      sym__first_element,
    STATE(109), 1,
      sym__document_part_head,
    STATE(227), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(373), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(163), 2,
      sym_include,
      sym_document_part,
  [4662] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(123), 1,
      sym__ex_indent,
    ACTIONS(391), 1,
      sym__ex_newline,
    ACTIONS(393), 1,
      sym__ex_meta_block,
    STATE(205), 1,
      aux_sym_text_block_repeat1,
    STATE(240), 1,
      sym_meta_block,
    ACTIONS(117), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4686] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(397), 1,
      anon_sym_DOT,
    ACTIONS(395), 7,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_DOTinclude,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4702] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(401), 1,
      sym__ex_multi_empty_line,
    STATE(190), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(399), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4720] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(375), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(405), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4742] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(413), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(409), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4764] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4778] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(426), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(411), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4800] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4814] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(415), 1,
      sym__ex_multi_empty_line,
    STATE(183), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(413), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4832] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(388), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(418), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4854] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(420), 1,
      anon_sym_DOT,
    ACTIONS(324), 7,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_DOTinclude,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4870] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(422), 1,
      sym__ex_newline,
    STATE(186), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [4888] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(337), 1,
      sym__ex_indent,
    ACTIONS(427), 1,
      sym__ex_meta_block,
    STATE(225), 1,
      sym_document_part_body,
    STATE(229), 1,
      sym_meta_block,
    ACTIONS(335), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(425), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4912] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(429), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4928] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(431), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(207), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4944] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(401), 1,
      sym__ex_multi_empty_line,
    STATE(183), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(433), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4962] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(407), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(435), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4984] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(408), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(437), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5006] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(403), 1,
      anon_sym_,
    ACTIONS(407), 1,
      sym__ex_indent,
    STATE(244), 1,
      aux_sym__newline_char_repeat1,
    STATE(412), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(439), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5028] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(441), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5041] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(223), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5054] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5067] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(252), 1,
      ts_builtin_sym_end,
    ACTIONS(254), 1,
      anon_sym_,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(443), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(206), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [5088] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(213), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5101] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(221), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5114] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(227), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5127] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(207), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5140] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(248), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5153] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(250), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5166] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5179] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(445), 1,
      sym__ex_newline,
    STATE(205), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [5196] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(448), 1,
      ts_builtin_sym_end,
    ACTIONS(450), 1,
      anon_sym_,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(453), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(206), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [5217] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(387), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(443), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(206), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [5238] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(456), 1,
      sym__ex_empty_line,
    STATE(210), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(351), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5257] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(260), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(443), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(206), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [5278] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(355), 1,
      sym__ex_indent,
    ACTIONS(458), 1,
      sym__ex_empty_line,
    STATE(210), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(353), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5297] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(145), 1,
      sym__ex_indent,
    ACTIONS(461), 1,
      sym__ex_newline,
    ACTIONS(463), 1,
      sym__ex_meta_block,
    STATE(221), 1,
      aux_sym_text_block_repeat1,
    STATE(284), 1,
      sym_meta_block,
    ACTIONS(117), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5320] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(456), 1,
      sym__ex_empty_line,
    STATE(208), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(343), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5339] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(413), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5352] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5365] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(266), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(443), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(206), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [5386] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(254), 1,
      anon_sym_,
    ACTIONS(465), 1,
      ts_builtin_sym_end,
    STATE(259), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(443), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(206), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [5407] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(229), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [5420] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(69), 1,
      sym__ex_indent,
    ACTIONS(467), 1,
      sym__ex_empty_line,
    ACTIONS(343), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(220), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [5438] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(469), 1,
      sym__ex_indent,
    ACTIONS(472), 1,
      sym__ex_empty_line,
    ACTIONS(353), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(219), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [5456] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(69), 1,
      sym__ex_indent,
    ACTIONS(467), 1,
      sym__ex_empty_line,
    ACTIONS(351), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(219), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [5474] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(475), 1,
      sym__ex_newline,
    STATE(221), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_meta_block,
  [5490] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(478), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5502] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(480), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5514] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(482), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5526] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(367), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5538] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 5,
      sym__ex_indent,
      sym__ex_meta_block,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5549] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(486), 1,
      anon_sym_DOTinclude,
    ACTIONS(488), 1,
      anon_sym_DOT,
    STATE(227), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(490), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5566] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(103), 1,
      sym__ex_indent,
    ACTIONS(351), 1,
      sym__ex_dedent,
    ACTIONS(493), 1,
      sym__ex_empty_line,
    STATE(230), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [5583] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(224), 1,
      sym_document_part_body,
    ACTIONS(367), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(425), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5598] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(353), 1,
      sym__ex_dedent,
    ACTIONS(495), 1,
      sym__ex_indent,
    ACTIONS(498), 1,
      sym__ex_empty_line,
    STATE(230), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [5615] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(103), 1,
      sym__ex_indent,
    ACTIONS(343), 1,
      sym__ex_dedent,
    ACTIONS(493), 1,
      sym__ex_empty_line,
    STATE(228), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [5632] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(501), 1,
      aux_sym_filename_token1,
    ACTIONS(503), 1,
      sym__ex_meta_lines,
    STATE(263), 1,
      sym__meta_block_content,
    STATE(390), 1,
      sym__meta_block_lines,
  [5648] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5658] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(117), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5668] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(505), 1,
      anon_sym_,
    STATE(235), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(508), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5682] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(371), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5692] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(510), 1,
      sym__ex_multi_empty_line,
    STATE(249), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(433), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5706] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(353), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5716] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_dedent,
    STATE(312), 1,
      sym__meta_block_content,
    ACTIONS(512), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [5730] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(107), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5740] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(516), 1,
      sym__ex_newline,
    STATE(241), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5754] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5764] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(519), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5774] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(521), 1,
      anon_sym_,
    STATE(235), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(523), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5788] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(525), 1,
      sym__ex_dedent,
    STATE(312), 1,
      sym__meta_block_content,
    ACTIONS(512), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [5802] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(510), 1,
      sym__ex_multi_empty_line,
    STATE(237), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(399), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5816] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(239), 1,
      sym__ex_newline,
    STATE(241), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(527), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5830] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(529), 1,
      anon_sym_DOT,
    ACTIONS(531), 1,
      anon_sym_AT,
    ACTIONS(533), 1,
      anon_sym_POUND,
    STATE(71), 1,
      sym__verbose_inner_environment_end,
  [5846] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(535), 1,
      sym__ex_multi_empty_line,
    STATE(249), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(413), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5860] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(538), 1,
      anon_sym_DOT,
    ACTIONS(540), 1,
      anon_sym_AT,
    ACTIONS(542), 1,
      anon_sym_POUND,
    STATE(148), 1,
      sym__verbose_inner_environment_end,
  [5876] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(375), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5886] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(377), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5896] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(544), 1,
      anon_sym_DOT,
    ACTIONS(546), 1,
      anon_sym_AT,
    ACTIONS(548), 1,
      anon_sym_POUND,
    STATE(195), 1,
      sym__verbose_inner_environment_end,
  [5912] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(550), 1,
      anon_sym_DOT,
    ACTIONS(552), 1,
      anon_sym_AT,
    ACTIONS(554), 1,
      anon_sym_POUND,
    STATE(104), 1,
      sym__verbose_inner_environment_end,
  [5928] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(556), 1,
      anon_sym_DOT,
    ACTIONS(558), 1,
      anon_sym_AT,
    ACTIONS(560), 1,
      anon_sym_POUND,
    STATE(140), 1,
      sym__verbose_inner_environment_end,
  [5944] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(562), 1,
      anon_sym_DOT,
    ACTIONS(564), 1,
      anon_sym_AT,
    ACTIONS(566), 1,
      anon_sym_POUND,
    STATE(131), 1,
      sym__verbose_inner_environment_end,
  [5960] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(501), 1,
      aux_sym_filename_token1,
    ACTIONS(568), 1,
      sym__ex_meta_lines,
    STATE(263), 1,
      sym__meta_block_content,
    STATE(347), 1,
      sym__meta_block_lines,
  [5976] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(501), 1,
      aux_sym_filename_token1,
    ACTIONS(570), 1,
      sym__ex_meta_lines,
    STATE(263), 1,
      sym__meta_block_content,
    STATE(354), 1,
      sym__meta_block_lines,
  [5992] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(521), 1,
      anon_sym_,
    STATE(235), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(572), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [6006] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(501), 1,
      aux_sym_filename_token1,
    ACTIONS(574), 1,
      sym__ex_meta_lines,
    STATE(263), 1,
      sym__meta_block_content,
    STATE(419), 1,
      sym__meta_block_lines,
  [6022] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(576), 1,
      anon_sym_DOT,
    ACTIONS(578), 1,
      anon_sym_AT,
    ACTIONS(580), 1,
      anon_sym_POUND,
    STATE(49), 1,
      sym__verbose_inner_environment_end,
  [6038] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(501), 1,
      aux_sym_filename_token1,
    ACTIONS(582), 1,
      sym__ex_meta_lines,
    STATE(263), 1,
      sym__meta_block_content,
    STATE(353), 1,
      sym__meta_block_lines,
  [6054] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(584), 1,
      sym__ex_dedent,
    ACTIONS(586), 1,
      sym__ex_newline,
    STATE(270), 1,
      aux_sym__meta_block_lines_repeat1,
  [6067] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(588), 1,
      anon_sym_DOLLAR,
    ACTIONS(590), 1,
      sym__ex_newline,
    STATE(276), 1,
      aux_sym_math_environment_body_repeat1,
  [6080] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(117), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6089] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(586), 1,
      sym__ex_newline,
    ACTIONS(592), 1,
      sym__ex_dedent,
    STATE(270), 1,
      aux_sym__meta_block_lines_repeat1,
  [6102] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(594), 1,
      sym__ex_dedent,
    ACTIONS(596), 1,
      sym__ex_newline,
    STATE(267), 1,
      aux_sym__meta_block_lines_repeat1,
  [6115] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(586), 1,
      sym__ex_newline,
    ACTIONS(599), 1,
      sym__ex_dedent,
    STATE(270), 1,
      aux_sym__meta_block_lines_repeat1,
  [6128] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(586), 1,
      sym__ex_newline,
    ACTIONS(601), 1,
      sym__ex_dedent,
    STATE(270), 1,
      aux_sym__meta_block_lines_repeat1,
  [6141] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_dedent,
    ACTIONS(603), 1,
      sym__ex_newline,
    STATE(267), 1,
      aux_sym__meta_block_lines_repeat1,
  [6154] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(375), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6163] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      sym__ex_dedent,
    ACTIONS(607), 1,
      sym__ex_multi_empty_line,
    STATE(272), 1,
      aux_sym__zobject_body_repeat1,
  [6176] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(610), 1,
      sym__ex_dedent,
    ACTIONS(612), 1,
      sym__ex_multi_empty_line,
    STATE(274), 1,
      aux_sym__zobject_body_repeat1,
  [6189] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(612), 1,
      sym__ex_multi_empty_line,
    ACTIONS(614), 1,
      sym__ex_dedent,
    STATE(272), 1,
      aux_sym__zobject_body_repeat1,
  [6202] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6211] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(616), 1,
      anon_sym_DOLLAR,
    ACTIONS(618), 1,
      sym__ex_newline,
    STATE(276), 1,
      aux_sym_math_environment_body_repeat1,
  [6224] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(377), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6233] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6242] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(371), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6251] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(586), 1,
      sym__ex_newline,
    ACTIONS(621), 1,
      sym__ex_dedent,
    STATE(270), 1,
      aux_sym__meta_block_lines_repeat1,
  [6264] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(586), 1,
      sym__ex_newline,
    ACTIONS(623), 1,
      sym__ex_dedent,
    STATE(270), 1,
      aux_sym__meta_block_lines_repeat1,
  [6277] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(625), 1,
      sym_zobject_type,
    ACTIONS(627), 1,
      sym_outer_environment_type,
    ACTIONS(629), 1,
      sym_short_inner_environment_type,
  [6290] = 3,
    ACTIONS(3), 1,
      sym__comment,
    STATE(312), 1,
      sym__meta_block_content,
    ACTIONS(512), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [6301] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(107), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6310] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(631), 1,
      anon_sym_DOLLAR,
    ACTIONS(633), 1,
      sym__ex_newline,
    STATE(264), 1,
      aux_sym_math_environment_body_repeat1,
  [6323] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(625), 1,
      sym_zobject_type,
    ACTIONS(627), 1,
      sym_outer_environment_type,
    ACTIONS(635), 1,
      sym_short_inner_environment_type,
  [6336] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(353), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [6345] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
  [6353] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(637), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6361] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(616), 2,
      sym__ex_newline,
      anon_sym_DOLLAR,
  [6369] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(366), 1,
      sym_math_environment_body,
  [6379] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(641), 1,
      sym_short_inner_environment_body,
    ACTIONS(643), 1,
      sym__ex_unfinished_name,
  [6389] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(645), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(647), 1,
      sym__ex_unfinished_name,
  [6399] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(649), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(651), 1,
      sym__ex_unfinished_name,
  [6409] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(653), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(655), 1,
      sym__ex_unfinished_name,
  [6419] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(657), 1,
      anon_sym_,
    ACTIONS(659), 1,
      sym__ex_unfinished_title,
  [6429] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(661), 1,
      sym_short_inner_environment_body,
    ACTIONS(663), 1,
      sym__ex_unfinished_name,
  [6439] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(665), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(667), 1,
      sym__ex_unfinished_name,
  [6449] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(669), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(671), 1,
      sym__ex_unfinished_name,
  [6459] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(673), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(675), 1,
      sym__ex_unfinished_name,
  [6469] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(677), 1,
      sym_short_inner_environment_body,
    ACTIONS(679), 1,
      sym__ex_unfinished_name,
  [6479] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(681), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(683), 1,
      sym__ex_unfinished_name,
  [6489] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(685), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(687), 1,
      sym__ex_unfinished_name,
  [6499] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(689), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(691), 1,
      sym__ex_unfinished_name,
  [6509] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(379), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [6517] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(693), 1,
      sym_short_inner_environment_body,
    ACTIONS(695), 1,
      sym__ex_unfinished_name,
  [6527] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(697), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(699), 1,
      sym__ex_unfinished_name,
  [6537] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(701), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(703), 1,
      sym__ex_unfinished_name,
  [6547] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(705), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(707), 1,
      sym__ex_unfinished_name,
  [6557] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(709), 1,
      sym_short_inner_environment_body,
    ACTIONS(711), 1,
      sym__ex_unfinished_name,
  [6567] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(713), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(715), 1,
      sym__ex_unfinished_name,
  [6577] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(594), 2,
      sym__ex_dedent,
      sym__ex_newline,
  [6585] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(717), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(719), 1,
      sym__ex_unfinished_name,
  [6595] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(721), 1,
      sym_short_inner_environment_body,
    ACTIONS(723), 1,
      sym__ex_unfinished_name,
  [6605] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(725), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(727), 1,
      sym__ex_unfinished_name,
  [6615] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(729), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(731), 1,
      sym__ex_unfinished_name,
  [6625] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(733), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(735), 1,
      sym__ex_unfinished_name,
  [6635] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(659), 1,
      sym__ex_unfinished_title,
    ACTIONS(737), 1,
      anon_sym_,
  [6645] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(739), 1,
      sym_outer_environment_type,
    ACTIONS(741), 1,
      sym_short_inner_environment_type,
  [6655] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(373), 1,
      sym_math_environment_body,
  [6665] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(743), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6673] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(745), 1,
      sym_short_inner_environment_body,
    ACTIONS(747), 1,
      sym__ex_unfinished_name,
  [6683] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(356), 1,
      sym_math_environment_body,
  [6693] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(749), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6701] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(751), 1,
      aux_sym_filename_token1,
    STATE(223), 1,
      sym_filename,
  [6711] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(392), 1,
      sym_math_environment_body,
  [6721] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(753), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6729] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(588), 1,
      anon_sym_DOLLAR,
    ACTIONS(755), 1,
      aux_sym_math_environment_body_token1,
  [6739] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(421), 1,
      sym_math_environment_body,
  [6749] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(757), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6757] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(352), 1,
      sym_math_environment_body,
  [6767] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(759), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6775] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      aux_sym_math_environment_body_token1,
    STATE(362), 1,
      sym_math_environment_body,
  [6785] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(761), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [6793] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(627), 1,
      sym_outer_environment_type,
    ACTIONS(635), 1,
      sym_short_inner_environment_type,
  [6803] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(763), 1,
      sym_outer_environment_type,
    ACTIONS(765), 1,
      sym_short_inner_environment_type,
  [6813] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(767), 1,
      sym_verbose_inner_environment_type,
    ACTIONS(769), 1,
      sym__ex_unfinished_name,
  [6823] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(627), 1,
      sym_outer_environment_type,
    ACTIONS(629), 1,
      sym_short_inner_environment_type,
  [6833] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(771), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(773), 1,
      sym__ex_unfinished_name,
  [6843] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(775), 1,
      sym_verbose_inner_environment_hash_end,
    ACTIONS(777), 1,
      sym__ex_unfinished_name,
  [6853] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(755), 1,
      aux_sym_math_environment_body_token1,
    ACTIONS(779), 1,
      anon_sym_DOLLAR,
  [6863] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(781), 1,
      sym_verbose_inner_environment_at_end,
    ACTIONS(783), 1,
      sym__ex_unfinished_name,
  [6873] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(785), 1,
      sym_short_inner_environment_body,
  [6880] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(787), 1,
      sym__ex_dedent,
  [6887] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(789), 1,
      sym__ex_dedent,
  [6894] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 1,
      sym__ex_indent,
  [6901] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(791), 1,
      sym__ex_dedent,
  [6908] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(793), 1,
      sym_short_inner_environment_body,
  [6915] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(795), 1,
      sym_verbose_inner_environment_type,
  [6922] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(797), 1,
      sym_verbose_inner_environment_at_end,
  [6929] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(799), 1,
      sym_verbose_inner_environment_hash_end,
  [6936] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(801), 1,
      anon_sym_DOLLAR,
  [6943] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(803), 1,
      sym__ex_dedent,
  [6950] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(805), 1,
      sym__ex_dedent,
  [6957] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(807), 1,
      sym__ex_dedent,
  [6964] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(809), 1,
      anon_sym_DOLLAR,
  [6971] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(811), 1,
      anon_sym_COLON,
  [6978] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(813), 1,
      sym_short_inner_environment_body,
  [6985] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(815), 1,
      sym_verbose_inner_environment_type,
  [6992] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(817), 1,
      sym_verbose_inner_environment_at_end,
  [6999] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(819), 1,
      sym_verbose_inner_environment_hash_end,
  [7006] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(821), 1,
      anon_sym_DOLLAR,
  [7013] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(823), 1,
      sym_verbose_inner_environment_hash_end,
  [7020] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(825), 1,
      anon_sym_COLON,
  [7027] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(827), 1,
      sym_outer_environment_type,
  [7034] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(829), 1,
      anon_sym_DOLLAR,
  [7041] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(831), 1,
      sym__ex_dedent,
  [7048] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(833), 1,
      sym_short_inner_environment_body,
  [7055] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(835), 1,
      sym_verbose_inner_environment_type,
  [7062] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(837), 1,
      sym_verbose_inner_environment_at_end,
  [7069] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(839), 1,
      sym_verbose_inner_environment_hash_end,
  [7076] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(841), 1,
      sym_document_part_type,
  [7083] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(843), 1,
      anon_sym_DOLLAR,
  [7090] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(845), 1,
      sym_short_inner_environment_body,
  [7097] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(847), 1,
      sym__ex_indent,
  [7104] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(849), 1,
      sym_verbose_inner_environment_type,
  [7111] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(851), 1,
      sym_verbose_inner_environment_at_end,
  [7118] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(853), 1,
      anon_sym_COLON,
  [7125] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(855), 1,
      sym_verbose_inner_environment_hash_end,
  [7132] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(857), 1,
      sym_fragile_outer_environment_body,
  [7139] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(859), 1,
      sym__ex_dedent,
  [7146] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(861), 1,
      sym__ex_dedent,
  [7153] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(863), 1,
      sym__ex_dedent,
  [7160] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(865), 1,
      sym__ex_dedent,
  [7167] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(867), 1,
      anon_sym_COLON,
  [7174] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(381), 1,
      sym__ex_indent,
  [7181] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(869), 1,
      sym_fragile_outer_environment_body,
  [7188] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(871), 1,
      sym__ex_indent,
  [7195] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(873), 1,
      sym_short_inner_environment_type,
  [7202] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(875), 1,
      sym__ex_dedent,
  [7209] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(877), 1,
      sym_verbose_inner_environment_type,
  [7216] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(879), 1,
      anon_sym_DOLLAR,
  [7223] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(881), 1,
      sym_verbose_inner_environment_at_end,
  [7230] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(883), 1,
      ts_builtin_sym_end,
  [7237] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(885), 1,
      anon_sym_COLON,
  [7244] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(887), 1,
      anon_sym_COLON,
  [7251] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(889), 1,
      sym_short_inner_environment_body,
  [7258] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(891), 1,
      anon_sym_COLON,
  [7265] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(893), 1,
      sym_verbose_inner_environment_type,
  [7272] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(895), 1,
      sym_verbose_inner_environment_at_end,
  [7279] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(897), 1,
      anon_sym_COLON,
  [7286] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(899), 1,
      sym_document_part_type,
  [7293] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(901), 1,
      sym__ex_dedent,
  [7300] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(903), 1,
      sym__ex_dedent,
  [7307] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(905), 1,
      sym_short_inner_environment_type,
  [7314] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(907), 1,
      sym_short_inner_environment_body,
  [7321] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(909), 1,
      sym__ex_indent,
  [7328] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(911), 1,
      sym__ex_indent,
  [7335] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(913), 1,
      anon_sym_COLON,
  [7342] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(915), 1,
      sym_short_inner_environment_type,
  [7349] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(917), 1,
      sym_verbose_inner_environment_type,
  [7356] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(919), 1,
      sym__ex_indent,
  [7363] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(921), 1,
      sym__ex_indent,
  [7370] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(923), 1,
      sym_verbose_inner_environment_at_end,
  [7377] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(925), 1,
      sym_short_inner_environment_type,
  [7384] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(927), 1,
      sym_verbose_inner_environment_hash_end,
  [7391] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(929), 1,
      sym_verbose_inner_environment_hash_end,
  [7398] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(931), 1,
      sym_short_inner_environment_type,
  [7405] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(933), 1,
      sym__ex_dedent,
  [7412] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(935), 1,
      sym_short_inner_environment_type,
  [7419] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(937), 1,
      anon_sym_DOLLAR,
  [7426] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(939), 1,
      sym_short_inner_environment_type,
  [7433] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(755), 1,
      aux_sym_math_environment_body_token1,
  [7440] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(941), 1,
      sym_fragile_outer_environment_body,
  [7447] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(519), 1,
      sym__ex_indent,
  [7454] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(943), 1,
      sym__ex_indent,
  [7461] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(945), 1,
      anon_sym_COLON,
  [7468] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(947), 1,
      anon_sym_COLON,
  [7475] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(949), 1,
      anon_sym_COLON,
  [7482] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(951), 1,
      anon_sym_COLON,
  [7489] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(953), 1,
      sym_outer_environment_type,
  [7496] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(955), 1,
      sym_outer_environment_type,
  [7503] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(957), 1,
      anon_sym_COLON,
};

static const uint32_t ts_small_parse_table_map[] = {
  [SMALL_STATE(2)] = 0,
  [SMALL_STATE(3)] = 54,
  [SMALL_STATE(4)] = 105,
  [SMALL_STATE(5)] = 156,
  [SMALL_STATE(6)] = 207,
  [SMALL_STATE(7)] = 258,
  [SMALL_STATE(8)] = 300,
  [SMALL_STATE(9)] = 342,
  [SMALL_STATE(10)] = 391,
  [SMALL_STATE(11)] = 432,
  [SMALL_STATE(12)] = 473,
  [SMALL_STATE(13)] = 519,
  [SMALL_STATE(14)] = 559,
  [SMALL_STATE(15)] = 605,
  [SMALL_STATE(16)] = 651,
  [SMALL_STATE(17)] = 701,
  [SMALL_STATE(18)] = 741,
  [SMALL_STATE(19)] = 787,
  [SMALL_STATE(20)] = 833,
  [SMALL_STATE(21)] = 879,
  [SMALL_STATE(22)] = 925,
  [SMALL_STATE(23)] = 974,
  [SMALL_STATE(24)] = 1012,
  [SMALL_STATE(25)] = 1060,
  [SMALL_STATE(26)] = 1098,
  [SMALL_STATE(27)] = 1135,
  [SMALL_STATE(28)] = 1172,
  [SMALL_STATE(29)] = 1209,
  [SMALL_STATE(30)] = 1246,
  [SMALL_STATE(31)] = 1284,
  [SMALL_STATE(32)] = 1320,
  [SMALL_STATE(33)] = 1358,
  [SMALL_STATE(34)] = 1394,
  [SMALL_STATE(35)] = 1430,
  [SMALL_STATE(36)] = 1466,
  [SMALL_STATE(37)] = 1504,
  [SMALL_STATE(38)] = 1542,
  [SMALL_STATE(39)] = 1567,
  [SMALL_STATE(40)] = 1602,
  [SMALL_STATE(41)] = 1627,
  [SMALL_STATE(42)] = 1662,
  [SMALL_STATE(43)] = 1696,
  [SMALL_STATE(44)] = 1718,
  [SMALL_STATE(45)] = 1740,
  [SMALL_STATE(46)] = 1774,
  [SMALL_STATE(47)] = 1798,
  [SMALL_STATE(48)] = 1822,
  [SMALL_STATE(49)] = 1844,
  [SMALL_STATE(50)] = 1866,
  [SMALL_STATE(51)] = 1888,
  [SMALL_STATE(52)] = 1910,
  [SMALL_STATE(53)] = 1932,
  [SMALL_STATE(54)] = 1954,
  [SMALL_STATE(55)] = 1994,
  [SMALL_STATE(56)] = 2016,
  [SMALL_STATE(57)] = 2038,
  [SMALL_STATE(58)] = 2060,
  [SMALL_STATE(59)] = 2081,
  [SMALL_STATE(60)] = 2122,
  [SMALL_STATE(61)] = 2143,
  [SMALL_STATE(62)] = 2164,
  [SMALL_STATE(63)] = 2185,
  [SMALL_STATE(64)] = 2226,
  [SMALL_STATE(65)] = 2267,
  [SMALL_STATE(66)] = 2302,
  [SMALL_STATE(67)] = 2323,
  [SMALL_STATE(68)] = 2364,
  [SMALL_STATE(69)] = 2399,
  [SMALL_STATE(70)] = 2432,
  [SMALL_STATE(71)] = 2453,
  [SMALL_STATE(72)] = 2474,
  [SMALL_STATE(73)] = 2509,
  [SMALL_STATE(74)] = 2530,
  [SMALL_STATE(75)] = 2551,
  [SMALL_STATE(76)] = 2592,
  [SMALL_STATE(77)] = 2633,
  [SMALL_STATE(78)] = 2654,
  [SMALL_STATE(79)] = 2675,
  [SMALL_STATE(80)] = 2707,
  [SMALL_STATE(81)] = 2739,
  [SMALL_STATE(82)] = 2771,
  [SMALL_STATE(83)] = 2803,
  [SMALL_STATE(84)] = 2835,
  [SMALL_STATE(85)] = 2867,
  [SMALL_STATE(86)] = 2899,
  [SMALL_STATE(87)] = 2931,
  [SMALL_STATE(88)] = 2963,
  [SMALL_STATE(89)] = 2992,
  [SMALL_STATE(90)] = 3021,
  [SMALL_STATE(91)] = 3050,
  [SMALL_STATE(92)] = 3079,
  [SMALL_STATE(93)] = 3108,
  [SMALL_STATE(94)] = 3129,
  [SMALL_STATE(95)] = 3150,
  [SMALL_STATE(96)] = 3179,
  [SMALL_STATE(97)] = 3201,
  [SMALL_STATE(98)] = 3221,
  [SMALL_STATE(99)] = 3241,
  [SMALL_STATE(100)] = 3261,
  [SMALL_STATE(101)] = 3281,
  [SMALL_STATE(102)] = 3299,
  [SMALL_STATE(103)] = 3329,
  [SMALL_STATE(104)] = 3347,
  [SMALL_STATE(105)] = 3365,
  [SMALL_STATE(106)] = 3383,
  [SMALL_STATE(107)] = 3401,
  [SMALL_STATE(108)] = 3419,
  [SMALL_STATE(109)] = 3437,
  [SMALL_STATE(110)] = 3465,
  [SMALL_STATE(111)] = 3483,
  [SMALL_STATE(112)] = 3501,
  [SMALL_STATE(113)] = 3519,
  [SMALL_STATE(114)] = 3537,
  [SMALL_STATE(115)] = 3554,
  [SMALL_STATE(116)] = 3577,
  [SMALL_STATE(117)] = 3596,
  [SMALL_STATE(118)] = 3615,
  [SMALL_STATE(119)] = 3638,
  [SMALL_STATE(120)] = 3655,
  [SMALL_STATE(121)] = 3678,
  [SMALL_STATE(122)] = 3695,
  [SMALL_STATE(123)] = 3712,
  [SMALL_STATE(124)] = 3729,
  [SMALL_STATE(125)] = 3746,
  [SMALL_STATE(126)] = 3763,
  [SMALL_STATE(127)] = 3780,
  [SMALL_STATE(128)] = 3797,
  [SMALL_STATE(129)] = 3814,
  [SMALL_STATE(130)] = 3831,
  [SMALL_STATE(131)] = 3848,
  [SMALL_STATE(132)] = 3865,
  [SMALL_STATE(133)] = 3882,
  [SMALL_STATE(134)] = 3899,
  [SMALL_STATE(135)] = 3916,
  [SMALL_STATE(136)] = 3933,
  [SMALL_STATE(137)] = 3950,
  [SMALL_STATE(138)] = 3967,
  [SMALL_STATE(139)] = 3984,
  [SMALL_STATE(140)] = 4001,
  [SMALL_STATE(141)] = 4018,
  [SMALL_STATE(142)] = 4034,
  [SMALL_STATE(143)] = 4050,
  [SMALL_STATE(144)] = 4066,
  [SMALL_STATE(145)] = 4082,
  [SMALL_STATE(146)] = 4098,
  [SMALL_STATE(147)] = 4114,
  [SMALL_STATE(148)] = 4130,
  [SMALL_STATE(149)] = 4146,
  [SMALL_STATE(150)] = 4162,
  [SMALL_STATE(151)] = 4178,
  [SMALL_STATE(152)] = 4194,
  [SMALL_STATE(153)] = 4210,
  [SMALL_STATE(154)] = 4226,
  [SMALL_STATE(155)] = 4242,
  [SMALL_STATE(156)] = 4261,
  [SMALL_STATE(157)] = 4286,
  [SMALL_STATE(158)] = 4301,
  [SMALL_STATE(159)] = 4328,
  [SMALL_STATE(160)] = 4343,
  [SMALL_STATE(161)] = 4358,
  [SMALL_STATE(162)] = 4383,
  [SMALL_STATE(163)] = 4408,
  [SMALL_STATE(164)] = 4433,
  [SMALL_STATE(165)] = 4448,
  [SMALL_STATE(166)] = 4463,
  [SMALL_STATE(167)] = 4490,
  [SMALL_STATE(168)] = 4505,
  [SMALL_STATE(169)] = 4530,
  [SMALL_STATE(170)] = 4555,
  [SMALL_STATE(171)] = 4570,
  [SMALL_STATE(172)] = 4595,
  [SMALL_STATE(173)] = 4620,
  [SMALL_STATE(174)] = 4635,
  [SMALL_STATE(175)] = 4662,
  [SMALL_STATE(176)] = 4686,
  [SMALL_STATE(177)] = 4702,
  [SMALL_STATE(178)] = 4720,
  [SMALL_STATE(179)] = 4742,
  [SMALL_STATE(180)] = 4764,
  [SMALL_STATE(181)] = 4778,
  [SMALL_STATE(182)] = 4800,
  [SMALL_STATE(183)] = 4814,
  [SMALL_STATE(184)] = 4832,
  [SMALL_STATE(185)] = 4854,
  [SMALL_STATE(186)] = 4870,
  [SMALL_STATE(187)] = 4888,
  [SMALL_STATE(188)] = 4912,
  [SMALL_STATE(189)] = 4928,
  [SMALL_STATE(190)] = 4944,
  [SMALL_STATE(191)] = 4962,
  [SMALL_STATE(192)] = 4984,
  [SMALL_STATE(193)] = 5006,
  [SMALL_STATE(194)] = 5028,
  [SMALL_STATE(195)] = 5041,
  [SMALL_STATE(196)] = 5054,
  [SMALL_STATE(197)] = 5067,
  [SMALL_STATE(198)] = 5088,
  [SMALL_STATE(199)] = 5101,
  [SMALL_STATE(200)] = 5114,
  [SMALL_STATE(201)] = 5127,
  [SMALL_STATE(202)] = 5140,
  [SMALL_STATE(203)] = 5153,
  [SMALL_STATE(204)] = 5166,
  [SMALL_STATE(205)] = 5179,
  [SMALL_STATE(206)] = 5196,
  [SMALL_STATE(207)] = 5217,
  [SMALL_STATE(208)] = 5238,
  [SMALL_STATE(209)] = 5257,
  [SMALL_STATE(210)] = 5278,
  [SMALL_STATE(211)] = 5297,
  [SMALL_STATE(212)] = 5320,
  [SMALL_STATE(213)] = 5339,
  [SMALL_STATE(214)] = 5352,
  [SMALL_STATE(215)] = 5365,
  [SMALL_STATE(216)] = 5386,
  [SMALL_STATE(217)] = 5407,
  [SMALL_STATE(218)] = 5420,
  [SMALL_STATE(219)] = 5438,
  [SMALL_STATE(220)] = 5456,
  [SMALL_STATE(221)] = 5474,
  [SMALL_STATE(222)] = 5490,
  [SMALL_STATE(223)] = 5502,
  [SMALL_STATE(224)] = 5514,
  [SMALL_STATE(225)] = 5526,
  [SMALL_STATE(226)] = 5538,
  [SMALL_STATE(227)] = 5549,
  [SMALL_STATE(228)] = 5566,
  [SMALL_STATE(229)] = 5583,
  [SMALL_STATE(230)] = 5598,
  [SMALL_STATE(231)] = 5615,
  [SMALL_STATE(232)] = 5632,
  [SMALL_STATE(233)] = 5648,
  [SMALL_STATE(234)] = 5658,
  [SMALL_STATE(235)] = 5668,
  [SMALL_STATE(236)] = 5682,
  [SMALL_STATE(237)] = 5692,
  [SMALL_STATE(238)] = 5706,
  [SMALL_STATE(239)] = 5716,
  [SMALL_STATE(240)] = 5730,
  [SMALL_STATE(241)] = 5740,
  [SMALL_STATE(242)] = 5754,
  [SMALL_STATE(243)] = 5764,
  [SMALL_STATE(244)] = 5774,
  [SMALL_STATE(245)] = 5788,
  [SMALL_STATE(246)] = 5802,
  [SMALL_STATE(247)] = 5816,
  [SMALL_STATE(248)] = 5830,
  [SMALL_STATE(249)] = 5846,
  [SMALL_STATE(250)] = 5860,
  [SMALL_STATE(251)] = 5876,
  [SMALL_STATE(252)] = 5886,
  [SMALL_STATE(253)] = 5896,
  [SMALL_STATE(254)] = 5912,
  [SMALL_STATE(255)] = 5928,
  [SMALL_STATE(256)] = 5944,
  [SMALL_STATE(257)] = 5960,
  [SMALL_STATE(258)] = 5976,
  [SMALL_STATE(259)] = 5992,
  [SMALL_STATE(260)] = 6006,
  [SMALL_STATE(261)] = 6022,
  [SMALL_STATE(262)] = 6038,
  [SMALL_STATE(263)] = 6054,
  [SMALL_STATE(264)] = 6067,
  [SMALL_STATE(265)] = 6080,
  [SMALL_STATE(266)] = 6089,
  [SMALL_STATE(267)] = 6102,
  [SMALL_STATE(268)] = 6115,
  [SMALL_STATE(269)] = 6128,
  [SMALL_STATE(270)] = 6141,
  [SMALL_STATE(271)] = 6154,
  [SMALL_STATE(272)] = 6163,
  [SMALL_STATE(273)] = 6176,
  [SMALL_STATE(274)] = 6189,
  [SMALL_STATE(275)] = 6202,
  [SMALL_STATE(276)] = 6211,
  [SMALL_STATE(277)] = 6224,
  [SMALL_STATE(278)] = 6233,
  [SMALL_STATE(279)] = 6242,
  [SMALL_STATE(280)] = 6251,
  [SMALL_STATE(281)] = 6264,
  [SMALL_STATE(282)] = 6277,
  [SMALL_STATE(283)] = 6290,
  [SMALL_STATE(284)] = 6301,
  [SMALL_STATE(285)] = 6310,
  [SMALL_STATE(286)] = 6323,
  [SMALL_STATE(287)] = 6336,
  [SMALL_STATE(288)] = 6345,
  [SMALL_STATE(289)] = 6353,
  [SMALL_STATE(290)] = 6361,
  [SMALL_STATE(291)] = 6369,
  [SMALL_STATE(292)] = 6379,
  [SMALL_STATE(293)] = 6389,
  [SMALL_STATE(294)] = 6399,
  [SMALL_STATE(295)] = 6409,
  [SMALL_STATE(296)] = 6419,
  [SMALL_STATE(297)] = 6429,
  [SMALL_STATE(298)] = 6439,
  [SMALL_STATE(299)] = 6449,
  [SMALL_STATE(300)] = 6459,
  [SMALL_STATE(301)] = 6469,
  [SMALL_STATE(302)] = 6479,
  [SMALL_STATE(303)] = 6489,
  [SMALL_STATE(304)] = 6499,
  [SMALL_STATE(305)] = 6509,
  [SMALL_STATE(306)] = 6517,
  [SMALL_STATE(307)] = 6527,
  [SMALL_STATE(308)] = 6537,
  [SMALL_STATE(309)] = 6547,
  [SMALL_STATE(310)] = 6557,
  [SMALL_STATE(311)] = 6567,
  [SMALL_STATE(312)] = 6577,
  [SMALL_STATE(313)] = 6585,
  [SMALL_STATE(314)] = 6595,
  [SMALL_STATE(315)] = 6605,
  [SMALL_STATE(316)] = 6615,
  [SMALL_STATE(317)] = 6625,
  [SMALL_STATE(318)] = 6635,
  [SMALL_STATE(319)] = 6645,
  [SMALL_STATE(320)] = 6655,
  [SMALL_STATE(321)] = 6665,
  [SMALL_STATE(322)] = 6673,
  [SMALL_STATE(323)] = 6683,
  [SMALL_STATE(324)] = 6693,
  [SMALL_STATE(325)] = 6701,
  [SMALL_STATE(326)] = 6711,
  [SMALL_STATE(327)] = 6721,
  [SMALL_STATE(328)] = 6729,
  [SMALL_STATE(329)] = 6739,
  [SMALL_STATE(330)] = 6749,
  [SMALL_STATE(331)] = 6757,
  [SMALL_STATE(332)] = 6767,
  [SMALL_STATE(333)] = 6775,
  [SMALL_STATE(334)] = 6785,
  [SMALL_STATE(335)] = 6793,
  [SMALL_STATE(336)] = 6803,
  [SMALL_STATE(337)] = 6813,
  [SMALL_STATE(338)] = 6823,
  [SMALL_STATE(339)] = 6833,
  [SMALL_STATE(340)] = 6843,
  [SMALL_STATE(341)] = 6853,
  [SMALL_STATE(342)] = 6863,
  [SMALL_STATE(343)] = 6873,
  [SMALL_STATE(344)] = 6880,
  [SMALL_STATE(345)] = 6887,
  [SMALL_STATE(346)] = 6894,
  [SMALL_STATE(347)] = 6901,
  [SMALL_STATE(348)] = 6908,
  [SMALL_STATE(349)] = 6915,
  [SMALL_STATE(350)] = 6922,
  [SMALL_STATE(351)] = 6929,
  [SMALL_STATE(352)] = 6936,
  [SMALL_STATE(353)] = 6943,
  [SMALL_STATE(354)] = 6950,
  [SMALL_STATE(355)] = 6957,
  [SMALL_STATE(356)] = 6964,
  [SMALL_STATE(357)] = 6971,
  [SMALL_STATE(358)] = 6978,
  [SMALL_STATE(359)] = 6985,
  [SMALL_STATE(360)] = 6992,
  [SMALL_STATE(361)] = 6999,
  [SMALL_STATE(362)] = 7006,
  [SMALL_STATE(363)] = 7013,
  [SMALL_STATE(364)] = 7020,
  [SMALL_STATE(365)] = 7027,
  [SMALL_STATE(366)] = 7034,
  [SMALL_STATE(367)] = 7041,
  [SMALL_STATE(368)] = 7048,
  [SMALL_STATE(369)] = 7055,
  [SMALL_STATE(370)] = 7062,
  [SMALL_STATE(371)] = 7069,
  [SMALL_STATE(372)] = 7076,
  [SMALL_STATE(373)] = 7083,
  [SMALL_STATE(374)] = 7090,
  [SMALL_STATE(375)] = 7097,
  [SMALL_STATE(376)] = 7104,
  [SMALL_STATE(377)] = 7111,
  [SMALL_STATE(378)] = 7118,
  [SMALL_STATE(379)] = 7125,
  [SMALL_STATE(380)] = 7132,
  [SMALL_STATE(381)] = 7139,
  [SMALL_STATE(382)] = 7146,
  [SMALL_STATE(383)] = 7153,
  [SMALL_STATE(384)] = 7160,
  [SMALL_STATE(385)] = 7167,
  [SMALL_STATE(386)] = 7174,
  [SMALL_STATE(387)] = 7181,
  [SMALL_STATE(388)] = 7188,
  [SMALL_STATE(389)] = 7195,
  [SMALL_STATE(390)] = 7202,
  [SMALL_STATE(391)] = 7209,
  [SMALL_STATE(392)] = 7216,
  [SMALL_STATE(393)] = 7223,
  [SMALL_STATE(394)] = 7230,
  [SMALL_STATE(395)] = 7237,
  [SMALL_STATE(396)] = 7244,
  [SMALL_STATE(397)] = 7251,
  [SMALL_STATE(398)] = 7258,
  [SMALL_STATE(399)] = 7265,
  [SMALL_STATE(400)] = 7272,
  [SMALL_STATE(401)] = 7279,
  [SMALL_STATE(402)] = 7286,
  [SMALL_STATE(403)] = 7293,
  [SMALL_STATE(404)] = 7300,
  [SMALL_STATE(405)] = 7307,
  [SMALL_STATE(406)] = 7314,
  [SMALL_STATE(407)] = 7321,
  [SMALL_STATE(408)] = 7328,
  [SMALL_STATE(409)] = 7335,
  [SMALL_STATE(410)] = 7342,
  [SMALL_STATE(411)] = 7349,
  [SMALL_STATE(412)] = 7356,
  [SMALL_STATE(413)] = 7363,
  [SMALL_STATE(414)] = 7370,
  [SMALL_STATE(415)] = 7377,
  [SMALL_STATE(416)] = 7384,
  [SMALL_STATE(417)] = 7391,
  [SMALL_STATE(418)] = 7398,
  [SMALL_STATE(419)] = 7405,
  [SMALL_STATE(420)] = 7412,
  [SMALL_STATE(421)] = 7419,
  [SMALL_STATE(422)] = 7426,
  [SMALL_STATE(423)] = 7433,
  [SMALL_STATE(424)] = 7440,
  [SMALL_STATE(425)] = 7447,
  [SMALL_STATE(426)] = 7454,
  [SMALL_STATE(427)] = 7461,
  [SMALL_STATE(428)] = 7468,
  [SMALL_STATE(429)] = 7475,
  [SMALL_STATE(430)] = 7482,
  [SMALL_STATE(431)] = 7489,
  [SMALL_STATE(432)] = 7496,
  [SMALL_STATE(433)] = 7503,
};

static const TSParseActionEntry ts_parse_actions[] = {
  [0] = {.entry = {.count = 0, .reusable = false}},
  [1] = {.entry = {.count = 1, .reusable = false}}, RECOVER(),
  [3] = {.entry = {.count = 1, .reusable = true}}, SHIFT_EXTRA(),
  [5] = {.entry = {.count = 1, .reusable = true}}, SHIFT(325),
  [7] = {.entry = {.count = 1, .reusable = false}}, SHIFT(372),
  [9] = {.entry = {.count = 1, .reusable = true}}, SHIFT(166),
  [11] = {.entry = {.count = 1, .reusable = true}}, SHIFT(174),
  [13] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 1),
  [15] = {.entry = {.count = 1, .reusable = true}}, SHIFT(410),
  [17] = {.entry = {.count = 1, .reusable = true}}, SHIFT(291),
  [19] = {.entry = {.count = 1, .reusable = true}}, SHIFT(7),
  [21] = {.entry = {.count = 1, .reusable = true}}, SHIFT(258),
  [23] = {.entry = {.count = 1, .reusable = true}}, SHIFT(17),
  [25] = {.entry = {.count = 1, .reusable = true}}, SHIFT(80),
  [27] = {.entry = {.count = 1, .reusable = true}}, SHIFT(165),
  [29] = {.entry = {.count = 1, .reusable = true}}, SHIFT(286),
  [31] = {.entry = {.count = 1, .reusable = true}}, SHIFT(365),
  [33] = {.entry = {.count = 1, .reusable = true}}, SHIFT(2),
  [35] = {.entry = {.count = 1, .reusable = true}}, SHIFT(18),
  [37] = {.entry = {.count = 1, .reusable = true}}, SHIFT(282),
  [39] = {.entry = {.count = 1, .reusable = true}}, SHIFT(329),
  [41] = {.entry = {.count = 1, .reusable = true}}, SHIFT(16),
  [43] = {.entry = {.count = 1, .reusable = true}}, SHIFT(85),
  [45] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__text_line, 2),
  [47] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(410),
  [50] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(291),
  [53] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(7),
  [56] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(80),
  [59] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2),
  [61] = {.entry = {.count = 1, .reusable = true}}, SHIFT(336),
  [63] = {.entry = {.count = 1, .reusable = true}}, SHIFT(331),
  [65] = {.entry = {.count = 1, .reusable = true}}, SHIFT(432),
  [67] = {.entry = {.count = 1, .reusable = true}}, SHIFT(22),
  [69] = {.entry = {.count = 1, .reusable = true}}, SHIFT(19),
  [71] = {.entry = {.count = 1, .reusable = true}}, SHIFT(86),
  [73] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_title, 1),
  [75] = {.entry = {.count = 1, .reusable = true}}, SHIFT(389),
  [77] = {.entry = {.count = 1, .reusable = true}}, SHIFT(320),
  [79] = {.entry = {.count = 1, .reusable = true}}, SHIFT(11),
  [81] = {.entry = {.count = 1, .reusable = true}}, SHIFT(82),
  [83] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(389),
  [86] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(320),
  [89] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(11),
  [92] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(82),
  [95] = {.entry = {.count = 1, .reusable = true}}, SHIFT(319),
  [97] = {.entry = {.count = 1, .reusable = true}}, SHIFT(323),
  [99] = {.entry = {.count = 1, .reusable = true}}, SHIFT(431),
  [101] = {.entry = {.count = 1, .reusable = true}}, SHIFT(24),
  [103] = {.entry = {.count = 1, .reusable = true}}, SHIFT(20),
  [105] = {.entry = {.count = 1, .reusable = true}}, SHIFT(83),
  [107] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 3),
  [109] = {.entry = {.count = 1, .reusable = true}}, SHIFT(8),
  [111] = {.entry = {.count = 1, .reusable = true}}, SHIFT(420),
  [113] = {.entry = {.count = 1, .reusable = true}}, SHIFT(23),
  [115] = {.entry = {.count = 1, .reusable = true}}, SHIFT(33),
  [117] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 2),
  [119] = {.entry = {.count = 1, .reusable = true}}, SHIFT(422),
  [121] = {.entry = {.count = 1, .reusable = true}}, SHIFT(28),
  [123] = {.entry = {.count = 1, .reusable = true}}, SHIFT(260),
  [125] = {.entry = {.count = 1, .reusable = true}}, SHIFT(41),
  [127] = {.entry = {.count = 1, .reusable = true}}, SHIFT(234),
  [129] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(420),
  [132] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(329),
  [135] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(23),
  [138] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(85),
  [141] = {.entry = {.count = 1, .reusable = true}}, SHIFT(415),
  [143] = {.entry = {.count = 1, .reusable = true}}, SHIFT(34),
  [145] = {.entry = {.count = 1, .reusable = true}}, SHIFT(232),
  [147] = {.entry = {.count = 1, .reusable = true}}, SHIFT(42),
  [149] = {.entry = {.count = 1, .reusable = true}}, SHIFT(265),
  [151] = {.entry = {.count = 1, .reusable = true}}, SHIFT(418),
  [153] = {.entry = {.count = 1, .reusable = true}}, SHIFT(333),
  [155] = {.entry = {.count = 1, .reusable = true}}, SHIFT(29),
  [157] = {.entry = {.count = 1, .reusable = true}}, SHIFT(87),
  [159] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(422),
  [162] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(331),
  [165] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(28),
  [168] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(86),
  [171] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(418),
  [174] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(333),
  [177] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(29),
  [180] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(87),
  [183] = {.entry = {.count = 1, .reusable = true}}, SHIFT(335),
  [185] = {.entry = {.count = 1, .reusable = true}}, SHIFT(25),
  [187] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(415),
  [190] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(323),
  [193] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(34),
  [196] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(83),
  [199] = {.entry = {.count = 1, .reusable = true}}, SHIFT(338),
  [201] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 2),
  [203] = {.entry = {.count = 1, .reusable = true}}, SHIFT(55),
  [205] = {.entry = {.count = 1, .reusable = true}}, SHIFT(26),
  [207] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 3),
  [209] = {.entry = {.count = 1, .reusable = true}}, SHIFT(44),
  [211] = {.entry = {.count = 1, .reusable = true}}, SHIFT(31),
  [213] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_at, 5),
  [215] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 4),
  [217] = {.entry = {.count = 1, .reusable = true}}, SHIFT(58),
  [219] = {.entry = {.count = 1, .reusable = true}}, SHIFT(62),
  [221] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_hash, 5),
  [223] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_classic, 4),
  [225] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_short_inner_environment, 4),
  [227] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_short_inner_environment, 5),
  [229] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment, 3),
  [231] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment, 1),
  [233] = {.entry = {.count = 1, .reusable = true}}, SHIFT(405),
  [235] = {.entry = {.count = 1, .reusable = true}}, SHIFT(326),
  [237] = {.entry = {.count = 1, .reusable = true}}, SHIFT(69),
  [239] = {.entry = {.count = 1, .reusable = true}}, SHIFT(89),
  [241] = {.entry = {.count = 1, .reusable = true}}, SHIFT(84),
  [243] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1),
  [245] = {.entry = {.count = 2, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1), SHIFT(84),
  [248] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_at, 6),
  [250] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_hash, 6),
  [252] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 4),
  [254] = {.entry = {.count = 1, .reusable = true}}, SHIFT(259),
  [256] = {.entry = {.count = 1, .reusable = true}}, SHIFT(207),
  [258] = {.entry = {.count = 1, .reusable = true}}, SHIFT(102),
  [260] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 2),
  [262] = {.entry = {.count = 1, .reusable = true}}, SHIFT(215),
  [264] = {.entry = {.count = 1, .reusable = true}}, SHIFT(64),
  [266] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 3),
  [268] = {.entry = {.count = 1, .reusable = true}}, SHIFT(197),
  [270] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT(84),
  [273] = {.entry = {.count = 1, .reusable = true}}, SHIFT(59),
  [275] = {.entry = {.count = 1, .reusable = true}}, SHIFT(10),
  [277] = {.entry = {.count = 1, .reusable = true}}, SHIFT(79),
  [279] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(405),
  [282] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(326),
  [285] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(69),
  [288] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(84),
  [291] = {.entry = {.count = 1, .reusable = true}}, SHIFT(27),
  [293] = {.entry = {.count = 1, .reusable = true}}, SHIFT(81),
  [295] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 1),
  [297] = {.entry = {.count = 1, .reusable = true}}, SHIFT(209),
  [299] = {.entry = {.count = 1, .reusable = true}}, SHIFT(76),
  [301] = {.entry = {.count = 1, .reusable = true}}, SHIFT(54),
  [303] = {.entry = {.count = 1, .reusable = true}}, SHIFT(65),
  [305] = {.entry = {.count = 1, .reusable = true}}, SHIFT(13),
  [307] = {.entry = {.count = 1, .reusable = true}}, SHIFT(173),
  [309] = {.entry = {.count = 1, .reusable = true}}, SHIFT(113),
  [311] = {.entry = {.count = 1, .reusable = true}}, SHIFT(110),
  [313] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(92),
  [316] = {.entry = {.count = 1, .reusable = true}}, SHIFT(128),
  [318] = {.entry = {.count = 1, .reusable = true}}, SHIFT(125),
  [320] = {.entry = {.count = 1, .reusable = true}}, SHIFT(136),
  [322] = {.entry = {.count = 1, .reusable = true}}, SHIFT(139),
  [324] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2),
  [326] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(325),
  [329] = {.entry = {.count = 2, .reusable = false}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(402),
  [332] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(102),
  [335] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 1),
  [337] = {.entry = {.count = 1, .reusable = true}}, SHIFT(262),
  [339] = {.entry = {.count = 1, .reusable = true}}, SHIFT(3),
  [341] = {.entry = {.count = 1, .reusable = true}}, SHIFT(155),
  [343] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 1),
  [345] = {.entry = {.count = 1, .reusable = true}}, SHIFT(32),
  [347] = {.entry = {.count = 1, .reusable = true}}, SHIFT(141),
  [349] = {.entry = {.count = 1, .reusable = true}}, SHIFT(144),
  [351] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 2),
  [353] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2),
  [355] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(18),
  [358] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(32),
  [361] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__document_part_head, 3, .production_id = 1),
  [363] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__document_part_head, 5),
  [365] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__document_part_head, 4),
  [367] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 2),
  [369] = {.entry = {.count = 1, .reusable = true}}, SHIFT(176),
  [371] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_implicit_outer_environment, 3),
  [373] = {.entry = {.count = 1, .reusable = true}}, SHIFT(227),
  [375] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_classic_outer_environment, 7),
  [377] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_fragile_outer_environment, 7),
  [379] = {.entry = {.count = 1, .reusable = true}}, SHIFT(185),
  [381] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_meta_block, 3),
  [383] = {.entry = {.count = 1, .reusable = true}}, SHIFT(158),
  [385] = {.entry = {.count = 1, .reusable = true}}, SHIFT(35),
  [387] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 5),
  [389] = {.entry = {.count = 1, .reusable = true}}, SHIFT(216),
  [391] = {.entry = {.count = 1, .reusable = true}}, SHIFT(39),
  [393] = {.entry = {.count = 1, .reusable = true}}, SHIFT(240),
  [395] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__first_element, 2),
  [397] = {.entry = {.count = 1, .reusable = false}}, REDUCE(sym__first_element, 2),
  [399] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 2),
  [401] = {.entry = {.count = 1, .reusable = true}}, SHIFT(4),
  [403] = {.entry = {.count = 1, .reusable = true}}, SHIFT(244),
  [405] = {.entry = {.count = 1, .reusable = true}}, SHIFT(375),
  [407] = {.entry = {.count = 1, .reusable = true}}, SHIFT(257),
  [409] = {.entry = {.count = 1, .reusable = true}}, SHIFT(413),
  [411] = {.entry = {.count = 1, .reusable = true}}, SHIFT(426),
  [413] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2),
  [415] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(4),
  [418] = {.entry = {.count = 1, .reusable = true}}, SHIFT(388),
  [420] = {.entry = {.count = 1, .reusable = false}}, REDUCE(aux_sym_source_file_repeat2, 2),
  [422] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(88),
  [425] = {.entry = {.count = 1, .reusable = true}}, SHIFT(6),
  [427] = {.entry = {.count = 1, .reusable = true}}, SHIFT(229),
  [429] = {.entry = {.count = 1, .reusable = true}}, SHIFT(201),
  [431] = {.entry = {.count = 1, .reusable = true}}, SHIFT(204),
  [433] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 3),
  [435] = {.entry = {.count = 1, .reusable = true}}, SHIFT(407),
  [437] = {.entry = {.count = 1, .reusable = true}}, SHIFT(408),
  [439] = {.entry = {.count = 1, .reusable = true}}, SHIFT(412),
  [441] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_zobject, 5),
  [443] = {.entry = {.count = 1, .reusable = true}}, SHIFT(206),
  [445] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(95),
  [448] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat3, 2),
  [450] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat3, 2), SHIFT_REPEAT(259),
  [453] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat3, 2), SHIFT_REPEAT(206),
  [456] = {.entry = {.count = 1, .reusable = true}}, SHIFT(37),
  [458] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(37),
  [461] = {.entry = {.count = 1, .reusable = true}}, SHIFT(45),
  [463] = {.entry = {.count = 1, .reusable = true}}, SHIFT(284),
  [465] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 6),
  [467] = {.entry = {.count = 1, .reusable = true}}, SHIFT(36),
  [469] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(19),
  [472] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(36),
  [475] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(91),
  [478] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_filename, 1),
  [480] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_include, 2),
  [482] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 3),
  [484] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_head, 3),
  [486] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [488] = {.entry = {.count = 1, .reusable = false}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [490] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2), SHIFT_REPEAT(227),
  [493] = {.entry = {.count = 1, .reusable = true}}, SHIFT(30),
  [495] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(20),
  [498] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(30),
  [501] = {.entry = {.count = 1, .reusable = true}}, SHIFT(263),
  [503] = {.entry = {.count = 1, .reusable = true}}, SHIFT(266),
  [505] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2), SHIFT_REPEAT(235),
  [508] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2),
  [510] = {.entry = {.count = 1, .reusable = true}}, SHIFT(5),
  [512] = {.entry = {.count = 1, .reusable = true}}, SHIFT(312),
  [514] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 2),
  [516] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(89),
  [519] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__newline_char, 2),
  [521] = {.entry = {.count = 1, .reusable = true}}, SHIFT(235),
  [523] = {.entry = {.count = 1, .reusable = true}}, SHIFT(425),
  [525] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 3),
  [527] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 2),
  [529] = {.entry = {.count = 1, .reusable = true}}, SHIFT(293),
  [531] = {.entry = {.count = 1, .reusable = true}}, SHIFT(294),
  [533] = {.entry = {.count = 1, .reusable = true}}, SHIFT(295),
  [535] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(5),
  [538] = {.entry = {.count = 1, .reusable = true}}, SHIFT(298),
  [540] = {.entry = {.count = 1, .reusable = true}}, SHIFT(299),
  [542] = {.entry = {.count = 1, .reusable = true}}, SHIFT(300),
  [544] = {.entry = {.count = 1, .reusable = true}}, SHIFT(302),
  [546] = {.entry = {.count = 1, .reusable = true}}, SHIFT(303),
  [548] = {.entry = {.count = 1, .reusable = true}}, SHIFT(304),
  [550] = {.entry = {.count = 1, .reusable = true}}, SHIFT(307),
  [552] = {.entry = {.count = 1, .reusable = true}}, SHIFT(308),
  [554] = {.entry = {.count = 1, .reusable = true}}, SHIFT(309),
  [556] = {.entry = {.count = 1, .reusable = true}}, SHIFT(311),
  [558] = {.entry = {.count = 1, .reusable = true}}, SHIFT(342),
  [560] = {.entry = {.count = 1, .reusable = true}}, SHIFT(313),
  [562] = {.entry = {.count = 1, .reusable = true}}, SHIFT(315),
  [564] = {.entry = {.count = 1, .reusable = true}}, SHIFT(316),
  [566] = {.entry = {.count = 1, .reusable = true}}, SHIFT(317),
  [568] = {.entry = {.count = 1, .reusable = true}}, SHIFT(268),
  [570] = {.entry = {.count = 1, .reusable = true}}, SHIFT(281),
  [572] = {.entry = {.count = 1, .reusable = true}}, SHIFT(243),
  [574] = {.entry = {.count = 1, .reusable = true}}, SHIFT(269),
  [576] = {.entry = {.count = 1, .reusable = true}}, SHIFT(337),
  [578] = {.entry = {.count = 1, .reusable = true}}, SHIFT(339),
  [580] = {.entry = {.count = 1, .reusable = true}}, SHIFT(340),
  [582] = {.entry = {.count = 1, .reusable = true}}, SHIFT(280),
  [584] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 1),
  [586] = {.entry = {.count = 1, .reusable = true}}, SHIFT(239),
  [588] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 2),
  [590] = {.entry = {.count = 1, .reusable = true}}, SHIFT(341),
  [592] = {.entry = {.count = 1, .reusable = true}}, SHIFT(275),
  [594] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2),
  [596] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2), SHIFT_REPEAT(283),
  [599] = {.entry = {.count = 1, .reusable = true}}, SHIFT(346),
  [601] = {.entry = {.count = 1, .reusable = true}}, SHIFT(233),
  [603] = {.entry = {.count = 1, .reusable = true}}, SHIFT(245),
  [605] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2),
  [607] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2), SHIFT_REPEAT(15),
  [610] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 1),
  [612] = {.entry = {.count = 1, .reusable = true}}, SHIFT(15),
  [614] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 2),
  [616] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2),
  [618] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2), SHIFT_REPEAT(423),
  [621] = {.entry = {.count = 1, .reusable = true}}, SHIFT(180),
  [623] = {.entry = {.count = 1, .reusable = true}}, SHIFT(164),
  [625] = {.entry = {.count = 1, .reusable = true}}, SHIFT(357),
  [627] = {.entry = {.count = 1, .reusable = true}}, SHIFT(364),
  [629] = {.entry = {.count = 1, .reusable = false}}, SHIFT(395),
  [631] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 1),
  [633] = {.entry = {.count = 1, .reusable = true}}, SHIFT(328),
  [635] = {.entry = {.count = 1, .reusable = false}}, SHIFT(409),
  [637] = {.entry = {.count = 1, .reusable = true}}, SHIFT(261),
  [639] = {.entry = {.count = 1, .reusable = true}}, SHIFT(285),
  [641] = {.entry = {.count = 1, .reusable = true}}, SHIFT(73),
  [643] = {.entry = {.count = 1, .reusable = true}}, SHIFT(397),
  [645] = {.entry = {.count = 1, .reusable = true}}, SHIFT(46),
  [647] = {.entry = {.count = 1, .reusable = true}}, SHIFT(399),
  [649] = {.entry = {.count = 1, .reusable = true}}, SHIFT(74),
  [651] = {.entry = {.count = 1, .reusable = true}}, SHIFT(400),
  [653] = {.entry = {.count = 1, .reusable = true}}, SHIFT(78),
  [655] = {.entry = {.count = 1, .reusable = true}}, SHIFT(417),
  [657] = {.entry = {.count = 1, .reusable = true}}, SHIFT(68),
  [659] = {.entry = {.count = 1, .reusable = true}}, SHIFT(146),
  [661] = {.entry = {.count = 1, .reusable = true}}, SHIFT(149),
  [663] = {.entry = {.count = 1, .reusable = true}}, SHIFT(374),
  [665] = {.entry = {.count = 1, .reusable = true}}, SHIFT(116),
  [667] = {.entry = {.count = 1, .reusable = true}}, SHIFT(376),
  [669] = {.entry = {.count = 1, .reusable = true}}, SHIFT(151),
  [671] = {.entry = {.count = 1, .reusable = true}}, SHIFT(377),
  [673] = {.entry = {.count = 1, .reusable = true}}, SHIFT(152),
  [675] = {.entry = {.count = 1, .reusable = true}}, SHIFT(379),
  [677] = {.entry = {.count = 1, .reusable = true}}, SHIFT(196),
  [679] = {.entry = {.count = 1, .reusable = true}}, SHIFT(406),
  [681] = {.entry = {.count = 1, .reusable = true}}, SHIFT(188),
  [683] = {.entry = {.count = 1, .reusable = true}}, SHIFT(411),
  [685] = {.entry = {.count = 1, .reusable = true}}, SHIFT(198),
  [687] = {.entry = {.count = 1, .reusable = true}}, SHIFT(414),
  [689] = {.entry = {.count = 1, .reusable = true}}, SHIFT(199),
  [691] = {.entry = {.count = 1, .reusable = true}}, SHIFT(416),
  [693] = {.entry = {.count = 1, .reusable = true}}, SHIFT(107),
  [695] = {.entry = {.count = 1, .reusable = true}}, SHIFT(348),
  [697] = {.entry = {.count = 1, .reusable = true}}, SHIFT(94),
  [699] = {.entry = {.count = 1, .reusable = true}}, SHIFT(349),
  [701] = {.entry = {.count = 1, .reusable = true}}, SHIFT(105),
  [703] = {.entry = {.count = 1, .reusable = true}}, SHIFT(350),
  [705] = {.entry = {.count = 1, .reusable = true}}, SHIFT(106),
  [707] = {.entry = {.count = 1, .reusable = true}}, SHIFT(351),
  [709] = {.entry = {.count = 1, .reusable = true}}, SHIFT(121),
  [711] = {.entry = {.count = 1, .reusable = true}}, SHIFT(358),
  [713] = {.entry = {.count = 1, .reusable = true}}, SHIFT(98),
  [715] = {.entry = {.count = 1, .reusable = true}}, SHIFT(359),
  [717] = {.entry = {.count = 1, .reusable = true}}, SHIFT(123),
  [719] = {.entry = {.count = 1, .reusable = true}}, SHIFT(361),
  [721] = {.entry = {.count = 1, .reusable = true}}, SHIFT(132),
  [723] = {.entry = {.count = 1, .reusable = true}}, SHIFT(343),
  [725] = {.entry = {.count = 1, .reusable = true}}, SHIFT(99),
  [727] = {.entry = {.count = 1, .reusable = true}}, SHIFT(369),
  [729] = {.entry = {.count = 1, .reusable = true}}, SHIFT(133),
  [731] = {.entry = {.count = 1, .reusable = true}}, SHIFT(370),
  [733] = {.entry = {.count = 1, .reusable = true}}, SHIFT(134),
  [735] = {.entry = {.count = 1, .reusable = true}}, SHIFT(371),
  [737] = {.entry = {.count = 1, .reusable = true}}, SHIFT(72),
  [739] = {.entry = {.count = 1, .reusable = true}}, SHIFT(427),
  [741] = {.entry = {.count = 1, .reusable = false}}, SHIFT(385),
  [743] = {.entry = {.count = 1, .reusable = true}}, SHIFT(248),
  [745] = {.entry = {.count = 1, .reusable = true}}, SHIFT(50),
  [747] = {.entry = {.count = 1, .reusable = true}}, SHIFT(368),
  [749] = {.entry = {.count = 1, .reusable = true}}, SHIFT(250),
  [751] = {.entry = {.count = 1, .reusable = true}}, SHIFT(222),
  [753] = {.entry = {.count = 1, .reusable = true}}, SHIFT(253),
  [755] = {.entry = {.count = 1, .reusable = true}}, SHIFT(290),
  [757] = {.entry = {.count = 1, .reusable = true}}, SHIFT(254),
  [759] = {.entry = {.count = 1, .reusable = true}}, SHIFT(255),
  [761] = {.entry = {.count = 1, .reusable = true}}, SHIFT(256),
  [763] = {.entry = {.count = 1, .reusable = true}}, SHIFT(429),
  [765] = {.entry = {.count = 1, .reusable = false}}, SHIFT(398),
  [767] = {.entry = {.count = 1, .reusable = true}}, SHIFT(38),
  [769] = {.entry = {.count = 1, .reusable = true}}, SHIFT(391),
  [771] = {.entry = {.count = 1, .reusable = true}}, SHIFT(43),
  [773] = {.entry = {.count = 1, .reusable = true}}, SHIFT(393),
  [775] = {.entry = {.count = 1, .reusable = true}}, SHIFT(48),
  [777] = {.entry = {.count = 1, .reusable = true}}, SHIFT(363),
  [779] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 3),
  [781] = {.entry = {.count = 1, .reusable = true}}, SHIFT(122),
  [783] = {.entry = {.count = 1, .reusable = true}}, SHIFT(360),
  [785] = {.entry = {.count = 1, .reusable = true}}, SHIFT(135),
  [787] = {.entry = {.count = 1, .reusable = true}}, SHIFT(271),
  [789] = {.entry = {.count = 1, .reusable = true}}, SHIFT(277),
  [791] = {.entry = {.count = 1, .reusable = true}}, SHIFT(386),
  [793] = {.entry = {.count = 1, .reusable = true}}, SHIFT(108),
  [795] = {.entry = {.count = 1, .reusable = true}}, SHIFT(93),
  [797] = {.entry = {.count = 1, .reusable = true}}, SHIFT(111),
  [799] = {.entry = {.count = 1, .reusable = true}}, SHIFT(112),
  [801] = {.entry = {.count = 1, .reusable = true}}, SHIFT(119),
  [803] = {.entry = {.count = 1, .reusable = true}}, SHIFT(182),
  [805] = {.entry = {.count = 1, .reusable = true}}, SHIFT(167),
  [807] = {.entry = {.count = 1, .reusable = true}}, SHIFT(236),
  [809] = {.entry = {.count = 1, .reusable = true}}, SHIFT(145),
  [811] = {.entry = {.count = 1, .reusable = true}}, SHIFT(226),
  [813] = {.entry = {.count = 1, .reusable = true}}, SHIFT(124),
  [815] = {.entry = {.count = 1, .reusable = true}}, SHIFT(97),
  [817] = {.entry = {.count = 1, .reusable = true}}, SHIFT(126),
  [819] = {.entry = {.count = 1, .reusable = true}}, SHIFT(127),
  [821] = {.entry = {.count = 1, .reusable = true}}, SHIFT(130),
  [823] = {.entry = {.count = 1, .reusable = true}}, SHIFT(57),
  [825] = {.entry = {.count = 1, .reusable = true}}, SHIFT(184),
  [827] = {.entry = {.count = 1, .reusable = true}}, SHIFT(396),
  [829] = {.entry = {.count = 1, .reusable = true}}, SHIFT(52),
  [831] = {.entry = {.count = 1, .reusable = true}}, SHIFT(279),
  [833] = {.entry = {.count = 1, .reusable = true}}, SHIFT(51),
  [835] = {.entry = {.count = 1, .reusable = true}}, SHIFT(100),
  [837] = {.entry = {.count = 1, .reusable = true}}, SHIFT(137),
  [839] = {.entry = {.count = 1, .reusable = true}}, SHIFT(138),
  [841] = {.entry = {.count = 1, .reusable = true}}, SHIFT(296),
  [843] = {.entry = {.count = 1, .reusable = true}}, SHIFT(70),
  [845] = {.entry = {.count = 1, .reusable = true}}, SHIFT(153),
  [847] = {.entry = {.count = 1, .reusable = true}}, SHIFT(9),
  [849] = {.entry = {.count = 1, .reusable = true}}, SHIFT(117),
  [851] = {.entry = {.count = 1, .reusable = true}}, SHIFT(142),
  [853] = {.entry = {.count = 1, .reusable = true}}, SHIFT(292),
  [855] = {.entry = {.count = 1, .reusable = true}}, SHIFT(143),
  [857] = {.entry = {.count = 1, .reusable = true}}, SHIFT(345),
  [859] = {.entry = {.count = 1, .reusable = true}}, SHIFT(159),
  [861] = {.entry = {.count = 1, .reusable = true}}, SHIFT(160),
  [863] = {.entry = {.count = 1, .reusable = true}}, SHIFT(251),
  [865] = {.entry = {.count = 1, .reusable = true}}, SHIFT(252),
  [867] = {.entry = {.count = 1, .reusable = true}}, SHIFT(297),
  [869] = {.entry = {.count = 1, .reusable = true}}, SHIFT(384),
  [871] = {.entry = {.count = 1, .reusable = true}}, SHIFT(14),
  [873] = {.entry = {.count = 1, .reusable = true}}, SHIFT(378),
  [875] = {.entry = {.count = 1, .reusable = true}}, SHIFT(278),
  [877] = {.entry = {.count = 1, .reusable = true}}, SHIFT(40),
  [879] = {.entry = {.count = 1, .reusable = true}}, SHIFT(217),
  [881] = {.entry = {.count = 1, .reusable = true}}, SHIFT(56),
  [883] = {.entry = {.count = 1, .reusable = true}},  ACCEPT_INPUT(),
  [885] = {.entry = {.count = 1, .reusable = true}}, SHIFT(306),
  [887] = {.entry = {.count = 1, .reusable = true}}, SHIFT(181),
  [889] = {.entry = {.count = 1, .reusable = true}}, SHIFT(77),
  [891] = {.entry = {.count = 1, .reusable = true}}, SHIFT(310),
  [893] = {.entry = {.count = 1, .reusable = true}}, SHIFT(47),
  [895] = {.entry = {.count = 1, .reusable = true}}, SHIFT(60),
  [897] = {.entry = {.count = 1, .reusable = true}}, SHIFT(314),
  [899] = {.entry = {.count = 1, .reusable = true}}, SHIFT(318),
  [901] = {.entry = {.count = 1, .reusable = true}}, SHIFT(157),
  [903] = {.entry = {.count = 1, .reusable = true}}, SHIFT(194),
  [905] = {.entry = {.count = 1, .reusable = true}}, SHIFT(433),
  [907] = {.entry = {.count = 1, .reusable = true}}, SHIFT(200),
  [909] = {.entry = {.count = 1, .reusable = true}}, SHIFT(21),
  [911] = {.entry = {.count = 1, .reusable = true}}, SHIFT(380),
  [913] = {.entry = {.count = 1, .reusable = true}}, SHIFT(322),
  [915] = {.entry = {.count = 1, .reusable = true}}, SHIFT(409),
  [917] = {.entry = {.count = 1, .reusable = true}}, SHIFT(189),
  [919] = {.entry = {.count = 1, .reusable = true}}, SHIFT(12),
  [921] = {.entry = {.count = 1, .reusable = true}}, SHIFT(387),
  [923] = {.entry = {.count = 1, .reusable = true}}, SHIFT(202),
  [925] = {.entry = {.count = 1, .reusable = true}}, SHIFT(385),
  [927] = {.entry = {.count = 1, .reusable = true}}, SHIFT(203),
  [929] = {.entry = {.count = 1, .reusable = true}}, SHIFT(61),
  [931] = {.entry = {.count = 1, .reusable = true}}, SHIFT(401),
  [933] = {.entry = {.count = 1, .reusable = true}}, SHIFT(242),
  [935] = {.entry = {.count = 1, .reusable = true}}, SHIFT(395),
  [937] = {.entry = {.count = 1, .reusable = true}}, SHIFT(103),
  [939] = {.entry = {.count = 1, .reusable = true}}, SHIFT(398),
  [941] = {.entry = {.count = 1, .reusable = true}}, SHIFT(382),
  [943] = {.entry = {.count = 1, .reusable = true}}, SHIFT(424),
  [945] = {.entry = {.count = 1, .reusable = true}}, SHIFT(191),
  [947] = {.entry = {.count = 1, .reusable = true}}, SHIFT(192),
  [949] = {.entry = {.count = 1, .reusable = true}}, SHIFT(193),
  [951] = {.entry = {.count = 1, .reusable = true}}, SHIFT(179),
  [953] = {.entry = {.count = 1, .reusable = true}}, SHIFT(428),
  [955] = {.entry = {.count = 1, .reusable = true}}, SHIFT(430),
  [957] = {.entry = {.count = 1, .reusable = true}}, SHIFT(301),
};

#ifdef __cplusplus
extern "C" {
#endif
void *tree_sitter_zanther_external_scanner_create(void);
void tree_sitter_zanther_external_scanner_destroy(void *);
bool tree_sitter_zanther_external_scanner_scan(void *, TSLexer *, const bool *);
unsigned tree_sitter_zanther_external_scanner_serialize(void *, char *);
void tree_sitter_zanther_external_scanner_deserialize(void *, const char *, unsigned);

#ifdef _WIN32
#define extern __declspec(dllexport)
#endif

extern const TSLanguage *tree_sitter_zanther(void) {
  static const TSLanguage language = {
    .version = LANGUAGE_VERSION,
    .symbol_count = SYMBOL_COUNT,
    .alias_count = ALIAS_COUNT,
    .token_count = TOKEN_COUNT,
    .external_token_count = EXTERNAL_TOKEN_COUNT,
    .state_count = STATE_COUNT,
    .large_state_count = LARGE_STATE_COUNT,
    .production_id_count = PRODUCTION_ID_COUNT,
    .field_count = FIELD_COUNT,
    .max_alias_sequence_length = MAX_ALIAS_SEQUENCE_LENGTH,
    .parse_table = &ts_parse_table[0][0],
    .small_parse_table = ts_small_parse_table,
    .small_parse_table_map = ts_small_parse_table_map,
    .parse_actions = ts_parse_actions,
    .symbol_names = ts_symbol_names,
    .symbol_metadata = ts_symbol_metadata,
    .public_symbol_map = ts_symbol_map,
    .alias_map = ts_non_terminal_alias_map,
    .alias_sequences = &ts_alias_sequences[0][0],
    .lex_modes = ts_lex_modes,
    .lex_fn = ts_lex,
    .external_scanner = {
      &ts_external_scanner_states[0][0],
      ts_external_scanner_symbol_map,
      tree_sitter_zanther_external_scanner_create,
      tree_sitter_zanther_external_scanner_destroy,
      tree_sitter_zanther_external_scanner_scan,
      tree_sitter_zanther_external_scanner_serialize,
      tree_sitter_zanther_external_scanner_deserialize,
    },
    .primary_state_ids = ts_primary_state_ids,
  };
  return &language;
}
#ifdef __cplusplus
}
#endif
