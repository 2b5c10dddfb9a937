// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints each row of the timetable reader's table for the script that runs
// rclone on it: its name, what the table expects, what the reader makes of
// it, and its text, which may hold a tab or a line end and so is printed
// with those escaped as \t and \n.
#include <cstdio>
#include <string>

#include "calc/timetable.h"
#include "timetable_rows.h"

int main() {
    using veldrum::TimetableRefusal;
    for (const veldrum::test::TimetableRow& row : veldrum::test::TimetableRows()) {
        std::string text;
        for (const char* c = row.text; *c != '\0'; ++c) {
            if (*c == '\t') {
                text += "\\t";
            } else if (*c == '\n') {
                text += "\\n";
            } else if (*c == '\\') {
                text += "\\\\";
            } else {
                text += *c;
            }
        }
        const bool expected = row.refusal == TimetableRefusal::None;
        const bool read = veldrum::ReadTimetable(row.text).refusal == TimetableRefusal::None;
        std::printf("%s\t%s\t%s\t%s\n", row.name, expected ? "takes" : "refuses",
                    read ? "takes" : "refuses", text.c_str());
    }
    return 0;
}
