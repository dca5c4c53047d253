#pragma once

// The console of a Windows tool, for command_line_windows.cpp.

// Sends the standard output and the standard error, where they are a console, through writers
// of whole lines of UTF-16.
void WriteConsolesAsUtf16();
