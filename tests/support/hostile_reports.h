#pragma once

// Reports made to cost the history's reader the most its limits allow, as another user may
// plant them beside a league: the fuzz target's time limit and the save's benchmark read them.

#include <cstddef>
#include <string>

// A page whose record block is one object of `keys` keys.
std::string ReportOfManyKeys(int keys);
// A page whose record block nests arrays as deep as the reader allows, holding as many values
// as it allows.
std::string ReportOfDeepestValues();
// A sealed page of the largest record the reader takes: the most events of each kind, and the
// most earlier seasons, as many of them with events as the values allow.
std::string ReportOfLargestRecord();

// The page with an HTML comment added that makes it `bytes` long, sealed again.
std::string PaddedReport(const std::string& page, std::size_t bytes);

// The record block of a page alone, as the fuzz target reads it as JSON too.
std::string RecordBlockOf(const std::string& page);
