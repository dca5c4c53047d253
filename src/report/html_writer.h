#pragma once

// Writing the pages the save leaves beside a league (the report of an off-season and the history
// of the league): escaped text, links to files beside the page, tables, and the frame every page
// shares. The pages are one file each, with nothing fetched and no script.

#include <initializer_list>
#include <string>
#include <string_view>

// Appends the text with &, <, >, " and ' written as character references, and each control
// character (NUL, ESC, the marks that turn the text's direction around) as a visible mark such
// as [U+202E], so that a name from a file can neither hide nor turn the text around it.
void AppendEscaped(std::string& out, std::string_view text);
std::string HtmlEscaped(std::string_view text);
// Appends the number in decimal digits, as std::to_string writes it.
void AppendInteger(std::string& out, long long number);

// A file name as a link to the file beside the page: every byte but unreserved ASCII
// percent-encoded, so a name with spaces, "#", "%" or Japanese leads to that file.
std::string RelativeUrl(std::string_view fileName);

// Opens the page: its title, the style every page shares, a content policy that lets the
// browser fetch and run nothing, and `head`, more markup of the head.
void BeginPage(std::string& page, std::string_view title, std::string_view head = {});
// The element <hN id="id">text</hN>; no id when it is empty.
void Heading(std::string& page, int level, std::string_view text, std::string_view id = {});
void Paragraph(std::string& page, std::string_view text);
void EndPage(std::string& page);

// Writes one table into the page, row by row; every text is escaped on the way in. The column
// titles are the table's head, which a printed page repeats where the table goes on; a group
// of rows stays on one page.
class HtmlTable {
  public:
    // `kind` is the table's class ("" for none).
    HtmlTable(std::string& page, std::initializer_list<std::string_view> titles,
              std::string_view kind = {});

    // A further column title, before the first row.
    HtmlTable& Title(std::string_view title);
    // Starts a group of rows that a printed page keeps together; the rows before it end theirs.
    HtmlTable& Group();
    // Starts a row; the user's team's rows stand out.
    HtmlTable& Row(bool user = false);
    HtmlTable& Text(std::string_view text, int rowSpan = 1);
    // A cell of markup already written (escaped) by the caller.
    HtmlTable& Markup(std::string_view html);
    HtmlTable& Number(int number);
    // A number already written as text, aligned as numbers are.
    HtmlTable& Figure(std::string_view text);
    // A change, with its sign when it is a rise.
    HtmlTable& Signed(int change);
    void End();

  private:
    std::string& page_;
    bool inBody_ = false;  // the head's title row is open until the first row or group
    bool rowOpen_ = false;

    void CloseRow();
    void OpenBody(std::string_view kind);
};
