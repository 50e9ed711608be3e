// Zanther: a layout-sensitive markup language.
//
// Indentation, line ends, blank lines, running text, verbatim bodies and
// comment lines are produced by the external scanner in src/scanner.cc; the
// rules below only place them. Rules are listed in definition order, and the
// token rules are interleaved with them on purpose: the generator numbers
// tokens in the order it first meets them, and that order settles ties
// between tokens matching the same text.

// Letter classes by Unicode general category (L*, Lu, Ll), written out in
// full by script/gen_unicode_classes.py.
const unicode = require('./unicode_classes.js');

const letterClass = (body, extra = '') => new RegExp(`[${extra}${body}]`, 'u');
const LETTER = letterClass(unicode.LETTER);
const UPPERCASE_LETTER = letterClass(unicode.UPPERCASE_LETTER);
const LOWERCASE_LETTER = letterClass(unicode.LOWERCASE_LETTER);

// The name of a document part or object type: an uppercase letter, then
// letters.
const TYPE_NAME = token(seq(UPPERCASE_LETTER, repeat(LETTER)));

// The label word shared by the three verbose endings.
const LABEL_WORD = /[a-zA-Z0-9_\-]+/;

// The text of a formula on one line.
const MATH_LINE = /[^$\n\r\u0000]+/;

// The same token under another rule's name. The generator turns one token
// that is the whole body of two rules into a shared hidden token that each
// rule wraps, which costs a reduction per use; a token that differs only by a
// neutral precedence is a terminal of its own, a leaf named after its rule.
const distinct = rule => token(prec(0, rule));

module.exports = grammar({
  name: 'zanther',

  externals: $ => [
    $._text_no_space_no_dot,
    $.text,
    $.fragile_outer_environment_body,
    $._comment,
    $.verbose_inner_environment_meta,
    $._ex_indent,
    $._ex_dedent,
    $._ex_newline,
    $._ex_empty_line,
    $._ex_multi_empty_line,
    $.error_sentinel,
    $._ex_part_empty_line,
    $._ex_part_multi_empty_line,
    $._ex_opening_quote,
    $._ex_closing_quote,
    $._ex_quote,
    $._ex_meta_lines,
    $._ex_meta_block,
    // Never produced. They stand where a line must go on with a name (after
    // "@", "#", the "." of an ending, the ":" of a short environment) or with
    // a part's title: their validity tells the scanner so, and where the line
    // ends there instead, as while a writer types, the scanner hands out what
    // would follow the finished line (see `lineMustGoOn` in the scanner).
    $._ex_unfinished_name,
    $._ex_unfinished_title,
  ],

  extras: $ => [$._comment],

  inline: $ => [$._separated_element, $._top_level_piece, $._part_separator, $._element, $._opening_quote, $._closing_quote, $._meta_block, $._meta_block_text],

  // Only `_ex_quote` keeps two readings open: a quote that the rest of the
  // paragraph allows to open or to close (see `_opening_quote`).
  conflicts: $ => [
    [$.verbose_inner_environment_body],
  ],

  rules: {
    // Blank lines that end a document part (before an include, another part
    // or the end of input) are their own tokens, so that the parser never
    // has to guess whether a part's body goes on. The scanner reports one
    // blank line as a separator only before an include.
    //
    // A separator closes the element before it rather than opening the one
    // after it. Each element's first token is then read where the previous
    // element is complete, in the same parse state on a fresh parse as on a
    // re-parse, so that a re-parse takes each unchanged element whole. A
    // separator that opened its element was read at the end of the element
    // before, in whatever state its body ended in, and had to be read again
    // for every element of the document.
    source_file: $ => seq(
      optional(choice($._ex_empty_line, $._ex_multi_empty_line)),
      repeat($._part_separator),
      choice(
        seq($._first_element, repeat($._top_level_piece), optional($._element), optional(repeat1($._newline_char))),
        seq($._element, optional(repeat1($._newline_char))),
      ),
    ),

    // A separator may also stand alone among the elements (and before the
    // first, where blank lines lead to a header). Error recovery needs it:
    // where every element of a document is broken, the parser resumes after
    // each error at the start of the document or after a separator, and
    // without a piece that closes there it piled the tokens of every element
    // into one error node, until the node's child count, which the runtime
    // keeps in 16 bits, wrapped. While recovering, the scanner reads blank
    // lines as a separator, so that each error ends in a finished piece.
    _top_level_piece: $ => choice($._separated_element, $._part_separator),

    // A rule of its own, so that the parser reduces it once its separator is
    // read, as it reduces each later element into the repetition: error
    // recovery can then assume a missing separator before the next header.
    _first_element: $ => $._separated_element,

    _part_separator: $ => choice($._ex_part_empty_line, $._ex_part_multi_empty_line),

    _separated_element: $ => seq(
      $._element,
      $._part_separator,
    ),

    _element: $ => choice($.include, $.document_part),

    include: $ => seq('.include ', $.filename),

    filename: _ => /[^\n\r\u0000]+/,

    document_part: $ => seq(
      $._document_part_head,
      optional($._meta_block),
      optional($.document_part_body),
    ),

    // A rule of its own, like `_zobject_head`. A header that ends after its
    // type (while a writer types it) is a title missing as a whole: error
    // recovery can assume the `_ex_unfinished_title` that stands in for it,
    // where it could not assume both the space and the title, and the part
    // keeps its meta block and body.
    _document_part_head: $ => seq(
      '.',
      $.document_part_type,
      choice(
        seq(' ', optional($._ex_unfinished_title), $.document_part_title),
        alias($._ex_unfinished_title, $.document_part_title),
      ),
    ),

    // Type names are single tokens: a letter at a time, they cost the parser
    // a token and a reduction each.
    document_part_type: _ => TYPE_NAME,

    document_part_title: $ => $._text_line,

    // Most meta blocks are one token from the scanner, indentation, lines
    // and end in one (`_ex_meta_block`). Where the scanner cannot tell the
    // block's end at once (a line of spaces, a carriage return of its own, a
    // NUL), it hands out the block's indentation and the parser goes on
    // below.
    _meta_block: $ => choice(alias($._ex_meta_block, $.meta_block), $.meta_block),

    // The scanner hands out a meta block's lines as one token where it can
    // (`_ex_meta_lines`); where it cannot, a line's text is a token of its
    // own and the line break after it another. The block that is one such
    // token is the common case and costs no reduction of its own; the other
    // reading is a rule of its own, reduced before the block ends, so that
    // where a block's first line holds no text, error recovery assumes the
    // missing text and keeps the block.
    meta_block: $ => choice(
      prec(1, seq($._ex_indent, $._ex_meta_lines, $._ex_dedent)),
      seq($._ex_indent, $._meta_block_lines, $._ex_dedent),
    ),

    _meta_block_lines: $ => seq(
      $._meta_block_text,
      repeat(seq($._ex_newline, $._meta_block_text)),
      optional($._ex_newline),
    ),

    _meta_block_text: $ => choice($._ex_meta_lines, $._meta_block_content),

    // Never empty: the parser would repeat an empty token forever before a
    // character that no token takes (a NUL byte, a lone carriage return). A
    // line of only spaces is a blank line, which never reaches a meta block.
    _meta_block_content: _ => /[^\n\r\u0000]+/,

    document_part_body: $ => seq(
      choice($._ex_empty_line, $._ex_multi_empty_line),
      $._document_part_content,
      repeat(seq($._ex_multi_empty_line, $._document_part_content)),
    ),

    _document_part_content: $ => choice($.zobject, $.block),

    zobject: $ => seq(
      $._zobject_head,
      choice($._newline_char, $._meta_block),
      $._ex_indent,
      $._zobject_body,
      $._ex_dedent,
    ),

    // A rule of its own, reduced once its colon is read: where the colon is
    // missing before the object's meta block, error recovery can assume it
    // and the block keeps its object.
    _zobject_head: $ => seq('.', $.zobject_type, ':'),

    zobject_type: _ => distinct(TYPE_NAME),

    _zobject_body: $ => seq(
      $.block,
      repeat(seq($._ex_multi_empty_line, $.block)),
    ),

    block: $ => prec.right(seq(
      choice($.text_block, $._outer_environment),
      repeat(choice(
        seq($._ex_empty_line, choice($.text_block, $._explicit_outer_environment)),
        $.implicit_outer_environment,
      )),
    )),

    text_block: $ => prec.right(seq(
      $._text_line,
      repeat(seq($._ex_newline, $._text_line)),
      optional(choice($._ex_newline, $._meta_block)),
    )),

    _text_line: $ => repeat1(choice(
      $.text,
      $.math_environment,
      $._inner_environment,
    )),

    math_environment: $ => seq('$', $.math_environment_body, '$'),

    // A formula's lines and the line breaks between them. Written as a first
    // line and the breaks that each bring one more, a one-line formula costs
    // the parser a single reduction, where a repetition of (line, break)
    // pairs would add a reduction per pair.
    math_environment_body: $ => seq(
      MATH_LINE,
      repeat(seq($._ex_newline, MATH_LINE)),
      optional($._ex_newline),
    ),

    _inner_environment: $ => choice(
      $.short_inner_environment,
      $.verbose_inner_environment,
    ),

    short_inner_environment: $ => seq(
      '.',
      $.short_inner_environment_type,
      ':',
      optional($._ex_unfinished_name),
      $.short_inner_environment_body,
    ),

    short_inner_environment_body: _ => token(repeat1(letterClass(unicode.LETTER, '0-9_\\-/'))),

    verbose_inner_environment_body: $ => seq(
      $._text_line,
      repeat(seq($._ex_newline, $._text_line)),
    ),

    verbose_inner_environment: $ => choice(
      $.verbose_inner_environment_classic,
      $.verbose_inner_environment_at,
      $.verbose_inner_environment_hash,
    ),

    verbose_inner_environment_classic: $ => seq(
      $._opening_quote,
      $.verbose_inner_environment_body,
      $._closing_quote,
      $._verbose_inner_environment_end,
    ),

    verbose_inner_environment_at: $ => seq(
      $._opening_quote,
      $.verbose_inner_environment_body,
      $._closing_quote,
      '@',
      optional($._ex_unfinished_name),
      $.verbose_inner_environment_at_end,
    ),

    verbose_inner_environment_hash: $ => seq(
      $._opening_quote,
      $.verbose_inner_environment_body,
      $._closing_quote,
      '#',
      optional($._ex_unfinished_name),
      $.verbose_inner_environment_hash_end,
    ),

    // The scanner tells an opening quote from a closing one where the rest
    // of the paragraph allows only one reading; where both could hold it
    // hands out `_ex_quote`, which takes either place.
    _opening_quote: $ => choice(alias($._ex_opening_quote, '"'), alias($._ex_quote, '"')),

    _closing_quote: $ => choice(alias($._ex_closing_quote, '"'), alias($._ex_quote, '"')),

    _verbose_inner_environment_end: $ => seq(
      '.',
      optional($._ex_unfinished_name),
      $.verbose_inner_environment_type,
      optional($.verbose_inner_environment_meta),
    ),

    verbose_inner_environment_hash_end: _ => LABEL_WORD,

    verbose_inner_environment_at_end: _ => distinct(LABEL_WORD),

    verbose_inner_environment_type: _ => token(seq(LOWERCASE_LETTER, LABEL_WORD)),

    _outer_environment: $ => choice(
      $._explicit_outer_environment,
      $.implicit_outer_environment,
    ),

    _explicit_outer_environment: $ => choice(
      $.fragile_outer_environment,
      $.classic_outer_environment,
    ),

    fragile_outer_environment: $ => seq(
      '!',
      $.outer_environment_type,
      ':',
      choice($._newline_char, $._meta_block),
      $._ex_indent,
      $.fragile_outer_environment_body,
      $._ex_dedent,
    ),

    outer_environment_type: _ => /[a-z]+/,

    // One token, not a letter token and a tail token: each token costs the
    // parser a step and a node. Right after a "." that starts a block, where
    // a classic outer environment or a short inner environment may begin, an
    // ASCII lowercase word is always an `outer_environment_type`: the lower
    // precedence stops this token as soon as that one has matched, so
    // ".ab-c:" there is an outer environment type "ab" and a syntax error,
    // not a longer short inner environment type.
    short_inner_environment_type: _ => token(prec(-1, seq(LOWERCASE_LETTER, /[a-zA-Z_\-]+/))),

    classic_outer_environment: $ => seq(
      '.',
      $.outer_environment_type,
      ':',
      choice($._newline_char, $._meta_block),
      $._ex_indent,
      $.block,
      $._ex_dedent,
    ),

    implicit_outer_environment: $ => seq($._ex_indent, $.block, $._ex_dedent),

    _newline_char: _ => seq(repeat(' '), choice('\n', '\r\n')),
  },
});
