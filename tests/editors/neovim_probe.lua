-- Run by test_neovim.py inside `nvim --headless -u NONE`, with the plugin
-- folder on the runtime path. Reads a request (JSON) from the file named by
-- $ZANTHER_PROBE_REQUEST, opens each file through the plugin, and writes what
-- the editor sees to $ZANTHER_PROBE_RESULT:
--   files[i].filetype, .commentstring, .highlighting, .groups (the highlight
--   group each capture is drawn with), .captures[j] (the "lang:capture" names
--   covering each requested position), and, when a server command is given,
--   server.attached, server.hover (the hover text at the requested position),
--   and the messages shown to the user.

local function read_file(path)
  local file = assert(io.open(path, 'r'))
  local text = file:read('*a')
  file:close()
  return text
end

local function write_file(path, text)
  local file = assert(io.open(path, 'w'))
  file:write(text)
  file:close()
end

local function covers(node, row, col)
  local start_row, start_col, end_row, end_col = node:range()
  local after_start = start_row < row or (start_row == row and start_col <= col)
  local before_end = end_row > row or (end_row == row and end_col > col)
  return after_start and before_end
end

-- Every highlight capture over (row, col), in the Zanther tree and in the
-- trees injected into it.
local function captures_at(bufnr, row, col)
  local found = {}
  local parser = vim.treesitter.get_parser(bufnr, 'zanther')
  parser:for_each_tree(function(tree, language_tree)
    local lang = language_tree:lang()
    local query = vim.treesitter.get_query(lang, 'highlights')
    if not query then
      return
    end
    for id, node in query:iter_captures(tree:root(), bufnr, row, row + 1) do
      if covers(node, row, col) then
        table.insert(found, lang .. ':' .. query.captures[id])
      end
    end
  end)
  return found
end

local function probe_file(request)
  vim.cmd('edit ' .. vim.fn.fnameescape(request.path))
  local bufnr = vim.api.nvim_get_current_buf()
  local result = {
    filetype = vim.bo[bufnr].filetype,
    commentstring = vim.bo[bufnr].commentstring,
    highlighting = vim.treesitter.highlighter.active[bufnr] ~= nil,
    captures = {},
  }
  vim.treesitter.get_parser(bufnr, 'zanther'):parse()
  -- The highlight group each capture of the highlights query is drawn with.
  local highlighter = vim.treesitter.highlighter.active[bufnr]
  if highlighter then
    local query = highlighter:get_query('zanther')
    result.groups = {}
    for id, name in ipairs(query:query().captures) do
      result.groups[name] = vim.fn.synIDattr(vim.fn.synIDtrans(query.hl_cache[id]), 'name')
    end
  end
  for _, position in ipairs(request.positions) do
    table.insert(result.captures, captures_at(bufnr, position[1], position[2]))
  end
  return result, bufnr
end

local function initialized_client(bufnr)
  for _, client in pairs(vim.lsp.buf_get_clients(bufnr)) do
    if client.initialized then
      return client
    end
  end
end

local function probe_server(request, bufnr)
  local attached = vim.wait(request.timeout_ms, function()
    return initialized_client(bufnr) ~= nil
  end, 50)
  local result = { attached = attached }
  if not attached then
    return result
  end
  result.name = initialized_client(bufnr).name
  local params = {
    textDocument = { uri = vim.uri_from_bufnr(bufnr) },
    position = { line = request.hover[1], character = request.hover[2] },
  }
  local responses = vim.lsp.buf_request_sync(bufnr, 'textDocument/hover', params, request.timeout_ms)
  for _, response in pairs(responses or {}) do
    if response.result and response.result.contents then
      local contents = response.result.contents
      result.hover = type(contents) == 'table' and (contents.value or contents[1]) or contents
    elseif response.err then
      result.hover_error = response.err.message
    end
  end
  return result
end

local function run()
  local request = vim.fn.json_decode(read_file(vim.env.ZANTHER_PROBE_REQUEST))
  vim.cmd('filetype plugin on')
  local server = request.server ~= vim.NIL and request.server or nil
  require('zanther').setup({
    cmd = server and server.cmd or nil,
    dialect = server and server.dialect or nil,
    server = server ~= nil,
  })
  local output = { version = vim.version(), files = {} }
  local last_buffer
  for _, file in ipairs(request.files) do
    local result, bufnr = probe_file(file)
    table.insert(output.files, result)
    last_buffer = bufnr
  end
  if server then
    output.server = probe_server(server, last_buffer)
  end
  output.messages = vim.api.nvim_exec('messages', true)
  return output
end

local ok, output = pcall(run)
if not ok then
  output = { error = tostring(output) }
end
write_file(vim.env.ZANTHER_PROBE_RESULT, vim.fn.json_encode(output))
for _, client in pairs(vim.lsp.get_active_clients()) do
  client.stop()
end
vim.cmd('qall!')
