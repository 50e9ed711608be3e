-- One editing session in Neovim's built-in LSP client (0.7 and later) against
-- zanther-ls, run by test_neovim.py:
--   nvim --headless --clean -c "luafile neovim_session.lua"
-- Reads ZANTHER_ROOT (a copy of examples/), ZANTHER_LS_CMD (the server command
-- as a JSON list) and writes what it saw as JSON to ZANTHER_RESULT.

local root = os.getenv("ZANTHER_ROOT")
local result = {}
local TIMEOUT = 60000  -- milliseconds; generous for a busy machine

local function find(buf, needle)
  for index, line in ipairs(vim.api.nvim_buf_get_lines(buf, 0, -1, false)) do
    local column = string.find(line, needle, 1, true)
    if column then
      return index - 1, column - 1
    end
  end
  error("not found: " .. needle)
end

local function at(buf, needle, offset)
  local line, column = find(buf, needle)
  return { textDocument = { uri = vim.uri_from_bufnr(buf) }, position = { line = line, character = column + offset } }
end

local function ask(client, buf, method, params)
  local answer, err = client.request_sync(method, params, TIMEOUT, buf)
  if not answer then
    error(method .. ": " .. tostring(err))
  end
  if answer.err then
    error(method .. ": " .. vim.inspect(answer.err))
  end
  return answer.result
end

local function session()
  vim.cmd("edit " .. vim.fn.fnameescape(root .. "/workspace/book/chapters/proofs.zan"))
  local buf = vim.api.nvim_get_current_buf()
  local client_id = vim.lsp.start_client({
    name = "zanther-ls",
    cmd = vim.fn.json_decode(os.getenv("ZANTHER_LS_CMD")),
    root_dir = root .. "/workspace",
    init_options = { dialect = root .. "/dialect.yaml" },
  })
  assert(client_id, "the client did not start")
  vim.lsp.buf_attach_client(buf, client_id)
  local client = vim.lsp.get_client_by_id(client_id)
  assert(vim.wait(TIMEOUT, function() return client.initialized end), "no initialize answer")
  result.offset_encoding = client.offset_encoding

  -- An incremental change that breaks the layout: diagnostics arrive.
  vim.api.nvim_buf_set_lines(buf, -1, -1, false, { "", "", ".Section Late", "  label: late", "No blank line after the meta block." })
  assert(vim.wait(TIMEOUT, function() return #vim.diagnostic.get(buf) > 0 end), "no diagnostics")
  local diagnostic = vim.diagnostic.get(buf)[1]
  result.diagnostic = { line = diagnostic.lnum, source = diagnostic.source, code = diagnostic.code }

  -- Its quick fixes, asked for with the diagnostic as Neovim keeps it; the
  -- one that inserts the blank line, applied as Neovim applies it, mends it.
  local line_diagnostics = vim.lsp.diagnostic.get_line_diagnostics  -- gone in later versions
  local shown = line_diagnostics and line_diagnostics(buf, diagnostic.lnum)[1] or diagnostic.user_data.lsp
  local actions = ask(client, buf, "textDocument/codeAction", {
    textDocument = { uri = vim.uri_from_bufnr(buf) },
    range = shown.range,
    context = { diagnostics = { shown } },
  })
  result.quick_fixes = {}
  for _, action in ipairs(actions) do
    table.insert(result.quick_fixes, action.title)
    if action.title == "Insert a blank line before the body" then
      vim.lsp.util.apply_workspace_edit(action.edit, client.offset_encoding)
    end
  end
  assert(vim.wait(TIMEOUT, function() return #vim.diagnostic.get(buf) == 0 end), "the quick fix left a diagnostic")
  result.mended = table.concat(vim.api.nvim_buf_get_lines(buf, -4, -1, false), "\n")

  local hover = ask(client, buf, "textDocument/hover", at(buf, ".Theorem:", 1))
  result.hover = hover.contents.value

  local definition = ask(client, buf, "textDocument/definition", at(buf, ".cite:thm-main", 7))
  result.definition = { uri = definition.uri, line = definition.range.start.line }

  -- Hover on a reference: the labelled structure, in Markdown.
  result.reference_hover = ask(client, buf, "textDocument/hover", at(buf, ".cite:thm-main", 8)).contents.value

  local references = at(buf, "label: thm-main", 8)
  references.context = { includeDeclaration = true }
  result.references = #ask(client, buf, "textDocument/references", references)

  -- A completion request without a context, as Neovim's omnifunc sends it.
  vim.api.nvim_buf_set_lines(buf, 3, 3, false, { 'See "that"#' })
  local completion = ask(client, buf, "textDocument/completion", at(buf, 'See "that"#', 11))
  result.completion = {}
  for _, item in ipairs(completion.items or completion) do
    table.insert(result.completion, item.label)
  end
  table.sort(result.completion)

  -- A type name completed through the item's edit range, applied as Neovim applies edits.
  vim.api.nvim_buf_set_lines(buf, -1, -1, false, { "", "", ".Theo" })
  local end_of_theo = { line = vim.api.nvim_buf_line_count(buf) - 1, character = 5 }
  local typed = ask(client, buf, "textDocument/completion",
    { textDocument = { uri = vim.uri_from_bufnr(buf) }, position = end_of_theo })
  for _, item in ipairs(typed.items or typed) do
    if item.label == "Theorem" then
      vim.lsp.util.apply_text_edits({ item.textEdit }, buf, client.offset_encoding)
    end
  end
  local last = vim.api.nvim_buf_line_count(buf)
  result.completed = table.concat(vim.api.nvim_buf_get_lines(buf, last - 3, last, false), "\n")

  local rename = at(buf, "label: thm-main", 8)
  rename.newName = "main-theorem"
  vim.lsp.util.apply_workspace_edit(ask(client, buf, "textDocument/rename", rename), client.offset_encoding)
  result.renamed = table.concat(vim.api.nvim_buf_get_lines(buf, 0, -1, false), "\n")

  client.stop()
  vim.wait(TIMEOUT, function() return client.is_stopped() end)
end

local ok, err = pcall(session)
if not ok then
  result.error = tostring(err)
end
local file = io.open(os.getenv("ZANTHER_RESULT"), "w")
file:write(vim.fn.json_encode(result))
file:close()
vim.cmd("qall!")
