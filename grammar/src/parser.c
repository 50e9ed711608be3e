#include <tree_sitter/parser.h>

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

#define LANGUAGE_VERSION 14
#define STATE_COUNT 351
#define LARGE_STATE_COUNT 2
#define SYMBOL_COUNT 79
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
  sym_include = 40,
  sym_filename = 41,
  sym_document_part = 42,
  sym_document_part_title = 43,
  sym_meta_block = 44,
  sym__meta_block_lines = 45,
  sym__meta_block_content = 46,
  sym_document_part_body = 47,
  sym__document_part_content = 48,
  sym_zobject = 49,
  sym__zobject_body = 50,
  sym_block = 51,
  sym_text_block = 52,
  aux_sym__text_line = 53,
  sym_math_environment = 54,
  sym_math_environment_body = 55,
  sym__inner_environment = 56,
  sym_short_inner_environment = 57,
  sym_verbose_inner_environment_body = 58,
  sym_verbose_inner_environment = 59,
  sym_verbose_inner_environment_classic = 60,
  sym_verbose_inner_environment_at = 61,
  sym_verbose_inner_environment_hash = 62,
  sym__verbose_inner_environment_end = 63,
  sym__outer_environment = 64,
  sym__explicit_outer_environment = 65,
  sym_fragile_outer_environment = 66,
  sym_classic_outer_environment = 67,
  sym_implicit_outer_environment = 68,
  sym__newline_char = 69,
  aux_sym_source_file_repeat1 = 70,
  aux_sym_source_file_repeat2 = 71,
  aux_sym__meta_block_lines_repeat1 = 72,
  aux_sym_document_part_body_repeat1 = 73,
  aux_sym__zobject_body_repeat1 = 74,
  aux_sym_block_repeat1 = 75,
  aux_sym_text_block_repeat1 = 76,
  aux_sym_math_environment_body_repeat1 = 77,
  aux_sym__newline_char_repeat1 = 78,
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
  [sym__ex_meta_block] = sym_meta_block,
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
  [sym__ex_meta_block] = {
    .visible = true,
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
  [7] = 5,
  [8] = 6,
  [9] = 9,
  [10] = 10,
  [11] = 4,
  [12] = 12,
  [13] = 13,
  [14] = 14,
  [15] = 2,
  [16] = 16,
  [17] = 17,
  [18] = 17,
  [19] = 17,
  [20] = 12,
  [21] = 12,
  [22] = 2,
  [23] = 2,
  [24] = 4,
  [25] = 3,
  [26] = 10,
  [27] = 4,
  [28] = 3,
  [29] = 4,
  [30] = 3,
  [31] = 16,
  [32] = 32,
  [33] = 14,
  [34] = 32,
  [35] = 32,
  [36] = 32,
  [37] = 4,
  [38] = 38,
  [39] = 14,
  [40] = 16,
  [41] = 41,
  [42] = 42,
  [43] = 16,
  [44] = 14,
  [45] = 45,
  [46] = 46,
  [47] = 47,
  [48] = 48,
  [49] = 49,
  [50] = 50,
  [51] = 38,
  [52] = 49,
  [53] = 4,
  [54] = 42,
  [55] = 48,
  [56] = 45,
  [57] = 47,
  [58] = 46,
  [59] = 3,
  [60] = 50,
  [61] = 61,
  [62] = 61,
  [63] = 63,
  [64] = 61,
  [65] = 61,
  [66] = 63,
  [67] = 61,
  [68] = 61,
  [69] = 61,
  [70] = 70,
  [71] = 71,
  [72] = 38,
  [73] = 70,
  [74] = 70,
  [75] = 70,
  [76] = 70,
  [77] = 48,
  [78] = 38,
  [79] = 49,
  [80] = 50,
  [81] = 81,
  [82] = 45,
  [83] = 38,
  [84] = 84,
  [85] = 42,
  [86] = 86,
  [87] = 87,
  [88] = 46,
  [89] = 47,
  [90] = 45,
  [91] = 91,
  [92] = 42,
  [93] = 47,
  [94] = 45,
  [95] = 46,
  [96] = 47,
  [97] = 46,
  [98] = 50,
  [99] = 49,
  [100] = 48,
  [101] = 50,
  [102] = 102,
  [103] = 42,
  [104] = 48,
  [105] = 38,
  [106] = 49,
  [107] = 107,
  [108] = 47,
  [109] = 42,
  [110] = 46,
  [111] = 45,
  [112] = 50,
  [113] = 49,
  [114] = 48,
  [115] = 115,
  [116] = 116,
  [117] = 117,
  [118] = 118,
  [119] = 119,
  [120] = 120,
  [121] = 71,
  [122] = 122,
  [123] = 123,
  [124] = 124,
  [125] = 125,
  [126] = 126,
  [127] = 127,
  [128] = 128,
  [129] = 117,
  [130] = 118,
  [131] = 71,
  [132] = 81,
  [133] = 133,
  [134] = 134,
  [135] = 135,
  [136] = 38,
  [137] = 137,
  [138] = 138,
  [139] = 139,
  [140] = 84,
  [141] = 137,
  [142] = 133,
  [143] = 137,
  [144] = 133,
  [145] = 145,
  [146] = 48,
  [147] = 81,
  [148] = 148,
  [149] = 149,
  [150] = 150,
  [151] = 151,
  [152] = 42,
  [153] = 107,
  [154] = 45,
  [155] = 91,
  [156] = 156,
  [157] = 71,
  [158] = 50,
  [159] = 46,
  [160] = 47,
  [161] = 102,
  [162] = 49,
  [163] = 163,
  [164] = 102,
  [165] = 107,
  [166] = 81,
  [167] = 167,
  [168] = 91,
  [169] = 169,
  [170] = 170,
  [171] = 171,
  [172] = 172,
  [173] = 126,
  [174] = 107,
  [175] = 102,
  [176] = 91,
  [177] = 177,
  [178] = 178,
  [179] = 179,
  [180] = 180,
  [181] = 181,
  [182] = 177,
  [183] = 117,
  [184] = 118,
  [185] = 179,
  [186] = 120,
  [187] = 187,
  [188] = 188,
  [189] = 138,
  [190] = 190,
  [191] = 135,
  [192] = 124,
  [193] = 177,
  [194] = 116,
  [195] = 177,
  [196] = 177,
  [197] = 177,
  [198] = 128,
  [199] = 178,
  [200] = 81,
  [201] = 139,
  [202] = 123,
  [203] = 178,
  [204] = 178,
  [205] = 178,
  [206] = 125,
  [207] = 177,
  [208] = 208,
  [209] = 209,
  [210] = 210,
  [211] = 123,
  [212] = 209,
  [213] = 213,
  [214] = 214,
  [215] = 209,
  [216] = 216,
  [217] = 125,
  [218] = 218,
  [219] = 219,
  [220] = 220,
  [221] = 117,
  [222] = 209,
  [223] = 118,
  [224] = 120,
  [225] = 225,
  [226] = 209,
  [227] = 227,
  [228] = 216,
  [229] = 124,
  [230] = 116,
  [231] = 128,
  [232] = 232,
  [233] = 233,
  [234] = 234,
  [235] = 235,
  [236] = 236,
  [237] = 237,
  [238] = 234,
  [239] = 239,
  [240] = 240,
  [241] = 241,
  [242] = 236,
  [243] = 234,
  [244] = 236,
  [245] = 234,
  [246] = 246,
  [247] = 236,
  [248] = 234,
  [249] = 236,
  [250] = 234,
  [251] = 236,
  [252] = 234,
  [253] = 241,
  [254] = 241,
  [255] = 236,
  [256] = 241,
  [257] = 257,
  [258] = 258,
  [259] = 259,
  [260] = 260,
  [261] = 261,
  [262] = 262,
  [263] = 263,
  [264] = 264,
  [265] = 265,
  [266] = 266,
  [267] = 267,
  [268] = 268,
  [269] = 269,
  [270] = 260,
  [271] = 261,
  [272] = 262,
  [273] = 263,
  [274] = 265,
  [275] = 268,
  [276] = 268,
  [277] = 261,
  [278] = 262,
  [279] = 263,
  [280] = 265,
  [281] = 281,
  [282] = 268,
  [283] = 261,
  [284] = 262,
  [285] = 263,
  [286] = 286,
  [287] = 287,
  [288] = 288,
  [289] = 260,
  [290] = 290,
  [291] = 291,
  [292] = 292,
  [293] = 265,
  [294] = 286,
  [295] = 261,
  [296] = 259,
  [297] = 187,
  [298] = 265,
  [299] = 265,
  [300] = 290,
  [301] = 301,
  [302] = 262,
  [303] = 118,
  [304] = 258,
  [305] = 258,
  [306] = 306,
  [307] = 290,
  [308] = 308,
  [309] = 260,
  [310] = 261,
  [311] = 290,
  [312] = 268,
  [313] = 262,
  [314] = 263,
  [315] = 290,
  [316] = 287,
  [317] = 317,
  [318] = 290,
  [319] = 301,
  [320] = 320,
  [321] = 264,
  [322] = 260,
  [323] = 292,
  [324] = 306,
  [325] = 317,
  [326] = 263,
  [327] = 264,
  [328] = 259,
  [329] = 306,
  [330] = 317,
  [331] = 265,
  [332] = 264,
  [333] = 117,
  [334] = 292,
  [335] = 264,
  [336] = 261,
  [337] = 264,
  [338] = 262,
  [339] = 264,
  [340] = 268,
  [341] = 290,
  [342] = 263,
  [343] = 287,
  [344] = 291,
  [345] = 266,
  [346] = 291,
  [347] = 266,
  [348] = 281,
  [349] = 281,
  [350] = 268,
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
  [3] = {.lex_state = 18, .external_lex_state = 3},
  [4] = {.lex_state = 18, .external_lex_state = 3},
  [5] = {.lex_state = 18, .external_lex_state = 4},
  [6] = {.lex_state = 18, .external_lex_state = 4},
  [7] = {.lex_state = 18, .external_lex_state = 4},
  [8] = {.lex_state = 18, .external_lex_state = 4},
  [9] = {.lex_state = 18, .external_lex_state = 4},
  [10] = {.lex_state = 18, .external_lex_state = 5},
  [11] = {.lex_state = 18, .external_lex_state = 5},
  [12] = {.lex_state = 18, .external_lex_state = 4},
  [13] = {.lex_state = 18, .external_lex_state = 4},
  [14] = {.lex_state = 18, .external_lex_state = 6},
  [15] = {.lex_state = 18, .external_lex_state = 3},
  [16] = {.lex_state = 18, .external_lex_state = 6},
  [17] = {.lex_state = 18, .external_lex_state = 4},
  [18] = {.lex_state = 18, .external_lex_state = 4},
  [19] = {.lex_state = 18, .external_lex_state = 4},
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
  [31] = {.lex_state = 18, .external_lex_state = 6},
  [32] = {.lex_state = 18, .external_lex_state = 9},
  [33] = {.lex_state = 18, .external_lex_state = 6},
  [34] = {.lex_state = 18, .external_lex_state = 9},
  [35] = {.lex_state = 18, .external_lex_state = 9},
  [36] = {.lex_state = 18, .external_lex_state = 9},
  [37] = {.lex_state = 18, .external_lex_state = 8},
  [38] = {.lex_state = 18, .external_lex_state = 10},
  [39] = {.lex_state = 18, .external_lex_state = 11},
  [40] = {.lex_state = 18, .external_lex_state = 11},
  [41] = {.lex_state = 18, .external_lex_state = 12},
  [42] = {.lex_state = 18, .external_lex_state = 3},
  [43] = {.lex_state = 18, .external_lex_state = 13},
  [44] = {.lex_state = 18, .external_lex_state = 13},
  [45] = {.lex_state = 18, .external_lex_state = 3},
  [46] = {.lex_state = 18, .external_lex_state = 3},
  [47] = {.lex_state = 18, .external_lex_state = 3},
  [48] = {.lex_state = 18, .external_lex_state = 3},
  [49] = {.lex_state = 18, .external_lex_state = 3},
  [50] = {.lex_state = 18, .external_lex_state = 3},
  [51] = {.lex_state = 18, .external_lex_state = 14},
  [52] = {.lex_state = 18, .external_lex_state = 5},
  [53] = {.lex_state = 18, .external_lex_state = 12},
  [54] = {.lex_state = 18, .external_lex_state = 5},
  [55] = {.lex_state = 18, .external_lex_state = 5},
  [56] = {.lex_state = 18, .external_lex_state = 5},
  [57] = {.lex_state = 18, .external_lex_state = 5},
  [58] = {.lex_state = 18, .external_lex_state = 5},
  [59] = {.lex_state = 18, .external_lex_state = 12},
  [60] = {.lex_state = 18, .external_lex_state = 5},
  [61] = {.lex_state = 18, .external_lex_state = 9},
  [62] = {.lex_state = 18, .external_lex_state = 9},
  [63] = {.lex_state = 18, .external_lex_state = 9},
  [64] = {.lex_state = 18, .external_lex_state = 9},
  [65] = {.lex_state = 18, .external_lex_state = 9},
  [66] = {.lex_state = 18, .external_lex_state = 9},
  [67] = {.lex_state = 18, .external_lex_state = 9},
  [68] = {.lex_state = 18, .external_lex_state = 9},
  [69] = {.lex_state = 18, .external_lex_state = 9},
  [70] = {.lex_state = 18, .external_lex_state = 9},
  [71] = {.lex_state = 0, .external_lex_state = 15},
  [72] = {.lex_state = 18, .external_lex_state = 10},
  [73] = {.lex_state = 18, .external_lex_state = 9},
  [74] = {.lex_state = 18, .external_lex_state = 9},
  [75] = {.lex_state = 18, .external_lex_state = 9},
  [76] = {.lex_state = 18, .external_lex_state = 9},
  [77] = {.lex_state = 18, .external_lex_state = 3},
  [78] = {.lex_state = 18, .external_lex_state = 16},
  [79] = {.lex_state = 18, .external_lex_state = 3},
  [80] = {.lex_state = 18, .external_lex_state = 3},
  [81] = {.lex_state = 0, .external_lex_state = 15},
  [82] = {.lex_state = 18, .external_lex_state = 3},
  [83] = {.lex_state = 18, .external_lex_state = 14},
  [84] = {.lex_state = 0, .external_lex_state = 17},
  [85] = {.lex_state = 18, .external_lex_state = 3},
  [86] = {.lex_state = 0, .external_lex_state = 18},
  [87] = {.lex_state = 0, .external_lex_state = 18},
  [88] = {.lex_state = 18, .external_lex_state = 3},
  [89] = {.lex_state = 18, .external_lex_state = 3},
  [90] = {.lex_state = 18, .external_lex_state = 5},
  [91] = {.lex_state = 0, .external_lex_state = 19},
  [92] = {.lex_state = 18, .external_lex_state = 7},
  [93] = {.lex_state = 18, .external_lex_state = 5},
  [94] = {.lex_state = 18, .external_lex_state = 7},
  [95] = {.lex_state = 18, .external_lex_state = 7},
  [96] = {.lex_state = 18, .external_lex_state = 7},
  [97] = {.lex_state = 18, .external_lex_state = 5},
  [98] = {.lex_state = 18, .external_lex_state = 7},
  [99] = {.lex_state = 18, .external_lex_state = 7},
  [100] = {.lex_state = 18, .external_lex_state = 7},
  [101] = {.lex_state = 18, .external_lex_state = 5},
  [102] = {.lex_state = 0, .external_lex_state = 19},
  [103] = {.lex_state = 18, .external_lex_state = 5},
  [104] = {.lex_state = 18, .external_lex_state = 5},
  [105] = {.lex_state = 18, .external_lex_state = 20},
  [106] = {.lex_state = 18, .external_lex_state = 5},
  [107] = {.lex_state = 0, .external_lex_state = 19},
  [108] = {.lex_state = 18, .external_lex_state = 8},
  [109] = {.lex_state = 18, .external_lex_state = 8},
  [110] = {.lex_state = 18, .external_lex_state = 8},
  [111] = {.lex_state = 18, .external_lex_state = 8},
  [112] = {.lex_state = 18, .external_lex_state = 8},
  [113] = {.lex_state = 18, .external_lex_state = 8},
  [114] = {.lex_state = 18, .external_lex_state = 8},
  [115] = {.lex_state = 0, .external_lex_state = 18},
  [116] = {.lex_state = 0, .external_lex_state = 19},
  [117] = {.lex_state = 0, .external_lex_state = 19},
  [118] = {.lex_state = 0, .external_lex_state = 19},
  [119] = {.lex_state = 0, .external_lex_state = 21},
  [120] = {.lex_state = 0, .external_lex_state = 19},
  [121] = {.lex_state = 0, .external_lex_state = 15},
  [122] = {.lex_state = 0, .external_lex_state = 21},
  [123] = {.lex_state = 0, .external_lex_state = 19},
  [124] = {.lex_state = 0, .external_lex_state = 19},
  [125] = {.lex_state = 0, .external_lex_state = 19},
  [126] = {.lex_state = 0, .external_lex_state = 22},
  [127] = {.lex_state = 0, .external_lex_state = 21},
  [128] = {.lex_state = 0, .external_lex_state = 19},
  [129] = {.lex_state = 0, .external_lex_state = 22},
  [130] = {.lex_state = 0, .external_lex_state = 22},
  [131] = {.lex_state = 0, .external_lex_state = 23},
  [132] = {.lex_state = 0, .external_lex_state = 15},
  [133] = {.lex_state = 0, .external_lex_state = 24},
  [134] = {.lex_state = 0, .external_lex_state = 24},
  [135] = {.lex_state = 0, .external_lex_state = 25},
  [136] = {.lex_state = 18, .external_lex_state = 26},
  [137] = {.lex_state = 0, .external_lex_state = 24},
  [138] = {.lex_state = 0, .external_lex_state = 25},
  [139] = {.lex_state = 0, .external_lex_state = 25},
  [140] = {.lex_state = 0, .external_lex_state = 17},
  [141] = {.lex_state = 0, .external_lex_state = 24},
  [142] = {.lex_state = 0, .external_lex_state = 24},
  [143] = {.lex_state = 0, .external_lex_state = 24},
  [144] = {.lex_state = 0, .external_lex_state = 24},
  [145] = {.lex_state = 0, .external_lex_state = 18},
  [146] = {.lex_state = 18, .external_lex_state = 12},
  [147] = {.lex_state = 0, .external_lex_state = 23},
  [148] = {.lex_state = 0, .external_lex_state = 18},
  [149] = {.lex_state = 0, .external_lex_state = 25},
  [150] = {.lex_state = 0, .external_lex_state = 18},
  [151] = {.lex_state = 0, .external_lex_state = 25},
  [152] = {.lex_state = 18, .external_lex_state = 12},
  [153] = {.lex_state = 0, .external_lex_state = 19},
  [154] = {.lex_state = 18, .external_lex_state = 12},
  [155] = {.lex_state = 0, .external_lex_state = 19},
  [156] = {.lex_state = 0, .external_lex_state = 18},
  [157] = {.lex_state = 0, .external_lex_state = 27},
  [158] = {.lex_state = 18, .external_lex_state = 12},
  [159] = {.lex_state = 18, .external_lex_state = 12},
  [160] = {.lex_state = 18, .external_lex_state = 12},
  [161] = {.lex_state = 0, .external_lex_state = 19},
  [162] = {.lex_state = 18, .external_lex_state = 12},
  [163] = {.lex_state = 0, .external_lex_state = 21},
  [164] = {.lex_state = 0, .external_lex_state = 28},
  [165] = {.lex_state = 0, .external_lex_state = 28},
  [166] = {.lex_state = 0, .external_lex_state = 27},
  [167] = {.lex_state = 0, .external_lex_state = 21},
  [168] = {.lex_state = 0, .external_lex_state = 28},
  [169] = {.lex_state = 0, .external_lex_state = 18},
  [170] = {.lex_state = 0, .external_lex_state = 21},
  [171] = {.lex_state = 0, .external_lex_state = 21},
  [172] = {.lex_state = 0, .external_lex_state = 18},
  [173] = {.lex_state = 0, .external_lex_state = 22},
  [174] = {.lex_state = 0, .external_lex_state = 29},
  [175] = {.lex_state = 0, .external_lex_state = 29},
  [176] = {.lex_state = 0, .external_lex_state = 29},
  [177] = {.lex_state = 18, .external_lex_state = 18},
  [178] = {.lex_state = 17, .external_lex_state = 30},
  [179] = {.lex_state = 0, .external_lex_state = 18},
  [180] = {.lex_state = 17, .external_lex_state = 31},
  [181] = {.lex_state = 0, .external_lex_state = 32},
  [182] = {.lex_state = 18, .external_lex_state = 18},
  [183] = {.lex_state = 0, .external_lex_state = 28},
  [184] = {.lex_state = 0, .external_lex_state = 28},
  [185] = {.lex_state = 0, .external_lex_state = 18},
  [186] = {.lex_state = 0, .external_lex_state = 28},
  [187] = {.lex_state = 0, .external_lex_state = 18},
  [188] = {.lex_state = 17, .external_lex_state = 31},
  [189] = {.lex_state = 0, .external_lex_state = 25},
  [190] = {.lex_state = 0, .external_lex_state = 18},
  [191] = {.lex_state = 0, .external_lex_state = 25},
  [192] = {.lex_state = 0, .external_lex_state = 28},
  [193] = {.lex_state = 18, .external_lex_state = 18},
  [194] = {.lex_state = 0, .external_lex_state = 28},
  [195] = {.lex_state = 18, .external_lex_state = 18},
  [196] = {.lex_state = 18, .external_lex_state = 18},
  [197] = {.lex_state = 18, .external_lex_state = 18},
  [198] = {.lex_state = 0, .external_lex_state = 28},
  [199] = {.lex_state = 17, .external_lex_state = 30},
  [200] = {.lex_state = 0, .external_lex_state = 32},
  [201] = {.lex_state = 0, .external_lex_state = 25},
  [202] = {.lex_state = 0, .external_lex_state = 28},
  [203] = {.lex_state = 17, .external_lex_state = 30},
  [204] = {.lex_state = 17, .external_lex_state = 30},
  [205] = {.lex_state = 17, .external_lex_state = 30},
  [206] = {.lex_state = 0, .external_lex_state = 28},
  [207] = {.lex_state = 18, .external_lex_state = 18},
  [208] = {.lex_state = 0, .external_lex_state = 33},
  [209] = {.lex_state = 0, .external_lex_state = 33},
  [210] = {.lex_state = 0, .external_lex_state = 34},
  [211] = {.lex_state = 0, .external_lex_state = 29},
  [212] = {.lex_state = 0, .external_lex_state = 33},
  [213] = {.lex_state = 0, .external_lex_state = 35},
  [214] = {.lex_state = 0, .external_lex_state = 34},
  [215] = {.lex_state = 0, .external_lex_state = 33},
  [216] = {.lex_state = 18, .external_lex_state = 18},
  [217] = {.lex_state = 0, .external_lex_state = 29},
  [218] = {.lex_state = 0, .external_lex_state = 34},
  [219] = {.lex_state = 0, .external_lex_state = 33},
  [220] = {.lex_state = 0, .external_lex_state = 33},
  [221] = {.lex_state = 0, .external_lex_state = 29},
  [222] = {.lex_state = 0, .external_lex_state = 33},
  [223] = {.lex_state = 0, .external_lex_state = 29},
  [224] = {.lex_state = 0, .external_lex_state = 29},
  [225] = {.lex_state = 0, .external_lex_state = 35},
  [226] = {.lex_state = 0, .external_lex_state = 33},
  [227] = {.lex_state = 17, .external_lex_state = 30},
  [228] = {.lex_state = 18, .external_lex_state = 18},
  [229] = {.lex_state = 0, .external_lex_state = 29},
  [230] = {.lex_state = 0, .external_lex_state = 29},
  [231] = {.lex_state = 0, .external_lex_state = 29},
  [232] = {.lex_state = 0, .external_lex_state = 35},
  [233] = {.lex_state = 17, .external_lex_state = 18},
  [234] = {.lex_state = 0, .external_lex_state = 36},
  [235] = {.lex_state = 0, .external_lex_state = 21},
  [236] = {.lex_state = 3, .external_lex_state = 18},
  [237] = {.lex_state = 0, .external_lex_state = 34},
  [238] = {.lex_state = 0, .external_lex_state = 36},
  [239] = {.lex_state = 3, .external_lex_state = 18},
  [240] = {.lex_state = 0, .external_lex_state = 33},
  [241] = {.lex_state = 18, .external_lex_state = 18},
  [242] = {.lex_state = 3, .external_lex_state = 18},
  [243] = {.lex_state = 0, .external_lex_state = 36},
  [244] = {.lex_state = 3, .external_lex_state = 18},
  [245] = {.lex_state = 0, .external_lex_state = 36},
  [246] = {.lex_state = 3, .external_lex_state = 18},
  [247] = {.lex_state = 3, .external_lex_state = 18},
  [248] = {.lex_state = 0, .external_lex_state = 36},
  [249] = {.lex_state = 3, .external_lex_state = 18},
  [250] = {.lex_state = 0, .external_lex_state = 36},
  [251] = {.lex_state = 3, .external_lex_state = 18},
  [252] = {.lex_state = 0, .external_lex_state = 36},
  [253] = {.lex_state = 18, .external_lex_state = 18},
  [254] = {.lex_state = 18, .external_lex_state = 18},
  [255] = {.lex_state = 3, .external_lex_state = 18},
  [256] = {.lex_state = 18, .external_lex_state = 18},
  [257] = {.lex_state = 0, .external_lex_state = 35},
  [258] = {.lex_state = 0, .external_lex_state = 37},
  [259] = {.lex_state = 0, .external_lex_state = 38},
  [260] = {.lex_state = 0, .external_lex_state = 38},
  [261] = {.lex_state = 14, .external_lex_state = 18},
  [262] = {.lex_state = 12, .external_lex_state = 18},
  [263] = {.lex_state = 13, .external_lex_state = 18},
  [264] = {.lex_state = 15, .external_lex_state = 18},
  [265] = {.lex_state = 0, .external_lex_state = 18},
  [266] = {.lex_state = 0, .external_lex_state = 18},
  [267] = {.lex_state = 0, .external_lex_state = 18},
  [268] = {.lex_state = 16, .external_lex_state = 18},
  [269] = {.lex_state = 3, .external_lex_state = 18},
  [270] = {.lex_state = 0, .external_lex_state = 38},
  [271] = {.lex_state = 14, .external_lex_state = 18},
  [272] = {.lex_state = 12, .external_lex_state = 18},
  [273] = {.lex_state = 13, .external_lex_state = 18},
  [274] = {.lex_state = 0, .external_lex_state = 18},
  [275] = {.lex_state = 16, .external_lex_state = 18},
  [276] = {.lex_state = 16, .external_lex_state = 18},
  [277] = {.lex_state = 14, .external_lex_state = 18},
  [278] = {.lex_state = 12, .external_lex_state = 18},
  [279] = {.lex_state = 13, .external_lex_state = 18},
  [280] = {.lex_state = 0, .external_lex_state = 18},
  [281] = {.lex_state = 18, .external_lex_state = 18},
  [282] = {.lex_state = 16, .external_lex_state = 18},
  [283] = {.lex_state = 14, .external_lex_state = 18},
  [284] = {.lex_state = 12, .external_lex_state = 18},
  [285] = {.lex_state = 13, .external_lex_state = 18},
  [286] = {.lex_state = 0, .external_lex_state = 18},
  [287] = {.lex_state = 0, .external_lex_state = 38},
  [288] = {.lex_state = 0, .external_lex_state = 18},
  [289] = {.lex_state = 0, .external_lex_state = 38},
  [290] = {.lex_state = 0, .external_lex_state = 18},
  [291] = {.lex_state = 0, .external_lex_state = 18},
  [292] = {.lex_state = 0, .external_lex_state = 38},
  [293] = {.lex_state = 0, .external_lex_state = 18},
  [294] = {.lex_state = 0, .external_lex_state = 18},
  [295] = {.lex_state = 14, .external_lex_state = 18},
  [296] = {.lex_state = 0, .external_lex_state = 38},
  [297] = {.lex_state = 0, .external_lex_state = 39},
  [298] = {.lex_state = 0, .external_lex_state = 18},
  [299] = {.lex_state = 0, .external_lex_state = 18},
  [300] = {.lex_state = 0, .external_lex_state = 18},
  [301] = {.lex_state = 14, .external_lex_state = 18},
  [302] = {.lex_state = 12, .external_lex_state = 18},
  [303] = {.lex_state = 0, .external_lex_state = 39},
  [304] = {.lex_state = 0, .external_lex_state = 37},
  [305] = {.lex_state = 0, .external_lex_state = 37},
  [306] = {.lex_state = 0, .external_lex_state = 39},
  [307] = {.lex_state = 0, .external_lex_state = 18},
  [308] = {.lex_state = 0, .external_lex_state = 38},
  [309] = {.lex_state = 0, .external_lex_state = 38},
  [310] = {.lex_state = 14, .external_lex_state = 18},
  [311] = {.lex_state = 0, .external_lex_state = 18},
  [312] = {.lex_state = 16, .external_lex_state = 18},
  [313] = {.lex_state = 12, .external_lex_state = 18},
  [314] = {.lex_state = 13, .external_lex_state = 18},
  [315] = {.lex_state = 0, .external_lex_state = 18},
  [316] = {.lex_state = 0, .external_lex_state = 38},
  [317] = {.lex_state = 0, .external_lex_state = 39},
  [318] = {.lex_state = 0, .external_lex_state = 18},
  [319] = {.lex_state = 14, .external_lex_state = 18},
  [320] = {.lex_state = 0, .external_lex_state = 39},
  [321] = {.lex_state = 15, .external_lex_state = 18},
  [322] = {.lex_state = 0, .external_lex_state = 38},
  [323] = {.lex_state = 0, .external_lex_state = 38},
  [324] = {.lex_state = 0, .external_lex_state = 39},
  [325] = {.lex_state = 0, .external_lex_state = 39},
  [326] = {.lex_state = 13, .external_lex_state = 18},
  [327] = {.lex_state = 15, .external_lex_state = 18},
  [328] = {.lex_state = 0, .external_lex_state = 38},
  [329] = {.lex_state = 0, .external_lex_state = 39},
  [330] = {.lex_state = 0, .external_lex_state = 39},
  [331] = {.lex_state = 0, .external_lex_state = 18},
  [332] = {.lex_state = 15, .external_lex_state = 18},
  [333] = {.lex_state = 0, .external_lex_state = 39},
  [334] = {.lex_state = 0, .external_lex_state = 38},
  [335] = {.lex_state = 15, .external_lex_state = 18},
  [336] = {.lex_state = 14, .external_lex_state = 18},
  [337] = {.lex_state = 15, .external_lex_state = 18},
  [338] = {.lex_state = 12, .external_lex_state = 18},
  [339] = {.lex_state = 15, .external_lex_state = 18},
  [340] = {.lex_state = 16, .external_lex_state = 18},
  [341] = {.lex_state = 0, .external_lex_state = 18},
  [342] = {.lex_state = 13, .external_lex_state = 18},
  [343] = {.lex_state = 0, .external_lex_state = 38},
  [344] = {.lex_state = 0, .external_lex_state = 18},
  [345] = {.lex_state = 0, .external_lex_state = 18},
  [346] = {.lex_state = 0, .external_lex_state = 18},
  [347] = {.lex_state = 0, .external_lex_state = 18},
  [348] = {.lex_state = 18, .external_lex_state = 18},
  [349] = {.lex_state = 18, .external_lex_state = 18},
  [350] = {.lex_state = 16, .external_lex_state = 18},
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

static const bool ts_external_scanner_states[40][EXTERNAL_TOKEN_COUNT] = {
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
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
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
  [15] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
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
    [ts_external_token__ex_meta_block] = true,
  },
  [17] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [18] = {
    [ts_external_token__comment] = true,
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
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [22] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [23] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_empty_line] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [24] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_indent] = true,
    [ts_external_token__ex_meta_block] = true,
  },
  [25] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_multi_empty_line] = true,
    [ts_external_token__ex_part_empty_line] = true,
    [ts_external_token__ex_part_multi_empty_line] = true,
  },
  [26] = {
    [ts_external_token_text] = true,
    [ts_external_token__comment] = true,
    [ts_external_token_verbose_inner_environment_meta] = true,
    [ts_external_token__ex_newline] = true,
    [ts_external_token__ex_opening_quote] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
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
    [ts_external_token__ex_dedent] = true,
    [ts_external_token__ex_multi_empty_line] = true,
  },
  [35] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_newline] = true,
  },
  [36] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_closing_quote] = true,
    [ts_external_token__ex_quote] = true,
  },
  [37] = {
    [ts_external_token_fragile_outer_environment_body] = true,
    [ts_external_token__comment] = true,
  },
  [38] = {
    [ts_external_token__comment] = true,
    [ts_external_token__ex_dedent] = true,
  },
  [39] = {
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
    [sym_source_file] = STATE(267),
    [sym_include] = STATE(119),
    [sym_document_part] = STATE(119),
    [aux_sym_source_file_repeat1] = STATE(87),
    [anon_sym_DOTinclude] = ACTIONS(5),
    [anon_sym_DOT] = ACTIONS(7),
    [sym__comment] = ACTIONS(3),
    [sym__ex_empty_line] = ACTIONS(9),
    [sym__ex_multi_empty_line] = ACTIONS(9),
  },
};

static const uint16_t ts_small_parse_table[] = {
  [0] = 13,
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
    ACTIONS(25), 1,
      sym__ex_meta_block,
    STATE(71), 1,
      aux_sym_text_block_repeat1,
    STATE(120), 1,
      sym_meta_block,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(4), 5,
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
  [54] = 8,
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
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(4), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(27), 11,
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
  [96] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(31), 1,
      anon_sym_DOT,
    ACTIONS(34), 1,
      anon_sym_DOLLAR,
    ACTIONS(37), 1,
      sym_text,
    ACTIONS(40), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(4), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(29), 11,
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
  [138] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(43), 1,
      anon_sym_DOT,
    ACTIONS(45), 1,
      anon_sym_BANG,
    ACTIONS(47), 1,
      sym_text,
    ACTIONS(49), 1,
      sym__ex_indent,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(139), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(102), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [186] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(43), 1,
      anon_sym_DOT,
    ACTIONS(45), 1,
      anon_sym_BANG,
    ACTIONS(47), 1,
      sym_text,
    ACTIONS(49), 1,
      sym__ex_indent,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(149), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(2), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(102), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [234] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(45), 1,
      anon_sym_BANG,
    ACTIONS(49), 1,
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
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(201), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(15), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(161), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [282] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(45), 1,
      anon_sym_BANG,
    ACTIONS(49), 1,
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
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(149), 3,
      sym__document_part_content,
      sym_zobject,
      sym_block,
    STATE(15), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(161), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [330] = 12,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(59), 1,
      anon_sym_DOT,
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(63), 1,
      anon_sym_BANG,
    ACTIONS(65), 1,
      sym_text,
    ACTIONS(67), 1,
      sym__ex_indent,
    STATE(210), 1,
      sym_block,
    STATE(308), 1,
      sym__zobject_body,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(164), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [379] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(73), 1,
      anon_sym_DOT,
    ACTIONS(75), 1,
      anon_sym_DOLLAR,
    ACTIONS(77), 1,
      sym_text,
    ACTIONS(79), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(54), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(11), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(71), 10,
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
  [420] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(81), 1,
      anon_sym_DOT,
    ACTIONS(84), 1,
      anon_sym_DOLLAR,
    ACTIONS(87), 1,
      sym_text,
    ACTIONS(90), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(54), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(11), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(29), 10,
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
  [461] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(101), 1,
      sym__ex_indent,
    STATE(323), 1,
      sym_block,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(175), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [507] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(59), 1,
      anon_sym_DOT,
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(63), 1,
      anon_sym_BANG,
    ACTIONS(65), 1,
      sym_text,
    ACTIONS(67), 1,
      sym__ex_indent,
    STATE(237), 1,
      sym_block,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(22), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(164), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [553] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(107), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(3), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(105), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [593] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(19), 1,
      sym__ex_indent,
    ACTIONS(25), 1,
      sym__ex_meta_block,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(111), 1,
      sym_text,
    ACTIONS(113), 1,
      sym__ex_newline,
    STATE(120), 1,
      sym_meta_block,
    STATE(121), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(11), 4,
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
  [643] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(107), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(3), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(115), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [683] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(101), 1,
      sym__ex_indent,
    STATE(316), 1,
      sym_block,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(175), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [729] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(101), 1,
      sym__ex_indent,
    STATE(343), 1,
      sym_block,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(175), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [775] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(101), 1,
      sym__ex_indent,
    STATE(287), 1,
      sym_block,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(175), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [821] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(101), 1,
      sym__ex_indent,
    STATE(334), 1,
      sym_block,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(175), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [867] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(101), 1,
      sym__ex_indent,
    STATE(292), 1,
      sym_block,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(23), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    STATE(175), 6,
      sym_text_block,
      sym__outer_environment,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
      sym_implicit_outer_environment,
  [913] = 13,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(117), 1,
      anon_sym_DOT,
    ACTIONS(119), 1,
      sym_text,
    ACTIONS(121), 1,
      sym__ex_indent,
    ACTIONS(123), 1,
      sym__ex_newline,
    ACTIONS(125), 1,
      sym__ex_meta_block,
    STATE(131), 1,
      aux_sym_text_block_repeat1,
    STATE(186), 1,
      sym_meta_block,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(11), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    STATE(92), 3,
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
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(127), 1,
      anon_sym_DOT,
    ACTIONS(129), 1,
      sym_text,
    ACTIONS(131), 1,
      sym__ex_indent,
    ACTIONS(133), 1,
      sym__ex_newline,
    ACTIONS(135), 1,
      sym__ex_meta_block,
    STATE(157), 1,
      aux_sym_text_block_repeat1,
    STATE(224), 1,
      sym_meta_block,
    ACTIONS(11), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(37), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1010] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(137), 1,
      anon_sym_DOT,
    ACTIONS(140), 1,
      anon_sym_DOLLAR,
    ACTIONS(143), 1,
      sym_text,
    ACTIONS(146), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(29), 7,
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
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(111), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(24), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(27), 7,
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
    ACTIONS(149), 1,
      anon_sym_DOT,
    ACTIONS(151), 1,
      anon_sym_DOLLAR,
    ACTIONS(153), 1,
      sym_text,
    ACTIONS(155), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(103), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(27), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(71), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1123] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(157), 1,
      anon_sym_DOT,
    ACTIONS(160), 1,
      anon_sym_DOLLAR,
    ACTIONS(163), 1,
      sym_text,
    ACTIONS(166), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(103), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(27), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(29), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [1160] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(117), 1,
      anon_sym_DOT,
    ACTIONS(119), 1,
      sym_text,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(27), 6,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [1197] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(169), 1,
      anon_sym_DOT,
    ACTIONS(172), 1,
      anon_sym_DOLLAR,
    ACTIONS(175), 1,
      sym_text,
    ACTIONS(178), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(29), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
    ACTIONS(29), 6,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [1234] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(127), 1,
      anon_sym_DOT,
    ACTIONS(129), 1,
      sym_text,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(27), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_meta_block,
    STATE(37), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1270] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(181), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(115), 5,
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
  [1306] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(45), 1,
      anon_sym_BANG,
    ACTIONS(47), 1,
      sym_text,
    ACTIONS(183), 1,
      anon_sym_DOT,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(116), 4,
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
  [1344] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(181), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(105), 5,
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
  [1380] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(93), 1,
      anon_sym_DOT,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(97), 1,
      anon_sym_BANG,
    ACTIONS(99), 1,
      sym_text,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(230), 4,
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
  [1418] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(59), 1,
      anon_sym_DOT,
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(63), 1,
      anon_sym_BANG,
    ACTIONS(65), 1,
      sym_text,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(194), 4,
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
  [1456] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(45), 1,
      anon_sym_BANG,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(55), 1,
      sym_text,
    ACTIONS(185), 1,
      anon_sym_DOT,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(116), 4,
      sym_text_block,
      sym__explicit_outer_environment,
      sym_fragile_outer_environment,
      sym_classic_outer_environment,
    STATE(15), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1494] = 8,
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
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(29), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_newline,
      sym__ex_empty_line,
      sym__ex_meta_block,
    STATE(37), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1530] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(201), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 16,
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
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(117), 1,
      anon_sym_DOT,
    ACTIONS(203), 1,
      sym_text,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(105), 4,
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
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(117), 1,
      anon_sym_DOT,
    ACTIONS(203), 1,
      sym_text,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    ACTIONS(115), 4,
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
  [1625] = 11,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(209), 1,
      sym_text,
    ACTIONS(211), 1,
      sym__ex_newline,
    ACTIONS(213), 1,
      sym__ex_opening_quote,
    ACTIONS(215), 1,
      sym__ex_closing_quote,
    ACTIONS(217), 1,
      sym__ex_quote,
    STATE(181), 1,
      aux_sym_text_block_repeat1,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(53), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1665] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 16,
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
  [1687] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(127), 1,
      anon_sym_DOT,
    ACTIONS(222), 1,
      sym_text,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(115), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(30), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1721] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(127), 1,
      anon_sym_DOT,
    ACTIONS(222), 1,
      sym_text,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    ACTIONS(105), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(30), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1755] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 16,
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
  [1777] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 16,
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
  [1799] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 16,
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
  [1821] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 16,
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
  [1843] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 16,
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
  [1865] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 16,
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
  [1887] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(236), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 15,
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
  [1911] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 15,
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
  [1932] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(238), 1,
      anon_sym_DOT,
    ACTIONS(241), 1,
      anon_sym_DOLLAR,
    ACTIONS(244), 1,
      sym_text,
    ACTIONS(29), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    ACTIONS(247), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(53), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [1965] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 15,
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
  [1986] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 15,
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
  [2007] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 15,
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
  [2028] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 15,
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
  [2049] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 15,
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
  [2070] = 9,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(209), 1,
      sym_text,
    ACTIONS(213), 1,
      sym__ex_opening_quote,
    ACTIONS(250), 1,
      sym__ex_quote,
    ACTIONS(27), 2,
      sym__ex_newline,
      sym__ex_closing_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(53), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2105] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 15,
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
  [2126] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(252), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2158] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(250), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2190] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(73), 1,
      anon_sym_DOT,
    ACTIONS(75), 1,
      anon_sym_DOLLAR,
    ACTIONS(255), 1,
      sym_text,
    STATE(84), 1,
      sym_document_part_title,
    ACTIONS(79), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(54), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(10), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2222] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(234), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2254] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(243), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2286] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(149), 1,
      anon_sym_DOT,
    ACTIONS(151), 1,
      anon_sym_DOLLAR,
    ACTIONS(257), 1,
      sym_text,
    STATE(140), 1,
      sym_document_part_title,
    ACTIONS(155), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(103), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(26), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2318] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(238), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2350] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(245), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2382] = 8,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(253), 1,
      sym_text,
    STATE(248), 1,
      sym_verbose_inner_environment_body,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(41), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2414] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(95), 1,
      anon_sym_DOLLAR,
    ACTIONS(127), 1,
      anon_sym_DOT,
    ACTIONS(222), 1,
      sym_text,
    ACTIONS(103), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(109), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(30), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2443] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(19), 1,
      sym__ex_indent,
    ACTIONS(259), 1,
      sym__ex_newline,
    ACTIONS(261), 1,
      sym__ex_meta_block,
    STATE(81), 1,
      aux_sym_text_block_repeat1,
    STATE(128), 1,
      sym_meta_block,
    ACTIONS(115), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2472] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(263), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 12,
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
  [2493] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(61), 1,
      anon_sym_DOLLAR,
    ACTIONS(117), 1,
      anon_sym_DOT,
    ACTIONS(203), 1,
      sym_text,
    ACTIONS(69), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(92), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(28), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2522] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(205), 1,
      anon_sym_DOT,
    ACTIONS(207), 1,
      anon_sym_DOLLAR,
    ACTIONS(265), 1,
      sym_text,
    ACTIONS(213), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(152), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(59), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2551] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(53), 1,
      anon_sym_DOLLAR,
    ACTIONS(109), 1,
      anon_sym_DOT,
    ACTIONS(181), 1,
      sym_text,
    ACTIONS(57), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(85), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(25), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2580] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(13), 1,
      anon_sym_DOT,
    ACTIONS(15), 1,
      anon_sym_DOLLAR,
    ACTIONS(107), 1,
      sym_text,
    ACTIONS(23), 2,
      sym__ex_opening_quote,
      sym__ex_quote,
    STATE(42), 3,
      sym_verbose_inner_environment_classic,
      sym_verbose_inner_environment_at,
      sym_verbose_inner_environment_hash,
    STATE(3), 5,
      aux_sym__text_line,
      sym_math_environment,
      sym__inner_environment,
      sym_short_inner_environment,
      sym_verbose_inner_environment,
  [2609] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 12,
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
  [2627] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(267), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 11,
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
  [2647] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 12,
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
  [2665] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 12,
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
  [2683] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(269), 1,
      sym__ex_newline,
    STATE(81), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(27), 10,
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
  [2705] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 12,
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
  [2723] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(272), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 11,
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
  [2743] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(276), 1,
      sym__ex_indent,
    ACTIONS(280), 1,
      sym__ex_meta_block,
    STATE(126), 1,
      sym_meta_block,
    STATE(167), 1,
      sym_document_part_body,
    ACTIONS(278), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(274), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2771] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 12,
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
  [2789] = 10,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(282), 1,
      ts_builtin_sym_end,
    ACTIONS(284), 1,
      anon_sym_,
    STATE(115), 1,
      aux_sym_source_file_repeat1,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(286), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(127), 2,
      sym_include,
      sym_document_part,
    STATE(150), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2823] = 10,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    ACTIONS(284), 1,
      anon_sym_,
    ACTIONS(288), 1,
      ts_builtin_sym_end,
    STATE(115), 1,
      aux_sym_source_file_repeat1,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(290), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(122), 2,
      sym_include,
      sym_document_part,
    STATE(148), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [2857] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 12,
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
  [2875] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 12,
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
  [2893] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 11,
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
  [2910] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(294), 1,
      sym__ex_indent,
    ACTIONS(297), 1,
      sym__ex_empty_line,
    STATE(91), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(292), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [2933] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 11,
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
  [2950] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 11,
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
  [2967] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 11,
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
  [2984] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 11,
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
  [3001] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 11,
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
  [3018] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 11,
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
  [3035] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 11,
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
  [3052] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 11,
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
  [3069] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 11,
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
  [3086] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 11,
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
  [3103] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(49), 1,
      sym__ex_indent,
    ACTIONS(302), 1,
      sym__ex_empty_line,
    STATE(107), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(300), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3126] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 11,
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
  [3143] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 11,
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
  [3160] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(304), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 10,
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
  [3179] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 11,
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
  [3196] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(49), 1,
      sym__ex_indent,
    ACTIONS(302), 1,
      sym__ex_empty_line,
    STATE(91), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(306), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3219] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 10,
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
  [3235] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 10,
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
  [3251] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 10,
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
  [3267] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 10,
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
  [3283] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 10,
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
  [3299] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 10,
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
  [3315] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 10,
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
  [3331] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(310), 1,
      anon_sym_DOTinclude,
    ACTIONS(313), 1,
      anon_sym_DOT,
    STATE(115), 1,
      aux_sym_source_file_repeat1,
    STATE(235), 2,
      sym_include,
      sym_document_part,
    ACTIONS(308), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3354] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(292), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3369] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3384] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3399] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(284), 1,
      anon_sym_,
    ACTIONS(288), 1,
      ts_builtin_sym_end,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(290), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(318), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(148), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [3424] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(115), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3439] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(19), 1,
      sym__ex_indent,
    ACTIONS(261), 1,
      sym__ex_meta_block,
    ACTIONS(320), 1,
      sym__ex_newline,
    STATE(128), 1,
      sym_meta_block,
    STATE(132), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(115), 4,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [3464] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(282), 1,
      ts_builtin_sym_end,
    ACTIONS(284), 1,
      anon_sym_,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(286), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    ACTIONS(318), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    STATE(150), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [3489] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(322), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3504] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(324), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3519] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(326), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3534] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(170), 1,
      sym_document_part_body,
    ACTIONS(278), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
    ACTIONS(328), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3553] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(284), 1,
      anon_sym_,
    ACTIONS(330), 1,
      ts_builtin_sym_end,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(318), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(332), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(156), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [3578] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(105), 9,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3593] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3607] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 8,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3621] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(121), 1,
      sym__ex_indent,
    ACTIONS(334), 1,
      sym__ex_newline,
    ACTIONS(336), 1,
      sym__ex_meta_block,
    STATE(147), 1,
      aux_sym_text_block_repeat1,
    STATE(198), 1,
      sym_meta_block,
    ACTIONS(115), 3,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3645] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(338), 1,
      sym__ex_newline,
    STATE(132), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(27), 6,
      sym__ex_indent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      sym__ex_meta_block,
  [3663] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(317), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(343), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3685] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(320), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(347), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3707] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(351), 1,
      sym__ex_multi_empty_line,
    STATE(135), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(349), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3725] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(354), 1,
      sym_verbose_inner_environment_meta,
    ACTIONS(199), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3741] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(306), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(356), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3763] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(360), 1,
      sym__ex_multi_empty_line,
    STATE(135), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(358), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3781] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(360), 1,
      sym__ex_multi_empty_line,
    STATE(138), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(362), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3799] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(276), 1,
      sym__ex_indent,
    ACTIONS(366), 1,
      sym__ex_meta_block,
    STATE(167), 1,
      sym_document_part_body,
    STATE(173), 1,
      sym_meta_block,
    ACTIONS(274), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(364), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [3823] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(324), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(368), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3845] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(325), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(370), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3867] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(329), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(372), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3889] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(341), 1,
      anon_sym_,
    ACTIONS(345), 1,
      sym__ex_indent,
    STATE(185), 1,
      aux_sym__newline_char_repeat1,
    STATE(330), 2,
      sym_meta_block,
      sym__newline_char,
    ACTIONS(374), 3,
      sym__ex_meta_block,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3911] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(376), 1,
      ts_builtin_sym_end,
    ACTIONS(378), 1,
      anon_sym_,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(381), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(145), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [3932] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(230), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [3945] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(384), 1,
      sym__ex_newline,
    STATE(147), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(27), 5,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
      sym__ex_meta_block,
  [3962] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(282), 1,
      ts_builtin_sym_end,
    ACTIONS(284), 1,
      anon_sym_,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(387), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(145), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [3983] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(349), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [3996] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(284), 1,
      anon_sym_,
    ACTIONS(330), 1,
      ts_builtin_sym_end,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(387), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(145), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [4017] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(389), 7,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4030] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(220), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4043] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(49), 1,
      sym__ex_indent,
    ACTIONS(391), 1,
      sym__ex_empty_line,
    STATE(155), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(306), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4062] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(224), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4075] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(294), 1,
      sym__ex_indent,
    ACTIONS(393), 1,
      sym__ex_empty_line,
    STATE(155), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(292), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4094] = 6,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(284), 1,
      anon_sym_,
    ACTIONS(396), 1,
      ts_builtin_sym_end,
    STATE(179), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(387), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
    STATE(145), 2,
      sym__newline_char,
      aux_sym_source_file_repeat2,
  [4115] = 7,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(131), 1,
      sym__ex_indent,
    ACTIONS(398), 1,
      sym__ex_newline,
    ACTIONS(400), 1,
      sym__ex_meta_block,
    STATE(166), 1,
      aux_sym_text_block_repeat1,
    STATE(231), 1,
      sym_meta_block,
    ACTIONS(115), 2,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4138] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(234), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4151] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(226), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4164] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(228), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4177] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(49), 1,
      sym__ex_indent,
    ACTIONS(391), 1,
      sym__ex_empty_line,
    STATE(153), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
    ACTIONS(300), 3,
      sym__ex_multi_empty_line,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4196] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(232), 7,
      sym_text,
      sym__ex_newline,
      sym__ex_opening_quote,
      sym__ex_closing_quote,
      sym__ex_quote,
      anon_sym_DOT,
      anon_sym_DOLLAR,
  [4209] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(402), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4221] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(67), 1,
      sym__ex_indent,
    ACTIONS(404), 1,
      sym__ex_empty_line,
    ACTIONS(300), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(165), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4239] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(67), 1,
      sym__ex_indent,
    ACTIONS(404), 1,
      sym__ex_empty_line,
    ACTIONS(306), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(168), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4257] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(406), 1,
      sym__ex_newline,
    STATE(166), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(27), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_meta_block,
  [4273] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(328), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4285] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(409), 1,
      sym__ex_indent,
    ACTIONS(412), 1,
      sym__ex_empty_line,
    ACTIONS(292), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
    STATE(168), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4303] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(415), 1,
      anon_sym_DOT,
    ACTIONS(308), 5,
      ts_builtin_sym_end,
      anon_sym_DOTinclude,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4317] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(417), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4329] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(419), 6,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4341] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(5), 1,
      anon_sym_DOTinclude,
    ACTIONS(7), 1,
      anon_sym_DOT,
    STATE(86), 1,
      aux_sym_source_file_repeat1,
    STATE(122), 2,
      sym_include,
      sym_document_part,
  [4358] = 4,
    ACTIONS(3), 1,
      sym__comment,
    STATE(170), 1,
      sym_document_part_body,
    ACTIONS(328), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
    ACTIONS(364), 2,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4373] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(101), 1,
      sym__ex_indent,
    ACTIONS(306), 1,
      sym__ex_dedent,
    ACTIONS(421), 1,
      sym__ex_empty_line,
    STATE(176), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4390] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(101), 1,
      sym__ex_indent,
    ACTIONS(300), 1,
      sym__ex_dedent,
    ACTIONS(421), 1,
      sym__ex_empty_line,
    STATE(174), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4407] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(292), 1,
      sym__ex_dedent,
    ACTIONS(423), 1,
      sym__ex_indent,
    ACTIONS(426), 1,
      sym__ex_empty_line,
    STATE(176), 2,
      sym_implicit_outer_environment,
      aux_sym_block_repeat1,
  [4424] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(429), 1,
      anon_sym_DOT,
    ACTIONS(431), 1,
      anon_sym_AT,
    ACTIONS(433), 1,
      anon_sym_POUND,
    STATE(97), 1,
      sym__verbose_inner_environment_end,
  [4440] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(435), 1,
      aux_sym_filename_token1,
    ACTIONS(437), 1,
      sym__ex_meta_lines,
    STATE(208), 1,
      sym__meta_block_content,
    STATE(289), 1,
      sym__meta_block_lines,
  [4456] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(439), 1,
      anon_sym_,
    STATE(190), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(441), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4470] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(445), 1,
      sym__ex_dedent,
    STATE(240), 1,
      sym__meta_block_content,
    ACTIONS(443), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [4484] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(211), 1,
      sym__ex_newline,
    STATE(200), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(447), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4498] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(449), 1,
      anon_sym_DOT,
    ACTIONS(451), 1,
      anon_sym_AT,
    ACTIONS(453), 1,
      anon_sym_POUND,
    STATE(58), 1,
      sym__verbose_inner_environment_end,
  [4514] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4524] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4534] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(439), 1,
      anon_sym_,
    STATE(190), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(455), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4548] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(115), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4558] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(457), 4,
      ts_builtin_sym_end,
      anon_sym_,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4568] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(459), 1,
      sym__ex_dedent,
    STATE(240), 1,
      sym__meta_block_content,
    ACTIONS(443), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [4582] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(461), 1,
      sym__ex_multi_empty_line,
    STATE(191), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(358), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4596] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(463), 1,
      anon_sym_,
    STATE(190), 1,
      aux_sym__newline_char_repeat1,
    ACTIONS(466), 2,
      anon_sym_LF,
      anon_sym_CR_LF,
  [4610] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(468), 1,
      sym__ex_multi_empty_line,
    STATE(191), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(349), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4624] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(324), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4634] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(471), 1,
      anon_sym_DOT,
    ACTIONS(473), 1,
      anon_sym_AT,
    ACTIONS(475), 1,
      anon_sym_POUND,
    STATE(46), 1,
      sym__verbose_inner_environment_end,
  [4650] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(292), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4660] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(477), 1,
      anon_sym_DOT,
    ACTIONS(479), 1,
      anon_sym_AT,
    ACTIONS(481), 1,
      anon_sym_POUND,
    STATE(110), 1,
      sym__verbose_inner_environment_end,
  [4676] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(483), 1,
      anon_sym_DOT,
    ACTIONS(485), 1,
      anon_sym_AT,
    ACTIONS(487), 1,
      anon_sym_POUND,
    STATE(88), 1,
      sym__verbose_inner_environment_end,
  [4692] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(489), 1,
      anon_sym_DOT,
    ACTIONS(491), 1,
      anon_sym_AT,
    ACTIONS(493), 1,
      anon_sym_POUND,
    STATE(95), 1,
      sym__verbose_inner_environment_end,
  [4708] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(105), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4718] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(435), 1,
      aux_sym_filename_token1,
    ACTIONS(495), 1,
      sym__ex_meta_lines,
    STATE(208), 1,
      sym__meta_block_content,
    STATE(322), 1,
      sym__meta_block_lines,
  [4734] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(497), 1,
      sym__ex_newline,
    STATE(200), 1,
      aux_sym_text_block_repeat1,
    ACTIONS(27), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [4748] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(461), 1,
      sym__ex_multi_empty_line,
    STATE(189), 1,
      aux_sym_document_part_body_repeat1,
    ACTIONS(362), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [4762] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(322), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4772] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(435), 1,
      aux_sym_filename_token1,
    ACTIONS(500), 1,
      sym__ex_meta_lines,
    STATE(208), 1,
      sym__meta_block_content,
    STATE(309), 1,
      sym__meta_block_lines,
  [4788] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(435), 1,
      aux_sym_filename_token1,
    ACTIONS(502), 1,
      sym__ex_meta_lines,
    STATE(208), 1,
      sym__meta_block_content,
    STATE(260), 1,
      sym__meta_block_lines,
  [4804] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(435), 1,
      aux_sym_filename_token1,
    ACTIONS(504), 1,
      sym__ex_meta_lines,
    STATE(208), 1,
      sym__meta_block_content,
    STATE(270), 1,
      sym__meta_block_lines,
  [4820] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(326), 4,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
      sym__ex_multi_empty_line,
  [4830] = 5,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(506), 1,
      anon_sym_DOT,
    ACTIONS(508), 1,
      anon_sym_AT,
    ACTIONS(510), 1,
      anon_sym_POUND,
    STATE(159), 1,
      sym__verbose_inner_environment_end,
  [4846] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(512), 1,
      sym__ex_dedent,
    ACTIONS(514), 1,
      sym__ex_newline,
    STATE(219), 1,
      aux_sym__meta_block_lines_repeat1,
  [4859] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_newline,
    ACTIONS(516), 1,
      sym__ex_dedent,
    STATE(219), 1,
      aux_sym__meta_block_lines_repeat1,
  [4872] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(518), 1,
      sym__ex_dedent,
    ACTIONS(520), 1,
      sym__ex_multi_empty_line,
    STATE(214), 1,
      aux_sym__zobject_body_repeat1,
  [4885] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(322), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4894] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_newline,
    ACTIONS(522), 1,
      sym__ex_dedent,
    STATE(219), 1,
      aux_sym__meta_block_lines_repeat1,
  [4907] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(524), 1,
      anon_sym_DOLLAR,
    ACTIONS(526), 1,
      sym__ex_newline,
    STATE(213), 1,
      aux_sym_math_environment_body_repeat1,
  [4920] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(520), 1,
      sym__ex_multi_empty_line,
    ACTIONS(529), 1,
      sym__ex_dedent,
    STATE(218), 1,
      aux_sym__zobject_body_repeat1,
  [4933] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_newline,
    ACTIONS(531), 1,
      sym__ex_dedent,
    STATE(219), 1,
      aux_sym__meta_block_lines_repeat1,
  [4946] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(533), 1,
      sym_zobject_type,
    ACTIONS(535), 1,
      sym_outer_environment_type,
    ACTIONS(537), 1,
      sym_short_inner_environment_type,
  [4959] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(326), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [4968] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(539), 1,
      sym__ex_dedent,
    ACTIONS(541), 1,
      sym__ex_multi_empty_line,
    STATE(218), 1,
      aux_sym__zobject_body_repeat1,
  [4981] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(459), 1,
      sym__ex_dedent,
    ACTIONS(544), 1,
      sym__ex_newline,
    STATE(220), 1,
      aux_sym__meta_block_lines_repeat1,
  [4994] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(546), 1,
      sym__ex_dedent,
    ACTIONS(548), 1,
      sym__ex_newline,
    STATE(220), 1,
      aux_sym__meta_block_lines_repeat1,
  [5007] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5016] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_newline,
    ACTIONS(551), 1,
      sym__ex_dedent,
    STATE(219), 1,
      aux_sym__meta_block_lines_repeat1,
  [5029] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5038] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(115), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5047] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(553), 1,
      anon_sym_DOLLAR,
    ACTIONS(555), 1,
      sym__ex_newline,
    STATE(213), 1,
      aux_sym_math_environment_body_repeat1,
  [5060] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(514), 1,
      sym__ex_newline,
    ACTIONS(557), 1,
      sym__ex_dedent,
    STATE(219), 1,
      aux_sym__meta_block_lines_repeat1,
  [5073] = 3,
    ACTIONS(3), 1,
      sym__comment,
    STATE(240), 1,
      sym__meta_block_content,
    ACTIONS(443), 2,
      sym__ex_meta_lines,
      aux_sym_filename_token1,
  [5084] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(533), 1,
      sym_zobject_type,
    ACTIONS(535), 1,
      sym_outer_environment_type,
    ACTIONS(559), 1,
      sym_short_inner_environment_type,
  [5097] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(324), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5106] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(292), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5115] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(105), 3,
      sym__ex_indent,
      sym__ex_dedent,
      sym__ex_empty_line,
  [5124] = 4,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(561), 1,
      anon_sym_DOLLAR,
    ACTIONS(563), 1,
      sym__ex_newline,
    STATE(225), 1,
      aux_sym_math_environment_body_repeat1,
  [5137] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(565), 1,
      aux_sym_filename_token1,
    STATE(163), 1,
      sym_filename,
  [5147] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(567), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5155] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(318), 2,
      sym__ex_part_empty_line,
      sym__ex_part_multi_empty_line,
  [5163] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(293), 1,
      sym_math_environment_body,
  [5173] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(539), 2,
      sym__ex_dedent,
      sym__ex_multi_empty_line,
  [5181] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(571), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5189] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(553), 1,
      anon_sym_DOLLAR,
    ACTIONS(573), 1,
      aux_sym_math_environment_body_token1,
  [5199] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(546), 2,
      sym__ex_dedent,
      sym__ex_newline,
  [5207] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(575), 1,
      sym_outer_environment_type,
    ACTIONS(577), 1,
      sym_short_inner_environment_type,
  [5217] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(298), 1,
      sym_math_environment_body,
  [5227] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(579), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5235] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(331), 1,
      sym_math_environment_body,
  [5245] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(581), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5253] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(573), 1,
      aux_sym_math_environment_body_token1,
    ACTIONS(583), 1,
      anon_sym_DOLLAR,
  [5263] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(265), 1,
      sym_math_environment_body,
  [5273] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(585), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5281] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(274), 1,
      sym_math_environment_body,
  [5291] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(587), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5299] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(280), 1,
      sym_math_environment_body,
  [5309] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(589), 2,
      sym__ex_closing_quote,
      sym__ex_quote,
  [5317] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(535), 1,
      sym_outer_environment_type,
    ACTIONS(537), 1,
      sym_short_inner_environment_type,
  [5327] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(535), 1,
      sym_outer_environment_type,
    ACTIONS(559), 1,
      sym_short_inner_environment_type,
  [5337] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(569), 1,
      aux_sym_math_environment_body_token1,
    STATE(299), 1,
      sym_math_environment_body,
  [5347] = 3,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(591), 1,
      sym_outer_environment_type,
    ACTIONS(593), 1,
      sym_short_inner_environment_type,
  [5357] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(524), 2,
      sym__ex_newline,
      anon_sym_DOLLAR,
  [5365] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(595), 1,
      sym_fragile_outer_environment_body,
  [5372] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(597), 1,
      sym__ex_dedent,
  [5379] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(599), 1,
      sym__ex_dedent,
  [5386] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(601), 1,
      sym_verbose_inner_environment_type,
  [5393] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(603), 1,
      sym_verbose_inner_environment_at_end,
  [5400] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(605), 1,
      sym_verbose_inner_environment_hash_end,
  [5407] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(607), 1,
      sym_short_inner_environment_type,
  [5414] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(609), 1,
      anon_sym_DOLLAR,
  [5421] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(611), 1,
      anon_sym_COLON,
  [5428] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(613), 1,
      ts_builtin_sym_end,
  [5435] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(615), 1,
      sym_short_inner_environment_body,
  [5442] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(573), 1,
      aux_sym_math_environment_body_token1,
  [5449] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(617), 1,
      sym__ex_dedent,
  [5456] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(619), 1,
      sym_verbose_inner_environment_type,
  [5463] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(621), 1,
      sym_verbose_inner_environment_at_end,
  [5470] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(623), 1,
      sym_verbose_inner_environment_hash_end,
  [5477] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(625), 1,
      anon_sym_DOLLAR,
  [5484] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(627), 1,
      sym_short_inner_environment_body,
  [5491] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(629), 1,
      sym_short_inner_environment_body,
  [5498] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(631), 1,
      sym_verbose_inner_environment_type,
  [5505] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(633), 1,
      sym_verbose_inner_environment_at_end,
  [5512] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(635), 1,
      sym_verbose_inner_environment_hash_end,
  [5519] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(637), 1,
      anon_sym_DOLLAR,
  [5526] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(639), 1,
      sym_outer_environment_type,
  [5533] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(641), 1,
      sym_short_inner_environment_body,
  [5540] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(643), 1,
      sym_verbose_inner_environment_type,
  [5547] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(645), 1,
      sym_verbose_inner_environment_at_end,
  [5554] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(647), 1,
      sym_verbose_inner_environment_hash_end,
  [5561] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(649), 1,
      anon_sym_,
  [5568] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(651), 1,
      sym__ex_dedent,
  [5575] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(653), 1,
      anon_sym_COLON,
  [5582] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(655), 1,
      sym__ex_dedent,
  [5589] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(657), 1,
      anon_sym_COLON,
  [5596] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(659), 1,
      anon_sym_COLON,
  [5603] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(661), 1,
      sym__ex_dedent,
  [5610] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(663), 1,
      anon_sym_DOLLAR,
  [5617] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(665), 1,
      anon_sym_,
  [5624] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(667), 1,
      sym_verbose_inner_environment_type,
  [5631] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(669), 1,
      sym__ex_dedent,
  [5638] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(457), 1,
      sym__ex_indent,
  [5645] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(671), 1,
      anon_sym_DOLLAR,
  [5652] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(673), 1,
      anon_sym_DOLLAR,
  [5659] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(675), 1,
      anon_sym_COLON,
  [5666] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(677), 1,
      sym_document_part_type,
  [5673] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(679), 1,
      sym_verbose_inner_environment_at_end,
  [5680] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 1,
      sym__ex_indent,
  [5687] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(681), 1,
      sym_fragile_outer_environment_body,
  [5694] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(683), 1,
      sym_fragile_outer_environment_body,
  [5701] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(685), 1,
      sym__ex_indent,
  [5708] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(687), 1,
      anon_sym_COLON,
  [5715] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(689), 1,
      sym__ex_dedent,
  [5722] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(691), 1,
      sym__ex_dedent,
  [5729] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(693), 1,
      sym_verbose_inner_environment_type,
  [5736] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(695), 1,
      anon_sym_COLON,
  [5743] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(697), 1,
      sym_short_inner_environment_body,
  [5750] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(699), 1,
      sym_verbose_inner_environment_at_end,
  [5757] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(701), 1,
      sym_verbose_inner_environment_hash_end,
  [5764] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(703), 1,
      anon_sym_COLON,
  [5771] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(705), 1,
      sym__ex_dedent,
  [5778] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(707), 1,
      sym__ex_indent,
  [5785] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(709), 1,
      anon_sym_COLON,
  [5792] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(711), 1,
      sym_document_part_type,
  [5799] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(713), 1,
      sym__ex_indent,
  [5806] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(715), 1,
      sym_short_inner_environment_type,
  [5813] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(717), 1,
      sym__ex_dedent,
  [5820] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(719), 1,
      sym__ex_dedent,
  [5827] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(721), 1,
      sym__ex_indent,
  [5834] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(723), 1,
      sym__ex_indent,
  [5841] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(725), 1,
      sym_verbose_inner_environment_hash_end,
  [5848] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(727), 1,
      sym_short_inner_environment_type,
  [5855] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(729), 1,
      sym__ex_dedent,
  [5862] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(731), 1,
      sym__ex_indent,
  [5869] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(733), 1,
      sym__ex_indent,
  [5876] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(735), 1,
      anon_sym_DOLLAR,
  [5883] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(737), 1,
      sym_short_inner_environment_type,
  [5890] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(316), 1,
      sym__ex_indent,
  [5897] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(739), 1,
      sym__ex_dedent,
  [5904] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(741), 1,
      sym_short_inner_environment_type,
  [5911] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(743), 1,
      sym_verbose_inner_environment_type,
  [5918] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(745), 1,
      sym_short_inner_environment_type,
  [5925] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(747), 1,
      sym_verbose_inner_environment_at_end,
  [5932] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(749), 1,
      sym_short_inner_environment_type,
  [5939] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(751), 1,
      sym_short_inner_environment_body,
  [5946] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(753), 1,
      anon_sym_COLON,
  [5953] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(755), 1,
      sym_verbose_inner_environment_hash_end,
  [5960] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(757), 1,
      sym__ex_dedent,
  [5967] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(759), 1,
      anon_sym_COLON,
  [5974] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(761), 1,
      anon_sym_COLON,
  [5981] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(763), 1,
      anon_sym_COLON,
  [5988] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(765), 1,
      anon_sym_COLON,
  [5995] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(767), 1,
      sym_outer_environment_type,
  [6002] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(769), 1,
      sym_outer_environment_type,
  [6009] = 2,
    ACTIONS(3), 1,
      sym__comment,
    ACTIONS(771), 1,
      sym_short_inner_environment_body,
};

static const uint32_t ts_small_parse_table_map[] = {
  [SMALL_STATE(2)] = 0,
  [SMALL_STATE(3)] = 54,
  [SMALL_STATE(4)] = 96,
  [SMALL_STATE(5)] = 138,
  [SMALL_STATE(6)] = 186,
  [SMALL_STATE(7)] = 234,
  [SMALL_STATE(8)] = 282,
  [SMALL_STATE(9)] = 330,
  [SMALL_STATE(10)] = 379,
  [SMALL_STATE(11)] = 420,
  [SMALL_STATE(12)] = 461,
  [SMALL_STATE(13)] = 507,
  [SMALL_STATE(14)] = 553,
  [SMALL_STATE(15)] = 593,
  [SMALL_STATE(16)] = 643,
  [SMALL_STATE(17)] = 683,
  [SMALL_STATE(18)] = 729,
  [SMALL_STATE(19)] = 775,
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
  [SMALL_STATE(32)] = 1306,
  [SMALL_STATE(33)] = 1344,
  [SMALL_STATE(34)] = 1380,
  [SMALL_STATE(35)] = 1418,
  [SMALL_STATE(36)] = 1456,
  [SMALL_STATE(37)] = 1494,
  [SMALL_STATE(38)] = 1530,
  [SMALL_STATE(39)] = 1555,
  [SMALL_STATE(40)] = 1590,
  [SMALL_STATE(41)] = 1625,
  [SMALL_STATE(42)] = 1665,
  [SMALL_STATE(43)] = 1687,
  [SMALL_STATE(44)] = 1721,
  [SMALL_STATE(45)] = 1755,
  [SMALL_STATE(46)] = 1777,
  [SMALL_STATE(47)] = 1799,
  [SMALL_STATE(48)] = 1821,
  [SMALL_STATE(49)] = 1843,
  [SMALL_STATE(50)] = 1865,
  [SMALL_STATE(51)] = 1887,
  [SMALL_STATE(52)] = 1911,
  [SMALL_STATE(53)] = 1932,
  [SMALL_STATE(54)] = 1965,
  [SMALL_STATE(55)] = 1986,
  [SMALL_STATE(56)] = 2007,
  [SMALL_STATE(57)] = 2028,
  [SMALL_STATE(58)] = 2049,
  [SMALL_STATE(59)] = 2070,
  [SMALL_STATE(60)] = 2105,
  [SMALL_STATE(61)] = 2126,
  [SMALL_STATE(62)] = 2158,
  [SMALL_STATE(63)] = 2190,
  [SMALL_STATE(64)] = 2222,
  [SMALL_STATE(65)] = 2254,
  [SMALL_STATE(66)] = 2286,
  [SMALL_STATE(67)] = 2318,
  [SMALL_STATE(68)] = 2350,
  [SMALL_STATE(69)] = 2382,
  [SMALL_STATE(70)] = 2414,
  [SMALL_STATE(71)] = 2443,
  [SMALL_STATE(72)] = 2472,
  [SMALL_STATE(73)] = 2493,
  [SMALL_STATE(74)] = 2522,
  [SMALL_STATE(75)] = 2551,
  [SMALL_STATE(76)] = 2580,
  [SMALL_STATE(77)] = 2609,
  [SMALL_STATE(78)] = 2627,
  [SMALL_STATE(79)] = 2647,
  [SMALL_STATE(80)] = 2665,
  [SMALL_STATE(81)] = 2683,
  [SMALL_STATE(82)] = 2705,
  [SMALL_STATE(83)] = 2723,
  [SMALL_STATE(84)] = 2743,
  [SMALL_STATE(85)] = 2771,
  [SMALL_STATE(86)] = 2789,
  [SMALL_STATE(87)] = 2823,
  [SMALL_STATE(88)] = 2857,
  [SMALL_STATE(89)] = 2875,
  [SMALL_STATE(90)] = 2893,
  [SMALL_STATE(91)] = 2910,
  [SMALL_STATE(92)] = 2933,
  [SMALL_STATE(93)] = 2950,
  [SMALL_STATE(94)] = 2967,
  [SMALL_STATE(95)] = 2984,
  [SMALL_STATE(96)] = 3001,
  [SMALL_STATE(97)] = 3018,
  [SMALL_STATE(98)] = 3035,
  [SMALL_STATE(99)] = 3052,
  [SMALL_STATE(100)] = 3069,
  [SMALL_STATE(101)] = 3086,
  [SMALL_STATE(102)] = 3103,
  [SMALL_STATE(103)] = 3126,
  [SMALL_STATE(104)] = 3143,
  [SMALL_STATE(105)] = 3160,
  [SMALL_STATE(106)] = 3179,
  [SMALL_STATE(107)] = 3196,
  [SMALL_STATE(108)] = 3219,
  [SMALL_STATE(109)] = 3235,
  [SMALL_STATE(110)] = 3251,
  [SMALL_STATE(111)] = 3267,
  [SMALL_STATE(112)] = 3283,
  [SMALL_STATE(113)] = 3299,
  [SMALL_STATE(114)] = 3315,
  [SMALL_STATE(115)] = 3331,
  [SMALL_STATE(116)] = 3354,
  [SMALL_STATE(117)] = 3369,
  [SMALL_STATE(118)] = 3384,
  [SMALL_STATE(119)] = 3399,
  [SMALL_STATE(120)] = 3424,
  [SMALL_STATE(121)] = 3439,
  [SMALL_STATE(122)] = 3464,
  [SMALL_STATE(123)] = 3489,
  [SMALL_STATE(124)] = 3504,
  [SMALL_STATE(125)] = 3519,
  [SMALL_STATE(126)] = 3534,
  [SMALL_STATE(127)] = 3553,
  [SMALL_STATE(128)] = 3578,
  [SMALL_STATE(129)] = 3593,
  [SMALL_STATE(130)] = 3607,
  [SMALL_STATE(131)] = 3621,
  [SMALL_STATE(132)] = 3645,
  [SMALL_STATE(133)] = 3663,
  [SMALL_STATE(134)] = 3685,
  [SMALL_STATE(135)] = 3707,
  [SMALL_STATE(136)] = 3725,
  [SMALL_STATE(137)] = 3741,
  [SMALL_STATE(138)] = 3763,
  [SMALL_STATE(139)] = 3781,
  [SMALL_STATE(140)] = 3799,
  [SMALL_STATE(141)] = 3823,
  [SMALL_STATE(142)] = 3845,
  [SMALL_STATE(143)] = 3867,
  [SMALL_STATE(144)] = 3889,
  [SMALL_STATE(145)] = 3911,
  [SMALL_STATE(146)] = 3932,
  [SMALL_STATE(147)] = 3945,
  [SMALL_STATE(148)] = 3962,
  [SMALL_STATE(149)] = 3983,
  [SMALL_STATE(150)] = 3996,
  [SMALL_STATE(151)] = 4017,
  [SMALL_STATE(152)] = 4030,
  [SMALL_STATE(153)] = 4043,
  [SMALL_STATE(154)] = 4062,
  [SMALL_STATE(155)] = 4075,
  [SMALL_STATE(156)] = 4094,
  [SMALL_STATE(157)] = 4115,
  [SMALL_STATE(158)] = 4138,
  [SMALL_STATE(159)] = 4151,
  [SMALL_STATE(160)] = 4164,
  [SMALL_STATE(161)] = 4177,
  [SMALL_STATE(162)] = 4196,
  [SMALL_STATE(163)] = 4209,
  [SMALL_STATE(164)] = 4221,
  [SMALL_STATE(165)] = 4239,
  [SMALL_STATE(166)] = 4257,
  [SMALL_STATE(167)] = 4273,
  [SMALL_STATE(168)] = 4285,
  [SMALL_STATE(169)] = 4303,
  [SMALL_STATE(170)] = 4317,
  [SMALL_STATE(171)] = 4329,
  [SMALL_STATE(172)] = 4341,
  [SMALL_STATE(173)] = 4358,
  [SMALL_STATE(174)] = 4373,
  [SMALL_STATE(175)] = 4390,
  [SMALL_STATE(176)] = 4407,
  [SMALL_STATE(177)] = 4424,
  [SMALL_STATE(178)] = 4440,
  [SMALL_STATE(179)] = 4456,
  [SMALL_STATE(180)] = 4470,
  [SMALL_STATE(181)] = 4484,
  [SMALL_STATE(182)] = 4498,
  [SMALL_STATE(183)] = 4514,
  [SMALL_STATE(184)] = 4524,
  [SMALL_STATE(185)] = 4534,
  [SMALL_STATE(186)] = 4548,
  [SMALL_STATE(187)] = 4558,
  [SMALL_STATE(188)] = 4568,
  [SMALL_STATE(189)] = 4582,
  [SMALL_STATE(190)] = 4596,
  [SMALL_STATE(191)] = 4610,
  [SMALL_STATE(192)] = 4624,
  [SMALL_STATE(193)] = 4634,
  [SMALL_STATE(194)] = 4650,
  [SMALL_STATE(195)] = 4660,
  [SMALL_STATE(196)] = 4676,
  [SMALL_STATE(197)] = 4692,
  [SMALL_STATE(198)] = 4708,
  [SMALL_STATE(199)] = 4718,
  [SMALL_STATE(200)] = 4734,
  [SMALL_STATE(201)] = 4748,
  [SMALL_STATE(202)] = 4762,
  [SMALL_STATE(203)] = 4772,
  [SMALL_STATE(204)] = 4788,
  [SMALL_STATE(205)] = 4804,
  [SMALL_STATE(206)] = 4820,
  [SMALL_STATE(207)] = 4830,
  [SMALL_STATE(208)] = 4846,
  [SMALL_STATE(209)] = 4859,
  [SMALL_STATE(210)] = 4872,
  [SMALL_STATE(211)] = 4885,
  [SMALL_STATE(212)] = 4894,
  [SMALL_STATE(213)] = 4907,
  [SMALL_STATE(214)] = 4920,
  [SMALL_STATE(215)] = 4933,
  [SMALL_STATE(216)] = 4946,
  [SMALL_STATE(217)] = 4959,
  [SMALL_STATE(218)] = 4968,
  [SMALL_STATE(219)] = 4981,
  [SMALL_STATE(220)] = 4994,
  [SMALL_STATE(221)] = 5007,
  [SMALL_STATE(222)] = 5016,
  [SMALL_STATE(223)] = 5029,
  [SMALL_STATE(224)] = 5038,
  [SMALL_STATE(225)] = 5047,
  [SMALL_STATE(226)] = 5060,
  [SMALL_STATE(227)] = 5073,
  [SMALL_STATE(228)] = 5084,
  [SMALL_STATE(229)] = 5097,
  [SMALL_STATE(230)] = 5106,
  [SMALL_STATE(231)] = 5115,
  [SMALL_STATE(232)] = 5124,
  [SMALL_STATE(233)] = 5137,
  [SMALL_STATE(234)] = 5147,
  [SMALL_STATE(235)] = 5155,
  [SMALL_STATE(236)] = 5163,
  [SMALL_STATE(237)] = 5173,
  [SMALL_STATE(238)] = 5181,
  [SMALL_STATE(239)] = 5189,
  [SMALL_STATE(240)] = 5199,
  [SMALL_STATE(241)] = 5207,
  [SMALL_STATE(242)] = 5217,
  [SMALL_STATE(243)] = 5227,
  [SMALL_STATE(244)] = 5235,
  [SMALL_STATE(245)] = 5245,
  [SMALL_STATE(246)] = 5253,
  [SMALL_STATE(247)] = 5263,
  [SMALL_STATE(248)] = 5273,
  [SMALL_STATE(249)] = 5281,
  [SMALL_STATE(250)] = 5291,
  [SMALL_STATE(251)] = 5299,
  [SMALL_STATE(252)] = 5309,
  [SMALL_STATE(253)] = 5317,
  [SMALL_STATE(254)] = 5327,
  [SMALL_STATE(255)] = 5337,
  [SMALL_STATE(256)] = 5347,
  [SMALL_STATE(257)] = 5357,
  [SMALL_STATE(258)] = 5365,
  [SMALL_STATE(259)] = 5372,
  [SMALL_STATE(260)] = 5379,
  [SMALL_STATE(261)] = 5386,
  [SMALL_STATE(262)] = 5393,
  [SMALL_STATE(263)] = 5400,
  [SMALL_STATE(264)] = 5407,
  [SMALL_STATE(265)] = 5414,
  [SMALL_STATE(266)] = 5421,
  [SMALL_STATE(267)] = 5428,
  [SMALL_STATE(268)] = 5435,
  [SMALL_STATE(269)] = 5442,
  [SMALL_STATE(270)] = 5449,
  [SMALL_STATE(271)] = 5456,
  [SMALL_STATE(272)] = 5463,
  [SMALL_STATE(273)] = 5470,
  [SMALL_STATE(274)] = 5477,
  [SMALL_STATE(275)] = 5484,
  [SMALL_STATE(276)] = 5491,
  [SMALL_STATE(277)] = 5498,
  [SMALL_STATE(278)] = 5505,
  [SMALL_STATE(279)] = 5512,
  [SMALL_STATE(280)] = 5519,
  [SMALL_STATE(281)] = 5526,
  [SMALL_STATE(282)] = 5533,
  [SMALL_STATE(283)] = 5540,
  [SMALL_STATE(284)] = 5547,
  [SMALL_STATE(285)] = 5554,
  [SMALL_STATE(286)] = 5561,
  [SMALL_STATE(287)] = 5568,
  [SMALL_STATE(288)] = 5575,
  [SMALL_STATE(289)] = 5582,
  [SMALL_STATE(290)] = 5589,
  [SMALL_STATE(291)] = 5596,
  [SMALL_STATE(292)] = 5603,
  [SMALL_STATE(293)] = 5610,
  [SMALL_STATE(294)] = 5617,
  [SMALL_STATE(295)] = 5624,
  [SMALL_STATE(296)] = 5631,
  [SMALL_STATE(297)] = 5638,
  [SMALL_STATE(298)] = 5645,
  [SMALL_STATE(299)] = 5652,
  [SMALL_STATE(300)] = 5659,
  [SMALL_STATE(301)] = 5666,
  [SMALL_STATE(302)] = 5673,
  [SMALL_STATE(303)] = 5680,
  [SMALL_STATE(304)] = 5687,
  [SMALL_STATE(305)] = 5694,
  [SMALL_STATE(306)] = 5701,
  [SMALL_STATE(307)] = 5708,
  [SMALL_STATE(308)] = 5715,
  [SMALL_STATE(309)] = 5722,
  [SMALL_STATE(310)] = 5729,
  [SMALL_STATE(311)] = 5736,
  [SMALL_STATE(312)] = 5743,
  [SMALL_STATE(313)] = 5750,
  [SMALL_STATE(314)] = 5757,
  [SMALL_STATE(315)] = 5764,
  [SMALL_STATE(316)] = 5771,
  [SMALL_STATE(317)] = 5778,
  [SMALL_STATE(318)] = 5785,
  [SMALL_STATE(319)] = 5792,
  [SMALL_STATE(320)] = 5799,
  [SMALL_STATE(321)] = 5806,
  [SMALL_STATE(322)] = 5813,
  [SMALL_STATE(323)] = 5820,
  [SMALL_STATE(324)] = 5827,
  [SMALL_STATE(325)] = 5834,
  [SMALL_STATE(326)] = 5841,
  [SMALL_STATE(327)] = 5848,
  [SMALL_STATE(328)] = 5855,
  [SMALL_STATE(329)] = 5862,
  [SMALL_STATE(330)] = 5869,
  [SMALL_STATE(331)] = 5876,
  [SMALL_STATE(332)] = 5883,
  [SMALL_STATE(333)] = 5890,
  [SMALL_STATE(334)] = 5897,
  [SMALL_STATE(335)] = 5904,
  [SMALL_STATE(336)] = 5911,
  [SMALL_STATE(337)] = 5918,
  [SMALL_STATE(338)] = 5925,
  [SMALL_STATE(339)] = 5932,
  [SMALL_STATE(340)] = 5939,
  [SMALL_STATE(341)] = 5946,
  [SMALL_STATE(342)] = 5953,
  [SMALL_STATE(343)] = 5960,
  [SMALL_STATE(344)] = 5967,
  [SMALL_STATE(345)] = 5974,
  [SMALL_STATE(346)] = 5981,
  [SMALL_STATE(347)] = 5988,
  [SMALL_STATE(348)] = 5995,
  [SMALL_STATE(349)] = 6002,
  [SMALL_STATE(350)] = 6009,
};

static const TSParseActionEntry ts_parse_actions[] = {
  [0] = {.entry = {.count = 0, .reusable = false}},
  [1] = {.entry = {.count = 1, .reusable = false}}, RECOVER(),
  [3] = {.entry = {.count = 1, .reusable = true}}, SHIFT_EXTRA(),
  [5] = {.entry = {.count = 1, .reusable = true}}, SHIFT(233),
  [7] = {.entry = {.count = 1, .reusable = false}}, SHIFT(301),
  [9] = {.entry = {.count = 1, .reusable = true}}, SHIFT(172),
  [11] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 1),
  [13] = {.entry = {.count = 1, .reusable = true}}, SHIFT(332),
  [15] = {.entry = {.count = 1, .reusable = true}}, SHIFT(242),
  [17] = {.entry = {.count = 1, .reusable = true}}, SHIFT(4),
  [19] = {.entry = {.count = 1, .reusable = true}}, SHIFT(199),
  [21] = {.entry = {.count = 1, .reusable = true}}, SHIFT(16),
  [23] = {.entry = {.count = 1, .reusable = true}}, SHIFT(65),
  [25] = {.entry = {.count = 1, .reusable = true}}, SHIFT(120),
  [27] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2),
  [29] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__text_line, 2),
  [31] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(332),
  [34] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(242),
  [37] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(4),
  [40] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(65),
  [43] = {.entry = {.count = 1, .reusable = true}}, SHIFT(216),
  [45] = {.entry = {.count = 1, .reusable = true}}, SHIFT(281),
  [47] = {.entry = {.count = 1, .reusable = true}}, SHIFT(2),
  [49] = {.entry = {.count = 1, .reusable = true}}, SHIFT(19),
  [51] = {.entry = {.count = 1, .reusable = true}}, SHIFT(228),
  [53] = {.entry = {.count = 1, .reusable = true}}, SHIFT(249),
  [55] = {.entry = {.count = 1, .reusable = true}}, SHIFT(15),
  [57] = {.entry = {.count = 1, .reusable = true}}, SHIFT(62),
  [59] = {.entry = {.count = 1, .reusable = true}}, SHIFT(256),
  [61] = {.entry = {.count = 1, .reusable = true}}, SHIFT(251),
  [63] = {.entry = {.count = 1, .reusable = true}}, SHIFT(349),
  [65] = {.entry = {.count = 1, .reusable = true}}, SHIFT(22),
  [67] = {.entry = {.count = 1, .reusable = true}}, SHIFT(17),
  [69] = {.entry = {.count = 1, .reusable = true}}, SHIFT(61),
  [71] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_title, 1),
  [73] = {.entry = {.count = 1, .reusable = true}}, SHIFT(264),
  [75] = {.entry = {.count = 1, .reusable = true}}, SHIFT(255),
  [77] = {.entry = {.count = 1, .reusable = true}}, SHIFT(11),
  [79] = {.entry = {.count = 1, .reusable = true}}, SHIFT(64),
  [81] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(264),
  [84] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(255),
  [87] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(11),
  [90] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(64),
  [93] = {.entry = {.count = 1, .reusable = true}}, SHIFT(241),
  [95] = {.entry = {.count = 1, .reusable = true}}, SHIFT(247),
  [97] = {.entry = {.count = 1, .reusable = true}}, SHIFT(348),
  [99] = {.entry = {.count = 1, .reusable = true}}, SHIFT(23),
  [101] = {.entry = {.count = 1, .reusable = true}}, SHIFT(18),
  [103] = {.entry = {.count = 1, .reusable = true}}, SHIFT(69),
  [105] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 3),
  [107] = {.entry = {.count = 1, .reusable = true}}, SHIFT(3),
  [109] = {.entry = {.count = 1, .reusable = true}}, SHIFT(337),
  [111] = {.entry = {.count = 1, .reusable = true}}, SHIFT(24),
  [113] = {.entry = {.count = 1, .reusable = true}}, SHIFT(31),
  [115] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_text_block, 2),
  [117] = {.entry = {.count = 1, .reusable = true}}, SHIFT(339),
  [119] = {.entry = {.count = 1, .reusable = true}}, SHIFT(29),
  [121] = {.entry = {.count = 1, .reusable = true}}, SHIFT(205),
  [123] = {.entry = {.count = 1, .reusable = true}}, SHIFT(40),
  [125] = {.entry = {.count = 1, .reusable = true}}, SHIFT(186),
  [127] = {.entry = {.count = 1, .reusable = true}}, SHIFT(335),
  [129] = {.entry = {.count = 1, .reusable = true}}, SHIFT(37),
  [131] = {.entry = {.count = 1, .reusable = true}}, SHIFT(203),
  [133] = {.entry = {.count = 1, .reusable = true}}, SHIFT(43),
  [135] = {.entry = {.count = 1, .reusable = true}}, SHIFT(224),
  [137] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(337),
  [140] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(249),
  [143] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(24),
  [146] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(62),
  [149] = {.entry = {.count = 1, .reusable = true}}, SHIFT(327),
  [151] = {.entry = {.count = 1, .reusable = true}}, SHIFT(244),
  [153] = {.entry = {.count = 1, .reusable = true}}, SHIFT(27),
  [155] = {.entry = {.count = 1, .reusable = true}}, SHIFT(68),
  [157] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(327),
  [160] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(244),
  [163] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(27),
  [166] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(68),
  [169] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(339),
  [172] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(251),
  [175] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(29),
  [178] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(61),
  [181] = {.entry = {.count = 1, .reusable = true}}, SHIFT(25),
  [183] = {.entry = {.count = 1, .reusable = true}}, SHIFT(253),
  [185] = {.entry = {.count = 1, .reusable = true}}, SHIFT(254),
  [187] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(335),
  [190] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(247),
  [193] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(37),
  [196] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(69),
  [199] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 2),
  [201] = {.entry = {.count = 1, .reusable = true}}, SHIFT(48),
  [203] = {.entry = {.count = 1, .reusable = true}}, SHIFT(28),
  [205] = {.entry = {.count = 1, .reusable = true}}, SHIFT(321),
  [207] = {.entry = {.count = 1, .reusable = true}}, SHIFT(236),
  [209] = {.entry = {.count = 1, .reusable = true}}, SHIFT(53),
  [211] = {.entry = {.count = 1, .reusable = true}}, SHIFT(74),
  [213] = {.entry = {.count = 1, .reusable = true}}, SHIFT(67),
  [215] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1),
  [217] = {.entry = {.count = 2, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 1), SHIFT(67),
  [220] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment, 1),
  [222] = {.entry = {.count = 1, .reusable = true}}, SHIFT(30),
  [224] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment, 3),
  [226] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_classic, 4),
  [228] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_short_inner_environment, 4),
  [230] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__verbose_inner_environment_end, 3),
  [232] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_hash, 5),
  [234] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_at, 5),
  [236] = {.entry = {.count = 1, .reusable = true}}, SHIFT(55),
  [238] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(321),
  [241] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(236),
  [244] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(53),
  [247] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__text_line, 2), SHIFT_REPEAT(67),
  [250] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT(67),
  [253] = {.entry = {.count = 1, .reusable = true}}, SHIFT(41),
  [255] = {.entry = {.count = 1, .reusable = true}}, SHIFT(10),
  [257] = {.entry = {.count = 1, .reusable = true}}, SHIFT(26),
  [259] = {.entry = {.count = 1, .reusable = true}}, SHIFT(14),
  [261] = {.entry = {.count = 1, .reusable = true}}, SHIFT(128),
  [263] = {.entry = {.count = 1, .reusable = true}}, SHIFT(77),
  [265] = {.entry = {.count = 1, .reusable = true}}, SHIFT(59),
  [267] = {.entry = {.count = 1, .reusable = true}}, SHIFT(100),
  [269] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(76),
  [272] = {.entry = {.count = 1, .reusable = true}}, SHIFT(104),
  [274] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 4),
  [276] = {.entry = {.count = 1, .reusable = true}}, SHIFT(178),
  [278] = {.entry = {.count = 1, .reusable = true}}, SHIFT(5),
  [280] = {.entry = {.count = 1, .reusable = true}}, SHIFT(126),
  [282] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 2),
  [284] = {.entry = {.count = 1, .reusable = true}}, SHIFT(179),
  [286] = {.entry = {.count = 1, .reusable = true}}, SHIFT(150),
  [288] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 1),
  [290] = {.entry = {.count = 1, .reusable = true}}, SHIFT(148),
  [292] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2),
  [294] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(19),
  [297] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(32),
  [300] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 1),
  [302] = {.entry = {.count = 1, .reusable = true}}, SHIFT(32),
  [304] = {.entry = {.count = 1, .reusable = true}}, SHIFT(114),
  [306] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_block, 2),
  [308] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [310] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat1, 2), SHIFT_REPEAT(233),
  [313] = {.entry = {.count = 2, .reusable = false}}, REDUCE(aux_sym_source_file_repeat1, 2), SHIFT_REPEAT(319),
  [316] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_meta_block, 3),
  [318] = {.entry = {.count = 1, .reusable = true}}, SHIFT(169),
  [320] = {.entry = {.count = 1, .reusable = true}}, SHIFT(33),
  [322] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_classic_outer_environment, 7),
  [324] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_implicit_outer_environment, 3),
  [326] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_fragile_outer_environment, 7),
  [328] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 5),
  [330] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 3),
  [332] = {.entry = {.count = 1, .reusable = true}}, SHIFT(156),
  [334] = {.entry = {.count = 1, .reusable = true}}, SHIFT(39),
  [336] = {.entry = {.count = 1, .reusable = true}}, SHIFT(198),
  [338] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(75),
  [341] = {.entry = {.count = 1, .reusable = true}}, SHIFT(185),
  [343] = {.entry = {.count = 1, .reusable = true}}, SHIFT(317),
  [345] = {.entry = {.count = 1, .reusable = true}}, SHIFT(204),
  [347] = {.entry = {.count = 1, .reusable = true}}, SHIFT(320),
  [349] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2),
  [351] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(6),
  [354] = {.entry = {.count = 1, .reusable = true}}, SHIFT(146),
  [356] = {.entry = {.count = 1, .reusable = true}}, SHIFT(306),
  [358] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 3),
  [360] = {.entry = {.count = 1, .reusable = true}}, SHIFT(6),
  [362] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part_body, 2),
  [364] = {.entry = {.count = 1, .reusable = true}}, SHIFT(7),
  [366] = {.entry = {.count = 1, .reusable = true}}, SHIFT(173),
  [368] = {.entry = {.count = 1, .reusable = true}}, SHIFT(324),
  [370] = {.entry = {.count = 1, .reusable = true}}, SHIFT(325),
  [372] = {.entry = {.count = 1, .reusable = true}}, SHIFT(329),
  [374] = {.entry = {.count = 1, .reusable = true}}, SHIFT(330),
  [376] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2),
  [378] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(179),
  [381] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_source_file_repeat2, 2), SHIFT_REPEAT(145),
  [384] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(73),
  [387] = {.entry = {.count = 1, .reusable = true}}, SHIFT(145),
  [389] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_zobject, 7),
  [391] = {.entry = {.count = 1, .reusable = true}}, SHIFT(36),
  [393] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(36),
  [396] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_source_file, 4),
  [398] = {.entry = {.count = 1, .reusable = true}}, SHIFT(44),
  [400] = {.entry = {.count = 1, .reusable = true}}, SHIFT(231),
  [402] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_include, 2),
  [404] = {.entry = {.count = 1, .reusable = true}}, SHIFT(35),
  [406] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(70),
  [409] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(17),
  [412] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(35),
  [415] = {.entry = {.count = 1, .reusable = false}}, REDUCE(aux_sym_source_file_repeat1, 2),
  [417] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_document_part, 6),
  [419] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_filename, 1),
  [421] = {.entry = {.count = 1, .reusable = true}}, SHIFT(34),
  [423] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(18),
  [426] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_block_repeat1, 2), SHIFT_REPEAT(34),
  [429] = {.entry = {.count = 1, .reusable = true}}, SHIFT(261),
  [431] = {.entry = {.count = 1, .reusable = true}}, SHIFT(262),
  [433] = {.entry = {.count = 1, .reusable = true}}, SHIFT(263),
  [435] = {.entry = {.count = 1, .reusable = true}}, SHIFT(208),
  [437] = {.entry = {.count = 1, .reusable = true}}, SHIFT(226),
  [439] = {.entry = {.count = 1, .reusable = true}}, SHIFT(190),
  [441] = {.entry = {.count = 1, .reusable = true}}, SHIFT(187),
  [443] = {.entry = {.count = 1, .reusable = true}}, SHIFT(240),
  [445] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 3),
  [447] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_verbose_inner_environment_body, 2),
  [449] = {.entry = {.count = 1, .reusable = true}}, SHIFT(295),
  [451] = {.entry = {.count = 1, .reusable = true}}, SHIFT(302),
  [453] = {.entry = {.count = 1, .reusable = true}}, SHIFT(326),
  [455] = {.entry = {.count = 1, .reusable = true}}, SHIFT(297),
  [457] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__newline_char, 2),
  [459] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 2),
  [461] = {.entry = {.count = 1, .reusable = true}}, SHIFT(8),
  [463] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2), SHIFT_REPEAT(190),
  [466] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__newline_char_repeat1, 2),
  [468] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_document_part_body_repeat1, 2), SHIFT_REPEAT(8),
  [471] = {.entry = {.count = 1, .reusable = true}}, SHIFT(310),
  [473] = {.entry = {.count = 1, .reusable = true}}, SHIFT(313),
  [475] = {.entry = {.count = 1, .reusable = true}}, SHIFT(314),
  [477] = {.entry = {.count = 1, .reusable = true}}, SHIFT(271),
  [479] = {.entry = {.count = 1, .reusable = true}}, SHIFT(272),
  [481] = {.entry = {.count = 1, .reusable = true}}, SHIFT(273),
  [483] = {.entry = {.count = 1, .reusable = true}}, SHIFT(277),
  [485] = {.entry = {.count = 1, .reusable = true}}, SHIFT(278),
  [487] = {.entry = {.count = 1, .reusable = true}}, SHIFT(279),
  [489] = {.entry = {.count = 1, .reusable = true}}, SHIFT(283),
  [491] = {.entry = {.count = 1, .reusable = true}}, SHIFT(284),
  [493] = {.entry = {.count = 1, .reusable = true}}, SHIFT(285),
  [495] = {.entry = {.count = 1, .reusable = true}}, SHIFT(222),
  [497] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_text_block_repeat1, 2), SHIFT_REPEAT(74),
  [500] = {.entry = {.count = 1, .reusable = true}}, SHIFT(209),
  [502] = {.entry = {.count = 1, .reusable = true}}, SHIFT(212),
  [504] = {.entry = {.count = 1, .reusable = true}}, SHIFT(215),
  [506] = {.entry = {.count = 1, .reusable = true}}, SHIFT(336),
  [508] = {.entry = {.count = 1, .reusable = true}}, SHIFT(338),
  [510] = {.entry = {.count = 1, .reusable = true}}, SHIFT(342),
  [512] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__meta_block_lines, 1),
  [514] = {.entry = {.count = 1, .reusable = true}}, SHIFT(188),
  [516] = {.entry = {.count = 1, .reusable = true}}, SHIFT(221),
  [518] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 1),
  [520] = {.entry = {.count = 1, .reusable = true}}, SHIFT(13),
  [522] = {.entry = {.count = 1, .reusable = true}}, SHIFT(333),
  [524] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2),
  [526] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym_math_environment_body_repeat1, 2), SHIFT_REPEAT(269),
  [529] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym__zobject_body, 2),
  [531] = {.entry = {.count = 1, .reusable = true}}, SHIFT(183),
  [533] = {.entry = {.count = 1, .reusable = true}}, SHIFT(288),
  [535] = {.entry = {.count = 1, .reusable = true}}, SHIFT(291),
  [537] = {.entry = {.count = 1, .reusable = false}}, SHIFT(300),
  [539] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2),
  [541] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__zobject_body_repeat1, 2), SHIFT_REPEAT(13),
  [544] = {.entry = {.count = 1, .reusable = true}}, SHIFT(180),
  [546] = {.entry = {.count = 1, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2),
  [548] = {.entry = {.count = 2, .reusable = true}}, REDUCE(aux_sym__meta_block_lines_repeat1, 2), SHIFT_REPEAT(227),
  [551] = {.entry = {.count = 1, .reusable = true}}, SHIFT(117),
  [553] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 2),
  [555] = {.entry = {.count = 1, .reusable = true}}, SHIFT(246),
  [557] = {.entry = {.count = 1, .reusable = true}}, SHIFT(129),
  [559] = {.entry = {.count = 1, .reusable = false}}, SHIFT(315),
  [561] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 1),
  [563] = {.entry = {.count = 1, .reusable = true}}, SHIFT(239),
  [565] = {.entry = {.count = 1, .reusable = true}}, SHIFT(171),
  [567] = {.entry = {.count = 1, .reusable = true}}, SHIFT(182),
  [569] = {.entry = {.count = 1, .reusable = true}}, SHIFT(232),
  [571] = {.entry = {.count = 1, .reusable = true}}, SHIFT(207),
  [573] = {.entry = {.count = 1, .reusable = true}}, SHIFT(257),
  [575] = {.entry = {.count = 1, .reusable = true}}, SHIFT(344),
  [577] = {.entry = {.count = 1, .reusable = false}}, SHIFT(311),
  [579] = {.entry = {.count = 1, .reusable = true}}, SHIFT(193),
  [581] = {.entry = {.count = 1, .reusable = true}}, SHIFT(177),
  [583] = {.entry = {.count = 1, .reusable = true}}, REDUCE(sym_math_environment_body, 3),
  [585] = {.entry = {.count = 1, .reusable = true}}, SHIFT(195),
  [587] = {.entry = {.count = 1, .reusable = true}}, SHIFT(196),
  [589] = {.entry = {.count = 1, .reusable = true}}, SHIFT(197),
  [591] = {.entry = {.count = 1, .reusable = true}}, SHIFT(346),
  [593] = {.entry = {.count = 1, .reusable = false}}, SHIFT(318),
  [595] = {.entry = {.count = 1, .reusable = true}}, SHIFT(296),
  [597] = {.entry = {.count = 1, .reusable = true}}, SHIFT(125),
  [599] = {.entry = {.count = 1, .reusable = true}}, SHIFT(303),
  [601] = {.entry = {.count = 1, .reusable = true}}, SHIFT(83),
  [603] = {.entry = {.count = 1, .reusable = true}}, SHIFT(101),
  [605] = {.entry = {.count = 1, .reusable = true}}, SHIFT(106),
  [607] = {.entry = {.count = 1, .reusable = true}}, SHIFT(341),
  [609] = {.entry = {.count = 1, .reusable = true}}, SHIFT(111),
  [611] = {.entry = {.count = 1, .reusable = true}}, SHIFT(133),
  [613] = {.entry = {.count = 1, .reusable = true}},  ACCEPT_INPUT(),
  [615] = {.entry = {.count = 1, .reusable = true}}, SHIFT(108),
  [617] = {.entry = {.count = 1, .reusable = true}}, SHIFT(184),
  [619] = {.entry = {.count = 1, .reusable = true}}, SHIFT(105),
  [621] = {.entry = {.count = 1, .reusable = true}}, SHIFT(112),
  [623] = {.entry = {.count = 1, .reusable = true}}, SHIFT(113),
  [625] = {.entry = {.count = 1, .reusable = true}}, SHIFT(82),
  [627] = {.entry = {.count = 1, .reusable = true}}, SHIFT(57),
  [629] = {.entry = {.count = 1, .reusable = true}}, SHIFT(89),
  [631] = {.entry = {.count = 1, .reusable = true}}, SHIFT(72),
  [633] = {.entry = {.count = 1, .reusable = true}}, SHIFT(80),
  [635] = {.entry = {.count = 1, .reusable = true}}, SHIFT(79),
  [637] = {.entry = {.count = 1, .reusable = true}}, SHIFT(94),
  [639] = {.entry = {.count = 1, .reusable = true}}, SHIFT(266),
  [641] = {.entry = {.count = 1, .reusable = true}}, SHIFT(96),
  [643] = {.entry = {.count = 1, .reusable = true}}, SHIFT(78),
  [645] = {.entry = {.count = 1, .reusable = true}}, SHIFT(98),
  [647] = {.entry = {.count = 1, .reusable = true}}, SHIFT(99),
  [649] = {.entry = {.count = 1, .reusable = true}}, SHIFT(66),
  [651] = {.entry = {.count = 1, .reusable = true}}, SHIFT(124),
  [653] = {.entry = {.count = 1, .reusable = true}}, SHIFT(134),
  [655] = {.entry = {.count = 1, .reusable = true}}, SHIFT(130),
  [657] = {.entry = {.count = 1, .reusable = true}}, SHIFT(312),
  [659] = {.entry = {.count = 1, .reusable = true}}, SHIFT(137),
  [661] = {.entry = {.count = 1, .reusable = true}}, SHIFT(211),
  [663] = {.entry = {.count = 1, .reusable = true}}, SHIFT(154),
  [665] = {.entry = {.count = 1, .reusable = true}}, SHIFT(63),
  [667] = {.entry = {.count = 1, .reusable = true}}, SHIFT(51),
  [669] = {.entry = {.count = 1, .reusable = true}}, SHIFT(217),
  [671] = {.entry = {.count = 1, .reusable = true}}, SHIFT(45),
  [673] = {.entry = {.count = 1, .reusable = true}}, SHIFT(56),
  [675] = {.entry = {.count = 1, .reusable = true}}, SHIFT(350),
  [677] = {.entry = {.count = 1, .reusable = true}}, SHIFT(294),
  [679] = {.entry = {.count = 1, .reusable = true}}, SHIFT(60),
  [681] = {.entry = {.count = 1, .reusable = true}}, SHIFT(328),
  [683] = {.entry = {.count = 1, .reusable = true}}, SHIFT(259),
  [685] = {.entry = {.count = 1, .reusable = true}}, SHIFT(20),
  [687] = {.entry = {.count = 1, .reusable = true}}, SHIFT(340),
  [689] = {.entry = {.count = 1, .reusable = true}}, SHIFT(151),
  [691] = {.entry = {.count = 1, .reusable = true}}, SHIFT(223),
  [693] = {.entry = {.count = 1, .reusable = true}}, SHIFT(38),
  [695] = {.entry = {.count = 1, .reusable = true}}, SHIFT(268),
  [697] = {.entry = {.count = 1, .reusable = true}}, SHIFT(160),
  [699] = {.entry = {.count = 1, .reusable = true}}, SHIFT(50),
  [701] = {.entry = {.count = 1, .reusable = true}}, SHIFT(49),
  [703] = {.entry = {.count = 1, .reusable = true}}, SHIFT(276),
  [705] = {.entry = {.count = 1, .reusable = true}}, SHIFT(192),
  [707] = {.entry = {.count = 1, .reusable = true}}, SHIFT(305),
  [709] = {.entry = {.count = 1, .reusable = true}}, SHIFT(282),
  [711] = {.entry = {.count = 1, .reusable = true}}, SHIFT(286),
  [713] = {.entry = {.count = 1, .reusable = true}}, SHIFT(9),
  [715] = {.entry = {.count = 1, .reusable = true}}, SHIFT(290),
  [717] = {.entry = {.count = 1, .reusable = true}}, SHIFT(118),
  [719] = {.entry = {.count = 1, .reusable = true}}, SHIFT(202),
  [721] = {.entry = {.count = 1, .reusable = true}}, SHIFT(21),
  [723] = {.entry = {.count = 1, .reusable = true}}, SHIFT(258),
  [725] = {.entry = {.count = 1, .reusable = true}}, SHIFT(52),
  [727] = {.entry = {.count = 1, .reusable = true}}, SHIFT(307),
  [729] = {.entry = {.count = 1, .reusable = true}}, SHIFT(206),
  [731] = {.entry = {.count = 1, .reusable = true}}, SHIFT(12),
  [733] = {.entry = {.count = 1, .reusable = true}}, SHIFT(304),
  [735] = {.entry = {.count = 1, .reusable = true}}, SHIFT(90),
  [737] = {.entry = {.count = 1, .reusable = true}}, SHIFT(300),
  [739] = {.entry = {.count = 1, .reusable = true}}, SHIFT(123),
  [741] = {.entry = {.count = 1, .reusable = true}}, SHIFT(311),
  [743] = {.entry = {.count = 1, .reusable = true}}, SHIFT(136),
  [745] = {.entry = {.count = 1, .reusable = true}}, SHIFT(315),
  [747] = {.entry = {.count = 1, .reusable = true}}, SHIFT(158),
  [749] = {.entry = {.count = 1, .reusable = true}}, SHIFT(318),
  [751] = {.entry = {.count = 1, .reusable = true}}, SHIFT(93),
  [753] = {.entry = {.count = 1, .reusable = true}}, SHIFT(275),
  [755] = {.entry = {.count = 1, .reusable = true}}, SHIFT(162),
  [757] = {.entry = {.count = 1, .reusable = true}}, SHIFT(229),
  [759] = {.entry = {.count = 1, .reusable = true}}, SHIFT(141),
  [761] = {.entry = {.count = 1, .reusable = true}}, SHIFT(142),
  [763] = {.entry = {.count = 1, .reusable = true}}, SHIFT(143),
  [765] = {.entry = {.count = 1, .reusable = true}}, SHIFT(144),
  [767] = {.entry = {.count = 1, .reusable = true}}, SHIFT(345),
  [769] = {.entry = {.count = 1, .reusable = true}}, SHIFT(347),
  [771] = {.entry = {.count = 1, .reusable = true}}, SHIFT(47),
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
