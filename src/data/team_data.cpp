#include "data/team_data.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

using FielderField = std::string FielderRecord::*;
using PitcherField = std::string PitcherRecord::*;

constexpr std::array<FielderField, kFielderColumnCount> kFielderFields = {
    &FielderRecord::slotMark, &FielderRecord::name,  &FielderRecord::batSide,
    &FielderRecord::batType,  &FielderRecord::posC,  &FielderRecord::pos1B,
    &FielderRecord::pos2B,    &FielderRecord::pos3B, &FielderRecord::posSS,
    &FielderRecord::posOF,    &FielderRecord::arm,   &FielderRecord::run,
    &FielderRecord::eye,      &FielderRecord::jitsu, &FielderRecord::su,
    &FielderRecord::skill,    &FielderRecord::power, &FielderRecord::trust,
    &FielderRecord::vsLeft,   &FielderRecord::index,
};

constexpr std::array<PitcherField, kPitcherColumnCount> kPitcherFields = {
    &PitcherRecord::name,      &PitcherRecord::delivery,  &PitcherRecord::pitchType,
    &PitcherRecord::speed,     &PitcherRecord::sharpness, &PitcherRecord::control,
    &PitcherRecord::stability, &PitcherRecord::quality,   &PitcherRecord::technique,
    &PitcherRecord::stamina,   &PitcherRecord::recovery,  &PitcherRecord::index,
};

template <typename Fields>
auto FieldOf(const Fields& fields, int column) {
    if (column < 1 || column > static_cast<int>(fields.size())) {
        throw std::out_of_range("record column " + std::to_string(column));
    }
    return fields[static_cast<std::size_t>(column) - 1];
}

}  // namespace

std::string& FielderColumn(FielderRecord& fielder, int column) {
    return fielder.*FieldOf(kFielderFields, column);
}
const std::string& FielderColumn(const FielderRecord& fielder, int column) {
    return fielder.*FieldOf(kFielderFields, column);
}
std::string& PitcherColumn(PitcherRecord& pitcher, int column) {
    return pitcher.*FieldOf(kPitcherFields, column);
}
const std::string& PitcherColumn(const PitcherRecord& pitcher, int column) {
    return pitcher.*FieldOf(kPitcherFields, column);
}

bool IsRatingLetter(const std::string& text) {
    return text.size() == 1 && std::string_view("SABCDE-").find(text[0]) != std::string_view::npos;
}
