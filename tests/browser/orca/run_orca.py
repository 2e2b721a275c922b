# SPDX-License-Identifier: MIT
"""Runs Debian's orca as /usr/bin/orca does, with its arguments, but without its refusal to
start while another orca of this user runs anywhere on the machine: the test's orca lives
on a private X server and buses of its own, and another test run, or the user's own screen
reader, is no other instance of it. Nothing else of orca's start is changed.

  run_orca.py ORCA_PROGRAM [orca's arguments]
"""

import runpy
import sys

program = sys.argv[1]
sys.argv = [program] + sys.argv[2:]
# Defines the launcher's functions without running it.
launcher = runpy.run_path(program, run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
