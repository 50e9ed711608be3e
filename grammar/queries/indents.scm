; Lines below the header of an object or an outer environment are indented
; one level (two spaces); a meta block is indented under its header line.

[
  (zobject)
  (classic_outer_environment)
  (fragile_outer_environment)
  (implicit_outer_environment)
  (meta_block)
] @indent.begin

; A verbatim body keeps the indentation its lines were written with.
(fragile_outer_environment_body) @indent.auto
