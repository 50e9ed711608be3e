; A small YAML highlight query for the tests of meta-block injection. The
; YAML grammar ships no queries; editors bring their own.

(block_mapping_pair
  key: (flow_node) @property)

(flow_pair
  key: (flow_node) @property)

(block_mapping_pair
  value: (flow_node
    (plain_scalar
      (string_scalar) @string)))

(block_sequence_item
  (flow_node
    (plain_scalar
      (string_scalar) @string)))

[
  (double_quote_scalar)
  (single_quote_scalar)
  (block_scalar)
] @string

[
  (integer_scalar)
  (float_scalar)
] @number

(boolean_scalar) @boolean

(null_scalar) @constant.builtin

(comment) @comment

[
  ":"
  "-"
  ","
] @punctuation.delimiter

[
  "["
  "]"
  "{"
  "}"
] @punctuation.bracket
