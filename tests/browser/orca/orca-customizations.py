# SPDX-License-Identifier: MIT
# Loaded by orca from its preferences folder at start. Its debug log is the speech the
# tests read while orca runs, so every line goes out as soon as it is written.
import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile.reconfigure(line_buffering=True)
