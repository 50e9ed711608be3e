"""The protocol features, one module each; `zanther_ls.server.create_server` registers them."""
