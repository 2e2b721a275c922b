# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with (what dpkg-buildflags gives), for the
# optimised builds: RelWithDebInfo, the default and what CPack packages, and Release.
# CPack does not ask dpkg-buildflags, so the project sets them itself. The Debug build,
# the one the sanitizers run in, is left as the sanitizers want it.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
# Position-independent executables, linked with -pie (policy CMP0083).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(zelviro_optimised "$<CONFIG:RelWithDebInfo,Release>")
# _FORTIFY_SOURCE checks buffer sizes only where the optimiser sees them, hence only here.
add_compile_definitions("$<${zelviro_optimised}:_FORTIFY_SOURCE=2>")
add_compile_options("$<${zelviro_optimised}:-fstack-protector-strong;-fstack-clash-protection;-fcf-protection>")
# Relocations read-only after start, every symbol bound at start.
add_link_options("$<${zelviro_optimised}:LINKER:-z,relro,-z,now>")
unset(zelviro_optimised)
