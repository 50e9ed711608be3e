autocmd BufRead,BufNewFile *.zan setfiletype zanther
