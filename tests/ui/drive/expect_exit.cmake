# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the driver on a script that must end with one exact exit code and,
# if given, report a given text.
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${rc}, expected ${EXIT_CODE}")
endif()
if(PRINTS)
  string(FIND "${out}${err}" "${PRINTS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the driver did not report: ${PRINTS}")
  endif()
endif()
