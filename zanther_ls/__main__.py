from zanther_ls.cli import main

main()
