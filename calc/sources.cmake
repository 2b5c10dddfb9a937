# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's sources, for the program's build and for the fuzzers' own.
set(VELDRUM_CALC_SOURCES
  calculator.cpp
  cells.cpp
  date_text.cpp
  date_typing.cpp
  datetime.cpp
  derived.cpp
  field_set.cpp
  field_table.cpp
  fields.cpp
  fit_text.cpp
  line_overhead.cpp
  number_text.cpp
  numeric_typing.cpp
  pins.cpp
  progress_line.cpp
  progress_weigh.cpp
  progress_paste.cpp
  quantity.cpp
  quantity_text.cpp
  rate_limit.cpp
  rounding.cpp
  schedule.cpp
  time_text.cpp
  time_typing.cpp
  timetable.cpp
  time_zone.cpp
  typing.cpp
  utf8.cpp
  visits.cpp
  volume.cpp
)
list(TRANSFORM VELDRUM_CALC_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
