"""Command line of zanther-ls: parses the arguments and starts the server."""

from __future__ import annotations

import argparse
import logging
import sys

from zanther_ls import __version__


def parse_arguments(argv: list[str] | None = None) -> argparse.Namespace:
    parser = argparse.ArgumentParser(
        prog="zanther-ls",
        description="The Zanther language server. It speaks the Language Server Protocol over stdio by default.",
    )
    parser.add_argument("--version", action="version", version=f"zanther-ls {__version__}")
    parser.add_argument("--stdio", action="store_true", help="use stdin and stdout (the default)")
    parser.add_argument("--tcp", action="store_true", help="listen on a TCP port instead of stdio")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on with --tcp (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=2087, help="port to listen on with --tcp (default 2087)")
    parser.add_argument(
        "--log-level",
        choices=["debug", "info", "warning", "error"],
        default="warning",
        help="what goes to the standard error stream (default warning)",
    )
    return parser.parse_args(argv)


def main(argv: list[str] | None = None) -> None:
    arguments = parse_arguments(argv)
    logging.basicConfig(level=arguments.log_level.upper(), stream=sys.stderr, format="zanther-ls %(levelname)s %(message)s")
    from zanther_ls.server import create_server

    server = create_server()
    if arguments.tcp:
        server.start_tcp(arguments.host, arguments.port)
    else:
        server.start_io()
