; Meta blocks are YAML. Each injection names its language twice: under
; "injection.language" for tree-sitter's highlighter and current editors, and
; under "language" for Neovim 0.7, which reads only that key.

((meta_block) @injection.content
  (#set! injection.language "yaml")
  (#set! language "yaml"))

; Formulas are written in TeX notation.

((math_environment_body) @injection.content
  (#set! injection.language "latex")
  (#set! language "latex"))
