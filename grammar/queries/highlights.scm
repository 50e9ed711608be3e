; Highlights for Zanther. Comment lines have no capture: the grammar keeps
; them in hidden tokens, so the language server's semantic tokens colour them.

; Include statements

(include
  ".include " @keyword.import)

(filename) @string.special.path

; Document part headers: ".Chapter Title"

(document_part
  "." @punctuation.special)

(document_part_type) @type

(document_part_title) @markup.heading

; Objects: ".Theorem:"

(zobject
  "." @punctuation.special
  ":" @punctuation.delimiter)

(zobject_type) @type

; Outer environments: ".quote:" and "!code:"

(classic_outer_environment
  "." @punctuation.special
  ":" @punctuation.delimiter)

(fragile_outer_environment
  "!" @punctuation.special
  ":" @punctuation.delimiter)

(outer_environment_type) @tag

(fragile_outer_environment_body) @markup.raw.block

; Short inner environments: ".ref:label"

(short_inner_environment
  "." @punctuation.special
  ":" @punctuation.delimiter)

(short_inner_environment_type) @tag

(short_inner_environment_body) @string.special

; Verbose inner environments: "text".emph.bold, "text"@label, "text"#label

(verbose_inner_environment_classic
  "\"" @punctuation.special
  "." @punctuation.special)

(verbose_inner_environment_classic
  (verbose_inner_environment_body) @string)

(verbose_inner_environment_type) @tag

(verbose_inner_environment_meta) @tag.attribute

(verbose_inner_environment_at
  "\"" @punctuation.special
  "@" @punctuation.special)

(verbose_inner_environment_hash
  "\"" @punctuation.special
  "#" @punctuation.special)

(verbose_inner_environment_at
  (verbose_inner_environment_body) @markup.link.label)

(verbose_inner_environment_hash
  (verbose_inner_environment_body) @markup.link.label)

(verbose_inner_environment_at_end) @label

(verbose_inner_environment_hash_end) @label

; Mathematics: $e^{i\pi}$

(math_environment
  "$" @punctuation.delimiter)

(math_environment_body) @markup.math

; Running text is prose: editors that check spelling check it.

(text) @spell
