#include "data/team_data_reader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "data/utf8_path.h"

namespace {

constexpr int kHeaderSearchLines = 500;
constexpr int kSectionSearchLines = 100;

// The text as a 16-bit number; 0 when it is not one.
int ShortValue(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || value < -32768 || value > 32767) {
        return 0;
    }
    return value;
}

bool IsBlankLine(std::string_view line) {
    return SkipShiftJisBlanks(line, 0) == line.size();
}

// A column of a line, and whether it is all ASCII (so its bytes are its text).
struct Column {
    std::string_view bytes;
    bool ascii;
};

// Takes the columns of a line one after the other; past the last one, empty ones.
class ColumnCursor {
  public:
    explicit ColumnCursor(std::string_view line) : line_(line) {}

    Column Next() {
        const std::size_t start = at_ = SkipShiftJisBlanks(line_, at_);
        bool ascii = true;
        while (at_ < line_.size()) {
            const auto byte = static_cast<unsigned char>(line_[at_]);
            if (byte > ' ' && byte < 0x80) {  // the usual case: printable ASCII
                ++at_;
            } else if (ShiftJisBlankLength(line_, at_) == 0) {
                ascii = ascii && byte < 0x80;
                at_ += ShiftJisCharLength(line_, at_);
            } else {
                break;
            }
        }
        return {line_.substr(start, at_ - start), ascii};
    }

  private:
    std::string_view line_;
    std::size_t at_ = 0;
};

// Stores the columns of a data line into the record as its format says.
template <typename Record>
void StoreLine(const LineFormat<Record>& format, std::string_view line, Record& record) {
    ColumnCursor columns(line);
    for (std::size_t n = 0; n < format.LeadColumns(); ++n) {
        columns.Next();
    }
    for (const ColumnFormat<Record>& column : format.columns) {
        const Column value = columns.Next();
        std::string& field = column.field(record);
        if (column.stored == Stored::Always200) {
            field = "200";
            continue;
        }
        if (value.ascii) {
            field.assign(value.bytes);
        } else {
            DecodeShiftJisInto(field, value.bytes);
        }
        // A value's length in the file is its ByteLength.
        if (column.stored == Stored::TwoBytes && value.bytes.size() == 1) {
            field += ' ';
        } else if (column.stored == Stored::RoundedIndex) {
            field = RoundFielderIndex(field);
        }
    }
}

enum class Section { TeamLine, SecondLine, Manager, Fielders, Pitchers };

// The comment lines that open a section in a block of each layout, in Shift-JIS as the file holds
// them. Either layout takes both variants of the fielder and the pitcher comment.
struct SectionComment {
    std::string bytes;
    Section section;
};
using SectionComments = std::array<SectionComment, 7>;

SectionComments CommentsOf(int layout) {
    const TeamLines& lines = TeamLinesOf(layout);
    const auto comment = [](std::string_view text, Section section) {
        return SectionComment{EncodeShiftJis(text), section};
    };
    return {{
        comment(lines.teamLine.comment.Of(layout), Section::TeamLine),
        comment(lines.secondLine.comment.Of(layout), Section::SecondLine),
        comment(kManagerLine.comment.Of(layout), Section::Manager),
        comment(kFielderLine.comment.layout1, Section::Fielders),
        comment(kFielderLine.comment.layout2, Section::Fielders),
        comment(kPitcherLine.comment.layout1, Section::Pitchers),
        comment(kPitcherLine.comment.layout2, Section::Pitchers),
    }};
}

const SectionComments& SectionCommentsOf(int layout) {
    static const std::array<SectionComments, 2> comments = {CommentsOf(1), CommentsOf(2)};
    return comments[layout == 2 ? 1 : 0];
}

// Reads one team's block: the lines after its separator up to the next separator (returned so
// the caller starts the next team with it) or the end marker.
class BlockReader {
  public:
    BlockReader(TextBuffer& buffer, TeamRecord& team, int layout, TeamReadTrace* trace)
        : buffer_(buffer), team_(team), layout_(layout), trace_(trace) {}

    std::string_view Read() {
        for (;;) {
            const std::string_view line = ReadNextLine(buffer_);
            if (line == kSeparatorLine || line == kEndMarker) {
                return line;
            }
            if (line.find(';') != std::string_view::npos) {  // only comment lines start sections
                ReadSectionOf(TrimShiftJisBlanks(line));
            }
        }
    }

  private:
    void ReadSectionOf(std::string_view comment) {
        for (const SectionComment& known : SectionCommentsOf(layout_)) {
            if (comment == known.bytes) {
                ReadSection(known.section);
                return;
            }
        }
    }

    void ReadSection(Section section) {
        const TeamLines& lines = TeamLinesOf(layout_);
        switch (section) {
            case Section::TeamLine:
                ReadDataLine(lines.teamLine, team_, &TeamReadTrace::teamLine);
                if (layout_ == 1) {
                    team_.symbol.clear();  // a layout-1 file has no symbols
                }
                return;
            case Section::SecondLine:
                ReadDataLine(lines.secondLine, team_, &TeamReadTrace::secondLine);
                return;
            case Section::Manager:
                ReadDataLine(kManagerLine, team_.manager, &TeamReadTrace::managerLine);
                return;
            case Section::Fielders:
                ReadPlayerLines(kFielderLine, team_.fielders,
                                trace_ != nullptr ? &trace_->fielderLines : nullptr);
                return;
            case Section::Pitchers:
                ReadPlayerLines(kPitcherLine, team_.pitchers,
                                trace_ != nullptr ? &trace_->pitcherLines : nullptr);
                return;
        }
    }

    // A one-line section: the first line that is not blank within the next 100 lines.
    template <typename Record>
    void ReadDataLine(const LineFormat<Record>& format, Record& record,
                      int TeamReadTrace::*traceLine) {
        for (int taken = 0; taken < kSectionSearchLines; ++taken) {
            const std::string_view line = ReadNextLine(buffer_);
            if (!IsBlankLine(line)) {
                StoreLine(format, line, record);
                if (trace_ != nullptr) {
                    trace_->*traceLine = buffer_.lineNumber;
                }
                return;
            }
        }
    }

    // The player lines of a section: the next lines that are not blank, one for each slot,
    // looking at no more than 101 lines.
    template <typename Record, std::size_t count>
    void ReadPlayerLines(const LineFormat<Record>& format, OneBased<Record, count>& players,
                         OneBased<int, count>* traceLines) {
        int slot = 1;
        for (int taken = 0; slot <= players.size() && taken <= kSectionSearchLines; ++taken) {
            const std::string_view line = ReadNextLine(buffer_);
            if (!IsBlankLine(line)) {
                StoreLine(format, line, players[slot]);
                if (traceLines != nullptr) {
                    (*traceLines)[slot] = buffer_.lineNumber;
                }
                ++slot;
            }
        }
    }

    TextBuffer& buffer_;
    TeamRecord& team_;
    int layout_;
    TeamReadTrace* trace_;
};

}  // namespace

WholeFile ReadWholeFile(const std::string& fileName) {
    WholeFile read;
    std::error_code error;
    // Only a regular file has a size: a directory or a pipe could not be read whole.
    const std::filesystem::path path = PathFromUtf8(fileName);
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return read;
    }
    if (size > kMaxFileBytes) {
        read.status = WholeFile::Status::TooLarge;
        return read;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return read;
    }
    read.bytes.resize(static_cast<std::size_t>(size));
    file.read(read.bytes.data(), static_cast<std::streamsize>(size));
    read.bytes.resize(static_cast<std::size_t>(file.gcount()));
    read.status = read.bytes.empty() ? WholeFile::Status::Empty : WholeFile::Status::Read;
    return read;
}

std::size_t FindLineEnd(std::string_view bytes, std::size_t at) {
    // Eight bytes at a time: a word none of whose bytes is below 0x0E holds neither CR (0x0D)
    // nor LF (0x0A).
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if (((word - kOnes * 0x0E) & ~word & kHighBits) != 0) {
            for (std::size_t end = at; end < at + 8; ++end) {
                if (bytes[end] == '\r' || bytes[end] == '\n') {
                    return end;
                }
            }
        }
    }
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') {
        ++at;
    }
    return at;
}

std::string_view ReadNextLine(TextBuffer& buffer) {
    const std::string_view bytes = buffer.bytes;
    const std::size_t end = FindLineEnd(bytes, buffer.next);
    if (end >= bytes.size()) {
        if (buffer.next <= bytes.size()) {
            buffer.next = bytes.size() + 1;  // from now on, only the end marker
            ++buffer.lineNumber;
        }
        return kEndMarker;
    }
    const std::string_view line = bytes.substr(buffer.next, end - buffer.next);
    buffer.next = end + 1;
    if (bytes[end] == '\r' && buffer.next < bytes.size() && bytes[buffer.next] == '\n') {
        ++buffer.next;
    }
    ++buffer.lineNumber;
    return line;
}

std::string FirstHeaderLineOfBytes(std::string_view bytes) {
    TextBuffer buffer{bytes};
    for (int taken = 0; taken < kHeaderSearchLines; ++taken) {
        const std::string_view line = ReadNextLine(buffer);
        if (line == kEndMarker) {
            return "";
        }
        if (TrimShiftJisBlanks(line) == kSeparatorLine) {
            const std::string_view header = ReadNextLine(buffer);
            return header == kEndMarker ? "" : DecodeShiftJis(header);
        }
    }
    return "";
}

std::string FirstHeaderLine(const std::string& fileName) {
    return FirstHeaderLineOfBytes(ReadWholeFile(fileName).bytes);
}

int HeaderLayout(const std::string& firstHeaderLine) {
    if (firstHeaderLine == kLayout1TeamComment) {
        return 1;
    }
    if (firstHeaderLine == kLayout2TeamComment) {
        return 2;
    }
    return 0;
}

void ReadTeamDataBytes(League& teams, std::string_view bytes, int layout, ReadTrace* trace) {
    if (trace != nullptr) {
        *trace = ReadTrace();
    }
    TextBuffer buffer{bytes};
    int team = 0;
    std::string_view line = ReadNextLine(buffer);
    while (line != kEndMarker) {
        if (line != kSeparatorLine) {
            line = ReadNextLine(buffer);
            continue;
        }
        if (++team > kTeamCount) {
            return;
        }
        TeamReadTrace* teamTrace = trace != nullptr ? &(*trace)[team] : nullptr;
        if (teamTrace != nullptr) {
            teamTrace->blockLine = buffer.lineNumber;
        }
        line = BlockReader(buffer, teams[team], layout, teamTrace).Read();
    }
}

LoadResult LoadLeague(League& teams, std::string_view bytes, ReadTrace* trace) {
    const int layout = HeaderLayout(FirstHeaderLineOfBytes(bytes));
    if (layout == 0) {
        return {0, 3};
    }
    for (TeamRecord& team : teams) {
        team = TeamRecord{};  // team by team: a whole new league at once is twice as slow
    }
    ReadTeamDataBytes(teams, bytes, layout, trace);
    return {layout, CheckTeamData(teams) == layout ? 0 : layout};
}

void ReadTeamData(League& teams, const std::string& fileName, int layout, ReadTrace* trace) {
    ReadTeamDataBytes(teams, ReadWholeFile(fileName).bytes, layout, trace);
}

std::string RoundFielderIndex(const std::string& text) {
    int value = ShortValue(text);
    if (value <= 240) {
        return "240";
    }
    // The last digit is taken at the position of the text's own last character, so a text with
    // leading zeros (longer than the number) is not rounded.
    std::array<char, 8> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits.begin());
    const int last = text.size() <= length ? digits[text.size() - 1] - '0' : 0;
    value -= last;
    if (last >= 5) {
        value += 10;
    }
    return std::to_string(value);
}
