#pragma once

// Small text helpers shared by the file readers, the writer and the start-up code. Strings are
// UTF-8 in memory; every byte count or byte position is one of the text's Shift-JIS form.

#include <string>
#include <string_view>
#include <vector>

// Blanks are the half-width space, the tab and the full-width space U+3000, nothing else.
std::string TrimBlanks(const std::string& text);
std::string TrimLeftBlanks(const std::string& text);
std::string TrimRightBlanks(const std::string& text);
// True when the text is not empty after TrimBlanks.
bool IsFilled(std::string_view text);
// The n-th (from 1) maximal run of non-blank characters of the line, or "".
std::string GetColumn(const std::string& line, int n);
// All columns of the line at once: SplitColumns(line)[n - 1] == GetColumn(line, n).
std::vector<std::string> SplitColumns(const std::string& line);
// True when the text has at most one column: no blank between two non-blank characters.
bool IsOneColumn(std::string_view text);
// Full-width ASCII forms (U+FF01..U+FF5E) made plain ASCII; everything else is kept as it stands.
std::string NarrowFullWidthAscii(std::string_view utf8);
// Bytes of the text in Shift-JIS: ASCII and half-width katakana 1, other characters 2.
int ByteLength(const std::string& text);
// The leading hexadecimal digits as a number; up to four digits are a signed 16-bit value
// ("8140" gives -32448); no leading digit gives 0.
double HexValue(const std::string& digits);
// Where `what` first stands in the text from `from` on, npos where it does not: skipping ahead by
// the mark's length, so that finding a long mark in a page of markup costs a fraction of a scan.
std::size_t FindMark(std::string_view text, std::string_view what, std::size_t from = 0);
// folder + '/' + relativePath; a folder that already ends with a separator, or is a drive root
// such as "C:\", gets none added.
std::string MakePathFile(const std::string& folder, const std::string& relativePath);
