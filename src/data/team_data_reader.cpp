#include "data/team_data_reader.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "data/sjis.h"
#include "data/text_utils.h"

namespace {

constexpr int kHeaderSearchLines = 500;
constexpr int kSectionSearchLines = 100;

// The column n (from 1) of a split line, or "" past its end.
std::string_view ColumnOf(const std::vector<std::string_view>& columns, std::size_t n) {
    return n >= 1 && n <= columns.size() ? columns[n - 1] : std::string_view();
}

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

// Two-byte columns: a one-byte value gets a trailing space.
std::string PaddedToTwoBytes(const std::string& value) {
    return ByteLength(value) == 1 ? value + ' ' : value;
}

// Reads one team's block: the lines after its separator up to the next separator (returned so
// the caller starts the next team with it) or the end marker.
class BlockReader {
  public:
    BlockReader(TextBuffer& buffer, TeamRecord& team, int layout, TeamReadTrace* trace)
        : buffer_(buffer), team_(team), layout_(layout), trace_(trace) {}

    std::string Read() {
        for (;;) {
            std::string line = ReadNextLine(buffer_);
            if (line == kSeparatorLine || line == kEndMarker) {
                return line;
            }
            if (line.find(';') != std::string::npos) {  // only comment lines start sections
                ReadSectionOf(TrimBlanks(line));
            }
        }
    }

  private:
    void ReadSectionOf(const std::string& comment) {
        if (layout_ == 1 && comment == kLayout1TeamComment) {
            ReadDataLine(&TeamReadTrace::teamLine, [this](const std::vector<std::string_view>& c) {
                team_.name = ColumnOf(c, 1);
                team_.abbreviation = ColumnOf(c, 2);
                team_.mark = ColumnOf(c, 3);
                team_.uniform[1] = ColumnOf(c, 4);
                team_.uniform[2] = ColumnOf(c, 5);
                team_.bgm = ColumnOf(c, 6);
                team_.symbol.clear();
            });
        } else if (layout_ == 1 && comment == kStadiumComment) {
            ReadDataLine(
                &TeamReadTrace::secondLine,
                [this](const std::vector<std::string_view>& c) { team_.stadium = ColumnOf(c, 1); });
        } else if (layout_ == 2 && comment == kLayout2TeamComment) {
            ReadDataLine(&TeamReadTrace::teamLine, [this](const std::vector<std::string_view>& c) {
                team_.name = ColumnOf(c, 1);
                team_.abbreviation = ColumnOf(c, 2);
                team_.mark = ColumnOf(c, 3);
                team_.stadium = ColumnOf(c, 4);
            });
        } else if (layout_ == 2 && comment == kUniformComment) {
            ReadDataLine(&TeamReadTrace::secondLine,
                         [this](const std::vector<std::string_view>& c) {
                             team_.uniform[1] = ColumnOf(c, 1);
                             team_.uniform[2] = ColumnOf(c, 2);
                             team_.symbol = ColumnOf(c, 3);
                             team_.bgm = ColumnOf(c, 4);
                         });
        } else if (comment == kManagerComment) {
            ReadDataLine(&TeamReadTrace::managerLine,
                         [this](const std::vector<std::string_view>& c) {
                             team_.manager.name = ColumnOf(c, 1);
                             for (int rating = 1; rating <= kManagerRatingCount; ++rating) {
                                 team_.manager.ratings[rating] =
                                     ColumnOf(c, static_cast<std::size_t>(rating) + 1);
                             }
                         });
        } else if (comment == kLayout1FielderComment || comment == kLayout2FielderComment) {
            ReadPlayerLines(kFielderCount, [this](int slot,
                                                  const std::vector<std::string_view>& c) {
                FielderRecord& fielder = team_.fielders[slot];
                for (int column = 1; column <= kFielderColumnCount; ++column) {
                    FielderColumn(fielder, column) = ColumnOf(c, static_cast<std::size_t>(column));
                }
                fielder.trust = PaddedToTwoBytes(fielder.trust);
                fielder.vsLeft = PaddedToTwoBytes(fielder.vsLeft);
                fielder.index = RoundFielderIndex(fielder.index);
                if (trace_ != nullptr) {
                    trace_->fielderLines[slot] = buffer_.lineNumber;
                }
            });
        } else if (comment == kLayout1PitcherComment || comment == kLayout2PitcherComment) {
            ReadPlayerLines(kPitcherCount,
                            [this](int slot, const std::vector<std::string_view>& c) {
                                PitcherRecord& pitcher = team_.pitchers[slot];
                                // The file's first column is the letter "P"; its last (指数) is not
                                // kept.
                                for (int column = 1; column < kPitcherColumnCount; ++column) {
                                    PitcherColumn(pitcher, column) =
                                        ColumnOf(c, static_cast<std::size_t>(column) + 1);
                                }
                                pitcher.index = "200";
                                if (trace_ != nullptr) {
                                    trace_->pitcherLines[slot] = buffer_.lineNumber;
                                }
                            });
        }
    }

    // A one-line section: the first line that is not blank within the next 100 lines.
    template <typename Store>
    void ReadDataLine(int TeamReadTrace::*traceLine, Store store) {
        for (int taken = 0; taken < kSectionSearchLines; ++taken) {
            const std::string line = ReadNextLine(buffer_);
            if (IsFilled(line)) {
                store(ColumnViews(line));
                if (trace_ != nullptr) {
                    trace_->*traceLine = buffer_.lineNumber;
                }
                return;
            }
        }
    }

    // The player lines of a section: the next `count` lines that are not blank, looking at no
    // more than 101 lines.
    template <typename Store>
    void ReadPlayerLines(int count, Store store) {
        int slot = 1;
        for (int taken = 0; slot <= count && taken <= kSectionSearchLines; ++taken) {
            const std::string line = ReadNextLine(buffer_);
            if (IsFilled(line)) {
                store(slot, ColumnViews(line));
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

TextBuffer ReadWholeFile(const std::string& fileName) {
    TextBuffer buffer;
    std::error_code error;
    // Only a regular file: a directory or a pipe could not be read whole.
    if (!std::filesystem::is_regular_file(fileName, error)) {
        return buffer;
    }
    const auto size = std::filesystem::file_size(fileName, error);
    if (error || size > kMaxFileBytes) {
        return buffer;
    }
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        return buffer;
    }
    buffer.bytes.resize(static_cast<std::size_t>(size));
    file.read(buffer.bytes.data(), static_cast<std::streamsize>(size));
    buffer.bytes.resize(static_cast<std::size_t>(file.gcount()));
    return buffer;
}

std::string ReadNextLine(TextBuffer& buffer) {
    const std::string& bytes = buffer.bytes;
    std::size_t end = buffer.next;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
        ++end;
    }
    if (end >= bytes.size()) {
        if (buffer.next <= bytes.size()) {
            buffer.next = bytes.size() + 1;  // from now on, only the end marker
            ++buffer.lineNumber;
        }
        return kEndMarker;
    }
    const std::string_view line(bytes.data() + buffer.next, end - buffer.next);
    buffer.next = end + 1;
    if (bytes[end] == '\r' && buffer.next < bytes.size() && bytes[buffer.next] == '\n') {
        ++buffer.next;
    }
    ++buffer.lineNumber;
    return DecodeShiftJis(line);
}

std::string FirstHeaderLineOfBytes(std::string_view bytes) {
    TextBuffer buffer{std::string(bytes)};
    for (int taken = 0; taken < kHeaderSearchLines; ++taken) {
        const std::string line = ReadNextLine(buffer);
        if (line == kEndMarker) {
            return "";
        }
        if (TrimBlanks(line) == kSeparatorLine) {
            const std::string header = ReadNextLine(buffer);
            return header == kEndMarker ? "" : header;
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
    TextBuffer buffer{std::string(bytes)};
    int team = 0;
    std::string line = ReadNextLine(buffer);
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
    const std::string digits = std::to_string(value);
    const int last = text.size() <= digits.size() ? digits[text.size() - 1] - '0' : 0;
    value -= last;
    if (last >= 5) {
        value += 10;
    }
    return std::to_string(value);
}
