#include <tree_sitter/parser.h>

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

#define LANGUAGE_VERSION 14
#define STATE_COUNT 293
#define LARGE_STATE_COUNT 2
#define SYMBOL_COUNT 78
#define ALIAS_COUNT 0
#define TOKEN_COUNT 38
#define EXTERNAL_TOKEN_COUNT 17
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
  sym_source_file = 38,
  sym_include = 39,
  sym_filename = 40,
  sym_document_part = 41,
  sym_document_part_title = 42,
  sym_meta_block = 43,
  sym__meta_block_lines = 44,
  sym__meta_block_content = 45,
  sym_document_part_body = 46,
  sym__document_part_content = 47,
  sym_zobject = 48,
  sym__zobject_body = 49,
  sym_block = 50,
  sym_text_block = 51,
  aux_sym__text_line = 52,
  sym_math_environment = 53,
  sym_math_environment_body = 54,
  sym__inner_environment = 55,
  sym_short_inner_environment = 56,
  sym_verbose_inner_environment_body = 57,
  sym_verbose_inner_environment = 58,
  sym_verbose_inner_environment_classic = 59,
  sym_verbose_inner_environment_at = 60,
  sym_verbose_inner_environment_hash = 61,
  sym__verbose_inner_environment_end = 62,
  sym__outer_environment = 63,
  sym__explicit_outer_environment = 64,
  sym_fragile_outer_environment = 65,
  sym_classic_outer_environment = 66,
  sym_implicit_outer_environment = 67,
  sym__newline_char = 68,
  aux_sym_source_file_repeat1 = 69,
  aux_sym_source_file_repeat2 = 70,
  aux_sym__meta_block_lines_repeat1 = 71,
  aux_sym_document_part_body_repeat1 = 72,
  aux_sym__zobject_body_repeat1 = 73,
  aux_sym_block_repeat1 = 74,
  aux_sym_text_block_repeat1 = 75,
  aux_sym_math_environment_body_repeat1 = 76,
  aux_sym__newline_char_repeat1 = 77,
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
  [sym_source_file] = "source_file",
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
  [sym_source_file] = sym_source_file,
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
  [sym_source_file] = {
    .visible = true,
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
  [6] = 6,
  [7] = 7,
  [8] = 8,
  [9] = 6,
  [10] = 10,
  [11] = 11,
  [12] = 12,
  [13] = 13,
  [14] = 14,
  [15] = 8,
  [16] = 14,
  [17] = 14,
  [18] = 8,
  [19] = 2,
  [20] = 2,
  [21] = 21,
  [22] = 21,
  [23] = 21,
  [24] = 6,
  [25] = 7,
  [26] = 6,
  [27] = 10,
  [28] = 11,
  [29] = 7,
  [30] = 10,
  [31] = 31,
  [32] = 11,
  [33] = 33,
  [34] = 34,
  [35] = 35,
  [36] = 36,
  [37] = 31,
  [38] = 38,
  [39] = 39,
  [40] = 40,
  [41] = 7,
  [42] = 42,
  [43] = 6,
  [44] = 44,
  [45] = 45,
  [46] = 38,
  [47] = 42,
  [48] = 34,
  [49] = 40,
  [50] = 39,
  [51] = 44,
  [52] = 36,
  [53] = 35,
  [54] = 44,
  [55] = 44,
  [56] = 44,
  [57] = 57,
  [58] = 57,
  [59] = 57,
  [60] = 57,
  [61] = 61,
  [62] = 62,
  [63] = 63,
  [64] = 64,
  [65] = 65,
  [66] = 31,
  [67] = 67,
  [68] = 36,
  [69] = 69,
  [70] = 31,
  [71] = 40,
  [72] = 42,
  [73] = 35,
  [74] = 38,
  [75] = 34,
  [76] = 39,
  [77] = 77,
  [78] = 78,
  [79] = 79,
  [80] = 80,
  [81] = 40,
  [82] = 82,
  [83] = 35,
  [84] = 38,
  [85] = 85,
  [86] = 86,
  [87] = 34,
  [88] = 39,
  [89] = 89,
  [90] = 36,
  [91] = 91,
  [92] = 92,
  [93] = 93,
  [94] = 42,
  [95] = 95,
  [96] = 31,
  [97] = 97,
  [98] = 98,
  [99] = 85,
  [100] = 82,
  [101] = 101,
  [102] = 102,
  [103] = 103,
  [104] = 104,
  [105] = 40,
  [106] = 42,
  [107] = 35,
  [108] = 38,
  [109] = 34,
  [110] = 39,
  [111] = 36,
  [112] = 112,
  [113] = 113,
  [114] = 61,
  [115] = 115,
  [116] = 116,
  [117] = 117,
  [118] = 118,
  [119] = 119,
  [120] = 117,
  [121] = 118,
  [122] = 117,
  [123] = 118,
  [124] = 61,
  [125] = 62,
  [126] = 126,
  [127] = 67,
  [128] = 128,
  [129] = 64,
  [130] = 130,
  [131] = 65,
  [132] = 132,
  [133] = 133,
  [134] = 65,
  [135] = 135,
  [136] = 136,
  [137] = 67,
  [138] = 138,
  [139] = 62,
  [140] = 64,
  [141] = 93,
  [142] = 142,
  [143] = 143,
  [144] = 64,
  [145] = 92,
  [146] = 95,
  [147] = 86,
  [148] = 89,
  [149] = 149,
  [150] = 80,
  [151] = 151,
  [152] = 152,
  [153] = 153,
  [154] = 85,
  [155] = 82,
  [156] = 156,
  [157] = 157,
  [158] = 153,
  [159] = 159,
  [160] = 153,
  [161] = 153,
  [162] = 153,
  [163] = 157,
  [164] = 164,
  [165] = 157,
  [166] = 157,
  [167] = 157,
  [168] = 156,
  [169] = 169,
  [170] = 82,
  [171] = 95,
  [172] = 172,
  [173] = 173,
  [174] = 86,
  [175] = 175,
  [176] = 176,
  [177] = 177,
  [178] = 177,
  [179] = 177,
  [180] = 177,
  [181] = 181,
  [182] = 177,
  [183] = 92,
  [184] = 184,
  [185] = 185,
  [186] = 85,
  [187] = 187,
  [188] = 89,
  [189] = 189,
  [190] = 190,
  [191] = 93,
  [192] = 80,
  [193] = 193,
  [194] = 194,
  [195] = 195,
  [196] = 196,
  [197] = 197,
  [198] = 198,
  [199] = 199,
  [200] = 200,
  [201] = 201,
  [202] = 200,
  [203] = 200,
  [204] = 201,
  [205] = 201,
  [206] = 206,
  [207] = 206,
  [208] = 200,
  [209] = 206,
  [210] = 210,
  [211] = 201,
  [212] = 212,
  [213] = 213,
  [214] = 200,
  [215] = 201,
  [216] = 216,
  [217] = 217,
  [218] = 218,
  [219] = 219,
  [220] = 220,
  [221] = 217,
  [222] = 220,
  [223] = 223,
  [224] = 224,
  [225] = 225,
  [226] = 226,
  [227] = 227,
  [228] = 218,
  [229] = 229,
  [230] = 85,
  [231] = 82,
  [232] = 219,
  [233] = 223,
  [234] = 217,
  [235] = 220,
  [236] = 223,
  [237] = 224,
  [238] = 229,
  [239] = 224,
  [240] = 219,
  [241] = 225,
  [242] = 217,
  [243] = 220,
  [244] = 223,
  [245] = 224,
  [246] = 246,
  [247] = 247,
  [248] = 248,
  [249] = 249,
  [250] = 250,
  [251] = 251,
  [252] = 252,
  [253] = 216,
  [254] = 219,
  [255] = 248,
  [256] = 229,
  [257] = 257,
  [258] = 229,
  [259] = 252,
  [260] = 252,
  [261] = 261,
  [262] = 248,
  [263] = 263,
  [264] = 229,
  [265] = 265,
  [266] = 248,
  [267] = 267,
  [268] = 219,
  [269] = 257,
  [270] = 149,
  [271] = 251,
  [272] = 216,
  [273] = 217,
  [274] = 257,
  [275] = 220,
  [276] = 251,
  [277] = 248,
  [278] = 223,
  [279] = 257,
  [280] = 224,
  [281] = 257,
  [282] = 225,
  [283] = 227,
  [284] = 227,
  [285] = 218,
  [286] = 247,
  [287] = 249,
  [288] = 247,
  [289] = 249,
  [290] = 250,
  [291] = 250,
  [292] = 292,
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
  [6] = {.lex_state = 18, .external_lex_state = 3},
  [7] = {.lex_state = 18, .external_lex_state = 3},
  [8] = {.lex_state = 18, .external_lex_state = 4},
  [9] = {.lex_state = 18, .external_lex_state = 5},
  [10] = {.lex_state = 18, .external_lex_state = 5},
  [11] = {.lex_state = 18, .external_lex_state = 5},
  [12] = {.lex_state = 18, .external_lex_state = 5},
  [13] = {.lex_state = 18, .external_lex_state = 4},
  [14] = {.lex_state = 18, .external_lex_state = 4},
  [15] = {.lex_state = 18, .external_lex_state = 4},
  [16] = {.lex_state = 18, .external_lex_state = 4},
  [17] = {.lex_state = 18, .external_lex_state = 4},
  [18] = {.lex_state = 18, .external_lex_state = 4},
  [19] = {.lex_state = 18, .external_lex_state = 6},
  [20] = {.lex_state = 18, .external_lex_state = 7},
  [21] = {.lex_state = 18, .external_lex_state = 8},
  [22] = {.lex_state = 18, .external_lex_state = 8},
  [23] = {.lex_state = 18, .external_lex_state = 8},
  [24] = {.lex_state = 18, .external_lex_state = 6},
  [25] = {.lex_state = 18, .external_lex_state = 6},
  [26] = {.lex_state = 18, .external_lex_state = 7},
  [27] = {.lex_state = 18, .external_lex_state = 9},
  [28] = {.lex_state = 18, .external_lex_state = 9},
  [29] = {.lex_state = 18, .external_lex_state = 7},
  [30] = {.lex_state = 18, .external_lex_state = 10},
  [31] = {.lex_state = 18, .external_lex_state = 11},
  [32] = {.lex_state = 18, .external_lex_state = 10},
  [33] = {.lex_state = 18, .external_lex_state = 12},
  [34] = {.lex_state = 18, .external_lex_state = 3},
  [35] = {.lex_state = 18, .external_lex_state = 3},
  [36] = {.lex_state = 18, .external_lex_state = 3},
  [37] = {.lex_state = 18, .external_lex_state = 13},
  [38] = {.lex_state = 18, .external_lex_state = 3},
  [39] = {.lex_state = 18, .external_lex_state = 3},
  [40] = {.lex_state = 18, .external_lex_state = 3},
  [41] = {.lex_state = 18, .external_lex_state = 12},
  [42] = {.lex_state = 18, .external_lex_state = 3},
  [43] = {.lex_state = 18, .external_lex_state = 12},
  [44] = {.lex_state = 18, .external_lex_state = 8},
  [45] = {.lex_state = 18, .external_lex_state = 8},
  [46] = {.lex_state = 18, .external_lex_state = 5},
  [47] = {.lex_state = 18, .external_lex_state = 5},
  [48] = {.lex_state = 18, .external_lex_state = 5},
  [49] = {.lex_state = 18, .external_lex_state = 5},
  [50] = {.lex_state = 18, .external_lex_state = 5},
  [51] = {.lex_state = 18, .external_lex_state = 8},
  [52] = {.lex_state = 18, .external_lex_state = 5},
  [53] = {.lex_state = 18, .external_lex_state = 5},
  [54] = {.lex_state = 18, .external_lex_state = 8},
  [55] = {.lex_state = 18, .external_lex_state = 8},
  [56] = {.lex_state = 18, .external_lex_state = 8},
  [57] = {.lex_state = 18, .external_lex_state = 8},
  [58] = {.lex_state = 18, .external_lex_state = 8},
  [59] = {.lex_state = 18, .external_lex_state = 8},
  [60] = {.lex_state = 18, .external_lex_state = 8},
  [61] = {.lex_state = 0, .external_lex_state = 14},
  [62] = {.lex_state = 0, .external_lex_state = 15},
  [63] = {.lex_state = 0, .external_lex_state = 15},
  [64] = {.lex_state = 0, .external_lex_state = 14},
  [65] = {.lex_state = 0, .external_lex_state = 15},
  [66] = {.lex_state = 18, .external_lex_state = 16},
  [67] = {.lex_state = 0, .external_lex_state = 15},
  [68] = {.lex_state = 18, .external_lex_state = 6},
  [69] = {.lex_state = 0, .external_lex_state = 17},
  [70] = {.lex_state = 18, .external_lex_state = 18},
  [71] = {.lex_state = 18, .external_lex_state = 6},
  [72] = {.lex_state = 18, .external_lex_state = 6},
  [73] = {.lex_state = 18, .external_lex_state = 6},
  [74] = {.lex_state = 18, .external_lex_state = 6},
  [75] = {.lex_state = 18, .external_lex_state = 6},
  [76] = {.lex_state = 18, .external_lex_state = 6},
  [77] = {.lex_state = 0, .external_lex_state = 17},
  [78] = {.lex_state = 0, .external_lex_state = 17},
  [79] = {.lex_state = 0, .external_lex_state = 17},
  [80] = {.lex_state = 0, .external_lex_state = 15},
  [81] = {.lex_state = 18, .external_lex_state = 7},
  [82] = {.lex_state = 0, .external_lex_state = 15},
  [83] = {.lex_state = 18, .external_lex_state = 7},
  [84] = {.lex_state = 18, .external_lex_state = 7},
  [85] = {.lex_state = 0, .external_lex_state = 15},
  [86] = {.lex_state = 0, .external_lex_state = 15},
  [87] = {.lex_state = 18, .external_lex_state = 7},
  [88] = {.lex_state = 18, .external_lex_state = 7},
  [89] = {.lex_state = 0, .external_lex_state = 15},
  [90] = {.lex_state = 18, .external_lex_state = 7},
  [91] = {.lex_state = 0, .external_lex_state = 19},
  [92] = {.lex_state = 0, .external_lex_state = 15},
  [93] = {.lex_state = 0, .external_lex_state = 15},
  [94] = {.lex_state = 18, .external_lex_state = 7},
  [95] = {.lex_state = 0, .external_lex_state = 15},
  [96] = {.lex_state = 18, .external_lex_state = 20},
  [97] = {.lex_state = 0, .external_lex_state = 21},
  [98] = {.lex_state = 0, .external_lex_state = 21},
  [99] = {.lex_state = 0, .external_lex_state = 19},
  [100] = {.lex_state = 0, .external_lex_state = 19},
  [101] = {.lex_state = 0, .external_lex_state = 21},
  [102] = {.lex_state = 0, .external_lex_state = 22},
  [103] = {.lex_state = 0, .external_lex_state = 22},
  [104] = {.lex_state = 0, .external_lex_state = 21},
  [105] = {.lex_state = 18, .external_lex_state = 12},
  [106] = {.lex_state = 18, .external_lex_state = 12},
  [107] = {.lex_state = 18, .external_lex_state = 12},
  [108] = {.lex_state = 18, .external_lex_state = 12},
  [109] = {.lex_state = 18, .external_lex_state = 12},
  [110] = {.lex_state = 18, .external_lex_state = 12},
  [111] = {.lex_state = 18, .external_lex_state = 12},
  [112] = {.lex_state = 0, .external_lex_state = 22},
  [113] = {.lex_state = 0, .external_lex_state = 17},
  [114] = {.lex_state = 0, .external_lex_state = 23},
  [115] = {.lex_state = 0, .external_lex_state = 22},
  [116] = {.lex_state = 0, .external_lex_state = 24},
  [117] = {.lex_state = 0, .external_lex_state = 24},
  [118] = {.lex_state = 0, .external_lex_state = 24},
  [119] = {.lex_state = 0, .external_lex_state = 21},
  [120] = {.lex_state = 0, .external_lex_state = 24},
  [121] = {.lex_state = 0, .external_lex_state = 24},
  [122] = {.lex_state = 0, .external_lex_state = 24},
  [123] = {.lex_state = 0, .external_lex_state = 24},
  [124] = {.lex_state = 0, .external_lex_state = 25},
  [125] = {.lex_state = 0, .external_lex_state = 26},
  [126] = {.lex_state = 0, .external_lex_state = 17},
  [127] = {.lex_state = 0, .external_lex_state = 26},
  [128] = {.lex_state = 0, .external_lex_state = 17},
  [129] = {.lex_state = 0, .external_lex_state = 23},
  [130] = {.lex_state = 0, .external_lex_state = 17},
  [131] = {.lex_state = 0, .external_lex_state = 26},
  [132] = {.lex_state = 0, .external_lex_state = 17},
  [133] = {.lex_state = 0, .external_lex_state = 17},
  [134] = {.lex_state = 0, .external_lex_state = 27},
  [135] = {.lex_state = 0, .external_lex_state = 22},
  [136] = {.lex_state = 0, .external_lex_state = 22},
  [137] = {.lex_state = 0, .external_lex_state = 27},
  [138] = {.lex_state = 0, .external_lex_state = 22},
  [139] = {.lex_state = 0, .external_lex_state = 27},
  [140] = {.lex_state = 0, .external_lex_state = 25},
  [141] = {.lex_state = 0, .external_lex_state = 26},
  [142] = {.lex_state = 0, .external_lex_state = 22},
  [143] = {.lex_state = 0, .external_lex_state = 28},
  [144] = {.lex_state = 0, .external_lex_state = 28},
  [145] = {.lex_state = 0, .external_lex_state = 26},
  [146] = {.lex_state = 0, .external_lex_state = 26},
  [147] = {.lex_state = 0, .external_lex_state = 26},
  [148] = {.lex_state = 0, .external_lex_state = 26},
  [149] = {.lex_state = 0, .external_lex_state = 22},
  [150] = {.lex_state = 0, .external_lex_state = 26},
  [151] = {.lex_state = 0, .external_lex_state = 22},
  [152] = {.lex_state = 17, .external_lex_state = 29},
  [153] = {.lex_state = 18, .external_lex_state = 22},
  [154] = {.lex_state = 0, .external_lex_state = 26},
  [155] = {.lex_state = 0, .external_lex_state = 26},
  [156] = {.lex_state = 0, .external_lex_state = 22},
  [157] = {.lex_state = 17, .external_lex_state = 30},
  [158] = {.lex_state = 18, .external_lex_state = 22},
  [159] = {.lex_state = 0, .external_lex_state = 22},
  [160] = {.lex_state = 18, .external_lex_state = 22},
  [161] = {.lex_state = 18, .external_lex_state = 22},
  [162] = {.lex_state = 18, .external_lex_state = 22},
  [163] = {.lex_state = 17, .external_lex_state = 30},
  [164] = {.lex_state = 17, .external_lex_state = 29},
  [165] = {.lex_state = 17, .external_lex_state = 30},
  [166] = {.lex_state = 17, .external_lex_state = 30},
  [167] = {.lex_state = 17, .external_lex_state = 30},
  [168] = {.lex_state = 0, .external_lex_state = 22},
  [169] = {.lex_state = 0, .external_lex_state = 22},
  [170] = {.lex_state = 0, .external_lex_state = 27},
  [171] = {.lex_state = 0, .external_lex_state = 27},
  [172] = {.lex_state = 0, .external_lex_state = 31},
  [173] = {.lex_state = 0, .external_lex_state = 32},
  [174] = {.lex_state = 0, .external_lex_state = 27},
  [175] = {.lex_state = 0, .external_lex_state = 22},
  [176] = {.lex_state = 0, .external_lex_state = 33},
  [177] = {.lex_state = 0, .external_lex_state = 32},
  [178] = {.lex_state = 0, .external_lex_state = 32},
  [179] = {.lex_state = 0, .external_lex_state = 32},
  [180] = {.lex_state = 0, .external_lex_state = 32},
  [181] = {.lex_state = 0, .external_lex_state = 33},
  [182] = {.lex_state = 0, .external_lex_state = 32},
  [183] = {.lex_state = 0, .external_lex_state = 27},
  [184] = {.lex_state = 0, .external_lex_state = 31},
  [185] = {.lex_state = 0, .external_lex_state = 32},
  [186] = {.lex_state = 0, .external_lex_state = 27},
  [187] = {.lex_state = 17, .external_lex_state = 30},
  [188] = {.lex_state = 0, .external_lex_state = 27},
  [189] = {.lex_state = 0, .external_lex_state = 32},
  [190] = {.lex_state = 0, .external_lex_state = 22},
  [191] = {.lex_state = 0, .external_lex_state = 27},
  [192] = {.lex_state = 0, .external_lex_state = 27},
  [193] = {.lex_state = 18, .external_lex_state = 22},
  [194] = {.lex_state = 0, .external_lex_state = 33},
  [195] = {.lex_state = 0, .external_lex_state = 31},
  [196] = {.lex_state = 17, .external_lex_state = 22},
  [197] = {.lex_state = 0, .external_lex_state = 22},
  [198] = {.lex_state = 0, .external_lex_state = 31},
  [199] = {.lex_state = 0, .external_lex_state = 33},
  [200] = {.lex_state = 3, .external_lex_state = 22},
  [201] = {.lex_state = 0, .external_lex_state = 34},
  [202] = {.lex_state = 3, .external_lex_state = 22},
  [203] = {.lex_state = 3, .external_lex_state = 22},
  [204] = {.lex_state = 0, .external_lex_state = 34},
  [205] = {.lex_state = 0, .external_lex_state = 34},
  [206] = {.lex_state = 18, .external_lex_state = 22},
  [207] = {.lex_state = 18, .external_lex_state = 22},
  [208] = {.lex_state = 3, .external_lex_state = 22},
  [209] = {.lex_state = 18, .external_lex_state = 22},
  [210] = {.lex_state = 0, .external_lex_state = 32},
  [211] = {.lex_state = 0, .external_lex_state = 34},
  [212] = {.lex_state = 3, .external_lex_state = 22},
  [213] = {.lex_state = 3, .external_lex_state = 22},
  [214] = {.lex_state = 3, .external_lex_state = 22},
  [215] = {.lex_state = 0, .external_lex_state = 34},
  [216] = {.lex_state = 0, .external_lex_state = 24},
  [217] = {.lex_state = 0, .external_lex_state = 35},
  [218] = {.lex_state = 0, .external_lex_state = 35},
  [219] = {.lex_state = 16, .external_lex_state = 22},
  [220] = {.lex_state = 14, .external_lex_state = 22},
  [221] = {.lex_state = 0, .external_lex_state = 35},
  [222] = {.lex_state = 14, .external_lex_state = 22},
  [223] = {.lex_state = 12, .external_lex_state = 22},
  [224] = {.lex_state = 13, .external_lex_state = 22},
  [225] = {.lex_state = 0, .external_lex_state = 35},
  [226] = {.lex_state = 3, .external_lex_state = 22},
  [227] = {.lex_state = 0, .external_lex_state = 35},
  [228] = {.lex_state = 0, .external_lex_state = 35},
  [229] = {.lex_state = 0, .external_lex_state = 22},
  [230] = {.lex_state = 0, .external_lex_state = 24},
  [231] = {.lex_state = 0, .external_lex_state = 24},
  [232] = {.lex_state = 16, .external_lex_state = 22},
  [233] = {.lex_state = 12, .external_lex_state = 22},
  [234] = {.lex_state = 0, .external_lex_state = 35},
  [235] = {.lex_state = 14, .external_lex_state = 22},
  [236] = {.lex_state = 12, .external_lex_state = 22},
  [237] = {.lex_state = 13, .external_lex_state = 22},
  [238] = {.lex_state = 0, .external_lex_state = 22},
  [239] = {.lex_state = 13, .external_lex_state = 22},
  [240] = {.lex_state = 16, .external_lex_state = 22},
  [241] = {.lex_state = 0, .external_lex_state = 35},
  [242] = {.lex_state = 0, .external_lex_state = 35},
  [243] = {.lex_state = 14, .external_lex_state = 22},
  [244] = {.lex_state = 12, .external_lex_state = 22},
  [245] = {.lex_state = 13, .external_lex_state = 22},
  [246] = {.lex_state = 0, .external_lex_state = 22},
  [247] = {.lex_state = 0, .external_lex_state = 22},
  [248] = {.lex_state = 0, .external_lex_state = 22},
  [249] = {.lex_state = 0, .external_lex_state = 22},
  [250] = {.lex_state = 18, .external_lex_state = 22},
  [251] = {.lex_state = 0, .external_lex_state = 24},
  [252] = {.lex_state = 0, .external_lex_state = 36},
  [253] = {.lex_state = 0, .external_lex_state = 24},
  [254] = {.lex_state = 16, .external_lex_state = 22},
  [255] = {.lex_state = 0, .external_lex_state = 22},
  [256] = {.lex_state = 0, .external_lex_state = 22},
  [257] = {.lex_state = 15, .external_lex_state = 22},
  [258] = {.lex_state = 0, .external_lex_state = 22},
  [259] = {.lex_state = 0, .external_lex_state = 36},
  [260] = {.lex_state = 0, .external_lex_state = 36},
  [261] = {.lex_state = 0, .external_lex_state = 22},
  [262] = {.lex_state = 0, .external_lex_state = 22},
  [263] = {.lex_state = 0, .external_lex_state = 35},
  [264] = {.lex_state = 0, .external_lex_state = 22},
  [265] = {.lex_state = 0, .external_lex_state = 22},
  [266] = {.lex_state = 0, .external_lex_state = 22},
  [267] = {.lex_state = 0, .external_lex_state = 24},
  [268] = {.lex_state = 16, .external_lex_state = 22},
  [269] = {.lex_state = 15, .external_lex_state = 22},
  [270] = {.lex_state = 0, .external_lex_state = 24},
  [271] = {.lex_state = 0, .external_lex_state = 24},
  [272] = {.lex_state = 0, .external_lex_state = 24},
  [273] = {.lex_state = 0, .external_lex_state = 35},
  [274] = {.lex_state = 15, .external_lex_state = 22},
  [275] = {.lex_state = 14, .external_lex_state = 22},
  [276] = {.lex_state = 0, .external_lex_state = 24},
  [277] = {.lex_state = 0, .external_lex_state = 22},
  [278] = {.lex_state = 12, .external_lex_state = 22},
  [279] = {.lex_state = 15, .external_lex_state = 22},
  [280] = {.lex_state = 13, .external_lex_state = 22},
  [281] = {.lex_state = 15, .external_lex_state = 22},
  [282] = {.lex_state = 0, .external_lex_state = 35},
  [283] = {.lex_state = 0, .external_lex_state = 35},
  [284] = {.lex_state = 0, .external_lex_state = 35},
  [285] = {.lex_state = 0, .external_lex_state = 35},
  [286] = {.lex_state = 0, .external_lex_state = 22},
  [287] = {.lex_state = 0, .external_lex_state = 22},
  [288] = {.lex_state = 0, .external_lex_state = 22},
  [289] = {.lex_state = 0, .external_lex_state = 22},
  [290] = {.lex_state = 18, .external_lex_state = 22},
  [291] = {.lex_state = 18, .external_lex_state = 22},
  [292] = {.lex_state = 14, .external_lex_state = 22},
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
};

static const bool ts_external_scanner_states[37][EXTERNAL_TOKEN_COUNT] = {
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
  },
  [2] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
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
  },
  [6] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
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
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [8] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [9] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [10] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [11] = {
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
  },
  [12] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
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
  },
  [14] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [15] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [16] = {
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
  },
  [17] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [18] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [19] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [20] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [21] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [22] = {
    [ts_external_token__comment] = true,
  },
  [23] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [24] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
  },
  [25] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
  },
  [26] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [27] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_empty_line] = true,
  },
  [28] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [29] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_meta_lines] = true,
  },
  [30] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_meta_lines] = true,
  },
  [31] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_multi_empty_line] = true,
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
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [35] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
  },
  [36] = {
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
  },
  [1] = {
    [sym_source_file] = STATE(265),
    [sym_include] = STATE(79),
    [sym_document_part] = STATE(79),
    [anon_sym_DOTinclude] = ACTIONS(5),
    [anon_sym_DOT] = ACTIONS(7),
    [sym__comment] = ACTIONS(3),
    [sym__ex_empty_line] = ACTIONS(9),
    [sym__ex_multi_empty_line] = ACTIONS(9),
  },
};

static const uint16_t ts_small_parse_table[] = {
  [0] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(17), 1,
      sym_text,
    ACTIONS(19), 1,
      sym__ex_indent,
    ACTIONS(21), 1,
      sym__ex_newline,
    STATE(61), 1,
      aux_sym_text_block_repeat1,
    STATE(92), 1,
      sym_meta_block,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(6), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(11), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [51] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(25), 1,
      anon_sym_DOT,
    ACTIONS(27), 1,
      anon_sym_BANG,
    ACTIONS(29), 1,
      sym_text,
    ACTIONS(31), 1,
      sym__ex_indent,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(119), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(65), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [99] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(25), 1,
      anon_sym_DOT,
    ACTIONS(27), 1,
      anon_sym_BANG,
    ACTIONS(29), 1,
      sym_text,
    ACTIONS(31), 1,
      sym__ex_indent,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(98), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(65), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [147] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(33), 1,
      anon_sym_DOT,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(37), 1,
      anon_sym_BANG,
    ACTIONS(39), 1,
      sym_text,
    ACTIONS(41), 1,
      sym__ex_indent,
    STATE(184), 1,
      sym_block,
    STATE(263), 1,
      sym__zobject_body,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(19), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(131), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [196] = 8,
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
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(6), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 10,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [237] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(17), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(6), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(59), 10,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [278] = 11,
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
    STATE(241), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(134), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [324] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(73), 1,
      anon_sym_DOT,
    ACTIONS(76), 1,
      anon_sym_DOLLAR,
    ACTIONS(79), 1,
      sym_text,
    ACTIONS(82), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(9), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(45), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [364] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(7), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(85), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [404] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(7), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(89), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [444] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      sym_text,
    ACTIONS(99), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(9), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(91), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [484] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(33), 1,
      anon_sym_DOT,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(37), 1,
      anon_sym_BANG,
    ACTIONS(39), 1,
      sym_text,
    ACTIONS(41), 1,
      sym__ex_indent,
    STATE(198), 1,
      sym_block,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(19), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(131), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [530] = 11,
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
    STATE(283), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(134), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [576] = 11,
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
    STATE(225), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(134), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [622] = 11,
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
    STATE(227), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(134), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [668] = 11,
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
    STATE(284), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(134), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [714] = 11,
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
    STATE(282), 1,
      sym_block,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(134), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [760] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(101), 1,
      anon_sym_DOT,
    ACTIONS(103), 1,
      sym_text,
    ACTIONS(105), 1,
      sym__ex_indent,
    ACTIONS(107), 1,
      sym__ex_newline,
    STATE(114), 1,
      aux_sym_text_block_repeat1,
    STATE(145), 1,
      sym_meta_block,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(11), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [806] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(111), 1,
      sym_text,
    ACTIONS(113), 1,
      sym__ex_indent,
    ACTIONS(115), 1,
      sym__ex_newline,
    STATE(124), 1,
      aux_sym_text_block_repeat1,
    STATE(183), 1,
      sym_meta_block,
    ACTIONS(11), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [851] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(27), 1,
      anon_sym_BANG,
    ACTIONS(29), 1,
      sym_text,
    ACTIONS(117), 1,
      anon_sym_DOT,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(86), 4,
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
  [889] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(33), 1,
      anon_sym_DOT,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(37), 1,
      anon_sym_BANG,
    ACTIONS(39), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(147), 4,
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
  [927] = 9,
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
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(174), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(20), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [965] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(119), 1,
      anon_sym_DOT,
    ACTIONS(122), 1,
      anon_sym_DOLLAR,
    ACTIONS(125), 1,
      sym_text,
    ACTIONS(128), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(45), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1001] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(101), 1,
      anon_sym_DOT,
    ACTIONS(103), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(59), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1037] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(131), 1,
      anon_sym_DOT,
    ACTIONS(134), 1,
      anon_sym_DOLLAR,
    ACTIONS(137), 1,
      sym_text,
    ACTIONS(140), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(45), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1072] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(101), 1,
      anon_sym_DOT,
    ACTIONS(143), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(85), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1107] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(101), 1,
      anon_sym_DOT,
    ACTIONS(143), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(89), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1142] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(111), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(59), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1177] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(145), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(85), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1211] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(149), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(147), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1235] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(145), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(89), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1269] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(155), 1,
      sym_text,
    ACTIONS(157), 1,
      sym__ex_newline,
    ACTIONS(159), 1,
      sym__ex_opening_quote,
    ACTIONS(161), 1,
      sym__ex_closing_quote,
    ACTIONS(163), 1,
      sym__ex_quote,
    STATE(143), 1,
      aux_sym_text_block_repeat1,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(43), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1309] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(166), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1330] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(168), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1351] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(170), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1372] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(172), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(147), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1395] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(174), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1416] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(176), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1437] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(178), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1458] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(155), 1,
      sym_text,
    ACTIONS(159), 1,
      sym__ex_opening_quote,
    ACTIONS(180), 1,
      sym__ex_quote,
    ACTIONS(59), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(43), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1493] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(183), 15,
      sym_text,
      sym__ex_indent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1514] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(185), 1,
      anon_sym_DOT,
    ACTIONS(188), 1,
      anon_sym_DOLLAR,
    ACTIONS(191), 1,
      sym_text,
    ACTIONS(45), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    ACTIONS(194), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(43), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1547] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(197), 1,
      sym_text,
    STATE(204), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(159), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1579] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(199), 1,
      sym_text,
    STATE(63), 1,
      sym_document_part_title,
    ACTIONS(99), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(49), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(12), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1611] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(174), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1631] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(183), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1651] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(166), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1671] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(178), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1691] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(176), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1711] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(197), 1,
      sym_text,
    STATE(211), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(159), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1743] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(170), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1763] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(168), 14,
      sym_text,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      ts_builtin_sym_end,
      anon_sym_DOT,
      anon_sym_,
      anon_sym_DOLLAR,
      anon_sym_LF,
      anon_sym_CR_LF,
  [1783] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(197), 1,
      sym_text,
    STATE(205), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(159), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1815] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(197), 1,
      sym_text,
    STATE(215), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(159), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1847] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(197), 1,
      sym_text,
    STATE(201), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(159), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(33), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1879] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(151), 1,
      anon_sym_DOT,
    ACTIONS(153), 1,
      anon_sym_DOLLAR,
    ACTIONS(201), 1,
      sym_text,
    ACTIONS(159), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(105), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1908] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(35), 1,
      anon_sym_DOLLAR,
    ACTIONS(101), 1,
      anon_sym_DOT,
    ACTIONS(143), 1,
      sym_text,
    ACTIONS(43), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(71), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1937] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(63), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(145), 1,
      sym_text,
    ACTIONS(71), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(81), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1966] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(40), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(7), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1995] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(19), 1,
      sym__ex_indent,
    ACTIONS(203), 1,
      sym__ex_newline,
    STATE(64), 1,
      aux_sym_text_block_repeat1,
    STATE(89), 1,
      sym_meta_block,
    ACTIONS(89), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2021] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      sym__ex_indent,
    ACTIONS(207), 1,
      sym__ex_empty_line,
    STATE(67), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(205), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2044] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 1,
      sym__ex_indent,
    STATE(91), 1,
      sym_meta_block,
    STATE(126), 1,
      sym_document_part_body,
    ACTIONS(213), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(209), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2069] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(215), 1,
      sym__ex_newline,
    STATE(64), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2090] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      sym__ex_indent,
    ACTIONS(207), 1,
      sym__ex_empty_line,
    STATE(62), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(218), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2113] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(147), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2132] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 1,
      sym__ex_indent,
    ACTIONS(227), 1,
      sym__ex_empty_line,
    STATE(67), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(222), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2155] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(170), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2171] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 1,
      ts_builtin_sym_end,
    ACTIONS(232), 1,
      anon_sym_,
    ACTIONS(236), 1,
      sym__ex_part_empty_line,
    ACTIONS(238), 1,
      sym__ex_part_multi_empty_line,
    STATE(113), 1,
      aux_sym_source_file_repeat1,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(234), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(102), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2201] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(240), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(147), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2219] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(178), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2235] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(183), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2251] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(168), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2267] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(174), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2283] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(166), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2299] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(176), 10,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2315] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 1,
      anon_sym_,
    ACTIONS(242), 1,
      ts_builtin_sym_end,
    ACTIONS(246), 1,
      sym__ex_part_empty_line,
    ACTIONS(248), 1,
      sym__ex_part_multi_empty_line,
    STATE(69), 1,
      aux_sym_source_file_repeat1,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(244), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(112), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2345] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 1,
      anon_sym_,
    ACTIONS(242), 1,
      ts_builtin_sym_end,
    ACTIONS(246), 1,
      sym__ex_part_empty_line,
    ACTIONS(248), 1,
      sym__ex_part_multi_empty_line,
    STATE(113), 1,
      aux_sym_source_file_repeat1,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(244), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(112), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2375] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 1,
      anon_sym_,
    ACTIONS(250), 1,
      ts_builtin_sym_end,
    ACTIONS(254), 1,
      sym__ex_part_empty_line,
    ACTIONS(256), 1,
      sym__ex_part_multi_empty_line,
    STATE(78), 1,
      aux_sym_source_file_repeat1,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(252), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(103), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2405] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(258), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2420] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(178), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2435] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2450] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(168), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2465] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(174), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2480] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2495] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(222), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2510] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(166), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2525] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(176), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2540] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2555] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(170), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2570] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(133), 1,
      sym_document_part_body,
    ACTIONS(213), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(262), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2589] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(89), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2604] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(264), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2619] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(183), 9,
      sym_text,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_opening_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2634] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(266), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2649] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(268), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(147), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2665] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(272), 1,
      sym__ex_multi_empty_line,
    STATE(101), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(270), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2683] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(272), 1,
      sym__ex_multi_empty_line,
    STATE(97), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(274), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2701] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2715] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2729] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(278), 1,
      sym__ex_multi_empty_line,
    STATE(101), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(276), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2747] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 1,
      anon_sym_,
    ACTIONS(281), 1,
      ts_builtin_sym_end,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(283), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(115), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2768] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 1,
      anon_sym_,
    ACTIONS(242), 1,
      ts_builtin_sym_end,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(283), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(115), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2789] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(285), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2802] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(178), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2815] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(183), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2828] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(168), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2841] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(174), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2854] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(166), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2867] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(176), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2880] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(170), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [2893] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 1,
      ts_builtin_sym_end,
    ACTIONS(232), 1,
      anon_sym_,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(283), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(115), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2914] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(289), 1,
      sym__ex_part_empty_line,
    ACTIONS(292), 1,
      sym__ex_part_multi_empty_line,
    STATE(113), 1,
      aux_sym_source_file_repeat1,
    ACTIONS(287), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2933] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(105), 1,
      sym__ex_indent,
    ACTIONS(295), 1,
      sym__ex_newline,
    STATE(129), 1,
      aux_sym_text_block_repeat1,
    STATE(148), 1,
      sym_meta_block,
    ACTIONS(89), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [2954] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(297), 1,
      ts_builtin_sym_end,
    ACTIONS(299), 1,
      anon_sym_,
    STATE(168), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(302), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(115), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2975] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(307), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(267), 2,
      sym_meta_block,
      sym__newline_char,
  [2996] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(311), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(251), 2,
      sym_meta_block,
      sym__newline_char,
  [3017] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(313), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(253), 2,
      sym_meta_block,
      sym__newline_char,
  [3038] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(276), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3051] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(315), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(271), 2,
      sym_meta_block,
      sym__newline_char,
  [3072] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(317), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(272), 2,
      sym_meta_block,
      sym__newline_char,
  [3093] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(319), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(276), 2,
      sym_meta_block,
      sym__newline_char,
  [3114] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(305), 1,
      anon_sym_,
    ACTIONS(309), 1,
      sym__ex_indent,
    STATE(156), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(321), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(216), 2,
      sym_meta_block,
      sym__newline_char,
  [3135] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(113), 1,
      sym__ex_indent,
    ACTIONS(323), 1,
      sym__ex_newline,
    STATE(140), 1,
      aux_sym_text_block_repeat1,
    STATE(188), 1,
      sym_meta_block,
    ACTIONS(89), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3155] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(41), 1,
      sym__ex_indent,
    ACTIONS(325), 1,
      sym__ex_empty_line,
    ACTIONS(205), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(127), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [3173] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(262), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3185] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(327), 1,
      sym__ex_indent,
    ACTIONS(330), 1,
      sym__ex_empty_line,
    ACTIONS(222), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(127), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [3203] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(333), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3215] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(335), 1,
      sym__ex_newline,
    STATE(129), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3231] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(338), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3243] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(41), 1,
      sym__ex_indent,
    ACTIONS(325), 1,
      sym__ex_empty_line,
    ACTIONS(218), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(125), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [3261] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(287), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3273] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(340), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3285] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(69), 1,
      sym__ex_indent,
    ACTIONS(218), 1,
      sym__ex_dedent,
    ACTIONS(342), 1,
      sym__ex_empty_line,
    STATE(139), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [3302] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(281), 1,
      ts_builtin_sym_end,
    STATE(132), 2,
      sym_include,
      sym_document_part,
  [3319] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(242), 1,
      ts_builtin_sym_end,
    STATE(132), 2,
      sym_include,
      sym_document_part,
  [3336] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(222), 1,
      sym__ex_dedent,
    ACTIONS(344), 1,
      sym__ex_indent,
    ACTIONS(347), 1,
      sym__ex_empty_line,
    STATE(137), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [3353] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(230), 1,
      ts_builtin_sym_end,
    STATE(132), 2,
      sym_include,
      sym_document_part,
  [3370] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(69), 1,
      sym__ex_indent,
    ACTIONS(205), 1,
      sym__ex_dedent,
    ACTIONS(342), 1,
      sym__ex_empty_line,
    STATE(137), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [3387] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(350), 1,
      sym__ex_newline,
    STATE(140), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3402] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(264), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3412] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(77), 2,
      sym_include,
      sym_document_part,
  [3426] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(157), 1,
      sym__ex_newline,
    STATE(144), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(353), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [3440] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(355), 1,
      sym__ex_newline,
    STATE(144), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(59), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [3454] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(89), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3464] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(266), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3474] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(222), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3484] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3494] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(358), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3504] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(258), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3514] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(360), 1,
      anon_sym_,
    STATE(151), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(363), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3528] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(367), 1,
      sym__ex_dedent,
    STATE(210), 1,
      sym__meta_block_content,
    ACTIONS(365), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [3542] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(369), 1,
      anon_sym_DOT,
    ACTIONS(371), 1,
      anon_sym_AT,
    ACTIONS(373), 1,
      anon_sym_POUND,
    STATE(53), 1,
      sym__verbose_inner_environment_end,
  [3558] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3568] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3578] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(375), 1,
      anon_sym_,
    STATE(151), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(377), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3592] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(379), 1,
      aux_sym_filename_token1,
    ACTIONS(381), 1,
      sym__ex_meta_lines,
    STATE(173), 1,
      sym__meta_block_content,
    STATE(217), 1,
      sym__meta_block_lines,
  [3608] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(383), 1,
      anon_sym_DOT,
    ACTIONS(385), 1,
      anon_sym_AT,
    ACTIONS(387), 1,
      anon_sym_POUND,
    STATE(107), 1,
      sym__verbose_inner_environment_end,
  [3624] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(132), 2,
      sym_include,
      sym_document_part,
  [3638] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(389), 1,
      anon_sym_DOT,
    ACTIONS(391), 1,
      anon_sym_AT,
    ACTIONS(393), 1,
      anon_sym_POUND,
    STATE(35), 1,
      sym__verbose_inner_environment_end,
  [3654] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(395), 1,
      anon_sym_DOT,
    ACTIONS(397), 1,
      anon_sym_AT,
    ACTIONS(399), 1,
      anon_sym_POUND,
    STATE(83), 1,
      sym__verbose_inner_environment_end,
  [3670] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(401), 1,
      anon_sym_DOT,
    ACTIONS(403), 1,
      anon_sym_AT,
    ACTIONS(405), 1,
      anon_sym_POUND,
    STATE(73), 1,
      sym__verbose_inner_environment_end,
  [3686] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(379), 1,
      aux_sym_filename_token1,
    ACTIONS(407), 1,
      sym__ex_meta_lines,
    STATE(173), 1,
      sym__meta_block_content,
    STATE(273), 1,
      sym__meta_block_lines,
  [3702] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(409), 1,
      sym__ex_dedent,
    STATE(210), 1,
      sym__meta_block_content,
    ACTIONS(365), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [3716] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(379), 1,
      aux_sym_filename_token1,
    ACTIONS(411), 1,
      sym__ex_meta_lines,
    STATE(173), 1,
      sym__meta_block_content,
    STATE(221), 1,
      sym__meta_block_lines,
  [3732] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(379), 1,
      aux_sym_filename_token1,
    ACTIONS(413), 1,
      sym__ex_meta_lines,
    STATE(173), 1,
      sym__meta_block_content,
    STATE(234), 1,
      sym__meta_block_lines,
  [3748] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(379), 1,
      aux_sym_filename_token1,
    ACTIONS(415), 1,
      sym__ex_meta_lines,
    STATE(173), 1,
      sym__meta_block_content,
    STATE(242), 1,
      sym__meta_block_lines,
  [3764] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(375), 1,
      anon_sym_,
    STATE(151), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(417), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3778] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(242), 1,
      ts_builtin_sym_end,
    STATE(132), 1,
      sym_include,
  [3791] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3800] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(266), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3809] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(419), 1,
      sym__ex_dedent,
    ACTIONS(421), 1,
      sym__ex_multi_empty_line,
    STATE(172), 1,
      aux_sym__zobject_body_repeat1,
  [3822] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(424), 1,
      sym__ex_dedent,
    ACTIONS(426), 1,
      sym__ex_newline,
    STATE(189), 1,
      aux_sym__meta_block_lines_repeat1,
  [3835] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(222), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3844] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(230), 1,
      ts_builtin_sym_end,
    STATE(132), 1,
      sym_include,
  [3857] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(428), 1,
      anon_sym_DOLLAR,
    ACTIONS(430), 1,
      sym__ex_newline,
    STATE(194), 1,
      aux_sym_math_environment_body_repeat1,
  [3870] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(426), 1,
      sym__ex_newline,
    ACTIONS(432), 1,
      sym__ex_dedent,
    STATE(189), 1,
      aux_sym__meta_block_lines_repeat1,
  [3883] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(426), 1,
      sym__ex_newline,
    ACTIONS(434), 1,
      sym__ex_dedent,
    STATE(189), 1,
      aux_sym__meta_block_lines_repeat1,
  [3896] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(426), 1,
      sym__ex_newline,
    ACTIONS(436), 1,
      sym__ex_dedent,
    STATE(189), 1,
      aux_sym__meta_block_lines_repeat1,
  [3909] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(426), 1,
      sym__ex_newline,
    ACTIONS(438), 1,
      sym__ex_dedent,
    STATE(189), 1,
      aux_sym__meta_block_lines_repeat1,
  [3922] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(440), 1,
      anon_sym_DOLLAR,
    ACTIONS(442), 1,
      sym__ex_newline,
    STATE(181), 1,
      aux_sym_math_environment_body_repeat1,
  [3935] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(426), 1,
      sym__ex_newline,
    ACTIONS(445), 1,
      sym__ex_dedent,
    STATE(189), 1,
      aux_sym__meta_block_lines_repeat1,
  [3948] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(89), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3957] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(447), 1,
      sym__ex_dedent,
    ACTIONS(449), 1,
      sym__ex_multi_empty_line,
    STATE(195), 1,
      aux_sym__zobject_body_repeat1,
  [3970] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(451), 1,
      sym__ex_dedent,
    ACTIONS(453), 1,
      sym__ex_newline,
    STATE(185), 1,
      aux_sym__meta_block_lines_repeat1,
  [3983] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [3992] = 3,
    ACTIONS(3), 1,
      sym__comment,
    STATE(210), 1,
      sym__meta_block_content,
    ACTIONS(365), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [4003] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(85), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4012] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(367), 1,
      sym__ex_dedent,
    ACTIONS(456), 1,
      sym__ex_newline,
    STATE(185), 1,
      aux_sym__meta_block_lines_repeat1,
  [4025] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(281), 1,
      ts_builtin_sym_end,
    STATE(132), 1,
      sym_include,
  [4038] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(264), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4047] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(258), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4056] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(458), 1,
      sym_zobject_type,
    ACTIONS(460), 1,
      sym_outer_environment_type,
    ACTIONS(462), 1,
      sym_short_inner_environment_type,
  [4069] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(464), 1,
      anon_sym_DOLLAR,
    ACTIONS(466), 1,
      sym__ex_newline,
    STATE(181), 1,
      aux_sym_math_environment_body_repeat1,
  [4082] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(449), 1,
      sym__ex_multi_empty_line,
    ACTIONS(468), 1,
      sym__ex_dedent,
    STATE(172), 1,
      aux_sym__zobject_body_repeat1,
  [4095] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(470), 1,
      aux_sym_filename_token1,
    STATE(128), 1,
      sym_filename,
  [4105] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    STATE(132), 1,
      sym_include,
  [4115] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(419), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
  [4123] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(440), 2,
      sym__ex_newline,
      anon_sym_DOLLAR,
  [4131] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(472), 1,
      aux_sym_math_environment_body_token1,
    STATE(229), 1,
      sym_math_environment_body,
  [4141] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(474), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4149] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(472), 1,
      aux_sym_math_environment_body_token1,
    STATE(264), 1,
      sym_math_environment_body,
  [4159] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(472), 1,
      aux_sym_math_environment_body_token1,
    STATE(238), 1,
      sym_math_environment_body,
  [4169] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(476), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4177] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(478), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4185] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(480), 1,
      sym_outer_environment_type,
    ACTIONS(482), 1,
      sym_short_inner_environment_type,
  [4195] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(460), 1,
      sym_outer_environment_type,
    ACTIONS(462), 1,
      sym_short_inner_environment_type,
  [4205] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(472), 1,
      aux_sym_math_environment_body_token1,
    STATE(258), 1,
      sym_math_environment_body,
  [4215] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(484), 1,
      sym_outer_environment_type,
    ACTIONS(486), 1,
      sym_short_inner_environment_type,
  [4225] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(451), 2,
      sym__ex_dedent,
      sym__ex_newline,
  [4233] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(488), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4241] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(490), 1,
      anon_sym_DOLLAR,
    ACTIONS(492), 1,
      aux_sym_math_environment_body_token1,
  [4251] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(464), 1,
      anon_sym_DOLLAR,
    ACTIONS(492), 1,
      aux_sym_math_environment_body_token1,
  [4261] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(472), 1,
      aux_sym_math_environment_body_token1,
    STATE(256), 1,
      sym_math_environment_body,
  [4271] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(494), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4279] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(496), 1,
      sym__ex_indent,
  [4286] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(498), 1,
      sym__ex_dedent,
  [4293] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(500), 1,
      sym__ex_dedent,
  [4300] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(502), 1,
      sym_short_inner_environment_body,
  [4307] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(504), 1,
      sym_verbose_inner_environment_type,
  [4314] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(506), 1,
      sym__ex_dedent,
  [4321] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(508), 1,
      sym_verbose_inner_environment_type,
  [4328] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(510), 1,
      sym_verbose_inner_environment_at_end,
  [4335] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(512), 1,
      sym_verbose_inner_environment_hash_end,
  [4342] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_dedent,
  [4349] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(492), 1,
      aux_sym_math_environment_body_token1,
  [4356] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(516), 1,
      sym__ex_dedent,
  [4363] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(518), 1,
      sym__ex_dedent,
  [4370] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(520), 1,
      anon_sym_DOLLAR,
  [4377] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 1,
      sym__ex_indent,
  [4384] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(260), 1,
      sym__ex_indent,
  [4391] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(522), 1,
      sym_short_inner_environment_body,
  [4398] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(524), 1,
      sym_verbose_inner_environment_at_end,
  [4405] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(526), 1,
      sym__ex_dedent,
  [4412] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(528), 1,
      sym_verbose_inner_environment_type,
  [4419] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(530), 1,
      sym_verbose_inner_environment_at_end,
  [4426] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(532), 1,
      sym_verbose_inner_environment_hash_end,
  [4433] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(534), 1,
      anon_sym_DOLLAR,
  [4440] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(536), 1,
      sym_verbose_inner_environment_hash_end,
  [4447] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(538), 1,
      sym_short_inner_environment_body,
  [4454] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(540), 1,
      sym__ex_dedent,
  [4461] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(542), 1,
      sym__ex_dedent,
  [4468] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(544), 1,
      sym_verbose_inner_environment_type,
  [4475] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(546), 1,
      sym_verbose_inner_environment_at_end,
  [4482] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(548), 1,
      sym_verbose_inner_environment_hash_end,
  [4489] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(550), 1,
      anon_sym_COLON,
  [4496] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(552), 1,
      anon_sym_COLON,
  [4503] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(554), 1,
      anon_sym_COLON,
  [4510] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(556), 1,
      anon_sym_COLON,
  [4517] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(558), 1,
      sym_outer_environment_type,
  [4524] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(560), 1,
      sym__ex_indent,
  [4531] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(562), 1,
      sym_fragile_outer_environment_body,
  [4538] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(564), 1,
      sym__ex_indent,
  [4545] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(566), 1,
      sym_short_inner_environment_body,
  [4552] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(568), 1,
      anon_sym_COLON,
  [4559] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(570), 1,
      anon_sym_DOLLAR,
  [4566] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(572), 1,
      sym_short_inner_environment_type,
  [4573] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(574), 1,
      anon_sym_DOLLAR,
  [4580] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(576), 1,
      sym_fragile_outer_environment_body,
  [4587] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(578), 1,
      sym_fragile_outer_environment_body,
  [4594] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(580), 1,
      anon_sym_,
  [4601] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(582), 1,
      anon_sym_COLON,
  [4608] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(584), 1,
      sym__ex_dedent,
  [4615] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(586), 1,
      anon_sym_DOLLAR,
  [4622] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(588), 1,
      ts_builtin_sym_end,
  [4629] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(590), 1,
      anon_sym_COLON,
  [4636] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(592), 1,
      sym__ex_indent,
  [4643] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(594), 1,
      sym_short_inner_environment_body,
  [4650] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(596), 1,
      sym_short_inner_environment_type,
  [4657] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(358), 1,
      sym__ex_indent,
  [4664] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(598), 1,
      sym__ex_indent,
  [4671] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(600), 1,
      sym__ex_indent,
  [4678] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(602), 1,
      sym__ex_dedent,
  [4685] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(604), 1,
      sym_short_inner_environment_type,
  [4692] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(606), 1,
      sym_verbose_inner_environment_type,
  [4699] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(608), 1,
      sym__ex_indent,
  [4706] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(610), 1,
      anon_sym_COLON,
  [4713] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(612), 1,
      sym_verbose_inner_environment_at_end,
  [4720] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(614), 1,
      sym_short_inner_environment_type,
  [4727] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(616), 1,
      sym_verbose_inner_environment_hash_end,
  [4734] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(618), 1,
      sym_short_inner_environment_type,
  [4741] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(620), 1,
      sym__ex_dedent,
  [4748] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(622), 1,
      sym__ex_dedent,
  [4755] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(624), 1,
      sym__ex_dedent,
  [4762] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(626), 1,
      sym__ex_dedent,
  [4769] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(628), 1,
      anon_sym_COLON,
  [4776] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(630), 1,
      anon_sym_COLON,
  [4783] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(632), 1,
      anon_sym_COLON,
  [4790] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(634), 1,
      anon_sym_COLON,
  [4797] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(636), 1,
      sym_outer_environment_type,
  [4804] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(638), 1,
      sym_outer_environment_type,
  [4811] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(640), 1,
      sym_document_part_type,
};

static const uint32_t ts_small_parse_table_map[] = {
  [SMALL_STATE(2)] = 0,
  [SMALL_STATE(3)] = 51,
  [SMALL_STATE(4)] = 99,
  [SMALL_STATE(5)] = 147,
  [SMALL_STATE(6)] = 196,
  [SMALL_STATE(7)] = 237,
  [SMALL_STATE(8)] = 278,
  [SMALL_STATE(9)] = 324,
  [SMALL_STATE(10)] = 364,
  [SMALL_STATE(11)] = 404,
  [SMALL_STATE(12)] = 444,
  [SMALL_STATE(13)] = 484,
  [SMALL_STATE(14)] = 530,
  [SMALL_STATE(15)] = 576,
  [SMALL_STATE(16)] = 622,
  [SMALL_STATE(17)] = 668,
  [SMALL_STATE(18)] = 714,
  [SMALL_STATE(19)] = 760,
  [SMALL_STATE(20)] = 806,
  [SMALL_STATE(21)] = 851,
  [SMALL_STATE(22)] = 889,
  [SMALL_STATE(23)] = 927,
  [SMALL_STATE(24)] = 965,
  [SMALL_STATE(25)] = 1001,
  [SMALL_STATE(26)] = 1037,
  [SMALL_STATE(27)] = 1072,
  [SMALL_STATE(28)] = 1107,
  [SMALL_STATE(29)] = 1142,
  [SMALL_STATE(30)] = 1177,
  [SMALL_STATE(31)] = 1211,
  [SMALL_STATE(32)] = 1235,
  [SMALL_STATE(33)] = 1269,
  [SMALL_STATE(34)] = 1309,
  [SMALL_STATE(35)] = 1330,
  [SMALL_STATE(36)] = 1351,
  [SMALL_STATE(37)] = 1372,
  [SMALL_STATE(38)] = 1395,
  [SMALL_STATE(39)] = 1416,
  [SMALL_STATE(40)] = 1437,
  [SMALL_STATE(41)] = 1458,
  [SMALL_STATE(42)] = 1493,
  [SMALL_STATE(43)] = 1514,
  [SMALL_STATE(44)] = 1547,
  [SMALL_STATE(45)] = 1579,
  [SMALL_STATE(46)] = 1611,
  [SMALL_STATE(47)] = 1631,
  [SMALL_STATE(48)] = 1651,
  [SMALL_STATE(49)] = 1671,
  [SMALL_STATE(50)] = 1691,
  [SMALL_STATE(51)] = 1711,
  [SMALL_STATE(52)] = 1743,
  [SMALL_STATE(53)] = 1763,
  [SMALL_STATE(54)] = 1783,
  [SMALL_STATE(55)] = 1815,
  [SMALL_STATE(56)] = 1847,
  [SMALL_STATE(57)] = 1879,
  [SMALL_STATE(58)] = 1908,
  [SMALL_STATE(59)] = 1937,
  [SMALL_STATE(60)] = 1966,
  [SMALL_STATE(61)] = 1995,
  [SMALL_STATE(62)] = 2021,
  [SMALL_STATE(63)] = 2044,
  [SMALL_STATE(64)] = 2069,
  [SMALL_STATE(65)] = 2090,
  [SMALL_STATE(66)] = 2113,
  [SMALL_STATE(67)] = 2132,
  [SMALL_STATE(68)] = 2155,
  [SMALL_STATE(69)] = 2171,
  [SMALL_STATE(70)] = 2201,
  [SMALL_STATE(71)] = 2219,
  [SMALL_STATE(72)] = 2235,
  [SMALL_STATE(73)] = 2251,
  [SMALL_STATE(74)] = 2267,
  [SMALL_STATE(75)] = 2283,
  [SMALL_STATE(76)] = 2299,
  [SMALL_STATE(77)] = 2315,
  [SMALL_STATE(78)] = 2345,
  [SMALL_STATE(79)] = 2375,
  [SMALL_STATE(80)] = 2405,
  [SMALL_STATE(81)] = 2420,
  [SMALL_STATE(82)] = 2435,
  [SMALL_STATE(83)] = 2450,
  [SMALL_STATE(84)] = 2465,
  [SMALL_STATE(85)] = 2480,
  [SMALL_STATE(86)] = 2495,
  [SMALL_STATE(87)] = 2510,
  [SMALL_STATE(88)] = 2525,
  [SMALL_STATE(89)] = 2540,
  [SMALL_STATE(90)] = 2555,
  [SMALL_STATE(91)] = 2570,
  [SMALL_STATE(92)] = 2589,
  [SMALL_STATE(93)] = 2604,
  [SMALL_STATE(94)] = 2619,
  [SMALL_STATE(95)] = 2634,
  [SMALL_STATE(96)] = 2649,
  [SMALL_STATE(97)] = 2665,
  [SMALL_STATE(98)] = 2683,
  [SMALL_STATE(99)] = 2701,
  [SMALL_STATE(100)] = 2715,
  [SMALL_STATE(101)] = 2729,
  [SMALL_STATE(102)] = 2747,
  [SMALL_STATE(103)] = 2768,
  [SMALL_STATE(104)] = 2789,
  [SMALL_STATE(105)] = 2802,
  [SMALL_STATE(106)] = 2815,
  [SMALL_STATE(107)] = 2828,
  [SMALL_STATE(108)] = 2841,
  [SMALL_STATE(109)] = 2854,
  [SMALL_STATE(110)] = 2867,
  [SMALL_STATE(111)] = 2880,
  [SMALL_STATE(112)] = 2893,
  [SMALL_STATE(113)] = 2914,
  [SMALL_STATE(114)] = 2933,
  [SMALL_STATE(115)] = 2954,
  [SMALL_STATE(116)] = 2975,
  [SMALL_STATE(117)] = 2996,
  [SMALL_STATE(118)] = 3017,
  [SMALL_STATE(119)] = 3038,
  [SMALL_STATE(120)] = 3051,
  [SMALL_STATE(121)] = 3072,
  [SMALL_STATE(122)] = 3093,
  [SMALL_STATE(123)] = 3114,
  [SMALL_STATE(124)] = 3135,
  [SMALL_STATE(125)] = 3155,
  [SMALL_STATE(126)] = 3173,
  [SMALL_STATE(127)] = 3185,
  [SMALL_STATE(128)] = 3203,
  [SMALL_STATE(129)] = 3215,
  [SMALL_STATE(130)] = 3231,
  [SMALL_STATE(131)] = 3243,
  [SMALL_STATE(132)] = 3261,
  [SMALL_STATE(133)] = 3273,
  [SMALL_STATE(134)] = 3285,
  [SMALL_STATE(135)] = 3302,
  [SMALL_STATE(136)] = 3319,
  [SMALL_STATE(137)] = 3336,
  [SMALL_STATE(138)] = 3353,
  [SMALL_STATE(139)] = 3370,
  [SMALL_STATE(140)] = 3387,
  [SMALL_STATE(141)] = 3402,
  [SMALL_STATE(142)] = 3412,
  [SMALL_STATE(143)] = 3426,
  [SMALL_STATE(144)] = 3440,
  [SMALL_STATE(145)] = 3454,
  [SMALL_STATE(146)] = 3464,
  [SMALL_STATE(147)] = 3474,
  [SMALL_STATE(148)] = 3484,
  [SMALL_STATE(149)] = 3494,
  [SMALL_STATE(150)] = 3504,
  [SMALL_STATE(151)] = 3514,
  [SMALL_STATE(152)] = 3528,
  [SMALL_STATE(153)] = 3542,
  [SMALL_STATE(154)] = 3558,
  [SMALL_STATE(155)] = 3568,
  [SMALL_STATE(156)] = 3578,
  [SMALL_STATE(157)] = 3592,
  [SMALL_STATE(158)] = 3608,
  [SMALL_STATE(159)] = 3624,
  [SMALL_STATE(160)] = 3638,
  [SMALL_STATE(161)] = 3654,
  [SMALL_STATE(162)] = 3670,
  [SMALL_STATE(163)] = 3686,
  [SMALL_STATE(164)] = 3702,
  [SMALL_STATE(165)] = 3716,
  [SMALL_STATE(166)] = 3732,
  [SMALL_STATE(167)] = 3748,
  [SMALL_STATE(168)] = 3764,
  [SMALL_STATE(169)] = 3778,
  [SMALL_STATE(170)] = 3791,
  [SMALL_STATE(171)] = 3800,
  [SMALL_STATE(172)] = 3809,
  [SMALL_STATE(173)] = 3822,
  [SMALL_STATE(174)] = 3835,
  [SMALL_STATE(175)] = 3844,
  [SMALL_STATE(176)] = 3857,
  [SMALL_STATE(177)] = 3870,
  [SMALL_STATE(178)] = 3883,
  [SMALL_STATE(179)] = 3896,
  [SMALL_STATE(180)] = 3909,
  [SMALL_STATE(181)] = 3922,
  [SMALL_STATE(182)] = 3935,
  [SMALL_STATE(183)] = 3948,
  [SMALL_STATE(184)] = 3957,
  [SMALL_STATE(185)] = 3970,
  [SMALL_STATE(186)] = 3983,
  [SMALL_STATE(187)] = 3992,
  [SMALL_STATE(188)] = 4003,
  [SMALL_STATE(189)] = 4012,
  [SMALL_STATE(190)] = 4025,
  [SMALL_STATE(191)] = 4038,
  [SMALL_STATE(192)] = 4047,
  [SMALL_STATE(193)] = 4056,
  [SMALL_STATE(194)] = 4069,
  [SMALL_STATE(195)] = 4082,
  [SMALL_STATE(196)] = 4095,
  [SMALL_STATE(197)] = 4105,
  [SMALL_STATE(198)] = 4115,
  [SMALL_STATE(199)] = 4123,
  [SMALL_STATE(200)] = 4131,
  [SMALL_STATE(201)] = 4141,
  [SMALL_STATE(202)] = 4149,
  [SMALL_STATE(203)] = 4159,
  [SMALL_STATE(204)] = 4169,
  [SMALL_STATE(205)] = 4177,
  [SMALL_STATE(206)] = 4185,
  [SMALL_STATE(207)] = 4195,
  [SMALL_STATE(208)] = 4205,
  [SMALL_STATE(209)] = 4215,
  [SMALL_STATE(210)] = 4225,
  [SMALL_STATE(211)] = 4233,
  [SMALL_STATE(212)] = 4241,
  [SMALL_STATE(213)] = 4251,
  [SMALL_STATE(214)] = 4261,
  [SMALL_STATE(215)] = 4271,
  [SMALL_STATE(216)] = 4279,
  [SMALL_STATE(217)] = 4286,
  [SMALL_STATE(218)] = 4293,
  [SMALL_STATE(219)] = 4300,
  [SMALL_STATE(220)] = 4307,
  [SMALL_STATE(221)] = 4314,
  [SMALL_STATE(222)] = 4321,
  [SMALL_STATE(223)] = 4328,
  [SMALL_STATE(224)] = 4335,
  [SMALL_STATE(225)] = 4342,
  [SMALL_STATE(226)] = 4349,
  [SMALL_STATE(227)] = 4356,
  [SMALL_STATE(228)] = 4363,
  [SMALL_STATE(229)] = 4370,
  [SMALL_STATE(230)] = 4377,
  [SMALL_STATE(231)] = 4384,
  [SMALL_STATE(232)] = 4391,
  [SMALL_STATE(233)] = 4398,
  [SMALL_STATE(234)] = 4405,
  [SMALL_STATE(235)] = 4412,
  [SMALL_STATE(236)] = 4419,
  [SMALL_STATE(237)] = 4426,
  [SMALL_STATE(238)] = 4433,
  [SMALL_STATE(239)] = 4440,
  [SMALL_STATE(240)] = 4447,
  [SMALL_STATE(241)] = 4454,
  [SMALL_STATE(242)] = 4461,
  [SMALL_STATE(243)] = 4468,
  [SMALL_STATE(244)] = 4475,
  [SMALL_STATE(245)] = 4482,
  [SMALL_STATE(246)] = 4489,
  [SMALL_STATE(247)] = 4496,
  [SMALL_STATE(248)] = 4503,
  [SMALL_STATE(249)] = 4510,
  [SMALL_STATE(250)] = 4517,
  [SMALL_STATE(251)] = 4524,
  [SMALL_STATE(252)] = 4531,
  [SMALL_STATE(253)] = 4538,
  [SMALL_STATE(254)] = 4545,
  [SMALL_STATE(255)] = 4552,
  [SMALL_STATE(256)] = 4559,
  [SMALL_STATE(257)] = 4566,
  [SMALL_STATE(258)] = 4573,
  [SMALL_STATE(259)] = 4580,
  [SMALL_STATE(260)] = 4587,
  [SMALL_STATE(261)] = 4594,
  [SMALL_STATE(262)] = 4601,
  [SMALL_STATE(263)] = 4608,
  [SMALL_STATE(264)] = 4615,
  [SMALL_STATE(265)] = 4622,
  [SMALL_STATE(266)] = 4629,
  [SMALL_STATE(267)] = 4636,
  [SMALL_STATE(268)] = 4643,
  [SMALL_STATE(269)] = 4650,
  [SMALL_STATE(270)] = 4657,
  [SMALL_STATE(271)] = 4664,
  [SMALL_STATE(272)] = 4671,
  [SMALL_STATE(273)] = 4678,
  [SMALL_STATE(274)] = 4685,
  [SMALL_STATE(275)] = 4692,
  [SMALL_STATE(276)] = 4699,
  [SMALL_STATE(277)] = 4706,
  [SMALL_STATE(278)] = 4713,
  [SMALL_STATE(279)] = 4720,
  [SMALL_STATE(280)] = 4727,
  [SMALL_STATE(281)] = 4734,
  [SMALL_STATE(282)] = 4741,
  [SMALL_STATE(283)] = 4748,
  [SMALL_STATE(284)] = 4755,
  [SMALL_STATE(285)] = 4762,
  [SMALL_STATE(286)] = 4769,
  [SMALL_STATE(287)] = 4776,
  [SMALL_STATE(288)] = 4783,
  [SMALL_STATE(289)] = 4790,
  [SMALL_STATE(290)] = 4797,
  [SMALL_STATE(291)] = 4804,
  [SMALL_STATE(292)] = 4811,
};

static const TSParseActionEntry ts_parse_actions[] = {
  [0] = {.entry = {.count = 0, .reusable = false}},
  [1] = {.entry = {.count = 1, .reusable = false}}, RECOVER(),
  [3] = {.entry = {.count = 1, .reusable = true}}, SHIFT_EXTRA(),
  [5] = {.entry = {.count = 1, .reusable = true}}, SHIFT(196),
  [7] = {.entry = {.count = 1, .reusable = false}}, SHIFT(292),
  [9] = {.entry = {.count = 1, .reusable = true}}, SHIFT(142),
  [11] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 1),
  [13] = {.entry = {.count = 1, .reusable = true}}, SHIFT(274),
  [15] = {.entry = {.count = 1, .reusable = true}}, SHIFT(214),
  [17] = {.entry = {.count = 1, .reusable = true}}, SHIFT(6),
  [19] = {.entry = {.count = 1, .reusable = true}}, SHIFT(163),
  [21] = {.entry = {.count = 1, .reusable = true}}, SHIFT(11),
  [23] = {.entry = {.count = 1, .reusable = true}}, SHIFT(55),
  [25] = {.entry = {.count = 1, .reusable = true}}, SHIFT(193),
  [27] = {.entry = {.count = 1, .reusable = true}}, SHIFT(250),
  [29] = {.entry = {.count = 1, .reusable = true}}, SHIFT(2),
  [31] = {.entry = {.count = 1, .reusable = true}}, SHIFT(8),
  [33] = {.entry = {.count = 1, .reusable = true}}, SHIFT(209),
  [35] = {.entry = {.count = 1, .reusable = true}}, SHIFT(203),
  [37] = {.entry = {.count = 1, .reusable = true}}, SHIFT(291),
  [39] = {.entry = {.count = 1, .reusable = true}}, SHIFT(19),
  [41] = {.entry = {.count = 1, .reusable = true}}, SHIFT(15),
  [43] = {.entry = {.count = 1, .reusable = true}}, SHIFT(44),
  [45] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__text_line, 2),
  [47] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(274),
  [50] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(214),
  [53] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(6),
  [56] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(55),
  [59] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2),
  [61] = {.entry = {.count = 1, .reusable = true}}, SHIFT(206),
  [63] = {.entry = {.count = 1, .reusable = true}}, SHIFT(200),
  [65] = {.entry = {.count = 1, .reusable = true}}, SHIFT(290),
  [67] = {.entry = {.count = 1, .reusable = true}}, SHIFT(20),
  [69] = {.entry = {.count = 1, .reusable = true}}, SHIFT(18),
  [71] = {.entry = {.count = 1, .reusable = true}}, SHIFT(56),
  [73] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(257),
  [76] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(208),
  [79] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(9),
  [82] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(51),
  [85] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 3),
  [87] = {.entry = {.count = 1, .reusable = true}}, SHIFT(7),
  [89] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 2),
  [91] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_title, 1),
  [93] = {.entry = {.count = 1, .reusable = true}}, SHIFT(257),
  [95] = {.entry = {.count = 1, .reusable = true}}, SHIFT(208),
  [97] = {.entry = {.count = 1, .reusable = true}}, SHIFT(9),
  [99] = {.entry = {.count = 1, .reusable = true}}, SHIFT(51),
  [101] = {.entry = {.count = 1, .reusable = true}}, SHIFT(281),
  [103] = {.entry = {.count = 1, .reusable = true}}, SHIFT(24),
  [105] = {.entry = {.count = 1, .reusable = true}}, SHIFT(167),
  [107] = {.entry = {.count = 1, .reusable = true}}, SHIFT(28),
  [109] = {.entry = {.count = 1, .reusable = true}}, SHIFT(279),
  [111] = {.entry = {.count = 1, .reusable = true}}, SHIFT(26),
  [113] = {.entry = {.count = 1, .reusable = true}}, SHIFT(165),
  [115] = {.entry = {.count = 1, .reusable = true}}, SHIFT(32),
  [117] = {.entry = {.count = 1, .reusable = true}}, SHIFT(207),
  [119] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(281),
  [122] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(203),
  [125] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(24),
  [128] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(44),
  [131] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(279),
  [134] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(200),
  [137] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(26),
  [140] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(56),
  [143] = {.entry = {.count = 1, .reusable = true}}, SHIFT(25),
  [145] = {.entry = {.count = 1, .reusable = true}}, SHIFT(29),
  [147] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 2),
  [149] = {.entry = {.count = 1, .reusable = true}}, SHIFT(36),
  [151] = {.entry = {.count = 1, .reusable = true}}, SHIFT(269),
  [153] = {.entry = {.count = 1, .reusable = true}}, SHIFT(202),
  [155] = {.entry = {.count = 1, .reusable = true}}, SHIFT(43),
  [157] = {.entry = {.count = 1, .reusable = true}}, SHIFT(57),
  [159] = {.entry = {.count = 1, .reusable = true}}, SHIFT(54),
  [161] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1),
  [163] = {.entry = {.count = 2, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1), SHIFT(54),
  [166] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_at, 5),
  [168] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_classic, 4),
  [170] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 3),
  [172] = {.entry = {.count = 1, .reusable = true}}, SHIFT(52),
  [174] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_short_inner_environment, 4),
  [176] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_hash, 5),
  [178] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment, 1),
  [180] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT(54),
  [183] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment, 3),
  [185] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(269),
  [188] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(202),
  [191] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(43),
  [194] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(54),
  [197] = {.entry = {.count = 1, .reusable = true}}, SHIFT(33),
  [199] = {.entry = {.count = 1, .reusable = true}}, SHIFT(12),
  [201] = {.entry = {.count = 1, .reusable = true}}, SHIFT(41),
  [203] = {.entry = {.count = 1, .reusable = true}}, SHIFT(10),
  [205] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 2),
  [207] = {.entry = {.count = 1, .reusable = true}}, SHIFT(21),
  [209] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 4),
  [211] = {.entry = {.count = 1, .reusable = true}}, SHIFT(157),
  [213] = {.entry = {.count = 1, .reusable = true}}, SHIFT(4),
  [215] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(60),
  [218] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 1),
  [220] = {.entry = {.count = 1, .reusable = true}}, SHIFT(68),
  [222] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2),
  [224] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(8),
  [227] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(21),
  [230] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 3),
  [232] = {.entry = {.count = 1, .reusable = true}}, SHIFT(168),
  [234] = {.entry = {.count = 1, .reusable = true}}, SHIFT(102),
  [236] = {.entry = {.count = 1, .reusable = true}}, SHIFT(190),
  [238] = {.entry = {.count = 1, .reusable = true}}, SHIFT(135),
  [240] = {.entry = {.count = 1, .reusable = true}}, SHIFT(90),
  [242] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 2),
  [244] = {.entry = {.count = 1, .reusable = true}}, SHIFT(112),
  [246] = {.entry = {.count = 1, .reusable = true}}, SHIFT(175),
  [248] = {.entry = {.count = 1, .reusable = true}}, SHIFT(138),
  [250] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 1),
  [252] = {.entry = {.count = 1, .reusable = true}}, SHIFT(103),
  [254] = {.entry = {.count = 1, .reusable = true}}, SHIFT(169),
  [256] = {.entry = {.count = 1, .reusable = true}}, SHIFT(136),
  [258] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_fragile_outer_environment, 7),
  [260] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_meta_block, 3),
  [262] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 5),
  [264] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_classic_outer_environment, 7),
  [266] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_implicit_outer_environment, 3),
  [268] = {.entry = {.count = 1, .reusable = true}}, SHIFT(111),
  [270] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 3),
  [272] = {.entry = {.count = 1, .reusable = true}}, SHIFT(3),
  [274] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 2),
  [276] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2),
  [278] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(3),
  [281] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 4),
  [283] = {.entry = {.count = 1, .reusable = true}}, SHIFT(115),
  [285] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_zobject, 7),
  [287] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [289] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2), SHIFT_REPEAT(197),
  [292] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2), SHIFT_REPEAT(159),
  [295] = {.entry = {.count = 1, .reusable = true}}, SHIFT(27),
  [297] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2),
  [299] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(168),
  [302] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(115),
  [305] = {.entry = {.count = 1, .reusable = true}}, SHIFT(156),
  [307] = {.entry = {.count = 1, .reusable = true}}, SHIFT(267),
  [309] = {.entry = {.count = 1, .reusable = true}}, SHIFT(166),
  [311] = {.entry = {.count = 1, .reusable = true}}, SHIFT(251),
  [313] = {.entry = {.count = 1, .reusable = true}}, SHIFT(253),
  [315] = {.entry = {.count = 1, .reusable = true}}, SHIFT(271),
  [317] = {.entry = {.count = 1, .reusable = true}}, SHIFT(272),
  [319] = {.entry = {.count = 1, .reusable = true}}, SHIFT(276),
  [321] = {.entry = {.count = 1, .reusable = true}}, SHIFT(216),
  [323] = {.entry = {.count = 1, .reusable = true}}, SHIFT(30),
  [325] = {.entry = {.count = 1, .reusable = true}}, SHIFT(22),
  [327] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(15),
  [330] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(22),
  [333] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_include, 2),
  [335] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(58),
  [338] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_filename, 1),
  [340] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 6),
  [342] = {.entry = {.count = 1, .reusable = true}}, SHIFT(23),
  [344] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(18),
  [347] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(23),
  [350] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(59),
  [353] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 2),
  [355] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(57),
  [358] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__newline_char, 2),
  [360] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2), SHIFT_REPEAT(151),
  [363] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2),
  [365] = {.entry = {.count = 1, .reusable = true}}, SHIFT(210),
  [367] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 2),
  [369] = {.entry = {.count = 1, .reusable = true}}, SHIFT(220),
  [371] = {.entry = {.count = 1, .reusable = true}}, SHIFT(233),
  [373] = {.entry = {.count = 1, .reusable = true}}, SHIFT(239),
  [375] = {.entry = {.count = 1, .reusable = true}}, SHIFT(151),
  [377] = {.entry = {.count = 1, .reusable = true}}, SHIFT(270),
  [379] = {.entry = {.count = 1, .reusable = true}}, SHIFT(173),
  [381] = {.entry = {.count = 1, .reusable = true}}, SHIFT(178),
  [383] = {.entry = {.count = 1, .reusable = true}}, SHIFT(275),
  [385] = {.entry = {.count = 1, .reusable = true}}, SHIFT(278),
  [387] = {.entry = {.count = 1, .reusable = true}}, SHIFT(280),
  [389] = {.entry = {.count = 1, .reusable = true}}, SHIFT(222),
  [391] = {.entry = {.count = 1, .reusable = true}}, SHIFT(223),
  [393] = {.entry = {.count = 1, .reusable = true}}, SHIFT(224),
  [395] = {.entry = {.count = 1, .reusable = true}}, SHIFT(235),
  [397] = {.entry = {.count = 1, .reusable = true}}, SHIFT(236),
  [399] = {.entry = {.count = 1, .reusable = true}}, SHIFT(237),
  [401] = {.entry = {.count = 1, .reusable = true}}, SHIFT(243),
  [403] = {.entry = {.count = 1, .reusable = true}}, SHIFT(244),
  [405] = {.entry = {.count = 1, .reusable = true}}, SHIFT(245),
  [407] = {.entry = {.count = 1, .reusable = true}}, SHIFT(177),
  [409] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 3),
  [411] = {.entry = {.count = 1, .reusable = true}}, SHIFT(179),
  [413] = {.entry = {.count = 1, .reusable = true}}, SHIFT(180),
  [415] = {.entry = {.count = 1, .reusable = true}}, SHIFT(182),
  [417] = {.entry = {.count = 1, .reusable = true}}, SHIFT(149),
  [419] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2),
  [421] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2), SHIFT_REPEAT(13),
  [424] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 1),
  [426] = {.entry = {.count = 1, .reusable = true}}, SHIFT(152),
  [428] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 1),
  [430] = {.entry = {.count = 1, .reusable = true}}, SHIFT(213),
  [432] = {.entry = {.count = 1, .reusable = true}}, SHIFT(85),
  [434] = {.entry = {.count = 1, .reusable = true}}, SHIFT(99),
  [436] = {.entry = {.count = 1, .reusable = true}}, SHIFT(186),
  [438] = {.entry = {.count = 1, .reusable = true}}, SHIFT(230),
  [440] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2),
  [442] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2), SHIFT_REPEAT(226),
  [445] = {.entry = {.count = 1, .reusable = true}}, SHIFT(154),
  [447] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 1),
  [449] = {.entry = {.count = 1, .reusable = true}}, SHIFT(13),
  [451] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2),
  [453] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2), SHIFT_REPEAT(187),
  [456] = {.entry = {.count = 1, .reusable = true}}, SHIFT(164),
  [458] = {.entry = {.count = 1, .reusable = true}}, SHIFT(246),
  [460] = {.entry = {.count = 1, .reusable = true}}, SHIFT(247),
  [462] = {.entry = {.count = 1, .reusable = false}}, SHIFT(255),
  [464] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 2),
  [466] = {.entry = {.count = 1, .reusable = true}}, SHIFT(212),
  [468] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 2),
  [470] = {.entry = {.count = 1, .reusable = true}}, SHIFT(130),
  [472] = {.entry = {.count = 1, .reusable = true}}, SHIFT(176),
  [474] = {.entry = {.count = 1, .reusable = true}}, SHIFT(161),
  [476] = {.entry = {.count = 1, .reusable = true}}, SHIFT(162),
  [478] = {.entry = {.count = 1, .reusable = true}}, SHIFT(158),
  [480] = {.entry = {.count = 1, .reusable = true}}, SHIFT(286),
  [482] = {.entry = {.count = 1, .reusable = false}}, SHIFT(262),
  [484] = {.entry = {.count = 1, .reusable = true}}, SHIFT(288),
  [486] = {.entry = {.count = 1, .reusable = false}}, SHIFT(266),
  [488] = {.entry = {.count = 1, .reusable = true}}, SHIFT(153),
  [490] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 3),
  [492] = {.entry = {.count = 1, .reusable = true}}, SHIFT(199),
  [494] = {.entry = {.count = 1, .reusable = true}}, SHIFT(160),
  [496] = {.entry = {.count = 1, .reusable = true}}, SHIFT(259),
  [498] = {.entry = {.count = 1, .reusable = true}}, SHIFT(100),
  [500] = {.entry = {.count = 1, .reusable = true}}, SHIFT(80),
  [502] = {.entry = {.count = 1, .reusable = true}}, SHIFT(38),
  [504] = {.entry = {.count = 1, .reusable = true}}, SHIFT(37),
  [506] = {.entry = {.count = 1, .reusable = true}}, SHIFT(170),
  [508] = {.entry = {.count = 1, .reusable = true}}, SHIFT(31),
  [510] = {.entry = {.count = 1, .reusable = true}}, SHIFT(34),
  [512] = {.entry = {.count = 1, .reusable = true}}, SHIFT(39),
  [514] = {.entry = {.count = 1, .reusable = true}}, SHIFT(146),
  [516] = {.entry = {.count = 1, .reusable = true}}, SHIFT(141),
  [518] = {.entry = {.count = 1, .reusable = true}}, SHIFT(150),
  [520] = {.entry = {.count = 1, .reusable = true}}, SHIFT(94),
  [522] = {.entry = {.count = 1, .reusable = true}}, SHIFT(84),
  [524] = {.entry = {.count = 1, .reusable = true}}, SHIFT(48),
  [526] = {.entry = {.count = 1, .reusable = true}}, SHIFT(231),
  [528] = {.entry = {.count = 1, .reusable = true}}, SHIFT(70),
  [530] = {.entry = {.count = 1, .reusable = true}}, SHIFT(87),
  [532] = {.entry = {.count = 1, .reusable = true}}, SHIFT(88),
  [534] = {.entry = {.count = 1, .reusable = true}}, SHIFT(72),
  [536] = {.entry = {.count = 1, .reusable = true}}, SHIFT(50),
  [538] = {.entry = {.count = 1, .reusable = true}}, SHIFT(74),
  [540] = {.entry = {.count = 1, .reusable = true}}, SHIFT(95),
  [542] = {.entry = {.count = 1, .reusable = true}}, SHIFT(155),
  [544] = {.entry = {.count = 1, .reusable = true}}, SHIFT(66),
  [546] = {.entry = {.count = 1, .reusable = true}}, SHIFT(75),
  [548] = {.entry = {.count = 1, .reusable = true}}, SHIFT(76),
  [550] = {.entry = {.count = 1, .reusable = true}}, SHIFT(116),
  [552] = {.entry = {.count = 1, .reusable = true}}, SHIFT(117),
  [554] = {.entry = {.count = 1, .reusable = true}}, SHIFT(268),
  [556] = {.entry = {.count = 1, .reusable = true}}, SHIFT(118),
  [558] = {.entry = {.count = 1, .reusable = true}}, SHIFT(249),
  [560] = {.entry = {.count = 1, .reusable = true}}, SHIFT(14),
  [562] = {.entry = {.count = 1, .reusable = true}}, SHIFT(285),
  [564] = {.entry = {.count = 1, .reusable = true}}, SHIFT(260),
  [566] = {.entry = {.count = 1, .reusable = true}}, SHIFT(46),
  [568] = {.entry = {.count = 1, .reusable = true}}, SHIFT(219),
  [570] = {.entry = {.count = 1, .reusable = true}}, SHIFT(42),
  [572] = {.entry = {.count = 1, .reusable = true}}, SHIFT(277),
  [574] = {.entry = {.count = 1, .reusable = true}}, SHIFT(47),
  [576] = {.entry = {.count = 1, .reusable = true}}, SHIFT(228),
  [578] = {.entry = {.count = 1, .reusable = true}}, SHIFT(218),
  [580] = {.entry = {.count = 1, .reusable = true}}, SHIFT(45),
  [582] = {.entry = {.count = 1, .reusable = true}}, SHIFT(232),
  [584] = {.entry = {.count = 1, .reusable = true}}, SHIFT(104),
  [586] = {.entry = {.count = 1, .reusable = true}}, SHIFT(106),
  [588] = {.entry = {.count = 1, .reusable = true}},  ACCEPT_INPUT(),
  [590] = {.entry = {.count = 1, .reusable = true}}, SHIFT(240),
  [592] = {.entry = {.count = 1, .reusable = true}}, SHIFT(5),
  [594] = {.entry = {.count = 1, .reusable = true}}, SHIFT(108),
  [596] = {.entry = {.count = 1, .reusable = true}}, SHIFT(248),
  [598] = {.entry = {.count = 1, .reusable = true}}, SHIFT(17),
  [600] = {.entry = {.count = 1, .reusable = true}}, SHIFT(252),
  [602] = {.entry = {.count = 1, .reusable = true}}, SHIFT(82),
  [604] = {.entry = {.count = 1, .reusable = true}}, SHIFT(255),
  [606] = {.entry = {.count = 1, .reusable = true}}, SHIFT(96),
  [608] = {.entry = {.count = 1, .reusable = true}}, SHIFT(16),
  [610] = {.entry = {.count = 1, .reusable = true}}, SHIFT(254),
  [612] = {.entry = {.count = 1, .reusable = true}}, SHIFT(109),
  [614] = {.entry = {.count = 1, .reusable = true}}, SHIFT(262),
  [616] = {.entry = {.count = 1, .reusable = true}}, SHIFT(110),
  [618] = {.entry = {.count = 1, .reusable = true}}, SHIFT(266),
  [620] = {.entry = {.count = 1, .reusable = true}}, SHIFT(171),
  [622] = {.entry = {.count = 1, .reusable = true}}, SHIFT(93),
  [624] = {.entry = {.count = 1, .reusable = true}}, SHIFT(191),
  [626] = {.entry = {.count = 1, .reusable = true}}, SHIFT(192),
  [628] = {.entry = {.count = 1, .reusable = true}}, SHIFT(120),
  [630] = {.entry = {.count = 1, .reusable = true}}, SHIFT(121),
  [632] = {.entry = {.count = 1, .reusable = true}}, SHIFT(122),
  [634] = {.entry = {.count = 1, .reusable = true}}, SHIFT(123),
  [636] = {.entry = {.count = 1, .reusable = true}}, SHIFT(287),
  [638] = {.entry = {.count = 1, .reusable = true}}, SHIFT(289),
  [640] = {.entry = {.count = 1, .reusable = true}}, SHIFT(261),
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
