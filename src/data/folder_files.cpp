/*
 * Decides which files of a folder are read within a budget of files and bytes, and gathers the
 * read and the skipped ones. TakeUnopened settles an entry from its status alone where it can. For
 * a file that is opened, MayOpen counts it, ReadBefore catches a second name of the same file,
 * Allowance says how much may be read and Take records the contents. They share the counters, the
 * names by identity and the result that Done hands over.
 */
#include "data/folder_files.h"
#include "data/folder_files_parts.h"

#include <algorithm>

namespace folder_files {

// The suffix alone is no match, as the name must be longer; an empty `names` admits every name.
bool NamedWith(std::string_view name, std::span<const std::string_view> suffixes,
               std::span<const std::string> names) {
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [name](std::string_view suffix) {
                           return name.size() > suffix.size() && name.ends_with(suffix);
                       }) &&
           (names.empty() || std::find(names.begin(), names.end(), name) != names.end());
}

// Equal times fall back to the name, so the order doesn't vary between runs.
void NewestFirst(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
}

// Empty for a file touched too recently: with `now` 1000 and `settled` 100, a time of 900 gets a
// stamp and 901 none.
std::string StampOf(const FileTimes& file, std::int64_t now, std::int64_t settled) {
    if (file.changed > now - settled || file.modified > now - settled) {
        return {};
    }
    return std::to_string(file.identity.first) + "-" + std::to_string(file.identity.second) + "-" +
           std::to_string(file.size) + "-" + std::to_string(file.modified) + "-" +
           std::to_string(file.changed);
}

bool Reading::MayOpen(const std::string& name) {
    if (opened_ == budget_.files) {
        Skip(name, FileSkip::OverBudget);
        return false;
    }
    ++opened_;
    return true;
}

bool Reading::ReadBefore(const std::string& name, FileIdentity identity) {
    const auto [first, isNew] = names_.emplace(identity, name);
    if (!isNew) {
        found_.skipped.push_back({name, FileSkip::SecondName, first->second});
    }
    return !isNew;
}

std::optional<std::uint64_t> Reading::Allowance(const std::string& name, std::uint64_t size) {
    // A file read up to a text may hold more than is read of it; what is read is held below.
    const bool whole = endAt_.empty();
    if (whole && size > budget_.bytesPerFile) {
        Skip(name, FileSkip::TooLarge);
        return std::nullopt;
    }
    // Take adds no more than the allowance to `read_`, so this unsigned subtraction can't wrap.
    if (whole && size > budget_.bytes - read_) {
        Skip(name, FileSkip::OverBudget);
        return std::nullopt;
    }
    // The file may have grown since: what is read is held to the budget as well.
    return std::min(budget_.bytesPerFile, budget_.bytes - read_);
}

// True once the entry needs no opening, be it a second name or unchanged.
bool Reading::TakeUnopened(const Entry& entry) {
    if (!entry.status) {
        return false;
    }
    if (const auto first = names_.find(entry.status->identity); first != names_.end()) {
        found_.skipped.push_back({entry.name, FileSkip::SecondName, first->second});
        return true;
    }
    Stamped stamped = StampedOf(entry.name, *entry.status);
    if (!stamped.unchanged) {
        return false;
    }
    // Noted only now: had a changed file been noted before its opening, ReadBefore would take it
    // for its own second name.
    names_.emplace(entry.status->identity, entry.name);
    TakeUnchanged(entry.name, std::move(stamped.stamp));
    return true;
}

Reading::Stamped Reading::StampedOf(const std::string& name, const FileTimes& file) const {
    StampedName stamped{name, StampOf(file, now_, budget_.settledNanoseconds)};
    // The search needs `unchanged_` sorted; an empty stamp never counts as unchanged.
    const bool unchanged =
        !stamped.stamp.empty() && std::binary_search(unchanged_.begin(), unchanged_.end(), stamped);
    return {std::move(stamped.stamp), unchanged};
}

void Reading::TakeUnchanged(const std::string& name, std::string stamp) {
    found_.files.push_back({name, "", false, std::move(stamp), true});
}

void Reading::Take(std::string name, FileStart bytes, std::uint64_t allowance, std::string stamp) {
    // With 50 bytes per file and 30 left, 40 bytes are OverBudget and 60 TooLarge; neither adds to
    // `read_`.
    if (bytes.bytes.size() > allowance) {
        Skip(std::move(name),
             bytes.bytes.size() > budget_.bytesPerFile ? FileSkip::TooLarge : FileSkip::OverBudget);
        return;
    }
    read_ += bytes.bytes.size();
    found_.files.push_back({std::move(name), std::move(bytes.bytes), bytes.cut, std::move(stamp)});
}

// Moves the result out, so the Reading is spent afterwards.
FolderFiles Reading::Done() && {
    const auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
    std::sort(found_.files.begin(), found_.files.end(), byName);
    std::sort(found_.skipped.begin(), found_.skipped.end(), byName);
    return std::move(found_);
}

}  // namespace folder_files
