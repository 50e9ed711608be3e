; Regions an editor can fold: structures with a body, and meta blocks.

[
  (document_part)
  (zobject)
  (classic_outer_environment)
  (fragile_outer_environment)
  (implicit_outer_environment)
  (meta_block)
] @fold
