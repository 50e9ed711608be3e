"""Runs Python (`bound_by_permissions.py -m zanther_ls`, or `-c CODE`) bound by
file permissions as any user is: as root, the capabilities that override
them are dropped first, so that a folder without read permission cannot be
read. Elsewhere it only runs Python."""

from __future__ import annotations

import ctypes
import os
import sys

PR_CAPBSET_DROP = 24
CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH = 1, 2


def main() -> None:
    libc = ctypes.CDLL(None, use_errno=True)
    for capability in (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH):
        libc.prctl(PR_CAPBSET_DROP, capability, 0, 0, 0)  # fails harmlessly without the power to drop
    # The program run next gets no capability outside the bounding set.
    os.execv(sys.executable, [sys.executable, *sys.argv[1:]])


if __name__ == "__main__":
    main()
