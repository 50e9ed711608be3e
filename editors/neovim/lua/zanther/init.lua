-- Zanther in Neovim: tree-sitter highlighting from the grammar's queries and
-- the zanther-ls language server, for every buffer of filetype "zanther".
--
--   require('zanther').setup({ dialect = '/path/to/dialect.yaml' })
--
-- Works with Neovim 0.7 (vim.lsp.start_client, vim.treesitter.require_language)
-- and later versions (vim.lsp.start, vim.treesitter.start).

local M = {}

local defaults = {
  -- The server command; the first word is looked up in PATH.
  cmd = { 'zanther-ls' },
  -- Dialect file for the server (absolute, or relative to the workspace);
  -- nil lets the server use its default dialect.
  dialect = nil,
  -- Highlight with tree-sitter (needs parser/zanther.so on the runtime path).
  highlight = true,
  -- Start zanther-ls for each buffer.
  server = true,
}

M.config = vim.deepcopy(defaults)

-- Client ids of the servers started under Neovim 0.7, by workspace folder.
local clients = {}

-- Server commands that could not be run, each reported once.
local warned_about = {}

--- Loads the compiled parser of `lang` from a parser/ folder of the runtime
--- path; returns false when there is none.
function M.load_parser(lang)
  local language = vim.treesitter.language
  if not language.add then -- Neovim 0.7 and 0.8
    return language.require_language(lang, nil, true)
  end
  -- Neovim 0.9 returns nothing and raises on failure; later versions return
  -- true, or nil and a message.
  local ok, loaded = pcall(language.add, lang)
  return ok and (loaded == true or (loaded == nil and vim.fn.has('nvim-0.10') == 0))
end

--- The folder that holds the buffer's "Zanfile", or else the buffer's folder.
function M.root_dir(bufnr)
  local folder = vim.fn.fnamemodify(vim.api.nvim_buf_get_name(bufnr), ':p:h')
  local marker = vim.fn.findfile('Zanfile', folder .. ';')
  if marker ~= '' then
    return vim.fn.fnamemodify(marker, ':p:h')
  end
  return folder
end

-- Highlight groups for the captures that Neovim's defaults leave without
-- colour before 0.10: Neovim 0.7 maps capture names through hl_map; 0.8 and
-- 0.9 use "@capture" groups but link only older capture names.
local capture_groups = {
  tag = 'Label',
  ['tag.attribute'] = 'Identifier',
  ['markup.heading'] = 'Title',
  ['markup.math'] = 'Special',
  ['markup.raw.block'] = 'String',
  ['markup.link.label'] = 'Underlined',
}

local function link_capture_groups()
  local hl_map = vim.treesitter.highlighter.hl_map
  for capture, group in pairs(capture_groups) do
    if hl_map then
      local current = rawget(hl_map, capture)
      if current == nil or current == '__notfound' then
        hl_map[capture] = group
      end
    else
      vim.api.nvim_set_hl(0, '@' .. capture, { link = group, default = true })
    end
  end
end

function M.highlight(bufnr)
  if not M.load_parser('zanther') then
    vim.notify('zanther: no parser/zanther.so on the runtime path', vim.log.levels.WARN)
    return false
  end
  link_capture_groups()
  if vim.treesitter.start then
    vim.treesitter.start(bufnr, 'zanther')
  else
    vim.treesitter.highlighter.new(vim.treesitter.get_parser(bufnr, 'zanther'))
  end
  return true
end

local function client_config(root)
  local settings = { zanther = {} }
  local init_options = {}
  if M.config.dialect then
    settings.zanther.dialect = M.config.dialect
    init_options.dialect = M.config.dialect
  end
  return {
    name = 'zanther-ls',
    cmd = M.config.cmd,
    root_dir = root,
    workspace_folders = { { uri = vim.uri_from_fname(root), name = root } },
    settings = settings,
    init_options = init_options,
  }
end

--- Starts zanther-ls for the buffer's workspace, or attaches the buffer to
--- the server already running there. Returns the client id, or nil when the
--- command cannot be run (reported once, without an error).
function M.start_server(bufnr)
  local command = M.config.cmd[1]
  if vim.fn.executable(command) ~= 1 then
    if not warned_about[command] then
      warned_about[command] = true
      vim.notify(('zanther: %s is not an executable command; no language server'):format(command), vim.log.levels.WARN)
    end
    return nil
  end
  local root = M.root_dir(bufnr)
  if vim.lsp.start then
    return vim.lsp.start(client_config(root), { bufnr = bufnr })
  end
  local id = clients[root]
  if not id or vim.lsp.client_is_stopped(id) then
    id = vim.lsp.start_client(client_config(root))
    if not id then
      return nil
    end
    clients[root] = id
  end
  vim.lsp.buf_attach_client(bufnr, id)
  return id
end

function M.attach(bufnr)
  if M.config.highlight then
    M.highlight(bufnr)
  end
  if M.config.server then
    M.start_server(bufnr)
  end
end

function M.setup(options)
  M.config = vim.tbl_deep_extend('force', vim.deepcopy(defaults), options or {})
  local group = vim.api.nvim_create_augroup('zanther', { clear = true })
  vim.api.nvim_create_autocmd('FileType', {
    group = group,
    pattern = 'zanther',
    callback = function(event)
      M.attach(event.buf)
    end,
  })
  -- Buffers that were already open before setup ran.
  for _, bufnr in ipairs(vim.api.nvim_list_bufs()) do
    if vim.api.nvim_buf_is_loaded(bufnr) and vim.bo[bufnr].filetype == 'zanther' then
      M.attach(bufnr)
    end
  end
end

return M
