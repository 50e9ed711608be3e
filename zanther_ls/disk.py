"""Reading files from disk: only regular files are read.

A FIFO would block the open until a writer comes, and a device may never
end, so anything that is not a regular file is refused. The kind is checked
on the opened descriptor, so nothing can be swapped in between.
"""

from __future__ import annotations

import errno
import os
import stat


class NotARegularFile(OSError):
    """Raised for a path that names a FIFO, a device, a folder or a socket."""


def read_regular_file(path: str) -> bytes:
    """The whole content of a regular file (a link to one counts); raises
    OSError when it cannot be read, NotARegularFile when it is no such file."""
    # Opened without blocking, so that a FIFO opens at once and is then refused.
    descriptor = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_CLOEXEC | os.O_NOCTTY)
    try:
        if not stat.S_ISREG(os.fstat(descriptor).st_mode):
            raise NotARegularFile(errno.EINVAL, "Not a regular file", path)
        os.set_blocking(descriptor, True)
        with os.fdopen(descriptor, "rb", closefd=False) as file:
            return file.read()
    finally:
        os.close(descriptor)
