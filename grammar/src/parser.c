#include <tree_sitter/parser.h>

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

#define LANGUAGE_VERSION 14
#define STATE_COUNT 365
#define LARGE_STATE_COUNT 2
#define SYMBOL_COUNT 81
#define ALIAS_COUNT 0
#define TOKEN_COUNT 39
#define EXTERNAL_TOKEN_COUNT 18
#define FIELD_COUNT 0
#define MAX_ALIAS_SEQUENCE_LENGTH 7
#define PRODUCTION_ID_COUNT 1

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
  sym_source_file = 39,
  sym__first_element = 40,
  sym_include = 41,
  sym_filename = 42,
  sym_document_part = 43,
  sym_document_part_title = 44,
  sym_meta_block = 45,
  sym__meta_block_lines = 46,
  sym__meta_block_content = 47,
  sym_document_part_body = 48,
  sym__document_part_content = 49,
  sym_zobject = 50,
  sym__zobject_body = 51,
  sym_block = 52,
  sym_text_block = 53,
  aux_sym__text_line = 54,
  sym_math_environment = 55,
  sym_math_environment_body = 56,
  sym__inner_environment = 57,
  sym_short_inner_environment = 58,
  sym_verbose_inner_environment_body = 59,
  sym_verbose_inner_environment = 60,
  sym_verbose_inner_environment_classic = 61,
  sym_verbose_inner_environment_at = 62,
  sym_verbose_inner_environment_hash = 63,
  sym__verbose_inner_environment_end = 64,
  sym__outer_environment = 65,
  sym__explicit_outer_environment = 66,
  sym_fragile_outer_environment = 67,
  sym_classic_outer_environment = 68,
  sym_implicit_outer_environment = 69,
  sym__newline_char = 70,
  aux_sym_source_file_repeat1 = 71,
  aux_sym_source_file_repeat2 = 72,
  aux_sym_source_file_repeat3 = 73,
  aux_sym__meta_block_lines_repeat1 = 74,
  aux_sym_document_part_body_repeat1 = 75,
  aux_sym__zobject_body_repeat1 = 76,
  aux_sym_block_repeat1 = 77,
  aux_sym_text_block_repeat1 = 78,
  aux_sym_math_environment_body_repeat1 = 79,
  aux_sym__newline_char_repeat1 = 80,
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
  [sym_source_file] = "source_file",
  [sym__first_element] = "_first_element",
  [sym_include] = "include",
  [sym_filename] = "filename",
  [sym_document_part] = "document_part",
  [sym_document_part_title] = "document_part_title",
  [sym_meta_block] = "meta_block",
  [sym__meta_block_lines] = "_meta_block_lines",
  [sym__meta_block_content] = "_meta_block_content",
  [sym_document_part_body] = "document_part_body",
  [sym__document_part_content] = "_document_part_content",
  [sym_zobject] = "zobject",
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
  [sym_source_file] = sym_source_file,
  [sym__first_element] = sym__first_element,
  [sym_include] = sym_include,
  [sym_filename] = sym_filename,
  [sym_document_part] = sym_document_part,
  [sym_document_part_title] = sym_document_part_title,
  [sym_meta_block] = sym_meta_block,
  [sym__meta_block_lines] = sym__meta_block_lines,
  [sym__meta_block_content] = sym__meta_block_content,
  [sym_document_part_body] = sym_document_part_body,
  [sym__document_part_content] = sym__document_part_content,
  [sym_zobject] = sym_zobject,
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
  [5] = 5,
  [6] = 3,
  [7] = 4,
  [8] = 8,
  [9] = 5,
  [10] = 10,
  [11] = 11,
  [12] = 12,
  [13] = 13,
  [14] = 14,
  [15] = 15,
  [16] = 16,
  [17] = 15,
  [18] = 12,
  [19] = 2,
  [20] = 15,
  [21] = 12,
  [22] = 2,
  [23] = 2,
  [24] = 5,
  [25] = 8,
  [26] = 5,
  [27] = 10,
  [28] = 8,
  [29] = 5,
  [30] = 5,
  [31] = 31,
  [32] = 13,
  [33] = 8,
  [34] = 14,
  [35] = 31,
  [36] = 31,
  [37] = 31,
  [38] = 38,
  [39] = 13,
  [40] = 14,
  [41] = 41,
  [42] = 38,
  [43] = 43,
  [44] = 44,
  [45] = 45,
  [46] = 46,
  [47] = 47,
  [48] = 14,
  [49] = 49,
  [50] = 50,
  [51] = 13,
  [52] = 44,
  [53] = 45,
  [54] = 47,
  [55] = 43,
  [56] = 41,
  [57] = 8,
  [58] = 49,
  [59] = 5,
  [60] = 46,
  [61] = 61,
  [62] = 62,
  [63] = 63,
  [64] = 64,
  [65] = 65,
  [66] = 65,
  [67] = 67,
  [68] = 67,
  [69] = 67,
  [70] = 67,
  [71] = 71,
  [72] = 72,
  [73] = 67,
  [74] = 67,
  [75] = 67,
  [76] = 38,
  [77] = 77,
  [78] = 77,
  [79] = 77,
  [80] = 77,
  [81] = 81,
  [82] = 77,
  [83] = 49,
  [84] = 46,
  [85] = 38,
  [86] = 41,
  [87] = 43,
  [88] = 44,
  [89] = 45,
  [90] = 47,
  [91] = 38,
  [92] = 92,
  [93] = 93,
  [94] = 94,
  [95] = 46,
  [96] = 44,
  [97] = 45,
  [98] = 47,
  [99] = 49,
  [100] = 49,
  [101] = 101,
  [102] = 46,
  [103] = 103,
  [104] = 43,
  [105] = 41,
  [106] = 38,
  [107] = 107,
  [108] = 44,
  [109] = 45,
  [110] = 47,
  [111] = 43,
  [112] = 41,
  [113] = 44,
  [114] = 47,
  [115] = 49,
  [116] = 46,
  [117] = 43,
  [118] = 41,
  [119] = 45,
  [120] = 120,
  [121] = 121,
  [122] = 122,
  [123] = 123,
  [124] = 124,
  [125] = 125,
  [126] = 126,
  [127] = 127,
  [128] = 128,
  [129] = 129,
  [130] = 130,
  [131] = 131,
  [132] = 132,
  [133] = 81,
  [134] = 134,
  [135] = 135,
  [136] = 136,
  [137] = 137,
  [138] = 138,
  [139] = 81,
  [140] = 140,
  [141] = 141,
  [142] = 142,
  [143] = 143,
  [144] = 123,
  [145] = 145,
  [146] = 38,
  [147] = 147,
  [148] = 148,
  [149] = 93,
  [150] = 92,
  [151] = 151,
  [152] = 138,
  [153] = 153,
  [154] = 137,
  [155] = 138,
  [156] = 137,
  [157] = 124,
  [158] = 158,
  [159] = 159,
  [160] = 160,
  [161] = 46,
  [162] = 81,
  [163] = 163,
  [164] = 92,
  [165] = 44,
  [166] = 166,
  [167] = 101,
  [168] = 45,
  [169] = 94,
  [170] = 170,
  [171] = 103,
  [172] = 47,
  [173] = 49,
  [174] = 174,
  [175] = 175,
  [176] = 43,
  [177] = 41,
  [178] = 92,
  [179] = 179,
  [180] = 94,
  [181] = 181,
  [182] = 101,
  [183] = 183,
  [184] = 103,
  [185] = 185,
  [186] = 126,
  [187] = 94,
  [188] = 103,
  [189] = 189,
  [190] = 101,
  [191] = 191,
  [192] = 128,
  [193] = 193,
  [194] = 123,
  [195] = 124,
  [196] = 92,
  [197] = 197,
  [198] = 198,
  [199] = 193,
  [200] = 191,
  [201] = 145,
  [202] = 202,
  [203] = 153,
  [204] = 204,
  [205] = 132,
  [206] = 191,
  [207] = 207,
  [208] = 191,
  [209] = 191,
  [210] = 191,
  [211] = 198,
  [212] = 142,
  [213] = 213,
  [214] = 135,
  [215] = 198,
  [216] = 136,
  [217] = 198,
  [218] = 198,
  [219] = 191,
  [220] = 134,
  [221] = 127,
  [222] = 222,
  [223] = 223,
  [224] = 224,
  [225] = 225,
  [226] = 226,
  [227] = 123,
  [228] = 135,
  [229] = 136,
  [230] = 124,
  [231] = 231,
  [232] = 232,
  [233] = 226,
  [234] = 226,
  [235] = 134,
  [236] = 226,
  [237] = 237,
  [238] = 238,
  [239] = 127,
  [240] = 128,
  [241] = 232,
  [242] = 242,
  [243] = 243,
  [244] = 226,
  [245] = 132,
  [246] = 246,
  [247] = 247,
  [248] = 248,
  [249] = 249,
  [250] = 250,
  [251] = 248,
  [252] = 250,
  [253] = 250,
  [254] = 248,
  [255] = 255,
  [256] = 250,
  [257] = 248,
  [258] = 250,
  [259] = 248,
  [260] = 260,
  [261] = 261,
  [262] = 247,
  [263] = 250,
  [264] = 247,
  [265] = 248,
  [266] = 266,
  [267] = 248,
  [268] = 268,
  [269] = 269,
  [270] = 247,
  [271] = 250,
  [272] = 272,
  [273] = 272,
  [274] = 274,
  [275] = 275,
  [276] = 276,
  [277] = 277,
  [278] = 278,
  [279] = 279,
  [280] = 280,
  [281] = 281,
  [282] = 278,
  [283] = 274,
  [284] = 274,
  [285] = 275,
  [286] = 276,
  [287] = 277,
  [288] = 279,
  [289] = 202,
  [290] = 278,
  [291] = 275,
  [292] = 276,
  [293] = 277,
  [294] = 279,
  [295] = 123,
  [296] = 278,
  [297] = 275,
  [298] = 276,
  [299] = 277,
  [300] = 300,
  [301] = 275,
  [302] = 276,
  [303] = 277,
  [304] = 304,
  [305] = 305,
  [306] = 306,
  [307] = 124,
  [308] = 308,
  [309] = 275,
  [310] = 281,
  [311] = 276,
  [312] = 279,
  [313] = 313,
  [314] = 304,
  [315] = 277,
  [316] = 274,
  [317] = 317,
  [318] = 281,
  [319] = 306,
  [320] = 278,
  [321] = 304,
  [322] = 279,
  [323] = 323,
  [324] = 324,
  [325] = 304,
  [326] = 326,
  [327] = 279,
  [328] = 328,
  [329] = 304,
  [330] = 330,
  [331] = 278,
  [332] = 304,
  [333] = 323,
  [334] = 324,
  [335] = 272,
  [336] = 274,
  [337] = 275,
  [338] = 308,
  [339] = 317,
  [340] = 276,
  [341] = 272,
  [342] = 277,
  [343] = 308,
  [344] = 317,
  [345] = 278,
  [346] = 272,
  [347] = 306,
  [348] = 304,
  [349] = 349,
  [350] = 324,
  [351] = 272,
  [352] = 326,
  [353] = 272,
  [354] = 300,
  [355] = 279,
  [356] = 356,
  [357] = 326,
  [358] = 330,
  [359] = 280,
  [360] = 330,
  [361] = 280,
  [362] = 328,
  [363] = 328,
  [364] = 364,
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

static inline bool sym_short_inner_environment_type_character_set_1(int32_t c) {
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
      if (sym_short_inner_environment_type_character_set_1(lookahead)) ADVANCE(10);
      END_STATE();
    case 15:
      if (sym_verbose_inner_environment_type_character_set_1(lookahead)) ADVANCE(11);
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
  [5] = {.lex_state = 18, .external_lex_state = 3},
  [6] = {.lex_state = 18, .external_lex_state = 4},
  [7] = {.lex_state = 18, .external_lex_state = 4},
  [8] = {.lex_state = 18, .external_lex_state = 3},
  [9] = {.lex_state = 18, .external_lex_state = 5},
  [10] = {.lex_state = 18, .external_lex_state = 5},
  [11] = {.lex_state = 18, .external_lex_state = 4},
  [12] = {.lex_state = 18, .external_lex_state = 4},
  [13] = {.lex_state = 18, .external_lex_state = 6},
  [14] = {.lex_state = 18, .external_lex_state = 6},
  [15] = {.lex_state = 18, .external_lex_state = 4},
  [16] = {.lex_state = 18, .external_lex_state = 4},
  [17] = {.lex_state = 18, .external_lex_state = 4},
  [18] = {.lex_state = 18, .external_lex_state = 4},
  [19] = {.lex_state = 18, .external_lex_state = 3},
  [20] = {.lex_state = 18, .external_lex_state = 4},
  [21] = {.lex_state = 18, .external_lex_state = 4},
  [22] = {.lex_state = 18, .external_lex_state = 7},
  [23] = {.lex_state = 18, .external_lex_state = 8},
  [24] = {.lex_state = 18, .external_lex_state = 3},
  [25] = {.lex_state = 18, .external_lex_state = 3},
  [26] = {.lex_state = 18, .external_lex_state = 5},
  [27] = {.lex_state = 18, .external_lex_state = 5},
  [28] = {.lex_state = 18, .external_lex_state = 7},
  [29] = {.lex_state = 18, .external_lex_state = 7},
  [30] = {.lex_state = 18, .external_lex_state = 8},
  [31] = {.lex_state = 18, .external_lex_state = 9},
  [32] = {.lex_state = 18, .external_lex_state = 6},
  [33] = {.lex_state = 18, .external_lex_state = 8},
  [34] = {.lex_state = 18, .external_lex_state = 6},
  [35] = {.lex_state = 18, .external_lex_state = 9},
  [36] = {.lex_state = 18, .external_lex_state = 9},
  [37] = {.lex_state = 18, .external_lex_state = 9},
  [38] = {.lex_state = 18, .external_lex_state = 10},
  [39] = {.lex_state = 18, .external_lex_state = 11},
  [40] = {.lex_state = 18, .external_lex_state = 11},
  [41] = {.lex_state = 18, .external_lex_state = 3},
  [42] = {.lex_state = 18, .external_lex_state = 12},
  [43] = {.lex_state = 18, .external_lex_state = 3},
  [44] = {.lex_state = 18, .external_lex_state = 3},
  [45] = {.lex_state = 18, .external_lex_state = 3},
  [46] = {.lex_state = 18, .external_lex_state = 3},
  [47] = {.lex_state = 18, .external_lex_state = 3},
  [48] = {.lex_state = 18, .external_lex_state = 13},
  [49] = {.lex_state = 18, .external_lex_state = 3},
  [50] = {.lex_state = 18, .external_lex_state = 14},
  [51] = {.lex_state = 18, .external_lex_state = 13},
  [52] = {.lex_state = 18, .external_lex_state = 5},
  [53] = {.lex_state = 18, .external_lex_state = 5},
  [54] = {.lex_state = 18, .external_lex_state = 5},
  [55] = {.lex_state = 18, .external_lex_state = 5},
  [56] = {.lex_state = 18, .external_lex_state = 5},
  [57] = {.lex_state = 18, .external_lex_state = 14},
  [58] = {.lex_state = 18, .external_lex_state = 5},
  [59] = {.lex_state = 18, .external_lex_state = 14},
  [60] = {.lex_state = 18, .external_lex_state = 5},
  [61] = {.lex_state = 0, .external_lex_state = 15},
  [62] = {.lex_state = 0, .external_lex_state = 15},
  [63] = {.lex_state = 0, .external_lex_state = 15},
  [64] = {.lex_state = 0, .external_lex_state = 15},
  [65] = {.lex_state = 18, .external_lex_state = 9},
  [66] = {.lex_state = 18, .external_lex_state = 9},
  [67] = {.lex_state = 18, .external_lex_state = 9},
  [68] = {.lex_state = 18, .external_lex_state = 9},
  [69] = {.lex_state = 18, .external_lex_state = 9},
  [70] = {.lex_state = 18, .external_lex_state = 9},
  [71] = {.lex_state = 0, .external_lex_state = 15},
  [72] = {.lex_state = 0, .external_lex_state = 15},
  [73] = {.lex_state = 18, .external_lex_state = 9},
  [74] = {.lex_state = 18, .external_lex_state = 9},
  [75] = {.lex_state = 18, .external_lex_state = 9},
  [76] = {.lex_state = 18, .external_lex_state = 10},
  [77] = {.lex_state = 18, .external_lex_state = 9},
  [78] = {.lex_state = 18, .external_lex_state = 9},
  [79] = {.lex_state = 18, .external_lex_state = 9},
  [80] = {.lex_state = 18, .external_lex_state = 9},
  [81] = {.lex_state = 0, .external_lex_state = 16},
  [82] = {.lex_state = 18, .external_lex_state = 9},
  [83] = {.lex_state = 18, .external_lex_state = 3},
  [84] = {.lex_state = 18, .external_lex_state = 3},
  [85] = {.lex_state = 18, .external_lex_state = 12},
  [86] = {.lex_state = 18, .external_lex_state = 3},
  [87] = {.lex_state = 18, .external_lex_state = 3},
  [88] = {.lex_state = 18, .external_lex_state = 3},
  [89] = {.lex_state = 18, .external_lex_state = 3},
  [90] = {.lex_state = 18, .external_lex_state = 3},
  [91] = {.lex_state = 18, .external_lex_state = 17},
  [92] = {.lex_state = 0, .external_lex_state = 16},
  [93] = {.lex_state = 0, .external_lex_state = 18},
  [94] = {.lex_state = 0, .external_lex_state = 19},
  [95] = {.lex_state = 18, .external_lex_state = 5},
  [96] = {.lex_state = 18, .external_lex_state = 5},
  [97] = {.lex_state = 18, .external_lex_state = 5},
  [98] = {.lex_state = 18, .external_lex_state = 5},
  [99] = {.lex_state = 18, .external_lex_state = 5},
  [100] = {.lex_state = 18, .external_lex_state = 7},
  [101] = {.lex_state = 0, .external_lex_state = 19},
  [102] = {.lex_state = 18, .external_lex_state = 7},
  [103] = {.lex_state = 0, .external_lex_state = 19},
  [104] = {.lex_state = 18, .external_lex_state = 7},
  [105] = {.lex_state = 18, .external_lex_state = 7},
  [106] = {.lex_state = 18, .external_lex_state = 20},
  [107] = {.lex_state = 0, .external_lex_state = 15},
  [108] = {.lex_state = 18, .external_lex_state = 7},
  [109] = {.lex_state = 18, .external_lex_state = 7},
  [110] = {.lex_state = 18, .external_lex_state = 7},
  [111] = {.lex_state = 18, .external_lex_state = 5},
  [112] = {.lex_state = 18, .external_lex_state = 5},
  [113] = {.lex_state = 18, .external_lex_state = 8},
  [114] = {.lex_state = 18, .external_lex_state = 8},
  [115] = {.lex_state = 18, .external_lex_state = 8},
  [116] = {.lex_state = 18, .external_lex_state = 8},
  [117] = {.lex_state = 18, .external_lex_state = 8},
  [118] = {.lex_state = 18, .external_lex_state = 8},
  [119] = {.lex_state = 18, .external_lex_state = 8},
  [120] = {.lex_state = 0, .external_lex_state = 15},
  [121] = {.lex_state = 0, .external_lex_state = 15},
  [122] = {.lex_state = 0, .external_lex_state = 15},
  [123] = {.lex_state = 0, .external_lex_state = 19},
  [124] = {.lex_state = 0, .external_lex_state = 19},
  [125] = {.lex_state = 0, .external_lex_state = 15},
  [126] = {.lex_state = 0, .external_lex_state = 2},
  [127] = {.lex_state = 0, .external_lex_state = 19},
  [128] = {.lex_state = 0, .external_lex_state = 19},
  [129] = {.lex_state = 0, .external_lex_state = 15},
  [130] = {.lex_state = 0, .external_lex_state = 15},
  [131] = {.lex_state = 0, .external_lex_state = 15},
  [132] = {.lex_state = 0, .external_lex_state = 19},
  [133] = {.lex_state = 0, .external_lex_state = 16},
  [134] = {.lex_state = 0, .external_lex_state = 19},
  [135] = {.lex_state = 0, .external_lex_state = 19},
  [136] = {.lex_state = 0, .external_lex_state = 19},
  [137] = {.lex_state = 0, .external_lex_state = 21},
  [138] = {.lex_state = 0, .external_lex_state = 21},
  [139] = {.lex_state = 0, .external_lex_state = 22},
  [140] = {.lex_state = 0, .external_lex_state = 15},
  [141] = {.lex_state = 0, .external_lex_state = 15},
  [142] = {.lex_state = 0, .external_lex_state = 23},
  [143] = {.lex_state = 0, .external_lex_state = 15},
  [144] = {.lex_state = 0, .external_lex_state = 2},
  [145] = {.lex_state = 0, .external_lex_state = 23},
  [146] = {.lex_state = 18, .external_lex_state = 24},
  [147] = {.lex_state = 0, .external_lex_state = 15},
  [148] = {.lex_state = 0, .external_lex_state = 15},
  [149] = {.lex_state = 0, .external_lex_state = 18},
  [150] = {.lex_state = 0, .external_lex_state = 16},
  [151] = {.lex_state = 0, .external_lex_state = 21},
  [152] = {.lex_state = 0, .external_lex_state = 21},
  [153] = {.lex_state = 0, .external_lex_state = 23},
  [154] = {.lex_state = 0, .external_lex_state = 21},
  [155] = {.lex_state = 0, .external_lex_state = 21},
  [156] = {.lex_state = 0, .external_lex_state = 21},
  [157] = {.lex_state = 0, .external_lex_state = 2},
  [158] = {.lex_state = 0, .external_lex_state = 25},
  [159] = {.lex_state = 0, .external_lex_state = 25},
  [160] = {.lex_state = 0, .external_lex_state = 25},
  [161] = {.lex_state = 18, .external_lex_state = 14},
  [162] = {.lex_state = 0, .external_lex_state = 26},
  [163] = {.lex_state = 0, .external_lex_state = 25},
  [164] = {.lex_state = 0, .external_lex_state = 22},
  [165] = {.lex_state = 18, .external_lex_state = 14},
  [166] = {.lex_state = 0, .external_lex_state = 25},
  [167] = {.lex_state = 0, .external_lex_state = 19},
  [168] = {.lex_state = 18, .external_lex_state = 14},
  [169] = {.lex_state = 0, .external_lex_state = 19},
  [170] = {.lex_state = 0, .external_lex_state = 25},
  [171] = {.lex_state = 0, .external_lex_state = 19},
  [172] = {.lex_state = 18, .external_lex_state = 14},
  [173] = {.lex_state = 18, .external_lex_state = 14},
  [174] = {.lex_state = 0, .external_lex_state = 23},
  [175] = {.lex_state = 0, .external_lex_state = 23},
  [176] = {.lex_state = 18, .external_lex_state = 14},
  [177] = {.lex_state = 18, .external_lex_state = 14},
  [178] = {.lex_state = 0, .external_lex_state = 26},
  [179] = {.lex_state = 0, .external_lex_state = 15},
  [180] = {.lex_state = 0, .external_lex_state = 27},
  [181] = {.lex_state = 0, .external_lex_state = 15},
  [182] = {.lex_state = 0, .external_lex_state = 27},
  [183] = {.lex_state = 0, .external_lex_state = 15},
  [184] = {.lex_state = 0, .external_lex_state = 27},
  [185] = {.lex_state = 0, .external_lex_state = 15},
  [186] = {.lex_state = 0, .external_lex_state = 2},
  [187] = {.lex_state = 0, .external_lex_state = 28},
  [188] = {.lex_state = 0, .external_lex_state = 28},
  [189] = {.lex_state = 0, .external_lex_state = 15},
  [190] = {.lex_state = 0, .external_lex_state = 28},
  [191] = {.lex_state = 18, .external_lex_state = 25},
  [192] = {.lex_state = 0, .external_lex_state = 27},
  [193] = {.lex_state = 0, .external_lex_state = 25},
  [194] = {.lex_state = 0, .external_lex_state = 27},
  [195] = {.lex_state = 0, .external_lex_state = 27},
  [196] = {.lex_state = 0, .external_lex_state = 29},
  [197] = {.lex_state = 17, .external_lex_state = 30},
  [198] = {.lex_state = 17, .external_lex_state = 31},
  [199] = {.lex_state = 0, .external_lex_state = 25},
  [200] = {.lex_state = 18, .external_lex_state = 25},
  [201] = {.lex_state = 0, .external_lex_state = 23},
  [202] = {.lex_state = 0, .external_lex_state = 25},
  [203] = {.lex_state = 0, .external_lex_state = 23},
  [204] = {.lex_state = 0, .external_lex_state = 25},
  [205] = {.lex_state = 0, .external_lex_state = 27},
  [206] = {.lex_state = 18, .external_lex_state = 25},
  [207] = {.lex_state = 17, .external_lex_state = 30},
  [208] = {.lex_state = 18, .external_lex_state = 25},
  [209] = {.lex_state = 18, .external_lex_state = 25},
  [210] = {.lex_state = 18, .external_lex_state = 25},
  [211] = {.lex_state = 17, .external_lex_state = 31},
  [212] = {.lex_state = 0, .external_lex_state = 23},
  [213] = {.lex_state = 0, .external_lex_state = 29},
  [214] = {.lex_state = 0, .external_lex_state = 27},
  [215] = {.lex_state = 17, .external_lex_state = 31},
  [216] = {.lex_state = 0, .external_lex_state = 27},
  [217] = {.lex_state = 17, .external_lex_state = 31},
  [218] = {.lex_state = 17, .external_lex_state = 31},
  [219] = {.lex_state = 18, .external_lex_state = 25},
  [220] = {.lex_state = 0, .external_lex_state = 27},
  [221] = {.lex_state = 0, .external_lex_state = 27},
  [222] = {.lex_state = 0, .external_lex_state = 32},
  [223] = {.lex_state = 0, .external_lex_state = 33},
  [224] = {.lex_state = 0, .external_lex_state = 34},
  [225] = {.lex_state = 0, .external_lex_state = 34},
  [226] = {.lex_state = 0, .external_lex_state = 32},
  [227] = {.lex_state = 0, .external_lex_state = 28},
  [228] = {.lex_state = 0, .external_lex_state = 28},
  [229] = {.lex_state = 0, .external_lex_state = 28},
  [230] = {.lex_state = 0, .external_lex_state = 28},
  [231] = {.lex_state = 17, .external_lex_state = 31},
  [232] = {.lex_state = 18, .external_lex_state = 25},
  [233] = {.lex_state = 0, .external_lex_state = 32},
  [234] = {.lex_state = 0, .external_lex_state = 32},
  [235] = {.lex_state = 0, .external_lex_state = 28},
  [236] = {.lex_state = 0, .external_lex_state = 32},
  [237] = {.lex_state = 0, .external_lex_state = 34},
  [238] = {.lex_state = 0, .external_lex_state = 32},
  [239] = {.lex_state = 0, .external_lex_state = 28},
  [240] = {.lex_state = 0, .external_lex_state = 28},
  [241] = {.lex_state = 18, .external_lex_state = 25},
  [242] = {.lex_state = 0, .external_lex_state = 33},
  [243] = {.lex_state = 0, .external_lex_state = 32},
  [244] = {.lex_state = 0, .external_lex_state = 32},
  [245] = {.lex_state = 0, .external_lex_state = 28},
  [246] = {.lex_state = 0, .external_lex_state = 33},
  [247] = {.lex_state = 18, .external_lex_state = 25},
  [248] = {.lex_state = 0, .external_lex_state = 35},
  [249] = {.lex_state = 0, .external_lex_state = 32},
  [250] = {.lex_state = 3, .external_lex_state = 25},
  [251] = {.lex_state = 0, .external_lex_state = 35},
  [252] = {.lex_state = 3, .external_lex_state = 25},
  [253] = {.lex_state = 3, .external_lex_state = 25},
  [254] = {.lex_state = 0, .external_lex_state = 35},
  [255] = {.lex_state = 0, .external_lex_state = 33},
  [256] = {.lex_state = 3, .external_lex_state = 25},
  [257] = {.lex_state = 0, .external_lex_state = 35},
  [258] = {.lex_state = 3, .external_lex_state = 25},
  [259] = {.lex_state = 0, .external_lex_state = 35},
  [260] = {.lex_state = 3, .external_lex_state = 25},
  [261] = {.lex_state = 0, .external_lex_state = 15},
  [262] = {.lex_state = 18, .external_lex_state = 25},
  [263] = {.lex_state = 3, .external_lex_state = 25},
  [264] = {.lex_state = 18, .external_lex_state = 25},
  [265] = {.lex_state = 0, .external_lex_state = 35},
  [266] = {.lex_state = 0, .external_lex_state = 34},
  [267] = {.lex_state = 0, .external_lex_state = 35},
  [268] = {.lex_state = 17, .external_lex_state = 25},
  [269] = {.lex_state = 3, .external_lex_state = 25},
  [270] = {.lex_state = 18, .external_lex_state = 25},
  [271] = {.lex_state = 3, .external_lex_state = 25},
  [272] = {.lex_state = 14, .external_lex_state = 25},
  [273] = {.lex_state = 14, .external_lex_state = 25},
  [274] = {.lex_state = 0, .external_lex_state = 36},
  [275] = {.lex_state = 15, .external_lex_state = 25},
  [276] = {.lex_state = 12, .external_lex_state = 25},
  [277] = {.lex_state = 13, .external_lex_state = 25},
  [278] = {.lex_state = 16, .external_lex_state = 25},
  [279] = {.lex_state = 0, .external_lex_state = 25},
  [280] = {.lex_state = 0, .external_lex_state = 25},
  [281] = {.lex_state = 0, .external_lex_state = 37},
  [282] = {.lex_state = 16, .external_lex_state = 25},
  [283] = {.lex_state = 0, .external_lex_state = 36},
  [284] = {.lex_state = 0, .external_lex_state = 36},
  [285] = {.lex_state = 15, .external_lex_state = 25},
  [286] = {.lex_state = 12, .external_lex_state = 25},
  [287] = {.lex_state = 13, .external_lex_state = 25},
  [288] = {.lex_state = 0, .external_lex_state = 25},
  [289] = {.lex_state = 0, .external_lex_state = 38},
  [290] = {.lex_state = 16, .external_lex_state = 25},
  [291] = {.lex_state = 15, .external_lex_state = 25},
  [292] = {.lex_state = 12, .external_lex_state = 25},
  [293] = {.lex_state = 13, .external_lex_state = 25},
  [294] = {.lex_state = 0, .external_lex_state = 25},
  [295] = {.lex_state = 0, .external_lex_state = 38},
  [296] = {.lex_state = 16, .external_lex_state = 25},
  [297] = {.lex_state = 15, .external_lex_state = 25},
  [298] = {.lex_state = 12, .external_lex_state = 25},
  [299] = {.lex_state = 13, .external_lex_state = 25},
  [300] = {.lex_state = 0, .external_lex_state = 25},
  [301] = {.lex_state = 15, .external_lex_state = 25},
  [302] = {.lex_state = 12, .external_lex_state = 25},
  [303] = {.lex_state = 13, .external_lex_state = 25},
  [304] = {.lex_state = 0, .external_lex_state = 25},
  [305] = {.lex_state = 0, .external_lex_state = 25},
  [306] = {.lex_state = 0, .external_lex_state = 36},
  [307] = {.lex_state = 0, .external_lex_state = 38},
  [308] = {.lex_state = 0, .external_lex_state = 38},
  [309] = {.lex_state = 15, .external_lex_state = 25},
  [310] = {.lex_state = 0, .external_lex_state = 37},
  [311] = {.lex_state = 12, .external_lex_state = 25},
  [312] = {.lex_state = 0, .external_lex_state = 25},
  [313] = {.lex_state = 0, .external_lex_state = 36},
  [314] = {.lex_state = 0, .external_lex_state = 25},
  [315] = {.lex_state = 13, .external_lex_state = 25},
  [316] = {.lex_state = 0, .external_lex_state = 36},
  [317] = {.lex_state = 0, .external_lex_state = 38},
  [318] = {.lex_state = 0, .external_lex_state = 37},
  [319] = {.lex_state = 0, .external_lex_state = 36},
  [320] = {.lex_state = 16, .external_lex_state = 25},
  [321] = {.lex_state = 0, .external_lex_state = 25},
  [322] = {.lex_state = 0, .external_lex_state = 25},
  [323] = {.lex_state = 14, .external_lex_state = 25},
  [324] = {.lex_state = 0, .external_lex_state = 36},
  [325] = {.lex_state = 0, .external_lex_state = 25},
  [326] = {.lex_state = 0, .external_lex_state = 36},
  [327] = {.lex_state = 0, .external_lex_state = 25},
  [328] = {.lex_state = 18, .external_lex_state = 25},
  [329] = {.lex_state = 0, .external_lex_state = 25},
  [330] = {.lex_state = 0, .external_lex_state = 25},
  [331] = {.lex_state = 16, .external_lex_state = 25},
  [332] = {.lex_state = 0, .external_lex_state = 25},
  [333] = {.lex_state = 14, .external_lex_state = 25},
  [334] = {.lex_state = 0, .external_lex_state = 36},
  [335] = {.lex_state = 14, .external_lex_state = 25},
  [336] = {.lex_state = 0, .external_lex_state = 36},
  [337] = {.lex_state = 15, .external_lex_state = 25},
  [338] = {.lex_state = 0, .external_lex_state = 38},
  [339] = {.lex_state = 0, .external_lex_state = 38},
  [340] = {.lex_state = 12, .external_lex_state = 25},
  [341] = {.lex_state = 14, .external_lex_state = 25},
  [342] = {.lex_state = 13, .external_lex_state = 25},
  [343] = {.lex_state = 0, .external_lex_state = 38},
  [344] = {.lex_state = 0, .external_lex_state = 38},
  [345] = {.lex_state = 16, .external_lex_state = 25},
  [346] = {.lex_state = 14, .external_lex_state = 25},
  [347] = {.lex_state = 0, .external_lex_state = 36},
  [348] = {.lex_state = 0, .external_lex_state = 25},
  [349] = {.lex_state = 0, .external_lex_state = 38},
  [350] = {.lex_state = 0, .external_lex_state = 36},
  [351] = {.lex_state = 14, .external_lex_state = 25},
  [352] = {.lex_state = 0, .external_lex_state = 36},
  [353] = {.lex_state = 14, .external_lex_state = 25},
  [354] = {.lex_state = 0, .external_lex_state = 25},
  [355] = {.lex_state = 0, .external_lex_state = 25},
  [356] = {.lex_state = 3, .external_lex_state = 25},
  [357] = {.lex_state = 0, .external_lex_state = 36},
  [358] = {.lex_state = 0, .external_lex_state = 25},
  [359] = {.lex_state = 0, .external_lex_state = 25},
  [360] = {.lex_state = 0, .external_lex_state = 25},
  [361] = {.lex_state = 0, .external_lex_state = 25},
  [362] = {.lex_state = 18, .external_lex_state = 25},
  [363] = {.lex_state = 18, .external_lex_state = 25},
  [364] = {.lex_state = 0, .external_lex_state = 25},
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
};

static const bool ts_external_scanner_states[39][EXTERNAL_TOKEN_COUNT] = {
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
  [13] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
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
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [17] = {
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
  [18] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [19] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [20] = {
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
  [21] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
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
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [25] = {
    [ts_external_token__comment] = true,
  },
  [26] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [27] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [28] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
  },
  [29] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [30] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_meta_lines] = true,
  },
  [31] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_meta_lines] = true,
  },
  [32] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
  },
  [33] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
  },
  [34] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [35] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [36] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
  },
  [37] = {
    [ts_external_token_fragile_outer_environment_body] = true,
    [ts_external_token__comment] = true,
  },
  [38] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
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
  },
  [1] = {
    [sym_source_file] = STATE(305),
    [sym__first_element] = STATE(72),
    [sym_include] = STATE(131),
    [sym_document_part] = STATE(131),
    [aux_sym_source_file_repeat1] = STATE(148),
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
    STATE(81), 1,
      aux_sym_text_block_repeat1,
    STATE(132), 1,
      sym_meta_block,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(5), 5,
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
  [54] = 11,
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
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(175), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(103), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [102] = 11,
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
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(142), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(103), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [150] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(39), 1,
      anon_sym_DOT,
    ACTIONS(42), 1,
      anon_sym_DOLLAR,
    ACTIONS(45), 1,
      sym_text,
    ACTIONS(48), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(5), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(37), 11,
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
  [192] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(51), 1,
      anon_sym_DOT,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(55), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(175), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(19), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(171), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [240] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(51), 1,
      anon_sym_DOT,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(55), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(212), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(19), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(171), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [288] = 8,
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
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(5), 5,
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
  [330] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOT,
    ACTIONS(64), 1,
      anon_sym_DOLLAR,
    ACTIONS(67), 1,
      sym_text,
    ACTIONS(70), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(58), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(9), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(37), 10,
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
  [371] = 8,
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
    STATE(58), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(9), 5,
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
  [412] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(83), 1,
      anon_sym_DOT,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      anon_sym_BANG,
    ACTIONS(89), 1,
      sym_text,
    ACTIONS(91), 1,
      sym__ex_indent,
    STATE(225), 1,
      sym_block,
    STATE(313), 1,
      sym__zobject_body,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(184), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [461] = 11,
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
    STATE(319), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(188), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [507] = 8,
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
    STATE(49), 3,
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
  [547] = 8,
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
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(8), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(111), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [587] = 11,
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
    STATE(334), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(188), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [633] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(83), 1,
      anon_sym_DOT,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      anon_sym_BANG,
    ACTIONS(89), 1,
      sym_text,
    ACTIONS(91), 1,
      sym__ex_indent,
    STATE(266), 1,
      sym_block,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(184), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [679] = 11,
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
    STATE(324), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(188), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [725] = 11,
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
    STATE(347), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(188), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [771] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(27), 1,
      sym__ex_meta_block,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(113), 1,
      anon_sym_DOT,
    ACTIONS(115), 1,
      sym_text,
    ACTIONS(117), 1,
      sym__ex_newline,
    STATE(132), 1,
      sym_meta_block,
    STATE(133), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(13), 4,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [821] = 11,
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
    STATE(350), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(188), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [867] = 11,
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
    STATE(306), 1,
      sym_block,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(188), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [913] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 1,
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
    STATE(139), 1,
      aux_sym_text_block_repeat1,
    STATE(205), 1,
      sym_meta_block,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(13), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [962] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(129), 1,
      anon_sym_DOT,
    ACTIONS(131), 1,
      sym_text,
    ACTIONS(133), 1,
      sym__ex_indent,
    ACTIONS(135), 1,
      sym__ex_newline,
    ACTIONS(137), 1,
      sym__ex_meta_block,
    STATE(162), 1,
      aux_sym_text_block_repeat1,
    STATE(245), 1,
      sym_meta_block,
    ACTIONS(13), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(30), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1010] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(139), 1,
      anon_sym_DOT,
    ACTIONS(142), 1,
      anon_sym_DOLLAR,
    ACTIONS(145), 1,
      sym_text,
    ACTIONS(148), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(37), 7,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1048] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(113), 1,
      anon_sym_DOT,
    ACTIONS(115), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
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
  [1086] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(154), 1,
      anon_sym_DOLLAR,
    ACTIONS(157), 1,
      sym_text,
    ACTIONS(160), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(99), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(37), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1123] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(163), 1,
      anon_sym_DOT,
    ACTIONS(165), 1,
      anon_sym_DOLLAR,
    ACTIONS(167), 1,
      sym_text,
    ACTIONS(169), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(99), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(26), 5,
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
  [1160] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(121), 1,
      sym_text,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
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
  [1197] = 8,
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
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(37), 6,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [1234] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(183), 1,
      anon_sym_DOT,
    ACTIONS(186), 1,
      anon_sym_DOLLAR,
    ACTIONS(189), 1,
      sym_text,
    ACTIONS(192), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(37), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_meta_block,
    STATE(30), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1270] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(17), 1,
      anon_sym_DOLLAR,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(33), 1,
      sym_text,
    ACTIONS(195), 1,
      anon_sym_DOT,
    ACTIONS(25), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(136), 4,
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
  [1308] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(113), 1,
      anon_sym_DOT,
    ACTIONS(197), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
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
  [1344] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(129), 1,
      anon_sym_DOT,
    ACTIONS(131), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(59), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_meta_block,
    STATE(30), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1380] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(113), 1,
      anon_sym_DOT,
    ACTIONS(197), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(111), 5,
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
  [1416] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(83), 1,
      anon_sym_DOT,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      anon_sym_BANG,
    ACTIONS(89), 1,
      sym_text,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(216), 4,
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
  [1454] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_BANG,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(55), 1,
      sym_text,
    ACTIONS(199), 1,
      anon_sym_DOT,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(136), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(19), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1492] = 9,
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
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(229), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1530] = 3,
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
  [1555] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(205), 1,
      sym_text,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(107), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1590] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(205), 1,
      sym_text,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(111), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1625] = 2,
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
  [1647] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(209), 1,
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
  [1671] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 16,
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
  [1693] = 2,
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
  [1715] = 2,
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
  [1737] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 16,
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
  [1759] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 16,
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
  [1781] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(129), 1,
      anon_sym_DOT,
    ACTIONS(221), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(111), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1815] = 2,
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
  [1837] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(229), 1,
      sym_text,
    ACTIONS(231), 1,
      sym__ex_newline,
    ACTIONS(233), 1,
      sym__ex_opening_quote,
    ACTIONS(235), 1,
      sym__ex_closing_quote,
    ACTIONS(237), 1,
      sym__ex_quote,
    STATE(213), 1,
      aux_sym_text_block_repeat1,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(59), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1877] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(129), 1,
      anon_sym_DOT,
    ACTIONS(221), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(107), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1911] = 2,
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
  [1932] = 2,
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
  [1953] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 15,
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
  [1974] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 15,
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
  [1995] = 2,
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
  [2016] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(229), 1,
      sym_text,
    ACTIONS(233), 1,
      sym__ex_opening_quote,
    ACTIONS(240), 1,
      sym__ex_quote,
    ACTIONS(59), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(59), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2051] = 2,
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
  [2072] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(243), 1,
      anon_sym_DOT,
    ACTIONS(246), 1,
      anon_sym_DOLLAR,
    ACTIONS(249), 1,
      sym_text,
    ACTIONS(37), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    ACTIONS(252), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(59), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2105] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 15,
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
  [2126] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(255), 1,
      ts_builtin_sym_end,
    ACTIONS(257), 1,
      anon_sym_,
    STATE(107), 1,
      aux_sym_source_file_repeat2,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(259), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(261), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(121), 2,
      sym_include,
      sym_document_part,
    STATE(170), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2164] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(263), 1,
      ts_builtin_sym_end,
    STATE(107), 1,
      aux_sym_source_file_repeat2,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(261), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(265), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(129), 2,
      sym_include,
      sym_document_part,
    STATE(158), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2202] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(263), 1,
      ts_builtin_sym_end,
    STATE(61), 1,
      aux_sym_source_file_repeat2,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(265), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(267), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(129), 2,
      sym_include,
      sym_document_part,
    STATE(158), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2240] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(255), 1,
      ts_builtin_sym_end,
    ACTIONS(257), 1,
      anon_sym_,
    STATE(71), 1,
      aux_sym_source_file_repeat2,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(259), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(269), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(121), 2,
      sym_include,
      sym_document_part,
    STATE(170), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2278] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(75), 1,
      anon_sym_DOT,
    ACTIONS(77), 1,
      anon_sym_DOLLAR,
    ACTIONS(271), 1,
      sym_text,
    STATE(93), 1,
      sym_document_part_title,
    ACTIONS(81), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(58), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(10), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2310] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(163), 1,
      anon_sym_DOT,
    ACTIONS(165), 1,
      anon_sym_DOLLAR,
    ACTIONS(273), 1,
      sym_text,
    STATE(149), 1,
      sym_document_part_title,
    ACTIONS(169), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(99), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(27), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2342] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(251), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2374] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(267), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2406] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(248), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2438] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(265), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2470] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(277), 1,
      ts_builtin_sym_end,
    STATE(107), 1,
      aux_sym_source_file_repeat2,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(261), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(279), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(122), 2,
      sym_include,
      sym_document_part,
    STATE(163), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2508] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(281), 1,
      ts_builtin_sym_end,
    STATE(62), 1,
      aux_sym_source_file_repeat2,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(283), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(285), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(125), 2,
      sym_include,
      sym_document_part,
    STATE(160), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [2546] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(254), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2578] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(257), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2610] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(275), 1,
      sym_text,
    STATE(259), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(50), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2642] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(287), 1,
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
  [2663] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(225), 1,
      anon_sym_DOT,
    ACTIONS(227), 1,
      anon_sym_DOLLAR,
    ACTIONS(289), 1,
      sym_text,
    ACTIONS(233), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(173), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(57), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2692] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(113), 1,
      anon_sym_DOT,
    ACTIONS(197), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(83), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2721] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(97), 1,
      anon_sym_DOLLAR,
    ACTIONS(129), 1,
      anon_sym_DOT,
    ACTIONS(221), 1,
      sym_text,
    ACTIONS(105), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(115), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2750] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 1,
      anon_sym_DOLLAR,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(205), 1,
      sym_text,
    ACTIONS(93), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(100), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2779] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(291), 1,
      sym__ex_newline,
    ACTIONS(293), 1,
      sym__ex_meta_block,
    STATE(92), 1,
      aux_sym_text_block_repeat1,
    STATE(134), 1,
      sym_meta_block,
    ACTIONS(111), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2808] = 7,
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
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(8), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2837] = 2,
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
  [2855] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 12,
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
  [2873] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(295), 1,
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
  [2893] = 2,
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
  [2911] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 12,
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
  [2929] = 2,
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
  [2947] = 2,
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
  [2965] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 12,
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
  [2983] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(297), 1,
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
  [3003] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(299), 1,
      sym__ex_newline,
    STATE(92), 1,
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
  [3025] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(304), 1,
      sym__ex_indent,
    ACTIONS(308), 1,
      sym__ex_meta_block,
    STATE(126), 1,
      sym_meta_block,
    STATE(183), 1,
      sym_document_part_body,
    ACTIONS(306), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(302), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3053] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(312), 1,
      sym__ex_indent,
    ACTIONS(315), 1,
      sym__ex_empty_line,
    STATE(94), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(310), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3076] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 11,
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
  [3093] = 2,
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
  [3110] = 2,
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
  [3127] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 11,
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
  [3144] = 2,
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
  [3161] = 2,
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
  [3178] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(320), 1,
      sym__ex_empty_line,
    STATE(94), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(318), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3201] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 11,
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
  [3218] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(320), 1,
      sym__ex_empty_line,
    STATE(101), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(322), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3241] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 11,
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
  [3258] = 2,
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
  [3275] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(324), 1,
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
  [3294] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(328), 1,
      anon_sym_DOTinclude,
    ACTIONS(331), 1,
      anon_sym_DOT,
    STATE(107), 1,
      aux_sym_source_file_repeat2,
    ACTIONS(334), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(261), 2,
      sym_include,
      sym_document_part,
    ACTIONS(326), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3321] = 2,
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
  [3338] = 2,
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
  [3355] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 11,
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
  [3372] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 11,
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
  [3389] = 2,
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
  [3406] = 2,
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
  [3422] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 10,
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
  [3438] = 2,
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
  [3454] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 10,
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
  [3470] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 10,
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
  [3486] = 2,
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
  [3502] = 2,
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
  [3518] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(263), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(265), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(337), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(158), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3543] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(277), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(279), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(339), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(163), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3568] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(341), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(339), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(343), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(159), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3593] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3608] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3623] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(263), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(265), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(339), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(158), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3648] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(185), 1,
      sym_document_part_body,
    ACTIONS(306), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(347), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3667] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(349), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3682] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(351), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3697] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(255), 1,
      ts_builtin_sym_end,
    ACTIONS(257), 1,
      anon_sym_,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(259), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(339), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(170), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3722] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(255), 1,
      ts_builtin_sym_end,
    ACTIONS(257), 1,
      anon_sym_,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(259), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(337), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(170), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3747] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(281), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(283), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(337), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(160), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [3772] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(111), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3787] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(21), 1,
      sym__ex_indent,
    ACTIONS(293), 1,
      sym__ex_meta_block,
    ACTIONS(353), 1,
      sym__ex_newline,
    STATE(134), 1,
      sym_meta_block,
    STATE(150), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(111), 4,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [3812] = 2,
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
  [3827] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(355), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3842] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(310), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3857] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(308), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(359), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3879] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(344), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(363), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3901] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(123), 1,
      sym__ex_indent,
    ACTIONS(365), 1,
      sym__ex_newline,
    ACTIONS(367), 1,
      sym__ex_meta_block,
    STATE(164), 1,
      aux_sym_text_block_repeat1,
    STATE(220), 1,
      sym_meta_block,
    ACTIONS(111), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3925] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(64), 1,
      sym__first_element,
    STATE(189), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(369), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(130), 2,
      sym_include,
      sym_document_part,
  [3949] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(373), 1,
      anon_sym_DOT,
    ACTIONS(371), 7,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_DOTinclude,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3965] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(377), 1,
      sym__ex_multi_empty_line,
    STATE(145), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(375), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3983] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(63), 1,
      sym__first_element,
    STATE(140), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(379), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(120), 2,
      sym_include,
      sym_document_part,
  [4007] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4021] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(377), 1,
      sym__ex_multi_empty_line,
    STATE(153), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(381), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4039] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(383), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(201), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4055] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(385), 1,
      anon_sym_DOT,
    ACTIONS(326), 7,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_DOTinclude,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4071] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(63), 1,
      sym__first_element,
    STATE(189), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(369), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(120), 2,
      sym_include,
      sym_document_part,
  [4095] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(304), 1,
      sym__ex_indent,
    ACTIONS(389), 1,
      sym__ex_meta_block,
    STATE(183), 1,
      sym_document_part_body,
    STATE(186), 1,
      sym_meta_block,
    ACTIONS(302), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(387), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4119] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(391), 1,
      sym__ex_newline,
    STATE(150), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [4137] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(349), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(394), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4159] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(317), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(396), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4181] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(400), 1,
      sym__ex_multi_empty_line,
    STATE(153), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(398), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4199] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(338), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(403), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4221] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(339), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(405), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4243] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(357), 1,
      anon_sym_,
    ACTIONS(361), 1,
      sym__ex_indent,
    STATE(199), 1,
      aux_sym__newline_char_repeat1,
    STATE(343), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(407), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4265] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4279] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(255), 1,
      ts_builtin_sym_end,
    ACTIONS(257), 1,
      anon_sym_,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(409), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(166), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4300] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(411), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(409), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(166), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4321] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(263), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(409), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(166), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4342] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(217), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4355] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(133), 1,
      sym__ex_indent,
    ACTIONS(413), 1,
      sym__ex_newline,
    ACTIONS(415), 1,
      sym__ex_meta_block,
    STATE(178), 1,
      aux_sym_text_block_repeat1,
    STATE(235), 1,
      sym_meta_block,
    ACTIONS(111), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4378] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(341), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(409), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(166), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4399] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(417), 1,
      sym__ex_newline,
    STATE(164), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [4416] = 2,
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
  [4429] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(420), 1,
      ts_builtin_sym_end,
    ACTIONS(422), 1,
      anon_sym_,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(425), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(166), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4450] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(428), 1,
      sym__ex_empty_line,
    STATE(169), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(318), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4469] = 2,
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
  [4482] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(312), 1,
      sym__ex_indent,
    ACTIONS(430), 1,
      sym__ex_empty_line,
    STATE(169), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(310), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4501] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(257), 1,
      anon_sym_,
    ACTIONS(277), 1,
      ts_builtin_sym_end,
    STATE(193), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(409), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(166), 2,
      sym__newline_char,
      aux_sym_source_file_repeat3,
  [4522] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      sym__ex_indent,
    ACTIONS(428), 1,
      sym__ex_empty_line,
    STATE(167), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(322), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4541] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(219), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4554] = 2,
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
  [4567] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(433), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4580] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(398), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4593] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4606] = 2,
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
  [4619] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(435), 1,
      sym__ex_newline,
    STATE(178), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_meta_block,
  [4635] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(438), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4647] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(440), 1,
      sym__ex_indent,
    ACTIONS(443), 1,
      sym__ex_empty_line,
    ACTIONS(310), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(180), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4665] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(446), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4677] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(91), 1,
      sym__ex_indent,
    ACTIONS(448), 1,
      sym__ex_empty_line,
    ACTIONS(318), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(180), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4695] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(347), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4707] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(91), 1,
      sym__ex_indent,
    ACTIONS(448), 1,
      sym__ex_empty_line,
    ACTIONS(322), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(182), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4725] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(450), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4737] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(185), 1,
      sym_document_part_body,
    ACTIONS(347), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(387), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4752] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(310), 1,
      sym__ex_dedent,
    ACTIONS(452), 1,
      sym__ex_indent,
    ACTIONS(455), 1,
      sym__ex_empty_line,
    STATE(187), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4769] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(103), 1,
      sym__ex_indent,
    ACTIONS(322), 1,
      sym__ex_dedent,
    ACTIONS(458), 1,
      sym__ex_empty_line,
    STATE(190), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4786] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(460), 1,
      anon_sym_DOTinclude,
    ACTIONS(462), 1,
      anon_sym_DOT,
    STATE(189), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(464), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4803] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(103), 1,
      sym__ex_indent,
    ACTIONS(318), 1,
      sym__ex_dedent,
    ACTIONS(458), 1,
      sym__ex_empty_line,
    STATE(187), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4820] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(467), 1,
      anon_sym_DOT,
    ACTIONS(469), 1,
      anon_sym_AT,
    ACTIONS(471), 1,
      anon_sym_POUND,
    STATE(43), 1,
      sym__verbose_inner_environment_end,
  [4836] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(351), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4846] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(473), 1,
      anon_sym_,
    STATE(204), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(475), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4860] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4870] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4880] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(477), 1,
      sym__ex_newline,
    STATE(196), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4894] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(482), 1,
      sym__ex_dedent,
    STATE(249), 1,
      sym__meta_block_content,
    ACTIONS(480), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [4908] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 1,
      aux_sym_filename_token1,
    ACTIONS(486), 1,
      sym__ex_meta_lines,
    STATE(222), 1,
      sym__meta_block_content,
    STATE(316), 1,
      sym__meta_block_lines,
  [4924] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(473), 1,
      anon_sym_,
    STATE(204), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(488), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4938] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(490), 1,
      anon_sym_DOT,
    ACTIONS(492), 1,
      anon_sym_AT,
    ACTIONS(494), 1,
      anon_sym_POUND,
    STATE(176), 1,
      sym__verbose_inner_environment_end,
  [4954] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(496), 1,
      sym__ex_multi_empty_line,
    STATE(203), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(381), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4968] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(498), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4978] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(500), 1,
      sym__ex_multi_empty_line,
    STATE(203), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(398), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4992] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(503), 1,
      anon_sym_,
    STATE(204), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(506), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [5006] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(111), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5016] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(508), 1,
      anon_sym_DOT,
    ACTIONS(510), 1,
      anon_sym_AT,
    ACTIONS(512), 1,
      anon_sym_POUND,
    STATE(117), 1,
      sym__verbose_inner_environment_end,
  [5032] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_dedent,
    STATE(249), 1,
      sym__meta_block_content,
    ACTIONS(480), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [5046] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(516), 1,
      anon_sym_DOT,
    ACTIONS(518), 1,
      anon_sym_AT,
    ACTIONS(520), 1,
      anon_sym_POUND,
    STATE(111), 1,
      sym__verbose_inner_environment_end,
  [5062] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(522), 1,
      anon_sym_DOT,
    ACTIONS(524), 1,
      anon_sym_AT,
    ACTIONS(526), 1,
      anon_sym_POUND,
    STATE(87), 1,
      sym__verbose_inner_environment_end,
  [5078] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(528), 1,
      anon_sym_DOT,
    ACTIONS(530), 1,
      anon_sym_AT,
    ACTIONS(532), 1,
      anon_sym_POUND,
    STATE(104), 1,
      sym__verbose_inner_environment_end,
  [5094] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 1,
      aux_sym_filename_token1,
    ACTIONS(534), 1,
      sym__ex_meta_lines,
    STATE(222), 1,
      sym__meta_block_content,
    STATE(283), 1,
      sym__meta_block_lines,
  [5110] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(496), 1,
      sym__ex_multi_empty_line,
    STATE(201), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(375), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5124] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(231), 1,
      sym__ex_newline,
    STATE(196), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(536), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5138] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(355), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5148] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 1,
      aux_sym_filename_token1,
    ACTIONS(538), 1,
      sym__ex_meta_lines,
    STATE(222), 1,
      sym__meta_block_content,
    STATE(336), 1,
      sym__meta_block_lines,
  [5164] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(310), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5174] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 1,
      aux_sym_filename_token1,
    ACTIONS(540), 1,
      sym__ex_meta_lines,
    STATE(222), 1,
      sym__meta_block_content,
    STATE(274), 1,
      sym__meta_block_lines,
  [5190] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 1,
      aux_sym_filename_token1,
    ACTIONS(542), 1,
      sym__ex_meta_lines,
    STATE(222), 1,
      sym__meta_block_content,
    STATE(284), 1,
      sym__meta_block_lines,
  [5206] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(544), 1,
      anon_sym_DOT,
    ACTIONS(546), 1,
      anon_sym_AT,
    ACTIONS(548), 1,
      anon_sym_POUND,
    STATE(55), 1,
      sym__verbose_inner_environment_end,
  [5222] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(107), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5232] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(349), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [5242] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(550), 1,
      sym__ex_dedent,
    ACTIONS(552), 1,
      sym__ex_newline,
    STATE(243), 1,
      aux_sym__meta_block_lines_repeat1,
  [5255] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(554), 1,
      anon_sym_DOLLAR,
    ACTIONS(556), 1,
      sym__ex_newline,
    STATE(246), 1,
      aux_sym_math_environment_body_repeat1,
  [5268] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(558), 1,
      sym__ex_dedent,
    ACTIONS(560), 1,
      sym__ex_multi_empty_line,
    STATE(224), 1,
      aux_sym__zobject_body_repeat1,
  [5281] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(563), 1,
      sym__ex_dedent,
    ACTIONS(565), 1,
      sym__ex_multi_empty_line,
    STATE(237), 1,
      aux_sym__zobject_body_repeat1,
  [5294] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(552), 1,
      sym__ex_newline,
    ACTIONS(567), 1,
      sym__ex_dedent,
    STATE(243), 1,
      aux_sym__meta_block_lines_repeat1,
  [5307] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5316] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(355), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5325] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(310), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5334] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5343] = 3,
    ACTIONS(3), 1,
      sym__comment,
    STATE(249), 1,
      sym__meta_block_content,
    ACTIONS(480), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [5354] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      sym_zobject_type,
    ACTIONS(571), 1,
      sym_outer_environment_type,
    ACTIONS(573), 1,
      sym_short_inner_environment_type,
  [5367] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(552), 1,
      sym__ex_newline,
    ACTIONS(575), 1,
      sym__ex_dedent,
    STATE(243), 1,
      aux_sym__meta_block_lines_repeat1,
  [5380] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(552), 1,
      sym__ex_newline,
    ACTIONS(577), 1,
      sym__ex_dedent,
    STATE(243), 1,
      aux_sym__meta_block_lines_repeat1,
  [5393] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(107), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5402] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(552), 1,
      sym__ex_newline,
    ACTIONS(579), 1,
      sym__ex_dedent,
    STATE(243), 1,
      aux_sym__meta_block_lines_repeat1,
  [5415] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(565), 1,
      sym__ex_multi_empty_line,
    ACTIONS(581), 1,
      sym__ex_dedent,
    STATE(224), 1,
      aux_sym__zobject_body_repeat1,
  [5428] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(583), 1,
      sym__ex_dedent,
    ACTIONS(585), 1,
      sym__ex_newline,
    STATE(238), 1,
      aux_sym__meta_block_lines_repeat1,
  [5441] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(349), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5450] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(351), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5459] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      sym_zobject_type,
    ACTIONS(571), 1,
      sym_outer_environment_type,
    ACTIONS(588), 1,
      sym_short_inner_environment_type,
  [5472] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(590), 1,
      anon_sym_DOLLAR,
    ACTIONS(592), 1,
      sym__ex_newline,
    STATE(242), 1,
      aux_sym_math_environment_body_repeat1,
  [5485] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(482), 1,
      sym__ex_dedent,
    ACTIONS(595), 1,
      sym__ex_newline,
    STATE(238), 1,
      aux_sym__meta_block_lines_repeat1,
  [5498] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(552), 1,
      sym__ex_newline,
    ACTIONS(597), 1,
      sym__ex_dedent,
    STATE(243), 1,
      aux_sym__meta_block_lines_repeat1,
  [5511] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(111), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5520] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(599), 1,
      anon_sym_DOLLAR,
    ACTIONS(601), 1,
      sym__ex_newline,
    STATE(242), 1,
      aux_sym_math_environment_body_repeat1,
  [5533] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(571), 1,
      sym_outer_environment_type,
    ACTIONS(588), 1,
      sym_short_inner_environment_type,
  [5543] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(603), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5551] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(583), 2,
      sym__ex_dedent,
      sym__ex_newline,
  [5559] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(355), 1,
      sym_math_environment_body,
  [5569] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(607), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5577] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(312), 1,
      sym_math_environment_body,
  [5587] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(279), 1,
      sym_math_environment_body,
  [5597] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(609), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5605] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(590), 2,
      sym__ex_newline,
      anon_sym_DOLLAR,
  [5613] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(288), 1,
      sym_math_environment_body,
  [5623] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(611), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5631] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(294), 1,
      sym_math_environment_body,
  [5641] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(613), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5649] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(615), 1,
      anon_sym_DOLLAR,
    ACTIONS(617), 1,
      aux_sym_math_environment_body_token1,
  [5659] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(339), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5667] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(571), 1,
      sym_outer_environment_type,
    ACTIONS(573), 1,
      sym_short_inner_environment_type,
  [5677] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(322), 1,
      sym_math_environment_body,
  [5687] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(619), 1,
      sym_outer_environment_type,
    ACTIONS(621), 1,
      sym_short_inner_environment_type,
  [5697] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(623), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5705] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(558), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
  [5713] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(625), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5721] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(627), 1,
      aux_sym_filename_token1,
    STATE(181), 1,
      sym_filename,
  [5731] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(599), 1,
      anon_sym_DOLLAR,
    ACTIONS(617), 1,
      aux_sym_math_environment_body_token1,
  [5741] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(629), 1,
      sym_outer_environment_type,
    ACTIONS(631), 1,
      sym_short_inner_environment_type,
  [5751] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      aux_sym_math_environment_body_token1,
    STATE(327), 1,
      sym_math_environment_body,
  [5761] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(633), 1,
      sym_short_inner_environment_type,
  [5768] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(635), 1,
      sym_short_inner_environment_type,
  [5775] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(637), 1,
      sym__ex_dedent,
  [5782] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      sym_verbose_inner_environment_type,
  [5789] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(641), 1,
      sym_verbose_inner_environment_at_end,
  [5796] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(643), 1,
      sym_verbose_inner_environment_hash_end,
  [5803] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(645), 1,
      sym_short_inner_environment_body,
  [5810] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(647), 1,
      anon_sym_DOLLAR,
  [5817] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(649), 1,
      anon_sym_COLON,
  [5824] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(651), 1,
      sym_fragile_outer_environment_body,
  [5831] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(653), 1,
      sym_short_inner_environment_body,
  [5838] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(655), 1,
      sym__ex_dedent,
  [5845] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(657), 1,
      sym__ex_dedent,
  [5852] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(659), 1,
      sym_verbose_inner_environment_type,
  [5859] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(661), 1,
      sym_verbose_inner_environment_at_end,
  [5866] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(663), 1,
      sym_verbose_inner_environment_hash_end,
  [5873] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(665), 1,
      anon_sym_DOLLAR,
  [5880] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(498), 1,
      sym__ex_indent,
  [5887] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(667), 1,
      sym_short_inner_environment_body,
  [5894] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(669), 1,
      sym_verbose_inner_environment_type,
  [5901] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(671), 1,
      sym_verbose_inner_environment_at_end,
  [5908] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(673), 1,
      sym_verbose_inner_environment_hash_end,
  [5915] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(675), 1,
      anon_sym_DOLLAR,
  [5922] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 1,
      sym__ex_indent,
  [5929] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(677), 1,
      sym_short_inner_environment_body,
  [5936] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(679), 1,
      sym_verbose_inner_environment_type,
  [5943] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(681), 1,
      sym_verbose_inner_environment_at_end,
  [5950] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(683), 1,
      sym_verbose_inner_environment_hash_end,
  [5957] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(685), 1,
      anon_sym_,
  [5964] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(687), 1,
      sym_verbose_inner_environment_type,
  [5971] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(689), 1,
      sym_verbose_inner_environment_at_end,
  [5978] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(691), 1,
      sym_verbose_inner_environment_hash_end,
  [5985] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(693), 1,
      anon_sym_COLON,
  [5992] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(695), 1,
      ts_builtin_sym_end,
  [5999] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(697), 1,
      sym__ex_dedent,
  [6006] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(345), 1,
      sym__ex_indent,
  [6013] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(699), 1,
      sym__ex_indent,
  [6020] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(701), 1,
      sym_verbose_inner_environment_type,
  [6027] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(703), 1,
      sym_fragile_outer_environment_body,
  [6034] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(705), 1,
      sym_verbose_inner_environment_at_end,
  [6041] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(707), 1,
      anon_sym_DOLLAR,
  [6048] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(709), 1,
      sym__ex_dedent,
  [6055] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(711), 1,
      anon_sym_COLON,
  [6062] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(713), 1,
      sym_verbose_inner_environment_hash_end,
  [6069] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(715), 1,
      sym__ex_dedent,
  [6076] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(717), 1,
      sym__ex_indent,
  [6083] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(719), 1,
      sym_fragile_outer_environment_body,
  [6090] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(721), 1,
      sym__ex_dedent,
  [6097] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(723), 1,
      sym_short_inner_environment_body,
  [6104] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(725), 1,
      anon_sym_COLON,
  [6111] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(727), 1,
      anon_sym_DOLLAR,
  [6118] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(729), 1,
      sym_document_part_type,
  [6125] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(731), 1,
      sym__ex_dedent,
  [6132] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(733), 1,
      anon_sym_COLON,
  [6139] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(735), 1,
      sym__ex_dedent,
  [6146] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(737), 1,
      anon_sym_DOLLAR,
  [6153] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(739), 1,
      sym_outer_environment_type,
  [6160] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(741), 1,
      anon_sym_COLON,
  [6167] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(743), 1,
      anon_sym_COLON,
  [6174] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(745), 1,
      sym_short_inner_environment_body,
  [6181] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(747), 1,
      anon_sym_COLON,
  [6188] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(749), 1,
      sym_document_part_type,
  [6195] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(751), 1,
      sym__ex_dedent,
  [6202] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(753), 1,
      sym_short_inner_environment_type,
  [6209] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(755), 1,
      sym__ex_dedent,
  [6216] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(757), 1,
      sym_verbose_inner_environment_type,
  [6223] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(759), 1,
      sym__ex_indent,
  [6230] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(761), 1,
      sym__ex_indent,
  [6237] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(763), 1,
      sym_verbose_inner_environment_at_end,
  [6244] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(765), 1,
      sym_short_inner_environment_type,
  [6251] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(767), 1,
      sym_verbose_inner_environment_hash_end,
  [6258] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(769), 1,
      sym__ex_indent,
  [6265] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(771), 1,
      sym__ex_indent,
  [6272] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(773), 1,
      sym_short_inner_environment_body,
  [6279] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(775), 1,
      sym_short_inner_environment_type,
  [6286] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(777), 1,
      sym__ex_dedent,
  [6293] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(779), 1,
      anon_sym_COLON,
  [6300] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(781), 1,
      sym__ex_indent,
  [6307] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(783), 1,
      sym__ex_dedent,
  [6314] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(785), 1,
      sym_short_inner_environment_type,
  [6321] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(787), 1,
      sym__ex_dedent,
  [6328] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(789), 1,
      sym_short_inner_environment_type,
  [6335] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(791), 1,
      anon_sym_,
  [6342] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(793), 1,
      anon_sym_DOLLAR,
  [6349] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(617), 1,
      aux_sym_math_environment_body_token1,
  [6356] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(795), 1,
      sym__ex_dedent,
  [6363] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(797), 1,
      anon_sym_COLON,
  [6370] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(799), 1,
      anon_sym_COLON,
  [6377] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(801), 1,
      anon_sym_COLON,
  [6384] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(803), 1,
      anon_sym_COLON,
  [6391] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(805), 1,
      sym_outer_environment_type,
  [6398] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(807), 1,
      sym_outer_environment_type,
  [6405] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(809), 1,
      anon_sym_COLON,
};

static const uint32_t ts_small_parse_table_map[] = {
  [SMALL_STATE(2)] = 0,
  [SMALL_STATE(3)] = 54,
  [SMALL_STATE(4)] = 102,
  [SMALL_STATE(5)] = 150,
  [SMALL_STATE(6)] = 192,
  [SMALL_STATE(7)] = 240,
  [SMALL_STATE(8)] = 288,
  [SMALL_STATE(9)] = 330,
  [SMALL_STATE(10)] = 371,
  [SMALL_STATE(11)] = 412,
  [SMALL_STATE(12)] = 461,
  [SMALL_STATE(13)] = 507,
  [SMALL_STATE(14)] = 547,
  [SMALL_STATE(15)] = 587,
  [SMALL_STATE(16)] = 633,
  [SMALL_STATE(17)] = 679,
  [SMALL_STATE(18)] = 725,
  [SMALL_STATE(19)] = 771,
  [SMALL_STATE(20)] = 821,
  [SMALL_STATE(21)] = 867,
  [SMALL_STATE(22)] = 913,
  [SMALL_STATE(23)] = 962,
  [SMALL_STATE(24)] = 1010,
  [SMALL_STATE(25)] = 1048,
  [SMALL_STATE(26)] = 1086,
  [SMALL_STATE(27)] = 1123,
  [SMALL_STATE(28)] = 1160,
  [SMALL_STATE(29)] = 1197,
  [SMALL_STATE(30)] = 1234,
  [SMALL_STATE(31)] = 1270,
  [SMALL_STATE(32)] = 1308,
  [SMALL_STATE(33)] = 1344,
  [SMALL_STATE(34)] = 1380,
  [SMALL_STATE(35)] = 1416,
  [SMALL_STATE(36)] = 1454,
  [SMALL_STATE(37)] = 1492,
  [SMALL_STATE(38)] = 1530,
  [SMALL_STATE(39)] = 1555,
  [SMALL_STATE(40)] = 1590,
  [SMALL_STATE(41)] = 1625,
  [SMALL_STATE(42)] = 1647,
  [SMALL_STATE(43)] = 1671,
  [SMALL_STATE(44)] = 1693,
  [SMALL_STATE(45)] = 1715,
  [SMALL_STATE(46)] = 1737,
  [SMALL_STATE(47)] = 1759,
  [SMALL_STATE(48)] = 1781,
  [SMALL_STATE(49)] = 1815,
  [SMALL_STATE(50)] = 1837,
  [SMALL_STATE(51)] = 1877,
  [SMALL_STATE(52)] = 1911,
  [SMALL_STATE(53)] = 1932,
  [SMALL_STATE(54)] = 1953,
  [SMALL_STATE(55)] = 1974,
  [SMALL_STATE(56)] = 1995,
  [SMALL_STATE(57)] = 2016,
  [SMALL_STATE(58)] = 2051,
  [SMALL_STATE(59)] = 2072,
  [SMALL_STATE(60)] = 2105,
  [SMALL_STATE(61)] = 2126,
  [SMALL_STATE(62)] = 2164,
  [SMALL_STATE(63)] = 2202,
  [SMALL_STATE(64)] = 2240,
  [SMALL_STATE(65)] = 2278,
  [SMALL_STATE(66)] = 2310,
  [SMALL_STATE(67)] = 2342,
  [SMALL_STATE(68)] = 2374,
  [SMALL_STATE(69)] = 2406,
  [SMALL_STATE(70)] = 2438,
  [SMALL_STATE(71)] = 2470,
  [SMALL_STATE(72)] = 2508,
  [SMALL_STATE(73)] = 2546,
  [SMALL_STATE(74)] = 2578,
  [SMALL_STATE(75)] = 2610,
  [SMALL_STATE(76)] = 2642,
  [SMALL_STATE(77)] = 2663,
  [SMALL_STATE(78)] = 2692,
  [SMALL_STATE(79)] = 2721,
  [SMALL_STATE(80)] = 2750,
  [SMALL_STATE(81)] = 2779,
  [SMALL_STATE(82)] = 2808,
  [SMALL_STATE(83)] = 2837,
  [SMALL_STATE(84)] = 2855,
  [SMALL_STATE(85)] = 2873,
  [SMALL_STATE(86)] = 2893,
  [SMALL_STATE(87)] = 2911,
  [SMALL_STATE(88)] = 2929,
  [SMALL_STATE(89)] = 2947,
  [SMALL_STATE(90)] = 2965,
  [SMALL_STATE(91)] = 2983,
  [SMALL_STATE(92)] = 3003,
  [SMALL_STATE(93)] = 3025,
  [SMALL_STATE(94)] = 3053,
  [SMALL_STATE(95)] = 3076,
  [SMALL_STATE(96)] = 3093,
  [SMALL_STATE(97)] = 3110,
  [SMALL_STATE(98)] = 3127,
  [SMALL_STATE(99)] = 3144,
  [SMALL_STATE(100)] = 3161,
  [SMALL_STATE(101)] = 3178,
  [SMALL_STATE(102)] = 3201,
  [SMALL_STATE(103)] = 3218,
  [SMALL_STATE(104)] = 3241,
  [SMALL_STATE(105)] = 3258,
  [SMALL_STATE(106)] = 3275,
  [SMALL_STATE(107)] = 3294,
  [SMALL_STATE(108)] = 3321,
  [SMALL_STATE(109)] = 3338,
  [SMALL_STATE(110)] = 3355,
  [SMALL_STATE(111)] = 3372,
  [SMALL_STATE(112)] = 3389,
  [SMALL_STATE(113)] = 3406,
  [SMALL_STATE(114)] = 3422,
  [SMALL_STATE(115)] = 3438,
  [SMALL_STATE(116)] = 3454,
  [SMALL_STATE(117)] = 3470,
  [SMALL_STATE(118)] = 3486,
  [SMALL_STATE(119)] = 3502,
  [SMALL_STATE(120)] = 3518,
  [SMALL_STATE(121)] = 3543,
  [SMALL_STATE(122)] = 3568,
  [SMALL_STATE(123)] = 3593,
  [SMALL_STATE(124)] = 3608,
  [SMALL_STATE(125)] = 3623,
  [SMALL_STATE(126)] = 3648,
  [SMALL_STATE(127)] = 3667,
  [SMALL_STATE(128)] = 3682,
  [SMALL_STATE(129)] = 3697,
  [SMALL_STATE(130)] = 3722,
  [SMALL_STATE(131)] = 3747,
  [SMALL_STATE(132)] = 3772,
  [SMALL_STATE(133)] = 3787,
  [SMALL_STATE(134)] = 3812,
  [SMALL_STATE(135)] = 3827,
  [SMALL_STATE(136)] = 3842,
  [SMALL_STATE(137)] = 3857,
  [SMALL_STATE(138)] = 3879,
  [SMALL_STATE(139)] = 3901,
  [SMALL_STATE(140)] = 3925,
  [SMALL_STATE(141)] = 3949,
  [SMALL_STATE(142)] = 3965,
  [SMALL_STATE(143)] = 3983,
  [SMALL_STATE(144)] = 4007,
  [SMALL_STATE(145)] = 4021,
  [SMALL_STATE(146)] = 4039,
  [SMALL_STATE(147)] = 4055,
  [SMALL_STATE(148)] = 4071,
  [SMALL_STATE(149)] = 4095,
  [SMALL_STATE(150)] = 4119,
  [SMALL_STATE(151)] = 4137,
  [SMALL_STATE(152)] = 4159,
  [SMALL_STATE(153)] = 4181,
  [SMALL_STATE(154)] = 4199,
  [SMALL_STATE(155)] = 4221,
  [SMALL_STATE(156)] = 4243,
  [SMALL_STATE(157)] = 4265,
  [SMALL_STATE(158)] = 4279,
  [SMALL_STATE(159)] = 4300,
  [SMALL_STATE(160)] = 4321,
  [SMALL_STATE(161)] = 4342,
  [SMALL_STATE(162)] = 4355,
  [SMALL_STATE(163)] = 4378,
  [SMALL_STATE(164)] = 4399,
  [SMALL_STATE(165)] = 4416,
  [SMALL_STATE(166)] = 4429,
  [SMALL_STATE(167)] = 4450,
  [SMALL_STATE(168)] = 4469,
  [SMALL_STATE(169)] = 4482,
  [SMALL_STATE(170)] = 4501,
  [SMALL_STATE(171)] = 4522,
  [SMALL_STATE(172)] = 4541,
  [SMALL_STATE(173)] = 4554,
  [SMALL_STATE(174)] = 4567,
  [SMALL_STATE(175)] = 4580,
  [SMALL_STATE(176)] = 4593,
  [SMALL_STATE(177)] = 4606,
  [SMALL_STATE(178)] = 4619,
  [SMALL_STATE(179)] = 4635,
  [SMALL_STATE(180)] = 4647,
  [SMALL_STATE(181)] = 4665,
  [SMALL_STATE(182)] = 4677,
  [SMALL_STATE(183)] = 4695,
  [SMALL_STATE(184)] = 4707,
  [SMALL_STATE(185)] = 4725,
  [SMALL_STATE(186)] = 4737,
  [SMALL_STATE(187)] = 4752,
  [SMALL_STATE(188)] = 4769,
  [SMALL_STATE(189)] = 4786,
  [SMALL_STATE(190)] = 4803,
  [SMALL_STATE(191)] = 4820,
  [SMALL_STATE(192)] = 4836,
  [SMALL_STATE(193)] = 4846,
  [SMALL_STATE(194)] = 4860,
  [SMALL_STATE(195)] = 4870,
  [SMALL_STATE(196)] = 4880,
  [SMALL_STATE(197)] = 4894,
  [SMALL_STATE(198)] = 4908,
  [SMALL_STATE(199)] = 4924,
  [SMALL_STATE(200)] = 4938,
  [SMALL_STATE(201)] = 4954,
  [SMALL_STATE(202)] = 4968,
  [SMALL_STATE(203)] = 4978,
  [SMALL_STATE(204)] = 4992,
  [SMALL_STATE(205)] = 5006,
  [SMALL_STATE(206)] = 5016,
  [SMALL_STATE(207)] = 5032,
  [SMALL_STATE(208)] = 5046,
  [SMALL_STATE(209)] = 5062,
  [SMALL_STATE(210)] = 5078,
  [SMALL_STATE(211)] = 5094,
  [SMALL_STATE(212)] = 5110,
  [SMALL_STATE(213)] = 5124,
  [SMALL_STATE(214)] = 5138,
  [SMALL_STATE(215)] = 5148,
  [SMALL_STATE(216)] = 5164,
  [SMALL_STATE(217)] = 5174,
  [SMALL_STATE(218)] = 5190,
  [SMALL_STATE(219)] = 5206,
  [SMALL_STATE(220)] = 5222,
  [SMALL_STATE(221)] = 5232,
  [SMALL_STATE(222)] = 5242,
  [SMALL_STATE(223)] = 5255,
  [SMALL_STATE(224)] = 5268,
  [SMALL_STATE(225)] = 5281,
  [SMALL_STATE(226)] = 5294,
  [SMALL_STATE(227)] = 5307,
  [SMALL_STATE(228)] = 5316,
  [SMALL_STATE(229)] = 5325,
  [SMALL_STATE(230)] = 5334,
  [SMALL_STATE(231)] = 5343,
  [SMALL_STATE(232)] = 5354,
  [SMALL_STATE(233)] = 5367,
  [SMALL_STATE(234)] = 5380,
  [SMALL_STATE(235)] = 5393,
  [SMALL_STATE(236)] = 5402,
  [SMALL_STATE(237)] = 5415,
  [SMALL_STATE(238)] = 5428,
  [SMALL_STATE(239)] = 5441,
  [SMALL_STATE(240)] = 5450,
  [SMALL_STATE(241)] = 5459,
  [SMALL_STATE(242)] = 5472,
  [SMALL_STATE(243)] = 5485,
  [SMALL_STATE(244)] = 5498,
  [SMALL_STATE(245)] = 5511,
  [SMALL_STATE(246)] = 5520,
  [SMALL_STATE(247)] = 5533,
  [SMALL_STATE(248)] = 5543,
  [SMALL_STATE(249)] = 5551,
  [SMALL_STATE(250)] = 5559,
  [SMALL_STATE(251)] = 5569,
  [SMALL_STATE(252)] = 5577,
  [SMALL_STATE(253)] = 5587,
  [SMALL_STATE(254)] = 5597,
  [SMALL_STATE(255)] = 5605,
  [SMALL_STATE(256)] = 5613,
  [SMALL_STATE(257)] = 5623,
  [SMALL_STATE(258)] = 5631,
  [SMALL_STATE(259)] = 5641,
  [SMALL_STATE(260)] = 5649,
  [SMALL_STATE(261)] = 5659,
  [SMALL_STATE(262)] = 5667,
  [SMALL_STATE(263)] = 5677,
  [SMALL_STATE(264)] = 5687,
  [SMALL_STATE(265)] = 5697,
  [SMALL_STATE(266)] = 5705,
  [SMALL_STATE(267)] = 5713,
  [SMALL_STATE(268)] = 5721,
  [SMALL_STATE(269)] = 5731,
  [SMALL_STATE(270)] = 5741,
  [SMALL_STATE(271)] = 5751,
  [SMALL_STATE(272)] = 5761,
  [SMALL_STATE(273)] = 5768,
  [SMALL_STATE(274)] = 5775,
  [SMALL_STATE(275)] = 5782,
  [SMALL_STATE(276)] = 5789,
  [SMALL_STATE(277)] = 5796,
  [SMALL_STATE(278)] = 5803,
  [SMALL_STATE(279)] = 5810,
  [SMALL_STATE(280)] = 5817,
  [SMALL_STATE(281)] = 5824,
  [SMALL_STATE(282)] = 5831,
  [SMALL_STATE(283)] = 5838,
  [SMALL_STATE(284)] = 5845,
  [SMALL_STATE(285)] = 5852,
  [SMALL_STATE(286)] = 5859,
  [SMALL_STATE(287)] = 5866,
  [SMALL_STATE(288)] = 5873,
  [SMALL_STATE(289)] = 5880,
  [SMALL_STATE(290)] = 5887,
  [SMALL_STATE(291)] = 5894,
  [SMALL_STATE(292)] = 5901,
  [SMALL_STATE(293)] = 5908,
  [SMALL_STATE(294)] = 5915,
  [SMALL_STATE(295)] = 5922,
  [SMALL_STATE(296)] = 5929,
  [SMALL_STATE(297)] = 5936,
  [SMALL_STATE(298)] = 5943,
  [SMALL_STATE(299)] = 5950,
  [SMALL_STATE(300)] = 5957,
  [SMALL_STATE(301)] = 5964,
  [SMALL_STATE(302)] = 5971,
  [SMALL_STATE(303)] = 5978,
  [SMALL_STATE(304)] = 5985,
  [SMALL_STATE(305)] = 5992,
  [SMALL_STATE(306)] = 5999,
  [SMALL_STATE(307)] = 6006,
  [SMALL_STATE(308)] = 6013,
  [SMALL_STATE(309)] = 6020,
  [SMALL_STATE(310)] = 6027,
  [SMALL_STATE(311)] = 6034,
  [SMALL_STATE(312)] = 6041,
  [SMALL_STATE(313)] = 6048,
  [SMALL_STATE(314)] = 6055,
  [SMALL_STATE(315)] = 6062,
  [SMALL_STATE(316)] = 6069,
  [SMALL_STATE(317)] = 6076,
  [SMALL_STATE(318)] = 6083,
  [SMALL_STATE(319)] = 6090,
  [SMALL_STATE(320)] = 6097,
  [SMALL_STATE(321)] = 6104,
  [SMALL_STATE(322)] = 6111,
  [SMALL_STATE(323)] = 6118,
  [SMALL_STATE(324)] = 6125,
  [SMALL_STATE(325)] = 6132,
  [SMALL_STATE(326)] = 6139,
  [SMALL_STATE(327)] = 6146,
  [SMALL_STATE(328)] = 6153,
  [SMALL_STATE(329)] = 6160,
  [SMALL_STATE(330)] = 6167,
  [SMALL_STATE(331)] = 6174,
  [SMALL_STATE(332)] = 6181,
  [SMALL_STATE(333)] = 6188,
  [SMALL_STATE(334)] = 6195,
  [SMALL_STATE(335)] = 6202,
  [SMALL_STATE(336)] = 6209,
  [SMALL_STATE(337)] = 6216,
  [SMALL_STATE(338)] = 6223,
  [SMALL_STATE(339)] = 6230,
  [SMALL_STATE(340)] = 6237,
  [SMALL_STATE(341)] = 6244,
  [SMALL_STATE(342)] = 6251,
  [SMALL_STATE(343)] = 6258,
  [SMALL_STATE(344)] = 6265,
  [SMALL_STATE(345)] = 6272,
  [SMALL_STATE(346)] = 6279,
  [SMALL_STATE(347)] = 6286,
  [SMALL_STATE(348)] = 6293,
  [SMALL_STATE(349)] = 6300,
  [SMALL_STATE(350)] = 6307,
  [SMALL_STATE(351)] = 6314,
  [SMALL_STATE(352)] = 6321,
  [SMALL_STATE(353)] = 6328,
  [SMALL_STATE(354)] = 6335,
  [SMALL_STATE(355)] = 6342,
  [SMALL_STATE(356)] = 6349,
  [SMALL_STATE(357)] = 6356,
  [SMALL_STATE(358)] = 6363,
  [SMALL_STATE(359)] = 6370,
  [SMALL_STATE(360)] = 6377,
  [SMALL_STATE(361)] = 6384,
  [SMALL_STATE(362)] = 6391,
  [SMALL_STATE(363)] = 6398,
  [SMALL_STATE(364)] = 6405,
};

static const TSParseActionEntry ts_parse_actions[] = {
  [0] = {.entry = {.count = 0, .reusable = false}},
  [1] = {.entry = {.count = 1, .reusable = false}}, RECOVER(),
  [3] = {.entry = {.count = 1, .reusable = true}}, SHIFT_EXTRA(),
  [5] = {.entry = {.count = 1, .reusable = true}}, SHIFT(268),
  [7] = {.entry = {.count = 1, .reusable = false}}, SHIFT(323),
  [9] = {.entry = {.count = 1, .reusable = true}}, SHIFT(143),
  [11] = {.entry = {.count = 1, .reusable = true}}, SHIFT(148),
  [13] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 1),
  [15] = {.entry = {.count = 1, .reusable = true}}, SHIFT(341),
  [17] = {.entry = {.count = 1, .reusable = true}}, SHIFT(271),
  [19] = {.entry = {.count = 1, .reusable = true}}, SHIFT(5),
  [21] = {.entry = {.count = 1, .reusable = true}}, SHIFT(211),
  [23] = {.entry = {.count = 1, .reusable = true}}, SHIFT(14),
  [25] = {.entry = {.count = 1, .reusable = true}}, SHIFT(69),
  [27] = {.entry = {.count = 1, .reusable = true}}, SHIFT(132),
  [29] = {.entry = {.count = 1, .reusable = true}}, SHIFT(232),
  [31] = {.entry = {.count = 1, .reusable = true}}, SHIFT(328),
  [33] = {.entry = {.count = 1, .reusable = true}}, SHIFT(2),
  [35] = {.entry = {.count = 1, .reusable = true}}, SHIFT(12),
  [37] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__text_line, 2),
  [39] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(341),
  [42] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(271),
  [45] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(5),
  [48] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(69),
  [51] = {.entry = {.count = 1, .reusable = true}}, SHIFT(241),
  [53] = {.entry = {.count = 1, .reusable = true}}, SHIFT(256),
  [55] = {.entry = {.count = 1, .reusable = true}}, SHIFT(19),
  [57] = {.entry = {.count = 1, .reusable = true}}, SHIFT(74),
  [59] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2),
  [61] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(273),
  [64] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(252),
  [67] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(9),
  [70] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(70),
  [73] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_title, 1),
  [75] = {.entry = {.count = 1, .reusable = true}}, SHIFT(273),
  [77] = {.entry = {.count = 1, .reusable = true}}, SHIFT(252),
  [79] = {.entry = {.count = 1, .reusable = true}}, SHIFT(9),
  [81] = {.entry = {.count = 1, .reusable = true}}, SHIFT(70),
  [83] = {.entry = {.count = 1, .reusable = true}}, SHIFT(264),
  [85] = {.entry = {.count = 1, .reusable = true}}, SHIFT(258),
  [87] = {.entry = {.count = 1, .reusable = true}}, SHIFT(363),
  [89] = {.entry = {.count = 1, .reusable = true}}, SHIFT(22),
  [91] = {.entry = {.count = 1, .reusable = true}}, SHIFT(18),
  [93] = {.entry = {.count = 1, .reusable = true}}, SHIFT(75),
  [95] = {.entry = {.count = 1, .reusable = true}}, SHIFT(270),
  [97] = {.entry = {.count = 1, .reusable = true}}, SHIFT(250),
  [99] = {.entry = {.count = 1, .reusable = true}}, SHIFT(362),
  [101] = {.entry = {.count = 1, .reusable = true}}, SHIFT(23),
  [103] = {.entry = {.count = 1, .reusable = true}}, SHIFT(21),
  [105] = {.entry = {.count = 1, .reusable = true}}, SHIFT(67),
  [107] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 3),
  [109] = {.entry = {.count = 1, .reusable = true}}, SHIFT(8),
  [111] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 2),
  [113] = {.entry = {.count = 1, .reusable = true}}, SHIFT(351),
  [115] = {.entry = {.count = 1, .reusable = true}}, SHIFT(24),
  [117] = {.entry = {.count = 1, .reusable = true}}, SHIFT(34),
  [119] = {.entry = {.count = 1, .reusable = true}}, SHIFT(353),
  [121] = {.entry = {.count = 1, .reusable = true}}, SHIFT(29),
  [123] = {.entry = {.count = 1, .reusable = true}}, SHIFT(218),
  [125] = {.entry = {.count = 1, .reusable = true}}, SHIFT(40),
  [127] = {.entry = {.count = 1, .reusable = true}}, SHIFT(205),
  [129] = {.entry = {.count = 1, .reusable = true}}, SHIFT(272),
  [131] = {.entry = {.count = 1, .reusable = true}}, SHIFT(30),
  [133] = {.entry = {.count = 1, .reusable = true}}, SHIFT(215),
  [135] = {.entry = {.count = 1, .reusable = true}}, SHIFT(48),
  [137] = {.entry = {.count = 1, .reusable = true}}, SHIFT(245),
  [139] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(351),
  [142] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(256),
  [145] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(24),
  [148] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(74),
  [151] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(346),
  [154] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(253),
  [157] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(26),
  [160] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(73),
  [163] = {.entry = {.count = 1, .reusable = true}}, SHIFT(346),
  [165] = {.entry = {.count = 1, .reusable = true}}, SHIFT(253),
  [167] = {.entry = {.count = 1, .reusable = true}}, SHIFT(26),
  [169] = {.entry = {.count = 1, .reusable = true}}, SHIFT(73),
  [171] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(353),
  [174] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(258),
  [177] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(29),
  [180] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(75),
  [183] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(272),
  [186] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(250),
  [189] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(30),
  [192] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(67),
  [195] = {.entry = {.count = 1, .reusable = true}}, SHIFT(262),
  [197] = {.entry = {.count = 1, .reusable = true}}, SHIFT(25),
  [199] = {.entry = {.count = 1, .reusable = true}}, SHIFT(247),
  [201] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 2),
  [203] = {.entry = {.count = 1, .reusable = true}}, SHIFT(47),
  [205] = {.entry = {.count = 1, .reusable = true}}, SHIFT(28),
  [207] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_short_inner_environment, 4),
  [209] = {.entry = {.count = 1, .reusable = true}}, SHIFT(54),
  [211] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_classic, 4),
  [213] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_at, 5),
  [215] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_hash, 5),
  [217] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment, 3),
  [219] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 3),
  [221] = {.entry = {.count = 1, .reusable = true}}, SHIFT(33),
  [223] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment, 1),
  [225] = {.entry = {.count = 1, .reusable = true}}, SHIFT(335),
  [227] = {.entry = {.count = 1, .reusable = true}}, SHIFT(263),
  [229] = {.entry = {.count = 1, .reusable = true}}, SHIFT(59),
  [231] = {.entry = {.count = 1, .reusable = true}}, SHIFT(77),
  [233] = {.entry = {.count = 1, .reusable = true}}, SHIFT(68),
  [235] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1),
  [237] = {.entry = {.count = 2, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1), SHIFT(68),
  [240] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT(68),
  [243] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(335),
  [246] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(263),
  [249] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(59),
  [252] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(68),
  [255] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 3),
  [257] = {.entry = {.count = 1, .reusable = true}}, SHIFT(193),
  [259] = {.entry = {.count = 1, .reusable = true}}, SHIFT(170),
  [261] = {.entry = {.count = 1, .reusable = true}}, SHIFT(107),
  [263] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 2),
  [265] = {.entry = {.count = 1, .reusable = true}}, SHIFT(158),
  [267] = {.entry = {.count = 1, .reusable = true}}, SHIFT(61),
  [269] = {.entry = {.count = 1, .reusable = true}}, SHIFT(71),
  [271] = {.entry = {.count = 1, .reusable = true}}, SHIFT(10),
  [273] = {.entry = {.count = 1, .reusable = true}}, SHIFT(27),
  [275] = {.entry = {.count = 1, .reusable = true}}, SHIFT(50),
  [277] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 4),
  [279] = {.entry = {.count = 1, .reusable = true}}, SHIFT(163),
  [281] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 1),
  [283] = {.entry = {.count = 1, .reusable = true}}, SHIFT(160),
  [285] = {.entry = {.count = 1, .reusable = true}}, SHIFT(62),
  [287] = {.entry = {.count = 1, .reusable = true}}, SHIFT(90),
  [289] = {.entry = {.count = 1, .reusable = true}}, SHIFT(57),
  [291] = {.entry = {.count = 1, .reusable = true}}, SHIFT(13),
  [293] = {.entry = {.count = 1, .reusable = true}}, SHIFT(134),
  [295] = {.entry = {.count = 1, .reusable = true}}, SHIFT(98),
  [297] = {.entry = {.count = 1, .reusable = true}}, SHIFT(110),
  [299] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(82),
  [302] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 4),
  [304] = {.entry = {.count = 1, .reusable = true}}, SHIFT(198),
  [306] = {.entry = {.count = 1, .reusable = true}}, SHIFT(4),
  [308] = {.entry = {.count = 1, .reusable = true}}, SHIFT(126),
  [310] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2),
  [312] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(12),
  [315] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(31),
  [318] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 2),
  [320] = {.entry = {.count = 1, .reusable = true}}, SHIFT(31),
  [322] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 1),
  [324] = {.entry = {.count = 1, .reusable = true}}, SHIFT(114),
  [326] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2),
  [328] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(268),
  [331] = {.entry = {.count = 2, .reusable = false}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(333),
  [334] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(107),
  [337] = {.entry = {.count = 1, .reusable = true}}, SHIFT(141),
  [339] = {.entry = {.count = 1, .reusable = true}}, SHIFT(147),
  [341] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 5),
  [343] = {.entry = {.count = 1, .reusable = true}}, SHIFT(159),
  [345] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_meta_block, 3),
  [347] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 5),
  [349] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_classic_outer_environment, 7),
  [351] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_fragile_outer_environment, 7),
  [353] = {.entry = {.count = 1, .reusable = true}}, SHIFT(32),
  [355] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_implicit_outer_environment, 3),
  [357] = {.entry = {.count = 1, .reusable = true}}, SHIFT(199),
  [359] = {.entry = {.count = 1, .reusable = true}}, SHIFT(308),
  [361] = {.entry = {.count = 1, .reusable = true}}, SHIFT(217),
  [363] = {.entry = {.count = 1, .reusable = true}}, SHIFT(344),
  [365] = {.entry = {.count = 1, .reusable = true}}, SHIFT(39),
  [367] = {.entry = {.count = 1, .reusable = true}}, SHIFT(220),
  [369] = {.entry = {.count = 1, .reusable = true}}, SHIFT(189),
  [371] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__first_element, 2),
  [373] = {.entry = {.count = 1, .reusable = false}}, REDUCE(sym__first_element, 2),
  [375] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 2),
  [377] = {.entry = {.count = 1, .reusable = true}}, SHIFT(3),
  [379] = {.entry = {.count = 1, .reusable = true}}, SHIFT(140),
  [381] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 3),
  [383] = {.entry = {.count = 1, .reusable = true}}, SHIFT(172),
  [385] = {.entry = {.count = 1, .reusable = false}}, REDUCE(aux_sym_source_file_repeat2, 2),
  [387] = {.entry = {.count = 1, .reusable = true}}, SHIFT(7),
  [389] = {.entry = {.count = 1, .reusable = true}}, SHIFT(186),
  [391] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(78),
  [394] = {.entry = {.count = 1, .reusable = true}}, SHIFT(349),
  [396] = {.entry = {.count = 1, .reusable = true}}, SHIFT(317),
  [398] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2),
  [400] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(3),
  [403] = {.entry = {.count = 1, .reusable = true}}, SHIFT(338),
  [405] = {.entry = {.count = 1, .reusable = true}}, SHIFT(339),
  [407] = {.entry = {.count = 1, .reusable = true}}, SHIFT(343),
  [409] = {.entry = {.count = 1, .reusable = true}}, SHIFT(166),
  [411] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 6),
  [413] = {.entry = {.count = 1, .reusable = true}}, SHIFT(51),
  [415] = {.entry = {.count = 1, .reusable = true}}, SHIFT(235),
  [417] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(80),
  [420] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat3, 2),
  [422] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat3, 2), SHIFT_REPEAT(193),
  [425] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat3, 2), SHIFT_REPEAT(166),
  [428] = {.entry = {.count = 1, .reusable = true}}, SHIFT(36),
  [430] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(36),
  [433] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_zobject, 7),
  [435] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(79),
  [438] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_filename, 1),
  [440] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(18),
  [443] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(35),
  [446] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_include, 2),
  [448] = {.entry = {.count = 1, .reusable = true}}, SHIFT(35),
  [450] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 6),
  [452] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(21),
  [455] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(37),
  [458] = {.entry = {.count = 1, .reusable = true}}, SHIFT(37),
  [460] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [462] = {.entry = {.count = 1, .reusable = false}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [464] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2), SHIFT_REPEAT(189),
  [467] = {.entry = {.count = 1, .reusable = true}}, SHIFT(337),
  [469] = {.entry = {.count = 1, .reusable = true}}, SHIFT(340),
  [471] = {.entry = {.count = 1, .reusable = true}}, SHIFT(342),
  [473] = {.entry = {.count = 1, .reusable = true}}, SHIFT(204),
  [475] = {.entry = {.count = 1, .reusable = true}}, SHIFT(202),
  [477] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(77),
  [480] = {.entry = {.count = 1, .reusable = true}}, SHIFT(249),
  [482] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 2),
  [484] = {.entry = {.count = 1, .reusable = true}}, SHIFT(222),
  [486] = {.entry = {.count = 1, .reusable = true}}, SHIFT(244),
  [488] = {.entry = {.count = 1, .reusable = true}}, SHIFT(289),
  [490] = {.entry = {.count = 1, .reusable = true}}, SHIFT(301),
  [492] = {.entry = {.count = 1, .reusable = true}}, SHIFT(302),
  [494] = {.entry = {.count = 1, .reusable = true}}, SHIFT(303),
  [496] = {.entry = {.count = 1, .reusable = true}}, SHIFT(6),
  [498] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__newline_char, 2),
  [500] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(6),
  [503] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2), SHIFT_REPEAT(204),
  [506] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2),
  [508] = {.entry = {.count = 1, .reusable = true}}, SHIFT(275),
  [510] = {.entry = {.count = 1, .reusable = true}}, SHIFT(276),
  [512] = {.entry = {.count = 1, .reusable = true}}, SHIFT(277),
  [514] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 3),
  [516] = {.entry = {.count = 1, .reusable = true}}, SHIFT(285),
  [518] = {.entry = {.count = 1, .reusable = true}}, SHIFT(286),
  [520] = {.entry = {.count = 1, .reusable = true}}, SHIFT(287),
  [522] = {.entry = {.count = 1, .reusable = true}}, SHIFT(291),
  [524] = {.entry = {.count = 1, .reusable = true}}, SHIFT(292),
  [526] = {.entry = {.count = 1, .reusable = true}}, SHIFT(293),
  [528] = {.entry = {.count = 1, .reusable = true}}, SHIFT(297),
  [530] = {.entry = {.count = 1, .reusable = true}}, SHIFT(298),
  [532] = {.entry = {.count = 1, .reusable = true}}, SHIFT(299),
  [534] = {.entry = {.count = 1, .reusable = true}}, SHIFT(226),
  [536] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 2),
  [538] = {.entry = {.count = 1, .reusable = true}}, SHIFT(233),
  [540] = {.entry = {.count = 1, .reusable = true}}, SHIFT(234),
  [542] = {.entry = {.count = 1, .reusable = true}}, SHIFT(236),
  [544] = {.entry = {.count = 1, .reusable = true}}, SHIFT(309),
  [546] = {.entry = {.count = 1, .reusable = true}}, SHIFT(311),
  [548] = {.entry = {.count = 1, .reusable = true}}, SHIFT(315),
  [550] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 1),
  [552] = {.entry = {.count = 1, .reusable = true}}, SHIFT(197),
  [554] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 1),
  [556] = {.entry = {.count = 1, .reusable = true}}, SHIFT(269),
  [558] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2),
  [560] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2), SHIFT_REPEAT(16),
  [563] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 1),
  [565] = {.entry = {.count = 1, .reusable = true}}, SHIFT(16),
  [567] = {.entry = {.count = 1, .reusable = true}}, SHIFT(123),
  [569] = {.entry = {.count = 1, .reusable = true}}, SHIFT(364),
  [571] = {.entry = {.count = 1, .reusable = true}}, SHIFT(330),
  [573] = {.entry = {.count = 1, .reusable = false}}, SHIFT(314),
  [575] = {.entry = {.count = 1, .reusable = true}}, SHIFT(227),
  [577] = {.entry = {.count = 1, .reusable = true}}, SHIFT(295),
  [579] = {.entry = {.count = 1, .reusable = true}}, SHIFT(194),
  [581] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 2),
  [583] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2),
  [585] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2), SHIFT_REPEAT(231),
  [588] = {.entry = {.count = 1, .reusable = false}}, SHIFT(329),
  [590] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2),
  [592] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2), SHIFT_REPEAT(356),
  [595] = {.entry = {.count = 1, .reusable = true}}, SHIFT(207),
  [597] = {.entry = {.count = 1, .reusable = true}}, SHIFT(144),
  [599] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 2),
  [601] = {.entry = {.count = 1, .reusable = true}}, SHIFT(260),
  [603] = {.entry = {.count = 1, .reusable = true}}, SHIFT(191),
  [605] = {.entry = {.count = 1, .reusable = true}}, SHIFT(223),
  [607] = {.entry = {.count = 1, .reusable = true}}, SHIFT(206),
  [609] = {.entry = {.count = 1, .reusable = true}}, SHIFT(208),
  [611] = {.entry = {.count = 1, .reusable = true}}, SHIFT(209),
  [613] = {.entry = {.count = 1, .reusable = true}}, SHIFT(210),
  [615] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 3),
  [617] = {.entry = {.count = 1, .reusable = true}}, SHIFT(255),
  [619] = {.entry = {.count = 1, .reusable = true}}, SHIFT(360),
  [621] = {.entry = {.count = 1, .reusable = false}}, SHIFT(332),
  [623] = {.entry = {.count = 1, .reusable = true}}, SHIFT(219),
  [625] = {.entry = {.count = 1, .reusable = true}}, SHIFT(200),
  [627] = {.entry = {.count = 1, .reusable = true}}, SHIFT(179),
  [629] = {.entry = {.count = 1, .reusable = true}}, SHIFT(358),
  [631] = {.entry = {.count = 1, .reusable = false}}, SHIFT(321),
  [633] = {.entry = {.count = 1, .reusable = true}}, SHIFT(321),
  [635] = {.entry = {.count = 1, .reusable = true}}, SHIFT(348),
  [637] = {.entry = {.count = 1, .reusable = true}}, SHIFT(307),
  [639] = {.entry = {.count = 1, .reusable = true}}, SHIFT(106),
  [641] = {.entry = {.count = 1, .reusable = true}}, SHIFT(113),
  [643] = {.entry = {.count = 1, .reusable = true}}, SHIFT(119),
  [645] = {.entry = {.count = 1, .reusable = true}}, SHIFT(177),
  [647] = {.entry = {.count = 1, .reusable = true}}, SHIFT(95),
  [649] = {.entry = {.count = 1, .reusable = true}}, SHIFT(152),
  [651] = {.entry = {.count = 1, .reusable = true}}, SHIFT(357),
  [653] = {.entry = {.count = 1, .reusable = true}}, SHIFT(112),
  [655] = {.entry = {.count = 1, .reusable = true}}, SHIFT(124),
  [657] = {.entry = {.count = 1, .reusable = true}}, SHIFT(195),
  [659] = {.entry = {.count = 1, .reusable = true}}, SHIFT(85),
  [661] = {.entry = {.count = 1, .reusable = true}}, SHIFT(96),
  [663] = {.entry = {.count = 1, .reusable = true}}, SHIFT(97),
  [665] = {.entry = {.count = 1, .reusable = true}}, SHIFT(84),
  [667] = {.entry = {.count = 1, .reusable = true}}, SHIFT(86),
  [669] = {.entry = {.count = 1, .reusable = true}}, SHIFT(76),
  [671] = {.entry = {.count = 1, .reusable = true}}, SHIFT(88),
  [673] = {.entry = {.count = 1, .reusable = true}}, SHIFT(89),
  [675] = {.entry = {.count = 1, .reusable = true}}, SHIFT(102),
  [677] = {.entry = {.count = 1, .reusable = true}}, SHIFT(105),
  [679] = {.entry = {.count = 1, .reusable = true}}, SHIFT(91),
  [681] = {.entry = {.count = 1, .reusable = true}}, SHIFT(108),
  [683] = {.entry = {.count = 1, .reusable = true}}, SHIFT(109),
  [685] = {.entry = {.count = 1, .reusable = true}}, SHIFT(66),
  [687] = {.entry = {.count = 1, .reusable = true}}, SHIFT(146),
  [689] = {.entry = {.count = 1, .reusable = true}}, SHIFT(165),
  [691] = {.entry = {.count = 1, .reusable = true}}, SHIFT(168),
  [693] = {.entry = {.count = 1, .reusable = true}}, SHIFT(278),
  [695] = {.entry = {.count = 1, .reusable = true}},  ACCEPT_INPUT(),
  [697] = {.entry = {.count = 1, .reusable = true}}, SHIFT(228),
  [699] = {.entry = {.count = 1, .reusable = true}}, SHIFT(15),
  [701] = {.entry = {.count = 1, .reusable = true}}, SHIFT(42),
  [703] = {.entry = {.count = 1, .reusable = true}}, SHIFT(326),
  [705] = {.entry = {.count = 1, .reusable = true}}, SHIFT(52),
  [707] = {.entry = {.count = 1, .reusable = true}}, SHIFT(60),
  [709] = {.entry = {.count = 1, .reusable = true}}, SHIFT(174),
  [711] = {.entry = {.count = 1, .reusable = true}}, SHIFT(331),
  [713] = {.entry = {.count = 1, .reusable = true}}, SHIFT(53),
  [715] = {.entry = {.count = 1, .reusable = true}}, SHIFT(157),
  [717] = {.entry = {.count = 1, .reusable = true}}, SHIFT(281),
  [719] = {.entry = {.count = 1, .reusable = true}}, SHIFT(352),
  [721] = {.entry = {.count = 1, .reusable = true}}, SHIFT(135),
  [723] = {.entry = {.count = 1, .reusable = true}}, SHIFT(118),
  [725] = {.entry = {.count = 1, .reusable = true}}, SHIFT(320),
  [727] = {.entry = {.count = 1, .reusable = true}}, SHIFT(161),
  [729] = {.entry = {.count = 1, .reusable = true}}, SHIFT(354),
  [731] = {.entry = {.count = 1, .reusable = true}}, SHIFT(239),
  [733] = {.entry = {.count = 1, .reusable = true}}, SHIFT(282),
  [735] = {.entry = {.count = 1, .reusable = true}}, SHIFT(240),
  [737] = {.entry = {.count = 1, .reusable = true}}, SHIFT(46),
  [739] = {.entry = {.count = 1, .reusable = true}}, SHIFT(280),
  [741] = {.entry = {.count = 1, .reusable = true}}, SHIFT(290),
  [743] = {.entry = {.count = 1, .reusable = true}}, SHIFT(137),
  [745] = {.entry = {.count = 1, .reusable = true}}, SHIFT(41),
  [747] = {.entry = {.count = 1, .reusable = true}}, SHIFT(296),
  [749] = {.entry = {.count = 1, .reusable = true}}, SHIFT(300),
  [751] = {.entry = {.count = 1, .reusable = true}}, SHIFT(127),
  [753] = {.entry = {.count = 1, .reusable = true}}, SHIFT(304),
  [755] = {.entry = {.count = 1, .reusable = true}}, SHIFT(230),
  [757] = {.entry = {.count = 1, .reusable = true}}, SHIFT(38),
  [759] = {.entry = {.count = 1, .reusable = true}}, SHIFT(17),
  [761] = {.entry = {.count = 1, .reusable = true}}, SHIFT(310),
  [763] = {.entry = {.count = 1, .reusable = true}}, SHIFT(44),
  [765] = {.entry = {.count = 1, .reusable = true}}, SHIFT(314),
  [767] = {.entry = {.count = 1, .reusable = true}}, SHIFT(45),
  [769] = {.entry = {.count = 1, .reusable = true}}, SHIFT(20),
  [771] = {.entry = {.count = 1, .reusable = true}}, SHIFT(318),
  [773] = {.entry = {.count = 1, .reusable = true}}, SHIFT(56),
  [775] = {.entry = {.count = 1, .reusable = true}}, SHIFT(325),
  [777] = {.entry = {.count = 1, .reusable = true}}, SHIFT(214),
  [779] = {.entry = {.count = 1, .reusable = true}}, SHIFT(345),
  [781] = {.entry = {.count = 1, .reusable = true}}, SHIFT(11),
  [783] = {.entry = {.count = 1, .reusable = true}}, SHIFT(221),
  [785] = {.entry = {.count = 1, .reusable = true}}, SHIFT(329),
  [787] = {.entry = {.count = 1, .reusable = true}}, SHIFT(192),
  [789] = {.entry = {.count = 1, .reusable = true}}, SHIFT(332),
  [791] = {.entry = {.count = 1, .reusable = true}}, SHIFT(65),
  [793] = {.entry = {.count = 1, .reusable = true}}, SHIFT(116),
  [795] = {.entry = {.count = 1, .reusable = true}}, SHIFT(128),
  [797] = {.entry = {.count = 1, .reusable = true}}, SHIFT(154),
  [799] = {.entry = {.count = 1, .reusable = true}}, SHIFT(155),
  [801] = {.entry = {.count = 1, .reusable = true}}, SHIFT(156),
  [803] = {.entry = {.count = 1, .reusable = true}}, SHIFT(138),
  [805] = {.entry = {.count = 1, .reusable = true}}, SHIFT(359),
  [807] = {.entry = {.count = 1, .reusable = true}}, SHIFT(361),
  [809] = {.entry = {.count = 1, .reusable = true}}, SHIFT(151),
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
