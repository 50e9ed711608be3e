-- Zanther buffers: "%" starts a comment line, and a level of indentation is
-- two spaces.
vim.bo.commentstring = '% %s'
vim.bo.comments = ':%'
vim.bo.expandtab = true
vim.bo.shiftwidth = 2
vim.bo.softtabstop = 2
vim.b.undo_ftplugin = 'setlocal commentstring< comments< expandtab< shiftwidth< softtabstop<'
